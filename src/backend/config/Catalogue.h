#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/CloudCodeRecords.h"
#include "protocol/GameServerModels.h"

namespace sw::backend {

// An id with an amount: a currency or item and how much of it.
struct Amount {
    std::string id;
    std::int64_t amount = 0;
};

struct Currency {
    std::string id;
    std::int64_t initial = 0;  // the balance of a new player
    std::int64_t max = 0;      // no balance goes above it
};

// A virtual purchase: paid with currencies, granting currencies and durable items; customData is for the game.
struct Purchase {
    std::string id;
    std::vector<Amount> costs;
    std::vector<Amount> currencyRewards;
    std::vector<Amount> itemRewards;
    std::string customData;  // a JSON object as text, its properties in order; empty when none
    bool once = false;       // one per player
    bool vipOnly = false;    // VIP accounts only
    bool reward = false;     // only against an unpurchased reward that the game server recorded
};

struct ChestReward {
    std::string id;  // a currency, a bait, a lure or a durable item
    std::int64_t amount = 0;
    std::int64_t perLevel = 0;
    std::int32_t minLevel = 1;
};

struct ChestTerms {
    std::int32_t id = 0;
    std::int32_t requiredFishes = 0;
    std::int64_t openSeconds = 0;
    std::int64_t speedUpSeconds = 0;
    Amount skip;
    std::vector<ChestReward> rewards;
};

struct FreeClaims {
    std::int64_t coinsCooldownSeconds = 0;
    std::int32_t coinsStandard = 0;
    std::int32_t coinsVip = 0;
    std::int64_t vipPointsCooldownSeconds = 0;
    std::vector<std::int32_t> pointsByVipLevel;  // the last level is the highest
};

struct QuestKind {
    QuestIdentifier identifier{};
    std::int32_t minTarget = 0;
    std::int32_t maxTarget = 0;
};

struct QuestTable {
    std::int32_t count = 0;
    std::string rewardId;
    std::vector<QuestKind> kinds;
};

struct RankRange {
    std::string rewardId;  // or empty, for achievement ranges
    std::int32_t quality = 0;
    std::int32_t minRank = 0;
    std::int32_t maxRank = 0;
};

struct Tier {
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::vector<RankRange> rewards;
};

// How a competition folds the values a player reports into the player's score.
enum class Fold { Sum = 0, Biggest = 1, Nearest = 2 };

struct CompetitionRule {
    std::int32_t tag = 0;  // CompetitionScoreSystemTypes
    std::string remoteName;
    Fold fold = Fold::Sum;
    std::vector<float> targetWeights;  // per tier, for Fold::Nearest
    std::int32_t clientId = 0;
    std::string unityId;
    nlohmann::ordered_json competitionData;
    nlohmann::ordered_json competitionScoreSystem;
};

struct Avatar {
    std::int32_t level = 1;
    bool vipOnly = false;
};

// Every number a designer tunes on the backend, loaded from assets/backend and checked at load: a broken rule throws
// with the file and the field.
struct Catalogue {
    // Loads every file of a folder (economy.yaml, licences.yaml, chests.yaml, claims.yaml, cloud-save.yaml,
    // quests.yaml, competitions.yaml, seasons.yaml, game.yaml, remote-config.yaml).
    static Catalogue Load(const std::filesystem::path& folder);

    const Currency* FindCurrency(const std::string& id) const;
    const Purchase* FindPurchase(const std::string& id) const;
    bool IsBait(const std::string& id) const { return baits.contains(id); }
    bool IsLure(const std::string& id) const { return lures.contains(id); }
    bool IsInventoryItem(const std::string& id) const { return inventoryItems.contains(id); }
    const Tier& TierForLevel(std::int32_t level) const;
    std::size_t TierIndexForLevel(std::int32_t level) const;
    // The remote configuration: the licence keys, COMPETITION_LIST, each competition's record, and the extra values.
    nlohmann::ordered_json RemoteConfiguration() const;
    // The economy configuration as the game reads it.
    nlohmann::ordered_json EconomyConfiguration() const;

    std::vector<Currency> currencies;
    std::set<std::string> inventoryItems;
    std::set<std::string> baits;
    std::set<std::string> lures;
    std::vector<std::string> infiniteBaits;
    std::vector<Purchase> purchases;
    std::map<std::string, std::size_t> purchaseIndex;

    std::map<std::string, LicenseData> licences;  // by remote key
    std::vector<ChestTerms> chests;               // by chest id
    FreeClaims claims;

    std::string baitCountsKey;
    std::string lureCountsKey;
    std::vector<Amount> defaultBaits;
    std::vector<Amount> defaultLures;
    std::int32_t cloudSaveMaxKeys = 64;
    std::int64_t cloudSaveMaxValueBytes = 65536;

    QuestTable dailyQuests;
    QuestTable weeklyQuests;

    std::int64_t competitionLengthSeconds = 0;
    std::vector<Tier> tiers;
    std::vector<RankRange> diplomas;
    std::vector<CompetitionRule> rotation;

    std::int64_t seasonLengthSeconds = 0;
    std::vector<RankRange> seasonRewards;
    std::vector<RankRange> trophies;

    std::int32_t maxLevel = 20;
    std::int32_t mapCount = 5;
    std::int32_t nicknameMinLength = 3;
    std::int32_t nicknameMaxLength = 20;
    std::int32_t rankingListSize = 100;
    std::int32_t searchResultLimit = 50;
    std::map<std::int32_t, Avatar> avatars;
    std::int32_t maxRankingPointsPerFish = 100000;
    double maxFishWeightKg = 1000;
    double maxCompetitionScore = 1000000;

    nlohmann::ordered_json extraRemoteValues = nlohmann::ordered_json::object();
};

}  // namespace sw::backend
