/*
 * Makes the random identifiers, hashes and key material that sign-in uses. The text forms build on
 * RandomBytes, and a secret file is generated once and then read back unchanged on later starts.
 */
#include "backend/cloud/identity/Secrets.h"

#include <array>
#include <stdexcept>

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Paths.h"

namespace sw::backend {

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes returns 1 only on success; without the throw, a failure could pass on the
    // zero-filled buffer.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The random generator failed");
    }
    return bytes;
}

std::string Base64Url(std::string_view bytes) {
    // Room for four characters per started group of three bytes, plus the terminating NUL that
    // EVP_EncodeBlock writes. For 32 bytes that is 45; the call returns 44, and dropping one '='
    // leaves 43.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return text;
}

std::string RandomHex(std::size_t digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // Rounds up for an odd count: 5 digits take 3 bytes, make 6 digits and are cut to 5.
    const std::string bytes = RandomBytes((digits + 1) / 2);
    std::string text;
    for (unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    text.resize(digits);
    return text;
}

std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : digest) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

// An existing file must have exactly the requested size, so changing bytes makes older files fail
// to load.
std::string LoadOrCreateSecretFile(const std::filesystem::path& file, std::size_t bytes) {
    if (std::filesystem::exists(file)) {
        std::string content = ReadFile(file);
        if (content.size() != bytes) throw std::runtime_error("The secret file " + file.string() + " is damaged");
        return content;
    }
    const std::string content = RandomBytes(bytes);
    // The content is written and synced under another name, then renamed, so an interrupted write
    // never leaves a partial file under the real name.
    const std::filesystem::path temporary = file.string() + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::runtime_error("Cannot create " + temporary.string());
    const bool written = ::write(descriptor, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
                         ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!written) throw std::runtime_error("Cannot write " + temporary.string());
    std::filesystem::rename(temporary, file);
    return content;
}

}  // namespace sw::backend
