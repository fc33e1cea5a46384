/*
 * Checks the JSON reader and writer on one record type that mixes a base struct, an enum, an
 * optional, a list, a map and a date. Sample() supplies the filled record that the tests write,
 * read back or partly overwrite. Server and Plain modes differ here in how member names are
 * matched, and failed reads must throw a JsonError that helps to find the cause.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/json/Json.h"

namespace sw {
namespace {

enum class Rarity { Common, Rare, Epic };

struct Reward {
    std::string id;
    int amount = 0;
    bool operator==(const Reward&) const = default;
};
// Boost.Describe knows only the members listed, so a new field has to be added here as well as in
// the struct.
BOOST_DESCRIBE_STRUCT(Reward, (), (id, amount))

struct Entry {
    std::int64_t firstLogin = 0;
    bool operator==(const Entry&) const = default;
};
BOOST_DESCRIBE_STRUCT(Entry, (), (firstLogin))

struct Catch : Entry {
    Rarity rarity = Rarity::Common;
    float weightKg = 0;
    std::optional<std::string> nickname;
    std::vector<Reward> rewards;
    OrderedMap<int, std::string> names;
    DateTime caughtAt{};
    Reward best;
    bool operator==(const Catch&) const = default;
};
// Naming Entry as the base brings in firstLogin, which is written ahead of the derived fields.
BOOST_DESCRIBE_STRUCT(Catch, (Entry), (rarity, weightKg, nickname, rewards, names, caughtAt, best))

Catch Sample() {
    Catch sample;
    sample.firstLogin = 638'000'000'000'000'123;  // beyond a double's exact integers
    sample.rarity = Rarity::Epic;
    sample.weightKg = 0.1f;
    sample.rewards = {{"CURRENCY", 5}, {"10400000", 2}};
    // Key 3 goes in before key 1, so the expected text shows that insertion order is kept rather
    // than sorted.
    sample.names[3] = "three";
    sample.names[1] = "one";
    sample.caughtAt = FromUnixMilliseconds(1'700'000'000'000);
    sample.best = {"PREMIUM_CURRENCY", 1};
    return sample;
}

TEST(Json, WritesEveryFieldInDeclarationOrderAndReadsItBack) {
    const Catch sample = Sample();
    const std::string text = ToJson(sample, JsonMode::Server);
    // The enum is written as its number, Epic as 2, an empty optional as null and integer map keys
    // as strings. The float comes out as 0.1, without the extra digits that widening to double
    // would bring.
    EXPECT_EQ(text, R"({"firstLogin":638000000000000123,"rarity":2,"weightKg":0.1,"nickname":null,)"
                    R"("rewards":[{"id":"CURRENCY","amount":5},{"id":"10400000","amount":2}],)"
                    R"("names":{"3":"three","1":"one"},"caughtAt":"2023-11-14T22:13:20.0000000Z",)"
                    R"("best":{"id":"PREMIUM_CURRENCY","amount":1}})");
    for (const JsonMode mode : {JsonMode::Server, JsonMode::Plain}) {
        EXPECT_EQ(FromJson<Catch>(ToJson(sample, mode), mode), sample);
    }
}

TEST(Json, ServerModeIgnoresLetterCaseAndPlainModeDoesNot) {
    const std::string text = R"({"FIRSTLOGIN": 7, "Best": {"ID": "x", "amount": 3}, "unknown": [1, 2]})";
    const Catch server = FromJson<Catch>(text, JsonMode::Server);
    EXPECT_EQ(server.firstLogin, 7);
    EXPECT_EQ(server.best, (Reward{"x", 3}));

    const Catch plain = FromJson<Catch>(text, JsonMode::Plain);
    EXPECT_EQ(plain, Catch{}) << "members whose names differ in case are not the fields, and nothing else changes";
}

TEST(Json, MissingAndNullMembersKeepTheValuesGiven) {
    Catch record = Sample();
    // A null leaves a plain field such as best untouched, while the optional nickname is emptied
    // by it further down.
    ReadJson(R"({"weightKg": 2.5, "nickname": "Big", "best": null})", record, JsonMode::Plain);
    EXPECT_FLOAT_EQ(record.weightKg, 2.5f);
    EXPECT_EQ(record.nickname, "Big");
    EXPECT_EQ(record.best, Sample().best);
    EXPECT_EQ(record.rewards, Sample().rewards);
    ReadJson(R"({"nickname": null})", record, JsonMode::Plain);
    EXPECT_EQ(record.nickname, std::nullopt);
}

TEST(Json, ErrorsNameTheField) {
    // Each pair is a text to read and a piece the error message must contain. Paths count list
    // items from zero, so the second reward is rewards[1]. 3000000000 is above the int maximum of
    // 2147483647; 1e300 still fits a double, but 1e999 does not and is refused as JSON.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"best": {"amount": "five"}})", "best.amount"},
        {R"({"rewards": [{"id": "a"}, {"id": 4}]})", "rewards[1].id"},
        {R"({"names": {"x": "not a number key"}})", "names.x"},
        {R"({"best": {"amount": 3000000000}})", "out of range"},
        {R"({"best": {"amount": 1e300}})", "out of range"},
        {R"({"best": {"amount": 1e999}})", "Not valid JSON"},
        {R"({"caughtAt": "yesterday"})", "caughtAt"},
        {R"({"rewards": {}})", "rewards"},
        {R"({"best": )", "Not valid JSON"},
    };
    for (const auto& [text, named] : cases) {
        try {
            (void)FromJson<Catch>(text, JsonMode::Server);
            // Reached only when nothing was thrown; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << text << " was read";
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(named)) << text;
        }
    }
}

TEST(Json, ReadsWholeNumbersWrittenAsFloatsAndTopLevelLists) {
    EXPECT_EQ(FromJson<std::vector<Reward>>(R"([{"id": "a", "amount": 3.0}])", JsonMode::Server),
              (std::vector<Reward>{{"a", 3}}));
    // A fraction is an error rather than being rounded or cut to 3.
    EXPECT_THROW((void)FromJson<Reward>(R"({"amount": 3.5})", JsonMode::Server), JsonError);
}

}  // namespace
}  // namespace sw
