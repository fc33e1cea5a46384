/*
 * Runs the cloud client's data services against a real backend process: saved records, remote
 * configuration, cloud code and push registration. Each test starts from a signed-in device of the
 * fixture, awaits the tasks that the services return, and compares the replies or the errors.
 * Await hands back a reference, so results that are used later are copied into locals.
 */
#include "CloudFixture.h"

namespace sw {
namespace {

using CloudData = CloudFixture;

TEST_F(CloudData, CloudSaveGivesBackWhatWasSavedUnderTheKeysThatExist) {
    CloudSave& save = SignedIn().cloud->save;
    Await(save.ForceSaveAsync({{"PLAYER_SAVE", R"({"experience":10})"}, {"VIP_SAVE", R"({"vipPoints":3})"}}));
    // The second save names one key, and the load below still finds the other as the first save
    // left it: saving replaces records key by key, not the whole set.
    Await(save.ForceSaveAsync({{"PLAYER_SAVE", R"({"experience":25})"}}));
    // A key that was never saved is left out of the result, with no empty entry in its place.
    const auto loaded = Await(save.LoadAsync({"PLAYER_SAVE", "VIP_SAVE", "NEVER_SAVED"}));
    EXPECT_EQ(loaded, (std::map<std::string, std::string>{{"PLAYER_SAVE", R"({"experience":25})"},
                                                          {"VIP_SAVE", R"({"vipPoints":3})"}}));
    // Another player's records are their own.
    EXPECT_TRUE(Await(SignedIn().cloud->save.LoadAsync({"PLAYER_SAVE"})).empty());

    // A key with a space is refused with status 400, and the load after it shows that the earlier
    // record is untouched.
    const auto refused = AwaitError<CloudRequestFailed>(save.ForceSaveAsync({{"no spaces", "{}"}}));
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(Await(save.LoadAsync({"PLAYER_SAVE"})).at("PLAYER_SAVE"), R"({"experience":25})");
}

TEST_F(CloudData, RemoteConfigurationGivesEachKeysJsonAndAFallbackForOthers) {
    RemoteConfig& config = SignedIn().cloud->remoteConfig;
    EXPECT_EQ(config.GetJson("LICENSE_STANDARD"), "{}") << "nothing before a fetch";
    Await(config.FetchConfigs());
    ASSERT_TRUE(config.HasKey("COMPETITION_LIST"));
    const JsonDocument list(config.GetJson("COMPETITION_LIST"));
    EXPECT_TRUE(list.GetRoot().Find("remoteData").has_value());
    EXPECT_FALSE(config.HasKey("NO_SUCH_KEY"));
    EXPECT_EQ(config.GetJson("NO_SUCH_KEY"), "{}");
}

// The members start at -1 so that one which the reply did not fill fails the checks for 0 instead
// of passing by chance.
struct ChestStatus {
    std::int32_t chestState = -1;
    std::int32_t chestFishes = -1;
    std::int32_t chestRequiredFishes = -1;
};
// Makes the members known by name at compile time. A member added to the struct has to be added to
// this list too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(ChestStatus, (), (chestState, chestFishes, chestRequiredFishes))

TEST_F(CloudData, CloudCodeAnswersByEndpointAndRefusesWithItsCodes) {
    CloudCode& code = SignedIn().cloud->code;
    const auto status = Await(code.Call<ChestStatus>("Chest_GetStatus", CloudArguments().Add("ChestId", 2)));
    EXPECT_EQ(status.chestState, 0);
    EXPECT_EQ(status.chestFishes, 0);
    EXPECT_GT(status.chestRequiredFishes, 0);
    const std::string all = Await(code.Call("Chest_GetStatusForAll", CloudArguments().Add("chest_total_count", 4)));
    EXPECT_EQ(JsonDocument(all).GetRoot().Size(), 4u) << "a reply that is an array comes as it is";

    struct Case {
        std::string endpoint;
        CloudArguments arguments;
        std::int32_t code;
    };
    // One endpoint that does not exist, then one that does with a number it refuses and with text
    // where a number belongs. The first has a code of its own, the other two share the script's.
    const std::vector<Case> cases = {
        {"No_Such_Endpoint", {}, kCloudCodeMissingScript},
        {"Chest_GetStatus", CloudArguments().Add("ChestId", 9), kCloudCodeScriptError},
        {"Chest_GetStatus", CloudArguments().Add("ChestId", "two"), kCloudCodeScriptError},
    };
    for (const Case& each : cases) {
        const auto error = AwaitError<CloudCodeError>(code.Call(each.endpoint, each.arguments));
        EXPECT_EQ(error.code, each.code) << each.endpoint << ": " << error.what();
        if (each.code == kCloudCodeScriptError) {
            const std::string message = error.what();
            // Cuts from the first opening brace to the last closing one, so nested objects stay
            // whole: in x {"a":{}} these are at 2 and 9, which gives 8 characters.
            const auto from = message.find('{'), to = message.rfind('}');
            ASSERT_NE(from, std::string::npos) << "a script's error carries its JSON: " << message;
            EXPECT_NO_THROW(JsonDocument(message.substr(from, to - from + 1)));
        }
    }
}

TEST_F(CloudData, PushRegistrationKeepsOneTokenForTheDataFolder) {
    Device& device = SignedIn();
    const std::string token = Await(device.cloud->push.Register());
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(Await(device.cloud->push.Register()), token);
    // The restart replaces the client inside the same Device, so the reference stays good. The
    // token must then come from what outlives a client, not from its memory.
    Await(Restart(device).cloud->SignInAnonymously());
    EXPECT_EQ(Await(device.cloud->push.Register()), token);
}

}  // namespace
}  // namespace sw
