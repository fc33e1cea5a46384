#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/net/HttpClient.h"

namespace sw {

// The error codes that the backend's refusals carry, beside their HTTP status, that callers test.
inline constexpr std::int32_t kCloudCodeRateLimited = 50;      // cloud code: too many calls; try again later
inline constexpr std::int32_t kCloudCodeMissingScript = 9002;  // cloud code: no endpoint of that name
inline constexpr std::int32_t kCloudCodeScriptError = 9009;    // cloud code: the script refused; the message holds
                                                               // its error as a JSON object
inline constexpr std::int32_t kEconomyCostsNotMet = 10504;     // economy: the player cannot pay (or overdraw)
inline constexpr std::int32_t kCloudUnauthorized = 401;        // a missing, forged or expired access token

// Every failure of a call to the game-services cloud. Calls are tasks that fail with one of the kinds below.
class CloudError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The backend could not be reached, or did not answer in time: nothing is known of what the call did.
class CloudConnectionError : public CloudError {
public:
    CloudConnectionError(HttpError error, const std::string& message) : CloudError(message), error(error) {}

    HttpError error;
};

// The backend answered with a refusal, which changed nothing.
class CloudRequestFailed : public CloudError {
public:
    CloudRequestFailed(int status, std::int32_t code, std::string kind, const std::string& message)
        : CloudError(message), status(status), code(code), kind(std::move(kind)) {}

    int status = 0;     // the HTTP status; 0 for a refusal of the client's own, before anything was sent
    std::int32_t code;  // kEconomyCostsNotMet, ..., or the status when the backend gave no code
    std::string kind;   // the backend's name for the refusal: "CostsNotMet", "NotFound", ...
};

// Signing in was refused, the call needs a player and none is signed in, the access token was refused, or the data
// folder's credentials belong to another backend.
class CloudAuthenticationError : public CloudRequestFailed {
public:
    using CloudRequestFailed::CloudRequestFailed;
};

// A cloud-code call was refused: kCloudCodeRateLimited, kCloudCodeMissingScript, kCloudCodeScriptError, or another
// refusal of the call (its arguments, its player). A connection failure is a CloudConnectionError all the same.
class CloudCodeError : public CloudRequestFailed {
public:
    using CloudRequestFailed::CloudRequestFailed;
};

}  // namespace sw
