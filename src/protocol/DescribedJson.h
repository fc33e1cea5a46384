/*
 * Converts between C++ values and JSON by choosing a branch at compile time from the value's type,
 * and walks records through their Boost.Describe member lists. Write builds a JSON tree
 * recursively; ReadText parses a text and hands the tree to Read, which fills a default-made value
 * and carries a path along so that Refuse can name the offending member. A type becomes usable
 * through Wire.h once SW_WIRE_INSTANTIATE is applied to it in a .cpp file, where the game-server
 * reader ignores letter case and the plain reader does not.
 */
#pragma once

// The templates behind Wire.h. This header includes the full JSON header: include it from .cpp files only.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/DateTime.h"
#include "protocol/Wire.h"

namespace sw::wire {

using Json = nlohmann::ordered_json;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A float written by its shortest text, so that 2.75f reads 2.75 and 0.1f reads 0.1 on the wire.
inline Json FloatToJson(float value) {
    // JSON has no text for infinity or NaN, so they become null, which Read later takes as "keep
    // the default".
    if (!std::isfinite(value)) return nullptr;
    // Widening 0.1f directly would give 0.10000000149011612. Going through the shortest text "0.1"
    // gives the double nearest to 0.1, which is then written just as briefly.
    return std::stod(fmt::format("{}", value));
}

// Every type without a branch of its own ends in the last one and must be a described record. An
// empty optional is written as null rather than left out, so its member name still appears.
template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isfinite(value) ? Json(value) : Json(nullptr);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ToIso8601(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        // Starting from an explicit array makes an empty list come out as [] and not as null; the
        // explicit object below does the same for a record without members.
        Json array = Json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else {
        static_assert(boost::describe::has_describe_members<T>::value, "The record needs a Boost.Describe field list");
        Json object = Json::object();
        // Only the record's own public members are visited, not inherited ones. The ordered JSON
        // type keeps them in the order of the description, so reordering a description changes the
        // text.
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto member) { object[member.name] = Write(value.*member.pointer); });
        return object;
    }
}

// Never returns, which lets callers go on as if the check had passed. The path is empty at the
// root and grows on the way down: a bad value in the first tier of a competition reads
// "Tiers[0].MinLevel must be an integer in range".
[[noreturn]] inline void Refuse(const std::string& path, const char* expected) {
    throw WireError(fmt::format("{} must be {}", path.empty() ? std::string("The value") : path, expected));
}

template <class Integer>
Integer ReadInteger(const Json& json, const std::string& path) {
    if (json.is_number_integer() || json.is_number_unsigned()) {
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // kind is compared in its own 64-bit type before narrowing. For a 32-bit target 3000000000
        // exceeds 2147483647 and is refused instead of wrapping.
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
                return static_cast<Integer>(number);
            }
        } else {
            const auto number = json.get<std::int64_t>();
            if (number >= std::numeric_limits<Integer>::min() && number <= std::numeric_limits<Integer>::max()) {
                return static_cast<Integer>(number);
            }
        }
        Refuse(path, "an integer in range");
    }
    // A number written with a point or exponent is accepted when it is whole: 5.0 reads as 5 and
    // 1e3 as 1000, but 5.5 is refused.
    if (json.is_number_float()) {
        const double number = json.get<double>();
        if (std::isfinite(number) && number == std::floor(number) &&
            number >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
            number <= static_cast<double>(std::numeric_limits<Integer>::max())) {
            return static_cast<Integer>(number);
        }
    }
    Refuse(path, "an integer in range");
}

// An exact match wins even if a differently cased name stands earlier; failing that, the first
// name equal but for case is taken. The result points into the given object, so it is valid only
// as long as that object is.
inline const Json* FindMember(const Json& object, const char* name, bool ignoreCase) {
    if (const auto exact = object.find(name); exact != object.end()) return &*exact;
    if (!ignoreCase) return nullptr;
    const std::string_view wanted = name;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const std::string& key = entry.key();
        if (key.size() == wanted.size() && std::equal(key.begin(), key.end(), wanted.begin(), [](char a, char b) {
                // The casts matter because tolower is undefined for negative values, which a plain
                // char can hold in non-ASCII text.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &entry.value();
        }
    }
    return nullptr;
}

// Leaves `out` partly filled if a later part is refused, so callers should read into a value they
// can discard, as ReadText does. Null is handled before the plain types: it empties an optional
// but leaves anything else at its present value.
template <class T>
void Read(const Json& json, T& out, bool ignoreCase, const std::string& path) {
    if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            Read(json, value, ignoreCase, path);
            out = std::move(value);
        }
    } else if (json.is_null()) {
        return;  // null keeps the default, as a missing member does
    } else if constexpr (std::is_same_v<T, bool>) {
        // Bool has to be tested before the integral branch, since it counts as an integral type.
        // The numbers 0 and 1 are not accepted for it.
        if (!json.is_boolean()) Refuse(path, "true or false");
        out = json.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Refuse(path, "a number");
        const double number = json.get<double>();
        // The size is checked before narrowing, so 1e39 is refused for a float but accepted for a
        // double.
        if (!std::isfinite(number) || (std::is_same_v<T, float> && std::fabs(number) > 3.4e38)) {
            Refuse(path, "a finite number");
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(json, path);
    } else if constexpr (std::is_enum_v<T>) {
        // Only the range of the underlying type is checked, so a number that no enumerator names
        // is still stored.
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, path));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Refuse(path, "a text");
        out = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!json.is_string()) Refuse(path, "an ISO 8601 date");
        const auto date = ParseIso8601(json.get<std::string>());
        if (!date) Refuse(path, "an ISO 8601 date");
        out = *date;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Refuse(path, "a list");
        // The list is replaced, not extended. Each item starts from its default, so [1, null, 3]
        // read as integers gives 1, 0, 3.
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            Read(json[i], item, ignoreCase, fmt::format("{}[{}]", path, i));
            out.push_back(std::move(item));
        }
    } else {
        static_assert(boost::describe::has_describe_members<T>::value, "The record needs a Boost.Describe field list");
        if (!json.is_object()) Refuse(path, "an object");
        // The loop follows the described members, not the JSON, so unknown names are ignored and
        // missing ones keep their defaults.
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
            if (const Json* value = FindMember(json, member.name, ignoreCase)) {
                Read(*value, out.*member.pointer, ignoreCase, path.empty() ? member.name : path + "." + member.name);
            }
        });
    }
}

template <class T>
T ReadText(std::string_view text, bool ignoreCase) {
    Json json;
    // Parser errors are turned into WireError, so callers have one exception type for bad input.
    // An empty body fails here, whereas the body null parses and yields a default value.
    try {
        json = Json::parse(text);
    } catch (const Json::exception&) {
        throw WireError("The body is not valid JSON");
    }
    T value{};
    Read(json, value, ignoreCase, "");
    return value;
}

}  // namespace sw::wire

// Instantiates the functions of Wire.h for one type.
#define SW_WIRE_INSTANTIATE(TYPE)                                              \
    template <>                                                                \
    std::string WriteJson<TYPE>(const TYPE& value) {                           \
        return wire::Write(value).dump();                                      \
    }                                                                          \
    template <>                                                                \
    TYPE ReadGameServerJson<TYPE>(std::string_view text) {                     \
        return wire::ReadText<TYPE>(text, true);                               \
    }                                                                          \
    template <>                                                                \
    TYPE ReadPlainJson<TYPE>(std::string_view text) {                          \
        return wire::ReadText<TYPE>(text, false);                              \
    }                                                                          \
    template <>                                                                \
    nlohmann::ordered_json ToJson<TYPE>(const TYPE& value) {                   \
        return wire::Write(value);                                             \
    }                                                                          \
    template <>                                                                \
    TYPE FromJson<TYPE>(const nlohmann::ordered_json& json, bool ignoreCase) { \
        TYPE value{};                                                          \
        wire::Read(json, value, ignoreCase, "");                               \
        return value;                                                          \
    }
