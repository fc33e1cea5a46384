#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/json/Json.h"
#include "platform/async/Task.h"

namespace sw {

class CloudServices;

// The argument dictionary of a cloud-code call: names and values, sent as one JSON object in the order given.
//
//     CloudArguments().Add("is_vip", false).Add("license_type", 1)
class CloudArguments {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    template <class T>
    CloudArguments& Add(std::string name, T value) {
        if constexpr (std::is_same_v<T, bool>) {
            entries.emplace_back(std::move(name), value);
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            entries.emplace_back(std::move(name), static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            entries.emplace_back(std::move(name), static_cast<double>(value));
        } else {
            entries.emplace_back(std::move(name), std::string(std::move(value)));
        }
        return *this;
    }

    const std::vector<std::pair<std::string, Value>>& GetEntries() const { return entries; }
    std::string ToJson() const;

private:
    std::vector<std::pair<std::string, Value>> entries;
};

// Calls the backend's cloud-code endpoints by name. A refusal fails the call with CloudCodeError, whose code tells
// a missing endpoint, a rate limit or a script's own error; a call while signed out fails with
// CloudAuthenticationError before anything is sent.
class CloudCode {
public:
    explicit CloudCode(CloudServices& cloud) : cloud(cloud) {}

    // The endpoint's reply as JSON text, whatever its shape (an object, an array).
    Task<std::string> Call(std::string endpoint, CloudArguments arguments = {});
    // The reply read as a plain record: members by their exact names; members it lacks keep their defaults. A reply
    // that is not JSON of the record fails with JsonError.
    template <class Reply>
    Task<Reply> Call(std::string endpoint, CloudArguments arguments = {}) {
        const std::string reply = co_await Call(std::move(endpoint), std::move(arguments));
        co_return FromJson<Reply>(reply, JsonMode::Plain);
    }

private:
    CloudServices& cloud;
};

}  // namespace sw
