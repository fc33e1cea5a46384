#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/EquipmentEconomy.h"
#include "core/persistence/PlayerRecords.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "support/TemporaryDirectory.h"

namespace sw {

// The player's records, held in memory and answered at once.
class FakeRecords : public PlayerRecords {
public:
    int experience = 0;
    int vipPoints = 0;
    FishSkills fishSkills;
    PracticalSkills practicalSkills;
    Avatars avatars{0, {0, 2, 4, 8, 9}};
    int resets = 0;
    std::vector<int> changedAvatars;

    Task<int> RequestExperience() override { return FromResult(experience); }
    Task<FishSkills> RequestFishSkillsForType(FishType) override { return FromResult(fishSkills); }
    Task<PracticalSkills> RequestPracticalSkills() override { return FromResult(practicalSkills); }
    Task<Avatars> RequestAvatarsData() override { return FromResult(avatars); }
    Task<bool> TryChangeActiveAvatar(int id) override {
        avatars.pickedId = id;
        changedAvatars.push_back(id);
        return FromResult(true);
    }
    Task<int> RequestPoints() override { return FromResult(vipPoints); }
    void Reset() override { ++resets; }
};

// The economy, whose answers a test gives: each call waits on a source that the test settles, or succeeds at once.
class FakeEconomy : public EquipmentEconomy {
public:
    struct Write {
        std::string instanceId;
        float durability;
    };
    bool answerAtOnce = true;
    std::string refuseDebit;  // a reason, to refuse every debit
    bool failRefresh = false;
    int failDurabilityWrites = 0;  // the next this many fail
    std::vector<std::pair<std::string, int>> debits;
    std::vector<Write> durabilityWrites;
    std::vector<TaskSource<>> heldWrites;
    std::vector<std::string> deleted;
    std::vector<std::tuple<PartType, int, int>> amounts;

    Task<> DecrementBalance(std::string currencyId, int amount) override {
        debits.emplace_back(currencyId, amount);
        if (!refuseDebit.empty()) return FromError<void>(std::make_exception_ptr(EconomyError(refuseDebit)));
        return Completed();
    }
    Task<> RefreshBalances() override {
        if (failRefresh) return FromError<void>(std::make_exception_ptr(std::runtime_error("the service is down")));
        return Completed();
    }
    Task<> UpdateItemDurability(std::string instanceId, float durability) override {
        durabilityWrites.push_back({instanceId, durability});
        if (failDurabilityWrites > 0) {
            --failDurabilityWrites;
            return FromError<void>(std::make_exception_ptr(std::runtime_error("no connection")));
        }
        if (answerAtOnce) return Completed();
        return heldWrites.emplace_back().GetTask();
    }
    Task<> DeleteInventoryItem(std::string instanceId) override {
        deleted.push_back(instanceId);
        return Completed();
    }
    Task<bool> SetPartAmount(PartType partType, int itemId, int amount) override {
        amounts.emplace_back(partType, itemId, amount);
        return FromResult(true);
    }
};

// An engine, a local save in a folder of its own and a seeded random source, for the game data's tests.
struct GameDataFixture : testing::Test {
    TemporaryDirectory folder;
    Engine engine;
    LocalSave save{folder.Path()};

    GameDataFixture() { Random::Shared().Seed(7); }
    void Frames(int count = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) engine.Frame(seconds);
    }
};

}  // namespace sw
