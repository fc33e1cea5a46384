#include "FishingFixture.h"

#include "content/Content.h"
#include "content/fishing/FishingContent.h"
#include "core/data/GameData.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerRecords.h"
#include "fishing/float/FloatVisuals.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Kit.h"
#include "support/GraphicsDriver.h"
#include "world/WaterSurface.h"

namespace sw {
namespace {

Object& Plain(const char* name, Object* parent) {
    Object& object = Engine::Current().CreateObject(name, parent);
    return object;
}

// A new player's records, held in memory in place of the cloud's.
class NewPlayerRecords : public PlayerRecords {
public:
    // These answer at once with fixed or default values: no coroutine here awaits anything, so a
    // caller is never held up by the records.
    Task<int> RequestExperience() override { co_return 0; }
    Task<FishSkills> RequestFishSkillsForType(FishType) override { co_return FishSkills{}; }
    Task<PracticalSkills> RequestPracticalSkills() override { co_return PracticalSkills{}; }
    Task<Avatars> RequestAvatarsData() override { co_return Avatars{}; }
    Task<bool> TryChangeActiveAvatar(int) override { co_return false; }
    Task<int> RequestPoints() override { co_return 0; }
    // Nothing is stored between calls, so there is nothing to clear.
    void Reset() override {}
};

}  // namespace

// The flag lasts as long as the process, so the first fixture registers the templates and the
// scene, and later ones return early without registering the same keys twice.
void RegisterFishingStandIns() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // An empty object is enough for code that asks for the tow by its key, and LiveInstances can
    // still count it. The catch panel below works the same way.
    AssetCatalog::RegisterTemplate("fight/towing-mechanic",
                                   [](Object* parent) -> Object& { return Plain("TowingStandIn", parent); });
    AssetCatalog::RegisterTemplate("fishing/catch-panel",
                                   [](Object* parent) -> Object& { return Plain("CatchPanelStandIn", parent); });
    // A plain float: a red-tipped body with the line tied at its top.
    AssetCatalog::RegisterTemplate("equipment/floats/quill-float", [](Object* parent) -> Object& {
        Object& model = Plain("TestFloat", parent);
        Object& body = Plain("Body", &model);
        body.SetLocalScale({0.06f, 0.2f, 0.06f});
        body.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 6, 8), Material::Lit(Rgb(0xD9412E)));
        Object& tie = Plain("Tie", &model);
        // The body's radius of 0.5 scaled by 0.2 reaches 0.1 above its centre, so the tie sits
        // 0.02 over its top.
        tie.SetLocalPosition({0, 0.12f, 0});
        model.AddComponent<LinePoint>().linePoint = tie;
        return model;
    });
    SceneManager::Register(FishingFixture::kScene, BuildFishingLake);
}

// Call this only after the data has been loaded, since it looks up the player's data object.
void ConnectNewPlayerRecords() {
    Data().Get<PlayerSO>("player").SetPlayerRecords(std::make_shared<NewPlayerRecords>());
}

void BuildFishingLake(Scene& scene) {
    Engine& engine = Engine::Current();
    Object& root = engine.CreateObject("ROOT");
    Object& sun = engine.CreateObject("Sun", &root);
    sun.SetEulerAngles({40, -30, 0});
    sun.AddComponent<Light>();

    Object& water = engine.CreateObject("Water", &root);
    water.SetLayer(4);
    water.SetPosition({0, FishingFixture::kWaterHeight, 20});
    water.AddComponent<MeshRenderer>(Mesh::Grid({80, 60}, {8, 6}), Material::Lit(Rgb(0x2C7489)));
    water.AddComponent<BoxCollider>().SetSize({80, 0.02f, 60});
    auto& surface = water.AddComponent<WaterSurface>();
    surface.level = FishingFixture::kWaterHeight;
    // Without swell the surface stays at kWaterHeight, the height at which the water's collider is
    // centred.
    surface.swellHeight = 0;

    Object& shore = engine.CreateObject("Shore", &root);
    shore.SetPosition({0, -0.2f, -6});
    shore.AddComponent<MeshRenderer>(Mesh::Cube({80, 0.6f, 12}), Material::Lit(Rgb(0x6F9450)));
    shore.AddComponent<BoxCollider>().SetSize({80, 0.6f, 12});

    Object& player = engine.CreateObject("Player", &root);
    player.SetTag("Player");
    // The shore is 0.6 thick and centred at -0.2, so its top is at 0.1, where the player stands.
    // It ends at z = 0, one unit ahead of the player.
    player.SetPosition({0, 0.1f, -1});
    Object& castingData = engine.CreateObject("CastingData", &player);
    castingData.SetLocalPosition({0.3f, 1.8f, 0.6f});

    Object& camera = engine.CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.SetParent(&player);
    camera.SetLocalPosition({0, 1.7f, -0.3f});
    camera.SetLocalEulerAngles({12, 0, 0});
    camera.AddComponent<Camera>();

    Object& rodHand = engine.CreateObject("RodHand", &camera);
    rodHand.SetTag("RodHand");
    rodHand.SetLocalPosition({0.35f, -0.35f, 0.6f});
    Object& arms = engine.CreateObject("Arms", &rodHand);
    auto controller = std::make_shared<AnimatorController>();
    // Only parameters are added, no states: code can set these by name, but no clip plays.
    controller->AddBool("idle").AddBool("isWin").AddBool("fishHold").AddBool("isCasting");
    arms.AddComponent<Animator>().SetController(controller);
    Object& rod = engine.CreateObject("Rod", &arms);
    rod.SetLocalEulerAngles({-35, 0, 0});
    rod.AddComponent<MeshRenderer>(Mesh::Cube({0.02f, 0.02f, 1.6f}), Material::Lit(Rgb(0x4A3320)));
    Object& tip = engine.CreateObject("RodEnd", &rod);
    // Half of the rod's length of 1.6, which puts the point at the end of its mesh.
    tip.SetLocalPosition({0, 0, 0.8f});

    Object& hud = ui::Screen("HUD", 5).Build();
    MapSO& map = Data().Get<MapSO>("maps/forest-lake");
    // This passes on the objects built above, so it has to come after them. The time of day is
    // fixed to Day here.
    content::LevelScene level{scene, map, TimeOfDay::Day, root, player, castingData, rodHand, camera, hud};
    content::FurnishFishing(level);
}

FishingFixture::FishingFixture() {
    runtime = std::make_unique<Runtime>(
        RuntimeOptions{.windowSize = {1280, 720}, .headless = true, .dataDirectory = data.Path(), .seed = 11});
    KeepGraphicsDriverLoaded();
    content::RegisterAll();
    RegisterFishingStandIns();
    // The lookups through Hub() and the records below need loaded data, and the map and records
    // are in place before the scene is built, so its objects can use them from their first frame.
    runtime->LoadContent(GameData::Load);
    Hub().SetMap(Data().Get<MapSO>("maps/forest-lake"));
    ConnectNewPlayerRecords();
    runtime->GetEngine().GetScenes().Load(kScene, LoadMode::Single);
    Step(0.1);
}

FishingFixture::~FishingFixture() = default;

void FishingFixture::Step(double seconds) {
    // Rounds to the nearest frame at 60 a second, so 0.1 gives 6. At least one frame runs, even
    // for Step(0).
    const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
    for (int i = 0; i < frames; ++i) runtime->Frame(1.0 / 60, false);
}

FishingDataSO& FishingFixture::Hub() const { return Data().Get<FishingDataSO>("fishing-data"); }

FishingEquipmentSO& FishingFixture::Equipment() const { return Data().Get<FishingEquipmentSO>("equipment/player"); }

Object& FishingFixture::Find(std::string_view name) const {
    Object* found = nullptr;
    runtime->GetEngine().ForEachObject([&](Object& object) {
        // The walk goes on after a match, and the check on found keeps the first of several
        // objects with the same name.
        if (!found && object.GetName() == name) found = &object;
    });
    // Throwing names the missing object in the failure, and lets the function return a reference
    // that is never null.
    if (!found) throw std::runtime_error("No object named " + std::string(name));
    return *found;
}

int FishingFixture::LiveInstances(std::string_view key) const {
    int count = 0;
    // Adds one for each live entry with this key, so three live copies of one template count as 3.
    for (const AssetReference& live : Assets().GetLiveTemplates()) count += live.key == key;
    return count;
}

}  // namespace sw
