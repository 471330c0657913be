// Project files: any text is read or refused with a ProjectError; a project read writes back
// to one that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    varnela::ProjectData project;
    try {
        project = varnela::readProject(text);
    } catch (const varnela::ProjectError&) {
        return 0;
    }
    if (varnela::readProject(varnela::writeProject(project)) != project) std::abort();
    return 0;
}
