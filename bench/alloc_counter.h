// Counts heap allocations, so a benchmark can show that a calculation run makes none.
#pragma once

#include <cstddef>

namespace varnela::bench {
std::size_t allocationCount();
}
