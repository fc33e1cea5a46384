/*
 * Counts each caught fish in two local tallies, one personal and one for the season, each a map by
 * species id under its own save key. Both handlers hang on the same event and follow the same
 * path: load the map, change one entry, store the map. The season's handler then also sends the
 * new totals to the server.
 */
#include "fishing/records/CatchRecords.h"

#include "core/data/FishingDataSO.h"
#include "fishing/MockFishCaughtEventRaiser.h"
#include "platform/storage/LocalSave.h"
#include "services/GameServerApi.h"

namespace sw {

PersonalRecordData PersonalRecordsController::GetFishPersonalData(const FishSO& fishSO) {
    const auto records = Saves().GetRecord<Records>(USER_FISH_RECORDS_SAVE_KEY);
    const auto found = records.find(fishSO.id);
    return found == records.end() ? PersonalRecordData{} : found->second;
}

void PersonalRecordsController::FishCaughtEventHandler(FishingDataSO& data, int) {
    const FishSO* fish = data.fish.Get();
    if (!fish) return;
    const float weight = data.fishWeightData.fishWeightKg;
    // This map is a local copy, so the change reaches the save only through SetRecord.
    auto records = Saves().GetRecord<Records>(USER_FISH_RECORDS_SAVE_KEY);
    // A first catch creates a zeroed entry. Catches of 2.5 and then 1.8 kg leave a Count of 2 and
    // a HighestWeight of 2.5.
    PersonalRecordData& record = records[fish->id];
    record.Count += 1;
    if (weight > record.HighestWeight) record.HighestWeight = weight;
    Saves().SetRecord(USER_FISH_RECORDS_SAVE_KEY, records);
}

void PersonalRecordsController::OnStart() {
    Listen(MockFishCaughtEventRaiser::OnFishCaught,
           [](FishingDataSO& data, int points) { FishCaughtEventHandler(data, points); });
}

void SeasonsManager::FishCaughtEventHandler(FishingDataSO& data, int newFishRankingPoints) {
    const FishSO* fish = data.fish.Get();
    if (!fish) return;
    const float weight = data.fishWeightData.fishWeightKg;
    auto records = Saves().GetRecord<Records>(SEASON_USER_FISH_SAVE_KEY);
    UserSeasonFishData& record = records[fish->id];
    record.Count += 1;
    record.WeightSum += weight;
    if (weight > record.HighestWeight) record.HighestWeight = weight;
    Saves().SetRecord(SEASON_USER_FISH_SAVE_KEY, records);

    // The local tally stands whatever the server answers.
    UserUpdateOnFishModel model;
    // The count and the weight sum already include this catch, while FishWeight is this fish
    // alone. The ranking points are only sent, not kept in the local tally.
    model.FishId = fish->id;
    model.FishType = static_cast<std::int32_t>(fish->type);
    model.FishCount = record.Count;
    model.FishWeight = weight;
    model.FishRankingPoints = newFishRankingPoints;
    model.FishSpeciesWeightSum = record.WeightSum;
    SeasonsApiService::UpdateUserOnFishCaught(model, nullptr, nullptr);
}

void SeasonsManager::OnStart() {
    Listen(MockFishCaughtEventRaiser::OnFishCaught,
           [](FishingDataSO& data, int points) { FishCaughtEventHandler(data, points); });
}

}  // namespace sw
