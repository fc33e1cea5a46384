#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "common/json/Json.h"

namespace sw {

// A dictionary that keeps a mirror of its entries in two parallel lists, one of keys and one of values, for storage
// that knows lists but not dictionaries. Before a save the lists are rebuilt from the dictionary; after a load the
// dictionary is rebuilt from the lists. Entries keep the order in which they were added.
//
// This one is strict: loading lists with a repeated key or a key without a value fails.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
public:
    std::vector<Key> keys;
    std::vector<Value> values;

    // Rebuilds the lists from the dictionary.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    // Rebuilds the dictionary from the lists. Throws std::invalid_argument at a repeated key and std::out_of_range at
    // a key without a value; the pairs before it stay.
    void OnAfterDeserialize() {
        this->Clear();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i >= values.size()) {
                throw std::out_of_range("Index was out of range: the key at " + std::to_string(i) + " has no value");
            }
            if (!this->TryAdd(keys[i], values[i])) {
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            fields::KeyToText(keys[i]));
            }
        }
    }
};

// The tolerant kind, for tables filled by hand: after a load the pairs are read up to the shorter list, and a
// repeated key takes the value of its last occurrence. Nothing in the lists makes it fail.
template <class Key, class Value>
class InspectorSerializedDictionary : public OrderedMap<Key, Value> {
public:
    using KeyList = std::vector<Key>;
    using ValueList = std::vector<Value>;

    KeyList keyData;
    ValueList valueData;

    // The storage's hooks.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
    void OnAfterDeserialize() {
        this->Clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) (*this)[keyData[i]] = valueData[i];
    }
};

template <class T>
concept SerializedDictionaryType = requires(T& dictionary) {
    typename T::key_type;
    typename T::mapped_type;
    requires std::derived_from<T, OrderedMap<typename T::key_type, typename T::mapped_type>>;
    dictionary.OnAfterDeserialize();
};

// Data files write both kinds as plain maps, whose repeated keys the reader refuses.
namespace fields {
template <SerializedDictionaryType T>
struct IsDictionary<T> : std::true_type {};
}  // namespace fields

// In JSON a tolerant dictionary is an object of its two lists, {"keyData": [...], "valueData": [...]}, as the
// records of the cloud save hold it.
template <class T>
    requires std::derived_from<T, InspectorSerializedDictionary<typename T::key_type, typename T::mapped_type>>
struct JsonAdapter<T> {
    static void Write(JsonWriter& out, const T& value, JsonMode mode) {
        T mirror = value;
        mirror.OnBeforeSerialize();
        out.BeginObject();
        out.Key("keyData");
        WriteJson(out, mirror.keyData, mode);
        out.Key("valueData");
        WriteJson(out, mirror.valueData, mode);
        out.EndObject();
    }
    static void Read(const JsonNode& node, T& value, const fields::FieldPath& path, JsonMode mode) {
        if (node.IsNull()) return;
        if (node.GetKind() != JsonNode::Kind::Object) json_detail::Mismatch(path, "an object", node);
        if (const auto keys = node.Find("keyData"))
            json_detail::Read(*keys, value.keyData, path.Field("keyData"), mode);
        if (const auto values = node.Find("valueData")) {
            json_detail::Read(*values, value.valueData, path.Field("valueData"), mode);
        }
        value.OnAfterDeserialize();
    }
};

}  // namespace sw
