#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sw {

// A small dictionary that keeps its entries in the order of their insertion.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    // The value of a key, or null. The pointer lasts until the next insertion or removal.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(entries, key, &value_type::first);
        return entry == entries.end() ? nullptr : &entry->second;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    Value GetOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    // The value of a key that must be present.
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The given key was not present in the dictionary");
    }

    // The value of a key, which is added when missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }
    // Adds an entry unless its key is taken, and tells whether it did.
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key)) return false;
        entries.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const Key& key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { entries.clear(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace sw
