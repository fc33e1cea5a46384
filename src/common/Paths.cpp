#include "common/Paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sw {

std::filesystem::path AssetsDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "stillwater";
}

std::filesystem::path DefaultDataDirectory() {
    // In a folder of its own below share/stillwater: a game installed with the prefix ~/.local keeps its assets in
    // share/stillwater itself, and the saves must never lie among them.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "stillwater" / "saves";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "stillwater" / "saves";
}

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace sw
