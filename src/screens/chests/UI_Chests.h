#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "core/data/FishingTypes.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "protocol/CloudCodeRecords.h"

namespace sw {

class ChestOpenManager;
class ChestsDataSO;
class OnOffChangeColorTextBehaviour;
class PlayerSO;
class UI_Chests;

// One chest on the chests page: the fish it holds against what it needs while it collects, the countdown while it
// opens, and the open button once it is ready. It keeps nothing of the chest but the end of a running opening.
class UI_SingleChest : public Component {
public:
    FishType chestFishType = FishType::Common;  // its value is the chest id
    const ChestsDataSO* chestsDataSO = nullptr;
    Ref<Button> catchFishButton;  // adds one fish; the page keeps it hidden
    Ref<Button> startOpenChestButton;
    Ref<OnOffChangeColorTextBehaviour> startOpenTextColor;  // on when the chest is full
    Ref<Button> openChestButton;
    Ref<Button> timerButton;  // the countdown's frame; nothing happens on it
    Ref<Button> skipOpenButton;
    Ref<Object> openingPanel;
    Ref<Text> timeLeft;
    Ref<Text> fishesCaught;
    Ref<Text> fishesRequired;
    Ref<Object> fishesCollectedPanel;
    Ref<Image> chestImage;
    Ref<UI_Chests> uI_Chests;
    DateTime lastServerOpenDateTime{};  // when the running opening ends

    int GetChestId() const { return static_cast<int>(chestFishType); }

    void ProcessChestStateData(const ChestStateData& chestStateData);
    void ProcessFishUpdateData(const FishUpdateData& fishUpdateData);
    void UpdateChestOpenTime(const ChestFastOpenStateData& chestFastOpenStateData);
    void ProcessOpenChestRewards(const OpenChestRewards& openChestRewards);
    void UpdateFishesCaught(int fishesCaughtCount);
    void UpdateFishesRequired(int fishesRequiredCount);
    void SetButtons(const ChestStateData& chestStateData);
    void HandleChestOpening(const ChestStateData& chestStateData);
    bool CountdownRunning() const { return countdown.Running(); }

    // The countdown's text: "hh:mm:ss" in total hours from one hour on, "mm:ss" below, and "00:00" once it is over.
    static std::string TimeLeftText(TimeSpan remaining);

protected:
    void OnCreate() override;

private:
    Routine Countdown();
    RoutineHandle countdown;
};

// The chests page: the player's four fish chests, loaded once when it starts, and what the player does with them:
// starting an opening, opening a ready chest, and shortening an opening by an ad or paying to skip it.
class UI_Chests : public Component {
public:
    PlayerSO* player = nullptr;
    Ref<ChestOpenManager> chestOpenManager;
    std::vector<Ref<UI_SingleChest>> chests;  // in chest-id order

    Task<> GetAllChestStatus();
    Task<> AddFishToChest(Ref<UI_SingleChest> singleChest);
    Task<> StartOpen(Ref<UI_SingleChest> singleChest);
    Task<> OpenChest(Ref<UI_SingleChest> singleChest);
    Task<> GetChestStatus(Ref<UI_SingleChest> singleChest);
    Task<> ChestsSpeedUpOpen(Ref<UI_SingleChest> singleChest);
    // True when the skip was paid; the chest then opens.
    Task<bool> TryChestScalesOpenStatus(Ref<UI_SingleChest> singleChest);
    Task<> OpenSkipOpeningPopup(Ref<UI_SingleChest> singleChest, Ref<UI_Chests> chestsScreen);
    Task<ChestSkipOptionsData> GetSkipData(Ref<UI_SingleChest> singleChest);

protected:
    void OnStart() override;
};

}  // namespace sw
