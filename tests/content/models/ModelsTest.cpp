/*
 * Checks the game's models from two sides: most tests run a gallery scene through the driver and
 * look at the objects built there, while the last one compares the fish profiles without an
 * engine. Models are requested from the asset catalog as tasks, and the game has to be stepped
 * before their results are read. The tests of the caught fish write to the shared fishing data and
 * then step through time to see when and where the fish appears. Several tests gather shapes,
 * colours or skins to prove that no two items look alike.
 */
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "content/models/AnglerArms.h"
#include "content/models/FishBuilder.h"
#include "content/models/Models.h"
#include "content/models/SkinPainter.h"
#include "core/data/EquipmentParts.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "fishing/models/CatchPresentation.h"
#include "fishing/models/FishModels.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/SpriteLibrary.h"
#include "support/GraphicsDriver.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

// The models in the running game, with its data, renderer and asset catalog.
struct Models : testing::Test {
    // Stands before the driver so that the path exists when the driver is built and the folder is
    // removed after the driver is gone.
    TemporaryDirectory data;
    Driver driver{{.runtime = {.windowSize = {640, 360},
                               .headless = true,
                               .dataDirectory = data.Path(),
                               .seed = 7,
                               .simulatedStart = FromUnixMilliseconds(1'798'761'600'000)},
                   .scene = content::kModelGallery.key}};

    Models() { KeepGraphicsDriverLoaded(); }
    // Runs the game for the given seconds and fails the test if the driver reports that the
    // command did not succeed.
    void Step(double seconds) { EXPECT_TRUE(driver.Execute(fmt::format("step {}", seconds))["ok"].get<bool>()); }
};

TEST_F(Models, EverySpeciesHasItsFourModelsEachHoldingAJawOfTwoParts) {
    Step(0.1);
    const auto species = Data().GetAll<FishSO>();
    ASSERT_EQ(species.size(), 40u);
    // Keeps the species beside its task, so that a failure found after loading can still name the
    // fish. With 40 species and four models each, 160 tasks are collected.
    std::vector<std::pair<const FishSO*, Task<Ref<Object>>>> made;
    for (const FishSO* fish : species) {
        for (const AssetReference& key :
             {fish->winPanelHangingAsset, fish->winPanelInHandsAsset, fish->fastTapAsset, fish->underwaterAsset}) {
            ASSERT_TRUE(AssetCatalog::IsRegistered(key)) << key.key;
            made.emplace_back(fish, Assets().Instantiate(key));
        }
    }
    // All models are requested first and then share this one step to finish loading. Reading a
    // result before its task is done is what the assertion in the loop guards against.
    Step(0.2);
    for (auto& [fish, task] : made) {
        ASSERT_TRUE(task.Done());
        Object& model = *task.Result();
        const Object* jaw = model.FindDescendant("Jaw");
        ASSERT_NE(jaw, nullptr) << fish->id;
        EXPECT_GE(jaw->GetChildren().size(), 2u) << fish->id;
        EXPECT_EQ(model.GetComponent<FishSOProperty>()->fishData, fish) << "the model says which species it shows";
        auto* animator = model.GetComponentInChildren<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_FALSE(animator->GetCurrentStateName().empty()) << "it moves";
        std::size_t triangles = 0;
        // Takes the largest skinned mesh and not the sum: two meshes of 700 and 900 triangles
        // count as 900 and pass.
        for (auto* skin : model.GetComponentsInChildren<SkinnedMeshRenderer>()) {
            triangles = std::max(triangles, skin->mesh->GetTriangleCount());
        }
        EXPECT_LT(triangles, 1200u) << fish->id << ": a modest model";
    }
}

TEST_F(Models, EveryFloatOfTheDataHasATemplateOfItsOwnLook) {
    Step(0.1);
    // A set drops equal entries, so at the end its size matches the number of floats only if no
    // two looks are the same.
    std::set<std::vector<float>> looks;
    std::vector<Task<Ref<Object>>> made;
    for (const FishingFloatSO* part : Data().GetAll<FishingFloatSO>()) {
        ASSERT_TRUE(AssetCatalog::IsRegistered(part->floatTemplate)) << part->floatTemplate.key;
        made.push_back(Assets().Instantiate(part->floatTemplate));
    }
    Step(0.1);
    for (auto& task : made) {
        Object& model = *task.Result();
        EXPECT_NE(model.FindDescendant("LinePoint"), nullptr) << "where the line is tied";
        const Mesh& mesh = *model.GetComponent<MeshRenderer>()->mesh;
        // Its shape and colours, as heights and channels, tell it from the others.
        std::vector<float> look{mesh.GetBounds().Size().y, mesh.GetBounds().Size().x};
        // Adds the colours of the first and last vertex to the height and width, which makes eight
        // numbers per float: 2 + 3 + 3. They are compared exactly, so any small difference counts.
        for (const Color& color : {mesh.colors.front(), mesh.colors.back()})
            look.insert(look.end(), {color.r, color.g, color.b});
        looks.insert(look);
    }
    EXPECT_EQ(looks.size(), made.size()) << "each float differs in shape and colour";
}

TEST_F(Models, PicturesOfTheFishAndTheTackleAreRenderedWhenFirstShown) {
    Step(0.1);
    std::vector<Sprite> keys;
    for (const FishSO* fish : Data().GetAll<FishSO>()) keys.push_back(fish->fishIcon);
    for (const FishingEquipmentPartSO* part : Data().GetAll<FishingEquipmentPartSO>()) {
        // Parts other than rods, reels and floats are passed over, so their icons are not checked
        // here.
        if (part->partType != PartType::Rod && part->partType != PartType::Reel && part->partType != PartType::Float) {
            continue;
        }
        keys.insert(keys.end(), {part->partIcon, part->shopPartIcon, part->menuEquipmentPartIcon});
    }
    for (const Sprite& key : keys) {
        const SpriteFrame frame = Sprites().Get(key);
        ASSERT_TRUE(frame) << key.key;
        // Something was drawn: the middle of the picture is not all clear.
        const Texture& page = *frame.texture;
        // The frame may lie anywhere on a larger texture page. Its uv corner is a fraction of the
        // page, so multiplying by the page's size gives the pixel where the picture starts.
        const Vec2i from{static_cast<int>(frame.uv.x * page.GetSize().x),
                         static_cast<int>(frame.uv.y * page.GetSize().y)};
        int opaque = 0;
        // Looks at every fourth pixel in both directions, a sixteenth of the picture, which is
        // enough to tell a drawing from an empty frame.
        for (int y = 0; y < static_cast<int>(frame.size.y); y += 4) {
            for (int x = 0; x < static_cast<int>(frame.size.x); x += 4) {
                // Four bytes make a pixel and the fourth is its alpha. On a page 1024 wide with
                // the frame at its corner, x = 8 and y = 4 read byte (4 * 1024 + 8) * 4 + 3 =
                // 16419.
                opaque += page.GetPixels()[((from.y + y) * page.GetSize().x + from.x + x) * 4 + 3] > 128;
            }
        }
        EXPECT_GT(opaque, 10) << key.key;
    }
    // Asks twice for the same key and compares the textures, so a picture drawn anew on a second
    // request would be noticed.
    EXPECT_EQ(Sprites().Get(keys.front()).texture, Sprites().Get(keys.front()).texture) << "drawn once, then kept";
}

TEST_F(Models, TheArmsCarryTheirAnimatorAndTheRodLooksAsTheEquippedRodSays) {
    Step(0.1);
    Object& hand = Engine::Current().CreateObject("RodHand");
    Object& arms = content::BuildAnglerArms(&hand);
    auto* animator = arms.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    for (const char* name : {"idle", "isWin", "fishHold", "isCasting"}) {
        // The index is checked to be 0 or more before it is used on the parameter list, where a
        // negative one would read outside it.
        const int index = animator->GetController()->FindParameter(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(animator->GetController()->GetParameters()[index].type, ParameterType::Bool);
    }
    ASSERT_NE(arms.FindDescendant("RodEnd"), nullptr);
    auto* inHands = arms.GetComponent<WinPanelInHandsFishSpawner>();
    ASSERT_NE(inHands, nullptr) << "the fish taken in the hands comes between them";
    EXPECT_EQ(inHands->parent.Get(), arms.FindChild("FishHold"));
    animator->SetBool("idle", false);
    animator->SetBool("isCasting", true);
    Step(0.3);
    // After 0.3 s the animator may still be blending into the cast, so the state that comes next
    // counts as well as the current one.
    EXPECT_TRUE(animator->IsInState("Cast") || animator->GetNextStateName() == "Cast");

    auto& equipment = Data().Get<FishingEquipmentSO>("equipment/player");
    auto& rod = Data().Get<FishingRodSO>("equipment/rods/oak-carp-rod");
    // The rod is set after the arms were built, so the material read below shows whether the arms
    // follow the equipment data.
    equipment.SetFishingRod(&rod, FishingMethod::Coarse);
    auto* blank = arms.FindDescendant("Rod")->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(blank->materials.front()->GetName(), "materials/rods/oak-carp-rod");
    // A spinning rod, equipped while coarse fishing, is not the rod in the hands.
    equipment.SetFishingRod(&Data().Get<FishingRodSO>("equipment/rods/ash-spinning-rod"), FishingMethod::Spin);
    EXPECT_EQ(blank->materials.front()->GetName(), "materials/rods/oak-carp-rod");
}

TEST_F(Models, TheFishInTheHandsComesAMomentAfterTheHandsTakeItAndGoesAfterTheyLetGo) {
    Step(0.1);
    auto& hub = Data().Get<FishingDataSO>("fishing-data");
    hub.fish = DataRef<FishSO>(Data().Get<FishSO>("fish/perch"));
    // Picks the weight threshold whose display scale for the perch is 0.8; the scale is checked at
    // the end of this test.
    hub.fishWeightData.pickedFishThresholdId = 1;  // shown at 0.8
    Object& player = Engine::Current().CreateObject("player");
    // The object stays inactive until the spawner has its fishing data, so that whatever the
    // component does on becoming active finds the hub already set.
    player.SetActive(false);
    auto& spawner = player.AddComponent<WinPanelInHandsFishSpawner>();
    spawner.fishingDataSO = &hub;
    player.SetActive(true);
    int raised = 0;
    // The subscription is held in a variable for the whole test, so that the count covers each
    // spawn and can show that there was just one.
    const Subscription counting = WinPanelInHandsFishSpawner::OnFishSpawned.Subscribe([&] { ++raised; });
    hub.fishingStateData.SetFishingState(FishingState::WinPanelHoldInHands);
    // Times from the moment the hands take the fish: they let go at 0.6 s, nothing is there yet at
    // 1.1 s, and the fish is present at 1.3 s. This brackets the 1.2 s delay and shows that
    // letting go early does not cancel it.
    Step(0.6);
    hub.fishingStateData.SetFishingState(FishingState::Idle);  // let go before the fish was shown
    Step(0.5);
    EXPECT_EQ(spawner.GetSpawned(), nullptr);
    Step(0.2);
    ASSERT_NE(spawner.GetSpawned(), nullptr) << "1.2 s after the hands took it, even so";
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(spawner.GetSpawned()->GetName(), "perch");
    // The clock reaches 2.5 s, which is 1.9 s after letting go, and the fish is still there. The
    // next step of 0.2 s makes it 2.1 s, past the 2 s limit, and it is gone.
    Step(1.2);
    EXPECT_NE(spawner.GetSpawned(), nullptr);
    Step(0.2);
    EXPECT_EQ(spawner.GetSpawned(), nullptr) << "2 s after they let go";

    Object& scaled = Engine::Current().CreateObject("panel fish");
    // Inactive for the same reason as the player above: the scale is read once the object is
    // active, with no step in between, so the data must be in place first.
    scaled.SetActive(false);
    scaled.AddComponent<WinPanelFishScale>().fishingDataSO = &hub;
    scaled.SetActive(true);
    EXPECT_EQ(scaled.GetLocalScale(), Vec3{0.8f});
}

TEST_F(Models, TheLandedFishRisesCloseIntoTheRightOfTheViewWithTheLineAtItsJaw) {
    Step(0.1);
    auto& hub = Data().Get<FishingDataSO>("fishing-data");
    FishSO& perch = Data().Get<FishSO>("fish/perch");
    hub.fish = DataRef<FishSO>(perch);
    hub.fishWeightData.pickedFishThresholdId = 1;  // shown at 0.8
    hub.fishingStateData.SetFishingState(FishingState::WinPanel);
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Object& view = camera->GetObject();
    // The rod's end far out and low, as where the fish comes out of the water.
    Object& rodEnd = Engine::Current().CreateObject("RodEnd");
    // Six units ahead of the camera and two below it, so the fish has a clear way to travel before
    // it is shown close up.
    rodEnd.SetPosition(view.GetPosition() + view.Forward() * 6.f - kUp * 2.f);
    Task<Ref<Object>> made = Assets().Instantiate(perch.winPanelHangingAsset, &rodEnd);
    // Long enough for the model to load, yet so short that the fish has hardly left the rod's end
    // when its starting place is checked.
    Step(0.05);
    Object& fish = *made.Result();
    EXPECT_EQ(fish.GetLocalScale(), Vec3{0.8f}) << "at its display scale";
    const Object& presented = *fish.FindChild("Presented");
    EXPECT_LT(glm::length(presented.GetPosition() - rodEnd.GetPosition()), 0.5f) << "it starts where it comes from";
    Step(1.5);
    const Vec2 size{camera->GetPixelSize()};
    const Vec3 jaw = camera->WorldToScreenPoint(presented.GetPosition());
    const auto* shown = presented.GetComponent<CatchPresentation>();
    // Estimates the tail as a point 80 percent of the fish's length straight below the presented
    // object, since the fish hangs down from its jaw.
    const Vec3 tail = camera->WorldToScreenPoint(presented.GetPosition() - kUp * (shown->length * 0.8f));
    EXPECT_GT(jaw.x, size.x / 3) << "clear of the panel's card on the left third";
    EXPECT_LT(jaw.x, size.x * 0.9f);
    EXPECT_GT(jaw.y, 0);
    EXPECT_LT(tail.y, size.y) << "the whole fish in view";
    // Screen y grows downwards, so the hanging tail has the larger value. In a view 360 pixels
    // high the two points must be more than 108 pixels apart.
    EXPECT_GT(tail.y - jaw.y, size.y * 0.3f) << "large enough to admire";
    // The z of a screen point is its depth in front of the camera. The rod's end was placed 6
    // away, so a value below 2 shows that the fish came nearer.
    EXPECT_LT(jaw.z, 2.f) << "close in front";
    // The line's end comes from the shared rod data, not from the model, so this shows that the
    // two agree on where the jaw is.
    EXPECT_LT(glm::length(hub.rodData.GetLineEndPosition() - presented.FindDescendant("Jaw")->GetPosition()), 0.01f)
        << "the line holds it by the jaw";
}

TEST(FishProfilesTest, EverySpeciesLooksItsOwn) {
    const auto& profiles = content::FishProfiles();
    ASSERT_EQ(profiles.size(), 40u);
    std::vector<Bitmap> skins;
    // Painting is done once per species before the comparison, because the loops below visit 780
    // pairs of the 40 profiles.
    for (const auto& profile : profiles) skins.push_back(content::SkinPainter(profile).PaintBitmap());
    for (std::size_t a = 0; a < profiles.size(); ++a) {
        // Starting at a + 1 compares each pair once and never a profile with itself, which would
        // give a difference of 0.
        for (std::size_t b = a + 1; b < profiles.size(); ++b) {
            // Shape and skin together: two species may share a build or a colouring, never both.
            const auto& p = profiles[a];
            const auto& q = profiles[b];
            const float shape = std::abs(p.depth - q.depth) + std::abs(p.width - q.width) +
                                std::abs(p.snout - q.snout) + std::abs(p.dorsal.height - q.dorsal.height) +
                                std::abs(p.tail.fork - q.tail.fork) + std::abs(p.length - q.length);
            double skin = 0;
            // Goes by the length of the first skin and reads the second at the same index, so both
            // bitmaps need the same size.
            for (std::size_t i = 0; i < skins[a].pixels.size(); ++i) {
                skin += std::abs(skins[a].pixels[i] - skins[b].pixels[i]);
            }
            // Turns the sum into a mean difference per byte between 0 and 1, so the picture's size
            // does not matter.
            skin /= 255.0 * static_cast<double>(skins[a].pixels.size());
            // The skin counts four times. A mean difference of 0.03 adds 0.12, so the shapes must
            // then differ by more than 0.03 in sum to pass 0.15.
            EXPECT_GT(shape + static_cast<float>(skin) * 4, 0.15f) << p.name << " and " << q.name;
        }
    }
}

}  // namespace
}  // namespace sw
