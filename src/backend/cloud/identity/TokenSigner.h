#pragma once

#include <string>

#include "common/Clock.h"

namespace sw::backend {

// Issues and checks the access tokens: JSON Web Tokens signed with HS256 and the installation's own key.
class TokenSigner {
public:
    static constexpr std::int64_t kLifetimeSeconds = 3600;

    TokenSigner(std::string key, const Clock& clock) : key(std::move(key)), clock(clock) {}

    // A token for a player, valid for kLifetimeSeconds of the backend's clock.
    std::string Issue(const std::string& playerId) const;
    // The player of a token whose algorithm is HS256, whose signature is the key's and that has not expired by the
    // backend's clock. Anything else throws ApiError 401.
    std::string Verify(const std::string& token) const;

private:
    std::string key;
    const Clock& clock;
};

}  // namespace sw::backend
