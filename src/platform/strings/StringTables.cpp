/*
 * Reads a folder of YAML tables into one map keyed by table and entry, and answers look-ups from
 * it. Constructing an object makes it current but loads nothing; texts are found once Load has
 * run. Get falls back to the key when the map lacks it and otherwise passes the text through
 * Substitute. Objects nest through current and previous, so destroying the newest brings back the
 * one before.
 */
#include "platform/strings/StringTables.h"

#include "common/Log.h"
#include "platform/data/DataAsset.h"
#include "platform/data/DataNode.h"

namespace sw {
namespace {

StringTables* current = nullptr;

}  // namespace

StringTables::StringTables(std::filesystem::path folder) : folder(std::move(folder)), previous(current) {
    current = this;
}

StringTables::~StringTables() {
    if (current == this) current = previous;
}

bool StringTables::Running() { return current != nullptr; }

StringTables& StringTables::Current() {
    if (!current) throw std::logic_error("No string tables are loaded");
    return *current;
}

void StringTables::Load() {
    // Without the folder the texts held so far stay and OnTextsChanged is not raised.
    if (!std::filesystem::is_directory(folder)) return;
    texts.clear();
    reported.clear();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // The order of a directory listing is unspecified; sorting makes the same broken file the
    // first one reported on each run.
    std::ranges::sort(files);
    for (const auto& file : files) {
        const std::string table = file.stem().string();
        const DataNode root = DataNode::LoadFile(file);
        if (root.GetKind() == DataNode::Kind::Null) continue;
        if (root.GetKind() != DataNode::Kind::Map) {
            throw DataError(
                fmt::format("{}:{}: a string table maps entry names to texts", file.string(), root.GetLine()));
        }
        root.ForEachMember([&](const std::string& entry, const DataNode& text) {
            if (text.GetKind() != DataNode::Kind::Scalar) {
                throw DataError(fmt::format("{}:{}: {}: expected a text", file.string(), text.GetLine(), entry));
            }
            if (!texts.emplace(table + "/" + entry, text.GetScalar()).second) {
                throw DataError(fmt::format("{}:{}: {}: the entry is repeated", file.string(), text.GetLine(), entry));
            }
        });
    }
    OnTextsChanged.Raise();
}

bool StringTables::Has(const LocalizedText& key) const { return texts.contains(key.key); }

std::string StringTables::Get(const LocalizedText& key, const TextVariables& variables) const {
    const auto found = texts.find(key.key);
    if (found == texts.end()) {
        // insert gives true only for a key not yet in the set. Load empties the set, so a key
        // still missing is logged again after a reload.
        if (reported.insert(key.key).second) Log::Error("No string table holds the text {}", key.key);
        return key.key;
    }
    return Substitute(found->second, variables);
}

// Copies the text in one pass, checking doubled braces before variables: "{{0}}" gives "{0}". A
// value is inserted without being scanned, so braces in it stay as they are. A "{" with no "}"
// after it is copied as text.
std::string StringTables::Substitute(std::string_view text, const TextVariables& variables) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        const std::size_t close = c == '{' ? text.find('}', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            result += c;
            continue;
        }
        const std::string_view name = text.substr(i + 1, close - i - 1);
        const auto value = std::ranges::find(variables, name, &TextVariables::value_type::first);
        if (value == variables.end()) {
            // Left as written, so that the missing value shows.
            Log::Warning("No value was given for {{{}}} in \"{}\"", name, text);
            result.append(text.substr(i, close - i + 1));
        } else {
            result += value->second;
        }
        // Continues after the closing brace: in "Hi {name}!" the variable opens at 3 and closes at
        // 8, so the loop goes on at 9.
        i = close;
    }
    return result;
}

}  // namespace sw
