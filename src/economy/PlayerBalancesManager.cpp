/*
 * Keeps the last known balances by currency id and lets labels follow them. The cloud's replies
 * are the source of the cached values; a refresh or an added amount writes the cache first and
 * then raises the event, and an enabled label answers by reading the cache again.
 */
#include "economy/PlayerBalancesManager.h"

#include <stdexcept>

#include "platform/cloud/CloudServices.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Graphic.h"

namespace sw {

void PlayerBalancesManager::OnCreate() {
    // Only a manager without a parent is made persistent here.
    if (!GetObject().GetParent()) Engine::Current().MakePersistent(GetObject());
}

Task<> PlayerBalancesManager::Initialize() {
    balancesResult = co_await Cloud().economy.GetBalances();
    // TryAdd leaves an existing entry alone, so a balance written while this read was under way is
    // kept.
    for (const CurrencyBalance& balance : balancesResult) currencyBalances.TryAdd(balance.currencyId, balance);
}

Task<> PlayerBalancesManager::RefreshBalances() {
    balancesResult = co_await Cloud().economy.GetBalances();
    // The loop walks a copy, because a listener could start another refresh that replaces
    // balancesResult. Events come between the writes, so a listener to the first currency may
    // still read the second one's old value.
    const std::vector<CurrencyBalance> reply = balancesResult;
    for (const CurrencyBalance& balance : reply) {
        currencyBalances[balance.currencyId] = balance;
        if (OnBalanceUpdated.HasListeners()) OnBalanceUpdated.Raise(balance.currencyId);
    }
}

int PlayerBalancesManager::GetCurrencyBalance(const std::string& currencyId) const {
    const CurrencyBalance* balance = currencyBalances.Find(currencyId);
    return balance ? static_cast<int>(balance->balance) : 0;
}

Task<> PlayerBalancesManager::AddCurrency(std::string currencyId, int amount) {
    if (amount <= 0) throw std::invalid_argument("Value needs to be positive (Parameter 'amount')");
    const CurrencyBalance balance = co_await Cloud().economy.IncrementBalance(currencyId, amount);
    // The backend's new total is stored, not a locally computed sum.
    currencyBalances[balance.currencyId] = balance;
    OnBalanceUpdated.Raise(balance.currencyId);
}

int CurrencyItemView::LoadCurrencyBalance() const {
    return PlayerBalancesManager::instance()->GetCurrencyBalance(currencyId);
}

void CurrencyItemView::TryUpdateCurrencyBalance() {
    const int current = LoadCurrencyBalance();
    if (current == balance) return;
    balance = current;
    if (balanceText) balanceText->SetPlainText(std::to_string(balance));
}

void CurrencyItemView::OnEnable() {
    ListenWhileEnabled(PlayerBalancesManager::instance()->OnBalanceUpdated,
                       [this](const std::string& updated) { OnPossibleCurrencyUpdate(updated); });
    TryUpdateCurrencyBalance();
}

void CurrencyItemView::OnPossibleCurrencyUpdate(const std::string& updatedCurrencyId) {
    if (updatedCurrencyId == currencyId) TryUpdateCurrencyBalance();
}

}  // namespace sw
