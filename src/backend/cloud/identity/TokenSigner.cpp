#include "backend/cloud/identity/TokenSigner.h"

#include <jwt/jwt.hpp>

#include "backend/http/ApiError.h"

namespace sw::backend {

namespace {
std::int64_t UnixSeconds(DateTime date) {
    return std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count();
}
}  // namespace

std::string TokenSigner::Issue(const std::string& playerId) const {
    using namespace jwt::params;
    const std::int64_t now = UnixSeconds(clock.Now());
    jwt::jwt_object token{algorithm("HS256"), secret(key)};
    token.add_claim("iss", "stillwater").add_claim("sub", playerId).add_claim("iat", now).add_claim(
        "exp", now + kLifetimeSeconds);
    return token.signature();
}

std::string TokenSigner::Verify(const std::string& token) const {
    using namespace jwt::params;
    std::error_code error;
    // The library's own expiry test reads the system clock; the backend's clock may be simulated, so the library is
    // given the widest leeway and the expiry is tested here against the backend's clock.
    jwt::jwt_object decoded =
        jwt::decode(token, algorithms({"HS256"}), error, secret(key), verify(true), issuer("stillwater"),
                    leeway(0xFFFFFFFFu));
    if (error) throw Unauthorized("The access token is not valid");
    const auto& payload = decoded.payload();
    if (!payload.has_claim("sub") || !payload.has_claim("exp")) throw Unauthorized("The access token is not valid");
    try {
        const auto expiry = payload.get_claim_value<std::int64_t>("exp");
        if (expiry <= UnixSeconds(clock.Now())) throw Unauthorized("The access token has expired");
        return payload.get_claim_value<std::string>("sub");
    } catch (const ApiError&) {
        throw;
    } catch (const std::exception&) {
        throw Unauthorized("The access token is not valid");
    }
}

}  // namespace sw::backend
