/*
 * Makes a random token for this device once, keeps it in the saved credentials and posts it to the
 * backend for the signed-in player.
 */
#include "platform/cloud/PushNotifications.h"

#include <openssl/rand.h>

#include "platform/cloud/CloudServices.h"

namespace sw {
namespace {

struct RegisterRequest {
    std::string token;
    std::string platform;
};
BOOST_DESCRIBE_STRUCT(RegisterRequest, (), (token, platform))

std::string NewDeviceToken() {
    // 16 bytes give 32 hex digits, as 02x keeps a leading zero (10 becomes 0a), so a token has 39
    // characters.
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw CloudError("No random bytes for a push-notification token");
    std::string token = "device-";
    for (unsigned char byte : bytes) token += fmt::format("{:02x}", byte);
    return token;
}

}  // namespace

Task<std::string> PushNotifications::Register() {
    if (!cloud.IsSignedIn()) {
        throw CloudAuthenticationError(0, kCloudUnauthorized, "NotSignedIn",
                                       "Push notifications are registered for a signed-in player");
    }
    if (cloud.credentials->pushToken.empty()) {
        // Saved before the request goes out, so that a failed one leaves the same token for the
        // next try.
        cloud.credentials->pushToken = NewDeviceToken();
        cloud.SaveCredentials();
    }
    const std::string token = cloud.credentials->pushToken;
    co_await cloud.Send({.method = "POST",
                         .path = "cloud/push/register",
                         .body = ToJson(RegisterRequest{token, "linux"}, JsonMode::Plain)});
    co_return token;
}

}  // namespace sw
