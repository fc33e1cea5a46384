/*
 * Builds two fish record screens: the player's own records from the local save, and the season's
 * records from the server. The personal screen loads its records on start and rebuilds its rows
 * whenever a sort button is pressed. The season screen first asks for the fish data, then for the
 * holders' profiles, and only then sets EntriesReady and raises OnEntriesUpdated, from which the
 * tables make their rows. The tables share the screen's entry list and differ in the record they
 * rank by. The rarity filter hides or shows rows that already exist, and only in the table of the
 * active tab.
 */
#include "screens/competitions/FishRecords.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/FishSO.h"
#include "core/data/PlayerAvatarSO.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Kit.h"
#include "screens/competitions/RankingList.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

using RankingList::PlayClick;

std::string FormatCount(float score) {
    // "0.##": up to two decimals, none when whole.
    std::string text = fmt::format("{:.2f}", score);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative value such as -0.001 prints as "-0.00" and trims to "-0", which is shown
    // without its sign.
    return text == "-0" ? "0" : text;
}

}  // namespace

// --- Personal records ---

void UI_RecordItem::Initialize(const std::string& fishName, FishType rarity, int count, float weight,
                               WeightUnitUtility::WeightUnit weightUnit, const Sprite& fishIcon) {
    const Sprite* background = nullptr;
    switch (rarity) {
        case FishType::Common: background = &normalFishBackground; break;
        case FishType::Rare: background = &rareFishBackground; break;
        case FishType::Epic: background = &epicFishBackground; break;
        case FishType::Legendary: background = &legendaryFishBackground; break;
    }
    // The switch has no default, so a value outside the four rarities leaves the pointer null. The
    // check comes before the first widget is written, so a failing call leaves the row as it was.
    if (!background) throw std::invalid_argument(fmt::format("No background for fish type {}", int(rarity)));
    fishNameText->SetText(fishName);
    fishImage->SetSprite(fishIcon);
    backgroundImage->SetSprite(*background);
    countText->SetText(fmt::to_string(count));
    weightText->SetText(WeightUnitUtility::GetWeightString(weight, weightUnit, 2, true));
}

// Goes straight to RecreateUiRows rather than through Press, so opening the screen plays no click.
// Later presses sort the records loaded here without reading the save again.
void UI_UserRecords::OnStart() {
    personalFishRecords =
        Saves().GetRecord<PersonalRecordsController::Records>(PersonalRecordsController::USER_FISH_RECORDS_SAVE_KEY);
    RecreateUiRows(SortKey::Weight);
}

void UI_UserRecords::Press(SortKey key) {
    PlayClick();
    // Both the sprite and the text colour are set for the active and the inactive case, so the
    // three calls below also undo the look of the button pressed before.
    const auto look = [this](const Ref<Image>& image, const Ref<Text>& text, bool active) {
        if (image) image->SetSprite(active ? activeButtonSprite : inactiveButtonSprite);
        if (text) text->color = active ? kActiveTextColor : kWhite;
    };
    look(weightButtonImage, weightButtonText, key == SortKey::Weight);
    look(rarityButtonImage, rarityButtonText, key == SortKey::Rarity);
    look(countButtonImage, countButtonText, key == SortKey::Count);
    RecreateUiRows(key);
}

// Sorts a copy, highest value first, and leaves personalFishRecords as loaded. The sort is stable,
// so records with equal values, such as two species of the same rarity, keep the order of the
// container.
std::vector<std::pair<std::int32_t, PersonalRecordData>> UI_UserRecords::SortedRecords(SortKey key) const {
    std::vector<std::pair<std::int32_t, PersonalRecordData>> sorted(personalFishRecords.begin(),
                                                                    personalFishRecords.end());
    const auto value = [this, key](const std::pair<std::int32_t, PersonalRecordData>& record) -> float {
        switch (key) {
            case SortKey::Weight: return record.second.HighestWeight;
            // The keys are compared as floats, which hold whole counts exactly up to 16,777,216;
            // above that, neighbouring counts can compare as equal.
            case SortKey::Count: return static_cast<float>(record.second.Count);
            case SortKey::Rarity: {
                const FishSO* fish = fishList ? fishList->GetFishForId(record.first) : nullptr;
                // A species without a catalogue entry has no rarity to rank by and gets -1.
                // RecreateUiRows makes no row for it, so its place in the order is not seen.
                return fish ? static_cast<float>(fish->type) : -1.0f;
            }
        }
        return 0;
    };
    RankingList::StableSort(sorted, [&value](const auto& a, const auto& b) { return value(a) > value(b); });
    return sorted;
}

void UI_UserRecords::RecreateUiRows(SortKey key) {
    const auto sorted = SortedRecords(key);
    // The container is emptied first because the new rows are added to it. Whatever else is placed
    // under rowsContainer is destroyed as well, so it should hold nothing but rows.
    for (const auto& child : rowsContainer->GetObject().GetChildren()) Engine::Current().Destroy(*child);
    const WeightUnitUtility::WeightUnit unit = WeightUnitUtility::GetCurrentWeightUnit();
    int shown = 0;
    for (const auto& [fishId, record] : sorted) {
        // A species that the catalogue no longer knows has no row.
        const FishSO* fish = fishList ? fishList->GetFishForId(fishId) : nullptr;
        if (!fish) continue;
        Object& row =
            Engine::Current().Instantiate([&]() -> Object& { return rowTemplate(&rowsContainer->GetObject()); });
        if (auto* item = row.GetComponent<UI_RecordItem>()) {
            item->Initialize(ui::Translate(fish->fishName), fish->type, record.Count, record.HighestWeight, unit,
                             fish->fishIcon);
        }
        ++shown;
    }
    // Counts the rows made rather than the records saved: a save that holds nothing but species
    // missing from the catalogue also shows the empty state.
    if (emptyState) emptyState->SetActive(shown == 0);
}

// --- Season fish records: the filter ---

void UI_FishFilterButton::Initialize(UI_FishFilter& filter) {
    // The filter is replaced on each call, but the click listener is added once and looks the
    // filter up when pressed. A second listener would call ActivateType twice per click, and the
    // second call would undo the first. Without a button, initialized stays false, so a later call
    // can still connect it.
    fishFilter = filter;
    if (initialized || !button) return;
    initialized = true;
    Listen(button->onClick, [this] {
        if (fishFilter) fishFilter->ActivateType(fishType);
        PlayClick();
    });
}

// A button is lit only while the filter is narrowed to its own type; with all rarities shown, none
// is lit.
void UI_FishFilterButton::SetActive(bool activeAll, FishType type) {
    if (!onOffMultipleHandler) return;
    if (!activeAll && type == fishType) {
        onOffMultipleHandler->TurnOn(false);
    } else {
        onOffMultipleHandler->TurnOff(false);
    }
}

void UI_FishFilter::OnStart() {
    activeAll = true;
    for (const auto& button : fishFilterButtons) {
        if (button) button->Initialize(*this);
    }
    UpdateButtons();
}

// Pressing a type narrows the filter to it, pressing the same type again returns to all, and
// pressing another type moves the filter there. From all: Rare gives Rare only, Epic then gives
// Epic only, and Epic once more gives all. On the return to all, FishType keeps the last type,
// which ActivateAll relies on.
void UI_FishFilter::HandleSwitchingLogic(sw::FishType type) {
    if (activeAll) {
        activeAll = false;
        FishType = type;
    } else if (type == FishType) {
        activeAll = true;
    } else {
        FishType = type;
    }
}

void UI_FishFilter::ActivateType(sw::FishType type) {
    HandleSwitchingLogic(type);
    // Raised after the switch, so listeners get the new state. When activeAll is true, the type
    // passed along is merely the one just pressed and does not limit what is shown.
    OnFishFilterChanged.Raise(activeAll, type);
    UpdateButtons();
}

void UI_FishFilter::ActivateAll() {
    // Repeating the current type is what switches back to all, with the event and the button
    // update included. The check is needed because the same call would narrow the filter if it
    // already showed all.
    if (!activeAll) ActivateType(FishType);
}

void UI_FishFilter::UpdateButtons() {
    for (const auto& button : fishFilterButtons) {
        if (button) button->SetActive(activeAll, FishType);
    }
}

// --- Season fish records: rows and tables ---

void PlayerFishSingleRecordData::OnPlayerDataReceived(std::string name, std::int32_t level, std::int32_t avatar) {
    playerName = std::move(name);
    playerLevel = level;
    playerAvatar = avatar;
}

void UI_PlayerFishRecordEntry::Initialize(const PlayerFishRecordEntryData& entry, SeasonFishRecordType recordType,
                                          WeightUnitUtility::WeightUnit weightUnit) {
    // The entry must carry a fish, as it is dereferenced unchecked; HandleFishData adds no entry
    // without one.
    const FishSO& fish = *entry.fishSO;
    // Without a record of this type the holder's widgets and the fish picture keep what the
    // template gave them, while the fish name, type and badge below are still set.
    if (const auto found = entry.singleRecordEntryData.find(recordType); found != entry.singleRecordEntryData.end()) {
        const PlayerFishSingleRecordData& record = found->second;
        // Another player's name is shown as it is, never as markup.
        nicknameText->SetPlainText(record.playerName);
        if (recordType == SeasonFishRecordType::QUANTITY) {
            scoreText->SetText(FormatCount(record.score));
        } else {
            scoreText->SetText(WeightUnitUtility::GetWeightString(record.score, weightUnit, 2, false));
            // The number above is written without its unit, which has a text of its own. The
            // quantity branch leaves that text untouched.
            weightText->SetText(WeightUnitUtility::GetWeightSymbol(weightUnit));
        }
        levelText->SetText(fmt::to_string(record.playerLevel));
        if (playerAvatarSO) {
            avatarImage->SetSprite(playerAvatarSO->GetAvatarSpriteForId(record.playerAvatar));
            const Sprite frame = playerAvatarSO->GetFrameSprite(record.playerLevel);
            if (avatarFrameImage) {
                avatarFrameImage->SetSprite(frame);
                // The image is switched off when the level has no frame sprite, so no empty image
                // is drawn over the avatar.
                avatarFrameImage->SetEnabled(static_cast<bool>(frame));
            }
        }
        fishImage->SetSprite(fish.fishIcon);
    }
    fishText->SetText(ui::Translate(fish.fishName));
    // Kept on the row because FilterByRarity compares it later, when the entry is no longer at
    // hand.
    FishType = fish.type;
    if (const auto badge = fishTypeBadges.find(fish.type); badge != fishTypeBadges.end() && fishTypeBadgesParent) {
        // Adds a badge without removing an earlier one, so a row is to be initialized once, as
        // SpawnPlayers does right after making it.
        Engine::Current().Instantiate([&]() -> Object& { return badge->second(&fishTypeBadgesParent->GetObject()); });
    }
}

void UI_SeasonsFishRecordTable::OnStart() {
    if (!seasonFishRecords) return;
    // The table may start before or after the server's answers. If they are already in, the event
    // has been raised and waiting for it would leave the table empty, so the rows are made at
    // once.
    if (seasonFishRecords->EntriesReady) {
        InitializeEntries();
    } else {
        Listen(seasonFishRecords->OnEntriesUpdated, [this] { InitializeEntries(); });
    }
}

void UI_SeasonsFishRecordTable::SpawnPlayers(const std::vector<PlayerFishRecordEntryData>& entries,
                                             SeasonFishRecordType recordType,
                                             WeightUnitUtility::WeightUnit weightUnit) {
    // Pointers are sorted instead of the entries, because the list belongs to the screen and the
    // other tables read it too. They are used only within this call, during which the list must
    // not change.
    std::vector<const PlayerFishRecordEntryData*> sorted;
    for (const auto& entry : entries) sorted.push_back(&entry);
    const auto score = [recordType](const PlayerFishRecordEntryData* entry) {
        const auto found = entry->singleRecordEntryData.find(recordType);
        // An entry without this record ranks as 0 but still gets a row.
        return found == entry->singleRecordEntryData.end() ? 0.0f : found->second.score;
    };
    RankingList::StableSort(sorted, [&score](const auto* a, const auto* b) { return score(a) > score(b); });
    for (const PlayerFishRecordEntryData* entry : sorted) {
        Object& row =
            Engine::Current().Instantiate([&]() -> Object& { return entryTemplate(&contentPanel->GetObject()); });
        auto* panel = row.GetComponent<UI_PlayerFishRecordEntry>();
        if (!panel) continue;
        panel->Initialize(*entry, recordType, weightUnit);
        // Remembered for filtering and sizing. Rows are added to those already there, so calling
        // this again for the same entries would show them twice.
        playerFishRecordEntryPanels.emplace_back(*panel);
    }
    AdjustContentSize();
}

void UI_SeasonsFishRecordTable::FilterByRarity(bool showAll, sw::FishType fishType) {
    for (const auto& entry : playerFishRecordEntryPanels) {
        // Rows are hidden, not destroyed, so a later filter can bring them back without a new
        // request. The content size is adjusted afterwards because the number of visible rows has
        // changed.
        if (entry) entry->GetObject().SetActive(showAll || entry->FishType == fishType);
    }
    AdjustContentSize();
}

void UI_SeasonsFishRecordTable::ChangeState(bool setActive) {
    if (scrollViewRect) scrollViewRect->SetActive(setActive);
    if (onOffButton) {
        if (setActive) {
            onOffButton->TurnOn(false);
        } else {
            onOffButton->TurnOff(false);
        }
    }
}

void UI_SeasonsFishRecordTable::AdjustContentSize() {
    RankingList::AdjustContentSize(contentPanel, playerFishRecordEntryPanels, true, emptyState);
}

template <SeasonFishRecordType Kind, bool InPlayerUnit>
void UI_SeasonsFishRecordTableOf<Kind, InPlayerUnit>::InitializeEntries() {
    if (!this->seasonFishRecords) return;
    // The player's unit is read when the rows are made. Quantities pass kilograms merely to fill
    // the parameter, since the row ignores the unit for them.
    const auto unit = InPlayerUnit ? WeightUnitUtility::GetCurrentWeightUnit() : WeightUnitUtility::WeightUnit::kg;
    this->SpawnPlayers(this->seasonFishRecords->playerFishRecordEntriesData, Kind, unit);
}

// InitializeEntries is defined in this source file, so the instantiations other files use must be
// listed here. A table for a further record type needs its own line, or linking fails.
template class UI_SeasonsFishRecordTableOf<SeasonFishRecordType::HEAVIEST, true>;
template class UI_SeasonsFishRecordTableOf<SeasonFishRecordType::SUM_KG, true>;
template class UI_SeasonsFishRecordTableOf<SeasonFishRecordType::QUANTITY, false>;

// --- Season fish records: the screen ---

UI_SeasonsFishRecordTable* UI_SeasonFishRecords::TableOf(SeasonFishRecordType type) const {
    // Gives null both for a type without a table and for one whose reference is empty, so callers
    // have a single case to check.
    const auto found = recordTypeControllersDictionary.find(type);
    return found == recordTypeControllersDictionary.end() || !found->second ? nullptr : found->second.Get();
}

void UI_SeasonFishRecords::OnCreate() {
    EntriesReady = false;
    for (const auto& [type, table] : recordTypeControllersDictionary) {
        if (table) table->ChangeState(false);
    }
    // Set before the call because ChangeActiveTab first closes the table of activeType. The
    // overload taking the enum plays no click, so the screen opens silently.
    activeType = SeasonFishRecordType::HEAVIEST;
    ChangeActiveTab(SeasonFishRecordType::HEAVIEST);
    SeasonsApiService::GetSeasonAllFishData(
        [this](const std::vector<SeasonFishDataViewModel>& data) { HandleFishData(data); }, {}, GetGuard());
}

void UI_SeasonFishRecords::OnEnable() {
    if (filter) {
        ListenWhileEnabled(filter->OnFishFilterChanged,
                           [this](bool activeAll, sw::FishType type) { OnFishFilterChanged(activeAll, type); });
    }
}

void UI_SeasonFishRecords::ChangeActiveTab(int typeValue) {
    PlayClick();
    ChangeActiveTab(static_cast<SeasonFishRecordType>(typeValue));
}

void UI_SeasonFishRecords::ChangeActiveTab(SeasonFishRecordType newActiveType) {
    if (auto* table = TableOf(activeType)) table->ChangeState(false);
    activeType = newActiveType;
    UI_SeasonsFishRecordTable* shown = TableOf(activeType);
    if (shown) shown->ChangeState(true);
    // Choosing the type that is already filtered turns the filter back to all: with Rare active,
    // this raises (true, Rare). activeType is already the new tab, so the event reaches the new
    // table, while the one just left keeps its hidden rows until it is shown again.
    if (filter && !filter->activeAll) filter->ActivateType(filter->FishType);
    // The table shown may have been filtered while it was shown before: with the filter on all rarities, every row
    // shows again.
    if (shown) shown->FilterByRarity(true, filter ? filter->FishType : sw::FishType::Common);
}

void UI_SeasonFishRecords::OnFishFilterChanged(bool activeAll, sw::FishType type) {
    if (auto* table = TableOf(activeType)) table->FilterByRarity(activeAll, type);
}

void UI_SeasonFishRecords::HandleFishData(const std::vector<SeasonFishDataViewModel>& fishData) {
    playerFishRecordEntriesData.clear();
    std::vector<std::string> holders;
    std::set<std::string> seen;
    const auto collect = [&](const std::string& id) {
        // Each holder is asked for once, in order of first appearance, and empty ids are left out.
        // Records held by A, A and B give the list A, B.
        if (!id.empty() && seen.insert(id).second) holders.push_back(id);
    };
    for (const SeasonFishDataViewModel& datum : fishData) {
        // The heaviest catch decides whether a species is listed: without it the species is left
        // out of all three tables, even if it has a sum or a count.
        if (!datum.WeightRecord) continue;
        const FishSO* fish = fishListSO ? fishListSO->GetFishForId(datum.FishId) : nullptr;
        if (!fish) continue;
        PlayerFishRecordEntryData entry{fish, {}};
        entry.singleRecordEntryData[SeasonFishRecordType::HEAVIEST] = {*datum.WeightRecord,
                                                                       datum.WeightRecordPlayerUnityId};
        // A missing sum, like a missing count below, is taken as 0, so the species still has a row
        // in that table, ranked by 0.
        entry.singleRecordEntryData[SeasonFishRecordType::SUM_KG] = {datum.SumWeightRecord.value_or(0),
                                                                     datum.SumWeightRecordPlayerUnityId};
        entry.singleRecordEntryData[SeasonFishRecordType::QUANTITY] = {datum.CaughtRecord.value_or(0),
                                                                       datum.CaughtRecordPlayerUnityId};
        collect(datum.WeightRecordPlayerUnityId);
        collect(datum.SumWeightRecordPlayerUnityId);
        collect(datum.CaughtRecordPlayerUnityId);
        playerFishRecordEntriesData.push_back(std::move(entry));
    }
    UsersApiService::GetUsers(
        holders, [this](const std::vector<UserViewModel>& users) { OnPlayerDetails(users); }, {}, GetGuard());
}

void UI_SeasonFishRecords::OnPlayerDetails(const std::vector<UserViewModel>& users) {
    playerDetails.clear();
    for (const UserViewModel& user : users) playerDetails[user.UnityId] = user;
    // The order matters: the tables make their rows while the event is raised, so names, levels
    // and avatars must be in the entries by then. EntriesReady is set first for tables that start
    // later.
    UpdatePlayerInfo();
    EntriesReady = true;
    OnEntriesUpdated.Raise();
}

void UI_SeasonFishRecords::UpdatePlayerInfo() {
    for (PlayerFishRecordEntryData& entry : playerFishRecordEntriesData) {
        for (auto& [type, record] : entry.singleRecordEntryData) {
            const auto found = playerDetails.find(record.userServicesId);
            // A holder the server returned no profile for leaves the record's name, level and
            // avatar as they were; the score is still shown.
            if (found == playerDetails.end()) continue;
            record.OnPlayerDataReceived(found->second.Nickname, found->second.Level, found->second.AvatarId);
        }
    }
}

}  // namespace sw
