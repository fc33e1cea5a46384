#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/AssetKey.h"
#include "core/util/BackManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "screens/menu/UI_PlayerPanel.h"
#include "ui/framework/ShowHide.h"

namespace sw {

class NavigationBar;

// How a tab button draws its bar in its two states.
struct TabButtonLayoutData {
    Vec2 barInactivePosition{0};
    Vec2 barActivePosition{0};
    Sprite buttonSpriteInactive;
    Sprite buttonSpriteActive;
    Vec2 minMaxBarContentXOffset{0};  // left and right offsets of the bar's content
};

// One tab of a menu area: its page template, and its button's template, icon, label and widths.
class NavigationTabSO {
public:
    virtual ~NavigationTabSO() = default;

    AssetReference tabAsset;  // the page
    Sprite tabIcon;
    std::function<Object&(Object* parent)> barButton;  // makes the tab's button
    LocalizedText tabText;
    float baseWidth = 200;          // the button without its label
    float widthPerTextChar = 22;    // added per character of the label
    float textFromIconOffset = 70;  // between the icon's right edge and the label
    bool overrideDefaultLayout = false;
    TabButtonLayoutData overrideLayoutData;

    // Hands a page its content, once, right after the page is made.
    virtual void OnTabCreation(Object& /*page*/) {}
};

// What a menu button opens: the tabs and the player panel's state while they show.
struct NavigationTabGroupSO {
    std::vector<std::shared_ptr<NavigationTabSO>> navigationTabs;
    UI_PlayerPanel::PlayerPanelState playerPanelState = UI_PlayerPanel::PlayerPanelState::FULL;
};

// A tab's button in the strip: it lays itself out as the active or an inactive tab and selects its tab when tapped.
class NavigationTabButton : public Component {
public:
    bool moveable = true;  // one that is not stays fixed at the left of the strip
    Ref<Image> tabIcon;
    Ref<Text> tabText;
    int activeTextSize = 60;
    int inActiveTextSize = 40;
    Ref<RectTransform> barContentRect;
    Ref<Image> barImage;
    Ref<Image> glowLineImage;
    TabButtonLayoutData tabButtonLayoutData;
    bool setIconManualSize = false;
    Ref<RectTransform> rect;
    Ref<Button> button;
    Ref<NavigationBar> navigationBar;
    std::shared_ptr<NavigationTabSO> tabSO;

    float ButtonXPos() const { return rect ? rect->GetAnchoredPosition().x : 0; }
    float ButtonWidth() const { return rect ? rect->GetSizeDelta().x : 0; }

    void InitializeButton(NavigationBar& bar, int tabButtonId, std::shared_ptr<NavigationTabSO> tab, bool isActive);
    void SetLayout(bool active);
    void SetActive(bool active) { SetLayout(active); }

protected:
    void OnCreate() override;

private:
    int LabelLength() const;
};

// Loads the bar's pages, makes each tab's page once, and switches which one shows. Of overlapping choices the last
// one wins; a closed bar shows none.
class NavigationBarTabManager : public Component {
public:
    std::map<std::string, AssetHandle> loadedAssets;                   // by page key
    std::map<const NavigationTabSO*, Ref<Object>> instantiatedAssets;  // each tab's page
    std::shared_ptr<NavigationTabSO> activeTab;
    Ref<Canvas> canvas;
    bool closed = false;  // set when the bar starts closing

    void ShowTab(std::shared_ptr<NavigationTabSO> tab);
    Task<> LoadAsset(const AssetReference& asset);
    Task<Ref<Object>> ShowAsset(const AssetReference& asset, std::shared_ptr<NavigationTabSO> tab);
    void FitCanvasSortingToActiveTab(Object& page);
    void DeactivateTab(const NavigationTabSO* tab);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Task<> ShowTabAsync(std::shared_ptr<NavigationTabSO> tab, int choice);
    int choices = 0;  // counts the choices, so that a late page knows it was overtaken
    std::map<std::string, Task<>> loading;
    std::map<const NavigationTabSO*, Task<Ref<Object>>> making;
};

// The tab bar of a menu area: a strip of tab buttons over the chosen tab's page. Opening one closes the one open; the
// player panel takes the group's state while it shows and returns to its earlier state when it closes. The back key
// closes it, once.
class NavigationBar : public Component, public IBackAction {
public:
    static inline Ref<NavigationBar> currentBar;  // the bar opened last

    std::vector<std::shared_ptr<NavigationTabSO>> tabs;
    float snapDuration = 0.5f;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> content;  // the button strip
    Ref<LinearLayout> contentLayoutGroup;
    bool initializeManually = false;  // placed in a scene: builds itself at start
    Ref<RectTransform> overlayRect;   // a spacer as wide as the panel state asks
    Ref<RectTransform> overlayCover;  // as wide as the spacer, over the tabs that pass under the panel and its gaps
    std::map<UI_PlayerPanel::PlayerPanelState, float> playerPanelStateOverlayWidthDictionary;
    std::vector<Ref<NavigationTabButton>> navigationTabButtons;
    Ref<NavigationBarTabManager> navigationBarTabManager;
    Ref<UI_DefaultAnimations> uI_defaultAnimations;
    Tween tween;
    UI_PlayerPanel::PlayerPanelState playerPanelStateOnEnter = UI_PlayerPanel::PlayerPanelState::FULL;

    // Opens a bar of these tabs on one of them; false when the bar's template cannot be made.
    static Task<bool> ShowMenuNavigationBar(std::vector<std::shared_ptr<NavigationTabSO>> tabs,
                                            UI_PlayerPanel::PlayerPanelState playerPanelState, int showOnTab,
                                            bool customSorting = false, int customSortingLayer = 0);
    static Task<bool> ShowMenuNavigationBar(const NavigationTabGroupSO& group, int showOnTab = 0) {
        return ShowMenuNavigationBar(group.navigationTabs, group.playerPanelState, showOnTab);
    }
    bool IsClosing() const { return closing; }

    void OnBackAction() override;
    void OnNavigationTabButton(int buttonId, bool onCreate);
    void InitializeBar(UI_PlayerPanel::PlayerPanelState state);
    void SpawnButtons();
    void SetContentSize();
    void SetScrollState();
    void SetPlayerPanelState(UI_PlayerPanel::PlayerPanelState state);
    void CalculateAbsoluteTabPosition(int index);
    void MoveTabIfOnSide(int index);
    bool TryMoveLeftSideWithOneGap(int index, float current);
    bool TryMoveRightSideWithOneGap(int index, float current);
    void ClearTween() { tween.Kill(false); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    float OverlayWidth(UI_PlayerPanel::PlayerPanelState state) const;
    void SnapTo(float x);
    bool closing = false;
    bool registered = false;
};

// Opens its group's bar on the first tab, from a button; it plays no click of its own.
class UI_CallToOpenNavBar : public Component {
public:
    NavigationTabGroupSO tabGroupData;
    Task<> CallOpenNavBar();
};

}  // namespace sw
