#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "protocol/CloudCodeRecords.h"

namespace sw {

class CloudCodeError;

// The client of the four fish chests, whose whole state lives behind eight cloud-code endpoints, one operation each
// here. A chest is addressed by the FishType value of the fish it collects, 0 to 3. A refusal of the cloud code is
// logged (at information level, by its kind) and fails the operation with CloudCodeResultUnavailableException; a call
// while signed out fails so before anything is sent.
class ChestCloudManager {
public:
    static constexpr std::int32_t k_CloudCodeUnprocessableEntityExceptionStatusCode = 9009;
    static constexpr std::int32_t k_CloudCodeRateLimitExceptionStatusCode = 50;
    static constexpr std::int32_t k_CloudCodeMissingScriptExceptionStatusCode = 9002;
    static constexpr std::int32_t k_HttpBadRequestStatusCode = 400;
    static constexpr std::int32_t k_HttpTooManyRequestsStatusCode = 429;
    static constexpr std::int32_t k_UnexpectedFormatCustomStatusCode = -2147483647 - 1;
    static inline int CHEST_COUNT = 4;

    // The error a cloud-code script raised, as its message carries it.
    struct CloudCodeCustomError {
        std::int32_t status = 0;
        std::string name;
        std::string message;
        std::string retryAfter;
        std::vector<std::string> details;
        std::string innerMessage;  // the cloud-code error it was read from, when it could not be
    };

    static Task<FishUpdateData> CallAddFishEndpoint(int chestId);
    static Task<ChestStateData> CallGetStatusEndpoint(int chestId);
    // An empty or unreadable reply is logged and gives a record without chests; it never fails for that.
    static Task<ChestStateMultipleData> CallGetStatusForAllEndpoint();
    static Task<ChestStateData> CallStartOpenEndpoint(int chestId);
    static Task<OpenChestRewards> CallChestOpenEndpoint(int chestId, int playerLevel);
    static Task<ChestFastOpenStateData> CallChestsSpeedUpOpenEndpoint(int chestId);
    static Task<ChestFastOpenStateData> CallChestScalesOpenCheckEndpoint(int chestId);
    static Task<ChestSkipOptionsData> CallChestGetSkipDataEndpoint(int chestId);

    // The steps of the failures, for the tests' sake.
    static CloudCodeCustomError ConvertToActionableError(const CloudCodeError& error);
    static void HandleCloudCodeException(const CloudCodeError& error);
    // Reads the status-for-all reply.
    static ChestStateMultipleData ParseStatusForAll(const std::string& reply);

private:
    // Logs the error that a script raised, by its status.
    static void HandleCloudCodeScriptError(const CloudCodeCustomError& custom);
};

// What every failed chest call ends in.
class CloudCodeResultUnavailableException : public std::runtime_error {
public:
    CloudCodeResultUnavailableException(const std::string& message, std::optional<std::string> cloudCodeException)
        : std::runtime_error(message), cloudCodeException(std::move(cloudCodeException)) {}

    std::optional<std::string> cloudCodeException;  // the cloud-code error's text, when there was one
};

// "5 CURRENCY(s), 2 PREMIUM_CURRENCY(s), 3 10400001(s) and 1 10620000(s)", for the log.
std::string ToString(const OpenChestRewards& rewards);

}  // namespace sw
