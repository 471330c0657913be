/*
 * Checks the include lines of a source tree against a table of layers. A first pass records which
 * folder holds each header name; a second reads each source line by line and looks its includes up
 * in that record. Findings come back as text, in layer order, then by path and line, so an empty
 * list means no include broke the table.
 */
#include "include_direction.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>

namespace varnela::test {

const std::vector<Layer>& programLayers() {
    // Permissions are not followed from layer to layer, so each list spells out its own folder and
    // all it may reach: tools, for one, may not include graphics.
    static const std::vector<Layer> layers = {
        {"engine", {"engine"}, false},
        {"program", {"program"}, false},
        {"graphics", {"graphics", "engine"}, true},
        {"tools", {"tools", "engine", "program"}, false},
        {"report", {"report", "graphics", "engine", "program"}, true},
        {"app", {"app", "report", "graphics", "engine", "program"}, true},
    };
    return layers;
}

namespace {

bool isSource(const std::filesystem::path& p) {
    return p.extension() == ".h" || p.extension() == ".cpp";
}

// The sources of a folder, its subfolders included, as paths relative to the root.
std::vector<std::filesystem::path> sourcesOf(const std::filesystem::path& root,
                                             const std::string& folder) {
    std::vector<std::filesystem::path> files;
    // A layer whose folder is absent adds nothing; without this test the iterator would throw.
    if (!std::filesystem::is_directory(root / folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && isSource(entry.path()))
            files.push_back(std::filesystem::relative(entry.path(), root));
    // Directory iteration has no specified order; sorting keeps the findings repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<std::string> includesAgainstTheLayers(const std::filesystem::path& root,
                                                  const std::vector<Layer>& layers) {
    // Each header name with the folders that hold it.
    std::map<std::string, std::vector<std::string>> holders;
    // This pass must finish first, since a file may include a header of a layer listed later.
    for (const Layer& layer : layers)
        for (const std::filesystem::path& file : sourcesOf(root, layer.folder))
            if (file.extension() == ".h") {
                const std::string name =
                    std::filesystem::relative(file, *file.begin()).generic_string();
                holders[name].push_back(layer.folder);
                // engine/rules/detailing.h is recorded as rules/detailing.h and detailing.h. For
                // engine/json.h both names are equal, and a second entry would make it look
                // ambiguous.
                if (name != file.filename().string())
                    holders[file.filename().string()].push_back(layer.folder);
            }

    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex angled(R"re(^\s*#\s*include\s*<(Q[A-Za-z]*)>)re");
    std::vector<std::string> found;
    for (const Layer& layer : layers)
        for (const std::filesystem::path& file : sourcesOf(root, layer.folder)) {
            std::ifstream in(root / file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string at = file.generic_string() + ":" + std::to_string(number);
                std::smatch m;
                // A name such as <vector> matches neither pattern and is passed over.
                if (std::regex_search(line, m, angled)) {
                    if (!layer.qt) found.push_back(at + " includes Qt's <" + m[1].str() + ">");
                    continue;
                }
                if (!std::regex_search(line, m, quoted)) continue;
                const std::string header = m[1].str();
                if (std::filesystem::exists(root / file.parent_path() / header)) continue;
                const auto held = holders.find(header);
                if (held == holders.end()) continue; // generated, or not the program's
                if (held->second.size() > 1) {
                    found.push_back(at + " includes " + header + ", which " +
                                    std::to_string(held->second.size()) + " folders hold");
                    continue;
                }
                const std::string& folder = held->second.front();
                // For engine/json.cpp, diagram.h gives graphics, which engine's list lacks, so it
                // is reported; json.h from graphics gives engine, which is listed.
                if (std::find(layer.mayInclude.begin(), layer.mayInclude.end(), folder) ==
                    layer.mayInclude.end())
                    found.push_back(at + " includes " + folder + "/" + header);
            }
        }
    return found;
}

} // namespace varnela::test
