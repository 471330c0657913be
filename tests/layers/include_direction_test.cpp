// Every include of the program points down its layers; and the check finds one that does not.
#include <gtest/gtest.h>

#include <fstream>

#include "include_direction.h"
#include "tools/tool_process.h"

namespace varnela::test {
namespace {

TEST(IncludeDirection, EveryIncludePointsDown) {
    const std::vector<std::string> found =
        includesAgainstTheLayers(VARNELA_SOURCE_DIR, programLayers());
    std::string list;
    for (const std::string& f : found)
        list += f + "\n";
    EXPECT_TRUE(found.empty()) << list;
}

// A tree with a header in each of two layers: the lower one including the upper one's header,
// or Qt where it may not, is found; the upper including the lower is not.
TEST(IncludeDirection, FindsAnIncludeThatPointsUp) {
    TempDir dir;
    const std::filesystem::path root = dir.path();
    for (const char* folder : {"engine", "graphics", "engine/rules"})
        std::filesystem::create_directories(root / folder);
    auto write = [&](const std::string& file, const std::string& text) {
        std::ofstream(root / file) << text;
    };
    write("engine/json.h", "#pragma once\n");
    write("engine/rules/detailing.h", "#pragma once\n#include \"json.h\"\n");
    write("graphics/diagram.h", "#pragma once\n#include \"json.h\"\n#include <QImage>\n");
    write("engine/json.cpp", "#include \"json.h\"\n#include <vector>\n#include \"diagram.h\"\n");
    write("engine/rules/detailing.cpp", "#include <QString>\n#include \"rules/detailing.h\"\n");
    const std::vector<Layer> layers = {{"engine", {"engine"}, false},
                                       {"graphics", {"graphics", "engine"}, true}};
    EXPECT_EQ(includesAgainstTheLayers(root, layers),
              (std::vector<std::string>{"engine/json.cpp:3 includes graphics/diagram.h",
                                        "engine/rules/detailing.cpp:1 includes Qt's <QString>"}));
}

} // namespace
} // namespace varnela::test
