/*
 * Sends a cloud-code call as a POST with its arguments as one JSON object and hands back the
 * reply's text, which the typed Call in the header then parses.
 */
#include "platform/cloud/CloudCode.h"

#include "platform/cloud/CloudServices.h"

namespace sw {

std::string CloudArguments::ToJson() const {
    JsonWriter out;
    out.BeginObject();
    for (const auto& [name, value] : entries) {
        out.Key(name);
        std::visit(
            [&](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                // The variant keeps bool apart from std::int64_t, so true is written as a JSON
                // boolean and 1 as an integer.
                if constexpr (std::is_same_v<T, bool>) {
                    out.Bool(item);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    out.Integer(item);
                } else if constexpr (std::is_same_v<T, double>) {
                    out.Number(item);
                } else {
                    out.Text(item);
                }
            },
            value);
    }
    out.EndObject();
    return out.Dump();
}

Task<std::string> CloudCode::Call(std::string endpoint, CloudArguments arguments) {
    // Escaping keeps a '/' in the name within one path segment; ThrowFor picks CloudCodeError by
    // the "cloud/code/" prefix.
    co_return co_await cloud.Send(
        {.method = "POST", .path = "cloud/code/" + EscapeUrlPart(endpoint), .body = arguments.ToJson()});
}

}  // namespace sw
