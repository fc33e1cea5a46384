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

// Whether a text is a date and a time of day in numbers, "2026-03-01T12:00:00" with any fraction of a second.
bool HasDateAndTimeShape(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&](std::size_t most) {
        const std::size_t start = at;
        while (at < text.size() && at - start < most && IsDigit(text[at])) ++at;
        return at > start;
    };
    const auto mark = [&](char c) { return at < text.size() && text[at++] == c; };
    if (!(digits(4) && mark('-') && digits(2) && mark('-') && digits(2) && mark('T') && digits(2) && mark(':') &&
          digits(2) && mark(':') && digits(2))) {
        return false;
    }
    return at == text.size() || (mark('.') && digits(text.size()) && at == text.size());
}

}  // namespace

// The offset is read here rather than by the date library, and the rest is read by it only in the shape of a date
// and a time: on a text that fails half-way it negates its marker of "no offset" or converts seconds that it never
// read, both undefined behaviour.
std::optional<DateTime> ParseIso8601(std::string_view text) {
    TimeSpan offset{0};
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
    } else if (const auto found = TrailingOffset(text)) {
        offset = found->first;
        text = text.substr(0, found->second);
    }
    if (!HasDateAndTimeShape(text)) return std::nullopt;
    std::istringstream stream{std::string(text)};
    DateTime date;
    date::from_stream(stream, "%FT%T", date);
    if (stream.fail() || stream.peek() != EOF) return std::nullopt;
    return date - offset;
}

std::string FormatDate(DateTime date, const char* pattern) { return date::format(pattern, date); }

}  // namespace sw
