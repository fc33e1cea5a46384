/*
 * Starts the score requests of counted catches and adds the sending limit of the limited-number
 * competition. That kind scores the catch, waits for the current competition, compares its start
 * with the cloud record, and only then sends and updates the record. A result of true means that a
 * request was started, not that the server accepted the score.
 */
#include "economy/competitions/Competitions.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "platform/data/DataLibrary.h"
#include "services/GameServerApi.h"

namespace sw {

// Returns without waiting for the answer. OnScoreUpdated is raised from the success callback, so
// listeners hear nothing before the server has replied.
void competition_detail::SendScore(CompetitionBaseSO& competition, float score) {
    CompetitionsApiService::ProcessNewUserScore(
        score, [&competition](const HttpResponse&) { competition.RaiseOnScoreUpdated(); }, {}, competition.GetGuard());
}

// Turns the callback request into a task. Both callbacks share ownership of the source, which
// therefore survives this function's return, and a request error becomes an empty optional instead
// of an exception.
Task<std::optional<CompetitionViewModel>> CompetitionSumBasedLimitedNumberSO::WaitForCompetitionDataAsync() {
    auto source = std::make_shared<TaskSource<std::optional<CompetitionViewModel>>>();
    CompetitionsApiService::GetCurrentCompetitionData(
        [source](const std::optional<CompetitionViewModel>& model) { source->SetResult(model); },
        [source](const RequestError&) { source->SetResult(std::nullopt); }, true);
    return source->GetTask();
}

// Creates the record on first use and owns it from then on. Changing the key or the default limit
// afterwards does not rebuild it.
CompetitionMaxFishLimitCloudSaveData& CompetitionSumBasedLimitedNumberSO::GetMaxFishLimitCloudSaveData() {
    if (!maxFishLimitCloudSaveData) {
        maxFishLimitCloudSaveData =
            std::make_unique<CompetitionMaxFishLimitCloudSaveData>(maxFishLimitCloudKey, defaultMaxLimit);
    }
    return *maxFishLimitCloudSaveData;
}

Task<bool> CompetitionSumBasedLimitedNumberSO::SendCompetitionDataToServer(FishingDataSO& fishingData) {
    return Send(&fishingData);
}

Task<bool> CompetitionSumBasedLimitedNumberSO::Send(FishingDataSO* fishingData) {
    // The catch's values are read before the first wait: the next cast may change the fishing data.
    const auto [counts, score] = competitionScoreSystem.GetNewCompetitionScore(*fishingData);
    const std::optional<CompetitionViewModel> competition = co_await WaitForCompetitionDataAsync();
    if (!competition) co_return false;
    // The start time serves as the tournament's identity in the record.
    const std::int64_t start = ToTicks(competition->StartDateUtc);
    CompetitionMaxFishLimitCloudSaveData& record = GetMaxFishLimitCloudSaveData();
    co_await record.RequestIfCanSendNewScore();
    const bool isNew = co_await record.IsTournamentNew(start);
    const bool canSend = co_await record.RequestIfCanSendNewScore();
    // A new tournament overrides a used-up limit: canSend false with isNew true goes on, while
    // false with false stops here.
    if (!canSend && !isNew) co_return false;
    // An uncounted catch sends nothing and reaches neither of the record updates below, so it does
    // not use up the limit through them.
    if (!counts) co_return false;
    competition_detail::SendScore(*this, score);
    // One update runs per score sent: the first catch of a tournament stores its start, later ones
    // go through OnNewScoreSaved. Neither waits for the score request to succeed.
    if (isNew) {
        co_await record.OnNewTournament(start);
    } else {
        co_await record.OnNewScoreSaved();
    }
    co_return true;
}

// Each string ties a kind of data to the class that holds it, so a new competition class needs its
// own line here.
void RegisterCompetitionKinds(DataLibrary& library) {
    library.RegisterKind<CompetitionPointsForEveryFishSO>("competitions/points-for-every-fish");
    library.RegisterKind<CompetitionFishBasedPointsFishSO>("competitions/fish-based-points");
    library.RegisterKind<CompetitionSumBasedTimeOfDaySO>("competitions/sum-based-time-of-day");
    library.RegisterKind<CompetitionSumBasedFishingMethodSO>("competitions/sum-based-fishing-method");
    library.RegisterKind<CompetitionSumBasedSO>("competitions/sum-based");
    library.RegisterKind<CompetitionWeightExactFishSO>("competitions/weight-exact");
    library.RegisterKind<CompetitionSumBasedWaterDepthSO>("competitions/sum-based-water-depth");
    library.RegisterKind<CompetitionWeightBiggestFishSO>("competitions/weight-biggest");
    library.RegisterKind<CompetitionSumBasedLimitedNumberSO>("competitions/sum-based-limited-number");
    library.RegisterKind<CompetitionsListRemoteConfigSO>("competitions-remote-list");
}

}  // namespace sw
