#pragma once

#include <filesystem>
#include <stdexcept>

namespace sw {

// Another game is using the data folder.
class DataDirectoryInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Holds a data folder for one game at a time, through a lock on the file stillwater.lock in it. The operating system
// lets go of the lock when the game ends, however it ends, so a crash never leaves the folder locked.
class DataDirectoryLock {
public:
    // Creates the folder if missing. Throws DataDirectoryInUse, with a message for the player, when it is held.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    const std::filesystem::path& GetDirectory() const { return directory; }

private:
    std::filesystem::path directory;
    int descriptor = -1;
};

}  // namespace sw
