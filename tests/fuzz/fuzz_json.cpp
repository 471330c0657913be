// JSON: any text is read or refused with a JsonError; what is read writes back to a text
// that reads back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    varnela::JsonValue value;
    try {
        value = varnela::parseJson(text);
    } catch (const varnela::JsonError&) {
        return 0;
    }
    if (varnela::parseJson(varnela::writeJson(value)) != value) std::abort();
    return 0;
}
