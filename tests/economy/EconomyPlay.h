/*
 * Adds the player's moves to the economy fixture, so that tests can open chests, read bait and
 * lure counts and complete daily quests. A quest is finished through the ordinary catch event:
 * each round shapes a catch to suit the quest, raises the event and runs the game until the
 * quest's progress has risen. The quest and inventory managers are reached through their global
 * instances, so they must exist before these helpers are called.
 */
#pragma once

#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "core/data/MapSO.h"
#include "economy/PlayerInventoryManager.h"
#include "economy/chests/ChestOpenManager.h"
#include "economy/quests/QuestsManager.h"
#include "fishing/MockFishCaughtEventRaiser.h"
#include "platform/scene/Object.h"

namespace sw {

// The economy's fixture with the player's moves: chests, counts, and catches that finish a daily quest.
struct EconomyFlowTest : EconomyFixture {
    // The manager is made at the first call and shared by later ones, so a test that opens no
    // chest never creates it.
    ChestOpenManager& Chests() {
        if (!chests) chests = &engine.CreateObject("chests").AddComponent<ChestOpenManager>();
        return *chests;
    }
    // Any type other than Lure is looked up among the baits.
    int Count(PartType type, int itemId) {
        auto* inventory = PlayerInventoryManager::instance();
        return (type == PartType::Lure ? inventory->luresCloudSaveData : inventory->baitsCloudSaveData)
            ->GetAmount(itemId);
    }
    // Lands fish that count for the daily quest until its target is reached.
    void FinishQuest(const QuestSaveModel& quest, int catches = -1) {
        QuestsManager& quests = *QuestsManager::Instance;
        // A negative count means the whole target. A smaller count leaves the quest part done.
        for (int i = 0; i < (catches < 0 ? quest.completionValue : catches); ++i) {
            FishingDataSO& hub = Catch(1, 0.4f);
            const int subtype = quest.clientsideGeneratedSubtype;
            switch (static_cast<QuestIdentifier>(quest.identifier)) {
                // The result is dropped and the hub from the call above is raised, so this relies
                // on Catch filling the same data object each time.
                case QuestIdentifier::DailyCatchCommonFish: Catch(subtype, 0.5f); break;
                case QuestIdentifier::DailyCatchFishOnMap:
                    hub.map = DataRef<MapSO>(*data->Get<WorldMapSO>("world-map").GetMapSOForId(subtype));
                    break;
                case QuestIdentifier::DailyCatchFishViaFishingMethod:
                    hub.fishingGeneralData.fishingMethod = static_cast<FishingMethod>(subtype);
                    break;
                case QuestIdentifier::DailyCatchFishDuringTimeOfDay:
                    hub.map->SetTimeOfDay(static_cast<TimeOfDay>(subtype));
                    break;
                case QuestIdentifier::DailyCatchFishInWaterType:
                    // The loop does not stop at a match, so the last point of the wanted depth
                    // sets the rod's end.
                    for (const FastTravelPointData& point : hub.map->fastTravelPointsData) {
                        if (static_cast<int>(point.waterDepth) == subtype)
                            hub.rodData.rodEndPosition = point.inGamePosition;
                    }
                    break;
                default: FAIL() << "not a daily quest";
            }
            // Looks the quest up afresh at each call, by identifier. It gives -1 if the list no
            // longer holds it.
            const auto progress = [&] {
                for (const QuestSaveModel& held : *quests.GetQuests(QuestType::Daily)) {
                    if (held.identifier == quest.identifier) return held.progressValue;
                }
                return -1;
            };
            const int before = progress();
            MockFishCaughtEventRaiser::RaiseFishCaughtEvent(hub, 10);
            // The next fish waits until this one is counted. A failure here leaves only this
            // helper, and the calling test runs on.
            ASSERT_TRUE(RunUntil([&] { return progress() > before; }));
            Frames(0.1);
        }
    }
    ChestOpenManager* chests = nullptr;
};

}  // namespace sw
