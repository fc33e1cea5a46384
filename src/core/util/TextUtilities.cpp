/*
 * Writes numbers as Roman numerals by taking away the largest value that fits, and cuts texts to a
 * length.
 */
#include "core/util/TextUtilities.h"

#include <algorithm>
#include <array>

namespace sw {

std::string RomanNumerals::ToRomanNumeral(int number) {
    static constexpr std::array numerals{1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    static constexpr std::array<const char*, 13> romanNumerals{"M",  "CM", "D",  "CD", "C",  "XC", "L",
                                                               "XL", "X",  "IX", "V",  "IV", "I"};
    std::string text;
    // The index moves on only when its value no longer fits, so 1994 gives M, CM, XC, IV.
    for (std::size_t i = 0; number > 0;) {
        if (numerals[i] <= number) {
            number -= numerals[i];
            text += romanNumerals[i];
        } else {
            ++i;
        }
    }
    return text;
}

std::string StringUtilities::TruncateLongString(std::string_view str, int maxLength) {
    if (str.empty()) return std::string(str);
    // A negative maxLength becomes 0 before the cast, which would otherwise make it huge.
    return std::string(
        str.substr(0, std::min<std::size_t>(str.size(), static_cast<std::size_t>(std::max(maxLength, 0)))));
}

}  // namespace sw
