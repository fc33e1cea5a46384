#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "protocol/CloudRecords.h"

namespace sw::backend {

// A refusal that reaches the caller as {"error": {"code", "kind", "message"}} with an HTTP status. Nothing that the
// refused request would have changed is changed: handlers throw it before they write, or inside a transaction.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, std::int32_t code, std::string kind, const std::string& message)
        : std::runtime_error(message), status(status), code(code), kind(std::move(kind)) {}

    int status;
    std::int32_t code;
    std::string kind;
};

template <class... Args>
ApiError BadRequest(fmt::format_string<Args...> format, Args&&... args) {
    return ApiError(400, errorcode::kBadRequest, "BadRequest", fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
ApiError NotFound(fmt::format_string<Args...> format, Args&&... args) {
    return ApiError(404, errorcode::kNotFound, "NotFound", fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
ApiError Conflict(fmt::format_string<Args...> format, Args&&... args) {
    return ApiError(409, errorcode::kConflict, "Conflict", fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
ApiError Forbidden(fmt::format_string<Args...> format, Args&&... args) {
    return ApiError(403, errorcode::kForbidden, "Forbidden", fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
ApiError Unauthorized(fmt::format_string<Args...> format, Args&&... args) {
    return ApiError(401, errorcode::kUnauthorized, "Unauthorized", fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
ApiError CostsNotMet(fmt::format_string<Args...> format, Args&&... args) {
    return ApiError(400, errorcode::kCostsNotMet, "CostsNotMet", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace sw::backend
