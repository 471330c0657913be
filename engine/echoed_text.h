// A text the user gave, echoed in a message: short enough to read and free of bytes that
// would move the terminal's cursor or break the message's line.
#pragma once

#include <string>
#include <string_view>

namespace varnela {

// The text cut to its first 40 characters with "…" after it, each control character written
// as an escape ("\r", "\t", "\n", "\x1b", a C1 or bidirectional control as "\u202e"). A text that
// is not UTF-8 is cut by bytes and its bytes above 0x7F that do not form UTF-8 are written as
// "\xff".
std::string echoedText(std::string_view text);

} // namespace varnela
