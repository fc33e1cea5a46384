#pragma once

#include "platform/async/Event.h"

namespace sw {

class FishingDataSO;

// The hub of landed fish: the catch panel raises it once per fish, when the catch's values are known; the fishing
// data then describes the catch. The second argument is the fish's ranking points.
class MockFishCaughtEventRaiser {
public:
    static inline Event<FishingDataSO&, int> OnFishCaught;

    static void RaiseFishCaughtEvent(FishingDataSO& fishingData, int newFishRankingPoints) {
        OnFishCaught.Raise(fishingData, newFishRankingPoints);
    }
};

}  // namespace sw
