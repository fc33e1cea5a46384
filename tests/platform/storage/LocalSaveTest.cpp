/*
 * Checks that saved values survive closing and reopening the store, that a folder serves one open
 * store at a time, that an unreadable file is kept under another name while play goes on, and that
 * a killed process leaves usable data. Each test opens LocalSave on its own temporary folder. The
 * folder stays held until the store is destroyed, so the inner braces that end one store's life
 * before the next opening are part of the tests. The last test forks real processes, and a pipe
 * tells the parent which writes have returned.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/Paths.h"
#include "platform/storage/LocalSave.h"
#include "support/ExpectedErrors.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

struct Amounts {
    OrderedMap<int, int> baits;
    std::vector<std::string> packs;
    bool operator==(const Amounts&) const = default;
};
// The description lets generic code reach the members by name; the same names are the JSON keys
// expected below.
BOOST_DESCRIBE_STRUCT(Amounts, (), (baits, packs))

TEST(LocalSave, KeepsTypedValuesAcrossOpenings) {
    TemporaryDirectory folder;
    // The final 1 shows a loss of precision: a double near this size can only hold multiples of
    // 128.
    const DateTime date = FromTicks(638'500'000'000'000'001);
    const Amounts amounts{{{10400000, 3}, {10410043, -1}}, {"20900001"}};
    {
        LocalSave save(folder.Path());
        save.SetBool("VIBRATIONS", true);
        save.SetInt("FPS_LIMIT", 60);
        // This is 2^53 + 1, the first whole number a double cannot hold; a trip through one would
        // give ...992.
        save.SetLong("BIG", 9'007'199'254'740'993);
        save.SetFloat("MUSIC", 0.25f);
        save.SetString("PlayerName", "Ada \xC5\x81");
        save.SetDate("FIRST_LOGIN_DATE", date);
        save.SetRecord("Baits", amounts);
        save.SetString("Gone", "soon");
        save.Delete("Gone");
        EXPECT_EQ(&Saves(), &save);
    }
    // The first store is gone by now, so these values can only come from the disk.
    LocalSave save(folder.Path());
    EXPECT_TRUE(save.GetBool("VIBRATIONS"));
    EXPECT_EQ(save.GetInt("FPS_LIMIT", 30), 60);
    EXPECT_EQ(save.GetLong("BIG"), 9'007'199'254'740'993);
    EXPECT_EQ(save.GetLong("FPS_LIMIT"), 60) << "a long reads a saved int";
    EXPECT_EQ(save.GetFloat("MUSIC"), 0.25f);
    EXPECT_EQ(save.GetString("PlayerName"), "Ada \xC5\x81");
    EXPECT_EQ(save.GetDate("FIRST_LOGIN_DATE"), date);
    EXPECT_EQ(save.GetRecord<Amounts>("Baits"), amounts);
    // A record is kept as JSON text, so it can be read as a string too; its integer map keys
    // become quoted, as JSON requires.
    EXPECT_EQ(save.GetString("Baits"), R"({"baits":{"10400000":3,"10410043":-1},"packs":["20900001"]})");
    EXPECT_FALSE(save.Has("Gone"));
    EXPECT_EQ(save.GetInt("Missing", 30), 30);
    EXPECT_EQ(save.GetInt("PlayerName", 7), 7) << "a key read as another type gives the fallback";
    EXPECT_FALSE(save.GetSetAsideFile());
    save.DeleteAll();
    EXPECT_FALSE(save.Has("VIBRATIONS"));
}

TEST(LocalSave, RefusesASecondGameOnTheSameFolder) {
    TemporaryDirectory folder;
    {
        LocalSave first(folder.Path());
        try {
            LocalSave second(folder.Path());
            ADD_FAILURE() << "a second save opened";
        } catch (const DataDirectoryInUse& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(folder.Path().string()));
            // Both stores live in this process, so the holder named in the refusal is the test's
            // own process id.
            EXPECT_THAT(refusal.what(), testing::HasSubstr(std::to_string(getpid())));
        }
    }
    LocalSave again(folder.Path());  // the folder is free once the first has gone
}

TEST(LocalSave, SetsAsideAFileThatCannotBeReadWithoutEverOverwritingOne) {
    TemporaryDirectory folder;
    const auto file = folder.Path() / "save.sqlite";
    const auto damage = [&](bool wholeFile) {
        if (wholeFile) {
            std::ofstream(file, std::ios::binary) << std::string(8192, '#');
            return;
        }
        {
            LocalSave save(folder.Path());
            // About 200,000 characters make the file far longer than the 24,576 bytes that the
            // damage below reaches to.
            for (int i = 0; i < 200; ++i) save.SetString(fmt::format("key{}", i), std::string(1000, 'x'));
        }
        // Opening for both reading and writing keeps the contents, so the file's first 8192 bytes
        // stay intact and only its middle is spoilt.
        std::fstream middle(file, std::ios::binary | std::ios::in | std::ios::out);
        middle.seekp(8192);
        middle << std::string(16384, '#');
    };
    ExpectError("could not be read");
    std::vector<std::filesystem::path> asides;
    for (const bool wholeFile : {true, false}) {
        damage(wholeFile);
        // Read before the store opens, because opening replaces the damaged file with a fresh one.
        const std::string damaged = ReadFile(file);
        LocalSave save(folder.Path());
        ASSERT_TRUE(save.GetSetAsideFile()) << (wholeFile ? "garbage" : "a damaged save");
        asides.push_back(*save.GetSetAsideFile());
        EXPECT_EQ(ReadFile(asides.back()), damaged);
        EXPECT_FALSE(save.Has("key1"));
        save.SetInt("CAST_COUNT", 1);
        EXPECT_EQ(save.GetInt("CAST_COUNT"), 1);
    }
    // Both damaged files come from the same folder, so the second needs a name of its own or it
    // would destroy the first.
    EXPECT_NE(asides[0], asides[1]);
    EXPECT_TRUE(std::filesystem::exists(asides[0]));
}

// A long text whose every character and length tell which write it came from, so that a torn one shows.
std::string Pattern(int round) {
    // The length repeats every 11 rounds and the letter every 26, so two rounds look alike only
    // when 286 apart. Round 12 gives 23,000 times 'm', round 13 gives 26,000 times 'n'.
    return std::string(20'000 + 3'000 * (round % 11), static_cast<char>('a' + round % 26));
}

TEST(LocalSave, AGameKilledWhileWritingLeavesEachKeyWithItsOldOrNewValue) {
    TemporaryDirectory folder;
    // The attempts share one folder, so each child goes on counting from the round its killed
    // predecessor left.
    for (int attempt = 0; attempt < 6; ++attempt) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            LocalSave save(folder.Path());
            for (int round = save.GetInt("round") + 1;; ++round) {
                // The text goes in before its round number. A kill between the two leaves the text
                // one round ahead, which is why the check below accepts two patterns.
                save.SetString("text", Pattern(round));
                save.SetInt("round", round);
                if (write(report[1], &round, sizeof round) < 0) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, a child that dies early makes read
        // return 0 and fail the assertion instead of blocking for ever.
        close(report[1]);
        int committed = 0;
        for (int reads = 0; reads < 3 + attempt * 2; ++reads)
            ASSERT_EQ(read(report[0], &committed, sizeof committed), 4);
        // Later attempts read more reports and wait longer, so the kills fall at different points
        // of the writing.
        usleep(700 * attempt);
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the folder is opened again, since a living one would still
        // hold it.
        waitpid(child, &status, 0);
        close(report[0]);

        LocalSave save(folder.Path());
        const int round = save.GetInt("round");
        EXPECT_GE(round, committed) << "a write that returned is on disk";
        const std::string text = save.GetString("text");
        EXPECT_TRUE(text == Pattern(round) || text == Pattern(round + 1)) << "round " << round << ", " << text.size();
        EXPECT_FALSE(save.GetSetAsideFile());
    }
}

}  // namespace
}  // namespace sw
