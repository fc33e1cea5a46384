#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/AssetKey.h"
#include "core/data/FishingTypes.h"
#include "platform/async/Task.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "protocol/CloudCodeRecords.h"

// The catch panel's lesser parts: the background and name colours of each rarity, the rows of bonus sources, the
// fish's chest badge and the popup of a full chest.
namespace sw {

class ChestOpenManager;
class ChestsDataSO;
class NavigationTabSO;

// The panel's background picture of each rarity.
struct FishKindBgSprite {
    FishType fishType = FishType::Common;
    Sprite bgSprite;
};

struct FishKindBgSpriteData {
    std::vector<FishKindBgSprite> fishKindBgSpriteData;

    // The first entry's picture for the rarity; none when no entry has it.
    Sprite GetSpriteForFishType(FishType fishType) const;
};

// A text's colours from the top of its letters to the bottom, RRGGBB.
struct TextColorGradient {
    std::uint32_t top = 0xFFFFFF;
    std::uint32_t bottom = 0xFFFFFF;
};

// The text gradients of the rarities.
struct FishKindTextGradientEntry {
    FishType fishType = FishType::Common;
    TextColorGradient colorGradient;
};
struct FishKindTextGradientData {
    std::vector<FishKindTextGradientEntry> fishKindTextGradients;

    // The first entry's gradient for the rarity; none when no entry has it.
    std::optional<TextColorGradient> GetTextColorGradient(FishType fishType) const;
};

// Colours a text with the gradient of a rarity; a rarity without one leaves the text as it is.
struct FishKindTextGradient {
    FishKindTextGradientData fishKindTextGradientData;
    Ref<Text> text;

    void LoadTextGradient(FishType fishType) const;
};

// A row of the badges of where a reward's bonus comes from: the rod, a lure, VIP. The row is as wide as its badges,
// and goes when none shows.
class UI_WinPanelItemBonuses : public Component {
public:
    Ref<Object> rodBonusLayoutElement;
    Ref<Object> lureBonusLayoutElement;
    Ref<Object> vipBonusLayoutElement;
    Ref<LinearLayout> panelLayoutGroup;  // its own object's when left empty

    void Initialize(const std::vector<PartType>& partTypeBonusesSource, bool vipBonus);
    static float SetLayoutElement(Object* element, bool active);

protected:
    void OnCreate() override;
};

// The badge of the landed fish's chest: its picture and how many of the fish it needs it holds.
class UI_WinPanelChest : public Component {
public:
    FishType chestFishType = FishType::Common;
    const ChestsDataSO* chestsData = nullptr;
    Ref<Image> chestImage;
    Ref<Text> fishesText;

    int GetChestId() const { return static_cast<int>(chestFishType); }
    void ProcessChestStateData(const ChestStateData& data);
    void ProcessFishUpdateData(int chestFishes) { UpdateFishesCaught(chestFishes); }
    void UpdateFishesCaught(int fishesCaughtCount);
    void UpdateFishesRequired(int fishesRequiredCount);

private:
    void Show() const;
    int caughtFishes = 0;
    int requiredFishes = 0;
};

// The popup of a full chest: the chest, its name, and a button that starts opening it and shows the chests page.
class UI_ChestReceived : public Component {
public:
    static constexpr const char* kTemplate = "ChestUnlockedUI";

    Ref<Image> chestImage;
    Ref<Text> chestName;
    Ref<Button> startOpenButton;
    Ref<Button> laterButton;
    const ChestsDataSO* chestsData = nullptr;
    std::shared_ptr<NavigationTabSO> tabToShowOnChestOpen;  // the chests page

    // Opens the popup of the chest and completes when it is closed: true when the player started opening the chest.
    // An opening that the backend refuses leaves the popup open.
    static Task<bool> OpenChestReceivedPopup(int chestId, ChestOpenManager& chests);

private:
    Task<bool> Run(int chestId, ChestOpenManager& chests);
};

}  // namespace sw
