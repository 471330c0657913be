// Which field a calculation's error is about. The calculation reads its texts in the order of
// Input and raises the number-text error of the first that does not read ("'0.6' is not a
// valid floating point value"); readers of files name that field, and echo its text short.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "section_texts.h"

namespace varnela {

// The field's name in project files and batch tables ("diameter", "gamma_C", "Es", "bars").
std::string_view sectionFieldName(Input input);

// The input whose text the calculation's error `message` is about: the first text, in
// calculation order, that does not read, when `message` is its number-text error; nothing
// when the error is of another kind.
std::optional<Input> inputOfTextError(const SectionTexts& texts, std::string_view message);

// The number-text error of that input's text, the text echoed short (echoed_text.h).
std::string shortTextError(const SectionTexts& texts, Input input);

} // namespace varnela
