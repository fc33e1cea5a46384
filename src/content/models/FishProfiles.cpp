/*
 * Builds a fixed table of fish descriptions once, during static initialisation, and hands it out
 * read-only, either whole or one entry at a time by name. An entry is filled in layers: Make
 * writes a few common fins, then the species' lambda runs, which may first call a family function
 * for shared values and then sets what differs, ending with the skin. Later writes win, so a
 * family call placed after a species' own values would undo them. Nothing alters the table once it
 * is built, so references and pointers into it stay good until static objects are destroyed.
 */
#include <functional>

#include "content/models/FishProfile.h"

namespace sw::content {
namespace {

using Shape = std::function<void(FishProfile&)>;

// Starts from FishProfile's own defaults, adds the common fins, then lets shape overwrite whatever
// it likes. The function is called before Make returns and is not kept, so a temporary
// std::function made from a lambda is fine here. An empty one would throw std::bad_function_call
// while the table is being built.
FishProfile Make(std::string name, const Shape& shape) {
    FishProfile fish;
    fish.name = std::move(name);
    // Most fish have these fins; a species moves or drops them.
    fish.dorsal = {0.38f, 0.18f, 0.13f, 0.6f};
    // Salmonid, Gadoid, Cyprinid and Catfish leave this fin alone, so a change here reaches their
    // species too, unless the lambda sets its own, as the brown bullhead's does. The chub takes
    // its dorsal and pelvic fins from this block as well.
    fish.pectoral = {0.2f, 0.07f, 0.1f, 0.8f};
    fish.pelvic = {0.48f, 0.05f, 0.07f, 0.7f};
    fish.anal = {0.72f, 0.1f, 0.08f, 0.6f};
    // Has to come after the fins above. Run earlier, the species' fins would be overwritten by the
    // common ones, and a fin cleared with {} would come back.
    shape(fish);
    return fish;
}

// The salmon family: a small fatty fin behind the dorsal, a streamlined body.
void Salmonid(FishProfile& f) {
    // These values reach every species whose lambda starts with Salmonid. A species then replaces
    // single fields: the brook trout raises this depth from 0.22 to 0.24 and keeps the width of
    // 0.11.
    f.depth = 0.22f;
    f.width = 0.11f;
    f.deepestAt = 0.38f;
    f.dorsal = {0.38f, 0.13f, 0.12f, 0.5f};
    // Make does not set this fin, so a species that skips Salmonid has to set it itself, as the
    // brown bullhead and channel catfish do. Otherwise it keeps whatever FishProfile starts with.
    f.adipose = {0.76f, 0.04f, 0.035f, 0.6f};
    f.pelvic = {0.52f, 0.05f, 0.07f, 0.7f};
    f.anal = {0.74f, 0.08f, 0.08f, 0.5f};
    // Of the species built on Salmonid, only the arctic char keeps this tail; the others assign
    // their own, so a change here shows in that one fish.
    f.tail = {0.32f, 0.17f, 0.3f};
    f.jaw = 0.09f;
}

// The cod family: three dorsals, two anal fins.
void Gadoid(FishProfile& f) {
    // Shared by the Atlantic cod, pollack and whiting, each of which then sets its own depth. The
    // width and the fins below, apart from the tail, stay as written here for all three.
    f.depth = 0.21f;
    f.width = 0.12f;
    f.deepestAt = 0.3f;
    f.snout = 0.5f;
    // In each dorsal the first two numbers add up to less than the first number of the next one:
    // 0.27 + 0.12 = 0.39 before 0.44, then 0.44 + 0.17 = 0.61 before 0.66. The other profiles with
    // a second dorsal keep the same spacing, so check the sum when moving one.
    f.dorsal = {0.27f, 0.12f, 0.1f, 0.3f};
    f.dorsal2 = {0.44f, 0.17f, 0.08f, 0.3f};
    f.dorsal3 = {0.66f, 0.15f, 0.07f, 0.3f};
    // The two anal fins repeat the first two numbers of the second and third dorsals, 0.44 with
    // 0.17 and 0.66 with 0.15. Move a pair together to keep the upper and lower fins matched.
    f.anal = {0.44f, 0.17f, 0.07f, 0.3f};
    f.anal2 = {0.66f, 0.15f, 0.06f, 0.3f};
    f.pelvic = {0.2f, 0.04f, 0.06f, 0.5f};
    f.tail = {0.3f, 0.13f, 0.05f};
    f.eyeSize = 0.04f;
}

// Carp and their kin: a deep bronze body of large scales.
void Cyprinid(FishProfile& f) {
    // Called for the common bream, common carp, crucian carp and koi only. The asp, barbel, chub,
    // grass carp, roach, rudd and tench spell out their own shape, so a change here does not reach
    // them. No dorsal is set here either; each of the four callers gives its own.
    f.depth = 0.3f;
    f.width = 0.13f;
    f.deepestAt = 0.38f;
    f.hump = 0.15f;
    f.snout = 0.4f;
    // Holds only until the species assigns f.skin as a whole, which drops this value in favour of
    // the one in its initializer: 0.8 for the common carp, 0.25 for the koi.
    f.skin.scales = 0.55f;
    f.tail = {0.34f, 0.17f, 0.45f};
}

// Catfish: a flat wide head, whiskers, a long anal fin.
void Catfish(FishProfile& f) {
    // Sets the head, body and eyes but no fins and no barbels. A species that calls it must add
    // those itself; without its own anal fin it would keep the short one from Make, {0.72, 0.1,
    // 0.08, 0.6}.
    f.depth = 0.17f;
    f.width = 0.15f;
    f.deepestAt = 0.22f;
    f.snout = 0.25f;
    f.flatHead = 0.8f;
    f.tailRoot = 0.45f;
    f.eyeSize = 0.018f;
    f.eyeHigh = 0.55f;
    f.eyeAt = 0.07f;
    f.jaw = 0.1f;
    // These three skin values are replaced along with the rest of the skin when a species assigns
    // f.skin, so the callers of this function list scales, lateralLine and shine again.
    f.skin.scales = 0;
    f.skin.lateralLine = 0.1f;
    f.skin.shine = 0.7f;
}

// Flatfish lie on one side, both eyes on the upper: a deep, thin oval fringed by long fins.
void Flatfish(FishProfile& f) {
    // Set in this function alone, so a species becomes a flatfish by calling it. The halibut and
    // the flounder do, and both add a tail, which is not given here.
    f.flatfish = true;
    f.depth = 0.46f;
    f.width = 0.06f;
    f.deepestAt = 0.45f;
    f.snout = 0.45f;
    f.tailRoot = 0.22f;
    f.dorsal = {0.1f, 0.78f, 0.07f, 0.2f};
    f.anal = {0.3f, 0.6f, 0.07f, 0.2f};
    // Assigning {} puts the fin back to its type's default and so removes the values Make wrote.
    // Leaving the line out would not drop the fin; it would keep Make's.
    f.pelvic = {};
    f.pectoral = {0.22f, 0.05f, 0.07f, 0.7f};
    f.eyeHigh = 0.4f;
    f.eyeSize = 0.032f;
    f.skin.scales = 0.1f;
}

// Filled during static initialisation from captureless lambdas that depend on nothing but the
// functions above. Entries stand in alphabetical order by name, which helps the reader but is not
// needed by the lookup. Names must be unique, since a second entry with the same name could never
// be found by name.
const std::vector<FishProfile> kProfiles = {
    Make("arctic-char",
         [](FishProfile& f) {
             // Takes the whole body and all its fins from Salmonid unchanged, so any edit to that
             // function shows here in full. Only the skin is its own.
             Salmonid(f);
             // Replaces the whole skin, not just the fields named: one left out goes back to its
             // default, even if a family function had set it. Anything to be kept from the family
             // must be listed again. The designators must also follow the order in which the
             // members are declared, or the code does not compile.
             f.skin = {.back = Rgb(0x4A5648),
                       .side = Rgb(0x8A8C78),
                       .belly = Rgb(0xE86A34),
                       .fin = Rgb(0xC8502C),
                       .finTip = Rgb(0xF4F0E8),
                       .bellyLine = -0.05f,
                       .spots = 14,
                       .spotSize = 0.035f,
                       .spotColor = Rgb(0xF0B8A0),
                       .spotsBelow = -0.2f,
                       .scales = 0.05f};
         }),
    Make("asp",
         [](FishProfile& f) {
             // No family function is called, so fields not mentioned come from FishProfile's
             // defaults, and the pectoral and pelvic fins come from Make.
             f.depth = 0.2f;
             f.width = 0.09f;
             f.snout = 0.75f;
             // The field takes both signs: positive here and in the rudd, negative in the barbel,
             // bream, common carp, koi, grayling and whitefish. Turning the sign round is
             // therefore a real change of shape, not a slip that the code would catch.
             f.mouth = 0.55f;
             f.jaw = 0.11f;
             f.jawOut = 0.02f;
             f.dorsal = {0.42f, 0.1f, 0.13f, 0.5f};
             f.anal = {0.66f, 0.14f, 0.08f, 0.5f};
             // The third number of a tail is signed as well. It reaches 0.9 in the mackerel and
             // goes below zero in the burbot, conger eel, flounder, tench and wels catfish.
             f.tail = {0.34f, 0.18f, 0.7f};
             f.skin = {.back = Rgb(0x405868),
                       .side = Rgb(0xB8C4C8),
                       .belly = Rgb(0xF0F2F0),
                       .fin = Rgb(0x7A8890),
                       .finTip = Rgb(0xC07860),
                       .scales = 0.3f};
         }),
    Make("atlantic-cod",
         [](FishProfile& f) {
             // Must stay first: the depth of 0.23 below replaces the family's 0.21, and in the
             // opposite order the fish would end up with 0.21.
             Gadoid(f);
             f.depth = 0.23f;
             // Gadoid gives no chin barbel, so the cod adds one here while the pollack and whiting
             // go without this setting. Wherever a profile sets a barbel count it sets the
             // matching length too; keep the two together.
             f.chinBarbels = 1;
             f.chinBarbelLength = 0.06f;
             f.skin = {.back = Rgb(0x6A6A40),
                       .side = Rgb(0xA8A070),
                       .belly = Rgb(0xEEEADA),
                       .fin = Rgb(0x8A8458),
                       .finTip = Rgb(0x8A8458),
                       .spots = 26,
                       .spotSize = 0.025f,
                       .spotColor = Rgb(0x5A4A2A),
                       .spotsBelow = 0.0f,
                       .scales = 0.05f,
                       .lateralLine = -0.7f};
         }),
    Make("atlantic-halibut",
         [](FishProfile& f) {
             // The long fringing fins and the flat body come from Flatfish; the lines below make
             // this fish less deep, 0.4 in place of 0.46, and raise the snout value from 0.45 to
             // 0.6.
             Flatfish(f);
             f.length = 1.0f;
             f.depth = 0.4f;
             f.snout = 0.6f;
             f.jaw = 0.1f;
             f.tail = {0.3f, 0.14f, 0.3f};
             // Back and side share one colour. Where a skin gives both bellyLine and backLine,
             // bellyLine is the lower of the two: -1.2 and -1.1 here, -0.3 and -0.2 for the
             // thornback ray, 0.15 and 0.35 for the mackerel. The flounder uses this same pair, so
             // adjust both fish together.
             f.skin = {.back = Rgb(0x4A4434),
                       .side = Rgb(0x4A4434),
                       .belly = Rgb(0x5A5240),
                       .fin = Rgb(0x3E382A),
                       .finTip = Rgb(0x3E382A),
                       .bellyLine = -1.2f,
                       .backLine = -1.1f,
                       .spots = 8,
                       .spotSize = 0.06f,
                       .spotColor = Rgb(0x3A3428),
                       .spotsBelow = -1,
                       .scales = 0.05f,
                       .lateralLine = 0.3f};
         }),
    Make("atlantic-salmon",
         [](FishProfile& f) {
             // Depth, width, jaw and every fin but the tail stay as Salmonid sets them. The tail
             // below repeats the family's first two numbers and halves the third, from 0.3 to
             // 0.15.
             Salmonid(f);
             f.length = 0.9f;
             // Left out by most of the salmon family: only this fish, the chinook at 0.035 and the
             // sockeye at 0.04 set it.
             f.kype = 0.02f;
             f.tail = {0.32f, 0.17f, 0.15f};
             f.skin = {.back = Rgb(0x3A5060),
                       .side = Rgb(0xC4CCD0),
                       .belly = Rgb(0xF4F4F2),
                       .fin = Rgb(0x5A6870),
                       .finTip = Rgb(0x5A6870),
                       .bellyLine = -0.1f,
                       .spots = 12,
                       .spotSize = 0.022f,
                       .spotColor = Rgb(0x18202A),
                       .spotsBelow = 0.35f,
                       .scales = 0.15f};
         }),
    Make("barbel",
         [](FishProfile& f) {
             // Pelvic, pectoral and anal fins are left to Make; the dorsal and the tail are given
             // below.
             f.depth = 0.2f;
             f.width = 0.12f;
             f.hump = 0.25f;
             f.snout = 0.65f;
             f.mouth = -0.8f;
             f.lipBarbels = 2;
             f.lipBarbelLength = 0.06f;
             f.dorsal = {0.4f, 0.12f, 0.14f, 0.4f};
             f.tail = {0.32f, 0.17f, 0.5f};
             f.skin = {.back = Rgb(0x5A5A34),
                       .side = Rgb(0xB09A60),
                       .belly = Rgb(0xE8DCB8),
                       .fin = Rgb(0xC06A3A),
                       .finTip = Rgb(0xB05A30),
                       .scales = 0.45f};
         }),
    Make("bluegill",
         [](FishProfile& f) {
             // The deepest body in the table, 0.52 against 0.46 for the flatfish family, with
             // longer dorsal and anal fins to go with it: 0.45 and 0.25 in place of Make's 0.18
             // and 0.1.
             f.length = 0.5f;
             f.depth = 0.52f;
             f.width = 0.12f;
             f.deepestAt = 0.4f;
             f.snout = 0.35f;
             f.eyeSize = 0.05f;
             f.jaw = 0.05f;
             f.dorsal = {0.32f, 0.45f, 0.13f, 0.2f};
             f.anal = {0.58f, 0.25f, 0.11f, 0.3f};
             f.pectoral = {0.25f, 0.08f, 0.16f, 0.9f};
             f.tail = {0.4f, 0.16f, 0.25f};
             // Some skin fields work as a group and are given together: bars with barWidth and
             // barColor, and headTo with headColor. Setting one alone would mix it with defaults
             // for the others.
             f.skin = {.back = Rgb(0x3E5030),
                       .side = Rgb(0x7A8A50),
                       .belly = Rgb(0xF0A040),
                       .fin = Rgb(0x4A5A38),
                       .finTip = Rgb(0x4A5A38),
                       .bars = 7,
                       .barWidth = 0.45f,
                       .barColor = Rgb(0x3A4A3A),
                       .scales = 0.4f,
                       .headTo = 0.18f,
                       .headColor = Rgb(0x506A8A)};
         }),
    Make("brook-trout",
         [](FishProfile& f) {
             // The depth and tail below replace the family's values, while the small fin behind
             // the dorsal and the other fins stay.
             Salmonid(f);
             f.length = 0.6f;
             f.depth = 0.24f;
             f.tail = {0.32f, 0.16f, 0.05f};
             f.skin = {.back = Rgb(0x2E4A32),
                       .side = Rgb(0x6E7E50),
                       .belly = Rgb(0xE07A3A),
                       .fin = Rgb(0xD86A30),
                       .finTip = Rgb(0xF8F4EC),
                       .bellyLine = -0.15f,
                       .spots = 18,
                       .spotSize = 0.018f,
                       .spotColor = Rgb(0xE03A30),
                       .spotHalo = Rgb(0x6A90D0),
                       .spotsBelow = -0.1f,
                       .waves = 12,
                       .scales = 0.0f};
         }),
    Make("brown-bullhead",
         [](FishProfile& f) {
             // Brings the flat head, the small high eyes and the jaw. Everything below is either
             // missing from Catfish, such as barbels and fins, or differs from it in depth.
             Catfish(f);
             f.length = 0.45f;
             f.depth = 0.22f;
             // Equal to the family's width but written out, so a later change of width in Catfish
             // would not reach this fish. The wels catfish does the same.
             f.width = 0.15f;
             f.lipBarbels = 2;
             f.lipBarbelLength = 0.12f;
             f.chinBarbels = 4;
             f.chinBarbelLength = 0.07f;
             f.dorsal = {0.32f, 0.08f, 0.14f, 0.3f};
             // Catfish sets no such fin, so this species and the channel catfish add their own,
             // while the wels catfish stays with the FishProfile default.
             f.adipose = {0.72f, 0.06f, 0.04f, 0.5f};
             f.anal = {0.62f, 0.2f, 0.08f, 0.3f};
             f.pectoral = {0.2f, 0.07f, 0.11f, 0.8f};
             f.tail = {0.28f, 0.14f, 0.05f};
             f.skin = {.back = Rgb(0x3A3020),
                       .side = Rgb(0x6A5430),
                       .belly = Rgb(0xD8C890),
                       .fin = Rgb(0x3A3020),
                       .finTip = Rgb(0x3A3020),
                       .spots = 10,
                       .spotSize = 0.05f,
                       .spotColor = Rgb(0x2A2418),
                       .spotsBelow = -0.2f,
                       .scales = 0,
                       .lateralLine = 0.05f,
                       .shine = 0.7f};
         }),
    Make("brown-trout",
         [](FishProfile& f) {
             // Only the tail departs from the family's shape, and there only slightly: 0.16 for
             // 0.17 and 0.1 for 0.3. Any other change to the body in Salmonid shows here.
             Salmonid(f);
             f.tail = {0.32f, 0.16f, 0.1f};
             f.skin = {.back = Rgb(0x5A4A2A),
                       .side = Rgb(0xC0A060),
                       .belly = Rgb(0xF0E2B8),
                       .fin = Rgb(0x8A7040),
                       .finTip = Rgb(0xC08040),
                       .spots = 16,
                       .spotSize = 0.026f,
                       .spotColor = Rgb(0x2A1A10),
                       .spotHalo = Rgb(0xE8DCC0),
                       .spotsBelow = -0.25f,
                       .scales = 0.0f,
                       .lateralLine = 0.1f};
         }),
    Make("burbot",
         [](FishProfile& f) {
             // Shaped without Gadoid, since this fish has two dorsals and one anal fin. Calling it
             // would mean clearing dorsal3 and anal2 afterwards, because they would otherwise
             // remain.
             f.depth = 0.15f;
             f.width = 0.12f;
             f.deepestAt = 0.25f;
             f.snout = 0.35f;
             f.flatHead = 0.4f;
             f.tailRoot = 0.5f;
             f.chinBarbels = 1;
             f.chinBarbelLength = 0.05f;
             f.dorsal = {0.3f, 0.08f, 0.06f, 0.3f};
             // The long second dorsal and the anal fin stop level: 0.42 + 0.55 and 0.45 + 0.52
             // both give 0.97. When one is moved, adjust its second number so that the sums still
             // agree.
             f.dorsal2 = {0.42f, 0.55f, 0.06f, 0.2f};
             f.anal = {0.45f, 0.52f, 0.06f, 0.2f};
             f.pelvic = {0.17f, 0.03f, 0.06f, 0.4f};
             f.tail = {0.18f, 0.12f, -0.4f};
             f.skin = {.back = Rgb(0x4A4228),
                       .side = Rgb(0x8A7A40),
                       .belly = Rgb(0xD8CC98),
                       .fin = Rgb(0x5A5030),
                       .finTip = Rgb(0x5A5030),
                       .patches = 5,
                       .patchColor = Rgb(0x3A3020),
                       .patchColor2 = Rgb(0x9A8A50),
                       .scales = 0,
                       .lateralLine = 0.05f,
                       .shine = 0.65f};
         }),
    Make("channel-catfish",
         [](FishProfile& f) {
             // Three family values are replaced below: depth 0.17 by 0.18, width 0.15 by 0.13 and
             // snout 0.25 by 0.4. The flat head, tail root, eyes and jaw remain.
             Catfish(f);
             f.depth = 0.18f;
             f.width = 0.13f;
             f.snout = 0.4f;
             f.lipBarbels = 2;
             f.lipBarbelLength = 0.14f;
             f.chinBarbels = 4;
             f.chinBarbelLength = 0.06f;
             f.dorsal = {0.3f, 0.08f, 0.13f, 0.3f};
             f.adipose = {0.74f, 0.05f, 0.04f, 0.5f};
             f.anal = {0.6f, 0.24f, 0.07f, 0.3f};
             f.tail = {0.32f, 0.17f, 0.75f};
             f.skin = {.back = Rgb(0x4A5868),
                       .side = Rgb(0x90A0AC),
                       .belly = Rgb(0xEEEEEA),
                       .fin = Rgb(0x5A6470),
                       .finTip = Rgb(0x5A6470),
                       .spots = 12,
                       .spotSize = 0.016f,
                       .spotColor = Rgb(0x202830),
                       .spotsBelow = -0.1f,
                       .scales = 0,
                       .lateralLine = 0.05f,
                       .shine = 0.75f};
         }),
    Make("chinook-salmon",
         [](FishProfile& f) {
             // Replaces the family's depth and tail, and adds a kype and jawOut, which Salmonid
             // does not set.
             Salmonid(f);
             f.length = 1.0f;
             f.depth = 0.25f;
             f.kype = 0.035f;
             f.jawOut = 0.01f;
             f.tail = {0.34f, 0.17f, 0.1f};
             // The three band fields belong together and appear only here and in the rainbow
             // trout. Other skins leave them out and so get the defaults.
             f.skin = {.back = Rgb(0x2E4A48),
                       .side = Rgb(0xA8B0A8),
                       .belly = Rgb(0xF0F0EC),
                       .fin = Rgb(0x3A4A48),
                       .finTip = Rgb(0x3A4A48),
                       .spots = 24,
                       .spotSize = 0.02f,
                       .spotColor = Rgb(0x101818),
                       .spotsBelow = 0.2f,
                       .scales = 0.1f,
                       .bandHeight = -0.05f,
                       .bandWidth = 0.25f,
                       .bandColor = Rgb(0xA07870)};
         }),
    Make("chub",
         [](FishProfile& f) {
             // Leaves its length to the FishProfile default and its dorsal, pectoral and pelvic
             // fins to Make, so only the anal fin and tail are its own.
             f.depth = 0.22f;
             f.width = 0.14f;
             f.deepestAt = 0.33f;
             f.snout = 0.3f;
             f.eyeSize = 0.038f;
             f.jaw = 0.1f;
             f.anal = {0.68f, 0.1f, 0.1f, 0.3f};
             f.tail = {0.32f, 0.16f, 0.35f};
             f.skin = {.back = Rgb(0x3E4A40),
                       .side = Rgb(0xA8A890),
                       .belly = Rgb(0xEEEAE0),
                       .fin = Rgb(0xD0603A),
                       .finTip = Rgb(0x3A3A3A),
                       .scales = 0.85f};
         }),
    Make("common-bream",
         [](FishProfile& f) {
             // Only the body width, depth, snout, hump and similar numbers are changed below;
             // since all the values this family function sets for the body are replaced, later
             // edits to them there do not show in this fish.
             Cyprinid(f);
             f.depth = 0.42f;
             f.width = 0.08f;
             f.deepestAt = 0.42f;
             f.hump = 0.35f;
             f.snout = 0.45f;
             f.mouth = -0.45f;
             f.eyeSize = 0.03f;
             f.dorsal = {0.42f, 0.11f, 0.16f, 0.4f};
             f.anal = {0.5f, 0.36f, 0.08f, 0.2f};
             f.tail = {0.36f, 0.18f, 0.55f};
             f.skin = {.back = Rgb(0x4A4630),
                       .side = Rgb(0xA8905A),
                       .belly = Rgb(0xE0D4B0),
                       .fin = Rgb(0x4A4A44),
                       .finTip = Rgb(0x3A3A38),
                       .scales = 0.4f};
         }),
    Make("common-carp",
         [](FishProfile& f) {
             // The one caller of Cyprinid that keeps both its body shape and its tail; the dorsal
             // below takes the place of Make's short one, 0.36 against 0.18 in the second number.
             Cyprinid(f);
             f.length = 0.9f;
             f.lipBarbels = 2;
             f.lipBarbelLength = 0.03f;
             f.mouth = -0.25f;
             f.dorsal = {0.36f, 0.36f, 0.1f, 0.2f};
             f.skin = {.back = Rgb(0x4A4628),
                       .side = Rgb(0xB8903A),
                       .belly = Rgb(0xE8D49A),
                       .fin = Rgb(0x8A6A3A),
                       .finTip = Rgb(0xA0503A),
                       .scales = 0.8f};
         }),
    Make("conger-eel",
         [](FishProfile& f) {
             // Replaces all four of Make's fins, the pelvic with an empty one. It is also the only
             // profile that sets squareness, so the other fish follow that field's default.
             f.length = 1.3f;
             f.depth = 0.08f;
             f.width = 0.075f;
             f.deepestAt = 0.2f;
             f.snout = 0.45f;
             f.tailRoot = 0.35f;
             f.squareness = 0;
             f.jaw = 0.06f;
             f.eyeSize = 0.018f;
             // Both long fins run out to exactly 1: 0.2 + 0.8 for the dorsal and 0.4 + 0.6 for the
             // anal. Moving the first number back without shortening the second would carry the
             // sum past 1.
             f.dorsal = {0.2f, 0.8f, 0.035f, 0.1f};
             f.anal = {0.4f, 0.6f, 0.03f, 0.1f};
             f.pelvic = {};
             f.pectoral = {0.12f, 0.03f, 0.04f, 0.6f};
             f.tail = {0.06f, 0.05f, -0.6f};
             f.skin = {.back = Rgb(0x3A4048),
                       .side = Rgb(0x6A7278),
                       .belly = Rgb(0xC8C8C0),
                       .fin = Rgb(0x2A3036),
                       .finTip = Rgb(0x101418),
                       .scales = 0,
                       .lateralLine = 0.3f,
                       .shine = 0.8f};
         }),
    Make("crucian-carp",
         [](FishProfile& f) {
             // Of the family's shape only deepestAt and the width survive, and the width is
             // written out again below with the same 0.13.
             Cyprinid(f);
             f.length = 0.45f;
             f.depth = 0.42f;
             f.width = 0.13f;
             f.hump = 0.2f;
             f.snout = 0.35f;
             f.dorsal = {0.36f, 0.32f, 0.11f, 0.2f};
             f.tail = {0.34f, 0.15f, 0.2f};
             f.skin = {.back = Rgb(0x4A4A28),
                       .side = Rgb(0xC09A3E),
                       .belly = Rgb(0xE8D090),
                       .fin = Rgb(0x8A6A38),
                       .finTip = Rgb(0x8A5A30),
                       .scales = 0.7f};
         }),
    Make("flounder",
         [](FishProfile& f) {
             // Keeps the family's depth, snout and fringing fins, and adds just a length and a
             // tail.
             Flatfish(f);
             f.length = 0.45f;
             f.tail = {0.28f, 0.13f, -0.3f};
             f.skin = {.back = Rgb(0x6A5638),
                       .side = Rgb(0x6A5638),
                       .belly = Rgb(0x7A6444),
                       .fin = Rgb(0x5A4A30),
                       .finTip = Rgb(0x5A4A30),
                       .bellyLine = -1.2f,
                       .backLine = -1.1f,
                       .spots = 12,
                       .spotSize = 0.03f,
                       .spotColor = Rgb(0xC06A30),
                       .spotsBelow = -1,
                       .scales = 0.05f,
                       .lateralLine = 0.3f};
         }),
    Make("garfish",
         [](FishProfile& f) {
             f.length = 0.8f;
             f.depth = 0.07f;
             f.width = 0.06f;
             f.deepestAt = 0.5f;
             f.snout = 1;
             f.tailRoot = 0.55f;
             // Set for this fish alone, together with an eyeAt of the same 0.2, which is well
             // behind the 0.07 of the catfish family. Look at both values when changing either.
             f.beak = 0.2f;
             f.eyeSize = 0.02f;
             f.eyeAt = 0.2f;
             f.dorsal = {0.72f, 0.14f, 0.05f, 0.3f};
             f.anal = {0.7f, 0.15f, 0.05f, 0.3f};
             f.pelvic = {0.55f, 0.03f, 0.03f, 0.5f};
             f.pectoral = {0.25f, 0.03f, 0.04f, 0.7f};
             f.tail = {0.16f, 0.09f, 0.7f};
             f.skin = {.back = Rgb(0x2A6A78),
                       .side = Rgb(0x8ACACA),
                       .belly = Rgb(0xF0F6F4),
                       .fin = Rgb(0x3A7A84),
                       .finTip = Rgb(0x3A7A84),
                       .scales = 0,
                       .lateralLine = 0,
                       .shine = 0.85f};
         }),
    Make("grass-carp",
         [](FishProfile& f) {
             // Does not call Cyprinid despite its name, so its hump stays at the FishProfile
             // default and its depth of 0.2 is independent of that function's 0.3.
             f.length = 1.0f;
             f.depth = 0.2f;
             f.width = 0.13f;
             f.deepestAt = 0.4f;
             f.snout = 0.3f;
             f.flatHead = 0.3f;
             f.dorsal = {0.42f, 0.11f, 0.12f, 0.4f};
             f.tail = {0.3f, 0.16f, 0.4f};
             f.skin = {.back = Rgb(0x4A5236),
                       .side = Rgb(0x9A9A70),
                       .belly = Rgb(0xE8E4CC),
                       .fin = Rgb(0x5A5A46),
                       .finTip = Rgb(0x4A4A3A),
                       .scales = 0.9f};
         }),
    Make("grayling",
         [](FishProfile& f) {
             Salmonid(f);
             f.length = 0.5f;
             f.snout = 0.5f;
             f.mouth = -0.3f;
             // Takes the place of the family's dorsal. Its third number, 0.22, is the largest of
             // any dorsal in the table; the family's is 0.12.
             f.dorsal = {0.3f, 0.32f, 0.22f, 0.35f};
             f.tail = {0.32f, 0.16f, 0.5f};
             // The three stripes share one stripeColor and one stripeWidth, so they cannot be
             // coloured or sized separately here. The largemouth bass uses the same field with a
             // single value.
             f.skin = {.back = Rgb(0x4A5260),
                       .side = Rgb(0xA8ACB0),
                       .belly = Rgb(0xECECE8),
                       .fin = Rgb(0x8A4A6A),
                       .finTip = Rgb(0xC04A50),
                       .spots = 6,
                       .spotSize = 0.018f,
                       .spotColor = Rgb(0x1A1A1A),
                       .spotsBelow = 0.0f,
                       .stripes = {0.35f, 0.1f, -0.15f},
                       .stripeColor = Rgb(0x5A6070),
                       .stripeWidth = 0.04f,
                       .scales = 0.6f};
         }),
    Make("koi",
         [](FishProfile& f) {
             // The barbels and mouth below match those of the common carp but are written
             // separately, so a change to one fish does not carry over to the other.
             Cyprinid(f);
             f.length = 0.7f;
             f.lipBarbels = 2;
             f.lipBarbelLength = 0.03f;
             f.mouth = -0.25f;
             f.dorsal = {0.36f, 0.34f, 0.1f, 0.2f};
             f.tail = {0.36f, 0.19f, 0.4f};
             f.skin = {.back = Rgb(0xF2EEE6),
                       .side = Rgb(0xF4F0E8),
                       .belly = Rgb(0xF8F6F0),
                       .fin = Rgb(0xF0E8E0),
                       .finTip = Rgb(0xE88040),
                       .patches = 3,
                       .patchColor = Rgb(0xE8561E),
                       .patchColor2 = Rgb(0x1A1A1E),
                       .scales = 0.25f,
                       .lateralLine = 0,
                       .shine = 0.7f};
         }),
    Make("lake-trout",
         [](FishProfile& f) {
             // The tail's third number rises from the family's 0.3 to 0.75, the highest among the
             // species built on Salmonid.
             Salmonid(f);
             f.length = 0.9f;
             f.snout = 0.6f;
             f.tail = {0.34f, 0.18f, 0.75f};
             f.skin = {.back = Rgb(0x3A4A44),
                       .side = Rgb(0x6A7A70),
                       .belly = Rgb(0xE8E4D8),
                       .fin = Rgb(0x5A5A48),
                       .finTip = Rgb(0xE8E0D0),
                       .spots = 30,
                       .spotSize = 0.02f,
                       .spotColor = Rgb(0xE8E4D0),
                       .spotsBelow = -0.3f,
                       .scales = 0,
                       .lateralLine = 0.05f};
         }),
    Make("largemouth-bass",
         [](FishProfile& f) {
             f.length = 0.6f;
             f.depth = 0.28f;
             f.width = 0.13f;
             f.deepestAt = 0.4f;
             f.snout = 0.5f;
             f.jaw = 0.16f;
             f.jawOut = 0.015f;
             f.eyeAt = 0.1f;
             // The closest pair of dorsals in the table: 0.33 + 0.18 = 0.51, and the next one
             // starts from 0.52. Lengthening this fin by more than 0.01 would break the spacing
             // that the other profiles keep.
             f.dorsal = {0.33f, 0.18f, 0.11f, 0.3f};
             f.dorsal2 = {0.52f, 0.17f, 0.12f, 0.3f};
             f.anal = {0.66f, 0.12f, 0.09f, 0.3f};
             f.tail = {0.34f, 0.16f, 0.2f};
             f.skin = {.back = Rgb(0x3A5228),
                       .side = Rgb(0x8AA060),
                       .belly = Rgb(0xEEEAC8),
                       .fin = Rgb(0x5A6A3A),
                       .finTip = Rgb(0x5A6A3A),
                       .stripes = {0.05f},
                       .stripeColor = Rgb(0x2A3A20),
                       .stripeWidth = 0.12f,
                       .scales = 0.35f};
         }),
    Make("mackerel",
         [](FishProfile& f) {
             f.length = 0.45f;
             f.depth = 0.19f;
             f.width = 0.11f;
             f.deepestAt = 0.4f;
             f.snout = 0.7f;
             f.tailRoot = 0.15f;
             f.dorsal = {0.3f, 0.13f, 0.1f, 0.3f};
             f.dorsal2 = {0.56f, 0.08f, 0.07f, 0.4f};
             f.anal = {0.58f, 0.08f, 0.06f, 0.4f};
             f.tail = {0.36f, 0.16f, 0.9f};
             // The only skin with both lines above zero. It also uses waves, which otherwise
             // appears only in the brook trout.
             f.skin = {.back = Rgb(0x1E5A6A),
                       .side = Rgb(0xB8CCD0),
                       .belly = Rgb(0xF4F6F6),
                       .fin = Rgb(0x4A6A70),
                       .finTip = Rgb(0x4A6A70),
                       .bellyLine = 0.15f,
                       .backLine = 0.35f,
                       .waves = 14,
                       .scales = 0,
                       .lateralLine = 0,
                       .shine = 0.85f};
         }),
    Make("northern-pike",
         [](FishProfile& f) {
             f.length = 1.0f;
             f.depth = 0.15f;
             f.width = 0.1f;
             f.deepestAt = 0.5f;
             f.snout = 0.9f;
             f.flatHead = 0.7f;
             f.tailRoot = 0.45f;
             f.jaw = 0.15f;
             f.jawOut = 0.015f;
             f.eyeAt = 0.13f;
             f.eyeHigh = 0.55f;
             // Dorsal and anal fins sit nearly level and far back: 0.66 + 0.13 = 0.79 and 0.68 +
             // 0.12 = 0.80. Make's dorsal, by contrast, begins from 0.38.
             f.dorsal = {0.66f, 0.13f, 0.09f, 0.4f};
             f.anal = {0.68f, 0.12f, 0.08f, 0.4f};
             f.pelvic = {0.5f, 0.05f, 0.06f, 0.6f};
             f.tail = {0.26f, 0.15f, 0.4f};
             f.skin = {.back = Rgb(0x3A4A24),
                       .side = Rgb(0x7A8A40),
                       .belly = Rgb(0xEEEAD0),
                       .fin = Rgb(0x8A6A3A),
                       .finTip = Rgb(0xA0602A),
                       .spots = 22,
                       .spotSize = 0.028f,
                       .spotColor = Rgb(0xD8D498),
                       .spotsBelow = -0.35f,
                       .scales = 0,
                       .lateralLine = 0.05f,
                       .shine = 0.6f};
         }),
    Make("perch",
         [](FishProfile& f) {
             // Needs no family function; the second dorsal is added to the one that replaces
             // Make's, with 0.3 + 0.22 = 0.52 kept short of 0.55.
             f.length = 0.45f;
             f.depth = 0.3f;
             f.width = 0.12f;
             f.deepestAt = 0.4f;
             f.hump = 0.3f;
             f.snout = 0.55f;
             f.dorsal = {0.3f, 0.22f, 0.15f, 0.25f};
             f.dorsal2 = {0.55f, 0.16f, 0.11f, 0.3f};
             f.anal = {0.68f, 0.1f, 0.1f, 0.3f};
             f.tail = {0.32f, 0.15f, 0.3f};
             f.skin = {.back = Rgb(0x3E5226),
                       .side = Rgb(0xA8A848),
                       .belly = Rgb(0xF0ECD0),
                       .fin = Rgb(0xE0602A),
                       .finTip = Rgb(0xE8501E),
                       .bars = 6,
                       .barWidth = 0.45f,
                       .barColor = Rgb(0x24301A),
                       .scales = 0.35f};
         }),
    Make("pollack",
         [](FishProfile& f) {
             // All fins but the tail come from Gadoid. Depth, snout and tail are changed, and
             // jawOut is added.
             Gadoid(f);
             f.depth = 0.2f;
             f.jawOut = 0.025f;
             f.snout = 0.65f;
             f.tail = {0.3f, 0.14f, 0.2f};
             f.skin = {.back = Rgb(0x4A4A2E),
                       .side = Rgb(0xA8985A),
                       .belly = Rgb(0xECE8DA),
                       .fin = Rgb(0x6A6040),
                       .finTip = Rgb(0x6A6040),
                       .scales = 0.05f,
                       .lateralLine = 0.9f};
         }),
    Make("rainbow-trout",
         [](FishProfile& f) {
             // Keeps the family's body and changes only the tail, so it differs from the brown
             // trout mainly in its skin.
             Salmonid(f);
             f.tail = {0.32f, 0.16f, 0.12f};
             f.skin = {.back = Rgb(0x3E5038),
                       .side = Rgb(0xB8BCA8),
                       .belly = Rgb(0xF2F0EC),
                       .fin = Rgb(0x8A8070),
                       .finTip = Rgb(0x8A8070),
                       .spots = 34,
                       .spotSize = 0.014f,
                       .spotColor = Rgb(0x1A1A1A),
                       .spotsBelow = -0.15f,
                       .scales = 0,
                       .lateralLine = 0.05f,
                       .bandHeight = 0.0f,
                       .bandWidth = 0.32f,
                       .bandColor = Rgb(0xD86A7A)};
         }),
    Make("roach",
         [](FishProfile& f) {
             // The dorsal and pelvic fins begin almost level here, from 0.42 and 0.43. In the rudd
             // they are set apart, from 0.5 and 0.4, which keeps these two similar profiles
             // distinct.
             f.length = 0.35f;
             f.depth = 0.28f;
             f.width = 0.1f;
             f.deepestAt = 0.4f;
             f.snout = 0.45f;
             f.eyeColor = Rgb(0xD03020);
             f.eyeSize = 0.045f;
             f.dorsal = {0.42f, 0.12f, 0.14f, 0.4f};
             f.pelvic = {0.43f, 0.05f, 0.08f, 0.7f};
             f.anal = {0.68f, 0.1f, 0.09f, 0.4f};
             f.tail = {0.36f, 0.17f, 0.55f};
             f.skin = {.back = Rgb(0x3A4E5E),
                       .side = Rgb(0xC8CED0),
                       .belly = Rgb(0xF4F4F0),
                       .fin = Rgb(0xD06040),
                       .finTip = Rgb(0xC04A30),
                       .scales = 0.45f};
         }),
    Make("rudd",
         [](FishProfile& f) {
             f.length = 0.38f;
             f.depth = 0.32f;
             f.width = 0.1f;
             f.deepestAt = 0.42f;
             f.hump = 0.2f;
             f.snout = 0.45f;
             f.mouth = 0.6f;
             // Only four profiles set an eye colour: this one, the roach, the tench and the
             // zander. The rest share the default.
             f.eyeColor = Rgb(0xE0A020);
             f.dorsal = {0.5f, 0.12f, 0.14f, 0.4f};
             f.pelvic = {0.4f, 0.05f, 0.08f, 0.7f};
             f.anal = {0.68f, 0.11f, 0.09f, 0.4f};
             f.tail = {0.36f, 0.17f, 0.5f};
             f.skin = {.back = Rgb(0x4E5230),
                       .side = Rgb(0xD8B450),
                       .belly = Rgb(0xF2E8C8),
                       .fin = Rgb(0xE0301E),
                       .finTip = Rgb(0xE82A1A),
                       .scales = 0.5f};
         }),
    Make("sea-bass",
         [](FishProfile& f) {
             f.length = 0.7f;
             f.depth = 0.24f;
             f.width = 0.11f;
             f.deepestAt = 0.38f;
             f.snout = 0.6f;
             f.jaw = 0.11f;
             f.dorsal = {0.3f, 0.17f, 0.13f, 0.2f};
             f.dorsal2 = {0.52f, 0.15f, 0.1f, 0.3f};
             f.anal = {0.64f, 0.12f, 0.08f, 0.3f};
             f.tail = {0.32f, 0.16f, 0.35f};
             f.skin = {.back = Rgb(0x4A5660),
                       .side = Rgb(0xC4CACC),
                       .belly = Rgb(0xF6F6F4),
                       .fin = Rgb(0x7A848A),
                       .finTip = Rgb(0x7A848A),
                       .scales = 0.3f,
                       .lateralLine = 0.45f,
                       .shine = 0.75f};
         }),
    Make("sockeye-salmon",
         [](FishProfile& f) {
             // Deeper than the family, 0.27 against 0.22, and given a hump that Salmonid does not
             // set. The kype of 0.04 is the largest in the table.
             Salmonid(f);
             f.length = 0.7f;
             f.depth = 0.27f;
             f.hump = 0.35f;
             f.kype = 0.04f;
             f.jawOut = 0.015f;
             f.tail = {0.32f, 0.16f, 0.15f};
             f.skin = {.back = Rgb(0xB02A22),
                       .side = Rgb(0xD0382A),
                       .belly = Rgb(0xC84A3A),
                       .fin = Rgb(0x4A5A3A),
                       .finTip = Rgb(0x3A4A30),
                       .bellyLine = -0.7f,
                       .scales = 0,
                       .lateralLine = 0.1f,
                       .headTo = 0.2f,
                       .headColor = Rgb(0x4A6A3A),
                       .shine = 0.5f};
         }),
    Make("tench",
         [](FishProfile& f) {
             // All four of Make's fins are replaced below, so changes to the common fins do not
             // touch this fish.
             f.length = 0.5f;
             f.depth = 0.26f;
             f.width = 0.14f;
             f.deepestAt = 0.35f;
             f.snout = 0.35f;
             f.tailRoot = 0.55f;
             f.eyeColor = Rgb(0xD03828);
             f.eyeSize = 0.025f;
             f.lipBarbels = 1;
             f.lipBarbelLength = 0.02f;
             f.dorsal = {0.42f, 0.12f, 0.13f, 0.2f};
             f.pelvic = {0.45f, 0.06f, 0.1f, 0.6f};
             f.anal = {0.66f, 0.1f, 0.09f, 0.2f};
             f.pectoral = {0.2f, 0.07f, 0.11f, 0.6f};
             f.tail = {0.34f, 0.16f, -0.1f};
             f.skin = {.back = Rgb(0x2E3E20),
                       .side = Rgb(0x5E7030),
                       .belly = Rgb(0xC0A850),
                       .fin = Rgb(0x2E3A22),
                       .finTip = Rgb(0x2E3A22),
                       .scales = 0.05f,
                       .lateralLine = 0.05f,
                       .shine = 0.7f};
         }),
    Make("thornback-ray",
         [](FishProfile& f) {
             // Set for this fish alone. It goes with the one body that is wider than it is deep,
             // 0.8 against 0.06.
             f.disc = true;
             f.length = 0.6f;
             f.depth = 0.06f;
             f.width = 0.8f;
             f.deepestAt = 0.4f;
             f.snout = 0.6f;
             f.tailRoot = 0.12f;
             f.tailWhip = 0.55f;
             f.eyeSize = 0.028f;
             f.eyeAt = 0.2f;
             f.eyeHigh = 1;
             f.dorsal = {0.55f, 0.08f, 0.025f, 0.4f};
             f.dorsal2 = {0.66f, 0.06f, 0.02f, 0.4f};
             // These three fins are cleared because Make has already filled them in; without the
             // empty assignments the ray would carry ordinary anal, pelvic and pectoral fins.
             f.anal = {};
             f.pelvic = {};
             f.pectoral = {};
             f.tail = {0.05f, 0.06f, 0};
             f.skin = {.back = Rgb(0x7A6440),
                       .side = Rgb(0x8A7248),
                       .belly = Rgb(0xF0E8DC),
                       .fin = Rgb(0x6A5438),
                       .finTip = Rgb(0x6A5438),
                       .bellyLine = -0.3f,
                       .backLine = -0.2f,
                       .spots = 16,
                       .spotSize = 0.03f,
                       .spotColor = Rgb(0xE8D8A8),
                       .spotHalo = Rgb(0x4A3A24),
                       .spotsBelow = -0.2f,
                       .scales = 0,
                       .lateralLine = 0};
         }),
    Make("wels-catfish",
         [](FishProfile& f) {
             // The longest profile in the table at 1.4. It keeps the family's head and eyes, and
             // gives every fin except the pelvic, which stays as Make wrote it.
             Catfish(f);
             f.length = 1.4f;
             f.depth = 0.15f;
             f.width = 0.15f;
             f.lipBarbels = 1;
             f.lipBarbelLength = 0.3f;
             f.chinBarbels = 4;
             f.chinBarbelLength = 0.05f;
             f.dorsal = {0.3f, 0.05f, 0.06f, 0.3f};
             f.anal = {0.45f, 0.5f, 0.06f, 0.2f};
             f.pectoral = {0.18f, 0.05f, 0.08f, 0.7f};
             f.tail = {0.18f, 0.11f, -0.3f};
             f.skin = {.back = Rgb(0x2A3028),
                       .side = Rgb(0x4E5444),
                       .belly = Rgb(0xC8C4B0),
                       .fin = Rgb(0x2A2E28),
                       .finTip = Rgb(0x2A2E28),
                       .bellyLine = -0.2f,
                       .patches = 6,
                       .patchColor = Rgb(0x22261E),
                       .patchColor2 = Rgb(0x6A705A),
                       .scales = 0,
                       .lateralLine = 0.05f,
                       .shine = 0.8f};
         }),
    Make("whitefish",
         [](FishProfile& f) {
             // The smaller jaw, 0.05 for the family's 0.09, and the negative mouth set it apart
             // from the trout built on the same function.
             Salmonid(f);
             f.length = 0.5f;
             f.depth = 0.25f;
             f.snout = 0.45f;
             f.mouth = -0.35f;
             f.jaw = 0.05f;
             f.eyeSize = 0.04f;
             f.tail = {0.34f, 0.17f, 0.65f};
             f.skin = {.back = Rgb(0x506070),
                       .side = Rgb(0xD0D6D8),
                       .belly = Rgb(0xF6F6F4),
                       .fin = Rgb(0x909AA0),
                       .finTip = Rgb(0x6A7078),
                       .scales = 0.5f,
                       .shine = 0.7f};
         }),
    Make("whiting",
         [](FishProfile& f) {
             // Keeps the family's three dorsals and two anal fins; only length, depth, snout and
             // tail are its own.
             Gadoid(f);
             f.length = 0.4f;
             f.depth = 0.18f;
             f.snout = 0.7f;
             f.tail = {0.28f, 0.12f, 0.05f};
             f.skin = {.back = Rgb(0x8A8060),
                       .side = Rgb(0xD4D0C4),
                       .belly = Rgb(0xF6F4EE),
                       .fin = Rgb(0x9A9070),
                       .finTip = Rgb(0x9A9070),
                       .bellyLine = 0.05f,
                       .scales = 0.05f,
                       .lateralLine = 0.5f,
                       .shine = 0.7f};
         }),
    Make("zander",
         [](FishProfile& f) {
             // Calls no family function, so the pectoral and pelvic fins are Make's. Its two
             // dorsals leave the same 0.03 gap as the perch's: 0.3 + 0.2 = 0.5 before 0.53.
             f.length = 0.75f;
             f.depth = 0.2f;
             f.width = 0.1f;
             f.deepestAt = 0.38f;
             f.snout = 0.7f;
             f.jaw = 0.12f;
             f.eyeSize = 0.04f;
             f.eyeColor = Rgb(0xE8E0C8);
             f.dorsal = {0.3f, 0.2f, 0.13f, 0.2f};
             f.dorsal2 = {0.53f, 0.17f, 0.11f, 0.3f};
             f.anal = {0.66f, 0.1f, 0.08f, 0.3f};
             f.tail = {0.3f, 0.15f, 0.4f};
             f.skin = {.back = Rgb(0x4A5444),
                       .side = Rgb(0xA0A690),
                       .belly = Rgb(0xEEEEE6),
                       .fin = Rgb(0x8A8A78),
                       .finTip = Rgb(0x8A8A78),
                       .bars = 8,
                       .barWidth = 0.35f,
                       .barColor = Rgb(0x4A5040),
                       .scales = 0.25f};
         }),
};

}  // namespace

// Returns the table itself, not a copy. Code that runs during static initialisation elsewhere must
// not count on it being filled yet.
const std::vector<FishProfile>& FishProfiles() { return kProfiles; }

// Compares the name with each entry from the start and returns the first exact match, so case and
// hyphens count: "asp" is found at the second entry, while "Asp" is not found at all. The result
// points into the table, so the caller must not free it.
const FishProfile* FindFishProfile(std::string_view name) {
    for (const FishProfile& profile : kProfiles) {
        if (profile.name == name) return &profile;
    }
    // An unknown name is an ordinary outcome, not an error, so callers have to test for null
    // before using the result.
    return nullptr;
}

}  // namespace sw::content
