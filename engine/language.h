// The language of the program's words and captions.
#pragma once

#include <cstdint>

namespace varnela {

// Caption language.
enum class TOznacz_Jezyk : std::uint8_t { pl = 0, en = 1 };

} // namespace varnela
