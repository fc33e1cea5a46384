#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sw::backend {

// Random bytes from OpenSSL's generator.
std::string RandomBytes(std::size_t count);
// RFC 4648 section 5, without padding.
std::string Base64Url(std::string_view bytes);
// A random identifier of lower-case hexadecimal digits.
std::string RandomHex(std::size_t digits);
// The SHA-256 of a text, in hexadecimal.
std::string Sha256Hex(std::string_view text);

// The content of a secret file, created with random bytes and owner-only permissions when missing.
std::string LoadOrCreateSecretFile(const std::filesystem::path& file, std::size_t bytes);

}  // namespace sw::backend
