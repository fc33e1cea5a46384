/*
 * Runs a RemoteConfigManager against the in-process backend and checks what a fetch leaves in its
 * settings and in the competition assets given to it. Requests go through the fixture's proxy, and
 * each asset keeps the record it was handed, so that the test can read it back. The cases cover
 * the shipped catalogue, a refused request, and a hand-written catalogue with mismatched and
 * malformed records. An error the manager is meant to log has to be announced before the fetch, or
 * the log check fails the test.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "common/json/Json.h"
#include "services/RemoteConfigManager.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// A competition of the tests: its record is a definition with an id and a list of fish.
struct TestCompetitionData {
    std::int32_t id = 0;
    std::string serverIdentifier;
};
// Members are matched to JSON keys by the names listed here, so a field added to the struct must
// be added to this list too before it can be read.
BOOST_DESCRIBE_STRUCT(TestCompetitionData, (), (id, serverIdentifier))

struct TestScoreSystem {
    std::vector<std::int32_t> fishIds;
};
BOOST_DESCRIBE_STRUCT(TestScoreSystem, (), (fishIds))

struct TestRecord {
    TestCompetitionData competitionData;
    TestScoreSystem competitionScoreSystem;
};
BOOST_DESCRIBE_STRUCT(TestRecord, (), (competitionData, competitionScoreSystem))

class TestCompetition : public CompetitionBaseSO, public RemoteCompetition {
public:
    TestCompetition(std::int32_t id, CompetitionScoreSystemTypes rule) : id(id), rule(rule) {}

    std::int32_t GetRemoteCompetitionId() const override { return id; }
    CompetitionScoreSystemTypes GetScoreSystemType() const override { return rule; }
    // The whole record is replaced, so nothing of an earlier one remains: after fish 1 and 2 from
    // SUM_FIRST, SUM_SECOND leaves just fish 3. The counter moves after the parse, so if FromJson
    // throws, neither the record nor the count changes.
    void OverrideFromRemote(std::string_view recordJson) override {
        record = FromJson<TestRecord>(recordJson, JsonMode::Plain);
        ++overrides;
    }

    std::int32_t id;
    CompetitionScoreSystemTypes rule;
    TestRecord record;
    int overrides = 0;
};

struct RemoteConfigManagerTest : ServicesFixture {
    RemoteConfigManager& Manager() {
        // The competitions are assigned inside the callback, so the component has them by the time
        // Instantiate returns. Each call makes a further object, which the first test uses to
        // create a rival manager.
        return engine.Instantiate([&]() -> RemoteConfigManager& {
            auto& manager = engine.CreateObject("RemoteConfig").AddComponent<RemoteConfigManager>();
            manager.competitionsData = competitions;
            return manager;
        });
    }

    // A record reaches an asset when both its id and its rule fit, so the three assets pair
    // distinct ids with distinct rules.
    TestCompetition points{1, CompetitionScoreSystemTypes::PointsForEveryFish};
    TestCompetition sum{5, CompetitionScoreSystemTypes::SumBased};
    TestCompetition limited{9, CompetitionScoreSystemTypes::SumBasedLimitedNumber};
    CompetitionsDataSO competitions;

    RemoteConfigManagerTest() {
        // The list refers to the fixture's own members, so what a fetch writes can be read through
        // points, sum and limited.
        competitions.competitions = {DataRef<CompetitionBaseSO>(points), DataRef<CompetitionBaseSO>(sum),
                                     DataRef<CompetitionBaseSO>(limited)};
    }
};

TEST_F(RemoteConfigManagerTest, KeepsTheLicenceTermsOfTheFetch) {
    SignIn();
    RemoteConfigManager& manager = Manager();
    EXPECT_EQ(RemoteConfigManager::instance.Get(), &manager);
    // A licence that is not known gives a zero duration rather than a failure. LICENSE_GOLD below
    // gets the same answer after the fetch.
    EXPECT_EQ(manager.GetLicenseData("LICENSE_PREMIUM").durationTimeSec, 0);

    Await(manager.FetchConfigs());
    const LicenseData premium = manager.GetLicenseData("LICENSE_PREMIUM");
    // 86400 seconds are 24 hours; the 14400 of the VIP licence below are four.
    EXPECT_EQ(premium.durationTimeSec, 86400);
    EXPECT_TRUE(premium.autoChest);
    EXPECT_EQ(premium.currencyPrice, "PREMIUM_CURRENCY");
    EXPECT_EQ(premium.currencyAmount, 30);
    EXPECT_EQ(manager.GetLicenseData("LICENSE_STANDARD_VIP").durationTimeSec, 14400);
    EXPECT_EQ(manager.settings.licenses.size(), 4u);
    EXPECT_EQ(manager.GetLicenseData("LICENSE_GOLD").durationTimeSec, 0);
    // The shipped competitions go to the assets of their ids.
    EXPECT_EQ(manager.settings.competitionRemoteData.remoteData.size(), 9u);
    EXPECT_EQ(points.record.competitionData.serverIdentifier, "COMPETITION_POINTSFOREVERYFISH");
    EXPECT_EQ(sum.record.competitionData.serverIdentifier, "COMPETITION_SUMBASED");
    EXPECT_EQ(sum.record.competitionScoreSystem.fishIds, (std::vector<std::int32_t>{30, 32, 34, 36, 38}));
    EXPECT_EQ(limited.record.competitionData.serverIdentifier, "COMPETITION_SUMBASEDLIMITEDNUMBER");

    // A second manager gives way to the first.
    const Ref<RemoteConfigManager> second(Manager());
    // One frame runs here: the loop in RunUntil starts at 0, and after one step of 1/60 it has
    // reached its limit. The Ref is tested after it, when the second manager is gone.
    Frames(1.0 / 60);
    EXPECT_FALSE(second);
    EXPECT_EQ(RemoteConfigManager::instance.Get(), &manager);
}

TEST_F(RemoteConfigManagerTest, AFailedFetchIsLoggedAndLeavesTheDefaults) {
    SignIn();
    RemoteConfigManager& manager = Manager();
    // 503 is the status the proxy gives a refused request, and the logged error has to mention it.
    ExpectError("503");
    proxy->FailNext("GET", "/cloud/remote-config");
    Await(manager.FetchConfigs());
    EXPECT_TRUE(manager.settings.licenses.empty());
    EXPECT_EQ(manager.GetLicenseData("LICENSE_STANDARD").durationTimeSec, 0);
    EXPECT_EQ(points.overrides, 0);
}

TEST_F(RemoteConfigManagerTest, CompetitionsTakeOnlyRecordsOfTheirOwnRule) {
    // The text lands under a `values:` line, so its two-space indent is part of the YAML.
    // SUM_FIRST and SUM_SECOND both reach asset 5. NOT_THERE has no value of its own,
    // SUM_FOR_LIMITED names asset 9 under the wrong type, and id 77 belongs to no asset. The
    // second listing of SUM_FIRST, under type 12, is not applied, and LIMITED reaches asset 9.
    RestartBackend(CatalogueWithRemoteValues(R"(
  COMPETITION_LIST:
    remoteData:
      - {remoteName: SUM_FIRST, scoreType: 4}
      - {remoteName: SUM_SECOND, scoreType: 4}
      - {remoteName: NOT_THERE, scoreType: 0}
      - {remoteName: SUM_FOR_LIMITED, scoreType: 4}
      - {remoteName: UNKNOWN_COMPETITION, scoreType: 7}
      - {remoteName: SUM_FIRST, scoreType: 12}
      - {remoteName: LIMITED, scoreType: 8}
      - {remoteName: BROKEN, scoreType: 0}
      - {remoteName: AFTER_BROKEN, scoreType: 0}
  SUM_FIRST: {competitionData: {id: 5, serverIdentifier: FIRST}, competitionScoreSystem: {fishIds: [1, 2]}}
  SUM_SECOND: {competitionData: {id: 5, serverIdentifier: SECOND}, competitionScoreSystem: {fishIds: [3]}}
  SUM_FOR_LIMITED: {competitionData: {id: 9, serverIdentifier: WRONG}, competitionScoreSystem: {fishIds: [4]}}
  UNKNOWN_COMPETITION: {competitionData: {id: 77, serverIdentifier: NOBODY}}
  LIMITED: {competitionData: {id: 9, serverIdentifier: LIMITED}, competitionScoreSystem: {fishIds: [5, 6]}}
  BROKEN: {competitionData: "not a record"}
  AFTER_BROKEN: {competitionData: {id: 1, serverIdentifier: LATE}}
)"));
    SignIn();
    RemoteConfigManager& manager = Manager();
    // Each fragment must turn up in at least one logged error, in whatever order; this one answers
    // to NOT_THERE.
    ExpectError("holds no value under that key");
    ExpectError("whose score type is 8");
    ExpectError("The remote competition BROKEN cannot be read");
    Await(manager.FetchConfigs());

    // The later of two records for one competition wins.
    EXPECT_EQ(sum.overrides, 2);
    EXPECT_EQ(sum.record.competitionData.serverIdentifier, "SECOND");
    EXPECT_EQ(sum.record.competitionScoreSystem.fishIds, (std::vector<std::int32_t>{3}));
    // The limited-number competition took its own rule's record, not the sum-based one.
    EXPECT_EQ(limited.overrides, 1);
    EXPECT_EQ(limited.record.competitionData.serverIdentifier, "LIMITED");
    // Reading stopped at the broken record: what came after it was not read, and the licences stay read.
    EXPECT_EQ(points.overrides, 0);
    // The YAML above names no licence, so these 7200 seconds, two hours, come from outside it.
    EXPECT_EQ(manager.GetLicenseData("LICENSE_STANDARD").durationTimeSec, 7200);
}

}  // namespace
}  // namespace sw
