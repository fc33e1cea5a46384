/*
 * Calls the backend's chest scripts and turns their failures into one exception type. The calls
 * for a single chest share CallChest, which checks the sign-in, awaits the typed reply and, on a
 * script error, logs it through HandleCloudCodeException before throwing
 * CloudCodeResultUnavailableException. The call for the whole set of chests takes the same steps
 * but parses its reply itself. Error handling goes from the call's code to the JSON inside the
 * message, and from there to a log line chosen by the script's own status.
 */
#include "economy/chests/ChestCloudManager.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "platform/cloud/CloudServices.h"

namespace sw {
namespace {

// Exists() is tested first, so that Cloud() is not asked for when there are no services. The
// exception carries no inner failure text, because no call was made.
void ThrowIfNotSignedIn() {
    if (CloudServices::Exists() && Cloud().IsSignedIn()) return;
    Log::Error("Cloud Code can't be called because you're not signed in.");
    throw CloudCodeResultUnavailableException("Not signed in to authentication in 'CloudCodeManager.'", std::nullopt);
}

CloudArguments Chest(int chestId) { return CloudArguments().Add("ChestId", chestId); }

// The endpoint is held as a view, so it must name text that outlives the task; the arguments and
// the operation's name are owned copies. Only CloudCodeError is translated here, and other
// exceptions reach the awaiting caller unchanged.
template <class Reply>
Task<Reply> CallChest(std::string_view endpoint, CloudArguments arguments, std::string operation) {
    ThrowIfNotSignedIn();
    std::optional<std::string> failure;
    try {
        co_return co_await Cloud().code.Call<Reply>(std::string(endpoint), std::move(arguments));
    } catch (const CloudCodeError& error) {
        ChestCloudManager::HandleCloudCodeException(error);
        // Kept outside the handler, so that the exception thrown below can carry the reason after
        // the caught error is gone.
        failure = error.what();
    }
    throw CloudCodeResultUnavailableException(fmt::format("Handled exception in '{}.'", operation), failure);
}

}  // namespace

Task<FishUpdateData> ChestCloudManager::CallAddFishEndpoint(int chestId) {
    return CallChest<FishUpdateData>(cloudcode::kChestAddFish, Chest(chestId), "CallAddFishEndpoint");
}

Task<ChestStateData> ChestCloudManager::CallGetStatusEndpoint(int chestId) {
    return CallChest<ChestStateData>(cloudcode::kChestGetStatus, Chest(chestId), "CallGetStatusEndpoint");
}

Task<ChestStateData> ChestCloudManager::CallStartOpenEndpoint(int chestId) {
    return CallChest<ChestStateData>(cloudcode::kChestStartOpen, Chest(chestId), "CallStartOpenEndpoint");
}

Task<OpenChestRewards> ChestCloudManager::CallChestOpenEndpoint(int chestId, int playerLevel) {
    // The only chest call with a second argument: the player's level goes along with the chest's
    // id.
    return CallChest<OpenChestRewards>(cloudcode::kChestOpen, Chest(chestId).Add("PlayerLevel", playerLevel),
                                       "CallChestOpenEndpoint");
}

Task<ChestFastOpenStateData> ChestCloudManager::CallChestsSpeedUpOpenEndpoint(int chestId) {
    return CallChest<ChestFastOpenStateData>(cloudcode::kChestsSpeedUpOpen, Chest(chestId),
                                             "CallChestsSpeedUpOpenEndpoint");
}

Task<ChestFastOpenStateData> ChestCloudManager::CallChestScalesOpenCheckEndpoint(int chestId) {
    return CallChest<ChestFastOpenStateData>(cloudcode::kChestScalesOpenCheck, Chest(chestId),
                                             "CallChestScalesOpenCheckEndpoint");
}

Task<ChestSkipOptionsData> ChestCloudManager::CallChestGetSkipDataEndpoint(int chestId) {
    return CallChest<ChestSkipOptionsData>(cloudcode::kChestGetSkipData, Chest(chestId),
                                           "CallChestGetSkipDataEndpoint");
}

// Fetches the raw text instead of a typed reply, so that ParseStatusForAll decides what an
// unreadable one means. A failed call therefore throws, while an unreadable reply gives a result
// without chest data; callers have to handle both.
Task<ChestStateMultipleData> ChestCloudManager::CallGetStatusForAllEndpoint() {
    ThrowIfNotSignedIn();
    std::optional<std::string> failure;
    try {
        const std::string reply = co_await Cloud().code.Call(std::string(cloudcode::kChestGetStatusForAll),
                                                             CloudArguments().Add("chest_total_count", CHEST_COUNT));
        co_return ParseStatusForAll(reply);
    } catch (const CloudCodeError& error) {
        HandleCloudCodeException(error);
        failure = error.what();
    }
    throw CloudCodeResultUnavailableException("Handled exception in 'Chest_GetStatusForAll.'", failure);
}

ChestStateMultipleData ChestCloudManager::ParseStatusForAll(const std::string& reply) {
    // A script that returns nothing can answer with the JSON word null, which is treated like an
    // empty reply.
    if (reply.empty() || reply == "null") {
        Log::Error("JSON response is empty or null.");
        return {};
    }
    try {
        const JsonDocument document(reply);
        if (document.GetRoot().GetKind() != JsonNode::Kind::Array) throw JsonError("the reply is not an array");
        ChestStateMultipleData all;
        // emplace() makes the list present before it is filled, so the reply [] gives an empty
        // list, unlike a failure, which gives none. If reading throws halfway, the partly filled
        // result is dropped with this block.
        ReadJson(document.GetRoot(), all.chestsData.emplace(), JsonMode::Plain);
        return all;
    } catch (const std::exception& error) {
        Log::Error("Error deserializing JSON response: {}", error.what());
        return {};
    }
}

// Reads the script's own error out of the exception's message. It reports a message that it cannot
// parse through a special status instead of throwing, so the handlers can log either case.
ChestCloudManager::CloudCodeCustomError ChestCloudManager::ConvertToActionableError(const CloudCodeError& error) {
    const std::string message = error.what();
    try {
        // Text around the JSON is cut off by taking the first opening and the last closing brace:
        // from 'oops {"name":"x"} end' remains '{"name":"x"}'. Using the last brace keeps nested
        // objects whole.
        const std::size_t first = message.find('{');
        const std::size_t last = message.rfind('}');
        if (first == std::string::npos || last == std::string::npos || last < first) {
            throw JsonError("the message holds no JSON object");
        }
        const JsonDocument document(std::string_view(message).substr(first, last - first + 1));
        const JsonNode root = document.GetRoot();
        CloudCodeCustomError custom;
        // Fields are optional: one that is absent leaves the default value in place.
        if (auto status = root.Find("status")) custom.status = static_cast<std::int32_t>(status->AsInteger());
        if (auto name = root.Find("name")) custom.name = name->AsText();
        if (auto text = root.Find("message")) custom.message = text->AsText();
        if (auto retry = root.Find("retryAfter"); retry && !retry->IsNull()) {
            // The delay may come as text or as a number. Text is taken without its quotes, and
            // another kind in its JSON form, so both "30" and 30 give 30.
            custom.retryAfter = retry->GetKind() == JsonNode::Kind::Text ? retry->AsText() : retry->Dump();
        }
        // Details that are not an array are ignored; entries that are not text are kept as JSON.
        if (auto details = root.Find("details"); details && details->GetKind() == JsonNode::Kind::Array) {
            for (std::size_t i = 0; i < details->Size(); ++i) {
                const JsonNode detail = (*details)[i];
                custom.details.push_back(detail.GetKind() == JsonNode::Kind::Text ? detail.AsText() : detail.Dump());
            }
        }
        return custom;
    } catch (const std::exception& failure) {
        // The whole original message goes into the last field, so that the log still shows what
        // the backend sent.
        return CloudCodeCustomError{k_UnexpectedFormatCustomStatusCode,
                                    "Failed to Parse Error",
                                    std::string("Cloud Code Unprocessable Entity exception is in an unexpected format "
                                                "and couldn't be parsed: ") +
                                        failure.what(),
                                    "",
                                    {},
                                    message};
    }
}

// Only logs; throwing is left to the caller. The unprocessable-entity code is the one case that
// goes on, because there the message is expected to hold the script's error as JSON.
void ChestCloudManager::HandleCloudCodeException(const CloudCodeError& error) {
    switch (error.code) {
        case k_CloudCodeRateLimitExceptionStatusCode: Log::Info("Rate Limit Exceeded. Try Again."); return;
        case k_CloudCodeMissingScriptExceptionStatusCode:
            Log::Info("Couldn't find requested Cloud Code Script");
            return;
        case k_CloudCodeUnprocessableEntityExceptionStatusCode: break;
        default: Log::Info("{}", error.what()); return;
    }
    HandleCloudCodeScriptError(ConvertToActionableError(error));
}

void ChestCloudManager::HandleCloudCodeScriptError(const CloudCodeCustomError& custom) {
    // This is the status inside the script's JSON, or the marker for an unparsed message, not the
    // code of the call itself.
    switch (custom.status) {
        case k_UnexpectedFormatCustomStatusCode:
            Log::Info(
                "Cloud Code returned an Unprocessable Entity exception, but it could not be parsed: {}. Original "
                "error: {}",
                custom.message, custom.innerMessage);
            break;
        case k_HttpTooManyRequestsStatusCode:
            Log::Info("Rate Limit has been exceeded. Wait {} seconds and try again.", custom.retryAfter);
            break;
        case k_HttpBadRequestStatusCode:
            // Only the first detail is logged, and an empty list gives an empty text.
            Log::Info("A bad server request occurred during Cloud Code script execution: {}: {} : {}", custom.name,
                      custom.message, custom.details.empty() ? "" : custom.details.front());
            break;
        default: Log::Info("Cloud code returned error: {}: {}: {}", custom.status, custom.name, custom.message); break;
    }
}

// Joins currencies and then items into one line. Currency A with 5 and items x and y with 1 and 2
// give "5 A(s), 1 x(s) and 2 y(s)".
std::string ToString(const OpenChestRewards& rewards) {
    std::string text;
    for (std::size_t i = 0; i < rewards.currencyId.size(); ++i) {
        // The names decide the length: a name without a matching quantity shows 0 instead of
        // reading past the shorter list.
        const int amount = i < rewards.currencyQuantity.size() ? rewards.currencyQuantity[i] : 0;
        // fmt::runtime is needed because the format is chosen while running, and fmt otherwise
        // checks formats at compile time.
        text += fmt::format(fmt::runtime(i == 0 ? "{} {}(s)" : ", {} {}(s)"), amount, rewards.currencyId[i]);
    }
    const std::size_t items = rewards.inventoryCloudItemId.size();
    for (std::size_t i = 0; i < items; ++i) {
        const int amount = i < rewards.inventoryCloudItemQuantity.size() ? rewards.inventoryCloudItemQuantity[i] : 0;
        text += fmt::format(fmt::runtime(i + 1 == items ? " and {} {}(s)" : ", {} {}(s)"), amount,
                            rewards.inventoryCloudItemId[i]);
    }
    return text;
}

}  // namespace sw
