#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/AssetKey.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"

namespace sw {

// Values for the variables of a text, by name: {"name", "Ada"} fills {name}.
using TextVariables = std::vector<std::pair<std::string, std::string>>;

// The game's texts, by key, from the YAML files of one folder (assets/strings). Each file is a table that maps entry
// names to texts; a key names the table and the entry: "UI/ERROR_RENAME_WRONG_NAME" is the entry
// ERROR_RENAME_WRONG_NAME of UI.yaml. Texts may hold variables, {0} or {name}, and "{{" and "}}" for braces. A key
// that no table holds is shown as the key itself and logged once, so that a missing text shows without stopping.
class StringTables {
public:
    explicit StringTables(std::filesystem::path folder);
    ~StringTables();
    StringTables(const StringTables&) = delete;
    StringTables& operator=(const StringTables&) = delete;

    static StringTables& Current();
    static bool Running();

    // Reads every table afresh, then tells the texts' users. Throws DataError, naming the file and line, for a broken
    // one.
    void Load();
    Event<> OnTextsChanged;
    bool Has(const LocalizedText& key) const;

    // The text of a key, with its variables filled by position ({0}, {1}) or by name.
    std::string Get(const LocalizedText& key) const { return Get(key, TextVariables{}); }
    std::string Get(const LocalizedText& key, const TextVariables& variables) const;
    template <class... Args>
    std::string Format(const LocalizedText& key, const Args&... args) const {
        TextVariables variables;
        std::size_t position = 0;
        ((variables.emplace_back(std::to_string(position++), fmt::to_string(args))), ...);
        return Get(key, variables);
    }
    // The same for callers that await their texts; it completes at once.
    Task<std::string> GetAsync(const LocalizedText& key, const TextVariables& variables = {}) const {
        return FromResult(Get(key, variables));
    }

    // Fills the variables of a text.
    static std::string Substitute(std::string_view text, const TextVariables& variables);

private:
    std::filesystem::path folder;
    std::map<std::string, std::string, std::less<>> texts;  // by "Table/Entry"
    mutable std::set<std::string, std::less<>> reported;
    StringTables* previous = nullptr;
};

// The string tables of the running game.
inline const StringTables& Strings() { return StringTables::Current(); }

}  // namespace sw
