/*
 * Downloads a bundle's file over HTTP to the given path and turns an unsuccessful response into an
 * exception, which fails the returned task.
 */
#include "platform/assets/ContentSource.h"

#include "platform/net/HttpClient.h"

namespace sw {

Task<> HttpContentSource::Fetch(ContentBundle bundle, std::filesystem::path file,
                                std::function<void(std::uint64_t received)> onProgress) {
    const std::uint64_t size = bundle.size;
    const HttpResponse response =
        co_await Http().Download(baseUrl + bundle.name, std::move(file), [onProgress, size](float fraction) {
            // The client reports a fraction, so 0.25 of a 4000-byte bundle is passed on as 1000
            // bytes.
            if (onProgress) onProgress(static_cast<std::uint64_t>(static_cast<double>(fraction) * size));
        });
    if (!response.Succeeded()) {
        throw std::runtime_error(
            fmt::format("The bundle {} could not be downloaded: {}", bundle.name,
                        response.Answered() ? fmt::format("status {}", response.status) : response.errorText));
    }
}

}  // namespace sw
