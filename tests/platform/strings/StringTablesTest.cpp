/*
 * Writes small YAML tables into a temporary folder, loads them through StringTables and checks the
 * texts that come back. A file's name without its extension becomes the first part of its keys, so
 * PLAY in UI.yaml is looked up as UI/PLAY. Texts are there only after Load, which can be repeated
 * and tells subscribers each time. A failed lookup returns its key, while a malformed table makes
 * Load throw.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/DataAsset.h"
#include "platform/strings/StringTables.h"
#include "support/ExpectedErrors.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

TEST(StringTables, FillVariablesByPositionAndByName) {
    TemporaryDirectory folder;
    // The first text needs its quotes, because a plain YAML value that begins with a brace would
    // be read as a mapping. Doubled braces stand for single ones in the finished text.
    std::ofstream(folder.Path() / "UI.yaml") << "CAUGHT: \"{0} caught a {1} of {2} kg\"\n"
                                                "WELCOME: Welcome back, {name}! {{not a variable}}\n"
                                                "PLAIN: Nothing to fill\n";
    StringTables tables(folder.Path());
    tables.Load();
    // Strings() reaches the table set constructed above without being handed it.
    EXPECT_EQ(Strings().Format("UI/CAUGHT", "Ada", "pike", 4.5), "Ada caught a pike of 4.5 kg");
    EXPECT_EQ(tables.Get("UI/WELCOME", {{"name", "Ada"}}), "Welcome back, Ada! {not a variable}");
    EXPECT_EQ(tables.Get("UI/WELCOME"), "Welcome back, {name}! {not a variable}") << "a missing value shows";
    const Task<std::string> later = tables.GetAsync("UI/PLAIN");
    // The task is already finished when returned, so its result can be read without running a
    // frame.
    ASSERT_TRUE(later.Done());
    EXPECT_EQ(later.Result(), "Nothing to fill");
}

TEST(StringTables, AMissingKeyShowsAsItselfAndIsLoggedOnce) {
    TemporaryDirectory folder;
    std::ofstream(folder.Path() / "UI.yaml") << "PLAY: Play\n";
    StringTables tables(folder.Path());
    tables.Load();
    int logged = 0;
    Log::Listener listener(
        [&](Log::Level, std::string_view message) { logged += message.find("UI/PLAI") != std::string_view::npos; });
    ExpectError("UI/PLAI");
    EXPECT_EQ(tables.Get("UI/PLAI"), "UI/PLAI");
    EXPECT_EQ(tables.Get("UI/PLAI"), "UI/PLAI");
    EXPECT_EQ(logged, 1);
    EXPECT_FALSE(tables.Has("PLAY")) << "keys name their table";
}

// Loading again reads the tables afresh: a key gone from the files goes, a changed text changes, and the texts' users
// hear of it each time.
TEST(StringTables, ALoadReplacesEveryTextAndTellsTheirUsers) {
    TemporaryDirectory folder;
    EXPECT_FALSE(StringTables::Running());
    std::ofstream(folder.Path() / "UI.yaml") << "PLAY: Play\nQUIT: Quit\n";
    StringTables tables(folder.Path());
    // Construction alone makes the tables count as running, before a single text is loaded.
    EXPECT_TRUE(StringTables::Running());
    int told = 0;
    Subscription listening = tables.OnTextsChanged.Subscribe([&] { ++told; });
    tables.Load();
    EXPECT_EQ(told, 1);
    // Opening the stream empties the file first, so QUIT disappears from it.
    std::ofstream(folder.Path() / "UI.yaml") << "PLAY: Fish!\n";
    tables.Load();
    EXPECT_EQ(told, 2);
    EXPECT_EQ(tables.Get("UI/PLAY"), "Fish!");
    EXPECT_FALSE(tables.Has("UI/QUIT"));
    ExpectError("UI/QUIT");
    EXPECT_EQ(tables.Get("UI/QUIT"), "UI/QUIT");
}

TEST(StringTables, ABrokenTableNamesFileAndLine) {
    TemporaryDirectory folder;
    std::ofstream(folder.Path() / "UI.yaml") << "PLAY: Play\nQUIT:\n  - a list\n";
    StringTables tables(folder.Path());
    try {
        tables.Load();
        ADD_FAILURE() << "the table loaded";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("UI.yaml:2: QUIT: expected a text"));
    }
}

}  // namespace
}  // namespace sw
