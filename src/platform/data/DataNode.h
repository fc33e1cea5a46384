/*
 * Reads parsed YAML into typed C++ values and stops at the first thing that does not fit. Read
 * picks one branch for the target's type at compile time and calls itself for the parts of
 * optionals, lists, dictionaries and records, while the FieldPath grows with each field, key or
 * index. The same Context goes along all the way: it names the file in errors, resolves references
 * and collects the lines of record fields. Fail throws, so a failed read can leave the target
 * partly filled. Record fields that the file leaves out keep what they held before.
 */
#pragma once

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "common/DateTime.h"
#include "common/json/FieldTraits.h"
#include "platform/data/DataAsset.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace sw {

// A view of one value of a parsed YAML file, with the line it stands on.
class DataNode {
public:
    enum class Kind { Null, Scalar, Sequence, Map };

    DataNode();
    ~DataNode();
    DataNode(const DataNode& other);
    DataNode& operator=(const DataNode& other);

    // Parses a file; throws DataError naming the file and line.
    static DataNode LoadFile(const std::filesystem::path& file);
    static DataNode Parse(std::string_view text, std::string_view fileName);

    Kind GetKind() const;
    // Lines count from 1.
    int GetLine() const;
    // Empty for anything but a scalar. The reference is to text inside this node, so it must not
    // outlive the node.
    const std::string& GetScalar() const;
    std::size_t Size() const;
    // The index must be below Size(), which the readers here make sure of.
    DataNode operator[](std::size_t index) const;
    // The members of a map in the order of the file, keys as text.
    void ForEachMember(const std::function<void(const std::string&, const DataNode&)>& visit) const;

private:
    // Defined in the source file, which keeps yaml-cpp out of this header. The destructor and the
    // copying need the full type, so they are defined there too.
    struct Impl;
    std::unique_ptr<Impl> impl;
};

namespace data_detail {

// What a reader needs besides the node: the file for messages, the assets that references resolve to, and the lines
// of the fields read, for the checks that come after.
struct Context {
    std::string file;
    // Gives null for a key that names no asset.
    std::function<DataAsset*(std::string_view key)> resolve;
    // May be null, and then no lines are recorded.
    std::map<std::string, int>* lines = nullptr;

    [[noreturn]] void Fail(const DataNode& node, const fields::FieldPath& path, std::string_view problem) const;
};

template <class T>
struct IsDataRef : std::false_type {};
template <class T>
struct IsDataRef<DataRef<T>> : std::true_type {};

// Succeeds only when the whole text is a number that fits T: 12kg fails at the k, 1.5 fails for an
// integer and 300 for an 8-bit one, as does an empty text. The plus sign is taken off first
// because from_chars does not accept one.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    std::string_view digits = text;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size();
}

// Fills count values in a row from a list of exactly that length. T may be an integer type too,
// and then each item must be a whole number.
template <class T>
void ReadFloats(const DataNode& node, T* values, std::size_t count, const fields::FieldPath& path,
                const Context& context) {
    if (node.GetKind() != DataNode::Kind::Sequence || node.Size() != count) {
        context.Fail(node, path, fmt::format("expected a list of {} numbers", count));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const DataNode item = node[i];
        if (item.GetKind() != DataNode::Kind::Scalar || !ParseNumber(item.GetScalar(), values[i])) {
            context.Fail(item, path.Element(i), "expected a number");
        }
    }
}

// The order of the branches matters. Optionals come before the test for null, since null empties
// them but leaves other types alone, and bool comes before the arithmetic types, of which it is
// one.
template <class T>
void Read(const DataNode& node, T& value, const fields::FieldPath& path, const Context& context) {
    using Kind = DataNode::Kind;
    const auto scalar = [&](std::string_view expected) -> const std::string& {
        if (node.GetKind() != Kind::Scalar) context.Fail(node, path, fmt::format("expected {}", expected));
        return node.GetScalar();
    };
    if constexpr (fields::IsOptional<T>::value) {
        if (node.GetKind() == Kind::Null) {
            value.reset();
        } else {
            // Starts from the type's defaults, not from what the optional held before.
            typename T::value_type item{};
            Read(node, item, path, context);
            value = std::move(item);
        }
    } else if (node.GetKind() == Kind::Null) {
        return;  // "field:" with nothing after it keeps the default
    } else if constexpr (std::is_same_v<T, bool>) {
        // Only these two spellings count; yes, on or True is an error.
        const std::string& text = scalar("true or false");
        if (text != "true" && text != "false") context.Fail(node, path, "expected true or false, found " + text);
        value = text == "true";
    } else if constexpr (std::is_enum_v<T>) {
        const std::string& text = scalar("a name or a number");
        std::underlying_type_t<T> number{};
        // A number is tried first and is not compared with the enumerators. A name works only for
        // an enum described to Boost, and must match an enumerator exactly.
        if (ParseNumber(text, number)) {
            value = static_cast<T>(number);
        } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (!boost::describe::enum_from_string(text.c_str(), value)) {
                std::string names;
                // Joins the valid names for the message, as in NONE, TARGET, SOURCE.
                boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
                    [&](auto each) { names += names.empty() ? each.name : std::string(", ") + each.name; });
                context.Fail(node, path, fmt::format("{} is none of {}", text, names));
            }
        } else {
            context.Fail(node, path, "expected a number, found " + text);
        }
    } else if constexpr (std::is_arithmetic_v<T>) {
        const std::string& text = scalar("a number");
        if (!ParseNumber(text, value)) {
            context.Fail(
                node, path,
                fmt::format("expected {}, found {}", std::is_integral_v<T> ? "a whole number" : "a number", text));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = scalar("text");
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const auto date = ParseIso8601(scalar("a date"));
        if (!date) context.Fail(node, path, "expected a date such as 2026-03-01T12:00:00Z");
        value = *date;
    } else if constexpr (fields::IsAssetKey<T>::value) {
        value = T(scalar("an asset key"));
    } else if constexpr (IsDataRef<T>::value) {
        using Target = std::remove_reference_t<decltype(*value)>;
        const std::string& key = scalar("the key of a data asset");
        // The asset found may not have been read yet, as in a cycle. That is enough here, because
        // the reference takes only its address and its key, and Load sets the key when it makes
        // the object.
        DataAsset* asset = context.resolve(key);
        if (!asset) context.Fail(node, path, "no data asset is called " + key);
        auto* target = dynamic_cast<Target*>(asset);
        if (!target) context.Fail(node, path, key + " is not the kind of data asset that this field names");
        value = T(*target);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
        ReadFloats(node, &value[0], T::length(), path, context);
    } else if constexpr (std::is_same_v<T, Vec2i>) {
        ReadFloats(node, &value[0], 2, path, context);
    } else if constexpr (std::is_same_v<T, Color>) {
        if (node.GetKind() == Kind::Scalar) {
            // "#RRGGBB" or "#RRGGBBAA".
            const std::string& text = node.GetScalar();
            std::uint32_t hex = 0;
            // The size counts the # sign, and the end pointer shows that every character after it
            // was a hex digit. In the file the colour needs quotes: YAML takes an unquoted # after
            // a space for a comment, and the field would then read as null and keep its default.
            if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
                std::from_chars(text.data() + 1, text.data() + text.size(), hex, 16).ptr != text.data() + text.size()) {
                context.Fail(node, path, "expected a colour such as #1E6F74");
            }
            // With eight digits the last two are the alpha: #1E6F7480 splits into 1E6F74 and 80,
            // which is 128 / 255, or about 0.5.
            value = text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 0xFF) / 255);
        } else {
            float channels[4] = {1, 1, 1, 1};
            // Three numbers leave the alpha at 1. Any other count is held to four, so a list of
            // two fails with a message that asks for four.
            const std::size_t count = node.Size() == 3 ? 3 : 4;
            ReadFloats(node, channels, count, path, context);
            value = {channels[0], channels[1], channels[2], channels[3]};
        }
    } else if constexpr (fields::IsVector<T>::value) {
        if (node.GetKind() != Kind::Sequence) context.Fail(node, path, "expected a list");
        // A list in the file replaces the default list and adds nothing to it; [] empties it,
        // while a field with no value keeps it.
        value.clear();
        for (std::size_t i = 0; i < node.Size(); ++i) {
            typename T::value_type item{};
            Read(node[i], item, path.Element(i), context);
            value.push_back(std::move(item));
        }
    } else if constexpr (fields::IsDictionary<T>::value) {
        if (node.GetKind() != Kind::Map) context.Fail(node, path, "expected a map of keys to values");
        using Key = typename T::key_type;
        // As with lists, the file's entries replace the default ones.
        fields::ClearDictionary(value);
        node.ForEachMember([&](const std::string& name, const DataNode& member) {
            const fields::FieldPath memberPath = path.Field(name);
            const std::optional<Key> key = fields::KeyFromText<Key>(name);
            if (!key) context.Fail(member, memberPath, "the key " + name + " is not of the dictionary's key type");
            typename T::mapped_type item{};
            Read(member, item, memberPath, context);
            // AddEntry gives false when the dictionary already has the key.
            if (!fields::AddEntry(value, *key, std::move(item)))
                context.Fail(member, memberPath, "the key is repeated");
        });
    } else if constexpr (fields::kIsRecord<T>) {
        if (node.GetKind() != Kind::Map) context.Fail(node, path, "expected a map of fields");
        // The names met so far in this map, so that a second value for a field is an error and
        // does not overwrite the first.
        std::vector<std::string> seen;
        node.ForEachMember([&](const std::string& name, const DataNode& member) {
            const fields::FieldPath memberPath = path.Field(name);
            if (std::ranges::find(seen, name) != seen.end()) context.Fail(member, memberPath, "the field is repeated");
            seen.push_back(name);
            bool known = false;
            // Visits the record's fields, each with its own type, so that Read is compiled for
            // every one of them. Once the name has matched, the remaining visits do nothing.
            fields::ForEachField(value, [&](const char* field, auto& target) {
                if (known || name != field) return;
                known = true;
                // Stored under the full path, for instance rewards[2].amount, which is what
                // DataCheck looks up later. A field with no value gets its line recorded too.
                if (context.lines) (*context.lines)[memberPath.ToString()] = member.GetLine();
                Read(member, target, memberPath, context);
            });
            // Catches a misspelt field, which would otherwise leave the default in place
            // unnoticed.
            if (!known) context.Fail(member, memberPath, "there is no such field");
        });
    } else {
        // The condition depends on T, so it stops the build only when Read is used with a type
        // that no branch takes.
        static_assert(fields::kAlwaysFalse<T>, "This type cannot be read from a data file");
    }
}

}  // namespace data_detail
}  // namespace sw
