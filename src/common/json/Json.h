#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "common/DateTime.h"
#include "common/json/FieldTraits.h"

// JSON texts of records whose fields are listed with BOOST_DESCRIBE_STRUCT. One field list serves both modes below.
// Records may hold numbers (64-bit integers stay exact), booleans, text, dates (ISO 8601 text), asset keys (text),
// enumerations (as numbers), optional values (null when empty), vectors, dictionaries (objects; keys as text) and
// other records. Objects keep the order of their members. Members that a record lacks are ignored when reading, and
// fields that the text lacks, or gives as null, keep the values that they had.
//
//     struct LicenseData { int durationTimeSec = 0; bool autoChest = false; };
//     BOOST_DESCRIBE_STRUCT(LicenseData, (), (durationTimeSec, autoChest))
//     auto licence = FromJson<LicenseData>(text, JsonMode::Plain);
namespace sw {

enum class JsonMode {
    Server,  // the game server's bodies: members written as declared, read ignoring letter case
    Plain,   // plain records (remote configuration, cloud saves): member names exactly as the fields
};

// A text that is not JSON, or not JSON of the record; the message names the field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds one JSON value, part after part; objects keep the order in which their members are written.
class JsonWriter {
public:
    JsonWriter();
    // Writes into a value of the caller's.
    explicit JsonWriter(nlohmann::ordered_json& target);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // Values.
    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Number(double value);
    // A float as its shortest decimal form, so that 0.1f reads back as 0.1 in any language.
    void Float(float value);
    void Text(std::string_view value);

    // Containers. Inside an object, every value follows its Key.
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    // The compact text of what was written.
    std::string Dump() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// A view of one value of a parsed JSON document; it lasts as long as the document.
class JsonNode {
public:
    enum class Kind { Null, Bool, Integer, Unsigned, Number, Text, Array, Object };

    explicit JsonNode(const nlohmann::ordered_json& value) : value(&value) {}

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    // "a number", "text", ... for messages.
    std::string_view Describe() const;

    // Scalars; each throws JsonError when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    std::uint64_t AsUnsigned() const;
    double AsNumber() const;
    const std::string& AsText() const;

    // Arrays and objects.
    std::size_t Size() const;
    JsonNode operator[](std::size_t index) const;
    // A member by name: exactly, or else ignoring letter case when asked.
    std::optional<JsonNode> Find(std::string_view name, bool ignoreCase = false) const;
    void ForEachMember(const std::function<void(const std::string&, JsonNode)>& visit) const;

    std::string Dump() const;
    const nlohmann::ordered_json& Value() const { return *value; }

private:
    const nlohmann::ordered_json* value;
};

// A parsed JSON text.
class JsonDocument {
public:
    // Throws JsonError when the text is not JSON.
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    JsonNode GetRoot() const;

private:
    std::unique_ptr<nlohmann::ordered_json> value;
};

// Teaches the JSON readers and writers a type that is not a record: specialise it with
//     static void Write(JsonWriter& out, const T& value, JsonMode mode);
//     static void Read(const JsonNode& node, T& value, const fields::FieldPath& path, JsonMode mode);
template <class T>
struct JsonAdapter;

namespace json_detail {

template <class T>
concept HasAdapter = requires { sizeof(JsonAdapter<T>); };

[[noreturn]] void Mismatch(const fields::FieldPath& path, std::string_view expected, const JsonNode& found);
[[noreturn]] void Fail(const fields::FieldPath& path, std::string_view problem);

template <class T>
void Write(JsonWriter& out, const T& value, JsonMode mode) {
    if constexpr (HasAdapter<T>) {
        JsonAdapter<T>::Write(out, value, mode);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(out, static_cast<std::underlying_type_t<T>>(value), mode);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out.Integer(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.Unsigned(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.Text(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out.Text(ToIso8601(value));
    } else if constexpr (fields::IsAssetKey<T>::value) {
        out.Text(value.key);
    } else if constexpr (fields::IsOptional<T>::value) {
        if (value) {
            Write(out, *value, mode);
        } else {
            out.Null();
        }
    } else if constexpr (fields::IsVector<T>::value) {
        out.BeginArray();
        for (const typename T::value_type& item : value) Write(out, item, mode);
        out.EndArray();
    } else if constexpr (fields::IsDictionary<T>::value) {
        out.BeginObject();
        for (const auto& [key, item] : value) {
            out.Key(fields::KeyToText(key));
            Write(out, item, mode);
        }
        out.EndObject();
    } else if constexpr (fields::kIsRecord<T>) {
        out.BeginObject();
        fields::ForEachField(value, [&](const char* name, const auto& field) {
            out.Key(name);
            Write(out, field, mode);
        });
        out.EndObject();
    } else {
        static_assert(fields::kAlwaysFalse<T>,
                      "This type cannot be written as JSON: describe it or give a JsonAdapter");
    }
}

template <class Integer>
Integer ReadInteger(const JsonNode& node, const fields::FieldPath& path) {
    using Limits = std::numeric_limits<Integer>;
    switch (node.GetKind()) {
        case JsonNode::Kind::Integer: {
            const std::int64_t number = node.AsInteger();
            if constexpr (std::is_signed_v<Integer>) {
                if (number >= Limits::min() && number <= Limits::max()) return static_cast<Integer>(number);
            } else {
                if (number >= 0 && static_cast<std::uint64_t>(number) <= Limits::max()) {
                    return static_cast<Integer>(number);
                }
            }
            break;
        }
        case JsonNode::Kind::Unsigned:
            if (node.AsUnsigned() <= static_cast<std::uint64_t>(Limits::max())) {
                return static_cast<Integer>(node.AsUnsigned());
            }
            break;
        case JsonNode::Kind::Number: {
            // Some writers give whole numbers as 3.0. The range is tested first: converting a double that does not
            // fit is undefined. The top of the range, 2^digits, is exact as a double where Limits::max() may not be.
            const double number = node.AsNumber();
            if (number >= static_cast<double>(Limits::min()) && number < std::ldexp(1.0, Limits::digits) &&
                number == std::trunc(number)) {
                return static_cast<Integer>(number);
            }
            break;
        }
        default: Mismatch(path, "a whole number", node);
    }
    Fail(path, "the number " + node.Dump() + " is out of range");
}

template <class T>
void Read(const JsonNode& node, T& value, const fields::FieldPath& path, JsonMode mode) {
    if constexpr (HasAdapter<T>) {
        JsonAdapter<T>::Read(node, value, path, mode);
    } else if constexpr (fields::IsOptional<T>::value) {
        if (node.IsNull()) {
            value.reset();
        } else {
            typename T::value_type item{};
            Read(node, item, path, mode);
            value = std::move(item);
        }
    } else if (node.IsNull()) {
        return;  // a null keeps the default
    } else if constexpr (std::is_same_v<T, bool>) {
        if (node.GetKind() != JsonNode::Kind::Bool) Mismatch(path, "true or false", node);
        value = node.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(node, path));
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(node, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto kind = node.GetKind();
        if (kind == JsonNode::Kind::Integer) {
            value = static_cast<T>(node.AsInteger());
        } else if (kind == JsonNode::Kind::Unsigned) {
            value = static_cast<T>(node.AsUnsigned());
        } else if (kind == JsonNode::Kind::Number) {
            value = static_cast<T>(node.AsNumber());
        } else {
            Mismatch(path, "a number", node);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (node.GetKind() != JsonNode::Kind::Text) Mismatch(path, "text", node);
        value = node.AsText();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (node.GetKind() != JsonNode::Kind::Text) Mismatch(path, "a date", node);
        const auto date = ParseIso8601(node.AsText());
        if (!date) Fail(path, "\"" + node.AsText() + "\" is not a date");
        value = *date;
    } else if constexpr (fields::IsAssetKey<T>::value) {
        if (node.GetKind() != JsonNode::Kind::Text) Mismatch(path, "an asset key", node);
        value = T(node.AsText());
    } else if constexpr (fields::IsVector<T>::value) {
        if (node.GetKind() != JsonNode::Kind::Array) Mismatch(path, "an array", node);
        value.clear();
        for (std::size_t i = 0; i < node.Size(); ++i) {
            typename T::value_type item{};
            Read(node[i], item, path.Element(i), mode);
            value.push_back(std::move(item));
        }
    } else if constexpr (fields::IsDictionary<T>::value) {
        if (node.GetKind() != JsonNode::Kind::Object) Mismatch(path, "an object", node);
        using Key = typename T::key_type;
        fields::ClearDictionary(value);
        node.ForEachMember([&](const std::string& name, JsonNode member) {
            const fields::FieldPath memberPath = path.Field(name);
            const std::optional<Key> key = fields::KeyFromText<Key>(name);
            if (!key) Fail(memberPath, "the key \"" + name + "\" is not of the dictionary's key type");
            typename T::mapped_type item{};
            Read(member, item, memberPath, mode);
            fields::AddEntry(value, *key, std::move(item));
        });
    } else if constexpr (fields::kIsRecord<T>) {
        if (node.GetKind() != JsonNode::Kind::Object) Mismatch(path, "an object", node);
        fields::ForEachField(value, [&](const char* name, auto& field) {
            if (const auto member = node.Find(name, mode == JsonMode::Server)) {
                Read(*member, field, path.Field(name), mode);
            }
        });
    } else {
        static_assert(fields::kAlwaysFalse<T>, "This type cannot be read from JSON: describe it or give a JsonAdapter");
    }
}

}  // namespace json_detail

// Writes a value into a JSON writer, or into a JSON text.
template <class T>
void WriteJson(JsonWriter& out, const T& value, JsonMode mode) {
    json_detail::Write(out, value, mode);
}
template <class T>
std::string ToJson(const T& value, JsonMode mode) {
    JsonWriter out;
    json_detail::Write(out, value, mode);
    return out.Dump();
}

// Reads a value over the one given: fields that the JSON lacks keep their values. Throws JsonError.
template <class T>
void ReadJson(const JsonNode& node, T& value, JsonMode mode) {
    json_detail::Read(node, value, fields::FieldPath{}, mode);
}
template <class T>
void ReadJson(std::string_view text, T& value, JsonMode mode) {
    const JsonDocument document(text);
    ReadJson(document.GetRoot(), value, mode);
}
// A value read from JSON over a default-constructed one.
template <class T>
T FromJson(std::string_view text, JsonMode mode) {
    T value{};
    ReadJson(text, value, mode);
    return value;
}

}  // namespace sw
