/*
 * Checks that the pictures named in the game data exist and show something. It scans the YAML
 * files as plain text for known picture fields, gathers their values as a set of keys, and sets
 * aside those that are rendered from models. The remaining keys must each have an SVG file, which
 * is loaded as a bitmap and measured. A new picture field is only checked once its name is added
 * to the list of fields.
 */
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/Paths.h"
#include "platform/render/Bitmap.h"

namespace sw {
namespace {

// The fields of the data that name a picture of the interface.
const std::set<std::string> kPictureFields{"fishIcon",
                                           "partIcon",
                                           "shopPartIcon",
                                           "menuEquipmentPartIcon",
                                           "bonusIcon",
                                           "icon",
                                           "sprite",
                                           "bronzeFrameSprite",
                                           "silverFrameSprite",
                                           "goldFrameSprite",
                                           "chestClosedSprite",
                                           "chestClosedGlowSprite",
                                           "chestOpenSprite",
                                           "dayMenuBgSprite",
                                           "nightMenuBgSprite",
                                           "minimapSprite",
                                           "mapSprite",
                                           "legendaryFishSprite",
                                           "packIconTemplate",
                                           "competitionMenuIconAsset",
                                           "competitionRulesIconAsset",
                                           "competitionInGameIconAsset",
                                           "competitionWorldMapIconAsset"};

// Pictures rendered from the models at start-up rather than drawn: fish, equipment, and the maps.
bool IsRendered(const std::string& key) {
    // A match on the prefix alone is enough, and such a key is never looked up on disk.
    for (const char* family : {"icons/fish/", "icons/equipment/", "icons/shop/", "icons/menu/", "maps/"}) {
        if (key.starts_with(family)) return true;
    }
    return false;
}

// Every picture key the data names, by the field that holds it (in block or flow style), and the reward pictures'
// table.
std::set<std::string> PictureKeys() {
    // The first group is the field's name and the second its value, which ends at a space, comma,
    // brace, quote or hash. From "{id: 3, icon: coins}" it takes id with 3 and icon with coins.
    static const std::regex member(R"((?:^|[{,\s])(\w+):\s*([^\s,{}#"']+))");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsDirectory() / "data")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        std::ifstream file(entry.path());
        bool inRewardPictures = false;
        for (std::string line; std::getline(file, line);) {
            // Comments are cut off first, so a picture named only in a comment is not required.
            // Without a hash, find gives npos and the whole line stays.
            line = line.substr(0, line.find('#'));
            const bool indented = !line.empty() && line[0] == ' ';
            // A line that starts at the margin opens or ends the table. Blank lines leave the flag
            // alone, so they may stand inside it.
            if (!indented && !line.empty()) inRewardPictures = line.starts_with("customItemSpritesDictionary:");
            for (std::sregex_iterator at(line.begin(), line.end(), member), end; at != end; ++at) {
                // In the reward table the names on the left are not picture fields, so each
                // indented value counts there whatever its name.
                if (kPictureFields.contains((*at)[1]) || (inRewardPictures && indented)) keys.insert((*at)[2]);
            }
        }
    }
    return keys;
}

TEST(Pictures, EveryPictureTheDataNamesIsDrawnOrRendered) {
    const std::set<std::string> keys = PictureKeys();
    // Guards against a scan that finds next to nothing, which would let the loop below pass
    // without checking much.
    EXPECT_GT(keys.size(), 300u);
    int drawn = 0;
    for (const std::string& key : keys) {
        if (IsRendered(key)) continue;
        const auto file = AssetsDirectory() / "icons" / (key + ".svg");
        if (!std::filesystem::exists(file)) {
            ADD_FAILURE() << "no picture " << file;
            // Goes on to the next key, so one run reports all the missing files.
            continue;
        }
        ++drawn;
        const Bitmap picture = Bitmap::Load(file, 64);
        ASSERT_EQ(picture.size.y, 64) << key;
        int covered = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            // Counts pixels whose fourth channel is above zero, however faint they are.
            for (int x = 0; x < picture.size.x; ++x) covered += picture.At(x, y)[3] > 0;
        }
        // For a picture of 64 by 64 the limit is 4096 / 5 = 819, so at least 820 pixels must be
        // covered.
        EXPECT_GT(covered, picture.size.x * picture.size.y / 5) << key << " is nearly empty";
    }
    // Keeps the rendered families from swallowing nearly all the keys, which would leave few files
    // checked.
    EXPECT_GT(drawn, 75);
}

}  // namespace
}  // namespace sw
