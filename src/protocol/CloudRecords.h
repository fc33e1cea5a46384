#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

// The records of the cloud routes besides cloud code, and the one error shape of every route (docs/backend.md).
// Read with exact member names (ReadPlainJson, Wire.h).
namespace sw {

// Error codes carried in {"error": {"code", "kind", "message"}}, beside the HTTP status.
namespace errorcode {
inline constexpr std::int32_t kRateLimited = 50;       // cloud code: too many calls; retry later
inline constexpr std::int32_t kMissingScript = 9002;   // cloud code: no endpoint of that name
inline constexpr std::int32_t kScriptError = 9009;     // cloud code: the script refused; message holds a JSON
inline constexpr std::int32_t kCostsNotMet = 10504;    // economy: the player cannot pay
inline constexpr std::int32_t kBadRequest = 400;       // malformed body, wrong type, value out of range
inline constexpr std::int32_t kUnauthorized = 401;     // missing, forged or expired access token
inline constexpr std::int32_t kForbidden = 403;        // acting for another player
inline constexpr std::int32_t kNotFound = 404;         // unknown route or cloud id
inline constexpr std::int32_t kConflict = 409;         // taken name, nothing to claim, limit reached
inline constexpr std::int32_t kPayloadTooLarge = 413;  //
inline constexpr std::int32_t kInternal = 500;         //
}  // namespace errorcode

// Reply of "cloud/auth/anonymous".
struct SignInReply {
    std::string playerId;
    std::string accessToken;     // a JSON Web Token, HS256; its "exp" claim tells when to renew
    std::string sessionToken;    // signs the same player in again; keep it secret
    std::string installationId;  // the backend's own id, also in the health check: credentials belong to it alone
};
BOOST_DESCRIBE_STRUCT(SignInReply, (), (playerId, accessToken, sessionToken, installationId))

// The inner object of an error reply.
struct ErrorDetail {
    std::int32_t code = 0;
    std::string kind;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(ErrorDetail, (), (code, kind, message))

struct ErrorReply {
    ErrorDetail error;
};
BOOST_DESCRIBE_STRUCT(ErrorReply, (), (error))

// Reply of "cloud/account": the account's VIP status. vipEndDate is an ISO 8601 date, empty when never VIP.
struct AccountReply {
    std::string playerId;
    bool isVip = false;
    std::string vipEndDate;
};
BOOST_DESCRIBE_STRUCT(AccountReply, (), (playerId, isVip, vipEndDate))

// The score rules of competitions, also the tag of a competition's entry in remote configuration and the
// CompetitionViewModel's ScoreType.
enum class CompetitionScoreSystemTypes : std::int32_t {
    PointsForEveryFish = 0,
    FishBasedPoints = 1,
    SumBasedTimeOfDay = 2,
    SumBasedFishingMethod = 3,
    SumBased = 4,
    WeightExact = 5,
    SumBasedWaterDepth = 6,
    WeightBiggest = 7,
    SumBasedLimitedNumber = 8,
};
BOOST_DESCRIBE_ENUM(CompetitionScoreSystemTypes, PointsForEveryFish, FishBasedPoints, SumBasedTimeOfDay,
                    SumBasedFishingMethod, SumBased, WeightExact, SumBasedWaterDepth, WeightBiggest,
                    SumBasedLimitedNumber)

// An entry of the remote configuration's COMPETITION_LIST: the key that holds a competition's record
// ({"competitionData", "competitionScoreSystem"}), and the score rule of that record.
struct CompetitionRemoteData {
    std::string remoteName;
    CompetitionScoreSystemTypes scoreType = CompetitionScoreSystemTypes::PointsForEveryFish;
};
BOOST_DESCRIBE_STRUCT(CompetitionRemoteData, (), (remoteName, scoreType))

// The value of COMPETITION_LIST.
struct CompetitionRemoteDataRoot {
    std::vector<CompetitionRemoteData> remoteData;
};
BOOST_DESCRIBE_STRUCT(CompetitionRemoteDataRoot, (), (remoteData))

}  // namespace sw
