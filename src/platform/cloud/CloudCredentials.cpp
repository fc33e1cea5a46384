/*
 * Reads and writes the credentials file as plain JSON, open to its owner alone. Loading narrows
 * the permissions before it reads, and refuses a file without a session token or server name.
 * Saving fills a second file and renames it over the real one. A system call that fails and stops
 * either of them is reported as a CloudError worded from errno.
 */
#include "platform/cloud/CloudCredentials.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Paths.h"
#include "common/json/Json.h"
#include "platform/cloud/CloudError.h"

namespace sw {
namespace {

// Reads errno, so it must be called before anything else can change that.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view what) {
    throw CloudError(
        fmt::format("The cloud credentials {} could not be {}: {}", file.string(), what, std::strerror(errno)));
}

}  // namespace

std::filesystem::path CloudCredentials::FileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "cloud-credentials.json";
}

std::optional<CloudCredentials> CloudCredentials::Load(const std::filesystem::path& file) {
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0) {
        // Only a missing file means that there is no player yet; another failure must not be
        // mistaken for that, or a new player would take the old one's place.
        if (errno == ENOENT) return std::nullopt;
        Fail(file, "read");
    }
    // A copy that others could read is made private again before it is used.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(file.c_str(), S_IRUSR | S_IWUSR) != 0) {
        Fail(file, "made private");
    }
    CloudCredentials credentials;
    try {
        ReadJson(ReadFile(file), credentials, JsonMode::Plain);
    } catch (const std::exception& error) {
        throw CloudError(fmt::format("The cloud credentials {} cannot be read ({}); they are left as they are",
                                     file.string(), error.what()));
    }
    if (credentials.sessionToken.empty() || credentials.server.empty()) {
        throw CloudError(
            fmt::format("The cloud credentials {} are incomplete; they are left as they are", file.string()));
    }
    return credentials;
}

void CloudCredentials::Save(const std::filesystem::path& file) const {
    std::error_code ignored;
    // An error here is ignored because the open below fails, and reports it, if the folder is
    // really missing.
    std::filesystem::create_directories(file.parent_path(), ignored);
    // In the same folder, so that the rename stays within one file system and replaces the target
    // in one step.
    const std::filesystem::path temporary = file.string() + ".new";
    const std::string text = ToJson(*this, JsonMode::Plain);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) Fail(temporary, "written");
    // A file left over with wider permissions keeps them through O_CREAT: narrow them first.
    bool written = ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    // A write may take only part of the text: if 200 of 300 bytes go out, the next round sends the
    // last 100.
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) done += static_cast<std::size_t>(count);
    }
    // The contents must reach the disk before the rename, or a crash could leave the real name on
    // an incomplete file.
    written = written && ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        // The unlink may change errno, which Fail still has to report.
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        Fail(file, "written");
    }
    // Flushing the folder makes the rename itself last through a crash; a failure is ignored, as
    // the new file is already in place.
    if (const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace sw
