#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/GameFishingEquipmentSO.h"
#include "core/util/Singleton.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/cloud/Economy.h"
#include "platform/scene/Ref.h"

namespace sw {

class Text;

// The client's cache of the player's two balances, "CURRENCY" and "PREMIUM_CURRENCY". It reads them at start-up,
// reads them again after whatever changed them on the backend, adds the gold of in-game earnings, and raises one
// event per currency whose cached value was written.
class PlayerBalancesManager : public Singleton<PlayerBalancesManager> {
public:
    static constexpr const char* kCurrency = "CURRENCY";
    static constexpr const char* kPremiumCurrency = "PREMIUM_CURRENCY";

    // Raised with the currency id each time that currency's cached balance is written, also with the same value.
    Event<const std::string&> OnBalanceUpdated;
    // The display asset of each currency id, for the screens that show a price or a reward.
    BalancesCurrencyDictionary balancesCurrencyDictionary;

    // Start-up's read: fills the cache, keeping entries already cached, and raises nothing.
    Task<> Initialize();
    // Reads the balances again: each returned one overwrites its entry, then its event is raised, one after the other.
    // Currencies missing from the reply keep their value. A failure of the service fails the task and changes nothing.
    Task<> RefreshBalances();
    // The cached balance, 0 for a currency never read.
    int GetCurrencyBalance(const std::string& currencyId) const;
    // Adds earnings: the amount must be above 0, else the task fails with std::invalid_argument at once.
    Task<> AddCurrency(std::string currencyId, int amount);

protected:
    // Outlives scene loads, also when a scene holds it.
    void OnCreate() override;

private:
    std::vector<CurrencyBalance> balancesResult;  // the last reply
    OrderedMap<std::string, CurrencyBalance> currencyBalances;
};

// Shows one currency's balance in a label and follows its changes. It reads the balance again whenever it is enabled,
// so that a label hidden during a change shows the new amount when it comes back.
class CurrencyItemView : public Component {
public:
    std::string currencyId;
    Ref<Text> balanceText;

    int LoadCurrencyBalance() const;
    // Writes the balance to the label when it differs from the last one written.
    void TryUpdateCurrencyBalance();
    int GetShownBalance() const { return balance; }

private:
    void OnCreate() override { TryUpdateCurrencyBalance(); }
    void OnEnable() override;
    void OnPossibleCurrencyUpdate(const std::string& updatedCurrencyId);

    int balance = -1;  // -1 until the first write, so that it always writes the label
};

}  // namespace sw
