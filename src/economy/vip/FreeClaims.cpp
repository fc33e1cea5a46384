/*
 * Reads and claims the free coins and free VIP points through cloud code, and turns a claim time
 * into a remaining wait. Each endpoint call first awaits the VIP level from VIPManager, whose
 * player must be set by then.
 */
#include "economy/vip/FreeClaims.h"

#include "core/data/EquipmentEconomy.h"
#include "economy/vip/VIPManager.h"
#include "platform/cloud/CloudServices.h"
#include "platform/scene/Engine.h"

namespace sw {
namespace {

// Only CloudCodeError becomes an empty record; other exceptions reach the caller. The arguments
// are awaited before this call, so a failure to get the VIP level is not turned into an empty
// record either.
template <class Reply>
Task<Reply> CallOrEmpty(std::string_view endpoint, CloudArguments arguments) {
    try {
        co_return co_await Cloud().code.Call<Reply>(std::string(endpoint), std::move(arguments));
    } catch (const CloudCodeError&) {
        co_return Reply{};
    }
}

Task<CloudArguments> CoinsArguments() {
    CloudArguments arguments;
    arguments.Add("is_vip", PlayerStatus::IsVip());
    arguments.Add("vip_level", co_await VIPManager::instance()->GetVipLevel());
    co_return arguments;
}

Task<CloudArguments> PointsArguments() {
    CloudArguments arguments;
    arguments.Add("vip_level", co_await VIPManager::instance()->GetVipLevel());
    co_return arguments;
}

}  // namespace

Task<FreeCoinsStateData> FreeCoinsCloud::CallGetFreeCoinsStateEndpoint() {
    co_return co_await CallOrEmpty<FreeCoinsStateData>(cloudcode::kShopGetFreeCoinsState, co_await CoinsArguments());
}

Task<ClaimFreeCoinsData> FreeCoinsCloud::CallClaimFreeCoinsEndpoint() {
    co_return co_await CallOrEmpty<ClaimFreeCoinsData>(cloudcode::kShopClaimFreeCoins, co_await CoinsArguments());
}

Task<FreeVipPointsStateData> VIPCloud::CallGetFreePointsStateEndpoint() {
    co_return co_await CallOrEmpty<FreeVipPointsStateData>(cloudcode::kVipGetFreePointsState,
                                                           co_await PointsArguments());
}

Task<ClaimFreePointsData> VIPCloud::CallClaimFreePointsEndpoint() {
    co_return co_await CallOrEmpty<ClaimFreePointsData>(cloudcode::kVipClaimFreePoints, co_await PointsArguments());
}

DateTime ClaimTimes::GetNextClaimTime(std::int64_t nextClaim) { return FromUnixMilliseconds(nextClaim); }

TimeSpan ClaimTimes::GetTimeSpanToClaim(std::int64_t nextClaim) { return GetNextClaimTime(nextClaim) - UtcNow(); }

int ClaimTimes::GetSecondsToClaim(std::int64_t nextClaim) {
    // With 2,500 ms left this gives 2, and with 900 ms left it gives 0, at which point the time
    // test in CanClaim already passes. A time in the past comes out negative or 0 and is returned
    // as 0.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(GetTimeSpanToClaim(nextClaim)).count();
    return seconds < 0 ? 0 : static_cast<int>(seconds);
}

}  // namespace sw
