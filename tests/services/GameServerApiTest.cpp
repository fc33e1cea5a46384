/*
 * Checks the client side of the game server's API by sending real calls through a proxy that keeps
 * the requests it has seen. A test starts a call, runs the game until a callback has come, and
 * then compares the answer, the recorded request, or both. The calls share static state: the
 * default headers with the player's token, the server address in the settings, and the saved copy
 * of the competition. A test that changes one of these has to set it right before its next call
 * depends on it. The last test checks the choice of address alone.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "common/Paths.h"
#include "core/data/GameData.h"
#include "platform/data/DataLibrary.h"
#include "services/GameServerApi.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// What one call ended in.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<RequestError> error;
    // Counts successes and failures together, so that a call answering twice, or in both ways, is
    // noticed.
    int calls = 0;

    // The callback writes through this, so the outcome must stay where it is and stay alive until
    // the call has answered.
    ApiCallback<T> OnValue() {
        return [this](const T& result) {
            value = result;
            ++calls;
        };
    }
    ApiErrorCallback OnError() {
        return [this](const RequestError& failure) {
            error = failure;
            ++calls;
        };
    }
    bool Done() const { return calls > 0; }
};

struct GameServerApiTest : ServicesFixture {
    // The sign-in comes first because the token is read from the signed-in device. The header is a
    // finished string in shared defaults: it does not follow a later token, so a test that
    // outlives the token has to write it again.
    GameServerApiTest() {
        SignIn();
        RestClient::DefaultRequestHeaders()["Authorization"] = "Bearer " + device.cloud->GetAccessToken();
    }

    // Runs a call to its end and gives its result; the call must succeed.
    template <class T>
    T Expect(const std::function<void(ApiCallback<T>, ApiErrorCallback)>& call) {
        Outcome<T> outcome;
        call(outcome.OnValue(), outcome.OnError());
        EXPECT_TRUE(RunUntil([&] { return outcome.Done(); })) << "no answer";
        if (outcome.error) ADD_FAILURE() << outcome.error->what() << ": " << outcome.error->response;
        EXPECT_EQ(outcome.calls, 1);
        // A failed expectation does not stop the test here, so after an error an empty T is handed
        // back in place of a value that never came.
        return outcome.value.value_or(T{});
    }
    template <class T>
    RequestError ExpectFailure(const std::function<void(ApiCallback<T>, ApiErrorCallback)>& call) {
        Outcome<T> outcome;
        call(outcome.OnValue(), outcome.OnError());
        EXPECT_TRUE(RunUntil([&] { return outcome.Done(); })) << "no answer";
        EXPECT_EQ(outcome.calls, 1);
        // There is no error to return when the call succeeds, so the test is ended by an
        // exception; an EXPECT alone would go on and read the empty optional.
        if (!outcome.error) throw std::logic_error("the call succeeded");
        return *outcome.error;
    }
    // The newest request the proxy has seen. It belongs to a given call only if that call was the
    // last one sent, and at least one request must have been made.
    HoldingProxy::Seen LastRequest() const { return proxy->Requests().back(); }
};

using User = std::optional<UserViewModel>;
using Users = std::vector<UserViewModel>;
using Rows = std::vector<UserCompetitionRankingModel>;

// Walks a table of calls, one at a time, and compares what reached the proxy. The calls act on one
// player in the order of the table, and the check at the end reads the sum of their effects: the
// rename comes after the registration, so the player ends as Ada Lake.
TEST_F(GameServerApiTest, EveryCallSendsItsVerbPathAndBodyAsThePlayer) {
    const std::string me = device.cloud->GetPlayerId();
    struct Route {
        const char* method;
        std::string path;
        std::string body;
        std::function<void(std::function<void()> done, ApiErrorCallback failed)> send;
    };
    // The calls answer with different types, while the table needs one kind of callback. The
    // generic inner lambda takes whatever result comes, drops it and only reports that the call is
    // done.
    auto ignore = [](auto done) { return [done](const auto&) { done(); }; };
    const std::vector<Route> routes = {
        {"POST", "/api/users/register", R"({"UnityId":")" + me + R"(","Nickname":"Player-1234abc"})",
         [&](auto done, auto failed) { UsersApiService::RegisterUser({me, "Player-1234abc"}, ignore(done), failed); }},
        {"GET", "/api/achievements/user", "",
         [&](auto done, auto failed) { AchievementsApiService::GetAchievementsForUser(ignore(done), failed); }},
        {"GET", "/api/competitions/current-info", "",
         [&](auto done, auto failed) {
             // The last argument forbids the saved copy, so the call has to reach the server and
             // leave a request to compare.
             CompetitionsApiService::GetCurrentCompetitionData(ignore(done), failed, false);
         }},
        {"GET", "/api/competitions/current-ranking", "",
         [&](auto done, auto failed) { CompetitionsApiService::GetCurrentCompetitionRanking(ignore(done), failed); }},
        {"POST", "/api/competitions/users-ranking", "[]",
         [&](auto done, auto failed) { CompetitionsApiService::GetUsersCompetitionRanking({}, ignore(done), failed); }},
        {"PATCH", "/api/competitions/score-progress/12.5", "",
         [&](auto done, auto failed) { CompetitionsApiService::ProcessNewUserScore(12.5f, ignore(done), failed); }},
        {"GET", "/api/quests/current-quests/1", "",
         [&](auto done, auto failed) { QuestsApiService::GetCurrentQuests(QuestType::Daily, ignore(done), failed); }},
        {"GET", "/api/quests/current-progress/2", "",
         [&](auto done, auto failed) {
             // The quest type travels as its number in the path: Daily as 1 above, Weekly as 2
             // here.
             QuestsApiService::GetUserCurrentProgress(QuestType::Weekly, ignore(done), failed);
         }},
        {"GET", "/api/rewards/user-unclaimed", "",
         [&](auto done, auto failed) { RewardsApiService::GetUserUnclaimedRewards(ignore(done), failed); }},
        {"GET", "/api/seasons/season-info", "",
         [&](auto done, auto failed) { SeasonsApiService::GetSeasonInfo(ignore(done), failed); }},
        {"GET", "/api/seasons/global-ranking", "",
         [&](auto done, auto failed) { SeasonsApiService::GetSeasonGlobalRanking(ignore(done), failed); }},
        {"POST", "/api/seasons/users-ranking", R"([")" + me + R"("])",
         [&](auto done, auto failed) { SeasonsApiService::GetUsersSeasonRanking({me}, ignore(done), failed); }},
        {"GET", "/api/seasons/season-fish-data", "",
         [&](auto done, auto failed) { SeasonsApiService::GetSeasonAllFishData(ignore(done), failed); }},
        {"GET", "/api/seasons/season-fish-data/7", "",
         [&](auto done, auto failed) { SeasonsApiService::GetSeasonFishData(7, ignore(done), failed); }},
        {"PATCH", "/api/seasons/fish-caught",
         R"({"FishId":7,"FishCount":1,"FishWeight":2.5,"FishSpeciesWeightSum":2.5,"FishType":1,"FishRankingPoints":40})",
         [&](auto done, auto failed) {
             SeasonsApiService::UpdateUserOnFishCaught({7, 1, 2.5f, 2.5f, 1, 40}, ignore(done), failed);
         }},
        {"GET", "/api/systemstatus/health", "",
         [&](auto done, auto failed) { SystemStatusApiService::HealthCheck(ignore(done), failed); }},
        {"GET", "/api/users/user/" + me, "",
         [&](auto done, auto failed) { UsersApiService::GetUser(me, ignore(done), failed); }},
        {"POST", "/api/users/users", R"([")" + me + R"(","nobody"])",
         [&](auto done, auto failed) { UsersApiService::GetUsers({me, "nobody"}, ignore(done), failed); }},
        {"GET", "/api/users/search/layer", "",
         [&](auto done, auto failed) { UsersApiService::GetUsersMatchingSearchPrompt("layer", ignore(done), failed); }},
        {"PUT", "/api/users/rename", R"({"Nickname":"Ada Lake"})",
         [&](auto done, auto failed) { UsersApiService::RenameUser({"Ada Lake"}, ignore(done), failed); }},
        {"PUT", "/api/users/levelup", "",
         [&](auto done, auto failed) { UsersApiService::AdvanceUserLevel(ignore(done), failed); }},
        {"PUT", "/api/users/change-avatar/2", "",
         [&](auto done, auto failed) { UsersApiService::ChangeUserAvatar(2, ignore(done), failed); }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.path);
        bool done = false;
        std::optional<std::string> failure;
        route.send([&] { done = true; }, [&](const RequestError& error) { failure = error.what(); });
        // Waits for either callback before the next route is sent; otherwise the last request
        // could belong to another route.
        ASSERT_TRUE(RunUntil([&] { return done || failure; }));
        // The message after the arrows is evaluated only when the check fails, which is when
        // failure holds a text, so an empty optional is not read.
        EXPECT_FALSE(failure) << *failure;
        const HoldingProxy::Seen sent = LastRequest();
        EXPECT_EQ(sent.method, route.method);
        EXPECT_EQ(sent.path, route.path);
        EXPECT_EQ(sent.body, route.body);
        // Every request, bodiless ones too, says JSON and carries the player's token.
        EXPECT_EQ(sent.contentType, "application/json");
        EXPECT_EQ(sent.authorization, "Bearer " + device.cloud->GetAccessToken());
    }

    // The server took the bodies as sent.
    const User user = Expect<User>([&](auto ok, auto fail) { UsersApiService::GetUser(me, ok, fail); });
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Nickname, "Ada Lake");
    // One levelup call took the player from level 1 to 2, and the single fish reported above makes
    // the count below 1.
    EXPECT_EQ(user->Level, 2);
    EXPECT_EQ(user->AvatarId, 2);
    EXPECT_EQ(user->FishCount, 1);
}

TEST_F(GameServerApiTest, AnswersReadAsTheirModels) {
    const std::string me = device.cloud->GetPlayerId();
    // Scores go in the path with at most two decimals, and the server sums them for this competition.
    Expect<HttpResponse>([](auto ok, auto fail) { CompetitionsApiService::ProcessNewUserScore(3.456f, ok, fail); });
    // Zero is sent as a plain 0 in the path and adds nothing, so the total checked below stays
    // that of the first score: 3.456 rounded to 3.46.
    Expect<HttpResponse>([](auto ok, auto fail) { CompetitionsApiService::ProcessNewUserScore(0, ok, fail); });
    EXPECT_EQ(LastRequest().path, "/api/competitions/score-progress/0");
    const Rows own =
        Expect<Rows>([](auto ok, auto fail) { CompetitionsApiService::GetUsersCompetitionRanking({}, ok, fail); });
    // An empty list of ids is answered with one row, the player's own.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].UnityId, me);
    EXPECT_FLOAT_EQ(own[0].CurrentCompetitionScore, 3.46f);

    const auto quests = Expect<std::optional<QuestsFullInfoModel>>(
        [](auto ok, auto fail) { QuestsApiService::GetCurrentQuests(QuestType::Daily, ok, fail); });
    ASSERT_TRUE(quests);
    ASSERT_FALSE(quests->Quests.empty());
    EXPECT_GT(quests->QuestsEndDateUtc, Start());
    const QuestIdentifier kind = quests->Quests[0].Identifier;
    // The quest is taken from the list just received, so the step is counted on one that is
    // running now; as the first step it brings the progress to 1.
    const auto progress = Expect<std::optional<UserQuestProgressViewModel>>(
        [&](auto ok, auto fail) { QuestsApiService::IncrementQuestProgressForUser(kind, ok, fail); });
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->QuestIdentifier, kind);
    EXPECT_EQ(progress->ProgressValue, 1);

    // An unknown player is answered without content: no model.
    EXPECT_FALSE(Expect<User>([](auto ok, auto fail) { UsersApiService::GetUser("nobody-at-all", ok, fail); }));
    // A refusal comes with its status and the server's body.
    const RequestError refused =
        ExpectFailure<User>([](auto ok, auto fail) { UsersApiService::RenameUser({"no"}, ok, fail); });
    EXPECT_TRUE(refused.isHttpError);
    EXPECT_FALSE(refused.isNetworkError);
    EXPECT_EQ(refused.statusCode, 400);
    EXPECT_NE(refused.response.find("BadRequest"), std::string::npos);
    // The error text carries the full address of the call after a dash, which tells the reader of
    // a log which request was refused.
    EXPECT_NE(std::string(refused.what()).find(" - " + GameServerUrl() + "api/users/rename"), std::string::npos);

    // A body that is not the model asked for fails with the reader's words.
    std::optional<std::string> unread;
    // The ranking is asked for as though it were a user, so the request itself succeeds and the
    // reading fails. That failure arrives at the same handler as a failed request, as a plain
    // exception with the reader's message.
    RestClient::Get<User>({.uri = GameServerUrl() + "api/seasons/global-ranking"})
        .Then(Guard::Always(), [](const User&) {}, [&](const std::exception& error) { unread = error.what(); });
    ASSERT_TRUE(RunUntil([&] { return unread.has_value(); }));
    EXPECT_NE(unread->find("object"), std::string::npos) << *unread;
}

// Ids and typed texts reach the server as one segment, exactly: none of them can lead a call to another route.
TEST_F(GameServerApiTest, TextsInThePathArriveWhole) {
    // These texts would change a path if pasted in as they are: dots and slashes move between
    // segments, ? and # end the path, and % starts an escape. The last is UTF-8 given in hex; the
    // escape ends at the r only because r is no hex digit.
    for (const std::string text : {"..", ".", "../seasons/season-info", "a/b", "50% off?", "x#y", "p\xC3\xA9rch"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Expect<User>([&](auto ok, auto fail) { UsersApiService::GetUser(text, ok, fail); }));
        // The recorded path is compared with the raw text, so the escaping must be undone exactly
        // once on the way: twice would spoil the percent sign, and not at all would leave codes in
        // place of the space.
        EXPECT_EQ(LastRequest().path, "/api/users/user/" + text);
        EXPECT_TRUE(Expect<Users>([&](auto ok, auto fail) {
                        UsersApiService::GetUsersMatchingSearchPrompt(text, ok, fail);
                    }).empty());
        EXPECT_EQ(LastRequest().path, "/api/users/search/" + text);
        // Nothing is left to claim under such an id.
        EXPECT_EQ(ExpectFailure<HttpResponse>([&](auto ok, auto fail) {
                      RewardsApiService::ClaimReward(text, ok, fail);
                  }).statusCode,
                  409);
        EXPECT_EQ(LastRequest().path, "/api/rewards/claim-reward/" + text);
    }
}

// Follows the one shared event through four kinds of failure: a 404 with an error callback, a 404
// without one, a lost connection and a 400. A single list collects callbacks and events, so their
// order can be checked too.
TEST_F(GameServerApiTest, OnlyANotFoundRaisesTheNetworkErrorAfterTheErrorCallback) {
    std::vector<std::string> heard;
    const Subscription subscription = RestClient::OnNetworkError.Subscribe([&] { heard.push_back("network error"); });

    // A server that knows none of the routes.
    serverSettings.LocalServerUrl = proxy->Url() + "/gone/";
    SystemStatusApiService::HealthCheck(
        nullptr, [&](const RequestError& error) { heard.push_back(fmt::format("error {}", error.statusCode)); });
    // Waits for both entries, since the event comes after the callback and a check on the first
    // alone could run too early.
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"error 404", "network error"}));
    // Without an error callback the failure is dropped, and the event still comes.
    bool succeeded = false;
    UsersApiService::AdvanceUserLevel([&](const User&) { succeeded = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
    EXPECT_FALSE(succeeded);

    // Nothing listens: the call fails as a lost connection, and the popup's event stays quiet.
    serverSettings.LocalServerUrl = "http://127.0.0.1:9/";
    // Emptied so that the checks for silence below speak of the later failures only.
    heard.clear();
    const RequestError lost =
        ExpectFailure<HttpResponse>([](auto ok, auto fail) { SystemStatusApiService::HealthCheck(ok, fail); });
    EXPECT_TRUE(lost.isNetworkError);
    EXPECT_FALSE(lost.isHttpError);
    // No answer came, so there is no HTTP status to report: the code stays 0 and the network flag
    // is set instead of the HTTP one.
    EXPECT_EQ(lost.statusCode, 0);
    EXPECT_NE(std::string(lost.what()).find(" - http://127.0.0.1:9/api/systemstatus/health"), std::string::npos);
    // The error callback comes before the event, so the callback alone does not prove silence; a
    // little more time gives a late event the chance to show up.
    Frames(0.1);
    EXPECT_TRUE(heard.empty());

    // Other refusals do not raise it either.
    serverSettings.LocalServerUrl = GameServerUrl();
    // Avatar 99 is refused with a 400, which also shows that the address set back above reaches
    // the server again.
    EXPECT_EQ(
        ExpectFailure<User>([](auto ok, auto fail) { UsersApiService::ChangeUserAvatar(99, ok, fail); }).statusCode,
        400);
    Frames(0.1);
    EXPECT_TRUE(heard.empty());
}

// Counts the requests at the proxy to tell an answer from the server from one out of the copy. The
// count goes 1 for the first call, stays 1 for the copy, then 2 when the copy is not allowed, 3
// without a callback, and 4 once the competition has ended.
TEST_F(GameServerApiTest, TheCurrentCompetitionIsServedFromItsCopyUntilItEnds) {
    using Competition = std::optional<CompetitionViewModel>;
    auto current = [&](bool cached) {
        return Expect<Competition>(
            [&](auto ok, auto fail) { CompetitionsApiService::GetCurrentCompetitionData(ok, fail, cached); });
    };
    auto asked = [&] { return proxy->Count("GET", "/api/competitions/current-info"); };

    const Competition first = current(true);
    ASSERT_TRUE(first);
    EXPECT_EQ(asked(), 1);
    // The answer is kept in the local save as the server's JSON under this key; nothing was saved
    // before, so the first call had to ask even though a copy was allowed.
    EXPECT_EQ(ReadGameServerJson<CompetitionViewModel>(Saves().GetString("CurrentCompetition")).UnityId,
              first->UnityId);
    // Answered from the copy, at once.
    Competition again;
    // Called without running any frames, so the callback must have been called before the function
    // returned, or the assertion that follows fails.
    CompetitionsApiService::GetCurrentCompetitionData([&](const Competition& copy) { again = copy; }, nullptr, true);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->EndDateUtc, first->EndDateUtc);
    EXPECT_EQ(asked(), 1);
    // Without the copy's permission, or without a callback, the server is asked and the copy renewed.
    current(false);
    EXPECT_EQ(asked(), 2);
    // Spoils the copy on purpose: if it can be read again afterwards, the answer must have
    // overwritten it.
    Saves().SetString("CurrentCompetition", "not json");
    CompetitionsApiService::GetCurrentCompetitionData(nullptr, nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return asked() == 3; }));
    // The count rises when the proxy sees the request, which can be before the answer has come
    // back and been saved, so some more time passes before the copy is read.
    Frames(0.1);
    EXPECT_EQ(ReadGameServerJson<CompetitionViewModel>(Saves().GetString("CurrentCompetition")).UnityId,
              first->UnityId);

    // Once it has ended, the next competition is asked for.
    Advance(std::chrono::days(3));
    // Three days also outlast the access token. The device has to fetch a new one first, and the
    // default header, which still holds the old text, is then written again; the next call would
    // otherwise go out with an expired token.
    ASSERT_TRUE(RunUntil([&] { return device.cloud->GetAccessTokenExpiry() > UtcNow(); }));
    RestClient::DefaultRequestHeaders()["Authorization"] = "Bearer " + device.cloud->GetAccessToken();
    const Competition next = current(true);
    // The copy was allowed and readable, but its end date has passed, so the server was asked once
    // more.
    EXPECT_EQ(asked(), 4);
    ASSERT_TRUE(next);
    EXPECT_NE(next->UnityId, first->UnityId);
    EXPECT_GT(next->EndDateUtc, first->EndDateUtc);

    // The start-up map choice asks the same way.
    std::optional<CurrentCompetition> answer;
    // The outer call gives back a function, which is then called with a success and a failure
    // callback. The copy was renewed just above and is still running, so the answer is there at
    // once, without frames.
    CompetitionsApiService::CachedCurrentCompetitionRequest()(
        [&](const CurrentCompetition& competition) { answer = competition; }, [] { ADD_FAILURE() << "failed"; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->serverIdentifier, next->UnityId);
    EXPECT_EQ(answer->endDateUtc, next->EndDateUtc);
}

TEST(GameServerPoints, AreWrittenWithAtMostTwoDecimals) {
    const std::pair<float, const char*> cases[] = {{12.5f, "12.5"}, {3.456f, "3.46"}, {7, "7"},
                                                   {0, "0"},        {0.125f, "0.13"}, {99.999f, "100"},
                                                   {0.004f, "0"},   {-1.5f, "-1.5"},  {1234567.f, "1234567"}};
    for (const auto& [points, text] : cases) EXPECT_EQ(CompetitionsApiService::FormatPoints(points), text) << points;
}

TEST_F(GameServerApiTest, RetriesAndTheWaitingTask) {
    // Retries, when asked for, follow connection failures.
    std::vector<int> retries;
    std::optional<RequestError> failed;
    // Two retries mean three attempts in all: the retry callback hears 1 and 2, and the final
    // callback comes once, after the last attempt. The error pointer is null on success, so it is
    // tested before it is copied.
    RestClient::Request({.uri = "http://127.0.0.1:9/api/systemstatus/health",
                         .retries = 2,
                         .retryCallback = [&](const RequestError&, int retry) { retries.push_back(retry); }},
                        [&](const RequestError* error, const HttpResponse&) {
                            if (error) failed = *error;
                        });
    ASSERT_TRUE(RunUntil([&] { return failed.has_value(); }));
    EXPECT_EQ(retries, (std::vector<int>{1, 2}));

    // A call of the callback kind, as a task: its value, or its failure after the caller's error callback.
    const Task<User> levelUp = ApiClientExtensions::GenerateWaitingApiResponseTask<User>(
        [](auto onUser, auto onError) { UsersApiService::AdvanceUserLevel(onUser, onError); });
    EXPECT_EQ(Await(levelUp)->Level, 2);
    int errors = 0;
    // In this form the request model is passed beside the call and handed to the lambda. The name
    // x is refused by the server, so the error callback counts once and the same failure is stored
    // in the task.
    const Task<User> rename = ApiClientExtensions::GenerateWaitingApiResponseTask<User, UserRenameModel>(
        [](UserRenameModel model, auto onUser, auto onError) { UsersApiService::RenameUser(model, onUser, onError); },
        UserRenameModel{"x"}, [&](const RequestError&) { ++errors; });
    RunUntil([&] { return rename.Done(); });
    EXPECT_EQ(errors, 1);
    // Result throws the stored failure again, so a caller that gave an error callback still has to
    // expect the exception.
    EXPECT_THROW(rename.Result(), RequestError);
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

// Checks which address the settings give for each server type. The container holds a plain static
// pointer, so the test aims it at a local object and has to clear it before that object goes out
// of scope.
TEST(ServerSettings, GiveTheAddressOfTheServerInUse) {
    DataLibrary library(AssetsDirectory() / "data");
    GameData::Load(library);
    const GameServerSettingsAsset& shipped =
        library.Get<GameServerSettingsAsset>(ApiServerSettingsContainer::kSettingsKey);
    // The shipped data must point at the local server, so a change of the server type made for a
    // trial and left in the data fails here.
    EXPECT_EQ(shipped.CurrentServerType, ServerType::Local);

    GameServerSettingsAsset settings;
    settings.TestServerUrl = "http://test.invalid/";
    settings.CurrentServerType = ServerType::Test;
    ApiServerSettingsContainer::settingsObject = &settings;
    EXPECT_EQ(ApiServerSettingsContainer::GetServerUrl(), "http://test.invalid/");
    // Switches the type as well as the address: the settings stood on Test, yet the local address
    // is given from now on. The missing slash at the end is added, since paths such as
    // api/users/rename are appended directly.
    ApiServerSettingsContainer::UseLocalServer("http://127.0.0.1:4321");
    EXPECT_EQ(ApiServerSettingsContainer::GetServerUrl(), "http://127.0.0.1:4321/");
    // The cast makes a type without an address of its own; it is reported by an exception, not
    // answered with a default server.
    settings.CurrentServerType = static_cast<ServerType>(3);
    EXPECT_THROW(ApiServerSettingsContainer::GetServerUrl(), std::invalid_argument);
    // A call fails at once then, before anything is sent.
    EXPECT_THROW(SystemStatusApiService::HealthCheck(nullptr, nullptr), std::invalid_argument);
    // Clears the static pointer while settings still exists, so that no later test reads through
    // it into a dead object.
    ApiServerSettingsContainer::settingsObject = nullptr;
}

}  // namespace
}  // namespace sw
