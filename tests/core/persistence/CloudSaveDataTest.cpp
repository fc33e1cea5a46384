#include <gtest/gtest.h>

#include "../../services/ServicesFixture.h"
#include "core/persistence/PlayerVIPCloudSaveData.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

struct CloudSaveDataTest : ServicesFixture {
    CloudSaveDataTest() { SignIn(); }

    int Loads() const { return proxy->Count("POST", "/cloud/save/load"); }
    int SavesSent() const { return proxy->Count("POST", "/cloud/save/save"); }
    std::optional<std::string> CloudText(const std::string& key) {
        const auto entries = Await(device.cloud->save.LoadAsync({key}));
        const auto found = entries.find(key);
        return found == entries.end() ? std::nullopt : std::optional(found->second);
    }
    void PutInCloud(const std::string& key, const std::string& text) {
        Await(device.cloud->save.ForceSaveAsync({{key, text}}));
    }
    // Runs until the proxy holds a request.
    void UntilHeld() {
        ASSERT_TRUE(RunUntil([&] { return proxy->Held() == 1; })) << "nothing was held";
    }

    PlayerVIPCloudSaveData points{"VIP_TEST"};
};

TEST_F(CloudSaveDataTest, TheCloudWinsThenTheMirrorThenTheDefault) {
    struct Case {
        const char* name;
        std::optional<std::string> cloud, local;
        int read;
        std::optional<std::string> cloudAfter, localAfter;
    };
    const Case cases[] = {
        {"nothing anywhere", {}, {}, 7, R"({"vipPoints":7})", {}},
        {"only the mirror", {}, R"({"vipPoints":3})", 3, R"({"vipPoints":3})", R"({"vipPoints":3})"},
        {"an empty mirror", {}, "", 7, R"({"vipPoints":7})", ""},
        {"both, differing", R"({"vipPoints":9})", R"({"vipPoints":3})", 9, R"({"vipPoints":9})", R"({"vipPoints":3})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PlayerVIPCloudSaveData record{std::string("KEY_") + std::to_string(&test - cases)};
        if (test.cloud) PutInCloud(record.cloudKey, *test.cloud);
        if (test.local) Saves().SetString(record.cloudKey, *test.local);
        EXPECT_EQ(Await(record.ReadDataFromCloud(VipSaveData{7}, true)).vipPoints, test.read);
        EXPECT_EQ(CloudText(record.cloudKey), test.cloudAfter);
        EXPECT_EQ(Saves().Has(record.cloudKey) ? std::optional(Saves().GetString(record.cloudKey)) : std::nullopt,
                  test.localAfter);
        // Pushing the fallback counts as a save: the next check reads the record that is now there.
        EXPECT_EQ(record.IsUpdated(), test.cloud.has_value());
    }
}

TEST_F(CloudSaveDataTest, ReadersShareOneLoadUntilTheNextSaveOrReset) {
    PutInCloud(points.cloudKey, R"({"vipPoints":12})");
    const int before = Loads();
    const std::vector<Task<int>> reads = {points.RequestPoints(), points.RequestPoints(), points.RequestPoints()};
    for (const Task<int>& read : reads) EXPECT_EQ(Await(read), 12);
    EXPECT_EQ(Loads(), before + 1);
    EXPECT_EQ(Await(points.RequestPoints()), 12);
    EXPECT_EQ(Loads(), before + 1);

    // A save, or a reset, makes the next read load again; the save raises its event once.
    int told = 0;
    const Subscription subscription = points.OnPointsUpdated.Subscribe([&] { ++told; });
    EXPECT_TRUE(Await(points.TryGainPoints(5)));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Saves().GetString(points.cloudKey), R"({"vipPoints":17})");
    EXPECT_EQ(Await(points.RequestPoints()), 17);
    EXPECT_EQ(Loads(), before + 2);
    points.Reset();
    EXPECT_EQ(Await(points.RequestPoints()), 17);
    EXPECT_EQ(Loads(), before + 3);
    EXPECT_EQ(CloudText(points.cloudKey), R"({"vipPoints":17})");
}

// Two saves of one record: the second waits for the first, so the cloud cannot end with the older one.
TEST_F(CloudSaveDataTest, SavesReachTheCloudInTheOrderTheyWereMade) {
    EXPECT_EQ(Await(points.RequestPoints()), 0);
    const int before = SavesSent();
    proxy->HoldNext("POST", "/cloud/save/save", HoldingProxy::Hold::BeforePassing);
    const Task<bool> first = points.TryGainPoints(10);
    UntilHeld();
    const Task<bool> second = points.TryGainPoints(5);
    Frames(0.2);
    EXPECT_EQ(SavesSent(), before + 1);
    // The mirror holds the record of the last save made.
    EXPECT_EQ(Saves().GetString(points.cloudKey), R"({"vipPoints":15})");

    proxy->Release();
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(SavesSent(), before + 2);
    EXPECT_EQ(CloudText(points.cloudKey), R"({"vipPoints":15})");
}

TEST_F(CloudSaveDataTest, AReadNeverReplacesANewerChange) {
    EXPECT_EQ(Await(points.RequestPoints()), 0);

    // A read after a save whose answer is slow waits for it, and reads what it saved.
    proxy->HoldNext("POST", "/cloud/save/save", HoldingProxy::Hold::BeforePassing);
    const Task<bool> gain = points.TryGainPoints(10);
    UntilHeld();
    const int loads = Loads();
    const Task<int> read = points.RequestPoints();
    Frames(0.2);
    EXPECT_EQ(Loads(), loads);
    proxy->Release();
    EXPECT_EQ(Await(read), 10);
    EXPECT_TRUE(Await(gain));

    // A load that the server answered before a change, and that comes back after it, is not taken.
    points.Reset();
    proxy->HoldNext("POST", "/cloud/save/load", HoldingProxy::Hold::AfterAnswer);
    const Task<int> slowRead = points.RequestPoints();
    UntilHeld();
    EXPECT_TRUE(Await(points.TryGainPoints(5)));
    EXPECT_EQ(CloudText(points.cloudKey), R"({"vipPoints":15})");
    proxy->Release();
    EXPECT_EQ(Await(slowRead), 15);
    EXPECT_EQ(Await(points.RequestPoints()), 15);
    EXPECT_TRUE(Await(points.TryGainPoints(1)));
    EXPECT_EQ(CloudText(points.cloudKey), R"({"vipPoints":16})");
}

TEST_F(CloudSaveDataTest, AChangeToARecordNeverReadReadsItFirst) {
    PutInCloud(points.cloudKey, R"({"vipPoints":40})");
    // Two changes at once, before any read: both wait for the one load and both count.
    const Task<bool> first = points.TryGainPoints(2);
    const Task<bool> second = points.TryGainPoints(3);
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(CloudText(points.cloudKey), R"({"vipPoints":45})");
    EXPECT_EQ(Await(points.RequestPoints()), 45);
}

TEST_F(CloudSaveDataTest, FailuresFailTheTaskAndTheNextReadTriesAgain) {
    PutInCloud(points.cloudKey, R"({"vipPoints":4})");
    proxy->FailNext("POST", "/cloud/save/load");
    const Task<int> failed = points.RequestPoints();
    RunUntil([&] { return failed.Done(); });
    EXPECT_THROW(failed.Result(), CloudError);
    EXPECT_EQ(Await(points.RequestPoints()), 4);

    // A failed save: the mirror has it, the held record keeps it, nobody is told, and the record counts as not read.
    int told = 0;
    const Subscription subscription = points.OnPointsUpdated.Subscribe([&] { ++told; });
    proxy->FailNext("POST", "/cloud/save/save");
    const Task<bool> gain = points.TryGainPoints(1);
    RunUntil([&] { return gain.Done(); });
    EXPECT_THROW(gain.Result(), CloudError);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(Saves().GetString(points.cloudKey), R"({"vipPoints":5})");
    EXPECT_FALSE(points.IsUpdated());
    EXPECT_EQ(CloudText(points.cloudKey), R"({"vipPoints":4})");
    // The next change carries it to the cloud.
    EXPECT_TRUE(Await(points.TryGainPoints(1)));
    EXPECT_EQ(CloudText(points.cloudKey), R"({"vipPoints":6})");
}

}  // namespace
}  // namespace sw
