/*
 * Builds, parses and inspects JSON held in nlohmann's ordered values, so that the header needs
 * only their forward declarations. The writer places each value straight into a tree, inside the
 * innermost open container, and makes text only on Dump. Reading starts at a document, which owns
 * the parsed tree, and goes on through nodes that merely point into it. Text that does not parse
 * and values of the wrong kind both surface as JsonError.
 */
#include "common/json/Json.h"

#include <nlohmann/json.hpp>

namespace sw {
namespace {

using Value = nlohmann::ordered_json;

// Folds only the ASCII letters: "Id" equals "ID", while the bytes of other letters must match
// exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// --- Writer ---

struct JsonWriter::Impl {
    Value own;
    Value* root = &own;
    // These pointers stay valid because only the innermost container grows: an outer one gains
    // elements, which may move those it has, only after the inner ones are closed.
    std::vector<Value*> open;  // the containers being written, innermost last
    std::string key;
    bool keyGiven = false;

    // Places a value where the writer is, and gives its place.
    Value& Put(Value value) {
        // With no container open the value becomes the whole root, so a second top-level value
        // replaces the first.
        if (open.empty()) {
            *root = std::move(value);
            return *root;
        }
        Value& container = *open.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return container.back();
        }
        if (!keyGiven) throw std::logic_error("A value in a JSON object needs its key first");
        // Uses the key up, so the next value needs one of its own. A name written twice in one
        // object keeps its first place and takes the last value.
        keyGiven = false;
        Value& placed = container[key];
        placed = std::move(value);
        return placed;
    }
    // Containers close in the reverse order of their opening: EndArray throws while an object is
    // innermost.
    void Close(bool object) {
        if (open.empty() || open.back()->is_object() != object) {
            throw std::logic_error("A JSON container was closed that is not open");
        }
        open.pop_back();
    }
};

JsonWriter::JsonWriter() : impl(std::make_unique<Impl>()) {}
// The target must outlive the writer, and the first value written replaces what it held.
JsonWriter::JsonWriter(nlohmann::ordered_json& target) : JsonWriter() { impl->root = &target; }
JsonWriter::~JsonWriter() = default;

void JsonWriter::Null() { impl->Put(nullptr); }
void JsonWriter::Bool(bool value) { impl->Put(value); }
void JsonWriter::Integer(std::int64_t value) { impl->Put(value); }
void JsonWriter::Unsigned(std::uint64_t value) { impl->Put(value); }
void JsonWriter::Number(double value) { impl->Put(value); }
// Widening 0.1f directly would write 0.10000000149011612 instead of 0.1.
void JsonWriter::Float(float value) {
    // fmt writes the shortest text that reads back as the same float; as a double, that text is what gets written.
    impl->Put(std::stod(fmt::format("{}", value)));
}
void JsonWriter::Text(std::string_view value) { impl->Put(std::string(value)); }

void JsonWriter::BeginObject() { impl->open.push_back(&impl->Put(Value::object())); }
void JsonWriter::Key(std::string_view name) {
    impl->key = name;
    impl->keyGiven = true;
}
void JsonWriter::EndObject() { impl->Close(true); }
void JsonWriter::BeginArray() { impl->open.push_back(&impl->Put(Value::array())); }
void JsonWriter::EndArray() { impl->Close(false); }

std::string JsonWriter::Dump() const { return impl->root->dump(); }

// --- Nodes ---

JsonNode::Kind JsonNode::GetKind() const {
    // The parser stores whole numbers of 0 or more as unsigned and negative ones as signed, so 5
    // is Unsigned, -5 is Integer and 5.0 is Number.
    switch (value->type()) {
        case Value::value_t::boolean: return Kind::Bool;
        case Value::value_t::number_integer: return Kind::Integer;
        case Value::value_t::number_unsigned: return Kind::Unsigned;
        case Value::value_t::number_float: return Kind::Number;
        case Value::value_t::string: return Kind::Text;
        case Value::value_t::array: return Kind::Array;
        case Value::value_t::object: return Kind::Object;
        default: return Kind::Null;
    }
}

std::string_view JsonNode::Describe() const {
    switch (GetKind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return "true or false";
        case Kind::Integer:
        case Kind::Unsigned: return "a whole number";
        case Kind::Number: return "a number";
        case Kind::Text: return "text";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "something else";
}

bool JsonNode::AsBool() const {
    if (!value->is_boolean()) throw JsonError("Expected true or false, found " + std::string(Describe()));
    return value->get<bool>();
}

std::int64_t JsonNode::AsInteger() const {
    if (!value->is_number_integer()) throw JsonError("Expected a whole number, found " + std::string(Describe()));
    // Stops 9223372036854775808, one above the largest signed value, which the conversion below
    // would turn negative.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        throw JsonError("The number " + value->dump() + " is out of range");
    }
    return value->get<std::int64_t>();
}

std::uint64_t JsonNode::AsUnsigned() const {
    // A signed value of 0 or more passes, since JsonWriter::Integer can store one; -1 must not, as
    // it would convert to 18446744073709551615.
    if (!value->is_number_integer() ||
        (value->is_number_integer() && !value->is_number_unsigned() && value->get<std::int64_t>() < 0)) {
        throw JsonError("Expected a whole number of 0 or more, found " + value->dump());
    }
    return value->get<std::uint64_t>();
}

// Takes whole numbers too, though beyond 2^53 a double may not hold them exactly.
double JsonNode::AsNumber() const {
    if (!value->is_number()) throw JsonError("Expected a number, found " + std::string(Describe()));
    return value->get<double>();
}

// The reference points into the document's tree and must not outlive it.
const std::string& JsonNode::AsText() const {
    if (!value->is_string()) throw JsonError("Expected text, found " + std::string(Describe()));
    return value->get_ref<const std::string&>();
}

// The library counts a scalar as one element; here it has none, so loops over it do nothing.
std::size_t JsonNode::Size() const { return value->is_structured() ? value->size() : 0; }

JsonNode JsonNode::operator[](std::size_t index) const {
    if (!value->is_array() || index >= value->size()) throw JsonError("No element " + std::to_string(index));
    return JsonNode((*value)[index]);
}

// An exact match wins wherever it stands: with members "ID" and "id", asking for "id" gives the
// second. Only without one does the first member that differs just in case count.
std::optional<JsonNode> JsonNode::Find(std::string_view name, bool ignoreCase) const {
    if (!value->is_object()) return std::nullopt;
    const auto exact = value->find(name);
    if (exact != value->end()) return JsonNode(*exact);
    if (ignoreCase) {
        for (const auto& [key, member] : value->items()) {
            if (EqualIgnoringCase(key, name)) return JsonNode(member);
        }
    }
    return std::nullopt;
}

void JsonNode::ForEachMember(const std::function<void(const std::string&, JsonNode)>& visit) const {
    if (!value->is_object()) return;
    for (const auto& [key, member] : value->items()) visit(key, JsonNode(member));
}

std::string JsonNode::Dump() const { return value->dump(); }

// --- Documents ---

JsonDocument::JsonDocument(std::string_view text) : value(std::make_unique<Value>()) {
    try {
        *value = Value::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax: a number too large for a double fails the parse too.
        throw JsonError(std::string("Not valid JSON: ") + error.what());
    }
}

JsonDocument::~JsonDocument() = default;
// Moving hands over the pointer and leaves the tree where it is, so existing nodes stay valid as
// long as the new owner lives.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

// Must not be called on a document that was moved from, which holds no tree.
JsonNode JsonDocument::GetRoot() const { return JsonNode(*value); }

// --- Errors ---

namespace json_detail {

// Text expected at rewards[2].id but 5 found gives "The JSON field rewards[2].id is wrong:
// expected text, found a whole number".
void Mismatch(const fields::FieldPath& path, std::string_view expected, const JsonNode& found) {
    Fail(path, fmt::format("expected {}, found {}", expected, found.Describe()));
}

void Fail(const fields::FieldPath& path, std::string_view problem) {
    // Empty for the root value, which has no field to name.
    const std::string where = path.ToString();
    if (where.empty()) throw JsonError(fmt::format("The JSON value is wrong: {}", problem));
    throw JsonError(fmt::format("The JSON field {} is wrong: {}", where, problem));
}

}  // namespace json_detail
}  // namespace sw
