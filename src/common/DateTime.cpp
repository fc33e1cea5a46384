#include "common/DateTime.h"

#include <sstream>

#include <date/date.h>

namespace sw {

std::string ToIso8601(DateTime date) { return FormatDate(date, "%FT%TZ"); }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The offset that ends a date's text ("+02:00", "-5", "+0130"), with where its sign stands; none when it has none.
std::optional<std::pair<TimeSpan, std::size_t>> TrailingOffset(std::string_view text) {
    const std::size_t time = text.find('T');
    const std::size_t sign = time == std::string_view::npos ? time : text.find_last_of("+-");
    if (sign == std::string_view::npos || sign < time) return std::nullopt;
    std::string_view rest = text.substr(sign + 1);
    if (rest.empty() || !IsDigit(rest[0])) return std::nullopt;
    const std::size_t hourDigits = rest.size() >= 2 && IsDigit(rest[1]) ? 2 : 1;
    int minutes = (hourDigits == 2 ? (rest[0] - '0') * 10 + (rest[1] - '0') : rest[0] - '0') * 60;
    rest.remove_prefix(hourDigits);
    if (rest.starts_with(':')) rest.remove_prefix(1);
    if (!rest.empty()) {
        if (rest.size() != 2 || !IsDigit(rest[0]) || !IsDigit(rest[1])) return std::nullopt;
        minutes += (rest[0] - '0') * 10 + (rest[1] - '0');
    }
    const TimeSpan offset = std::chrono::minutes{text[sign] == '-' ? -minutes : minutes};
    return std::pair{offset, sign};
}

}  // namespace

// The offset is read here rather than by the date library, which negates its marker of "no offset", undefined
// behaviour, when a sign is followed by no number.
std::optional<DateTime> ParseIso8601(std::string_view text) {
    TimeSpan offset{0};
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
    } else if (const auto found = TrailingOffset(text)) {
        offset = found->first;
        text = text.substr(0, found->second);
    }
    std::istringstream stream{std::string(text)};
    DateTime date;
    date::from_stream(stream, "%FT%T", date);
    if (stream.fail() || stream.peek() != EOF) return std::nullopt;
    return date - offset;
}

std::string FormatDate(DateTime date, const char* pattern) { return date::format(pattern, date); }

}  // namespace sw
