#pragma once

#include <string>
#include <string_view>

namespace sw {

// Roman numerals of positive numbers, for season numbers: 1994 is MCMXCIV. Not bounded: 4000 is MMMM.
namespace RomanNumerals {
// Empty for 0 and below.
std::string ToRomanNumeral(int number);
}  // namespace RomanNumerals

namespace StringUtilities {
// The first maxLength characters (0 or more), without an ellipsis; an empty text stays empty.
std::string TruncateLongString(std::string_view str, int maxLength);
}  // namespace StringUtilities

}  // namespace sw
