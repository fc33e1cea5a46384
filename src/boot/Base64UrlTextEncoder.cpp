/*
 * Converts bytes to unpadded Base64url text and back, both ways through one alphabet string in
 * which a character's position is its 6-bit value.
 */
#include "boot/Base64UrlTextEncoder.h"

#include <stdexcept>

namespace sw {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int ValueOf(char c) {
    const std::size_t found = kAlphabet.find(c);
    if (found == std::string_view::npos) throw std::invalid_argument("Not a Base64url character in the text");
    return static_cast<int>(found);
}

}  // namespace

std::string Base64UrlTextEncoder::Encode(std::span<const std::uint8_t> data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::size_t left = data.size() - i;
        // Bytes missing at the end count as zero bits, and only characters that carry data are
        // written: the single byte 0xFF gives the indices 63 and 48, so "_w".
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (left > 1 ? std::uint32_t{data[i + 1]} << 8 : 0) |
                                    (left > 2 ? std::uint32_t{data[i + 2]} : 0);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        if (left > 1) text += kAlphabet[(group >> 6) & 63];
        if (left > 2) text += kAlphabet[group & 63];
    }
    return text;
}

std::vector<std::uint8_t> Base64UrlTextEncoder::Decode(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    // One character left over after groups of four holds 6 bits, too few for a byte.
    if (text.size() % 4 == 1) throw std::invalid_argument("The text is not of a Base64url length");
    std::vector<std::uint8_t> data;
    data.reserve(text.size() * 3 / 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (const char c : text) {
        group = (group << 6) | static_cast<std::uint32_t>(ValueOf(c));
        bits += 6;
        // At most 6 bits wait between characters. For "_w", 12 bits are there after the second
        // character: the upper 8 give 0xFF, the last 4 are dropped.
        if (bits >= 8) {
            bits -= 8;
            data.push_back(static_cast<std::uint8_t>((group >> bits) & 0xFF));
        }
    }
    return data;
}

}  // namespace sw
