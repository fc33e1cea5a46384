/*
 * Tests the components that show, bend and move the rod and fish models, in a bare engine with
 * objects built by hand. Time runs in frames of 0.01 s, fine enough to check a delay closely from
 * both sides. The rod's components react to state changes in the shared fishing data, so their
 * objects are built inactive, given their fields and only then switched on.
 */
#include <gtest/gtest.h>

#include "core/data/FishingDataSO.h"
#include "fishing/models/FishModels.h"
#include "fishing/models/RodVisuals.h"
#include "platform/render/MeshRenderers.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

struct ModelComponents : testing::Test {
    Engine engine;
    Tweens tweens{engine};
    FishingDataSO fishingData;

    void Run(double seconds) {
        // Rounded to the nearest frame, so 1.05 s is 105 frames.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) engine.Frame(0.01);
    }
    void SetState(FishingState state) { fishingData.fishingStateData.SetFishingState(state); }
};

TEST_F(ModelComponents, TheRodHidesWhileTheFishIsInTheHands) {
    Object& rod = engine.CreateObject("rod");
    rod.SetActive(false);  // woken with its fields set, as a template's objects are
    auto& renderer = rod.AddComponent<MeshRenderer>();
    auto& hiding = rod.AddComponent<PlayerRodDisableForWinPanelHands>();
    hiding.fishingDataSO = &fishingData;
    hiding.renderersToDisable = {Ref<Component>(renderer)};
    rod.SetActive(true);
    engine.Frame(0.01);
    SetState(FishingState::WinPanelHoldInHands);
    Run(1.05);
    EXPECT_TRUE(renderer.IsEnabled());
    Run(0.1);
    EXPECT_FALSE(renderer.IsEnabled()) << "1.1 s after the hands take the fish";
    SetState(FishingState::Idle);
    // The waits end at 0.95 s and 1.05 s, on either side of the 1 s delay.
    Run(0.95);
    EXPECT_FALSE(renderer.IsEnabled());
    Run(0.1);
    EXPECT_TRUE(renderer.IsEnabled()) << "1 s after they let go";
}

TEST_F(ModelComponents, BendingTakesTheLineEndAtOnceThenSmoothsAndLetsGoOfEveryBone) {
    Object& rod = engine.CreateObject("rod");
    rod.SetActive(false);
    auto& setUp = rod.AddComponent<RodBendingData>();
    // The four points form a straight chain, each 1 above its parent, so they stand at heights 0
    // to 3.
    Object& pos0 = engine.CreateObject("pos0", &rod);
    Object& pos1 = engine.CreateObject("pos1", &pos0);
    pos1.SetLocalPosition({0, 1, 0});
    Object& pos2 = engine.CreateObject("pos2", &pos1);
    pos2.SetLocalPosition({0, 1, 0});
    Object& pos3 = engine.CreateObject("pos3", &pos2);
    pos3.SetLocalPosition({0, 1, 0});
    setUp.pos0 = pos0, setUp.pos1 = pos1, setUp.pos2 = pos2, setUp.pos3 = pos3;
    setUp.pos11 = engine.CreateObject("pos11", &pos0), setUp.pos22 = engine.CreateObject("pos22", &pos1);
    std::vector<Object*> bones;
    Object* previous = &rod;
    // The bones stand at the same heights as the points: the first at the rod's origin, the others
    // 1 above their parent. The check at the end expects these same rest positions.
    for (int b = 0; b < 4; ++b) {
        bones.push_back(&engine.CreateObject("bone", previous));
        bones.back()->SetLocalPosition({0, b == 0 ? 0.f : 1.f, 0});
        setUp.pointsData.push_back({*bones.back(), 1});
        previous = bones.back();
    }
    auto& bending = rod.AddComponent<RodBending>();
    bending.fishingDataSO = &fishingData;
    // The three actions share one set-up, so the result does not depend on which of them the rod
    // has.
    for (const auto type : {RodActionType::FAST_ACTION, RodActionType::MODERATE_ACTION, RodActionType::SLOW_ACTION}) {
        bending.rodActionTypeBendingDataDictionary[type] = setUp;
    }
    rod.SetActive(true);
    engine.Frame(0.01);
    // Set before the state changes, so that the first bending frame already finds this target.
    fishingData.rodData.lineEndPosition = {5, 0, 5};
    SetState(FishingState::Towing);
    engine.Frame(0.01);
    EXPECT_EQ(bending.targetPosition, (Vec3{5, 0, 5})) << "the first frame takes the target as it is";
    EXPECT_NE(bones[2]->GetLocalPosition(), (Vec3{0, 1, 0})) << "the bones moved";
    fishingData.rodData.lineEndPosition = {-5, 0, 5};
    engine.Frame(0.01);
    // The target jumps 10 units along x, and after one frame less than a tenth of that may have
    // been followed.
    EXPECT_GT(bending.targetPosition.x, 4.f) << "then it follows smoothly";
    SetState(FishingState::Idle);
    EXPECT_FALSE(bending.IsEnabled());
    // No frame has run since the state changed, so the bones must be put back within the change
    // itself.
    for (std::size_t b = 0; b < bones.size(); ++b) {
        EXPECT_EQ(bones[b]->GetLocalPosition(), (Vec3{0, b == 0 ? 0.f : 1.f, 0})) << "back to rest at once";
        EXPECT_EQ(bones[b]->GetLocalRotation(), kNoRotation);
    }
}

TEST_F(ModelComponents, APathGivesEachLegItsShareOfTheTimeByLength) {
    Object& follower = engine.CreateObject("fish");
    Object& path = engine.CreateObject("path");
    auto& points = path.AddComponent<FishPointPath>();
    // The legs are 3 and 4 long, 7 in all, so their shares are 3/7 and 4/7. The expected 30/7 s
    // and 40/7 s add up to a travel time of 10 s.
    for (const float x : {0.f, 3.f, 7.f}) {
        Object& point = engine.CreateObject("point");
        point.SetPosition({x, 0, 0});
        points.pointsList.emplace_back(point);
    }
    points.follower = follower;
    // The shares are worked out by the component once frames run, so one is needed before they can
    // be read.
    engine.Frame(0.01);
    ASSERT_EQ(points.percentagesList.size(), 2u);
    EXPECT_FLOAT_EQ(points.percentagesList[0] * points.travelTime, 30.f / 7);
    EXPECT_FLOAT_EQ(points.percentagesList[1] * points.travelTime, 40.f / 7);
    Run(30.0 / 7);
    EXPECT_NEAR(follower.GetPosition().x, 3, 0.2f);
    Run(40.0 / 7);
    EXPECT_NEAR(follower.GetPosition().x, 7, 0.05f);
}

TEST_F(ModelComponents, ARandomFishOfADepthThatNoModelHasIsAnErrorNotAnEndlessDraw) {
    // Announced before the frame in which the error comes up.
    ExpectError("No fish model of depth");
    auto& chooser = engine.CreateObject("background").AddComponent<ChooseRandomFishModel>();
    // The only entry does not fit the depth asked for, so drawing again until one fits would never
    // end.
    chooser.objectsToActivate = {"fish/unknown/underwater"};
    chooser.prefferedtDepth = WaterDepth::Deep;
    engine.Frame(0.01);
    EXPECT_FALSE(chooser.spawnedFish);
}

TEST_F(ModelComponents, AMissingSpeciesGetsTheFirstModelOfTheSet) {
    auto& set = engine.CreateObject("set").AddComponent<FishSet>();
    // Both species keep their default values and differ only by address, so finding the pike shows
    // that the address is what is matched.
    FishSO carp, pike;
    set.fishSet = {{&carp, "fish/carp"}, {&pike, "fish/pike"}};
    EXPECT_EQ(set.GetSetOrFirstIfMissing(&pike).key, "fish/pike");
    // Null matches neither entry, so the first one is given.
    EXPECT_EQ(set.GetSetOrFirstIfMissing(nullptr).key, "fish/carp");
}

}  // namespace
}  // namespace sw
