/*
 * Checks the path of a game event from the static controller calls, through the listeners, to
 * lines of JSON in the analytics file. The first test switches the saved consent on and off and
 * compares the file after each round of events. The second puts recording listeners in a set to
 * show the order in which they are called and what a throwing one does to the rest. Consent is
 * changed in the save, and frames have to run before the next events are sent.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsService.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "services/AnalyticsController.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

// The folder comes first because the save and the analytics service are both given its path; being
// destroyed last, it outlives them.
struct AnalyticsTest : testing::Test {
    TemporaryDirectory folder;
    Engine engine;
    LocalSave save{folder.Path()};
    AnalyticsService analytics{engine, folder.Path()};

    void Frames(int count = 2) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    // Reads the whole file anew on each call, one JSON object a line. The date is taken out
    // because it differs from run to run; what is left compares exactly, key order included, since
    // ordered_json keeps it.
    std::vector<nlohmann::ordered_json> Written() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(analytics.GetFile());
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::ordered_json::parse(line);
            json.erase("date");
            lines.push_back(std::move(json));
        }
        return lines;
    }
    // Six calls that make six lines once consent is given. The two fast tap calls differ in the
    // first number only, to cover the division by zero.
    void SendEach() {
        AnalyticsController::OnFishingStart(2, "Spin", 12, 3.5f);
        AnalyticsController::OnFishingEnd(2, "SUCCESS", "Spin", 12, 2.3f);
        AnalyticsController::OnFastTapResult(40, 10);
        AnalyticsController::OnFastTapResult(0, 10);
        AnalyticsController::OnPlayerLevelUp(5);
        AnalyticsController::OnLicenseBought("PREMIUM", true);
    }
};

TEST_F(AnalyticsTest, NothingIsSentBeforeTheConsent) {
    engine.Instantiate([&] { engine.CreateObject("Analytics").AddComponent<AnalyticsSdkController>(); });
    Frames();
    SendEach();
    EXPECT_TRUE(Written().empty());

    save.SetBool(AnalyticsSdkController::PLAYER_CONSENT_KEY, true);
    Frames();
    SendEach();
    using Json = nlohmann::ordered_json;
    // The fast tap value is the share left after the hit: 1 - 10/40 = 0.75. With 0 as the divisor
    // it becomes minus infinity, which JSON has no number for, so it is written as text. The 2.3f
    // comes out as 2.3 and not as the longer value a plain widening to double would give.
    const std::vector<Json> expected = {
        {{"type", "design"}, {"name", "FishStart:Map2:Spin:12"}, {"value", 3.5}},
        {{"type", "design"}, {"name", "FishEnd:Map2:SUCCESS:Spin:12"}, {"value", 2.3}},
        {{"type", "design"}, {"name", "FastTap:FishHP_40"}, {"value", 0.75}},
        {{"type", "design"}, {"name", "FastTap:FishHP_0"}, {"value", "-inf"}},
        {{"type", "progression"}, {"status", "complete"}, {"progression", {"5"}}},
        {{"type", "design"}, {"name", "LicenseBought:PREMIUM:True"}},
    };
    EXPECT_EQ(Written(), expected);

    // A withdrawn consent stops it again.
    save.SetBool(AnalyticsSdkController::PLAYER_CONSENT_KEY, false);
    Frames();
    SendEach();
    // The file still holds the six lines from before, so an unchanged size means that the last
    // round added none.
    EXPECT_EQ(Written().size(), expected.size());
}

TEST(AnalyticsListeners, HearEachEventInOrderUntilOneFails) {
    struct Recorder : IAnalyticsListener {
        std::vector<std::string>* heard;
        std::string name;
        bool fail = false;
        Recorder(std::vector<std::string>* heard, std::string name, bool fail = false)
            : heard(heard), name(std::move(name)), fail(fail) {}
        void Hear(const std::string& what) {
            // The event is noted before the throw, so the failing listener also appears in the
            // list of those that heard it.
            heard->push_back(name + " " + what);
            if (fail) throw std::runtime_error("listener failed");
        }
        void OnFishingStart(int, std::string, int, float) override { Hear("start"); }
        void OnFishingEnd(int, std::string result, std::string, int, float) override { Hear(result); }
        void OnFastTapResult(int, int) override { Hear("tap"); }
        void OnPlayerLevelUp(int level) override { Hear(std::to_string(level)); }
        void OnLicenseBought(std::string type, bool) override { Hear(type); }
    };
    std::vector<std::string> heard;
    AnalyticsListenersCompact listeners;
    listeners.AddListener(nullptr);
    listeners.AddListener(std::make_shared<Recorder>(&heard, "a"));
    listeners.AddListener(std::make_shared<Recorder>(&heard, "b", true));
    listeners.AddListener(std::make_shared<Recorder>(&heard, "c"));
    // Four were added and three are held: the null one is dropped on adding, so the calls below
    // never meet it.
    EXPECT_EQ(listeners.analyticsListeners.size(), 3u);
    // The exception leaves the loop and reaches the caller, so b is the last to hear the event and
    // c, added after it, does not.
    EXPECT_THROW(listeners.OnFishingEnd(1, "FLOAT_FAIL", "Coarse", 3, 1), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"a FLOAT_FAIL", "b FLOAT_FAIL"}));
    // The game's own set holds the analytics service's listener, which never fails, even without a service.
    EXPECT_EQ(AnalyticsListenerFactory::Create()->analyticsListeners.size(), 1u);
    EXPECT_NO_THROW(AnalyticsController::OnPlayerLevelUp(3));
}

}  // namespace
}  // namespace sw
