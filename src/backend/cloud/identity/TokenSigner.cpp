#include "backend/cloud/identity/TokenSigner.h"

#include <jwt/jwt.hpp>
#include <openssl/evp.h>

#include "backend/http/ApiError.h"

namespace sw::backend {

namespace {
// Three non-empty Base64url parts, whose header says HS256. The library is given nothing else: it reads out of bounds
// on some malformed tokens, such as one with an empty signature.
bool WellFormed(const std::string& token) {
    if (token.size() > 4096) return false;
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t dot = token.find('.'); parts.size() < 3; dot = token.find('.', start)) {
        parts.emplace_back(
            std::string_view(token).substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 3 || std::ranges::count(token, '.') != 2) return false;
    for (std::string_view part : parts) {
        if (part.empty() || part.size() % 4 == 1) return false;
        for (char c : part) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
        }
    }
    std::string header(parts[0]);
    for (char& c : header) c = c == '-' ? '+' : c == '_' ? '/' : c;
    while (header.size() % 4) header += '=';
    std::string decoded(header.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                        reinterpret_cast<const unsigned char*>(header.data()), static_cast<int>(header.size()));
    if (length < 0) return false;
    decoded.resize(static_cast<std::size_t>(length));
    while (!decoded.empty() && decoded.back() == '\0') decoded.pop_back();
    const auto json = nlohmann::json::parse(decoded, nullptr, false);
    return json.is_object() && json.contains("alg") && json["alg"] == "HS256";
}

std::int64_t UnixSeconds(DateTime date) {
    return std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count();
}
}  // namespace

std::string TokenSigner::Issue(const std::string& playerId) const {
    using namespace jwt::params;
    const std::int64_t now = UnixSeconds(clock.Now());
    jwt::jwt_object token{algorithm("HS256"), secret(key)};
    token.add_claim("iss", "stillwater")
        .add_claim("sub", playerId)
        .add_claim("iat", now)
        .add_claim("exp", now + kLifetimeSeconds);
    return token.signature();
}

std::string TokenSigner::Verify(const std::string& token) const {
    using namespace jwt::params;
    if (!WellFormed(token)) throw Unauthorized("The access token is not valid");
    std::error_code error;
    // The library's own expiry test reads the system clock; the backend's clock may be simulated, so the library is
    // given the widest leeway and the expiry is tested here against the backend's clock.
    jwt::jwt_object decoded = jwt::decode(token, algorithms({"HS256"}), error, secret(key), verify(true),
                                          issuer("stillwater"), leeway(0xFFFFFFFFu));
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
