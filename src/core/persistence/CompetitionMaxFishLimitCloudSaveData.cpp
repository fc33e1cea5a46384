/*
 * Counts the catches reported in one competition against a limit. The start ticks saved beside the
 * count tell whether it belongs to the current competition or has to restart.
 */
#include "core/persistence/CompetitionMaxFishLimitCloudSaveData.h"

namespace sw {

Task<> CompetitionMaxFishLimitCloudSaveData::CheckForUpdate() {
    while (!IsLoaded()) co_await RefreshFromCloud(CompetitionMaxFishLimitSaveData{defaultMaxLimit, 0, 0});
}

Task<bool> CompetitionMaxFishLimitCloudSaveData::RequestIfCanSendNewScore() {
    co_await CheckForUpdate();
    // With a limit of 3, counts 0 to 2 still allow a report and 3 does not.
    co_return saveData.currentCaught < saveData.maxLimit;
}

Task<bool> CompetitionMaxFishLimitCloudSaveData::IsTournamentNew(std::int64_t currentTournamentStartTicks) {
    co_await CheckForUpdate();
    co_return saveData.startDateTicks != currentTournamentStartTicks;
}

Task<bool> CompetitionMaxFishLimitCloudSaveData::OnNewTournament(std::int64_t ticks) {
    co_await CheckForUpdate();
    saveData.currentCaught = 1;
    saveData.startDateTicks = ticks;
    co_await SaveData(saveData);
    co_return true;
}

Task<bool> CompetitionMaxFishLimitCloudSaveData::OnNewScoreSaved() {
    co_await CheckForUpdate();
    saveData.currentCaught += 1;
    co_await SaveData(saveData);
    co_return true;
}

}  // namespace sw
