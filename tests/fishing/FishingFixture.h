#pragma once

#include <memory>

#include "content/level/LevelScene.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "platform/runtime/Runtime.h"
#include "support/TemporaryDirectory.h"

namespace sw {

// A small level to fish in: water on the water layer, an angler with its "CastingData", arms with a rod tip and an
// animator, a camera and the HUD's canvas, furnished by the fishing loop, on the shipped data. The towing object,
// the catch panel and the float model are plain stand-ins registered here.
struct FishingFixture {
    static constexpr float kWaterHeight = -0.4f;
    static inline const AssetReferenceScene kScene{"tests/fishing-lake"};

    FishingFixture();
    ~FishingFixture();

    // Runs frames of 1/60 s for about that long.
    void Step(double seconds);
    FishingDataSO& Hub() const;
    FishingEquipmentSO& Equipment() const;
    FishingState State() const { return Hub().fishingStateData.GetFishingState(); }
    Object& Find(std::string_view name) const;
    // Templates with a live instance, of that key.
    int LiveInstances(std::string_view key) const;

    TemporaryDirectory data;
    std::unique_ptr<Runtime> runtime;
};

// Builds the little lake into the active scene and furnishes it.
void BuildFishingLake(Scene& scene);

// Registers what the fishing loop instantiates of others' work, as plain stand-ins: the towing object, the catch
// panel and a float model for the starter float. Before the level that uses them is loaded.
void RegisterFishingStandIns();

// A new player's records, held in memory in place of the cloud's, for the catch draw.
void ConnectNewPlayerRecords();

}  // namespace sw
