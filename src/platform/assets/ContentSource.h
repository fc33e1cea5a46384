#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/async/Task.h"

namespace sw {

// A bundle of downloadable content as the backend lists it.
struct ContentBundle {
    std::string name;        // also its folder in the cache: letters, digits, '.', '-' and '_'
    std::uint64_t size = 0;  // bytes of its file
    std::string sha256;      // of its file, in lower-case hexadecimal
};

// Where bundles come from. The catalog checks what it fetched; a source only brings the bytes.
class ContentSource {
public:
    virtual ~ContentSource() = default;
    // Writes a bundle's file, telling on the main thread how many of its bytes have come. Fails when it cannot.
    virtual Task<> Fetch(ContentBundle bundle, std::filesystem::path file,
                         std::function<void(std::uint64_t received)> onProgress) = 0;
};

// Fetches bundles over HTTP from one address: the file of bundle B is the address followed by B.
class HttpContentSource : public ContentSource {
public:
    explicit HttpContentSource(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}
    Task<> Fetch(ContentBundle bundle, std::filesystem::path file,
                 std::function<void(std::uint64_t received)> onProgress) override;

private:
    std::string baseUrl;
};

}  // namespace sw
