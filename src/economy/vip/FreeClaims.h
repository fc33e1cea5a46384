#pragma once

#include "common/DateTime.h"
#include "platform/async/Task.h"
#include "protocol/CloudCodeRecords.h"

namespace sw {

// The free coins of the shop's currency page, behind their two cloud-code endpoints. Each call sends the player's
// VIP status and VIP level. A refusal of the cloud code gives an empty record, which reads as claimable at once.
class FreeCoinsCloud {
public:
    static Task<FreeCoinsStateData> CallGetFreeCoinsStateEndpoint();
    static Task<ClaimFreeCoinsData> CallClaimFreeCoinsEndpoint();
};

// The free VIP points of the profile's VIP screen. Each call sends the VIP level. A refusal of the cloud code gives
// an empty record, which reads as not claimable.
class VIPCloud {
public:
    static Task<FreeVipPointsStateData> CallGetFreePointsStateEndpoint();
    static Task<ClaimFreePointsData> CallClaimFreePointsEndpoint();
};

// When a claim is next possible, from a state record's nextClaim (Unix-epoch milliseconds).
namespace ClaimTimes {
DateTime GetNextClaimTime(std::int64_t nextClaim);
// Negative once the time has passed.
TimeSpan GetTimeSpanToClaim(std::int64_t nextClaim);
// Whole seconds cut toward zero, never below 0.
int GetSecondsToClaim(std::int64_t nextClaim);
}  // namespace ClaimTimes

inline bool CanClaim(const FreeCoinsStateData& state) { return ClaimTimes::GetSecondsToClaim(state.nextClaim) == 0; }
inline bool CanClaim(const ClaimFreeCoinsData& state) { return ClaimTimes::GetSecondsToClaim(state.nextClaim) == 0; }
inline bool CanClaim(const FreeVipPointsStateData& state) {
    return state.canClaim && ClaimTimes::GetSecondsToClaim(state.nextClaim) == 0;
}
inline bool CanClaim(const ClaimFreePointsData& state) {
    return state.canClaim && ClaimTimes::GetSecondsToClaim(state.nextClaim) == 0;
}
// Whether the claim call granted its reward.
inline bool WasClaimed(const ClaimFreeCoinsData& reply) { return reply.claimed; }
inline bool WasClaimed(const ClaimFreePointsData& reply) { return reply.claimed; }

}  // namespace sw
