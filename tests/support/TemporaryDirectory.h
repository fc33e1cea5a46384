/*
 * Makes a uniquely named folder under the system's temporary directory on construction and deletes
 * it recursively on destruction, so what a test writes there lasts exactly as long as the owning
 * object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace sw {

// An empty folder that is removed with its content when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string name = std::filesystem::temp_directory_path() / "stillwater-XXXXXX";
        // mkdtemp rewrites the six X's in place, so it needs the string's own writable buffer, and
        // the name is only final after it succeeds.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create a temporary folder");
        path = name;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would own the same folder and remove it under the first.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace sw
