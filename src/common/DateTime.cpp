#include "common/DateTime.h"

#include <sstream>

#include <date/date.h>

namespace sw {

std::string ToIso8601(DateTime date) { return FormatDate(date, "%FT%TZ"); }

std::optional<DateTime> ParseIso8601(std::string_view text) {
    for (const char* pattern : {"%FT%TZ", "%FT%T%Ez", "%FT%T"}) {
        std::istringstream stream{std::string(text)};
        DateTime date;
        date::from_stream(stream, pattern, date);
        if (!stream.fail() && stream.peek() == EOF) return date;
    }
    return std::nullopt;
}

std::string FormatDate(DateTime date, const char* pattern) { return date::format(pattern, date); }

}  // namespace sw
