/*
 * Checks the interface without a window or fonts: trees built with the ui helpers are laid out,
 * drawn and touched, and the rects, draw lists and handler counts that come out are compared with
 * numbers worked out by hand. One fixture, used under the names Layout and Touch so that the tests
 * fall into two suites, owns the engine, the interface module and a simple text engine that is
 * made the current one. Its tests build a screen, run RebuildLayout or a frame, and then read
 * rects, render for the draws, or send pointer events. Rich text parsing needs none of this and is
 * tested alone.
 */
#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Layout.h"

namespace sw {
namespace {

// Glyphs half as wide as the text is tall, one line per 1.2 sizes: enough to test fitting without fonts.
class BlockLetters : public TextEngine {
public:
    // The width comes from the string sizes of the runs alone, so 5 letters at size 40 measure 5 *
    // 40 * 0.5 = 100; the style has no effect on it.
    TextMeasure Measure(const std::vector<TextRun>& runs, const TextStyle&, float size, float maxWidth) override {
        std::size_t letters = 0;
        for (const TextRun& run : runs) letters += run.text.size();
        const float width = static_cast<float>(letters) * size * 0.5f;
        // Without a positive, finite maxWidth the text stays on one line, and the division below
        // never sees a zero. Otherwise a width of 380 in 200 gives ceil(1.9) = 2 lines; the max
        // gives an empty text one line's height.
        const int lines =
            maxWidth > 0 && std::isfinite(maxWidth) ? std::max(1, static_cast<int>(std::ceil(width / maxWidth))) : 1;
        return {{std::min(width, std::isfinite(maxWidth) ? maxWidth : width), lines * size * 1.2f}, lines, true, {}};
    }
};

// gtest makes a new fixture for each test, so no screen, pointer state or canvas order carries
// over from one to the next.
struct InterfaceFixture : testing::Test {
    Engine engine;
    Interface interface;
    BlockLetters letters;

    InterfaceFixture() {
        engine.AddModule(interface);
        // At this size one layout unit is one pixel; the tests that switch to 960 by 540 expect
        // everything at half of it.
        interface.SetScreenSize({1920, 1080});
        TextEngine::SetCurrent(&letters);
    }
    // The current text engine is a pointer to the member letters. This body runs before the
    // members are destroyed, so the pointer is gone before the object it names.
    ~InterfaceFixture() override { TextEngine::SetCurrent(nullptr); }
    void Frame() { engine.Frame(1.0 / 60); }
    // Down and up come at the same point with no frame between them, so nothing can turn the press
    // into a drag. Tests compare their counters right after this, so the handlers have to run
    // within these calls.
    void Tap(Vec2 at) {
        interface.PointerDown(0, at);
        interface.PointerUp(0, at);
    }
};

using Layout = InterfaceFixture;

// Column(20, 10) leaves 20 between the children and 10 around them: they are 400 - 2 * 10 = 380
// wide, and B starts at 10 + 100 + 20 = 130. The preferred width of -1 leaves the width to the
// column.
TEST_F(Layout, AColumnStacksItsChildrenFromTheTopAndScalesToTheScreen) {
    ui::Screen("Screen")
        .Add(ui::Group("Column")
                 .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                 .Size(400, 600)
                 .Column(20, 10)
                 .Expand()
                 .Add(ui::Group("A").Preferred(-1, 100), ui::Group("B").Preferred(-1, 50)))
        .Build();
    interface.RebuildLayout();
    const auto* a = engine.Find("A")->GetComponent<RectTransform>();
    const auto* b = engine.Find("B")->GetComponent<RectTransform>();
    EXPECT_EQ(a->GetScreenRect(), (Rect{10, 10, 380, 100}));
    EXPECT_EQ(b->GetScreenRect(), (Rect{10, 130, 380, 50}));

    interface.SetScreenSize({960, 540});
    interface.RebuildLayout();
    EXPECT_EQ(b->GetScreenRect(), (Rect{5, 65, 190, 25})) << "half the reference size shows everything at half size";
}

// Five letters at size 40 take 100 and fit the 200 wide box as they are. Nineteen take 380 at size
// 40 and still 19 * 26 * 0.5 = 247 at the minimum, so shrinking stops at 26 and the text sticks
// out.
TEST_F(Layout, ATextThatCannotShrinkToItsBoxOverflows) {
    ui::LabelStyle style;
    style.text.size = 40;
    style.text.wrap = false;
    style.text.autoSize = true;
    style.text.minimumSize = 26;
    ui::Screen("Screen")
        .Add(ui::Literal("Short", "12345", style).Size(200, 60),
             ui::Literal("Long", "1234567890123456789", style).Size(200, 60))
        .Build();
    interface.RebuildLayout();
    EXPECT_FALSE(engine.Find("Short")->GetComponent<Text>()->Overflows());
    const auto* long_ = engine.Find("Long")->GetComponent<Text>();
    EXPECT_TRUE(long_->Overflows());
    EXPECT_EQ(long_->GetFittedSize(), 26);
    // Two elements are expected because the screen holding the labels is not listed itself; its
    // name only starts their paths.
    const auto elements = interface.DescribeVisible();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1].path, "Screen/Long");
    EXPECT_TRUE(elements[1].overflow);
}

// At 960 by 540 the scale is 0.5, so the card of 400 by 200 is drawn 200 by 100 around (480, 270),
// from 480 - 100 = 380 and 270 - 50 = 220. If the inner canvas applied the scale once more, the
// card would come out at 100 by 50.
TEST_F(Layout, ACanvasInsideAnotherIsScaledAndDrawnInItsTurnFadedByTheGroupsAbove) {
    const ui::PanelStyle red{Color{1, 0, 0, 1}}, blue{Color{0, 0, 1, 1}};
    ui::Screen("Outer", 10)
        .With<CanvasGroup>([](CanvasGroup& group) { group.alpha = 0.5f; })
        .Add(ui::Panel("Cover", red).Fill(),
             ui::Screen("Page", 11).Fill().Add(ui::Panel("Card", blue).Anchor(Anchor::kCenter).Size(400, 200)))
        .Build();
    interface.SetScreenSize({960, 540});
    interface.RebuildLayout();
    EXPECT_EQ(engine.Find("Card")->GetComponent<RectTransform>()->GetScreenRect(), (Rect{380, 220, 200, 100}))
        << "the inner canvas lies in the outer one's units";
    interface.Render();
    const auto& draws = interface.GetDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].color.r, 1) << "the outer canvas first, by sort order";
    EXPECT_EQ(draws[1].color.b, 1);
    EXPECT_FLOAT_EQ(draws[1].color.a, 0.5f) << "the outer group fades the inner canvas too";
    EXPECT_EQ(draws[1].rect, (Rect{380, 220, 200, 100}));
}

// Rows taller than their room are scaled down to fit it, evenly, texts with them; with room to spare they keep their
// size.
TEST_F(Layout, AnElementTooTallForItsParentIsScaledDownWithItsText) {
    // The room offers 400 of the 800 the rows ask for, a scale of 0.5: 600 by 800 is drawn as 300
    // by 400, and GetSize still tells the size before scaling. The pivot on the left edge keeps x
    // at 0 while the rows shrink.
    ui::Screen("Screen")
        .Add(ui::Group("Room")
                 .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                 .Size(1000, 400)
                 .Add(ui::Group("Rows")
                          .Stretch({0, 0}, {0, 1})
                          .Pivot({0, 0.5f})
                          .Width(600)
                          .With<ScaleToFitHeight>([](ScaleToFitHeight& fit) { fit.height = 800; })
                          .Add(ui::Literal("Label", "Tall", {{.size = 40}})
                                   .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                                   .Size(200, 100))))
        .Build();
    interface.RebuildLayout();
    const auto* rows = engine.Find("Rows")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rows->GetSize().y, 800) << "laid out at its own height";
    EXPECT_EQ(rows->GetScreenRect(), (Rect{0, 0, 300, 400})) << "drawn at half size, filling the room";
    interface.Render();
    ASSERT_EQ(interface.GetDraws().size(), 1u);
    EXPECT_FLOAT_EQ(interface.GetDraws()[0].fontSize, 20) << "its text at half size too";

    // 900 is more than the 800 asked for, so the scale stops at 1 instead of growing to 1.125, and
    // the stretched rows take the whole 900.
    engine.Find("Room")->GetComponent<RectTransform>()->SetHeight(900);
    interface.RebuildLayout();
    EXPECT_EQ(rows->GetScreenRect(), (Rect{0, 0, 600, 900})) << "with room, it keeps its size and fills its parent";
}

// A picture of 200 by 100 in boxes of other shapes: fitted whole inside, or covering the box with the rest cut off.
TEST_F(Layout, APictureKeepsItsProportionsFittedOrCropped) {
    // Every sprite measures 200 by 100 while this provider is set. It lives outside the fixture,
    // so the test takes it off again at its end.
    SetSpriteSizeProvider([](const Sprite&) { return Vec2{200, 100}; });
    struct Case {
        Vec2 box;
        bool crop;
        Rect rect, uv;
    };
    // The boxes are centred on (960, 540). Fitted into 400 by 400 the picture becomes 400 by 200,
    // starting at 540 - 100 = 440. Covering that box it becomes 800 by 400, and the middle half
    // shows: from 0.25, 0.5 wide. Covering 800 by 100 it is 800 by 400 again, and a quarter of its
    // height shows, from (1 - 0.25) / 2 = 0.375.
    const Case cases[] = {
        {{400, 400}, false, {760, 440, 400, 200}, {0, 0, 1, 1}},
        {{400, 400}, true, {760, 340, 400, 400}, {0.25f, 0, 0.5f, 1}},
        {{800, 100}, true, {560, 490, 800, 100}, {0, 0.375f, 1, 0.25f}},
        {{200, 100}, true, {860, 490, 200, 100}, {0, 0, 1, 1}},
    };
    for (const Case& test : cases) {
        Object& screen = ui::Screen("Screen", 1)
                             .Add(ui::Group("Box").Anchor(Anchor::kCenter).Size(test.box.x, test.box.y).Picture("p"))
                             .Build();
        Image& picture = *engine.Find("Box")->GetComponent<Image>();
        picture.preserveAspect = !test.crop;
        picture.cropToFill = test.crop;
        interface.RebuildLayout();
        interface.Render();
        ASSERT_EQ(interface.GetDraws().size(), 1u);
        EXPECT_EQ(interface.GetDraws()[0].rect, test.rect) << test.box.x << "x" << test.box.y;
        EXPECT_EQ(interface.GetDraws()[0].uv, test.uv) << test.box.x << "x" << test.box.y;
        // The next turn builds a screen with the same names, looks up Box by name and expects
        // exactly one draw, so this one has to be gone by then.
        engine.Destroy(screen);
        Frame();
    }
    SetSpriteSizeProvider(nullptr);
}

using Touch = InterfaceFixture;

// Both buttons lie at the centre of the screen, so the canvas order alone decides which of them
// hears the tap.
TEST_F(Touch, ATapReachesTheTopmostButtonUnlessAGroupTurnsItOff) {
    int under = 0, over = 0;
    ui::ButtonStyle style;
    ui::Screen("Low", 0).Add(ui::Button("Under", "UNDER", style, [&] { ++under; })).Build();
    Object& high = ui::Screen("High", 5).Add(ui::Button("Over", "OVER", style, [&] { ++over; })).Build();
    interface.RebuildLayout();
    const Vec2 centre{960, 540};
    Tap(centre);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    high.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap(centre);
    EXPECT_EQ(under, 1) << "a group that lets touches through uncovers what lies below";
    // Blocking goes back on before the group is turned off. Otherwise the tap would pass through
    // the group, and an unchanged count would prove nothing about interactable.
    high.GetComponent<CanvasGroup>()->blocksRaycasts = true;
    high.GetComponent<CanvasGroup>()->interactable = false;
    Tap(centre);
    EXPECT_EQ(over, 1) << "a group turned off swallows the tap";
    EXPECT_TRUE(interface.IsOverInterface(centre));
}

TEST_F(Touch, DraggingAListScrollsItAndCancelsThePressOfItsRow) {
    int taps = 0;
    ui::Element list = ui::ScrollList("List", 10, 0);
    list.Anchor(Anchor::kCenter).Size(600, 400);
    Object& screen = ui::Screen("Screen").Add(std::move(list)).Build();
    // The rows go into the Content child that ScrollList made, since that is what scrolling moves.
    Object& content = *screen.FindChild("List/Content");
    for (int i = 0; i < 20; ++i) {
        ui::Button("Row" + std::to_string(i), "ROW", {{}, {}, {600, 100}}, [&] { ++taps; }).Build(&content);
    }
    interface.RebuildLayout();
    Frame();
    auto* scroll = screen.FindChild("List")->GetComponent<ScrollRect>();
    EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().y, 1) << "a list starts at its top";

    // The list covers y from 340 to 740, and Row2 lies 220 below its top, from 560 to 660, so the
    // press lands on a button. The finger then goes up in ten steps of 30, with a frame after
    // each.
    const Vec2 start{960, 600};
    interface.PointerDown(0, start);
    for (int step = 1; step <= 10; ++step) {
        interface.PointerMove(0, start - Vec2{0, step * 30.f});
        Frame();
    }
    interface.PointerUp(0, start - Vec2{0, 300});
    EXPECT_EQ(taps, 0);
    Frame();
    EXPECT_LT(scroll->GetNormalizedPosition().y, 1);

    // The same point is pressed again, now without moving: the finished drag must not keep the
    // list from passing a tap to the row that has come to lie there.
    Tap(start);
    EXPECT_EQ(taps, 1);
}

// Rows of 100 with gaps of 10 start every 110 units in a view 400 high: row 3 covers 330 to 430
// and is cut at 400, while row 4 starts at 440, outside.
TEST_F(Touch, RowsOutsideAListsViewAreNeitherDrawnNorTouchedUntilTheyScrollIn) {
    std::vector<int> taps(100);
    ui::Element list = ui::ScrollList("List", 10, 0);
    list.Anchor(Anchor::kCenter).Size(600, 400);
    Object& screen = ui::Screen("Screen").Add(std::move(list)).Build();
    Object& content = *screen.FindChild("List/Content");
    for (int i = 0; i < 100; ++i) {
        // The handler keeps its own copy of i, as the loop's variable is gone when the tap comes.
        // The label lies over the middle of the row, so it has to pass touches on for the panel to
        // hear a tap at the centre.
        ui::Panel("Row" + std::to_string(i), {})
            .Preferred(-1, 100)
            .OnTap([&taps, i] { ++taps[static_cast<std::size_t>(i)]; })
            .Add(ui::Literal("Label", "row " + std::to_string(i), {}).Fill(16, 8, 16, 8).PassTouches())
            .Build(&content);
    }
    // The whole text of the first run is compared, so "row 6" would not be taken for "row 60".
    const auto drawn = [this](const std::string& text) {
        return std::ranges::any_of(interface.GetDraws(), [&text](const InterfaceDraw& draw) {
            return draw.kind == InterfaceDraw::Kind::Text && draw.runs && draw.runs->front().text == text;
        });
    };
    const auto rectOf = [&](const std::string& path) {
        return content.FindChild(path)->GetComponent<RectTransform>()->GetScreenRect();
    };
    Frame();
    EXPECT_TRUE(drawn("row 0"));
    EXPECT_TRUE(drawn("row 3")) << "a row cut by the view's edge shows its part";
    EXPECT_FALSE(drawn("row 4"));
    // Four rows in view make a panel and a label each, 8 draws; all hundred would make 200.
    EXPECT_LT(interface.GetDraws().size(), 20u) << "the rows out of view draw nothing, not even their panels";

    // Scrolled by a finger's fling far down, to the row that was out of view.
    screen.FindChild("List")->GetComponent<ScrollRect>()->content->SetAnchoredPosition({0, 60 * 110.f});
    Frame();
    EXPECT_TRUE(drawn("row 60"));
    EXPECT_FALSE(drawn("row 0"));
    // Scrolled by 60 * 110 = 6600, the content has row 60 at the top of the view, 540 - 400 / 2 =
    // 340.
    const Rect row = rectOf("Row60");
    EXPECT_EQ(row.y, 340) << "the row lies at the view's top";
    EXPECT_TRUE(row.Contains(rectOf("Row60/Label").Center())) << "its insides are laid out where it now lies";
    Tap(row.Center());
    EXPECT_EQ(taps[60], 1);
    EXPECT_EQ(std::accumulate(taps.begin(), taps.end(), 0), 1) << "only the row under the finger hears it";

    const auto elements = interface.DescribeVisible();
    EXPECT_TRUE(std::ranges::any_of(elements, [](const auto& element) { return element.path.ends_with("Row60"); }));
    EXPECT_FALSE(std::ranges::any_of(elements, [](const auto& element) { return element.path.ends_with("Row0"); }));
}

// Three options of 80 need 240, but the field sits only 40 above the bottom edge. The wide button
// lies behind the field and the opened list, so a tap on an option also shows that the list takes
// it first.
TEST_F(Touch, ADropdownOpensItsListOverTheScreenAndChoosesTheOptionTapped) {
    ui::DropdownStyle style;
    style.field.size = {400, 100};
    style.rowHeight = 80;
    std::vector<int> chosen;
    Object& screen = ui::Screen("Screen")
                         .Add(ui::Button("Under", "UNDER", {{}, {}, {1920, 400}}).Anchor({0.5f, 0}, {0.5f, 0}),
                              ui::Dropdown("Pick", {"Line 2 sec", "Line 4 sec", "Line 6 sec"}, style)
                                  .Anchor({0.5f, 0}, {0.5f, 0})
                                  .At(0, 40))
                         .Build();
    auto& pick = *screen.FindChild("Pick")->GetComponent<Dropdown>();
    pick.Listen(pick.onValueChanged, [&](int index) { chosen.push_back(index); });
    interface.RebuildLayout();
    EXPECT_EQ(pick.GetValue(), 0);
    EXPECT_EQ(pick.captionText->GetText(), "Line 2 sec");

    const Rect field = pick.RequireComponent<RectTransform>().GetScreenRect();
    Tap(field.Center());
    ASSERT_TRUE(pick.IsExpanded());
    // The options have just appeared, so they need a layout pass before their rects can be read.
    interface.RebuildLayout();
    const Object* third = engine.Find("Option2");
    ASSERT_NE(third, nullptr);
    const Rect row = third->GetComponent<RectTransform>()->GetScreenRect();
    // Screen y grows downwards, so the row's lower edge has to be at or above the field's top,
    // with one pixel of slack.
    EXPECT_LE(row.Max().y, field.y + 1) << "with no room below the field, the list opens above it";
    Tap(row.Center());
    Frame();
    EXPECT_FALSE(pick.IsExpanded());
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(pick.captionText->GetText(), "Line 6 sec");

    Tap(field.Center());
    interface.RebuildLayout();
    Tap({100, 100});
    Frame();
    EXPECT_FALSE(pick.IsExpanded()) << "a tap beside the list closes it";
    EXPECT_EQ(chosen.size(), 1u);
    // With three options the valid indices are 0 to 2, so 7 leaves the value chosen by the tap.
    pick.SetValue(7);
    EXPECT_EQ(pick.GetValue(), 2) << "an index outside the options is ignored";
}

TEST(RichText, ResolvesNestedTagsAndLeavesUnknownOnesAsText) {
    // The six runs are "Hi ", "big " in bold, "red" in bold and coloured, a plain space, "shop"
    // with its link, and " <x>". Closing the colour and bold tags ends their effect, and the
    // unknown tag joins the plain text before it.
    const auto runs = ParseRichText("Hi <b>big <color=#FF0000>red</color></b> <link=shop>shop</link> <x>");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "Hi ");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "red");
    EXPECT_EQ(runs[2].color, Rgb(0xFF0000));
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[4].link, "shop");
    EXPECT_EQ(runs[5].text, " <x>");
    EXPECT_FALSE(runs[5].bold);
}

}  // namespace
}  // namespace sw
