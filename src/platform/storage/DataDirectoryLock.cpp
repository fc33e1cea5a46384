/*
 * Keeps a data folder to one process by holding an exclusive flock on a file in it through an open
 * descriptor; the file itself stays on disk, so only the lock shows that the folder is in use.
 */
#include "platform/storage/DataDirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace sw {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) : directory(directory) {
    std::filesystem::create_directories(directory);
    const auto file = directory / "stillwater.lock";
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), std::strerror(errno)));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once because pread and close can overwrite errno. The close is needed here, as
        // the destructor does not run when the constructor throws.
        const int error = errno;
        char holder[32] = {};
        const ssize_t length = ::pread(descriptor, holder, sizeof holder - 1, 0);
        ::close(descriptor);
        descriptor = -1;
        if (error != EWOULDBLOCK) {
            throw std::runtime_error(fmt::format("Cannot lock {}: {}", file.string(), std::strerror(error)));
        }
        const std::string process = length > 0 ? fmt::format(" (process {})", std::string(holder, length)) : "";
        throw DataDirectoryInUse(fmt::format(
            "Another Stillwater{} is already using the data folder {}. Close it, or start this one with another "
            "--data-dir.",
            process, directory.string()));
    }
    // Who holds the folder, for the message of the next one that tries.
    const std::string self = std::to_string(::getpid());
    // Written only once the lock is held, so a refused game leaves the holder's number alone.
    // Truncating first matters: 678 written over 12345 would read 67845.
    if (::ftruncate(descriptor, 0) == 0 && ::pwrite(descriptor, self.data(), self.size(), 0) < 0) {
        // The number is only for the message; the lock stands without it.
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace sw
