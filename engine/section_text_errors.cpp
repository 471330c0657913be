/*
 * Traces a calculation error to the input text behind it by raising the engine's own parse error
 * for that text and comparing messages, so the wording stays in the throwers alone.
 */
#include "section_text_errors.h"

#include "echoed_text.h"
#include "engine_error.h"
#include "number_text.h"

namespace varnela {
namespace {

// The message the calculation raises for a text, taken from the engine's own thrower.
std::string textErrorOf(std::string_view text, bool integer) {
    try {
        if (integer)
            throwNotAnInteger(text);
        else
            throwNotAFloat(text);
    } catch (const EngineError& e) {
        return e.what();
    }
}

} // namespace

std::string_view sectionFieldName(Input input) {
    constexpr std::string_view kNames[kInputCount] = {
        "diameter", "cover", "gamma_C", "fck", "fyd", "Es", "A0", "NEd", "MEd", "bars"};
    // The names must stand in the order of the Input values, which index them.
    return kNames[static_cast<std::size_t>(input)];
}

std::optional<Input> inputOfTextError(const SectionTexts& texts, std::string_view message) {
    for (const InputDescription& d : kInputs) {
        const std::string& text = texts[d.input];
        const bool integer = d.input == Input::bars;
        const bool reads =
            integer ? tryParseIntegerText(text).has_value() : tryParseFloatText(text).has_value();
        if (reads) continue;
        // Just the first unreadable text in kInputs order is compared; if its message differs, the
        // search ends without trying later texts.
        if (message == textErrorOf(text, integer)) return d.input;
        return std::nullopt;
    }
    return std::nullopt;
}

std::string shortTextError(const SectionTexts& texts, Input input) {
    // The message quotes the echoed form, so it need not equal the one inputOfTextError matches.
    return textErrorOf(echoedText(texts[input]), input == Input::bars);
}

} // namespace varnela
