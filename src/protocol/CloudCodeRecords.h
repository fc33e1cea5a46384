#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

// The replies of the seventeen cloud-code endpoints and the licence terms of remote
// configuration. Read with exact member names (ReadPlainJson, Wire.h). Times are Unix-epoch
// milliseconds, UTC.
namespace sw {

namespace cloudcode {
// Chests: arguments "ChestId" (0 to 3), and "PlayerLevel" for Chest_Open; "chest_total_count" for all.
inline constexpr std::string_view kChestAddFish = "Chest_AddFish";
inline constexpr std::string_view kChestGetStatus = "Chest_GetStatus";
inline constexpr std::string_view kChestGetStatusForAll = "Chest_GetStatusForAll";  // answers a JSON array
inline constexpr std::string_view kChestStartOpen = "Chest_StartOpen";
inline constexpr std::string_view kChestOpen = "Chest_Open";
inline constexpr std::string_view kChestsSpeedUpOpen = "Chests_SpeedUpOpen";
inline constexpr std::string_view kChestScalesOpenCheck = "Chest_ScalesOpenCheck";
inline constexpr std::string_view kChestGetSkipData = "Chest_GetSkipData";
// Licences: arguments "is_vip", "license_type", and "map_id" or "map_count" for the per-map ones.
inline constexpr std::string_view kLicenseAddUniversal = "License_AddLicenseUniversal";
inline constexpr std::string_view kLicenseGetUniversal = "License_GetLicenseUniversal";
inline constexpr std::string_view kLicenseAdd = "License_AddLicense";
inline constexpr std::string_view kLicenseGet = "License_GetLicense";
inline constexpr std::string_view kLicenseGetAll = "License_GetAllLicenses";  // answers a JSON array
// Free claims: arguments "is_vip" and "vip_level" for coins, "vip_level" for VIP points.
inline constexpr std::string_view kShopGetFreeCoinsState = "Shop_GetFreeCoinsState";
inline constexpr std::string_view kShopClaimFreeCoins = "Shop_ClaimFreeCoins";
inline constexpr std::string_view kVipGetFreePointsState = "VIP_GetFreePointsState";
inline constexpr std::string_view kVipClaimFreePoints = "VIP_ClaimFreePoints";
}  // namespace cloudcode

// The state of a chest; a chest id is the FishType it collects (Common 0 to Legendary 3).
enum class ChestState : std::int32_t { Idle = 0, Opening = 1, ReadyToOpen = 2 };
BOOST_DESCRIBE_ENUM(ChestState, Idle, Opening, ReadyToOpen)

enum class LicenseType : std::int32_t { STANDARD = 0, PREMIUM = 1 };
BOOST_DESCRIBE_ENUM(LicenseType, STANDARD, PREMIUM)

struct FishUpdateData {
    std::int32_t chestFishes = 0;  // fish in the chest after the call
    bool canOpen = false;          // the chest holds enough fish to start opening
};
BOOST_DESCRIBE_STRUCT(FishUpdateData, (), (chestFishes, canOpen))

struct ChestStateData {
    std::int32_t chestState = 0;  // a ChestState
    std::int32_t chestFishes = 0;
    std::int32_t chestRequiredFishes = 0;
    std::int64_t chestOpenTime = 0;  // end of the opening, while Opening
};
BOOST_DESCRIBE_STRUCT(ChestStateData, (), (chestState, chestFishes, chestRequiredFishes, chestOpenTime))

// Every chest's state, in chest-id order; no array when the reply could not be read.
struct ChestStateMultipleData {
    std::optional<std::vector<ChestStateData>> chestsData;
};
BOOST_DESCRIBE_STRUCT(ChestStateMultipleData, (), (chestsData))

struct ChestFastOpenStateData {
    std::int32_t chestState = 0;
    std::int64_t chestOpenTime = 0;
};
BOOST_DESCRIBE_STRUCT(ChestFastOpenStateData, (), (chestState, chestOpenTime))

struct ChestSkipOptionsData {
    std::int64_t chestSpeedupVal = 0;  // milliseconds one rewarded ad takes off the opening
    std::string skipCurrency;
    std::int32_t skipCurrencyAmount = 0;
};
BOOST_DESCRIBE_STRUCT(ChestSkipOptionsData, (), (chestSpeedupVal, skipCurrency, skipCurrencyAmount))

// What Chest_Open granted; parallel lists. Empty when nothing was granted.
struct OpenChestRewards {
    std::vector<std::string> currencyId;
    std::vector<std::int32_t> currencyQuantity;
    std::vector<std::string> inventoryCloudItemId;
    std::vector<std::int32_t> inventoryCloudItemQuantity;
};
BOOST_DESCRIBE_STRUCT(OpenChestRewards, (),
                      (currencyId, currencyQuantity, inventoryCloudItemId, inventoryCloudItemQuantity))

// The licence valid on all maps. A reply with no time left means no licence, or a refused purchase.
struct LicenseUniversalStateData {
    bool autoChest = false;
    std::int64_t expireTime = 0;
    bool isActive = false;
    std::int32_t licenseType = 0;  // a LicenseType
    bool connectionError = false;  // set by the client only
};
BOOST_DESCRIBE_STRUCT(LicenseUniversalStateData, (), (autoChest, expireTime, isActive, licenseType, connectionError))

// The licence of one map (the per-map endpoints, which the game does not call).
struct LicenseStateData {
    bool autoChest = false;
    std::int64_t expireTime = 0;
    bool isActive = false;
    std::int32_t licenseType = 0;
    std::int32_t mapId = 0;
    bool connectionError = false;
};
BOOST_DESCRIBE_STRUCT(LicenseStateData, (), (autoChest, expireTime, isActive, licenseType, mapId, connectionError))

// The licences of every map; no array when the reply could not be read.
struct LicensesStateData {
    std::optional<std::vector<LicenseStateData>> licenses;
};
BOOST_DESCRIBE_STRUCT(LicensesStateData, (), (licenses))

struct FreeCoinsStateData {
    std::int64_t nextClaim = 0;
    std::int32_t standardClaimValue = 0;
    std::int32_t vipClaimValue = 0;
};
BOOST_DESCRIBE_STRUCT(FreeCoinsStateData, (), (nextClaim, standardClaimValue, vipClaimValue))

struct ClaimFreeCoinsData {
    std::int64_t nextClaim = 0;
    std::int32_t standardClaimValue = 0;
    std::int32_t vipClaimValue = 0;
    bool claimed = false;  // this call credited the coins
};
BOOST_DESCRIBE_STRUCT(ClaimFreeCoinsData, (), (nextClaim, standardClaimValue, vipClaimValue, claimed))

struct FreeVipPointsStateData {
    std::int64_t nextClaim = 0;
    bool canClaim = false;
    bool maxLevelReached = false;
    std::int32_t pointsToClaim = 0;
};
BOOST_DESCRIBE_STRUCT(FreeVipPointsStateData, (), (nextClaim, canClaim, maxLevelReached, pointsToClaim))

struct ClaimFreePointsData {
    std::int64_t nextClaim = 0;
    bool canClaim = false;
    bool maxLevelReached = false;
    std::int32_t pointsToClaim = 0;
    bool claimed = false;  // the game then adds pointsToClaim to its VIP record
};
BOOST_DESCRIBE_STRUCT(ClaimFreePointsData, (), (nextClaim, canClaim, maxLevelReached, pointsToClaim, claimed))

// Licence terms under the remote keys LICENSE_STANDARD, LICENSE_STANDARD_VIP, LICENSE_PREMIUM, LICENSE_PREMIUM_VIP.
struct LicenseData {
    std::int32_t durationTimeSec = 0;
    bool autoChest = false;
    std::string currencyPrice;  // "CURRENCY", "PREMIUM_CURRENCY", or empty when free
    std::int32_t currencyAmount = 0;
};
BOOST_DESCRIBE_STRUCT(LicenseData, (), (durationTimeSec, autoChest, currencyPrice, currencyAmount))

}  // namespace sw
