#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// Base64url (RFC 4648, section 5) without the trailing "=", as JSON Web Tokens carry their parts.
class Base64UrlTextEncoder {
public:
    static std::string Encode(std::span<const std::uint8_t> data);
    // Accepts text with or without its padding. Throws std::invalid_argument for a character outside the alphabet or a
    // length that no encoding has.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace sw
