// The direction of the program's includes: each folder of the source tree may include its own
// headers and those of the folders below it, never one above. The build enforces the same by
// what each library links; this finds an include that points up before it links by accident.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varnela::test {

// A folder and the folders whose headers its files may include (itself among them); `qt`
// when it may include Qt's headers.
struct Layer {
    std::string folder;
    std::vector<std::string> mayInclude;
    bool qt = false;
};

// The program's folders, each with what lies below it.
const std::vector<Layer>& programLayers();

// Every include under `root` of a layer's folder that points where the layer may not look:
// "engine/json.cpp:4 includes graphics/diagram.h". A header is found as the compiler finds it:
// beside the including file first, then in the folder that holds a header of that name (one
// held by two folders is reported as ambiguous).
std::vector<std::string> includesAgainstTheLayers(const std::filesystem::path& root,
                                                  const std::vector<Layer>& layers);

} // namespace varnela::test
