/*
 * Opens a menu area's tab bar, builds its strip of buttons and switches its pages.
 * ShowMenuNavigationBar drops tabs without a page, closes the bar already open, makes a new one
 * from a template and selects the starting tab. A tap then runs from the button to
 * OnNavigationTabButton, which lays out the strip again and hands the tab to the manager for
 * loading, making and showing. Loading and making suspend, so the code checks afterwards whether
 * the bar still exists and the choice still counts. The old bar must give the player panel its
 * state back before the new one records it.
 */
#include "screens/menu/NavigationBar.h"

#include <algorithm>

#include "boot/InternetConnectionManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/Kit.h"

namespace sw {
namespace {

// Looked up afresh on each use and null when no panel exists, so callers test it before touching
// it.
UI_PlayerPanel* Panel() { return UI_PlayerPanel::Instance.Get(); }

}  // namespace

// --- NavigationTabButton ---

void NavigationTabButton::OnCreate() {
    if (!rect) rect = GetComponent<RectTransform>();
    if (!button) button = GetComponent<Button>();
}

// Feeds the button's width. UTF-8 continuation bytes have the top bits 10 and are skipped: "é" is
// stored as C3 A9, A9 is left out, and the letter counts once.
int NavigationTabButton::LabelLength() const {
    if (!tabText) return 0;
    // Characters, not bytes: a label may hold accented letters.
    const std::string& text = tabText->GetText();
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Called once the button object exists. The icon is sized before the label because the label's
// left edge is computed from the icon's width, and the layout comes last because it needs the tab,
// its label and its layout data in place.
void NavigationTabButton::InitializeButton(NavigationBar& bar, int tabButtonId, std::shared_ptr<NavigationTabSO> tab,
                                           bool isActive) {
    navigationBar = bar;
    tabSO = std::move(tab);
    if (tabIcon) {
        tabIcon->SetSprite(tabSO->tabIcon);
        if (!setIconManualSize) {
            // The size is changed only if the sprite reports a width; otherwise the icon keeps the
            // size it has.
            const Vec2 natural = tabIcon->GetPreferredSize();
            if (natural.x > 0) tabIcon->GetRectTransform().SetSize(natural);
        }
    }
    if (tabText) {
        RectTransform& label = tabText->GetRectTransform();
        const float iconWidth = tabIcon ? tabIcon->GetRectTransform().GetSizeDelta().x : 0;
        label.SetOffsets({tabSO->textFromIconOffset + iconWidth, label.GetOffsetMin().y}, label.GetOffsetMax());
        tabText->SetText(ui::Translate(tabSO->tabText));
    }
    if (rect) rect->SetWidth(tabSO->baseWidth + tabSO->widthPerTextChar * static_cast<float>(LabelLength()));
    if (button) {
        // The id is captured by value and is the tab's index in the bar's list. Passing false
        // marks a tap, so the strip glides if needed instead of jumping as it does on opening.
        Listen(button->onClick, [this, tabButtonId] {
            if (navigationBar) navigationBar->OnNavigationTabButton(tabButtonId, false);
            PlayClick();
        });
    }
    // Must precede SetLayout, which reads the positions and sprites from tabButtonLayoutData.
    if (tabSO->overrideDefaultLayout) tabButtonLayoutData = tabSO->overrideLayoutData;
    SetLayout(isActive);
}

// Can be called again at each change of tab. It rewrites the button's width, so code that measures
// the strip must run after it.
void NavigationTabButton::SetLayout(bool active) {
    if (tabText) tabText->style.size = static_cast<float>(active ? activeTextSize : inActiveTextSize);
    if (barImage) {
        RectTransform& bar = barImage->GetRectTransform();
        bar.SetAnchoredPosition(active ? tabButtonLayoutData.barActivePosition
                                       : tabButtonLayoutData.barInactivePosition);
        const float y = bar.GetAnchoredPosition().y;
        if (barContentRect) {
            // Shifts the content against the bar's own vertical offset. With the bar at y = -10
            // the first pair gets 10 and the second 0; with y = 10 they get 0 and -10. Only one
            // side is moved for either sign.
            barContentRect->SetOffsets({tabButtonLayoutData.minMaxBarContentXOffset.x, std::max(-y, 0.f)},
                                       {tabButtonLayoutData.minMaxBarContentXOffset.y, std::min(-y, 0.f)});
        }
        const Sprite& sprite =
            active ? tabButtonLayoutData.buttonSpriteActive : tabButtonLayoutData.buttonSpriteInactive;
        if (sprite) barImage->SetSprite(sprite);
    }
    if (glowLineImage) glowLineImage->SetEnabled(active);
    if (rect && tabSO) {
        // An inactive label has smaller text and so gets four fifths of the label's room. With a
        // base of 200, 22 per character and six characters, the button is 332 wide when active and
        // 305.6 when not.
        const float share = active ? 1.f : 0.8f;
        rect->SetWidth(tabSO->baseWidth + tabSO->widthPerTextChar * static_cast<float>(LabelLength()) * share);
    }
}

// --- NavigationBarTabManager ---

void NavigationBarTabManager::OnCreate() {
    if (!canvas) canvas = GetComponent<Canvas>();
}

void NavigationBarTabManager::OnDestroy() {
    // The catalogue may already be gone when the program shuts down; then there is nothing left to
    // give back to. Otherwise the pages are released first and the assets they were made from
    // after them.
    if (!AssetCatalog::Exists()) return;
    AssetCatalog& catalog = AssetCatalog::Current();
    for (auto& [tab, page] : instantiatedAssets) {
        if (page) catalog.ReleaseInstance(*page);
    }
    for (auto& [key, handle] : loadedAssets) catalog.Release(handle);
}

void NavigationBarTabManager::ShowTab(std::shared_ptr<NavigationTabSO> tab) {
    if (!tab || closed || activeTab == tab) return;
    // Each accepted choice takes a new number. The coroutine compares its own number with the
    // counter after its waits to learn whether another choice has been accepted since.
    Forget(ShowTabAsync(std::move(tab), ++choices));
}

// Loads the asset, makes or finds the page, and only then touches what is on screen, so the
// previous page stays visible while the new one is prepared. If loading or making fails, activeTab
// is unchanged and the old page stays up.
Task<> NavigationBarTabManager::ShowTabAsync(std::shared_ptr<NavigationTabSO> tab, int choice) {
    const auto alive = KeepAlive();
    Ref<Object> page;
    try {
        co_await LoadAsset(tab->tabAsset);
        page = co_await ShowAsset(tab->tabAsset, tab);
    } catch (const EmptyRefError&) {
        // This handler stands before the general one so that an empty reference leaves the
        // coroutine as an error instead of ending as a log line.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("The page of a tab could not be shown: {}", failure.what());
        co_return;
    }
    if (IsDestroyed() || !page) co_return;
    // A later choice, or the bar's closing, overtook this one: its page is kept for a later visit, unseen.
    if (choice != choices || closed) {
        // The same tab may have been chosen twice while its page was being made. If the later
        // choice has already put it on screen, the earlier one must not hide it again.
        if (activeTab != tab) page->SetActive(false);
        co_return;
    }
    FitCanvasSortingToActiveTab(*page);
    if (activeTab && activeTab != tab) DeactivateTab(activeTab.get());
    page->SetActive(true);
    activeTab = std::move(tab);
}

// Ends once the asset's handle is in loadedAssets, which ShowAsset relies on. Callers that come
// while the asset is loading wait on the same task.
Task<> NavigationBarTabManager::LoadAsset(const AssetReference& asset) {
    const std::string key = asset.key;
    if (loadedAssets.contains(key)) co_return;
    // Two tabs of one page asset load it once.
    auto pending = loading.find(key);
    if (pending == loading.end()) {
        // The lambda takes everything as parameters and captures nothing: a coroutine copies its
        // by-value parameters into its own frame, whereas captures would die with this temporary
        // lambda while the load is still suspended.
        pending = loading
                      .emplace(key,
                               [](NavigationBarTabManager& manager, AssetReference reference) -> Task<> {
                                   const auto alive = manager.KeepAlive();
                                   AssetHandle handle = co_await AssetCatalog::Current().Load(reference);
                                   // OnDestroy has already run by now and will not see this
                                   // handle, so it is released here instead of being stored.
                                   if (manager.IsDestroyed()) {
                                       AssetCatalog::Current().Release(handle);
                                       co_return;
                                   }
                                   manager.loadedAssets.emplace(reference.key, std::move(handle));
                               }(*this, asset))
                      .first;
    }
    // A copy of the task, because another waiter may erase the map entry when the load fails.
    const Task<> load = pending->second;
    try {
        co_await load;
    } catch (...) {
        // A failed load is forgotten so that the next choice of the tab starts a new one instead
        // of meeting the same failed task.
        if (!IsDestroyed()) loading.erase(key);
        throw;
    }
}

// Needs LoadAsset to have finished for this asset; without a stored handle it yields an empty
// reference, which ShowTabAsync takes as nothing to show. The page it returns may still be
// inactive.
Task<Ref<Object>> NavigationBarTabManager::ShowAsset(const AssetReference& asset,
                                                     std::shared_ptr<NavigationTabSO> tab) {
    const auto found = loadedAssets.find(asset.key);
    if (found == loadedAssets.end()) co_return Ref<Object>{};
    if (const auto made = instantiatedAssets.find(tab.get()); made != instantiatedAssets.end() && made->second) {
        co_return made->second;
    }
    // One page per tab, however often it is chosen while its page is made.
    auto pending = making.find(tab.get());
    if (pending == making.end()) {
        // Keyed by the tab and not by the asset, so two tabs sharing one template still get a page
        // each. The owner is passed as a shared pointer, which keeps the tab alive until its page
        // has been filled.
        pending = making
                      .emplace(tab.get(),
                               [](NavigationBarTabManager& manager, AssetHandle handle,
                                  std::shared_ptr<NavigationTabSO> owner) -> Task<Ref<Object>> {
                                   const auto alive = manager.KeepAlive();
                                   Ref<Object> page =
                                       co_await AssetCatalog::Current().Instantiate(handle, &manager.GetObject());
                                   if (manager.IsDestroyed() || !page) co_return Ref<Object>{};
                                   // Hidden at once: the tab may no longer be the chosen one, and
                                   // ShowTabAsync decides whether the page is seen. The page is
                                   // recorded before the tab fills it with content.
                                   page->SetActive(false);
                                   page->SetAsLastSibling();
                                   manager.instantiatedAssets[owner.get()] = page;
                                   owner->OnTabCreation(*page);
                                   co_return page;
                               }(*this, found->second, tab))
                      .first;
    }
    const Task<Ref<Object>> make = pending->second;
    co_return co_await make;
}

void NavigationBarTabManager::FitCanvasSortingToActiveTab(Object& page) {
    Canvas* pageCanvas = page.GetComponent<Canvas>();
    // The bar's canvas follows the page's: a page sorted at 10 puts the bar at 9. A page without a
    // canvas leaves the bar's order as it was.
    if (canvas && pageCanvas) canvas->sortOrder = pageCanvas->sortOrder - 1;
}

void NavigationBarTabManager::DeactivateTab(const NavigationTabSO* tab) {
    const auto found = instantiatedAssets.find(tab);
    // Hides the page without releasing it, so a return to this tab finds it in instantiatedAssets.
    if (found != instantiatedAssets.end() && found->second) found->second->SetActive(false);
}

// --- NavigationBar ---

Task<bool> NavigationBar::ShowMenuNavigationBar(std::vector<std::shared_ptr<NavigationTabSO>> tabs,
                                                UI_PlayerPanel::PlayerPanelState playerPanelState, int showOnTab,
                                                bool customSorting, int customSortingLayer) {
    // A tab whose page is not made yet stays out of the bar; an area with none opens nothing.
    std::vector<std::shared_ptr<NavigationTabSO>> shown;
    int shownTab = 0;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i] || !AssetCatalog::IsRegistered(tabs[i]->tabAsset)) continue;
        // Turns an index in the given list into one in the filtered list. With three tabs whose
        // second has no page, asking for 2 gives 1, the third tab's new place. Asking for the
        // missing 1 gives 0, the nearest shown tab before it.
        if (static_cast<int>(i) <= showOnTab) shownTab = static_cast<int>(shown.size());
        shown.push_back(std::move(tabs[i]));
    }
    if (shown.empty()) {
        Log::Info("This menu area has no page yet");
        co_return false;
    }
    // Closed before the wait below, so the old bar does not linger while the new one is being
    // made.
    if (currentBar) currentBar->OnBackAction();
    AssetCatalog& catalog = AssetCatalog::Current();
    Ref<Object> made;
    const AssetPreloadManager* preload = AssetPreloadManager::Instance;
    if (preload && preload->GetNavigationBarGO().IsValid()) {
        made = co_await catalog.Instantiate(preload->GetNavigationBarGO());
    } else {
        made = co_await catalog.Instantiate(AssetReference{AssetPreloadManager::NavigationBarKey});
    }
    if (!made) co_return false;
    NavigationBar* bar = made->GetComponent<NavigationBar>();
    if (!bar) throw std::runtime_error("The tab bar's template has no tab bar");
    // A bar opened meanwhile by another button gives way to this one, the last asked for.
    if (currentBar && currentBar.Get() != bar) currentBar->OnBackAction();
    if (customSorting && bar->navigationBarTabManager && bar->navigationBarTabManager->canvas) {
        // Holds until a page with a canvas of its own is shown, since FitCanvasSortingToActiveTab
        // then sets the order from that page.
        bar->navigationBarTabManager->canvas->sortOrder = customSortingLayer;
    }
    // The buttons are built from this list, so it must be filled before InitializeBar. The
    // starting tab is selected only after that, when there are buttons to lay out.
    bar->tabs = std::move(shown);
    bar->InitializeBar(playerPanelState);
    bar->OnNavigationTabButton(shownTab, true);
    currentBar = *bar;
    co_return true;
}

void NavigationBar::OnCreate() {
    if (!navigationBarTabManager) navigationBarTabManager = GetComponent<NavigationBarTabManager>();
    if (!uI_defaultAnimations) uI_defaultAnimations = GetComponent<UI_DefaultAnimations>();
    // The answer is kept so that the bar is unregistered only if it was registered, and only once.
    if (BackManager* back = BackManager::instance()) registered = back->RegisterObject(*this);
}

void NavigationBar::OnStart() {
    // A bar opened through ShowMenuNavigationBar gets its tabs and state there; this path serves
    // one that already has its tabs and is marked to build itself.
    if (!initializeManually || tabs.empty()) return;
    InitializeBar(Panel() ? Panel()->GetPanelState() : UI_PlayerPanel::PlayerPanelState::FULL);
    if (navigationBarTabManager) navigationBarTabManager->ShowTab(tabs.front());
}

void NavigationBar::OnDestroy() {
    // The tween's callbacks use this bar and its strip, so it is stopped before they go.
    ClearTween();
    if (registered && !Engine::Current().IsQuitting()) {
        if (BackManager* back = BackManager::instance()) back->UnregisterObject(*this);
    }
}

// Runs for the back key and when another bar takes over, possibly both, so the closing flag makes
// later calls do nothing. Without it a second call would set the panel's state again, perhaps over
// that of a newer bar.
void NavigationBar::OnBackAction() {
    if (closing) return;
    closing = true;
    if (registered) {
        // Unregistered before the closing animation, so the next press of the back key is not
        // spent on a bar that is already leaving.
        if (BackManager* back = BackManager::instance()) back->UnregisterObject(*this);
        registered = false;
    }
    PlayClick();
    // Set before the bar goes, so a page that finishes loading during the animation is not shown.
    if (navigationBarTabManager) navigationBarTabManager->closed = true;
    if (uI_defaultAnimations) {
        uI_defaultAnimations->TurnOff(false);
    } else {
        Engine::Current().Destroy(GetObject());
    }
    if (UI_PlayerPanel* panel = Panel()) panel->SetPanelState(playerPanelStateOnEnter);
}

// The order matters: the width is the sum of the spawned buttons, the scroll state compares that
// width with the view, and the panel's state comes last because it changes the spacer and measures
// both again.
void NavigationBar::InitializeBar(UI_PlayerPanel::PlayerPanelState state) {
    SpawnButtons();
    SetContentSize();
    SetScrollState();
    SetPlayerPanelState(state);
}

void NavigationBar::SpawnButtons() {
    if (!content) return;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const auto& tab = tabs[i];
        if (!tab->barButton) continue;
        Object& made = tab->barButton(&content->GetObject());
        NavigationTabButton* button = made.GetComponent<NavigationTabButton>();
        if (!button) continue;
        // A fixed button hangs beside the strip instead of in it, so it does not scroll. The
        // strip's left padding grows by its width in whole units, 240 for 240.7, to keep the first
        // scrolling tab clear of it.
        if (!button->moveable) {
            made.SetParent(content->GetObject().GetParent());
            made.SetAsLastSibling();
            if (contentLayoutGroup) contentLayoutGroup->padding.left += std::trunc(button->ButtonWidth());
        }
        navigationTabButtons.emplace_back(*button);
        button->InitializeButton(*this, static_cast<int>(i), tab, i == 0);
    }
    // The room that the player's panel covers lies after the last tab, so that every tab can scroll out from under it.
    if (overlayRect) overlayRect->GetObject().SetAsLastSibling();
}

void NavigationBar::SetContentSize() {
    if (!content) return;
    // The spacer stands after the last button, so there are as many gaps as buttons. A spacer of
    // 300, three buttons of 200, paddings of 20 and 20 and a spacing of 10 give 300 + 600 + 40 +
    // 30 = 970.
    float width = overlayRect ? overlayRect->GetSizeDelta().x : 0;
    for (const auto& button : navigationTabButtons) width += button ? button->ButtonWidth() : 0;
    // The row's margins and gaps too, or the last tab could never scroll fully into view.
    if (contentLayoutGroup && !navigationTabButtons.empty()) {
        width += contentLayoutGroup->padding.left + contentLayoutGroup->padding.right +
                 contentLayoutGroup->spacing * static_cast<float>(navigationTabButtons.size());
    }
    content->SetWidth(width);
}

void NavigationBar::SetScrollState() {
    if (!scrollRect || !content) return;
    // The sizes compared below come from the layout, so it is rebuilt first. A strip that just
    // fits its parent does not scroll.
    if (Interface::Exists()) Interface::Current().RebuildLayout();
    const RectTransform* parent = content->GetParentRect();
    scrollRect->SetEnabled(parent && content->GetSize().x > parent->GetSize().x);
}

float NavigationBar::OverlayWidth(UI_PlayerPanel::PlayerPanelState state) const {
    const auto found = playerPanelStateOverlayWidthDictionary.find(state);
    return found == playerPanelStateOverlayWidthDictionary.end() ? 0 : found->second;
}

// Call it once per bar: the panel's state is recorded before it is changed, so a second call would
// record this bar's own state as the one to restore on closing.
void NavigationBar::SetPlayerPanelState(UI_PlayerPanel::PlayerPanelState state) {
    UI_PlayerPanel* panel = Panel();
    playerPanelStateOnEnter = panel ? panel->GetPanelState() : state;
    if (panel) panel->SetPanelState(state);
    if (overlayCover) overlayCover->SetWidth(OverlayWidth(state));
    if (!overlayRect) return;
    overlayRect->SetWidth(OverlayWidth(state));
    // The strip's length counts the covered room.
    if (!navigationTabButtons.empty()) {
        SetContentSize();
        SetScrollState();
    }
}

void NavigationBar::OnNavigationTabButton(int buttonId, bool onCreate) {
    if (buttonId < 0 || static_cast<std::size_t>(buttonId) >= tabs.size()) return;
    // Every button is laid out, not just the chosen one, so that the formerly active one shrinks
    // back. The widths change here, and the position is worked out afterwards.
    for (std::size_t i = 0; i < navigationTabButtons.size(); ++i) {
        if (navigationTabButtons[i]) navigationTabButtons[i]->SetLayout(static_cast<int>(i) == buttonId);
    }
    if (onCreate) {
        CalculateAbsoluteTabPosition(buttonId);
    } else {
        MoveTabIfOnSide(buttonId);
    }
    if (navigationBarTabManager) navigationBarTabManager->ShowTab(tabs[static_cast<std::size_t>(buttonId)]);
}

// Places the strip at once, without a glide, so that the tab before the chosen one is still in
// view. For index 3 with buttons 300 wide and a left padding of 20, the first two are moved out:
// -600 + 20 = -580.
void NavigationBar::CalculateAbsoluteTabPosition(int index) {
    if (!content) return;
    float x = 0;
    for (int i = 0; i <= index - 2 && i < static_cast<int>(navigationTabButtons.size()); ++i) {
        x -= navigationTabButtons[static_cast<std::size_t>(i)]->ButtonWidth();
    }
    if (index >= 1 && contentLayoutGroup) x += contentLayoutGroup->padding.left;
    content->SetAnchoredPosition({x, content->GetAnchoredPosition().y});
}

void NavigationBar::SnapTo(float x) {
    // A glide still running would keep writing the same position, so it is stopped before the new
    // one starts from wherever the strip is now.
    ClearTween();
    tween = Tween::To<float>(
                *content, [this] { return content->GetAnchoredPosition().x; },
                [this](float value) { content->SetAnchoredPosition({value, content->GetAnchoredPosition().y}); }, x,
                snapDuration)
                .SetOwner(*this)
                .SetTimeKind(TimeKind::Real);
}

// The strip's x is 0 at its start and falls as it scrolls on. The limit leaves room for the
// previous tab: with that one 300 wide, the chosen one at 900 and a padding of 20 it is -580. A
// strip at -700 glides back to -580; one at -400 is left alone. The first tab's limit is 0. The
// index must be valid.
bool NavigationBar::TryMoveLeftSideWithOneGap(int index, float current) {
    float left = 0;
    if (index > 0) {
        const auto& previous = navigationTabButtons[static_cast<std::size_t>(index - 1)];
        const auto& chosen = navigationTabButtons[static_cast<std::size_t>(index)];
        const float padding = contentLayoutGroup ? contentLayoutGroup->padding.left : 0;
        left = std::min(0.f, previous->ButtonWidth() - chosen->ButtonXPos() + padding);
    }
    if (current > left) return false;
    SnapTo(left);
    return true;
}

bool NavigationBar::TryMoveRightSideWithOneGap(int index, float current) {
    const RectTransform* parent = content->GetParentRect();
    const float view = parent ? parent->GetSize().x : 0;
    // The strip's far end, which is as far as it may scroll: a view of 1000 and a strip of 1600
    // give -600. The last tab uses this value as it is.
    float right = view - content->GetSizeDelta().x;
    if (static_cast<std::size_t>(index + 1) < navigationTabButtons.size()) {
        const UI_PlayerPanel* panel = Panel();
        const float overlay = OverlayWidth(panel ? panel->GetPanelState() : UI_PlayerPanel::PlayerPanelState::FULL);
        const auto& next = navigationTabButtons[static_cast<std::size_t>(index + 1)];
        // Brings the next tab into view too. With that view, an overlay of 400 and a next tab at
        // 900 that is 300 wide, this is 1000 - 200 - 900 - 300 = -400, which wins over -600. A
        // strip at -100 then glides to -400, and one at -500 stays.
        right = std::max(right, view - (overlay - 200) - next->ButtonXPos() - next->ButtonWidth());
    }
    // A positive limit would pull the strip away from its start, so nothing moves then.
    if (right > 0 || current < right) return false;
    SnapTo(right);
    return true;
}

void NavigationBar::MoveTabIfOnSide(int index) {
    if (!content || static_cast<std::size_t>(index) >= navigationTabButtons.size()) return;
    const float current = content->GetAnchoredPosition().x;
    // The left side is tried first and, if it starts a glide, the right side is skipped; otherwise
    // the second glide would cancel the first.
    if (!TryMoveLeftSideWithOneGap(index, current)) TryMoveRightSideWithOneGap(index, current);
}

// --- UI_CallToOpenNavBar ---

Task<> UI_CallToOpenNavBar::CallOpenNavBar() { co_await NavigationBar::ShowMenuNavigationBar(tabGroupData); }

}  // namespace sw
