/*
 * Generates each boat's geometry in code from one row of a table of sizes, colours and fittings.
 * BuildBoatModel picks the row by name and collects hull, benches or cabin, oars and outboard in
 * one MeshKit, which becomes a single mesh. The steering goes into a second mesh on its own
 * object, so that it can turn apart from the hull. In both, y = 0 is the water, and z runs from
 * minus half the length at the stern to plus half at the bow. Registration walks the same table
 * and gives the asset catalogue one builder per row.
 */
#include "content/models/BoatModels.h"

#include "content/level/MeshKit.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/scene/Engine.h"

namespace sw::content {
namespace {

// What sets one boat apart from the others.
struct BoatLook {
    std::string name;
    float length = 4;
    float beam = 1.5f;       // widest, at the gunwale
    float freeboard = 0.5f;  // gunwale above the water
    float draft = 0.3f;      // keel below the water
    Color hull, hullLow, trim, inside;
    // The wheel is placed by the console that only a cabin brings, so a look that sets wheel needs
    // cabin too. A look with a cabin gets no benches.
    bool oars = false, outboard = false, cabin = false, wheel = false;
    Color cabinColor = kWhite, glass = Rgb(0x2E4E63), metal = Rgb(0x3C4148);
};

// The first row is also the fallback for an unknown name, and each name becomes part of a
// catalogue key. Designated initialisers must follow the order of the fields in BoatLook; a field
// left out keeps its default.
std::vector<BoatLook> Looks() {
    return {
        {.name = "rowing-boat",
         .length = 3.8f,
         .beam = 1.45f,
         .freeboard = 0.45f,
         .draft = 0.25f,
         .hull = Rgb(0xA8744A),
         .hullLow = Rgb(0x7A4E30),
         .trim = Rgb(0xE2D2AE),
         .inside = Rgb(0xC08A58),
         .oars = true},
        {.name = "aluminium-skiff",
         .length = 4.3f,
         .beam = 1.6f,
         .freeboard = 0.5f,
         .draft = 0.25f,
         .hull = Rgb(0xB9C3C9),
         .hullLow = Rgb(0x3F6E8C),
         .trim = Rgb(0x7D8A92),
         .inside = Rgb(0x98A4AB),
         .outboard = true},
        {.name = "fishing-cruiser",
         .length = 5.2f,
         .beam = 1.9f,
         .freeboard = 0.6f,
         .draft = 0.35f,
         .hull = Rgb(0xF2F0EA),
         .hullLow = Rgb(0x1F5F7F),
         .trim = Rgb(0xD9A441),
         .inside = Rgb(0xD8D2C4),
         .outboard = true,
         .cabin = true,
         .wheel = true,
         .cabinColor = Rgb(0xEDEAE2)},
        {.name = "golden-yacht",
         .length = 5.8f,
         .beam = 2.0f,
         .freeboard = 0.65f,
         .draft = 0.35f,
         .hull = Rgb(0xFBF8F0),
         .hullLow = Rgb(0xC9952E),
         .trim = Rgb(0xE8B84A),
         .inside = Rgb(0x9A6B43),
         .cabin = true,
         .wheel = true,
         .cabinColor = Rgb(0xFFFDF6),
         .glass = Rgb(0x24405A),
         .metal = Rgb(0xD6A640)},
    };
}

// The hull's half width at a share of the length from the stern (0) to the bow (1): full aft, narrowing to a point.
float HalfWidth(const BoatLook& look, float t) {
    // Both branches give the full half beam at t = 0.55, so the side has no step there. With a
    // beam of 1.45 the half width is 0.667 at the stern, 0.725 at 0.55, 0.628 at 0.775 and 0 at
    // the bow. The clamp also keeps rounding from pushing bow past 1, which would make the square
    // root NaN.
    const float bow = std::clamp((t - 0.55f) / 0.45f, 0.f, 1.f);
    return look.beam / 2 * (t < 0.55f ? 0.92f + 0.08f * t / 0.55f : std::sqrt(1 - bow * bow));
}

void Hull(MeshKit& kit, const BoatLook& look) {
    constexpr int kStations = 9;
    const float half = look.length / 2;
    // One cross-section of five points, from the gunwale at -x down through the keel at index 2 to
    // the gunwale at +x. The quads, the floor and the stern below rely on this order. At the bow w
    // is 0, so the points fall on one vertical line and the two sides close without an extra face.
    const auto ring = [&](int i) {
        const float t = static_cast<float>(i) / (kStations - 1);
        const float z = -half + t * look.length;
        const float w = HalfWidth(look, t);
        const float sheer = look.freeboard + 0.12f * t * t;  // the bow rises
        // The keel rises to half its depth at the bow: a draft of 0.25 gives -0.25 at the stern
        // and -0.125 at the bow.
        const float keel = -look.draft * (1 - 0.5f * t * t);
        return std::array<Vec3, 5>{Vec3{-w, sheer, z}, Vec3{-w * 0.75f, 0.02f, z}, Vec3{0, keel, z},
                                   Vec3{w * 0.75f, 0.02f, z}, Vec3{w, sheer, z}};
    };
    // Nine stations make eight segments, each joining ring i to ring i + 1, so the loop stops one
    // short of the last ring.
    for (int i = 0; i + 1 < kStations; ++i) {
        const auto a = ring(i), b = ring(i + 1);
        kit.Quad(a[0], b[0], b[1], a[1], look.hull);
        kit.Quad(a[1], b[1], b[2], a[2], look.hullLow);
        kit.Quad(a[2], b[2], b[3], a[3], look.hullLow);
        kit.Quad(a[3], b[3], b[4], a[4], look.hull);
        // The floor inside, and the gunwale's rim.
        const float floor = 0.08f;
        kit.Quad({a[1].x, floor, a[1].z}, {a[3].x, floor, a[3].z}, {b[3].x, floor, b[3].z}, {b[1].x, floor, b[1].z},
                 look.inside);
        for (int side : {0, 4}) {
            const Vec3 p = a[static_cast<std::size_t>(side)], q = b[static_cast<std::size_t>(side)];
            // The rotation lays the box's z axis along the segment from p to q. The extra 0.04
            // makes neighbouring boxes overlap, which hides the joints where the rim bends.
            kit.Box(glm::translate(Mat4{1}, (p + q) / 2.f) * glm::mat4_cast(LookRotation(q - p)),
                    {0.09f, 0.07f, glm::length(q - p) + 0.04f}, look.trim);
        }
    }
    // The segments leave the aft end open. A quad closes it above the two lower side points and a
    // triangle closes it from there down to the keel, matching the hull's two colours.
    const auto stern = ring(0);
    kit.Quad(stern[4], stern[3], stern[1], stern[0], look.hull);
    kit.Triangle(stern[3], stern[2], stern[1], look.hullLow);
    kit.Box(Place({0, look.freeboard + 0.02f, -half + 0.05f}), {look.beam * 0.92f, 0.08f, 0.1f}, look.trim);
}

void Benches(MeshKit& kit, const BoatLook& look) {
    for (float t : {0.25f, 0.55f}) {
        const float z = -look.length / 2 + t * look.length;
        kit.Box(Place({0, look.freeboard * 0.6f, z}), {HalfWidth(look, t) * 1.9f, 0.06f, 0.32f}, look.trim);
    }
}

Object& Part(Object& parent, const char* name, Vec3 at, const std::shared_ptr<Mesh>& mesh) {
    Object& part = Engine::Current().CreateObject(name, &parent);
    part.SetLocalPosition(at);
    auto material = Material::Lit();
    material->SetFloat("_Shine", 0.25f);
    // The hull's sides are single sheets seen from outside and from within, so culling either face
    // would make one view of them vanish.
    material->cull = CullMode::None;
    part.AddComponent<MeshRenderer>(mesh, material);
    return part;
}

}  // namespace

std::vector<std::string> BoatModelNames() {
    std::vector<std::string> names;
    for (const BoatLook& look : Looks()) names.push_back(look.name);
    return names;
}

Object& BuildBoatModel(const std::string& name, Object* parent) {
    Engine& engine = Engine::Current();
    const std::vector<BoatLook> looks = Looks();
    const auto found =
        std::find_if(looks.begin(), looks.end(), [&](const BoatLook& look) { return look.name == name; });
    // An unknown name yields the first row, the rowing boat, instead of failing. The reference
    // points into the local vector looks, which therefore has to live until the build ends.
    const BoatLook& look = found != looks.end() ? *found : looks.front();
    Object& model = engine.CreateObject("Boat " + look.name, parent);
    Object& body = engine.CreateObject("Body", &model);
    const float half = look.length / 2;

    MeshKit kit;
    Hull(kit, look);
    if (!look.cabin) Benches(kit, look);
    if (look.oars) {
        for (float side : {-1.f, 1.f}) {
            // The sign of side mirrors both the position and the tilt, so one set of numbers
            // serves both oars.
            const float x = side * (look.beam / 2 + 0.45f);
            kit.Box(glm::translate(Mat4{1}, Vec3{x, look.freeboard - 0.05f, -0.1f}) *
                        glm::mat4_cast(AngleAxis(side * 18, kForward)),
                    {1.3f, 0.05f, 0.06f}, look.trim);
            kit.Box(Place({side * (look.beam / 2 + 1.05f), look.freeboard - 0.25f, -0.1f}), {0.35f, 0.03f, 0.16f},
                    look.hull);
        }
    }
    if (look.cabin) {
        // The cabin is 1.3 long and its front stands 35% of the length from the stern. For the 5.2
        // long cruiser, front is 1.82 - 2.6 = -0.78 and back is -2.08.
        const float front = 0.35f * look.length - half, back = front - 1.3f;
        const float w = look.beam * 0.72f;
        kit.Box(Place({0, look.freeboard + 0.4f, (front + back) / 2}), {w, 0.8f, front - back}, look.cabinColor);
        // The pane's centre sits 0.01 beyond the wall and the pane is 0.04 thick, so its face
        // stands 0.03 proud and does not flicker against the wall. The side panes do the same.
        kit.Box(Place({0, look.freeboard + 0.62f, front + 0.01f}), {w * 0.86f, 0.36f, 0.04f}, look.glass);
        for (float side : {-1.f, 1.f})
            kit.Box(Place({side * (w / 2 + 0.01f), look.freeboard + 0.62f, (front + back) / 2}),
                    {0.03f, 0.32f, (front - back) * 0.8f}, look.glass);
        kit.Box(Place({0, look.freeboard + 0.84f, (front + back) / 2}), {w + 0.12f, 0.06f, front - back + 0.2f},
                look.trim);
        // The console behind the cabin, where the wheel turns.
        kit.Box(Place({0.35f, look.freeboard + 0.1f, back - 0.3f}), {0.5f, 0.7f, 0.35f}, look.cabinColor.Shaded(0.9f));
    }
    if (look.outboard) {
        kit.Box(Place({0, look.freeboard + 0.05f, -half - 0.15f}), {0.36f, 0.42f, 0.4f}, look.metal);
        kit.Box(Place({0, look.freeboard + 0.3f, -half - 0.15f}), {0.3f, 0.08f, 0.34f}, look.trim);
        // This height and the next are fixed from the water, not from the gunwale, so a higher
        // freeboard does not lift the lower end out.
        kit.Box(Place({0, -0.05f, -half - 0.2f}), {0.1f, 0.75f, 0.14f}, look.metal);
        kit.Box(Place({0, -0.4f, -half - 0.22f}), {0.12f, 0.1f, 0.3f}, look.metal);
    }
    Part(body, "Hull", {0, 0, 0}, kit.Finish());

    // The steering: a wheel on the console of the boats with a cabin, a tiller at the stern of the others. Its local
    // angle is set by the boat while driving.
    MeshKit steering;
    // The steering mesh is built around its own origin and moved here by its object, so a turn of
    // the object happens about the hub or the tiller's inner end.
    Vec3 at{0, look.freeboard + 0.3f, -half + 0.25f};
    if (look.wheel) {
        steering.Cone(Mat4{1}, 0.05f, 0.05f, 0.08f, 6, look.metal);
        steering.Cone(glm::translate(Mat4{1}, {0, 0.02f, 0}), 0.2f, 0.2f, 0.03f, 10, look.trim);
        // Each bar spans the rim's full diameter of 0.4, so three bars at 0, 60 and 120 degrees
        // read as six spokes.
        for (int spoke = 0; spoke < 3; ++spoke) {
            steering.Box(Place({0, 0.04f, 0}, static_cast<float>(spoke) * 60), {0.4f, 0.02f, 0.025f}, look.metal);
        }
        // The 1.6 is the cabin's 1.3 plus the console's 0.3, so the wheel stays over the console;
        // for the cruiser both are at z = -2.38. Change these numbers together.
        at = {0.35f, look.freeboard + 0.5f, 0.35f * look.length - half - 1.6f};
    } else {
        // Leaned so that the wheel's resting angle lays it level, pointing forward from the stern.
        const Mat4 lean = glm::rotate(Mat4{1}, glm::radians(65.346f), kRight);
        // The offset applies before the lean, so the 0.7 long bar starts at the pivot and swings
        // about that end.
        steering.Box(lean * Place({0, 0, 0.35f}), {0.05f, 0.05f, 0.7f}, look.trim);
        steering.Box(lean * Place({0, 0, 0.7f}), {0.07f, 0.07f, 0.14f}, look.metal);
    }
    Part(body, "kierownica", at, steering.Finish());
    return model;
}

void RegisterBoatModels() {
    for (const std::string& name : BoatModelNames()) {
        // The name is captured by value because the list it comes from is gone once this function
        // returns, while the builder may run later.
        AssetCatalog::RegisterTemplate("boats/" + name + "/model",
                                       [name](Object* parent) -> Object& { return BuildBoatModel(name, parent); });
    }
}

}  // namespace sw::content
