/*
 * Fills the competition screens: side panel, rules, ranking, rewards, fish list and the panel
 * inside a level. Most of them request the current competition or its ranking when they start and
 * fill their texts and rows when the reply comes. SetActiveCompetition turns the server's model
 * into the game's own competition and stores it in CompetitionsDataSO, where the ranking, fish and
 * score code reads it to pick units, result templates and fish. The helpers in CompetitionScreens
 * keep rules, scores and friend data alike across the screens. Rows are made from templates under
 * a parent, and screens with an icon release it in OnDestroy.
 */
#include "screens/competitions/CompetitionScreens.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerAvatarSO.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/quests/RewardManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudServices.h"
#include "platform/strings/StringTables.h"
#include "platform/ui/Kit.h"
#include "screens/competitions/RankingList.h"
#include "screens/fishinfo/FishInfo.h"
#include "screens/shop/ShopWidgets.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// Gives an empty text when there is no world map or the id is unknown, so a caller can set the
// result without a check.
std::string MapName(const WorldMapSO* worldMap, int mapId) {
    const MapSO* map = worldMap ? worldMap->GetMapSOForId(mapId) : nullptr;
    return map ? ui::Translate(map->mapName) : std::string();
}

// The current competition, the stored copy allowed, for a screen; failures leave the screen as it is.
template <class Handler>
void RequestCurrentCompetition(const Component& owner, Handler handler) {
    CompetitionsApiService::GetCurrentCompetitionData(
        [handler](const std::optional<CompetitionViewModel>& model) {
            // A reply without a model stops here, so the handlers can take the model by reference
            // and need no check of their own.
            if (model) handler(*model);
        },
        {}, true, owner.GetGuard());
}

// The number in the rules: two decimals at most, the midpoint going to the even neighbour.
std::string TargetWeightText(float weight) {
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and put back afterwards. With it 0.125 becomes 12.5, then 12, then 0.12.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(static_cast<double>(weight) * 100.0) / 100.0;
    std::fesetround(previous);
    // Two decimals are always written, so the point is there to stop the loop: 2.50 becomes 2.5,
    // and 100.00 becomes "100." and then 100, keeping its own zeros.
    std::string text = fmt::format("{:.2f}", rounded);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

// --- Shared ---

CompetitionBaseSO* CompetitionScreens::SetActiveCompetition(CompetitionsDataSO& competitions,
                                                            const CompetitionViewModel& model) {
    CompetitionBaseSO* competition = competitions.GetCompetitionByServicesId(model.UnityId);
    if (!competition) {
        Log::Warning("The current competition {} is not one the game knows", model.UnityId);
        return nullptr;
    }
    // Set only for a known competition; an unknown id returns above and leaves the earlier one
    // active. Code holding the same CompetitionsDataSO reads this pointer later without a request.
    competitions.ActiveCompetition = competition;
    return competition;
}

// Tells whether scores are weights, and in which unit to show them. No competition counts as
// FishCount, so the answer is then false.
std::pair<bool, WeightUnitUtility::WeightUnit> CompetitionScreens::WeightSettings(
    const CompetitionBaseSO* competition) {
    const CompetitionScoreType type =
        competition ? competition->competitionData.scoreType : CompetitionScoreType::FishCount;
    const bool weight = type == CompetitionScoreType::WeightSum || type == CompetitionScoreType::WeightBiggest ||
                        type == CompetitionScoreType::WeightExact;
    // For scores that are not weights kg only fills the pair; ScoreText does not read the unit
    // then.
    return {weight, weight ? WeightUnitUtility::GetCurrentWeightUnit() : WeightUnitUtility::WeightUnit::kg};
}

// Gives the 1-based number of the first tier whose MaxLevel reaches the level the player had on
// joining. With MaxLevels 10, 20 and 30, level 15 gives 2. It relies on tiers in rising order of
// MaxLevel. A level above them all, or an empty list, gives 1.
int CompetitionScreens::TierNumber(const CompetitionViewModel& model) {
    for (std::size_t i = 0; i < model.Tiers.size(); ++i) {
        if (model.Tiers[i].MaxLevel >= model.CurrentUserLevelOnJoin) return static_cast<int>(i) + 1;
    }
    return 1;
}

std::string CompetitionScreens::RulesText(const CompetitionData& data, const CompetitionViewModel& model) {
    // Without string tables the key itself is shown, so the text is not left blank.
    if (!StringTables::Running()) return data.competitionInfo.key;
    // Only WeightExact rules have a target to fill in; the other texts are used as they stand.
    if (data.scoreType != CompetitionScoreType::WeightExact) return Strings().Get(data.competitionInfo);
    // The tier's target lives beside the rules in the string table, in kilograms.
    const LocalizedText tierWeight{fmt::format("{}.weight_tier{}_kg", data.competitionInfo.key, TierNumber(model))};
    // With the key cup.rules and tier 2 the entry looked up is cup.rules.weight_tier2_kg. If it is
    // absent or not a number this stays 0, and the rules are still shown.
    float kilograms = 0;
    if (Strings().Has(tierWeight)) {
        try {
            // stof throws when no number can be read or it is out of range. It reads a leading
            // number and ignores the rest, so "2.5 kg" gives 2.5 without a warning.
            kilograms = std::stof(Strings().Get(tierWeight));
        } catch (const std::exception&) {
            Log::Warning("The target weight {} is not a number", tierWeight.key);
        }
    }
    // Read once, so that the converted number and the symbol beside it belong to the same unit.
    const WeightUnitUtility::WeightUnit unit = WeightUnitUtility::GetCurrentWeightUnit();
    return Strings().Get(data.competitionInfo,
                         {{"target_weight", TargetWeightText(WeightUnitUtility::GetWeight(kilograms, unit))},
                          {"weight_unit", WeightUnitUtility::GetWeightSymbol(unit)}});
}

// The unit and withSymbol matter for weights only; any other score is printed as a bare number.
std::string CompetitionScreens::ScoreText(float score, bool isWeightType, WeightUnitUtility::WeightUnit unit,
                                          bool withSymbol) {
    if (isWeightType) return WeightUnitUtility::GetWeightString(score, unit, 2, withSymbol);
    return fmt::format("{}", score);
}

// Collects the ids of all rows first, so that one lookup serves the whole list, then hands each
// row its own result. The rows must already have their player ids, which InitializeBasicData sets.
void CompetitionScreens::ApplyFriendActions(FriendDataLoader& loader,
                                            const std::vector<UI_PlayerEntryWithFriendInteractions*>& rows) {
    std::vector<std::string> ids;
    for (const auto* row : rows) ids.push_back(row->PlayerId());
    if (ids.empty()) return;
    const auto friends = loader.GetFriendsDataForUsers(ids);
    const std::string& self = Cloud().GetPlayerId();
    for (auto* row : rows) {
        // The player's own row gets no friend data, even if the lookup returned some.
        if (row->PlayerId() == self) continue;
        // A player absent from the result is passed over, and the row keeps what it had.
        if (const auto found = friends.find(row->PlayerId()); found != friends.end())
            row->InitializeFriendsData(found->second);
    }
}

// --- Reward rows ---

void UI_CompetitionSingleRewardEntry::Initialize(int amount, const Sprite& icon) {
    amountText->SetText(fmt::to_string(amount));
    rewardIcon->SetSprite(icon);
    // With no icon the image is switched off, while the amount stays visible.
    rewardIcon->SetEnabled(static_cast<bool>(icon));
}

void UI_CompetitionSingleRewardEntryPowerable::Initialize(int amount, const Sprite& icon, ItemPower itemPower) {
    // The shared part is called by its class name, because this three-argument Initialize hides
    // the base one.
    UI_CompetitionSingleRewardEntry::Initialize(amount, icon);
    if (powerPanel) powerPanel->Initialize(itemPower);
}

// Ranks 1 to 1 read "1" and ranks 4 to 10 read "4 - 10". The largest 32-bit int as MaxRank means
// no upper end, so 11 up to it reads "11+".
std::string UI_CompetitionRewardEntry::PlacesText(const RewardViewModel& reward) {
    if (reward.MinRank == reward.MaxRank) return fmt::to_string(reward.MinRank);
    if (reward.MaxRank == 2147483647) return fmt::format("{}+", reward.MinRank);
    return fmt::format("{} - {}", reward.MinRank, reward.MaxRank);
}

void UI_CompetitionRewardEntry::Initialize(const RewardViewModel& reward, const Sprite& achievementSprite) {
    placesText->SetText(PlacesText(reward));
    SetAchievementSprite(achievementSprite);
    // This must come before the two spawns, since it fills the lists they read. The spawns add
    // cells and remove none, so a row takes one Initialize.
    ConvertRewards(reward.UnityRewardId);
    SpawnCurrencyRewards();
    SpawnCustomRewards();
}

void UI_CompetitionRewardEntry::SetAchievementSprite(const Sprite& sprite) {
    if (!achievementImage) return;
    achievementImage->SetSprite(sprite);
    // The whole object is hidden without a sprite, not just its picture.
    achievementImage->GetObject().SetActive(static_cast<bool>(sprite));
}

void UI_CompetitionRewardEntry::ConvertRewards(const std::string& unityRewardId) {
    // Both lists are assigned in one go, so the results of an earlier conversion are replaced, not
    // extended.
    std::tie(currencyRewards, customItemRewards) = RewardManager::ConvertRewards(unityRewardId);
}

void UI_CompetitionRewardEntry::SpawnCurrencyRewards() {
    const auto* balances = PlayerBalancesManager::instance();
    if (!balances || !singleRewardsParent) return;
    for (const ItemAndAmountSpec& currency : currencyRewards) {
        const auto* shown = balances->balancesCurrencyDictionary.Find(currency.id);
        // A currency that the balances do not list has no icon to show, so it gets no cell.
        if (!shown || !*shown) continue;
        Object& cell = Engine::Current().Instantiate(
            [&]() -> Object& { return singleRewardTemplate(&singleRewardsParent->GetObject()); });
        if (auto* entry = cell.GetComponent<UI_CompetitionSingleRewardEntry>())
            entry->Initialize(currency.amount, (*shown)->icon);
    }
}

void UI_CompetitionRewardEntry::SpawnCustomRewards() {
    if (!singleRewardsParent) return;
    for (const auto& [item, type] : customItemRewards) {
        // Without the icon set the sprite is empty; the cell is still made and shows its amount.
        const Sprite icon = customCloudItemsIconSO ? customCloudItemsIconSO->GetSprite(type, item, 0) : Sprite{};
        // Baits and lures use the template with power lamps; every other type uses the plain one.
        // The same flag picks the component below, so template and component stay matched.
        const bool powerable = type == RewardType::BAIT || type == RewardType::LURE;
        Object& cell = Engine::Current().Instantiate([&]() -> Object& {
            return (powerable ? singleRewardPowerableTemplate
                              : singleRewardTemplate)(&singleRewardsParent->GetObject());
        });
        if (powerable) {
            // The cell has to be found by the derived type, as only its Initialize takes the
            // power.
            if (auto* entry = cell.GetComponent<UI_CompetitionSingleRewardEntryPowerable>()) {
                entry->Initialize(
                    item.amount, icon,
                    customCloudItemsIconSO ? customCloudItemsIconSO->GetItemPower(type, item) : ItemPower::None);
            }
        } else if (auto* entry = cell.GetComponent<UI_CompetitionSingleRewardEntry>()) {
            entry->Initialize(item.amount, icon);
        }
    }
}

void UI_RewardRows::ShowRewards(std::vector<RewardViewModel> rewards) {
    // The order matters because InitializeRewards pairs rows and achievement sprites by index, so
    // the lowest MinRank gets the first sprite. The list is taken by value, which leaves the
    // caller's model unsorted, and equal ranks keep their order.
    RankingList::StableSort(rewards,
                            [](const RewardViewModel& a, const RewardViewModel& b) { return a.MinRank < b.MinRank; });
    InitializeRewards(rewards);
}

void UI_RewardRows::InitializeRewards(const std::vector<RewardViewModel>& rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // With 3 sprites and 5 rewards, rows 4 and 5 get an empty sprite, and their achievement
        // picture is hidden.
        const Sprite sprite = i < achievementSprites.size() ? achievementSprites[i] : Sprite{};
        Object& row = Engine::Current().Instantiate(
            [&]() -> Object& { return competitionRewardEntry(&scrollViewRect->GetObject()); });
        auto* entry = row.GetComponent<UI_CompetitionRewardEntry>();
        if (!entry) continue;
        entry->Initialize(rewards[i], sprite);
        rewardEntries.emplace_back(*entry);
    }
    AdjustContentSize();
}

void UI_RewardRows::AdjustContentSize() {
    RankingList::AdjustContentSize(contentPanel, rewardEntries, true, emptyState);
}

// --- Ranking rows ---

void UI_CompetitionPlayerEntry::InitializeBasicData(const UserCompetitionRankingModel& row,
                                                    const AssetReference& resultTemplate, bool isWeightType,
                                                    WeightUnitUtility::WeightUnit weightUnit) {
    // A player without a positive score has no place yet: place and score both show the missing
    // mark, while name, level and avatar are filled as usual.
    const bool scored = row.CurrentCompetitionScore > 0;
    placeText->SetText(scored ? fmt::to_string(row.Place) : RankingList::kMissing);
    // Another player's name is shown as it is, never as markup.
    nicknameText->SetPlainText(row.Nickname);
    scoreText->SetText(scored
                           ? CompetitionScreens::ScoreText(row.CurrentCompetitionScore, isWeightType, weightUnit, true)
                           : RankingList::kMissing);
    levelText->SetText(fmt::to_string(row.Level));
    if (playerAvatarSO && avatarImage) avatarImage->SetSprite(playerAvatarSO->GetAvatarSpriteForId(row.AvatarId));
    SetAvatarFrame(row.Level);
    // The result picture is optional: an empty or unregistered key leaves the row without it. The
    // row does not wait for it to be made.
    if (resultTemplate && resultRect && AssetCatalog::Exists() && AssetCatalog::IsRegistered(resultTemplate))
        Forget(AssetCatalog::Current().Instantiate(resultTemplate, &resultRect->GetObject()));
    // ApplyFriendActions finds the row's friend data by this id, so it has to be set before friend
    // statuses are updated.
    SetPlayerId(row.UnityId);
}

// --- Side panel ---

void UI_CompetitionsSidePanel::OnStart() {
    RequestCurrentCompetition(*this, [this](const CompetitionViewModel& model) { FillData(model); });
}

void UI_CompetitionsSidePanel::FillData(const CompetitionViewModel& model) {
    if (!competitionsDataSO) return;
    CompetitionBaseSO* competition = CompetitionScreens::SetActiveCompetition(*competitionsDataSO, model);
    // An unknown competition leaves all texts and the icon as they were.
    if (!competition) return;
    const CompetitionData& data = competition->competitionData;
    nameText->SetText(ui::Translate(data.competitionName));
    descriptionText->SetText(CompetitionScreens::RulesText(data, model));
    mapText->SetText(MapName(worldMapSO, data.competitionMapId));
    endTimerText->SetText(RankingList::FormatTimeLeft(UtcNow(), model.EndDateUtc, "min"));
    iconHandle.Show(*this, data.competitionMenuIconAsset, iconParent);
}

Task<> UI_CompetitionsSidePanel::OnCompetitionsButton() {
    PlayClick();
    co_await NavigationBar::ShowMenuNavigationBar(competitionsTabGroupData.navigationTabs,
                                                  competitionsTabGroupData.playerPanelState, 0, false, 0);
}

void UI_CompetitionsSidePanel::OnDestroy() { iconHandle.Release(); }

// --- Rules ---

void UI_CompetitionsRules::OnStart() {
    RequestCurrentCompetition(*this, [this](const CompetitionViewModel& model) { FillData(model); });
}

// True for WeightExact only, since only those rules name a target weight. This is narrower than
// WeightSettings, which also counts WeightSum and WeightBiggest, and the player's unit is returned
// in either case.
std::pair<bool, WeightUnitUtility::WeightUnit> UI_CompetitionsRules::CheckIfChangeDescriptionToApplyCustomWeightUnit()
    const {
    const CompetitionBaseSO* active = competitionsDataSO ? competitionsDataSO->ActiveCompetition : nullptr;
    return {active && active->competitionData.scoreType == CompetitionScoreType::WeightExact,
            WeightUnitUtility::GetCurrentWeightUnit()};
}

void UI_CompetitionsRules::FillData(const CompetitionViewModel& model) {
    if (!competitionsDataSO) return;
    CompetitionBaseSO* competition = CompetitionScreens::SetActiveCompetition(*competitionsDataSO, model);
    if (!competition) return;
    const CompetitionData& data = competition->competitionData;
    // The model is passed along because an exact-weight target depends on the tier the player
    // joined in.
    infoText->SetText(CompetitionScreens::RulesText(data, model));
    nameText->SetText(ui::Translate(data.competitionName));
    mapNameText->SetText(MapName(worldMapSO, data.competitionMapId));
    timeToEndText->SetText(RankingList::FormatTimeLeft(UtcNow(), model.EndDateUtc, "min"));
    iconHandle.Show(*this, data.competitionRulesIconAsset, iconParent);
}

void UI_CompetitionsRules::OnDestroy() { iconHandle.Release(); }

// --- Ranking ---

void UI_CompetitionsQualification::OnStart() {
    // The list and the player's own row come from two separate requests. Their replies may arrive
    // in either order, so neither handler relies on the other.
    CompetitionsApiService::GetCurrentCompetitionRanking(
        [this](const std::vector<UserCompetitionRankingModel>& rows) { SpawnPlayers(rows); }, {}, GetGuard());
    CompetitionsApiService::GetUsersCompetitionRanking(
        {}, [this](const std::vector<UserCompetitionRankingModel>& rows) { SetPlayerData(rows); }, {}, GetGuard());
}

std::pair<bool, WeightUnitUtility::WeightUnit> UI_CompetitionsQualification::GetWeightUnitScoreTypeData() const {
    return CompetitionScreens::WeightSettings(competitionsDataSO ? competitionsDataSO->ActiveCompetition : nullptr);
}

void UI_CompetitionsQualification::SpawnPlayers(std::vector<UserCompetitionRankingModel> rows) {
    const auto [isWeight, unit] = GetWeightUnitScoreTypeData();
    AssetReference result;
    // With no active competition the key stays empty, and the rows are made without a result
    // picture.
    if (competitionsDataSO && competitionsDataSO->ActiveCompetition)
        result = competitionsDataSO->GetResultTemplateForActiveCompetition(false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Object& made =
            Engine::Current().Instantiate([&]() -> Object& { return rankingRowTemplate(&contentPanel->GetObject()); });
        auto* row = made.GetComponent<UI_CompetitionPlayerEntry>();
        if (!row) continue;
        // A friend action on one row makes all rows look up their friend statuses again.
        Listen(row->OnAfterActionButtonClicked, [this] { UpdateFriendsStatuses(); });
        // The place follows the position in the reply, so index 0 becomes 1 whatever Place held.
        // The rows are taken by value so that this can be written.
        rows[i].Place = static_cast<std::int32_t>(i) + 1;
        row->InitializeBasicData(rows[i], result, isWeight, unit);
        playerEntryPanels.emplace_back(*row);
    }
    // Done once after the loop, when every row has its id, so one lookup covers the list.
    UpdateFriendsStatuses();
    AdjustContentSize();
}

void UI_CompetitionsQualification::SetPlayerData(const std::vector<UserCompetitionRankingModel>& rows) {
    // An empty reply leaves the player's entry as it was.
    if (rows.empty() || !myPlayerEntry) return;
    const auto [isWeight, unit] = GetWeightUnitScoreTypeData();
    AssetReference result;
    if (competitionsDataSO && competitionsDataSO->ActiveCompetition)
        result = competitionsDataSO->GetResultTemplateForActiveCompetition(false);
    // Only the first record is used, and its Place is shown as received, not renumbered as in the
    // list.
    myPlayerEntry->InitializeBasicData(rows.front(), result, isWeight, unit);
}

void UI_CompetitionsQualification::UpdateFriendsStatuses() {
    CompetitionScreens::ApplyFriendActions(*this, playerEntryPanels);
}

void UI_CompetitionsQualification::AdjustContentSize() {
    RankingList::AdjustContentSize(contentPanel, playerEntryPanels, false, emptyState);
}

// Makes 100 sample rows with places 1 to 100. The scores are random between 0 and 1000 and not
// tied to the place, so they are not in ranking order, and they differ between calls.
std::vector<UserCompetitionRankingModel> UI_CompetitionsQualification::GetMockupPlayers() {
    std::vector<UserCompetitionRankingModel> rows;
    std::mt19937 random{std::random_device{}()};
    std::uniform_real_distribution<float> score{0, 1000};
    for (int place = 1; place <= 100; ++place) {
        UserCompetitionRankingModel row;
        row.Place = place;
        row.Nickname = fmt::format("Player{}", place);
        row.CurrentCompetitionScore = score(random);
        rows.push_back(std::move(row));
    }
    return rows;
}

// --- Rewards ---

void UI_CompetitionsRewards::OnCreate() {
    RequestCurrentCompetition(*this, [this](const CompetitionViewModel& model) { FillData(model); });
}

void UI_CompetitionsRewards::FillData(const CompetitionViewModel& model) {
    for (const CompetitionTierViewModel& tier : model.Tiers) {
        // The first tier that reaches the joining level wins: with MaxLevels 10 and 20, level 11
        // shows the second tier's rewards. Unlike TierNumber, a level above all tiers does not
        // fall back to the first.
        if (tier.MaxLevel >= model.CurrentUserLevelOnJoin) {
            ShowRewards(tier.Rewards);
            return;
        }
    }
    // No tier for the player: the page stays empty.
    AdjustContentSize();
}

// --- Fish ---

void UI_CompetitionsFish::OnStart() {
    // The active competition is read once here and not requested, so the page relies on a screen
    // having set it before. Without one only the empty state is shown.
    const CompetitionBaseSO* active = competitionsDataSO ? competitionsDataSO->ActiveCompetition : nullptr;
    if (emptyState) emptyState->SetActive(!active);
    if (!active || !fishListHandler || !fishListSO) return;
    const std::vector<FishSO*> fish = fishListSO->GetFishForIds(active->competitionData.competitionFishId);
    // A vector of FishSO* does not convert to one of const FishSO*, so the pointers are copied
    // into a new vector; the fish themselves are not.
    fishListHandler->Initialize(std::vector<const FishSO*>(fish.begin(), fish.end()), 0);
}

// --- In the level ---

void UI_CompetitionInGame::OnCreate() {
    // The button is optional; without it the panel still shows the competition and the score.
    if (!detailsButton) return;
    Listen(detailsButton->onClick, [this] {
        Forget(NavigationBar::ShowMenuNavigationBar(competitionsTabGroupData.navigationTabs,
                                                    competitionsTabGroupData.playerPanelState, 0, false, 0));
        PlayClick();
    });
}

void UI_CompetitionInGame::OnStart() {
    RequestCurrentCompetition(*this, [this](const CompetitionViewModel& model) { FillData(model); });
    RequestScore();
}

void UI_CompetitionInGame::FillData(const CompetitionViewModel& model) {
    if (!competitionsDataSO) return;
    CompetitionBaseSO* competition = CompetitionScreens::SetActiveCompetition(*competitionsDataSO, model);
    if (!competition) return;
    // Subscribes only when the competition has changed, so filling the panel again with the same
    // one keeps the present subscription.
    if (followed != competition) {
        followed = competition;
        scoreUpdated =
            competition->OnScoreUpdated.Subscribe(GetGuard(), [this] { CompetitionScoreUpdatedEventHandler(); });
    }
    nameText->SetText(ui::Translate(competition->competitionData.competitionName));
    const AssetReference result = competitionsDataSO->GetResultTemplateForActiveCompetition(true);
    if (result && scoreParent && AssetCatalog::Exists() && AssetCatalog::IsRegistered(result)) {
        const Ref<RectTransform> parent = scoreParent;
        // Key and parent are passed as parameters, not captured: a coroutine keeps copies of its
        // parameters, while the captures would go with this temporary lambda at the first wait.
        Forget([](AssetReference key, Ref<RectTransform> at) -> Task<> {
            const Ref<Object> made = co_await AssetCatalog::Current().Instantiate(key, &at->GetObject());
            // Both are checked again after the wait, because the panel may have gone while the
            // template was being made.
            if (made && at) made->SetSiblingIndex(1);
        }(result, parent));
    }
    iconHandle.Show(*this, competition->competitionData.competitionInGameIconAsset, iconParent);
}

void UI_CompetitionInGame::OnRefreshButtonPressed() {
    PlayClick();
    // Only the score is requested again; the competition's name, icon and result template stay.
    RequestScore();
}

void UI_CompetitionInGame::RequestScore() {
    CompetitionsApiService::GetUsersCompetitionRanking(
        {}, [this](const std::vector<UserCompetitionRankingModel>& rows) { FillScoreData(rows); }, {}, GetGuard());
}

void UI_CompetitionInGame::FillScoreData(const std::vector<UserCompetitionRankingModel>& rows) {
    // With no record for the player the panel keeps its last position and score.
    if (rows.empty()) return;
    const UserCompetitionRankingModel& row = rows.front();
    // A score of 0 hides the position, but the score itself is still printed, unlike in the
    // ranking rows.
    positionText->SetText(row.CurrentCompetitionScore != 0 ? fmt::to_string(row.Place) : RankingList::kMissing);
    const auto [isWeight, unit] =
        CompetitionScreens::WeightSettings(competitionsDataSO ? competitionsDataSO->ActiveCompetition : nullptr);
    scoreText->SetText(CompetitionScreens::ScoreText(row.CurrentCompetitionScore, isWeight, unit, false));
}

void UI_CompetitionInGame::OnDestroy() {
    // Dropping the subscription here ends the score updates together with the panel, before its
    // icon is let go.
    scoreUpdated = {};
    iconHandle.Release();
}

}  // namespace sw
