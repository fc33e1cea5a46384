#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace sw::content {

// One fin, measured as shares of the body's length: where its front sits along the body (0 the snout, 1 the tail's
// root), how long its base is, how tall it stands and how far its tip leans back. A fin of length 0 is not there.
struct FinShape {
    float at = 0;
    float length = 0;
    float height = 0;
    float sweep = 0.5f;
    bool Present() const { return length > 0 && height > 0; }
};

// The tail fin: its height, its length, and how deep the fork is (0 a round or square tail, 1 a deep fork).
struct TailShape {
    float height = 0.3f;
    float length = 0.18f;
    float fork = 0.4f;
};

// The markings that a species' skin carries over its colours, back to belly.
struct SkinPattern {
    Color back = Rgb(0x4A5A40), side = Rgb(0x9A9A70), belly = Rgb(0xE8E4D0);
    Color fin = Rgb(0x8A8060), finTip = Rgb(0x8A8060);
    float bellyLine = 0.1f;  // where the side gives way to the belly, from -1 (the belly) to 1 (the back)
    float backLine = 0.55f;  // where the back gives way to the side
    // Spots: how many across the body's length (0 none), their radius, colour, and a lighter halo around each.
    float spots = 0;
    float spotSize = 0.05f;
    Color spotColor = Rgb(0x202020);
    Color spotHalo = Rgb(0x000000, 0);
    float spotsBelow = 0;  // how far down the side the spots reach, -1 to 1
    // Upright bars, dark over the back and fading to the belly.
    int bars = 0;
    float barWidth = 0.4f;  // a share of the gap between bars
    Color barColor = Rgb(0x2A3020);
    // Stripes along the body, as heights on the side (-1 to 1).
    std::vector<float> stripes;
    Color stripeColor = Rgb(0x303030);
    float stripeWidth = 0.08f;
    // Wavy lines over the back (mackerel), as waves along the length.
    float waves = 0;
    // Large patches of a second and third colour, as a koi's.
    float patches = 0;
    Color patchColor = Rgb(0xE06020), patchColor2 = Rgb(0xF4F0E8);
    // A net of scale outlines, and the lateral line's darkness.
    float scales = 0.25f;
    float lateralLine = 0.2f;
    // A band of colour along the side (a rainbow trout's pink), at a height.
    float bandHeight = 0;
    float bandWidth = 0;
    Color bandColor = Rgb(0xD07080);
    // A head of another colour (a spawning sockeye's green), over the front share of the body.
    float headTo = 0;
    Color headColor = Rgb(0x406040);
    float shine = 0.45f;  // how glossy the skin is
};

// The shape and colours of one species, from which its models are lofted. Lengths are shares of the body's length,
// from the snout (0) to the root of the tail (1); heights are from the body's axis.
struct FishProfile {
    std::string name;     // the folder of its model keys: "fish/NAME/hanging"
    float length = 0.8f;  // metres, at the catch panel's display scale 1
    // The outline: from the side, the body's greatest depth and where it is; from above, the greatest width.
    float depth = 0.24f;
    float width = 0.11f;
    float deepestAt = 0.35f;
    float hump = 0;         // how much higher the back rises than the belly falls (-1 to 1)
    float snout = 0.55f;    // how pointed the head is: 0.2 blunt, 1 long and sharp
    float tailRoot = 0.3f;  // the depth where the tail fin starts, as a share of the greatest
    float flatHead = 0;     // how much wider than deep the head is (pike, catfish): 0 to 1
    float squareness = 0;   // the cross-section from an oval (0) toward a rounded box (1)
    // Fins.
    FinShape dorsal, dorsal2, dorsal3, adipose, anal, anal2, pelvic, pectoral;
    TailShape tail;
    float tailWhip = 0;  // a thin tail beyond the body with no fin (a ray's), as a share of the length
    // The head.
    float eyeSize = 0.035f;
    float eyeAt = 0.09f;
    float eyeHigh = 0.35f;  // height of the eye on the head, as a share of the head's half depth
    Color eyeColor = Rgb(0xD8B040);
    float mouth = 0;     // the mouth's tilt: -1 underslung (barbel), 0 at the snout, 1 upturned (rudd, asp)
    float jaw = 0.08f;   // the lower jaw's length
    float jawOut = 0;    // how far the lower jaw juts beyond the snout
    float kype = 0;      // the hook of a spawning salmon's lower jaw
    float beak = 0;      // long thin jaws (garfish)
    int lipBarbels = 0;  // pairs at the corners of the mouth and upper lip
    float lipBarbelLength = 0;
    int chinBarbels = 0;  // under the chin
    float chinBarbelLength = 0;
    bool flatfish = false;  // lies on its side with both eyes on the upper one (flounder, halibut)
    bool disc = false;      // a ray: wide wings from above, eyes on top
    SkinPattern skin;
};

// The profiles of every species that the game's data names, one per model folder.
const std::vector<FishProfile>& FishProfiles();
// The profile of the folder, or null.
const FishProfile* FindFishProfile(std::string_view name);

}  // namespace sw::content
