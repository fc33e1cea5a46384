/*
 * Builds the friends page and registers it as a template, and also supplies the text field and
 * avatar portrait that the profile pages use. Each builder first makes a tree of named elements,
 * then looks the parts up by name and hands them to the screen's components. The names are
 * therefore the link between layout and behaviour, and a renamed element has to be renamed in its
 * lookup too. The sections on the page share one row builder, and each row in turn carries
 * builders for its action buttons.
 */
#include "content/screens/Descendants.h"
#include "content/social/SocialContent.h"
#include "core/data/PlayerAvatarSO.h"
#include "core/data/PlayerSO.h"
#include "platform/data/DataLibrary.h"
#include "screens/friends/UI_Friends.h"
#include "ui/Theme.h"

namespace sw::content {

// Defined in the profile content's source. It is declared outside the unnamed namespace, as inside
// it the name would mean a different function, local to this source.
void RegisterProfileContent();

namespace {

// --- Rows ---

Object& ActionButton(Object* parent, std::string name, const LocalizedText& label, Sprite icon, bool main) {
    const Theme& theme = GetTheme();
    const ui::ButtonStyle& style = main ? theme.primary : theme.secondary;
    // A copy, so that the smaller text doesn't change the theme's own button style.
    ui::LabelStyle text = style.label;
    text.text.size = 30;
    // The width is the sum of its parts: 14 of padding, 40 for the icon, a gap of 10, 132 for the
    // label and 14 again make 210. A wider label needs a wider button.
    return ui::Panel(std::move(name), style.panel)
        .Preferred(210, 96)
        .Size(210, 96)
        .With<Button>()
        .Row(10, 14, Anchor::kCenter)
        .Add(ui::Icon("Icon", std::move(icon), {40, 40}).Preferred(40, 40).PassTouches(),
             ui::Label("Label", label, text).Preferred(132, 80).Align(HorizontalAlignment::Left).PassTouches())
        .Then([](Object& made) {
            if (auto* image = made.GetComponent<Image>(); image) made.GetComponent<Button>()->targetGraphic = *image;
        })
        .Build(parent);
}

// A caption beside a number that shows a dash until it is filled in. The number has the same name
// in every place, so it has to be looked up through the place's own group. The widths 160 and 80
// with the gap of 10 fill the 250.
ui::Element Place(std::string name, LocalizedText caption) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(250, 44)
        .Row(10, 0, Anchor::kLeft)
        .Add(ui::Label("Caption", std::move(caption), theme.caption).Preferred(160, 40),
             ui::Literal("Number", "-", theme.body).Preferred(80, 44));
}

Object& FriendsRow(Object* parent) {
    const Theme& theme = GetTheme();
    ui::LabelStyle badge = theme.caption;
    badge.color = theme.colors.textOnAmber;
    badge.text.bold = true;
    badge.text.font = "Quicksand";
    // The level badge ignores the row's layout, otherwise it would take a column of its own. The
    // portrait runs from 16 to 128 and the badge starts at 96, so it overlaps the portrait's lower
    // right. The actions have no fixed width, since the number of buttons can differ between rows.
    Object& row =
        ui::Panel("FriendRow", theme.card)
            .Preferred(-1, 136)
            .Size(0, 136)
            .Row(16, 16, Anchor::kLeft)
            .Add(AvatarPortrait("Portrait", 112),
                 ui::Panel("LevelBadge", {theme.colors.amber, theme.colors.amberDark, 24})
                     .IgnoreLayout()
                     .Anchor(Anchor::kLeft, Anchor::kLeft)
                     .At(96, -36)
                     .Size(52, 48)
                     .Add(ui::Literal("Level", "-", badge).Fill().Align(HorizontalAlignment::Center)),
                 // The name takes the room that the places and the buttons leave.
                 ui::Literal("Nickname", "", theme.heading)
                     .Preferred(0, 104)
                     .Flexible(1, 0)
                     .Align(HorizontalAlignment::Left),
                 ui::Group("Places")
                     .Preferred(250, 100)
                     .Column(8, 0, Anchor::kLeft)
                     .Add(Place("Season", "Friends/SEASON_PLACE"), Place("Competition", "Friends/COMPETITION_PLACE")),
                 ui::Group("Actions").Preferred(-1, 100).Row(12, 0, Anchor::kRight))
            .With<UI_FriendsPlayerEntry>()
            .Build(parent);
    auto& entry = *row.GetComponent<UI_FriendsPlayerEntry>();
    // Every row gets its own map of builders, and the group found next is the parent for the
    // buttons they make.
    entry.actionButtonTemplates = FriendActionButtonTemplates();
    entry.activitiesParent = FindIn<RectTransform>(row, "Actions");
    entry.playerAvatarSO = &Data().Get<PlayerAvatarSO>("avatars");
    entry.avatarImage = FindIn<Image>(row, "Avatar");
    entry.avatarFrameImage = FindIn<Image>(row, "Frame");
    entry.nicknameText = FindIn<Text>(row, "Nickname");
    entry.levelText = FindIn<Text>(row, "Level");
    // Both places hold a "Number", so the search starts at the place and not at the row.
    entry.seasonPlaceText = FindIn<Text>(*row.FindDescendant("Season"), "Number");
    entry.competitionPlaceText = FindIn<Text>(*row.FindDescendant("Competition"), "Number");
    entry.allowPlayerInvitation = true;
    // Comes after the frame's image and the avatar data have been set on the entry.
    entry.SetAvatarFrame(0);
    return row;
}

// --- Pages ---

ui::Element EmptyState(LocalizedText text) {
    // Fills the same body as the list and is added after it, so it lies over the list. It passes
    // touches on and so doesn't block what is beneath.
    const Theme& theme = GetTheme();
    return ui::Group("EmptyState")
        .Fill(0, 0, 0, 0)
        .Column(20, 0, Anchor::kCenter)
        .PassTouches()
        .Add(ui::Icon("Icon", "menu/friends", {150, 150}).Preferred(150, 150).Alpha(0.5f),
             ui::Label("Text", std::move(text), theme.body).Preferred(900, 100).Align(HorizontalAlignment::Center));
}

// A section: a heading row over a list that scrolls, with the list's empty state in its place while it has no rows.
ui::Element Section(std::string name, ui::Element heading, LocalizedText empty) {
    const Theme& theme = GetTheme();
    // The left inset of 404 is the 380 of the section buttons plus a gap of 24. The body's top
    // inset of 148 clears the heading, which is 112 high and starts 20 down, and leaves 16 between
    // them. All the sections fill this same area, one on top of another.
    return ui::Panel(std::move(name), theme.popup)
        .Fill(404, 0, 0, 0)
        .Add(std::move(heading).Stretch({0, 1}, {1, 1}).Pivot({0.5f, 1}).Height(112).At(0, -20),
             ui::Group("Body")
                 .Fill(24, 24, 24, 148)
                 .Add(ui::ScrollList("List", 14, 0).Fill(), EmptyState(std::move(empty))));
}

// Returns the element unbuilt, so a caller can still add to the row, as the friends' section does
// with its count badge.
ui::Element Heading(LocalizedText title) {
    const Theme& theme = GetTheme();
    return ui::Group("Heading")
        .Row(20, 32, Anchor::kLeft)
        .Add(ui::Label("Title", std::move(title), theme.title).Preferred(520, 90));
}

// Gives a section's component what every list page needs. The searches start at the section,
// because each section has a "Content" and an "EmptyState" of its own, and a search from the page
// could find another section's.
void WireList(UI_Friends& page, Object& section) {
    page.playerEntryTemplate = FriendsRow;
    page.contentPanel = FindIn<RectTransform>(section, "Content");
    page.contentLayoutGroup = FindIn<LinearLayout>(section, "Content");
    page.emptyState = *section.FindDescendant("EmptyState");
    // The page sizes its list itself.
    if (auto* fitter = FindIn<ContentSizeFitter>(section, "Content").Get()) Engine::Current().Destroy(*fitter);
}

ui::Element SectionButton(std::string name, LocalizedText label) {
    const Theme& theme = GetTheme();
    ui::ButtonStyle style = theme.secondary;
    // Without a bottom colour the panel has one flat colour. The sections component is likewise
    // given a single colour for the active state and one for the inactive.
    style.panel.bottomColor.reset();
    return ui::Button(std::move(name), std::move(label), style).Preferred(380, 112).Then([](Object& made) {
        made.GetComponent<Button>()->targetGraphic = *made.GetComponent<Image>();
    });
}

Object& FriendsPage(Object* parent) {
    const Theme& theme = GetTheme();
    Object& page =
        ui::Group("FriendsPage")
            .Fill()
            .Add(
                ui::Group("Body")
                    .Fill(48, 40, 48, 170)
                    .Add(ui::Group("Sections")
                             .Stretch({0, 0}, {0, 1})
                             .Pivot({0, 0.5f})
                             .Width(380)
                             .Column(20, 0, Anchor::kTop)
                             .Add(SectionButton("MyFriends", "Friends/MY_FRIENDS"),
                                  SectionButton("Invitations", "Friends/INVITATIONS"),
                                  SectionButton("Search", "Friends/SEARCH")),
                         Section("MyFriendsPage",
                                 Heading("Friends/MY_FRIENDS")
                                     .Add(ui::Panel("CountBadge", {theme.colors.ink, std::nullopt, 30})
                                              .Preferred(120, 72)
                                              .Add(ui::Literal("Count", "0", theme.heading)
                                                       .Fill()
                                                       .Align(HorizontalAlignment::Center))),
                                 "Friends/EMPTY_MY"),
                         Section("InvitationsPage", Heading("Friends/INVITATIONS"), "Friends/EMPTY_INVITATIONS"),
                         Section("SearchPage",
                                 ui::Group("Heading")
                                     .Row(20, 32, Anchor::kLeft)
                                     .Add(TextField("Field", "Friends/SEARCH_HINT", theme.body).Preferred(820, 96),
                                          ui::Button("SearchButton", "Friends/FIND", theme.primary).Preferred(260, 96)),
                                 "Friends/EMPTY_SEARCH")))
            .Build(parent);
    // The name must be in the tree above, as the result is dereferenced without a test.
    const auto section = [&page](const char* name) -> Object& { return *page.FindDescendant(name); };

    Object& my = section("MyFriendsPage");
    auto& friendsMy = my.AddComponent<UI_FriendsMy>();
    WireList(friendsMy, my);
    friendsMy.friendsCount = FindIn<Text>(my, "Count");

    Object& invitations = section("InvitationsPage");
    auto& friendsInvitations = invitations.AddComponent<UI_FriendsInvitations>();
    WireList(friendsInvitations, invitations);

    Object& search = section("SearchPage");
    auto& friendsSearch = search.AddComponent<UI_FriendsSearch>();
    WireList(friendsSearch, search);
    auto& input = *FindIn<TextInput>(search, "Field");
    friendsSearch.searchInputField = input;
    // The empty state's own label, which starts out as "Friends/EMPTY_SEARCH". The component also
    // gets the text for a search that finds nobody.
    friendsSearch.emptyStateText = FindIn<Text>(*search.FindDescendant("EmptyState"), "Text");
    friendsSearch.noResultsText = "Friends/NO_RESULTS";
    friendsSearch.Listen(FindIn<Button>(search, "SearchButton")->onClick,
                         [&friendsSearch] { friendsSearch.OnSearchButton(); });

    auto& sections = page.AddComponent<UI_FriendsSections>();
    sections.activeColor = theme.colors.amber;
    sections.inactiveColor = theme.colors.panelLight;
    sections.activeTextColor = theme.colors.textOnAmber;
    sections.inactiveTextColor = theme.colors.text;
    // Pairs each button with the section it opens. The first entry spells out the pair's type for
    // the others. Buttons are looked up inside the "Sections" column, the pages from the root.
    for (const auto& [button, name] :
         {std::pair{"MyFriends", "MyFriendsPage"}, {"Invitations", "InvitationsPage"}, {"Search", "SearchPage"}}) {
        sections.sections.push_back({FindIn<Button>(*page.FindDescendant("Sections"), button), section(name)});
    }
    return page;
}

}  // namespace

std::map<FriendsAction, TemplateBuilder> FriendActionButtonTemplates() {
    const auto button = [](std::string name, LocalizedText label, Sprite icon, bool main) -> TemplateBuilder {
        // The closure owns its name, label and icon, since the builders are used long after this
        // function has returned. Each call passes copies on, so one builder can make any number of
        // buttons.
        return [name = std::move(name), label = std::move(label), icon = std::move(icon),
                main](Object* parent) -> Object& { return ActionButton(parent, name, label, icon, main); };
    };
    return {
        {FriendsAction::INVITE_TO_FRIENDS, button("InviteButton", "Friends/INVITE", "screens/friend-add", true)},
        {FriendsAction::DELETE_FRIEND, button("RemoveButton", "Friends/REMOVE", "screens/friend-remove", false)},
        {FriendsAction::ACCEPT_TO_FRIENDS, button("AcceptButton", "Friends/ACCEPT", "screens/friend-accept", true)},
        {FriendsAction::REFUSE_INVITATION, button("RefuseButton", "Friends/REFUSE", "screens/close", false)},
        {FriendsAction::INVITATION_SENT, button("WithdrawButton", "Friends/WITHDRAW", "screens/friend-pending", false)},
        {FriendsAction::ALREADY_FRIENDS, button("FriendsButton", "Friends/ALREADY_FRIENDS", "menu/friends", false)},
    };
}

ui::Element TextField(std::string name, LocalizedText hint, const ui::LabelStyle& typed) {
    const Theme& theme = GetTheme();
    // The hint and the typed text have the same insets of 28, so the text begins where the hint
    // stood.
    return ui::Panel(std::move(name), {theme.colors.ink, std::nullopt, 24, 2, theme.colors.panelBorder})
        .With<TextInput>()
        .Add(ui::Label("Placeholder", std::move(hint), theme.caption).Fill(28, 0, 28, 0).PassTouches(),
             ui::Literal("Typed", "", typed).Fill(28, 0, 28, 0).PassTouches())
        .Finally([](Object& field) {
            auto& input = *field.GetComponent<TextInput>();
            input.textComponent = FindIn<Text>(field, "Typed");
            input.placeholder = FindIn<Text>(field, "Placeholder");
            input.targetGraphic = *field.GetComponent<Image>();
            input.characterLimit = 24;
        });
}

ui::Element AvatarPortrait(std::string name, float size) {
    const Theme& theme = GetTheme();
    // The disc, the picture and the frame lie on top of each other in that order. The insets
    // follow the size: at 112 the disc is set in by 6.72 and the picture by 8.96. The disc's
    // corner radius of 56 is more than half its remaining width, which makes it round. The picture
    // and the frame start without a sprite, and whoever uses the portrait finds them as "Avatar"
    // and "Frame".
    return ui::Group(std::move(name))
        .Size(size, size)
        .Preferred(size, size)
        .Add(ui::Panel("Disc", {theme.colors.ink, std::nullopt, size / 2}).Inset(size * 0.06f).PassTouches(),
             ui::Icon("Avatar", "", {size, size}).Inset(size * 0.08f).PassTouches(),
             ui::Icon("Frame", "", {size, size}).Fill().PassTouches());
}

void RegisterSocialContent() {
    // Stores the builder under the page's key.
    AssetCatalog::RegisterTemplate(kFriendsPage, FriendsPage);
    RegisterProfileContent();
}

}  // namespace sw::content
