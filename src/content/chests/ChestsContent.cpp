/*
 * Builds the chests page, the popups around opening a chest and the reward rows, and registers a
 * builder for each under its asset key. Nothing is built at registration: a builder runs when its
 * template is asked for, and reads the theme and the data library then. Each one lays out a tree
 * of named elements, turns it into objects with Build, then finds the objects by name and stores
 * them in the fields of the screen's component. The element names therefore tie layout and wiring
 * together, and a name has to change in both places at once. What happens on the screens
 * afterwards is left to those components.
 */
#include "content/chests/ChestsContent.h"

#include "content/menu/MenuContent.h"
#include "content/screens/Descendants.h"
#include "content/screens/FlowScreens.h"
#include "core/data/ChestsDataSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "economy/chests/ChestOpenManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/ui/Kit.h"
#include "screens/chests/ChestPopups.h"
#include "screens/chests/UI_Chests.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/Theme.h"
#include "ui/framework/PropertyTweens.h"
#include "ui/framework/ShowHide.h"
#include "ui/framework/Widgets.h"

namespace sw::content {
namespace {

// Indexed by chest id, in the same order as FishType and the theme's rarity colours: id 2 gives
// "Menu/EPIC". There are four entries, so an id must lie between 0 and 3.
constexpr const char* kRarityLabels[] = {"Menu/COMMON", "Menu/RARE", "Menu/EPIC", "Menu/LEGENDARY"};

// Returns a reference because callers store the address of the result in components; a copy would
// leave them nothing lasting to point at.
const ChestsDataSO& Chests() { return Data().Get<ChestsDataSO>("chests"); }

// Takes the style by value and changes that copy, so the theme's own style keeps its colour for
// its other users.
ui::LabelStyle Colored(ui::LabelStyle style, Color color) {
    style.color = color;
    return style;
}

// --- The page ---

// One chest: its name and rarity, its picture, and below them what it is doing: collecting (the fish it holds and the
// start button), opening (the countdown and the speed-up), or ready (the open button).
ui::Element ChestSlot(int chestId) {
    const Theme& theme = GetTheme();
    // The chest id doubles as the fish type: the one number picks the type, the rarity colour and
    // the rarity label, so the three must keep the same order.
    const auto type = static_cast<FishType>(chestId);
    const Color rarity = theme.colors.rarity[chestId];
    // The counter and the countdown need larger figures than the title style has, so both start as
    // copies of it and the theme stays as it was.
    ui::LabelStyle count = theme.title;
    count.text.size = 56;
    ui::LabelStyle time = theme.title;
    time.text.size = 52;
    // The names run from "Chest0" to "Chest3", and ChestsPage finds the slots by them. Of the
    // three states stacked in "State", only "Collected" starts active; "Opening" and "OpenChest"
    // are built inactive, so a new slot shows the collecting state until its component changes
    // that.
    return ui::Panel("Chest" + std::to_string(chestId),
                     {theme.colors.panelLight, theme.colors.panel, theme.cornerRadius, 3, rarity.WithAlpha(0.8f)})
        .Preferred(0, 700)
        .Flexible(1, 0)
        .Column(10, 26, Anchor::kTop)
        .Expand()
        .With<UI_SingleChest>([type](UI_SingleChest& chest) {
            // The type is captured by value because this runs during Build, when ChestSlot has
            // already returned and its locals are gone.
            chest.chestFishType = type;
            chest.chestsDataSO = &Chests();
        })
        .Add(
            ui::Literal("Name", Chests().GetChestName(type), Colored(theme.heading, rarity))
                .Preferred(-1, 60)
                .Align(HorizontalAlignment::Center),
            ui::Label("Kind", kRarityLabels[chestId], theme.caption)
                .Preferred(-1, 40)
                .Align(HorizontalAlignment::Center),
            ui::Group("Picture").Preferred(-1, 270).Add(ui::Icon("ChestImage", "", {260, 260}).Anchor(Anchor::kCenter)),
            ui::Group("State").Preferred(-1, 240).Add(
                ui::Group("Collected")
                    .Fill()
                    .Column(18, 0, Anchor::kTop)
                    .Expand()
                    .Add(ui::Panel("Count", {theme.colors.ink.WithAlpha(0.45f), std::nullopt, 44})
                             .Preferred(-1, 96)
                             .Row(10, 0, Anchor::kCenter)
                             .Add(ui::Icon("Fish", "menu/fish", {64, 64}).Preferred(64, 64),
                                  ui::Literal("Caught", "0", count).Preferred(70, 80).Align(HorizontalAlignment::Right),
                                  ui::Literal("Of", "/", Colored(count, theme.colors.textMuted)).Preferred(30, 80),
                                  ui::Literal("Required", "0", count).Preferred(70, 80)),
                         ui::Button("StartOpen", "Chests/START_OPENING", theme.primary).Preferred(-1, 112)),
                ui::Group("Opening")
                    .Fill()
                    .Column(18, 0, Anchor::kTop)
                    .Expand()
                    .Active(false)
                    .Add(ui::Panel("Timer", {theme.colors.ink.WithAlpha(0.45f), std::nullopt, 44})
                             .Preferred(-1, 96)
                             .Row(12, 0, Anchor::kCenter)
                             .With<Button>()
                             .Add(ui::Icon("Clock", "screens/clock", {60, 60}).Preferred(60, 60),
                                  ui::Literal("TimeLeft", "00:00", time).Preferred(230, 80)),
                         ui::Button("SkipOpen", "Chests/SPEED_UP", theme.secondary).Preferred(-1, 112)),
                ui::Button("OpenChest", "Chests/OPEN", theme.primary)
                    .Stretch({0, 0}, {1, 0})
                    .Pivot({0.5f, 0})
                    .Height(112)
                    .Active(false)
                    .Add(ui::Label("ReadyText", "Chests/READY", Colored(theme.heading, theme.colors.positive))
                             .Stretch({0, 1}, {1, 1})
                             .Pivot({0.5f, 0})
                             .At(0, 18)
                             .Height(96)
                             .Align(HorizontalAlignment::Center)
                             .PassTouches())),
            // For testing a chest by hand; players fill chests by fishing.
            ui::Button("CatchFish", "Chests/ADD_FISH", theme.secondary).Preferred(-1, 96).Active(false))
        .Finally([](Object& made) {
            // Fetched again rather than captured: this callback runs at the end of Build, after
            // ChestSlot's own variables have gone out of scope.
            const Theme& theme = GetTheme();
            auto& chest = *made.GetComponent<UI_SingleChest>();
            // The searches start at this slot's root, which is why all four slots can use the same
            // names inside. They also have to reach inactive objects, as "CatchFish" and
            // "OpenChest" are inactive at this point.
            chest.chestImage = FindIn<Image>(made, "ChestImage");
            chest.catchFishButton = FindIn<Button>(made, "CatchFish");
            chest.startOpenChestButton = FindIn<Button>(made, "StartOpen");
            chest.openChestButton = FindIn<Button>(made, "OpenChest");
            chest.timerButton = FindIn<Button>(made, "Timer");
            // The countdown panel carries a Button, but it starts switched off, so a tap on the
            // time does nothing until the button is made interactable.
            chest.timerButton->SetInteractable(false);
            chest.skipOpenButton = FindIn<Button>(made, "SkipOpen");
            // These two are kept as whole objects, not as components, since a state is shown or
            // hidden with everything in it.
            chest.openingPanel = *made.FindDescendant("Opening");
            chest.fishesCollectedPanel = *made.FindDescendant("Collected");
            chest.timeLeft = FindIn<Text>(made, "TimeLeft");
            chest.fishesCaught = FindIn<Text>(made, "Caught");
            chest.fishesRequired = FindIn<Text>(made, "Required");
            // Gives the start button's caption two looks: the full text colour when on and the
            // same colour at 45% opacity when off. The graphic is the Text inside the button, so
            // it can be looked up only now that the button has been built.
            auto& label = chest.startOpenChestButton->GetObject().AddComponent<OnOffChangeColorTextBehaviour>();
            label.graphic = chest.startOpenChestButton->GetObject().GetComponentInChildren<Text>();
            label.onColor = theme.colors.textOnAmber;
            label.offColor = theme.colors.textOnAmber.WithAlpha(0.45f);
            chest.startOpenTextColor = label;
        });
}

// Puts the opening manager and the screen on the page object itself, builds the four slots beneath
// it, and then links slots and screen in a second pass. The slots can't be linked earlier, because
// the screen they point to exists only after Build.
Object& ChestsPage(Object* parent) {
    Object& page = ui::Group("ChestsPage")
                       .Fill()
                       .With<ChestOpenManager>()
                       .With<UI_Chests>()
                       .Add(ui::Group("Body")
                                .Fill(48, 40, 48, 170)
                                .Add(ui::Group("Chests")
                                         .Fill()
                                         .Row(24, 0, Anchor::kCenter)
                                         .Add(ChestSlot(0), ChestSlot(1), ChestSlot(2), ChestSlot(3))))
                       .Build(parent);
    auto& screen = *page.GetComponent<UI_Chests>();
    screen.player = &Data().Get<PlayerSO>("player");
    screen.chestOpenManager = page.GetComponent<ChestOpenManager>();
    // Goes by id, so that the chest at index i of the screen's list is the one with id i. The
    // count has to match the ChestSlot calls above: a name without a slot would give no object to
    // dereference, and a slot beyond the count would never learn of its screen.
    for (int i = 0; i < 4; ++i) {
        auto& chest = *page.FindDescendant("Chest" + std::to_string(i))->GetComponent<UI_SingleChest>();
        // The link goes both ways: the slot refers to its screen, and the next line adds the slot
        // to the screen's list.
        chest.uI_Chests = screen;
        screen.chests.emplace_back(chest);
    }
    return page;
}

// --- The popups ---

ui::Element PopupCard(Vec2 size) {
    // Gives only the centred frame and its size; each popup adds its own layout and content to the
    // returned element.
    const Theme& theme = GetTheme();
    return ui::Panel("Card", theme.popup).Anchor(Anchor::kCenter).Size(size.x, size.y);
}

// Both chest pictures take the same 300 by 300 place in "Picture". "Opened" is built inactive, so
// the popup begins with the closed chest and the component swaps them later.
Object& OpeningPopup(Object* parent) {
    const Theme& theme = GetTheme();
    Object& popup =
        Popup("ChestOpeningPopup", 860)
            .With<UI_ChestOpeningPopup>([](UI_ChestOpeningPopup& opening) { opening.chestsDataSO = &Chests(); })
            .Add(
                PopupCard({820, 640})
                    .Column(theme.spacing, 48, Anchor::kTop)
                    .Expand()
                    .Add(ui::Literal("ChestName", "", theme.title).Preferred(-1, 80).Align(HorizontalAlignment::Center),
                         ui::Group("Picture").Preferred(-1, 300).Add(
                             ui::Icon("Closed", "", {300, 300}).Anchor(Anchor::kCenter),
                             ui::Icon("Opened", "", {300, 300}).Anchor(Anchor::kCenter).Active(false)),
                         ui::Label("Opening", "Chests/OPENING", theme.heading)
                             .Preferred(-1, 64)
                             .Align(HorizontalAlignment::Center)))
            .Build(parent);
    auto& opening = *popup.GetComponent<UI_ChestOpeningPopup>();
    // No line here adds a UI_DefaultAnimations; the component is expected on the object that Popup
    // sets up.
    opening.defaultAnimations = popup.GetComponent<UI_DefaultAnimations>();
    opening.chestName = FindIn<Text>(popup, "ChestName");
    opening.chestClosedImage = FindIn<Image>(popup, "Closed");
    opening.chestOpenedImage = FindIn<Image>(popup, "Opened");
    // The chest shakes while the server opens it.
    auto& shake = opening.chestClosedImage->GetObject().AddComponent<UI_Rect_PunchScale>();
    // AddStep returns a reference to the step it has just added, so the vibrato is set on that
    // step in place.
    shake.AddStep(Vec3{0.08f}, 0.5f).vibrato = 6;
    shake.AddStep(Vec3{0.08f}, 0.5f, 0.5f).vibrato = 6;
    // The shake listens to its own start event and so needs no call from the popup. The captured
    // reference leads to the component, not to a local, and stays valid after this function
    // returns.
    shake.Listen(shake.OnStartEvent, [&shake] { shake.CallAnimation(0); });
    return popup;
}

// A reward row: the amount and its picture; a bait's or lure's row has its power lamps beneath.
Object& RewardRow(Object* parent, bool powerable) {
    // Both kinds of row share the amount and the picture. The flag decides three things that have
    // to agree: the object's name, whether the lamps are there, and which component class is
    // added.
    const Theme& theme = GetTheme();
    const auto lamp = [&theme](std::string name) {
        return ui::Panel(std::move(name), {kWhite, std::nullopt, 12})
            .Preferred(24, 24)
            .With<OnOffChangeColorImageBehaviour>([&theme](OnOffChangeColorImageBehaviour& light) {
                light.onColor = theme.colors.amber;
                light.offColor = theme.colors.ink.WithAlpha(0.6f);
            });
    };
    ui::LabelStyle amount = theme.title;
    amount.text.wrap = false;  // the row grows with its amount
    ui::Element row =
        ui::Panel(powerable ? "PowerableReward" : "Reward", theme.card)
            .Preferred(240, 150)
            .Column(6, 14, Anchor::kCenter)
            .Add(ui::Group("TextPanel")
                     .Preferred(180, 84)
                     .Row(12, 0, Anchor::kCenter)
                     .Add(ui::Literal("Quantity", "0", amount), ui::Icon("Picture", "", {80, 80}).Preferred(80, 80)));
    // The lamps join the element before Build, because Build creates the objects from the finished
    // description; their wiring has to wait until those objects exist.
    if (powerable) {
        row.Add(ui::Group("Power")
                    .Preferred(120, 28)
                    .Row(10, 0, Anchor::kCenter)
                    .Add(lamp("Low"), lamp("Average"), lamp("High")));
    }
    Object& made = row.Build(parent);
    // A base pointer, so that the fields both kinds have in common are filled once below,
    // whichever class was created.
    UI_RewardPanel* panel = nullptr;
    if (powerable) {
        auto& powered = made.AddComponent<UI_RewardPanelPowerable>();
        Object& power = *made.FindDescendant("Power");
        auto& lamps = power.AddComponent<UI_ItemStrengthPanel>();
        // Each lamp gets its own Image to colour and goes into the field that matches its name:
        // "Average" ends up in averageStrength. The names are compared as std::string, since
        // comparing two char pointers would compare addresses and not text.
        for (const char* name : {"Low", "Average", "High"}) {
            auto& light = *power.FindChild(name)->GetComponent<OnOffChangeColorImageBehaviour>();
            light.graphic = power.FindChild(name)->GetComponent<Image>();
            (name == std::string("Low")       ? lamps.lowStrength
             : name == std::string("Average") ? lamps.averageStrength
                                              : lamps.highStrength) = light;
        }
        powered.powerPanel = lamps;
        panel = &powered;
    } else {
        panel = &made.AddComponent<UI_RewardPanel>();
    }
    panel->rewardQuantityText = FindIn<Text>(made, "Quantity");
    panel->rewardImage = FindIn<Image>(made, "Picture");
    panel->textPanelRect = FindIn<RectTransform>(made, "TextPanel");
    // The same 60 lies between the row's preferred width of 240 and the 180 of "TextPanel"; look
    // at all three when one of them changes.
    panel->parentWidthMargin = 60;
    return made;
}

// The "Rewards" group is built without rows. The component gets the group as a parent and the keys
// of the two row templates, so the rows can be made once the rewards are known.
Object& RewardPopup(Object* parent) {
    const Theme& theme = GetTheme();
    Object& popup = Popup("ChestRewardPopup", 870)
                        .With<UI_ChestRewardPopup>([](UI_ChestRewardPopup& rewards) {
                            rewards.chestsDataSO = &Chests();
                            rewards.gameFishingEquipmentSO = &Data().Get<GameFishingEquipmentSO>("equipment/catalog");
                            // Keys, not functions: both are registered at the end of this file and
                            // have to be there before the popup makes its first row.
                            rewards.rewardPanelAsset = kRewardRow;
                            rewards.rewardPowerablePanelAsset = kRewardRowPowerable;
                        })
                        .Add(PopupCard({1300, 820})
                                 .Column(theme.spacing, 44, Anchor::kTop)
                                 .Expand()
                                 .Add(ui::Label("Title", "Chests/REWARDS_TITLE", theme.title)
                                          .Preferred(-1, 78)
                                          .Align(HorizontalAlignment::Center),
                                      ui::Literal("ChestName", "", theme.heading)
                                          .Preferred(-1, 56)
                                          .Align(HorizontalAlignment::Center),
                                      ui::Group("Picture").Preferred(-1, 220).Add(
                                          ui::Icon("ChestImage", "", {220, 220}).Anchor(Anchor::kCenter)),
                                      ui::Group("Rewards").Preferred(-1, 170).Row(20, 0, Anchor::kCenter),
                                      ui::Group("Actions")
                                          .Preferred(-1, 112)
                                          .Row(0, 0, Anchor::kCenter)
                                          .Add(ui::Button("Collect", "Chests/COLLECT", theme.primary))))
                        .Build(parent);
    auto& rewards = *popup.GetComponent<UI_ChestRewardPopup>();
    rewards.defaultAnimations = popup.GetComponent<UI_DefaultAnimations>();
    rewards.chestImage = FindIn<Image>(popup, "ChestImage");
    rewards.chestName = FindIn<Text>(popup, "ChestName");
    rewards.rewardsPanel = FindIn<RectTransform>(popup, "Rewards");
    // Collecting is the popup's ordinary back action, so the button and going back take the same
    // path. Whatever has to happen when the player leaves belongs in OnBackAction, not here.
    rewards.Listen(FindIn<Button>(popup, "Collect")->onClick, [&rewards] { rewards.OnBackAction(); });
    return popup;
}

// One way of opening sooner: what it does, and the button that does it.
ui::Element SkipOption(std::string name, Sprite icon, LocalizedText title, ui::Element value, ui::Element action) {
    // The caller supplies the value and the action as finished elements. The value gets its height
    // of 70 here, while the action keeps the size the caller gave it. "Space" takes up the height
    // that is left, so the action sits at the bottom of the card however little stands above it.
    const Theme& theme = GetTheme();
    return ui::Panel(std::move(name), theme.card)
        .Preferred(500, 540)
        .Column(16, 32, Anchor::kTop)
        .Expand()
        .Add(ui::Icon("Icon", std::move(icon), {110, 110}).Preferred(-1, 110),
             ui::Label("Title", std::move(title), theme.heading).Preferred(-1, 60).Align(HorizontalAlignment::Center),
             std::move(value).Preferred(-1, 70), ui::Group("Space").Preferred(-1, 0).Flexible(1, 1), std::move(action));
}

// Offers two ways to shorten the wait, side by side: watching an ad, or paying to open now. Both
// cards contain an "Icon" and a "Title", so the wiring below looks up only names that occur once
// in the popup.
Object& SkipPopup(Object* parent) {
    const Theme& theme = GetTheme();
    // "SkipButton" is put together from a panel and a Button, because it shows a price and a
    // currency picture where an ordinary button has one label. The copied style gives the price
    // the colour for text on amber, and both children pass touches on, so the tap reaches the
    // panel.
    ui::LabelStyle price = theme.heading;
    price.color = theme.colors.textOnAmber;
    Object& popup =
        Popup("ChestSkipPopup", 850)
            .With<UI_ChestSkipOpening>()
            .Add(PopupCard({1240, 780})
                     .Column(theme.spacing, 44, Anchor::kTop)
                     .Add(ui::Label("Title", "Chests/SKIP_TITLE", theme.title)
                              .Preferred(1000, 80)
                              .Align(HorizontalAlignment::Center),
                          ui::Group("Options")
                              .Preferred(1100, 560)
                              .Row(40, 0, Anchor::kCenter)
                              .Add(SkipOption(
                                       "SpeedUp", "catch/ad", "Chests/WATCH_AD",
                                       ui::Group("Value")
                                           .Row(12, 0, Anchor::kCenter)
                                           .Add(ui::Label("Minus", "Chests/TAKES_OFF", theme.body).Preferred(190, 60),
                                                ui::Literal("SpeedUpValue", "", theme.heading).Preferred(150, 60)),
                                       ui::Button("SpeedUpButton", "Chests/WATCH", theme.primary).Preferred(-1, 112)),
                                   SkipOption("Skip", "screens/clock", "Chests/OPEN_NOW",
                                              ui::Label("SkipText", "Chests/SKIP_TEXT", theme.body)
                                                  .Align(HorizontalAlignment::Center),
                                              ui::Panel("SkipButton", theme.primary.panel)
                                                  .Preferred(-1, 112)
                                                  .Row(10, 0, Anchor::kCenter)
                                                  .With<Button>()
                                                  .Add(ui::Literal("Price", "", price).Preferred(110, 80).PassTouches(),
                                                       ui::Icon("PriceIcon", "icons/currencies/pearls", {60, 60})
                                                           .Preferred(60, 60)
                                                           .PassTouches())))),
                 ui::IconButton("CloseButton", "screens/close", theme.round).Anchor(Anchor::kCenter).At(580, 370))
            .Build(parent);
    auto& skip = *popup.GetComponent<UI_ChestSkipOpening>();
    skip.defaultAnimations = popup.GetComponent<UI_DefaultAnimations>();
    // Unlike the reward popup's collect button, these buttons get no listener here; they are only
    // handed to the component.
    skip.speedUpAdRewardButton = FindIn<Button>(popup, "SpeedUpButton");
    skip.skipForCurrencyButton = FindIn<Button>(popup, "SkipButton");
    skip.closeButton = FindIn<Button>(popup, "CloseButton");
    skip.skipPriceCurrencyValue = FindIn<Text>(popup, "Price");
    // The currency picture is wired as well as the price, so the component can change both
    // together if the price is in something other than pearls.
    skip.skipPriceCurrencyIcon = FindIn<Image>(popup, "PriceIcon");
    skip.speedUpValue = FindIn<Text>(popup, "SpeedUpValue");
    return popup;
}

}  // namespace

// Refers to the page by its key alone, so the page's template has to be registered before the tab
// is opened.
std::shared_ptr<NavigationTabSO> ChestsTab() { return MenuTab(kChestsPage, "menu/chests", "Menu/CHESTS"); }

// Stores builders under their keys and creates no objects. The popups' keys come from the popup
// classes themselves, so the code that opens one and this registration share a single definition.
void RegisterChestsContent() {
    AssetCatalog::RegisterTemplate(kChestsPage, ChestsPage);
    AssetCatalog::RegisterTemplate(AssetReference{UI_ChestOpeningPopup::kTemplate}, OpeningPopup);
    AssetCatalog::RegisterTemplate(AssetReference{UI_ChestRewardPopup::kTemplate}, RewardPopup);
    AssetCatalog::RegisterTemplate(AssetReference{UI_ChestSkipOpening::kTemplate}, SkipPopup);
    // A template builder takes only the parent, so a small lambda fixes the powerable flag for
    // each of the two keys. The competition and season reward popups make their rows from these
    // keys too.
    AssetCatalog::RegisterTemplate(kRewardRow, [](Object* parent) -> Object& { return RewardRow(parent, false); });
    AssetCatalog::RegisterTemplate(kRewardRowPowerable,
                                   [](Object* parent) -> Object& { return RewardRow(parent, true); });
}

}  // namespace sw::content
