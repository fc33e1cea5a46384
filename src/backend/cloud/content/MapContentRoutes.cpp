/*
 * Serves map bundle files from a list of folders: the whole list, the description of one, and its
 * bytes. The routes share one Shelf, which looks a bundle up by name, lets the earlier folder win
 * and keeps the computed hashes behind a mutex. Every request looks at the disk again, so added,
 * changed or removed files show without a restart.
 */
#include "backend/cloud/content/MapContentRoutes.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <regex>

#include <openssl/evp.h>

#include "backend/Context.h"
#include "backend/http/Router.h"

namespace sw::backend {

namespace {

struct Bundle {
    std::string name;
    std::filesystem::path file;
    std::uintmax_t size = 0;
    std::string sha256;
};

// Feeds the file through SHA-256 in 64 KiB blocks, so a large bundle is never held in memory as a
// whole.
std::string HashFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot read " + file.string());
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr);
    std::vector<char> buffer(1 << 16);
    while (stream) {
        stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last block is usually short, so gcount gives the bytes to hash, not the buffer size.
        EVP_DigestUpdate(digest.get(), buffer.data(), static_cast<std::size_t>(stream.gcount()));
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(digest.get(), out, &length);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, then low: the byte 0xAF becomes "af". A SHA-256 gives 64 characters.
        hex += kDigits[out[i] >> 4];
        hex += kDigits[out[i] & 15];
    }
    return hex;
}

// Accepts 1 to 128 characters and no slash, so a name stays a single path component. It must start
// with a letter or digit, which leaves out dot files, and "a..b" is refused as well.
bool IsBundleName(const std::string& name) {
    static const std::regex pattern("[A-Za-z0-9][A-Za-z0-9_.\\-]{0,127}");
    return std::regex_match(name, pattern) && name.find("..") == std::string::npos;
}

// The bundles of the folders, hashed once per file size and time of change.
class Shelf {
public:
    explicit Shelf(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}

    // Lists folder by folder, sorted by path within each, with each name once.
    std::vector<Bundle> All() {
        std::vector<Bundle> bundles;
        std::set<std::string> seen;
        for (const auto& folder : folders) {
            std::error_code error;
            // A folder that does not exist is passed over, not treated as a failure.
            if (!std::filesystem::is_directory(folder, error)) continue;
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.push_back(entry.path());
            // Directory iteration has no defined order; sorting keeps the list stable between
            // requests.
            std::ranges::sort(files);
            for (const auto& file : files) {
                const std::string name = file.filename().string();
                if (!IsBundleName(name) || seen.contains(name)) continue;
                // Find searches from the first folder again, so the list and the single lookup
                // agree on which file a name means.
                if (auto bundle = Find(name)) {
                    seen.insert(name);
                    bundles.push_back(*bundle);
                }
            }
        }
        return bundles;
    }

    std::optional<Bundle> Find(const std::string& name) {
        if (!IsBundleName(name)) return std::nullopt;
        for (const auto& folder : folders) {
            const std::filesystem::path file = folder / name;
            std::error_code error;
            // symlink_status does not follow links, so a symbolic link does not count as a regular
            // file and the search moves to the next folder.
            const auto status = std::filesystem::symlink_status(file, error);
            if (error || !std::filesystem::is_regular_file(status)) continue;
            const auto size = std::filesystem::file_size(file, error);
            const auto changed = std::filesystem::last_write_time(file, error);
            if (error) continue;
            // The lock is held while hashing, so two requests for a new bundle do not hash it
            // twice. The price is that other lookups wait meanwhile.
            const std::scoped_lock lock(mutex);
            auto& cached = hashes[file.string()];
            // An empty hash marks an entry just created by the map lookup. If HashFile throws,
            // nothing is assigned and the next call tries again.
            if (cached.size != size || cached.changed != changed || cached.sha256.empty()) {
                cached = {size, changed, HashFile(file)};
            }
            return Bundle{name, file, size, cached.sha256};
        }
        return std::nullopt;
    }

private:
    struct Hash {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;
        std::string sha256;
    };
    // Search order: the first folder holding a usable file of that name wins.
    std::vector<std::filesystem::path> folders;
    std::mutex mutex;
    std::map<std::string, Hash> hashes;
};

Json BundleJson(const Bundle& bundle) {
    return {{"name", bundle.name},
            {"size", bundle.size},
            {"sha256", bundle.sha256},
            {"url", "cloud/content/maps/" + bundle.name + "/download"}};
}

}  // namespace

void AddMapContentRoutes(Router& router, Context&, std::vector<std::filesystem::path> folders) {
    // The handlers run after this function has returned, so each keeps the shelf alive through its
    // own shared pointer.
    auto shelf = std::make_shared<Shelf>(std::move(folders));
    router.Get("/cloud/content/maps", Access::Player, [shelf](Call& call) {
        Json list = Json::array();
        for (const Bundle& bundle : shelf->All()) list.push_back(BundleJson(bundle));
        call.Reply({{"bundles", list}});
    });
    router.Get(R"(/cloud/content/maps/([^/]+))", Access::Player, [shelf](Call& call) {
        const auto bundle = shelf->Find(call.Param(1));
        if (!bundle) throw NotFound("There is no map bundle \"{}\"", call.Param(1));
        call.Reply(BundleJson(*bundle));
    });
    // The bytes, whole or by the ranges of a Range header; the ETag is the SHA-256.
    router.Get(R"(/cloud/content/maps/([^/]+)/download)", Access::Player, [shelf](Call& call) {
        const auto bundle = shelf->Find(call.Param(1));
        if (!bundle) throw NotFound("There is no map bundle \"{}\"", call.Param(1));
        // The content provider outlives this handler's locals, so it shares ownership of the open
        // stream.
        auto stream = std::make_shared<std::ifstream>(bundle->file, std::ios::binary);
        if (!*stream) throw NotFound("The map bundle \"{}\" cannot be read", call.Param(1));
        call.response.set_header("ETag", "\"" + bundle->sha256 + "\"");
        call.response.set_header("X-Content-SHA256", bundle->sha256);
        call.response.set_content_provider(static_cast<std::size_t>(bundle->size), "application/octet-stream",
                                           [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                               // Each call sends at most 64 KiB. A request for
                                               // 100000 bytes takes a block of 65536 and then one
                                               // of 34464, if the reads are full.
                                               std::vector<char> buffer(std::min<std::size_t>(length, 1 << 16));
                                               // A read that ran into the end leaves the fail state
                                               // set, and seekg would then do nothing. Clearing
                                               // comes first.
                                               stream->clear();
                                               stream->seekg(static_cast<std::streamoff>(offset));
                                               stream->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                                               const auto read = static_cast<std::size_t>(stream->gcount());
                                               // No bytes here means the file is now shorter than
                                               // the announced size; false ends the transfer.
                                               if (read == 0) return false;
                                               return sink.write(buffer.data(), read);
                                           });
    });
}

}  // namespace sw::backend
