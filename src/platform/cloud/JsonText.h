#pragma once

#include <string>

#include "common/json/Json.h"

namespace sw {

// A JSON value that a record keeps as its text, members in their order: instance data and custom data, which the
// game reads by its own records. The value may come as JSON or as a text that holds JSON; an empty object or null
// reads as the empty text.
struct JsonText {
    std::string text;

    bool Empty() const { return text.empty(); }
};

template <>
struct JsonAdapter<JsonText> {
    static void Read(const JsonNode& node, JsonText& value, const fields::FieldPath&, JsonMode) {
        const bool none = node.IsNull() || (node.GetKind() == JsonNode::Kind::Object && node.Size() == 0);
        value.text = none ? std::string() : node.GetKind() == JsonNode::Kind::Text ? node.AsText() : node.Dump();
    }
};

}  // namespace sw
