// Number texts: the window's (decimal comma) and the tables' (comma or point) readers take
// any text without an exception; the raising reader agrees with the one that does not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine_error.h"
#include "load_table.h"
#include "number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<long double> value = varnela::tryParseFloatText(text);
    try {
        const long double raised = varnela::parseFloatText(text);
        if (!value || !(raised == *value || (raised != raised && *value != *value))) std::abort();
    } catch (const varnela::EngineError&) {
        if (value) std::abort();
    }
    const std::optional<std::int32_t> integer = varnela::tryParseIntegerText(text);
    try {
        if (varnela::parseIntegerText(text) != integer.value()) std::abort();
    } catch (const varnela::EngineError&) {
        if (integer) std::abort();
    } catch (const std::bad_optional_access&) {
        std::abort();
    }
    (void)varnela::tryParseTableNumber(text);
    return 0;
}
