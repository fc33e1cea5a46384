/*
 * Tests the small helpers that the game leans on: dictionaries saved as two lists, scene
 * singletons, the back key, quality settings, text and links. The dictionary tests need no engine,
 * while the others run on the fixture's engine and step it by frames, since scene loads and key
 * presses take effect there. Several helpers keep static state, so a test that connects callbacks
 * to them also disconnects them.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "core/persistence/EquipmentPartsSaveData.h"
#include "core/util/BackManager.h"
#include "core/util/QualityManager.h"
#include "core/util/SerializedDictionary.h"
#include "core/util/TextLinksController.h"
#include "core/util/TextUtilities.h"
#include "platform/data/DataLibrary.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/InputSystem.h"
#include "support/ExpectedErrors.h"

namespace sw {
namespace {

// --- Serialized dictionaries ---

using Strict = SerializableDictionary<int, std::string>;
using Tolerant = InspectorSerializedDictionary<int, std::string>;
using Entries = std::vector<std::pair<int, std::string>>;

template <class Dictionary>
Entries EntriesOf(const Dictionary& dictionary) {
    // Copies in iteration order, so the comparisons check the order of the entries as well as
    // their content.
    return {dictionary.begin(), dictionary.end()};
}

TEST(SerializedDictionaries, LoadTheirListsStrictlyOrTolerantly) {
    // One pair of lists with the outcome for both kinds of dictionary. A null strictError means
    // that the strict one loads too.
    struct Case {
        std::vector<int> keys;
        std::vector<std::string> values;
        Entries tolerant, strict;
        const char* strictError;
    };
    const std::vector<Case> cases = {
        {{1, 2}, {"a", "b"}, {{1, "a"}, {2, "b"}}, {{1, "a"}, {2, "b"}}, nullptr},
        {{1, 1}, {"a", "b"}, {{1, "b"}}, {{1, "a"}}, "same key"},
        {{1, 2, 3}, {"a", "b"}, {{1, "a"}, {2, "b"}}, {{1, "a"}, {2, "b"}}, "out of range"},
        {{1}, {"a", "b"}, {{1, "a"}}, {{1, "a"}}, nullptr},
        {{}, {}, {}, {}, nullptr},
    };
    for (const Case& each : cases) {
        Tolerant tolerant;
        tolerant.keyData = each.keys;
        tolerant.valueData = each.values;
        // The tolerant kind never fails here: for keys 1 and 1 the later value wins, and a key
        // without a value is dropped. The strict kind keeps the first value and throws in both
        // cases, but a surplus value bothers neither.
        tolerant.OnAfterDeserialize();
        EXPECT_EQ(EntriesOf(tolerant), each.tolerant);

        Strict strict;
        strict.keys = each.keys;
        strict.values = each.values;
        if (each.strictError) {
            try {
                strict.OnAfterDeserialize();
                // Reached only if nothing was thrown.
                ADD_FAILURE() << "loaded";
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(each.strictError));
            }
        } else {
            strict.OnAfterDeserialize();
        }
        // Also checked after a throw: with three keys and two values, the first two pairs are
        // already in.
        EXPECT_EQ(EntriesOf(strict), each.strict) << "the pairs before the fault stay";
    }
}

TEST(SerializedDictionaries, KeepTheirListsUntilTheNextSaveAndRoundTripAsJson) {
    Tolerant dictionary;
    dictionary[2] = "b";
    dictionary[1] = "a";
    EXPECT_TRUE(dictionary.keyData.empty()) << "the lists follow only at a save";
    dictionary.OnBeforeSerialize();
    // The order of insertion is kept, 2 before 1, rather than sorted by key.
    EXPECT_EQ(dictionary.keyData, (std::vector<int>{2, 1}));
    Tolerant loaded;
    loaded.keyData = dictionary.keyData;
    loaded.valueData = dictionary.valueData;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(EntriesOf(loaded), EntriesOf(dictionary));

    // The bait counts' record of the cloud save holds its table as the two lists.
    EquipmentPartsSaveData baits;
    baits.parts[10400000] = {10400000, 3};
    baits.parts[10410043] = {10410043, 7};
    const std::string json = ToJson(baits, JsonMode::Plain);
    EXPECT_EQ(json, R"({"parts":{"keyData":[10400000,10410043],"valueData":[{"id":10400000,"amount":3},)"
                    R"({"id":10410043,"amount":7}]}})");
    // Key 5 comes twice and key 6 has no value, so one entry remains, holding the second amount.
    const auto back = FromJson<EquipmentPartsSaveData>(
        R"({"parts":{"keyData":[5,5,6],"valueData":[{"id":5,"amount":1},{"id":5,"amount":2}]}})", JsonMode::Plain);
    using Counts = std::vector<std::pair<int, EquipmentPartSaveData>>;
    EXPECT_EQ(Counts(back.parts.begin(), back.parts.end()), (Counts{{5, {5, 2}}})) << "tolerant: the last one wins";
    EXPECT_EQ(FromJson<EquipmentPartsSaveData>(json, JsonMode::Plain).parts, baits.parts);
}

// --- The scene singleton ---

class Keeper : public Singleton<Keeper> {};
// A second type, to show that each type has an instance of its own.
class Counter : public Singleton<Counter> {};

using SceneSingleton = GameDataFixture;

TEST_F(SceneSingleton, MakesOneThatOutlivesScenesOrFindsTheOneThere) {
    // No Keeper exists yet, so this call creates one on an object of its own, in the persistent
    // scene.
    Keeper* made = Keeper::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObject().GetName(), "(singleton) sw::(anonymous namespace)::Keeper");
    EXPECT_TRUE(made->GetObject().GetScene().IsPersistent());
    EXPECT_EQ(Keeper::instance(), made);
    SceneManager::Register("next", [](Scene&) {});
    engine.GetScenes().Load("next", LoadMode::Single);
    // The scene change needs frames to happen; the pointer is compared only afterwards.
    Frames(3);
    EXPECT_EQ(Keeper::instance(), made) << "after a scene change";

    Object& placed = engine.CreateObject("placed");
    Counter& counter = placed.AddComponent<Counter>();
    Frames();
    // Asking for the instance finds the component placed in the scene instead of making another.
    EXPECT_EQ(Counter::instance(), &counter);
    EXPECT_EQ(engine.FindObjectsOfType<Keeper>().size(), 1u) << "types keep apart";

    engine.Destroy(placed);
    Frames();
    // The placed one is gone after the frame, so the next request makes a new one rather than
    // returning the old pointer.
    Counter* again = Counter::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetObject().GetName(), "placed");
}

TEST_F(SceneSingleton, ReportsTwoAndMakesNoneOnceTheGameQuits) {
    Object& first = engine.CreateObject("first");
    first.AddComponent<Counter>();
    engine.CreateObject("second").AddComponent<Counter>();
    Frames();
    ExpectError("there should never be more than 1 singleton");
    // The component created first is returned, and the surplus one is reported but not removed.
    EXPECT_EQ(Counter::instance(), first.GetComponent<Counter>());
    EXPECT_EQ(engine.FindObjectsOfType<Counter>().size(), 2u);

    engine.Quit();
    EXPECT_EQ(Counter::instance(), nullptr) << "though the instance still lives";
    // Keeper had no instance when the game quit, so asking for it still makes one; the refusal is
    // kept per type.
    EXPECT_NE(Keeper::instance(), nullptr) << "a type without a live instance at the quit";

    // A game started afterwards in the same process, as the next one a test plays, has its managers again.
    Engine next;
    // Creating the second engine lifts the refusal, although the first one that quit still exists.
    EXPECT_NE(Counter::instance(), nullptr);
}

// --- App services ---

class Panel : public Component, public IBackAction {
public:
    // Must be set before a back action reaches the panel, which writes through it unchecked; Open
    // does so.
    std::vector<std::string>* journal = nullptr;
    void OnBackAction() override { journal->push_back(GetObject().GetName()); }
};

struct AppServices : GameDataFixture {
    // Takes the engine of the base fixture, which is constructed before this member.
    InputSystem input{engine};
    std::vector<std::string> journal;
    Panel& Open(const std::string& name) {
        Panel& panel = engine.CreateObject(name).AddComponent<Panel>();
        panel.journal = &journal;
        return panel;
    }
};

TEST_F(AppServices, TheBackKeyClosesTheTopmostLivePanel) {
    Panel& a = Open("A");
    Panel& b = Open("B");
    BackManager& back = *BackManager::instance();
    EXPECT_TRUE(back.RegisterObject(a));
    EXPECT_TRUE(back.RegisterObject(b));
    // A panel can be registered only once; the repeat returns false and leaves the count at 2.
    EXPECT_FALSE(back.RegisterObject(b));
    EXPECT_EQ(back.GetCount(), 2u);

    input.PressKey(Key::Escape);  // the back key of a computer
    Frames();
    // One press reaches one panel. The action doesn't take the panel off the list, so B has to be
    // unregistered before A gets its turn.
    EXPECT_EQ(journal, std::vector<std::string>{"B"});
    EXPECT_TRUE(back.UnregisterObject(b));
    EXPECT_FALSE(back.UnregisterObject(b));
    input.PressBack();
    Frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "A"}));

    Panel& c = Open("C");
    back.RegisterObject(c);
    // Destroyed without being unregistered, so the manager still has an entry for C when the
    // action is invoked.
    engine.Destroy(c.GetObject());
    Frames();
    back.InvokeBackAction();
    EXPECT_EQ(journal.back(), "A") << "the destroyed panel on top is skipped and dropped";
    EXPECT_EQ(back.GetCount(), 1u);
}

TEST_F(AppServices, QualityFollowsTheSettingsOrTheMemory) {
    // The steps are inclusive at the top: 2048 is still Performance and 4096 still Standard.
    for (const auto [megabytes, quality] : {std::pair{1024, QualityTypes::Performance},
                                            {2048, QualityTypes::Performance},
                                            {3072, QualityTypes::Standard},
                                            {4096, QualityTypes::Standard},
                                            {6144, QualityTypes::Balanced}}) {
        EXPECT_EQ(QualityManager::DefaultQualityForMemory(megabytes), quality) << megabytes;
    }
    // Switched on first, so finding it off below shows that creating the manager did it.
    engine.SetVerticalSync(true);
    QualityManager* manager = QualityManager::instance();
    EXPECT_EQ(engine.GetTargetFrameRate(), 30);
    EXPECT_FALSE(engine.GetVerticalSync());
    EXPECT_EQ(QualityManager::GetQualityLevel(), QualityManager::GetValueForSetting(SettingsType::GraphicsQuality));

    int applied = -1;
    // The two callbacks stand in for the graphics level: one reads it and the other records what
    // was applied. Starting at -1 shows that a level really was set.
    QualityManager::ConnectQualityLevel([&] { return applied; }, [&](int level) { applied = level; });
    save.SetInt(QualityManager::GRAPHICS_QUALITY_KEY, 3);
    EXPECT_EQ(QualityManager::GetValueForSetting(SettingsType::GraphicsQuality), 3);
    manager->SetQualityLevel(QualityTypes::Epic);
    EXPECT_EQ(applied, 3);
    manager->SetTargetFrameRate(60);
    EXPECT_EQ(engine.GetTargetFrameRate(), 60);
    EXPECT_EQ(QualityManager::GetValueForSetting(SettingsType::Music), 0);
    // The callbacks refer to a local variable, so they must be gone before the test returns.
    QualityManager::ConnectQualityLevel(nullptr, nullptr);
}

TEST_F(AppServices, TextsAndLinks) {
    using RomanNumerals::ToRomanNumeral;
    // 1000 + 900 + 90 + 4 gives M, CM, XC and IV. Above 3999 the M simply repeats, and zero or
    // less gives an empty text.
    EXPECT_EQ(ToRomanNumeral(1994), "MCMXCIV");
    EXPECT_EQ(ToRomanNumeral(4), "IV");
    EXPECT_EQ(ToRomanNumeral(4000), "MMMM");
    EXPECT_EQ(ToRomanNumeral(0), "");
    EXPECT_EQ(ToRomanNumeral(-3), "");
    // The text is cut to the given length with nothing appended; a shorter one comes back whole.
    EXPECT_EQ(StringUtilities::TruncateLongString("abcdef", 3), "abc");
    EXPECT_EQ(StringUtilities::TruncateLongString("abcdef", 10), "abcdef");
    EXPECT_EQ(StringUtilities::TruncateLongString("", 2), "");

    TemporaryDirectory data;
    std::filesystem::create_directories(data.Path() / "settings");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // library loads it.
    std::ofstream(data.Path() / "settings/web-links.yaml") << "privacyPolicyUrl: https://example.org/privacy\n";
    DataLibrary library(data.Path());
    // The kind is registered before the load, so that the file is read as web links.
    library.RegisterKind<WebLinksSO>("settings/web-links");
    library.Load();
    DeviceServices device;
    // Replaces the real opener, so no browser starts during the test.
    device.SetUrlOpener([](const std::string&) { return true; });
    TextLinksController::HandleLink("PrivacyPolicy");
    TextLinksController::HandleLink("TermsOfService");  // empty: the device says so, and opens nothing
    TextLinksController::HandleLink("Elsewhere");
    // Only the link with an address was opened; the unknown name is ignored.
    EXPECT_EQ(device.GetOpenedUrls(), std::vector<std::string>{"https://example.org/privacy"});
}

}  // namespace
}  // namespace sw
