/*
 * Tests the shared sprite and material libraries by key, without a window or a renderer. Sprites
 * are made or loaded on first use and then kept, while materials must be registered before they
 * can be found.
 */
#include <gtest/gtest.h>

#include "platform/render/MaterialLibrary.h"
#include "platform/render/SpriteLibrary.h"

namespace sw {
namespace {

TEST(SpriteProviders, MakeAPictureOnceOnItsFirstUseAndPassOverKeysThatAreNotTheirs) {
    int made = 0;
    std::vector<std::string> asked;
    Sprites().AddProvider([&](const std::string& key) {
        asked.push_back(key);
        // An empty frame tells the library that the key is not this provider's, and the next one
        // is asked.
        if (key != "provided/one") return SpriteFrame{};
        ++made;
        Bitmap picture{{4, 2}, kWhite};
        return Sprites().Add(picture);
    });
    Sprites().AddProvider([](const std::string& key) {
        return key == "provided/two" ? Sprites().Add(Bitmap{{3, 3}, kWhite}) : SpriteFrame{};
    });
    EXPECT_EQ(made, 0) << "nothing is drawn before it is asked for";
    const SpriteFrame first = Sprites().Get("provided/one");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.size, (Vec2{4, 2}));
    // The other size given here does not lead to a second picture.
    Sprites().Get("provided/one", 256);
    EXPECT_EQ(made, 1) << "kept under its key once made";
    EXPECT_EQ(Sprites().Get("provided/two").size, (Vec2{3, 3})) << "the first provider passed it on";
    EXPECT_EQ(asked, (std::vector<std::string>{"provided/one", "provided/two"}));

    asked.clear();
    // This key reaches the providers although a file has its picture, so they come before the
    // files; the second call is answered from what was kept.
    ASSERT_TRUE(Sprites().Get("catch/gold", 64));
    ASSERT_TRUE(Sprites().Get("catch/gold", 64));
    EXPECT_EQ(asked, (std::vector<std::string>{"catch/gold"})) << "a picture from a file is asked of them once";
}

TEST(MaterialLibraryTest, FindsWhatWasRegisteredAndNothingElse) {
    auto red = Material::Unlit(Rgb(0xFF0000));
    Materials().Register("materials/test/red", red);
    // Compares pointers: the library hands back the very material registered, not a copy of it.
    EXPECT_EQ(Materials().Find("materials/test/red"), red);
    EXPECT_EQ(Materials().Find("materials/test/blue"), nullptr);
    auto other = Material::Unlit();
    Materials().Register("materials/test/red", other);
    EXPECT_EQ(Materials().Find("materials/test/red"), other) << "a key registered again takes the new material";
}

}  // namespace
}  // namespace sw
