// One rule for the names every reader takes (load tables, --load, projects, batch lines): no
// control characters (C0 but TAB, DEL, C1) and no bidirectional controls (U+202A to U+202E,
// U+2066 to U+2069), which would reach a terminal as commands or turn a report's line around.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnela {

// What a UTF-8 name holds that a name must not, as the message says it: "a control character
// (\x1b)" or "a bidirectional control (U+202E)"; nothing for a good name.
std::optional<std::string> forbiddenInName(std::string_view name);

} // namespace varnela
