// Load tables: any text is read or refused with a LoadTableError; what is read writes back in
// the same format and reads back to the same cases.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "load_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<varnela::LoadCase> cases;
    try {
        cases = varnela::readLoadTable(text);
    } catch (const varnela::LoadTableError&) {
        return 0;
    }
    std::string written;
    try {
        written = varnela::formatLoadTable(cases);
    } catch (const varnela::EngineError&) {
        return 0; // a name that cannot be written back, as documented
    }
    const std::vector<varnela::LoadCase> again = varnela::readLoadTable(written);
    if (again.size() != cases.size()) std::abort();
    for (std::size_t k = 0; k < cases.size(); ++k)
        if (again[k].name != cases[k].name || again[k].NEd != cases[k].NEd ||
            again[k].MEd != cases[k].MEd)
            std::abort();
    return 0;
}
