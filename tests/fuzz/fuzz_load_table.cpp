// Load tables: any text is read or refused with a LoadTableError; what is read goes through the
// writer the check window exports load tables with and reads back to the same cases, end
// moments included (load_table_round_trip.h).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "load_table.h"
#include "load_table_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<varnela::LoadCase> cases;
    try {
        cases = varnela::readLoadTable(text);
    } catch (const varnela::LoadTableError&) {
        return 0;
    }
    varnela::fuzz::checkLoadTableRoundTrip(cases);
    return 0;
}
