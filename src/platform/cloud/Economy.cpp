/*
 * Wraps the backend's economy calls: each method builds a path and perhaps a JSON body, awaits
 * cloud.Send, and passes the answer's text through Read to get a typed result. A failed request
 * surfaces as the error that Send throws, an unreadable answer as a CloudError from Read. Only the
 * configuration is kept between calls; balances, inventory pages and purchase results go straight
 * to the caller, so they are as old as the call that fetched them.
 */
#include "platform/cloud/Economy.h"

#include "platform/cloud/CloudServices.h"

namespace sw {
namespace {

struct AmountRequest {
    std::int64_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(AmountRequest, (), (amount))

struct PurchaseRequest {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(PurchaseRequest, (), (id))

struct InventoryReply {
    // A reply without next marks the last page; GetInventory turns that into an empty string.
    std::vector<InventoryItem> items;
    std::optional<std::string> next;
};
BOOST_DESCRIBE_STRUCT(InventoryReply, (), (items, next))

template <class T>
T Read(const std::string& text, std::string_view what) {
    // Callers see CloudError in place of JsonError, so one catch covers failed requests and
    // malformed answers alike; what names the request in the message.
    try {
        return FromJson<T>(text, JsonMode::Plain);
    } catch (const JsonError& error) {
        throw CloudError(fmt::format("The economy's answer to {} could not be read: {}", what, error.what()));
    }
}

}  // namespace

Task<EconomyConfiguration> Economy::SyncConfiguration() {
    // The stored configuration is replaced only once the whole answer has been read; if Send or
    // Read throws, the previous one stays.
    configuration =
        Read<EconomyConfiguration>(co_await cloud.Send({.path = "cloud/economy/configuration"}), "the configuration");
    co_return configuration;
}

Task<std::vector<CurrencyBalance>> Economy::GetBalances() {
    const auto balances = Read<OrderedMap<std::string, std::int64_t>>(
        co_await cloud.Send({.path = "cloud/economy/balances"}), "the balances");
    std::vector<CurrencyBalance> list;
    for (const auto& [id, amount] : balances) list.push_back({id, amount});
    co_return list;
}

Task<CurrencyBalance> Economy::IncrementBalance(std::string currencyId, std::int64_t amount) {
    co_return Read<CurrencyBalance>(
        co_await cloud.Send({.method = "POST",
                             .path = "cloud/economy/balances/" + EscapeUrlPart(currencyId) + "/increment",
                             .body = ToJson(AmountRequest{amount}, JsonMode::Plain)}),
        "an increment");
}

// The path carries the direction, not the sign: taking 5 away sends an amount of 5 to the
// decrement path.
Task<CurrencyBalance> Economy::DecrementBalance(std::string currencyId, std::int64_t amount) {
    co_return Read<CurrencyBalance>(
        co_await cloud.Send({.method = "POST",
                             .path = "cloud/economy/balances/" + EscapeUrlPart(currencyId) + "/decrement",
                             .body = ToJson(AmountRequest{amount}, JsonMode::Plain)}),
        "a decrement");
}

Task<InventoryPage> Economy::GetInventory(int itemsPerFetch, std::string after) {
    std::string path = fmt::format("cloud/economy/inventory?limit={}", itemsPerFetch);
    // With 20 items and a page end of abc the path ends in ?limit=20&after=abc; the first page
    // leaves after out. Escaping keeps characters such as & in the value from starting another
    // parameter.
    if (!after.empty()) path += "&after=" + EscapeUrlPart(after);
    auto reply = Read<InventoryReply>(co_await cloud.Send({.path = path}), "an inventory page");
    co_return InventoryPage{std::move(reply.items), reply.next.value_or("")};
}

// Not a coroutine, so bad data throws from the call itself, before a task exists to await;
// SendUpdate does the asynchronous part.
Task<InventoryItem> Economy::UpdateInventoryItem(std::string playersInventoryItemId, std::string instanceData) {
    // The data goes as a JSON value of its own, not as text inside the body.
    std::string body;
    try {
        const JsonDocument data(instanceData);
        // Valid JSON of another kind, such as [1], is thrown as a JsonError so that the catch
        // below reports it like a syntax error.
        if (data.GetRoot().GetKind() != JsonNode::Kind::Object) throw JsonError("it is not an object");
        body = "{\"instanceData\":" + data.GetRoot().Dump() + "}";
    } catch (const JsonError& error) {
        throw std::invalid_argument(fmt::format("Instance data must be a JSON object: {}", error.what()));
    }
    return SendUpdate(std::move(playersInventoryItemId), std::move(body));
}

// The strings are taken by value so that they live in the coroutine's frame while the request is
// in flight.
Task<InventoryItem> Economy::SendUpdate(std::string playersInventoryItemId, std::string body) {
    co_return Read<InventoryItem>(
        co_await cloud.Send({.method = "PUT",
                             .path = "cloud/economy/inventory/" + EscapeUrlPart(playersInventoryItemId),
                             .body = body}),
        "an update of an inventory item");
}

Task<> Economy::DeleteInventoryItem(std::string playersInventoryItemId) {
    co_await cloud.Send(
        {.method = "DELETE", .path = "cloud/economy/inventory/" + EscapeUrlPart(playersInventoryItemId)});
}

// The id travels in the body, so it needs no URL escaping.
Task<PurchaseResult> Economy::MakeVirtualPurchase(std::string purchaseId) {
    co_return Read<PurchaseResult>(
        co_await cloud.Send({.method = "POST",
                             .path = "cloud/economy/purchases",
                             .body = ToJson(PurchaseRequest{std::move(purchaseId)}, JsonMode::Plain)}),
        "a purchase");
}

}  // namespace sw
