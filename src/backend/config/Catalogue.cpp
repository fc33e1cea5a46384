/*
 * Reads a folder of YAML files into one Catalogue and answers lookups on it. Each file is turned
 * into a JSON document, wrapped in a Field that knows its file and path, and passed to a reader
 * that checks values while copying them into the catalogue. Later readers check against what
 * earlier ones stored (currencies, baits, lures, purchases, tiers, the highest level), so the
 * order of loading is part of the rules. The first broken rule throws and no catalogue is
 * returned. After loading, the finders search the stored lists, and two builders turn them back
 * into JSON.
 */
#include "backend/config/Catalogue.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace sw::backend {

using Json = nlohmann::ordered_json;

namespace {

// A YAML node as JSON: plain scalars become numbers or booleans when they read as such, quoted ones stay texts, and
// mappings keep their order.
Json ToJson(const YAML::Node& node) {
    switch (node.Type()) {
        case YAML::NodeType::Map: {
            Json object = Json::object();
            // Keys are taken as texts whatever they look like, so a key 20920000 stays a string.
            // Readers that need a number from a key convert it themselves.
            for (const auto& entry : node) object[entry.first.as<std::string>()] = ToJson(entry.second);
            return object;
        }
        case YAML::NodeType::Sequence: {
            Json array = Json::array();
            for (const auto& item : node) array.push_back(ToJson(item));
            return array;
        }
        case YAML::NodeType::Scalar: {
            const std::string text = node.Scalar();
            // yaml-cpp gives a quoted scalar the tag "!". Returning here, before the conversions
            // below, is what lets a file force "true" or "007" to stay a text.
            if (node.Tag() == "!") return text;
            if (text == "true") return true;
            if (text == "false") return false;
            if (text == "null" || text == "~") return nullptr;
            // stoll and stod stop at the first character they can't use, so a number counts only
            // if the whole text was consumed. For "1.5" stoll uses 1 of 3 characters and stod then
            // takes all 3; "12abc" fails both and stays a text. An integer too large for long long
            // throws, is caught, and ends up as a double.
            std::size_t used = 0;
            try {
                const long long integer = std::stoll(text, &used);
                if (used == text.size()) return integer;
            } catch (const std::exception&) {
            }
            try {
                const double number = std::stod(text, &used);
                if (used == text.size()) return number;
            } catch (const std::exception&) {
            }
            return text;
        }
        // An empty file or a key without a value becomes null, which the Field readers then refuse
        // as the wrong type.
        default: return nullptr;
    }
}

// A value of a data file with its place, for errors that name the file and the field.
class Field {
public:
    // Keeps a reference to the JSON value, not a copy, so the document must outlive each Field
    // made from it.
    Field(const Json& json, std::string file, std::string path) : json(json), file(std::move(file)), path(path) {}

    // Being noreturn, it lets callers carry on after a failed check without a return of their own,
    // as Text does on its last line. A message looks like "chests.yaml: chests[2].skip: must name
    // one currency".
    [[noreturn]] void Fail(const std::string& message) const {
        throw std::runtime_error(fmt::format("{}: {}: {}", file, path.empty() ? "(top)" : path, message));
    }
    // False for anything but a mapping, so it can be asked without checking the type first. A key
    // whose value is null still counts as present.
    bool Has(const std::string& name) const { return json.is_object() && json.contains(name); }
    Field operator[](const std::string& name) const {
        if (!json.is_object()) Fail("must be a mapping");
        if (!json.contains(name)) Fail("lacks \"" + name + "\"");
        // The path grows with each step down, from "rewards" to "rewards.items", so an error deep
        // in a file still names its full place.
        return Field(json.at(name), file, path.empty() ? name : path + "." + name);
    }
    // Does not check for a list itself. The loops call Size first, and that reports a value that
    // is not a list under its own path.
    Field At(std::size_t index) const { return Field(json.at(index), file, fmt::format("{}[{}]", path, index)); }
    std::int64_t Integer(std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                         std::int64_t max = std::numeric_limits<std::int64_t>::max()) const {
        // A decimal such as 3.0 was stored as a double and is refused here, even though its value
        // is whole. Number, in contrast, accepts integers too.
        if (!json.is_number_integer()) Fail("must be an integer");
        const auto value = json.get<std::int64_t>();
        if (value < min || value > max) Fail(fmt::format("must be from {} to {}", min, max));
        return value;
    }
    double Number(double min, double max) const {
        if (!json.is_number()) Fail("must be a number");
        const double value = json.get<double>();
        // The finite check is needed because stod also reads "nan" and "inf" as numbers, and NaN
        // would pass both comparisons since each of them is false for it.
        if (!std::isfinite(value) || value < min || value > max) Fail(fmt::format("must be from {} to {}", min, max));
        return value;
    }
    bool Bool() const {
        if (!json.is_boolean()) Fail("must be true or false");
        return json.get<bool>();
    }
    std::string Text() const {
        if (json.is_string()) return json.get<std::string>();
        // An unquoted id such as 10510003 was read as an integer, so it is turned back into its
        // digits here. Leading zeros are lost on that way, so an id that has them must be quoted
        // in the file.
        if (json.is_number_integer()) return std::to_string(json.get<std::int64_t>());
        Fail("must be a text");
    }
    std::int64_t IntegerOr(const std::string& name, std::int64_t fallback, std::int64_t min, std::int64_t max) const {
        // The fallback applies only when the key is absent and is not checked against the range. A
        // key that is present but out of range, or null, fails instead of falling back.
        return Has(name) ? (*this)[name].Integer(min, max) : fallback;
    }
    bool BoolOr(const std::string& name, bool fallback) const { return Has(name) ? (*this)[name].Bool() : fallback; }
    std::size_t Size() const {
        if (!json.is_array()) Fail("must be a list");
        return json.size();
    }
    // The entries of a mapping, in order.
    std::vector<std::pair<std::string, Field>> Entries() const {
        if (!json.is_object()) Fail("must be a mapping");
        // The returned Fields refer to values in the document, not to this Field, so loops may
        // call Entries on a temporary such as root["currencies"].
        std::vector<std::pair<std::string, Field>> entries;
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            entries.emplace_back(entry.key(),
                                 Field(entry.value(), file, path.empty() ? entry.key() : path + "." + entry.key()));
        }
        return entries;
    }
    // Gives the value unchecked, for parts that are stored or passed on as they are. The reference
    // lasts as long as the document, so keeping the value means copying it.
    const Json& Raw() const { return json; }

private:
    const Json& json;
    std::string file;
    std::string path;
};

// Parser errors, a missing file among them, are rethrown with the file name in front, so they read
// like the errors from Field.
Json LoadFile(const std::filesystem::path& file) {
    try {
        return ToJson(YAML::LoadFile(file.string()));
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

bool IsDigits(const std::string& text, std::size_t length) {
    return text.size() == length && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Reads rank ranges that must start at rank 1 and follow each other without gaps or overlaps. With
// a rewardName, each range names its reward under that key; with an empty one, it holds a quality
// from 1 to 3 instead. finalRange demands that the last range reach the highest 32-bit rank, so
// that each rank from 1 up falls in a range.
std::vector<RankRange> ReadRanges(const Field& list, const char* rewardName, bool finalRange) {
    std::vector<RankRange> ranges;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const Field entry = list.At(i);
        RankRange range;
        if (rewardName[0]) {
            range.rewardId = entry[rewardName].Text();
        } else {
            range.quality = static_cast<std::int32_t>(entry["quality"].Integer(1, 3));
        }
        range.minRank = static_cast<std::int32_t>(entry["minRank"].Integer(1, 2147483647));
        // The lower bound is the range's own minRank, so a range of a single rank is allowed but a
        // reversed one is not.
        range.maxRank = static_cast<std::int32_t>(entry["maxRank"].Integer(range.minRank, 2147483647));
        // After a range of ranks 1 to 3 the next one must begin at 4; both 3 and 5 are refused.
        const std::int32_t expectedMin = ranges.empty() ? 1 : ranges.back().maxRank + 1;
        if (range.minRank != expectedMin) entry["minRank"].Fail(fmt::format("must be {}", expectedMin));
        ranges.push_back(std::move(range));
    }
    if (ranges.empty()) list.Fail("must not be empty");
    if (finalRange && ranges.back().maxRank != 2147483647) list.Fail("must end with maxRank 2147483647");
    return ranges;
}

// Fills currencies and items first, because the purchases further down are checked against them.
// Most other readers depend on this one having run.
void LoadEconomy(Catalogue& catalogue, const Field& root) {
    for (const auto& [id, currency] : root["currencies"].Entries()) {
        catalogue.currencies.push_back(
            {id, currency["initial"].Integer(0), currency.IntegerOr("max", 2'000'000'000, 1, 2'147'483'647)});
        // Since max is at most 2'147'483'647, this check also puts a ceiling on initial, which was
        // read with a lower bound only.
        if (catalogue.currencies.back().initial > catalogue.currencies.back().max) currency.Fail("initial above max");
    }
    const Field items = root["inventoryItems"];
    // The items are written as a list of lists. The grouping is dropped here: all ids go into one
    // set, where a repeated id has no effect.
    for (std::size_t i = 0; i < items.Size(); ++i) {
        const Field group = items.At(i);
        for (std::size_t j = 0; j < group.Size(); ++j) {
            const std::string id = group.At(j).Text();
            if (!IsDigits(id, 8) || id[0] != '1') group.At(j).Fail("must be an 8-digit item id 1TTMxxxx");
            // The two digits after the leading 1 are the type, so 10510003 has type "05".
            const std::string type = id.substr(1, 2);
            // Types 04 and 06 belong to the bait and lure lists, whose ids must begin with 104 and
            // 106. An id can therefore be in just one of the three sets, which keeps the Is...
            // checks exclusive.
            if (type == "04" || type == "06") group.At(j).Fail("baits and lures are counted, not inventory items");
            catalogue.inventoryItems.insert(id);
        }
    }
    // Reads one list of counted items into its set. For type "04" the first three characters must
    // be "104".
    auto readCounted = [&](const char* name, const char* type, std::set<std::string>& out) {
        const Field list = root[name];
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const std::string id = list.At(i).Text();
            if (!IsDigits(id, 8) || id.substr(0, 3) != std::string("1") + type) {
                list.At(i).Fail(fmt::format("must be an item id 1{}Mxxxx", type));
            }
            out.insert(id);
        }
    };
    readCounted("baits", "04", catalogue.baits);
    readCounted("lures", "06", catalogue.lures);
    const Field infinite = root["infiniteBaits"];
    for (std::size_t i = 0; i < infinite.Size(); ++i) {
        catalogue.infiniteBaits.push_back(infinite.At(i).Text());
        // Needs the bait set filled above. LoadCloudSave later demands a default amount for each
        // of these.
        if (!catalogue.IsBait(catalogue.infiniteBaits.back())) infinite.At(i).Fail("is not a bait");
    }

    for (const auto& [id, entry] : root["purchases"].Entries()) {
        Purchase purchase;
        purchase.id = id;
        if (catalogue.purchaseIndex.contains(id)) entry.Fail("is listed twice");
        if (entry.Has("costs")) {
            for (const auto& [currency, amount] : entry["costs"].Entries()) {
                // The key is the currency and the value its amount, so failing on the amount still
                // names the currency in the path, as in "purchases.20920000.costs.X".
                if (!catalogue.FindCurrency(currency)) amount.Fail("is not a currency");
                purchase.costs.push_back({currency, amount.Integer(1, 2'000'000'000)});
            }
        }
        if (entry.Has("rewards")) {
            const Field rewards = entry["rewards"];
            if (rewards.Has("currencies")) {
                for (const auto& [currency, amount] : rewards["currencies"].Entries()) {
                    if (!catalogue.FindCurrency(currency)) amount.Fail("is not a currency");
                    purchase.currencyRewards.push_back({currency, amount.Integer(1, 2'000'000'000)});
                }
            }
            if (rewards.Has("items")) {
                for (const auto& [item, count] : rewards["items"].Entries()) {
                    if (!catalogue.IsInventoryItem(item)) count.Fail("is not an inventory item");
                    purchase.itemRewards.push_back({item, count.Integer(1, 100)});
                }
            }
        }
        if (entry.Has("customData")) {
            const Field custom = entry["customData"];
            if (!custom.Raw().is_object()) custom.Fail("must be a mapping");
            for (const auto& [name, value] : custom.Entries()) {
                // The kind is the part of the property name before the first dot. "BAIT.2" gives
                // "BAIT", and a name without a dot is taken whole because substr then runs to the
                // end.
                const std::string kind = name.substr(0, name.find('.'));
                if (kind == "BAIT" || kind == "LURE") {
                    const std::string item = value["id"].Text();
                    if (kind == "BAIT" ? !catalogue.IsBait(item) : !catalogue.IsLure(item)) {
                        value["id"].Fail("is not a " + std::string(kind == "BAIT" ? "bait" : "lure"));
                    }
                    // Called for its check alone. The value itself reaches the game inside the
                    // customData text below.
                    value["amount"].Integer(1, 10000);
                }
            }
            // For 8-character ids with these prefixes, customData must itself hold an id and an
            // amount: a bait for 204, a lure for 206 and 207.
            if (id.size() == 8 && (id.starts_with("204") || id.starts_with("206") || id.starts_with("207"))) {
                const std::string item = custom["id"].Text();
                if (!(id.starts_with("204") ? catalogue.IsBait(item) : catalogue.IsLure(item))) {
                    custom["id"].Fail("is not an item of this purchase's range");
                }
                custom["amount"].Integer(1, 10000);
            }
            // Stored as text, with the properties in the order of the file because the JSON type
            // is ordered. A purchase without customData keeps an empty string.
            purchase.customData = custom.Raw().dump();
        }
        purchase.once = entry.BoolOr("once", false);
        purchase.vipOnly = entry.BoolOr("vipOnly", false);
        purchase.reward = entry.BoolOr("reward", false);
        // The position is taken before the push, so it is the one this purchase is about to get. A
        // position, unlike a pointer, stays right when the vector reallocates or the catalogue is
        // copied.
        catalogue.purchaseIndex[id] = catalogue.purchases.size();
        catalogue.purchases.push_back(std::move(purchase));
    }
    // These ids must exist in each catalogue that loads, so looking them up afterwards does not
    // give null.
    for (const char* required : {"999999999", "20920000", "20920007", "DAILY_QUEST_REWARD", "WEEKLY_QUEST_REWARD"}) {
        if (!catalogue.FindPurchase(required)) root["purchases"].Fail(fmt::format("lacks \"{}\"", required));
    }
}

void LoadLicences(Catalogue& catalogue, const Field& root) {
    for (const char* key : {"LICENSE_STANDARD", "LICENSE_STANDARD_VIP", "LICENSE_PREMIUM", "LICENSE_PREMIUM_VIP"}) {
        const Field entry = root[key];
        LicenseData terms;
        terms.durationTimeSec = static_cast<std::int32_t>(entry["durationTimeSec"].Integer(1, 365 * 86400));
        terms.autoChest = entry["autoChest"].Bool();
        terms.currencyPrice = entry["currencyPrice"].Text();
        terms.currencyAmount = static_cast<std::int32_t>(entry["currencyAmount"].Integer(0, 2'000'000'000));
        // The prefix matches both LICENSE_STANDARD and LICENSE_STANDARD_VIP, so neither may have a
        // price.
        const bool standard = std::string_view(key).starts_with("LICENSE_STANDARD");
        if (standard && (terms.currencyAmount != 0 || !terms.currencyPrice.empty())) {
            entry.Fail("a standard licence must be free");
        }
        if (!terms.currencyPrice.empty() && !catalogue.FindCurrency(terms.currencyPrice)) {
            entry["currencyPrice"].Fail("is not a currency");
        }
        // Currency and amount must be both set or both missing. An empty currency with 0 passes as
        // free; a currency with 0, or 50 without a currency, fails.
        if (terms.currencyPrice.empty() != (terms.currencyAmount == 0)) {
            entry.Fail("has a price without a currency or a currency without a price");
        }
        catalogue.licences[key] = terms;
    }
}

void LoadChests(Catalogue& catalogue, const Field& root) {
    const Field chests = root["chests"];
    for (std::size_t i = 0; i < chests.Size(); ++i) {
        const Field entry = chests.At(i);
        ChestTerms chest;
        // Minimum and maximum are both the position, so the id must equal the index in the list.
        // That is what allows a chest to be found by using its id as an index.
        chest.id =
            static_cast<std::int32_t>(entry["id"].Integer(static_cast<std::int64_t>(i), static_cast<std::int64_t>(i)));
        chest.requiredFishes = static_cast<std::int32_t>(entry["requiredFishes"].Integer(1, 1000));
        chest.openSeconds = entry["openSeconds"].Integer(1, 30 * 86400);
        chest.speedUpSeconds = entry["speedUpSeconds"].Integer(1, 30 * 86400);
        // The skip price is a mapping with exactly one entry, currency to amount. The size check
        // must come before skip[0] is touched.
        const auto skip = entry["skip"].Entries();
        if (skip.size() != 1) entry["skip"].Fail("must name one currency");
        if (!catalogue.FindCurrency(skip[0].first)) skip[0].second.Fail("is not a currency");
        chest.skip = {skip[0].first, skip[0].second.Integer(1, 1'000'000)};
        const Field rewards = entry["rewards"];
        for (std::size_t j = 0; j < rewards.Size(); ++j) {
            const Field reward = rewards.At(j);
            // Without perLevel a reward has 0 there, and without minLevel it starts at level 1.
            ChestReward item{reward["id"].Text(), reward["amount"].Integer(1, 1'000'000),
                             reward.IntegerOr("perLevel", 0, 0, 100'000),
                             static_cast<std::int32_t>(reward.IntegerOr("minLevel", 1, 1, 1000))};
            if (!catalogue.FindCurrency(item.id) && !catalogue.IsBait(item.id) && !catalogue.IsLure(item.id) &&
                !catalogue.IsInventoryItem(item.id)) {
                reward["id"].Fail("is neither a currency, a bait, a lure nor an inventory item");
            }
            chest.rewards.push_back(std::move(item));
        }
        catalogue.chests.push_back(std::move(chest));
    }
    // Together with the id check above, four entries mean ids 0, 1, 2 and 3, each once.
    if (catalogue.chests.size() != 4) chests.Fail("must hold the 4 chests, ids 0 to 3");
}

void LoadClaims(Catalogue& catalogue, const Field& root) {
    const Field coins = root["freeCoins"];
    catalogue.claims.coinsCooldownSeconds = coins["cooldownSeconds"].Integer(1, 30 * 86400);
    catalogue.claims.coinsStandard = static_cast<std::int32_t>(coins["standardValue"].Integer(1, 1'000'000));
    catalogue.claims.coinsVip = static_cast<std::int32_t>(coins["vipValue"].Integer(1, 1'000'000));
    const Field points = root["freeVipPoints"];
    catalogue.claims.vipPointsCooldownSeconds = points["cooldownSeconds"].Integer(1, 30 * 86400);
    // The position in this list is the VIP level, counted from 0, and a level may grant 0 points.
    const Field levels = points["pointsByVipLevel"];
    for (std::size_t i = 0; i < levels.Size(); ++i) {
        catalogue.claims.pointsByVipLevel.push_back(static_cast<std::int32_t>(levels.At(i).Integer(0, 1'000'000)));
    }
    if (catalogue.claims.pointsByVipLevel.empty()) levels.Fail("must not be empty");
}

void LoadCloudSave(Catalogue& catalogue, const Field& root) {
    catalogue.baitCountsKey = root["baitCountsKey"].Text();
    catalogue.lureCountsKey = root["lureCountsKey"].Text();
    if (catalogue.baitCountsKey.empty() || catalogue.baitCountsKey == catalogue.lureCountsKey) {
        root["lureCountsKey"].Fail("the two count keys must be set and differ");
    }
    for (const auto& [id, amount] : root["defaultBaits"].Entries()) {
        if (!catalogue.IsBait(id)) amount.Fail("is not a bait");
        catalogue.defaultBaits.push_back({id, amount.Integer(0, 1'000'000)});
    }
    for (const auto& [id, amount] : root["defaultLures"].Entries()) {
        if (!catalogue.IsLure(id)) amount.Fail("is not a lure");
        catalogue.defaultLures.push_back({id, amount.Integer(0, 1'000'000)});
    }
    // Each infinite bait needs an entry in defaultBaits, so this runs after that list is read. The
    // entry's amount may be 0; only its presence counts.
    for (const std::string& infinite : catalogue.infiniteBaits) {
        if (std::ranges::none_of(catalogue.defaultBaits, [&](const Amount& a) { return a.id == infinite; })) {
            root["defaultBaits"].Fail("must hold the infinite bait " + infinite);
        }
    }
    catalogue.cloudSaveMaxKeys = static_cast<std::int32_t>(root["maxKeys"].Integer(1, 10000));
    catalogue.cloudSaveMaxValueBytes = root["maxValueBytes"].Integer(16, 512 * 1024);
}

// Reads the table for one group of quests, whose kind numbers run from first to last. It needs the
// purchases, since the reward is looked up among them.
QuestTable LoadQuestTable(const Catalogue& catalogue, const Field& entry, std::int32_t first, std::int32_t last) {
    QuestTable table;
    // No more quests than there are kind numbers: with 1 to 5 the count may be at most 5, with 6
    // to 13 at most 8.
    table.count = static_cast<std::int32_t>(entry["count"].Integer(1, last - first + 1));
    table.rewardId = entry["reward"].Text();
    const Purchase* reward = catalogue.FindPurchase(table.rewardId);
    // The purchase must also be flagged as a reward; an ordinary purchase with that id is refused.
    if (!reward || !reward->reward) entry["reward"].Fail("must be a reward purchase");
    for (const auto& [key, range] : entry["kinds"].Entries()) {
        const std::int32_t id = static_cast<std::int32_t>(std::stoi(key));
        if (id < first || id > last) range.Fail(fmt::format("kind must be from {} to {}", first, last));
        // A kind's value is a list of two numbers, the lowest and highest target. They may be
        // equal, which fixes the target.
        const std::int32_t low = static_cast<std::int32_t>(range.At(0).Integer(1, 10000));
        const std::int32_t high = static_cast<std::int32_t>(range.At(1).Integer(low, 10000));
        table.kinds.push_back({static_cast<QuestIdentifier>(id), low, high});
    }
    // A count of 3 with two kinds listed fails, so there are at least as many kinds to pick from
    // as quests to fill.
    if (table.kinds.size() < static_cast<std::size_t>(table.count)) entry["kinds"].Fail("has fewer kinds than count");
    return table;
}

void LoadCompetitions(Catalogue& catalogue, const Field& root) {
    catalogue.competitionLengthSeconds = root["lengthDays"].Integer(1, 60) * 86400;
    const Field tiers = root["tiers"];
    for (std::size_t i = 0; i < tiers.Size(); ++i) {
        const Field entry = tiers.At(i);
        Tier tier;
        tier.minLevel = static_cast<std::int32_t>(entry["minLevel"].Integer(1, 2147483647));
        tier.maxLevel = static_cast<std::int32_t>(entry["maxLevel"].Integer(tier.minLevel, 2147483647));
        // Tiers join up as the rank ranges do: after levels 1 to 5 the next must start at 6.
        // TierIndexForLevel relies on this order.
        const std::int32_t expected = catalogue.tiers.empty() ? 1 : catalogue.tiers.back().maxLevel + 1;
        if (tier.minLevel != expected)
            entry["minLevel"].Fail(fmt::format("must be {}: tiers ascend without gaps", expected));
        tier.rewards = ReadRanges(entry["rewards"], "reward", true);
        for (const RankRange& range : tier.rewards) {
            const Purchase* purchase = catalogue.FindPurchase(range.rewardId);
            if (!purchase || !purchase->reward || !range.rewardId.starts_with("COMPETITION")) {
                entry["rewards"].Fail(range.rewardId + " must be a reward purchase whose id begins with COMPETITION");
            }
        }
        catalogue.tiers.push_back(std::move(tier));
    }
    // Uses maxLevel from game.yaml, which must therefore be loaded before. The last tier may reach
    // beyond that level.
    if (catalogue.tiers.empty() || catalogue.tiers.back().maxLevel < catalogue.maxLevel) {
        tiers.Fail("must cover every level up to the highest");
    }
    // Read with an empty reward name, so these ranges carry a quality and may end at any rank.
    catalogue.diplomas = ReadRanges(root["diplomas"], "", false);

    const Field rotation = root["rotation"];
    std::set<std::int32_t> tags;
    std::set<std::string> unityIds;
    for (std::size_t i = 0; i < rotation.Size(); ++i) {
        const Field entry = rotation.At(i);
        CompetitionRule rule;
        rule.tag = static_cast<std::int32_t>(entry["tag"].Integer(0, 8));
        if (!tags.insert(rule.tag).second) entry["tag"].Fail("is listed twice");
        rule.remoteName = entry["remoteName"].Text();
        const std::string fold = entry["fold"].Text();
        // Fail returns nothing, so the comma expression adds a Fold to give all branches one type.
        // That last Fold::Sum is not reached, because Fail throws.
        rule.fold = fold == "sum"       ? Fold::Sum
                    : fold == "biggest" ? Fold::Biggest
                    : fold == "nearest" ? Fold::Nearest
                                        : (entry["fold"].Fail("must be sum, biggest or nearest"), Fold::Sum);
        const bool expectNearest = rule.tag == 5;
        const bool expectBiggest = rule.tag == 7;
        // Works in both directions: tag 5 must use nearest and no other tag may, and the same
        // holds for tag 7 and biggest. Tag 5 with "sum" fails because false differs from true.
        if ((rule.fold == Fold::Nearest) != expectNearest || (rule.fold == Fold::Biggest) != expectBiggest) {
            entry["fold"].Fail(
                "does not fit the score rule: WeightExact is nearest, WeightBiggest biggest, others sum");
        }
        if (rule.fold == Fold::Nearest) {
            const Field targets = entry["targetWeights"];
            // A target is matched to its tier by position, so the index from TierIndexForLevel
            // fits this list as well. The tiers must be read before the rotation for this check.
            if (targets.Size() != catalogue.tiers.size()) targets.Fail("needs one target per tier");
            for (std::size_t t = 0; t < targets.Size(); ++t) {
                rule.targetWeights.push_back(static_cast<float>(targets.At(t).Number(0.001, 1000)));
            }
        }
        const Field data = entry["competitionData"];
        rule.clientId = static_cast<std::int32_t>(data["id"].Integer(1, 1'000'000));
        rule.unityId = data["serverIdentifier"].Text();
        if (!unityIds.insert(rule.unityId).second) data["serverIdentifier"].Fail("is listed twice");
        // This value, the fish list and scoreType are only checked here, not stored in fields of
        // their own. They go out as part of competitionData.
        data["competitionMapId"].Integer(1, 1000);
        if (data["competitionFishId"].Size() == 0) data["competitionFishId"].Fail("must not be empty");
        data["scoreType"].Integer(0, 4);
        // Assigning copies the JSON, which matters because the document it came from is gone once
        // this file has been read.
        rule.competitionData = data.Raw();
        rule.competitionScoreSystem = entry["competitionScoreSystem"].Raw();
        catalogue.rotation.push_back(std::move(rule));
    }
    // Tags are limited to 0 to 8 and can't repeat, so nine of them mean each one is present
    // exactly once.
    if (tags.size() != 9) rotation.Fail("must hold the nine score rules, tags 0 to 8");
}

void LoadSeasons(Catalogue& catalogue, const Field& root) {
    catalogue.seasonLengthSeconds = root["lengthDays"].Integer(1, 365) * 86400;
    catalogue.seasonRewards = ReadRanges(root["rewards"], "reward", true);
    // Needs the purchases from economy.yaml. The SEASON prefix keeps competition rewards from
    // being listed here by mistake.
    for (const RankRange& range : catalogue.seasonRewards) {
        const Purchase* purchase = catalogue.FindPurchase(range.rewardId);
        if (!purchase || !purchase->reward || !range.rewardId.starts_with("SEASON")) {
            root["rewards"].Fail(range.rewardId + " must be a reward purchase whose id begins with SEASON");
        }
    }
    catalogue.trophies = ReadRanges(root["trophies"], "", false);
}

void LoadGame(Catalogue& catalogue, const Field& root) {
    catalogue.maxLevel = static_cast<std::int32_t>(root["maxLevel"].Integer(1, 1000));
    catalogue.mapCount = static_cast<std::int32_t>(root["mapCount"].Integer(1, 1000));
    catalogue.nicknameMinLength = static_cast<std::int32_t>(root["nicknameMinLength"].Integer(1, 100));
    catalogue.nicknameMaxLength =
        static_cast<std::int32_t>(root["nicknameMaxLength"].Integer(std::max(catalogue.nicknameMinLength, 14), 100));
    catalogue.rankingListSize = static_cast<std::int32_t>(root["rankingListSize"].Integer(1, 1000));
    catalogue.searchResultLimit = static_cast<std::int32_t>(root["searchResultLimit"].Integer(1, 1000));
    for (const auto& [key, avatar] : root["avatars"].Entries()) {
        // Keys arrive as texts and are turned into integers, so the map is ordered by avatar
        // number.
        catalogue.avatars[std::stoi(key)] = {static_cast<std::int32_t>(avatar["level"].Integer(1, 1000)),
                                             avatar.BoolOr("vipOnly", false)};
    }
    catalogue.maxRankingPointsPerFish =
        static_cast<std::int32_t>(root["maxRankingPointsPerFish"].Integer(1, 100'000'000));
    catalogue.maxFishWeightKg = root["maxFishWeightKg"].Number(1, 1e6);
    catalogue.maxCompetitionScore = root["maxCompetitionScore"].Number(1, 1e9);
}

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& folder) {
    Catalogue catalogue;
    auto load = [&](const char* name, auto&& reader) {
        const std::filesystem::path file = folder / name;
        // This local owns the document while the reader runs, as the Fields only refer to it.
        // Whatever the catalogue keeps must have been copied by the time the lambda returns.
        const Json json = LoadFile(file);
        reader(catalogue, Field(json, file.string(), ""));
    };
    // The order matters. game.yaml gives the highest level that competitions.yaml is checked
    // against, and economy.yaml gives the currencies, items and purchases that licences, chests,
    // cloud save, quests, competitions and seasons refer to.
    load("game.yaml", LoadGame);
    load("economy.yaml", LoadEconomy);
    load("licences.yaml", LoadLicences);
    load("chests.yaml", LoadChests);
    load("claims.yaml", LoadClaims);
    load("cloud-save.yaml", LoadCloudSave);
    load("quests.yaml", [](Catalogue& c, const Field& root) {
        c.dailyQuests = LoadQuestTable(c, root["daily"], 1, 5);
        c.weeklyQuests = LoadQuestTable(c, root["weekly"], 6, 13);
    });
    load("competitions.yaml", LoadCompetitions);
    load("seasons.yaml", LoadSeasons);
    load("remote-config.yaml", [](Catalogue& c, const Field& root) {
        c.extraRemoteValues = root["values"].Raw();
        if (!c.extraRemoteValues.is_object()) root["values"].Fail("must be a mapping");
    });
    return catalogue;
}

// Returns null for an unknown id. The pointer goes into the vector, so it holds only until
// currencies changes or the catalogue goes away.
const Currency* Catalogue::FindCurrency(const std::string& id) const {
    const auto found = std::ranges::find(currencies, id, &Currency::id);
    return found == currencies.end() ? nullptr : &*found;
}

const Purchase* Catalogue::FindPurchase(const std::string& id) const {
    const auto found = purchaseIndex.find(id);
    return found == purchaseIndex.end() ? nullptr : &purchases[found->second];
}

// The first tier whose maxLevel reaches the level wins, which is right because tiers ascend
// without gaps. With tiers 1 to 5 and 6 to 10, level 6 gives index 1, level 0 gives 0, and level
// 50 falls through to the last tier. There must be at least one tier, which LoadCompetitions
// demands.
std::size_t Catalogue::TierIndexForLevel(std::int32_t level) const {
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (level <= tiers[i].maxLevel) return i;
    }
    return tiers.size() - 1;
}

const Tier& Catalogue::TierForLevel(std::int32_t level) const { return tiers[TierIndexForLevel(level)]; }

Json Catalogue::RemoteConfiguration() const {
    Json values = Json::object();
    for (const auto& [key, terms] : licences) {
        values[key] = {{"durationTimeSec", terms.durationTimeSec},
                       {"autoChest", terms.autoChest},
                       {"currencyPrice", terms.currencyPrice},
                       {"currencyAmount", terms.currencyAmount}};
    }
    Json list = Json::array();
    for (const CompetitionRule& rule : rotation) {
        // The scoreType listed here is the rule's tag, 0 to 8, and not the scoreType inside
        // competitionData, which runs from 0 to 4.
        list.push_back({{"remoteName", rule.remoteName}, {"scoreType", rule.tag}});
        values[rule.remoteName] = {{"competitionData", rule.competitionData},
                                   {"competitionScoreSystem", rule.competitionScoreSystem}};
    }
    values["COMPETITION_LIST"] = {{"remoteData", list}};
    // Added last on purpose of precedence: an extra value with the same key as a licence, a
    // competition or COMPETITION_LIST replaces it.
    for (auto entry = extraRemoteValues.begin(); entry != extraRemoteValues.end(); ++entry) {
        values[entry.key()] = entry.value();
    }
    return values;
}

Json Catalogue::EconomyConfiguration() const {
    auto amounts = [](const std::vector<Amount>& list) {
        Json array = Json::array();
        for (const Amount& amount : list) array.push_back({{"id", amount.id}, {"amount", amount.amount}});
        return array;
    };
    Json currencyList = Json::array();
    for (const Currency& currency : currencies) {
        currencyList.push_back({{"id", currency.id}, {"initial", currency.initial}, {"max", currency.max}});
    }
    Json items = Json::array();
    // Holds the durable items only, in the set's sorted order. Baits and lures are kept in their
    // own sets and don't appear here.
    for (const std::string& id : inventoryItems) items.push_back({{"id", id}});
    Json purchaseList = Json::array();
    for (const Purchase& purchase : purchases) {
        // Currency and item rewards are joined into one list, currencies first. Both have the same
        // id and amount form, so only the id tells them apart.
        Json rewards = amounts(purchase.currencyRewards);
        for (const Json& item : amounts(purchase.itemRewards)) rewards.push_back(item);
        purchaseList.push_back({{"id", purchase.id},
                                {"costs", amounts(purchase.costs)},
                                {"rewards", rewards},
                                {"customData", purchase.customData},
                                {"once", purchase.once},
                                {"vipOnly", purchase.vipOnly},
                                {"reward", purchase.reward}});
    }
    return {{"currencies", currencyList}, {"inventoryItems", items}, {"virtualPurchases", purchaseList}};
}

}  // namespace sw::backend
