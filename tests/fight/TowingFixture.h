#pragma once

#include <gtest/gtest.h>

#include "../core/GameDataFixture.h"
#include "common/Paths.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/GameData.h"
#include "core/data/PlayerSO.h"
#include "fight/TowingMechanic.h"
#include "fight/TowingTuning.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/strings/StringTables.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"
#include "services/AnalyticsController.h"

namespace sw {

// Keeps the fishing results that the tow reports, and the fast taps' hit points.
struct ResultsListener : IAnalyticsListener {
    std::vector<std::string> results;
    std::vector<std::pair<int, int>> fastTaps;  // hit points at the start and at the end
    void OnFishingStart(int, std::string, int, float) override {}
    void OnFishingEnd(int, std::string result, std::string, int, float) override { results.push_back(result); }
    void OnFastTapResult(int start, int end) override { fastTaps.emplace_back(start, end); }
    void OnPlayerLevelUp(int) override {}
    void OnLicenseBought(std::string, bool) override {}
};

// A tow of a real species from the shipped data, on a towing object of its own, with the player at level 1.
struct TowingTest : GameDataFixture {
    DataLibrary library{AssetsDirectory() / "data"};
    std::shared_ptr<FakeRecords> records = std::make_shared<FakeRecords>();
    std::shared_ptr<ResultsListener> analytics = std::make_shared<ResultsListener>();
    FishingDataSO* hub = nullptr;
    FishingEquipmentSO* equipment = nullptr;
    TowingFishDependentDataSetSO* tuning = nullptr;
    std::vector<bool> ends;
    int resets = 0;
    std::vector<float> penalties;
    Subscription endListener, resetListener, penaltyListener;

    void SetUp() override {
        GameData::Load(library);
        library.Get<PlayerSO>("player").SetPlayerRecords(records);
        AnalyticsController::GetListener().AddListener(analytics);
        hub = &library.Get<FishingDataSO>("fishing-data");
        equipment = library.Get<PlayerSO>("player").fishingEquipmentSO.Get();
        tuning = &library.Get<TowingFishDependentDataSetSO>("fight/towing-fish");
        equipment->SetFishingRod(library.GetAll<FishingRodSO>().front(), FishingMethod::Coarse);
        Hook("fish/arctic-char", 2, 3);
        hub->fishTowingData.maxFishDistance = hub->fishTowingData.stopWhenDistanceToPlayer + 6;
        endListener = TowingMechanic::OnTowingEnd.Subscribe(Guard::Always(), [this](bool won) { ends.push_back(won); });
        resetListener = TowingMechanic::DebugReset.Subscribe(Guard::Always(), [this] { ++resets; });
        penaltyListener = TowingMechanic::OnOutsideOfAcceptableRangePenalty.Subscribe(
            Guard::Always(), [this](float at) { penalties.push_back(at); });
    }
    // A hooked fish of a species, weight and weight threshold.
    void Hook(const std::string& key, float weightKg, int thresholdId) {
        hub->fish = DataRef<FishSO>(library.Get<FishSO>(key));
        hub->fishWeightData.fishWeightKg = weightKg;
        hub->fishWeightData.pickedFishThresholdId = thresholdId;
        hub->fishingStateData.SetFishingState(FishingState::Towing);
    }
    TowingMechanic& Tow(Object* parent = nullptr) {
        Object& object = engine.CreateObject("TowingMechanic", parent);
        auto& tow = object.AddComponent<TowingMechanic>();
        tow.fishingDataSO = hub;
        tow.fishingEquipment = equipment;
        tow.fishDependentDataSetSO = tuning;
        tow.towingPlayerDependentDataSetSO = &library.Get<TowingPlayerDependentDataSetSO>("fight/towing-player");
        tow.fishWeightRangesSO = &library.Get<FishWeightRangesSO>("fish-weight-ranges");
        tow.sinAmplitudeRange = {0, 0};  // a steady pull
        return tow;
    }
    // Physics steps of 0.02 s.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(0.02);
    }
    // Steps until the fish pulls to that side with its turn done.
    bool UntilPulling(TowingMechanic& tow, MoveSide side) {
        for (int i = 0; i < 2000; ++i) {
            if (tow.GetMoveSide() == side && !tow.IsChangingSides()) return true;
            Steps(1);
        }
        return false;
    }
};

// A tow with the game's interface and templates at hand: the interface at the reference size with its tweens and
// string tables, and an asset catalog. The tow a test makes goes at its end.
struct TowingContentTest : TowingTest {
    Interface interface;
    Tweens tweens{engine};
    StringTables strings{AssetsDirectory() / "strings"};
    std::unique_ptr<AssetCatalog> catalog;
    TowingMechanic* tow = nullptr;

    void SetUp() override {
        TowingTest::SetUp();
        engine.AddModule(interface);
        interface.SetScreenSize({1920, 1080});
        strings.Load();
        catalog = std::make_unique<AssetCatalog>(engine, folder.Path() / "cache");
        tuning->weightRangeTowingFishSpeed.Clear();
    }
    void TearDown() override {
        if (tow) engine.Destroy(tow->GetObject());
        Frames(1);
        catalog.reset();
        engine.RemoveModule(interface);
    }
};

}  // namespace sw
