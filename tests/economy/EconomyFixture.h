#pragma once

#include <memory>

#include "../services/ServicesFixture.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/strings/StringTables.h"

namespace sw {

// The shipped game data and texts, the real backend behind the holding proxy, and the economy's managers of one
// device, started as the game starts them: sign-in, the managers' loads, the licence and the quests.
struct EconomyFixture : ServicesFixture {
    EconomyFixture();
    ~EconomyFixture() override;

    // Signs the device in and starts the managers.
    void StartGame();
    // The game closed and started again on the device's data folder: new data, managers and cloud client.
    void RestartGame();
    // The starter grant of a new player.
    void TakeStarterGrant();

    FishingEquipmentSO& Equipment() const { return data->Get<FishingEquipmentSO>("equipment/player"); }
    FishingDataSO& Hub() const { return data->Get<FishingDataSO>("fishing-data"); }
    PlayerSO& Player() const { return data->Get<PlayerSO>("player"); }
    int Balance(const char* currency) const;
    // A landed fish of that species on its first map, by that method, at that weight.
    FishingDataSO& Catch(int fishId, float weightKg, FishingMethod method = FishingMethod::Coarse);

    std::unique_ptr<StringTables> strings;
    std::unique_ptr<DataLibrary> data;
};

}  // namespace sw
