#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "common/AssetKey.h"
#include "common/OrderedMap.h"

// What the readers and writers of records (JSON and data files) know of the types of fields.
namespace sw::fields {

template <class>
inline constexpr bool kAlwaysFalse = false;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<OrderedMap<K, V>> : std::true_type {};
template <class K, class V, class C, class A>
struct IsDictionary<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsAssetKey : std::false_type {};
template <class Kind>
struct IsAssetKey<AssetKey<Kind>> : std::true_type {};

// A record whose fields are listed with BOOST_DESCRIBE_STRUCT; its described bases' fields come first.
template <class T>
inline constexpr bool kIsRecord = boost::describe::has_describe_members<T>::value;

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// Calls visit(name, field) for every field of a record, in declaration order.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    boost::mp11::mp_for_each<Members<std::remove_const_t<T>>>(
        [&](auto member) { visit(member.name, record.*member.pointer); });
}

// Where a reader is in a record, to name the field in its errors: "competitionData.rewards[2].id".
struct FieldPath {
    const FieldPath* parent = nullptr;
    std::string_view name;  // a field's name or a dictionary's key; empty for an element of a list
    std::size_t index = 0;

    FieldPath Field(std::string_view field) const { return {this, field, 0}; }
    FieldPath Element(std::size_t element) const { return {this, {}, element}; }
    std::string ToString() const {
        std::string text = parent ? parent->ToString() : std::string();
        if (!parent) return text;
        if (name.empty()) return text + "[" + std::to_string(index) + "]";
        return text.empty() ? std::string(name) : text + "." + std::string(name);
    }
};

// Dictionary keys are text in both formats: numbers and enumerations as their decimal value.
template <class Key>
std::string KeyToText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else if constexpr (IsAssetKey<Key>::value) {
        return key.key;
    } else if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        static_assert(kAlwaysFalse<Key>, "Dictionary keys are text, numbers or enumerations");
    }
}

// Gives nothing when the text is not a key of that type.
template <class Key>
std::optional<Key> KeyFromText(std::string_view text) {
    if constexpr (std::is_same_v<Key, std::string> || IsAssetKey<Key>::value) {
        return Key(std::string(text));
    } else if constexpr (std::is_enum_v<Key>) {
        const auto number = KeyFromText<std::underlying_type_t<Key>>(text);
        if (!number) return std::nullopt;
        return static_cast<Key>(*number);
    } else if constexpr (std::is_integral_v<Key>) {
        Key number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return number;
    } else {
        static_assert(kAlwaysFalse<Key>, "Dictionary keys are text, numbers or enumerations");
    }
}

// Adds an entry of a dictionary being read; false when the key is taken already.
template <class Dictionary, class Key, class Value>
bool AddEntry(Dictionary& dictionary, Key key, Value value) {
    if constexpr (requires { dictionary.TryAdd(key, std::move(value)); }) {
        return dictionary.TryAdd(key, std::move(value));
    } else {
        return dictionary.emplace(std::move(key), std::move(value)).second;
    }
}

template <class Dictionary>
void ClearDictionary(Dictionary& dictionary) {
    if constexpr (requires { dictionary.Clear(); }) {
        dictionary.Clear();
    } else {
        dictionary.clear();
    }
}

}  // namespace sw::fields
