/*
 * Keeps every saved value twice: as a row of an SQLite table and in a map filled once at opening.
 * Reads are answered from the map alone; a write goes to the table first and reaches the map only
 * when SQLite has accepted it, so a failed write does not show in later reads. Opening checks the
 * file, loads it and, when it proves damaged or foreign, renames it and starts again with an empty
 * one. Open saves form a chain through current and previous, so closing the newest makes the one
 * before it current again.
 */
#include "platform/storage/LocalSave.h"

#include <map>
#include <variant>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "common/Log.h"

namespace sw {
namespace {

LocalSave* current = nullptr;

// How a value was saved. The numbers are in the file: never change them.
enum class Kind { Bool = 1, Int = 2, Long = 3, Float = 4, Text = 5, Date = 6, Json = 7 };

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Bool: return "a flag";
        case Kind::Int: return "a whole number";
        case Kind::Long: return "a long whole number";
        case Kind::Float: return "a number";
        case Kind::Text: return "text";
        case Kind::Date: return "a date";
        case Kind::Json: return "a record";
    }
    return "unknown";
}

// Bool, Int, Long and Date use the int64 alternative, Float the double, Text and Json the string.
// The getters call std::get on the strength of the kind alone, so a pairing that breaks this
// throws std::bad_variant_access.
struct Stored {
    Kind kind;
    std::variant<std::int64_t, double, std::string> value;
};

// A file that SQLite reads but that is not a save of ours, or not a whole one.
class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first free name beside the file for setting it aside: save.sqlite.unreadable-1, -2, ...
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
    // With -1 and -2 taken this gives -3, so files set aside earlier are kept.
    for (int number = 1;; ++number) {
        std::filesystem::path candidate = file;
        candidate += ".unreadable-" + std::to_string(number);
        if (!std::filesystem::exists(candidate)) return candidate;
    }
}

}  // namespace

// The open database with its prepared statements and the map of values. Member order matters: the
// statements are declared after the database, so they are destroyed before it closes.
struct LocalSave::Impl {
    explicit Impl(const std::filesystem::path& path)
        : database(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
        database.exec("PRAGMA journal_mode = DELETE");
        database.exec("PRAGMA synchronous = FULL");
        const std::string check = database.execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") throw Unreadable("its check says: " + check);
        // The value column has no declared type, so SQLite stores integers, reals and text as they
        // are bound, without converting them.
        database.exec(
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        // CREATE TABLE IF NOT EXISTS leaves a foreign entries table as it is, and the SELECT then
        // fails with a general error code when columns are missing. Turned into Unreadable, the
        // failure sets the file aside instead of ending the opening.
        try {
            Load();
        } catch (const SQLite::Exception& failure) {
            throw Unreadable(std::string("it is not a save: ") + failure.what());
        }
        upsert = std::make_unique<SQLite::Statement>(
            database,
            "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        remove = std::make_unique<SQLite::Statement>(database, "DELETE FROM entries WHERE key = ?1");
    }

    void Load() {
        SQLite::Statement all(database, "SELECT key, kind, value FROM entries");
        while (all.executeStep()) {
            const std::string key = all.getColumn(0).getString();
            const int kind = all.getColumn(1).getInt();
            const SQLite::Column value = all.getColumn(2);
            // Kind has a fixed underlying type, so casting an unknown number such as 9 is valid
            // and lands in default.
            switch (static_cast<Kind>(kind)) {
                case Kind::Bool:
                case Kind::Int:
                case Kind::Long:
                case Kind::Date: values[key] = {static_cast<Kind>(kind), value.getInt64()}; break;
                case Kind::Float: values[key] = {Kind::Float, value.getDouble()}; break;
                case Kind::Text:
                case Kind::Json: values[key] = {static_cast<Kind>(kind), value.getString()}; break;
                default: throw Unreadable("the key " + key + " has a value of an unknown kind");
            }
        }
    }

    const Stored* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    // The value of a key saved as one of the kinds accepted, or null with a warning when it was saved as another.
    const Stored* FindAs(std::string_view key, std::initializer_list<Kind> accepted) const {
        const Stored* stored = Find(key);
        if (!stored) return nullptr;
        if (std::ranges::find(accepted, stored->kind) != accepted.end()) return stored;
        // Names the first kind accepted, so the list passed starts with the caller's own type:
        // GetLong on saved text logs that it is text, not a long whole number.
        Log::Warning("The saved value {} is {}, not {}; its default is used", key, KindName(stored->kind),
                     KindName(*accepted.begin()));
        return nullptr;
    }

    void Put(std::string_view key, Stored stored) {
        // A statement that has run must be reset before it can be bound again.
        upsert->reset();
        upsert->bind(1, std::string(key));
        upsert->bind(2, static_cast<int>(stored.kind));
        std::visit([&](const auto& value) { upsert->bind(3, value); }, stored.value);
        upsert->exec();
        values.insert_or_assign(std::string(key), std::move(stored));
    }

    SQLite::Database database;
    std::unique_ptr<SQLite::Statement> upsert, remove;
    std::map<std::string, Stored, std::less<>> values;
};

// The lock is the first member, so it is taken before the file is opened and released after the
// database closes.
LocalSave::LocalSave(const std::filesystem::path& dataDirectory)
    : lock(dataDirectory), path(dataDirectory / "save.sqlite") {
    std::string problem;
    try {
        // When this throws, the database member is already destroyed and the file closed by the
        // time it is renamed below.
        impl = std::make_unique<Impl>(path);
    } catch (const Unreadable& failure) {
        problem = failure.what();
    } catch (const SQLite::Exception& failure) {
        // Only a damaged file is set aside; a folder that cannot be written to is the player's to fix.
        const int code = failure.getErrorCode() & 0xFF;
        // The mask above keeps SQLite's primary code: the extended code 779 (a corrupt index)
        // gives 779 & 0xFF = 11, which is SQLITE_CORRUPT.
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) throw;
        problem = failure.what();
    }
    if (!impl) {
        // The file goes aside whole, with its journal, so that nothing of it is lost.
        setAside = SetAsideName(path);
        std::filesystem::rename(path, *setAside);
        // SQLite finds a journal by the database's name plus -journal, so renaming both alike
        // keeps them a pair.
        std::filesystem::path journal = path;
        journal += "-journal";
        if (std::filesystem::exists(journal)) {
            std::filesystem::path journalAside = *setAside;
            journalAside += "-journal";
            std::filesystem::rename(journal, journalAside);
        }
        Log::Error("The save file {} could not be read ({}); it was set aside as {} and a new save begun",
                   path.string(), problem, setAside->string());
        impl = std::make_unique<Impl>(path);
    }
    previous = current;
    current = this;
}

LocalSave::~LocalSave() {
    if (current == this) current = previous;
}

LocalSave& LocalSave::Current() {
    if (!current) throw std::logic_error("No save is open");
    return *current;
}

bool LocalSave::Exists() { return current != nullptr; }

bool LocalSave::Has(std::string_view key) const { return impl->Find(key) != nullptr; }

void LocalSave::Delete(std::string_view key) {
    // Besides sparing a disk write, this guarantees that the find below hits, since erase must not
    // be given end().
    if (!Has(key)) return;
    impl->remove->reset();
    impl->remove->bind(1, std::string(key));
    impl->remove->exec();
    impl->values.erase(impl->values.find(key));
}

void LocalSave::DeleteAll() {
    impl->database.exec("DELETE FROM entries");
    impl->values.clear();
}

bool LocalSave::GetBool(std::string_view key, bool fallback) const {
    const Stored* stored = impl->FindAs(key, {Kind::Bool});
    return stored ? std::get<std::int64_t>(stored->value) != 0 : fallback;
}
void LocalSave::SetBool(std::string_view key, bool value) { impl->Put(key, {Kind::Bool, std::int64_t{value}}); }

std::int32_t LocalSave::GetInt(std::string_view key, std::int32_t fallback) const {
    // Only Int is accepted, and what SetInt stored fits 32 bits. A value saved by SetLong gives
    // the fallback, even a small one.
    const Stored* stored = impl->FindAs(key, {Kind::Int});
    return stored ? static_cast<std::int32_t>(std::get<std::int64_t>(stored->value)) : fallback;
}
void LocalSave::SetInt(std::string_view key, std::int32_t value) { impl->Put(key, {Kind::Int, std::int64_t{value}}); }

std::int64_t LocalSave::GetLong(std::string_view key, std::int64_t fallback) const {
    const Stored* stored = impl->FindAs(key, {Kind::Long, Kind::Int});
    return stored ? std::get<std::int64_t>(stored->value) : fallback;
}
void LocalSave::SetLong(std::string_view key, std::int64_t value) { impl->Put(key, {Kind::Long, value}); }

float LocalSave::GetFloat(std::string_view key, float fallback) const {
    const Stored* stored = impl->FindAs(key, {Kind::Float});
    return stored ? static_cast<float>(std::get<double>(stored->value)) : fallback;
}
void LocalSave::SetFloat(std::string_view key, float value) { impl->Put(key, {Kind::Float, double{value}}); }

std::string LocalSave::GetString(std::string_view key, std::string fallback) const {
    const Stored* stored = impl->FindAs(key, {Kind::Text, Kind::Json});
    return stored ? std::get<std::string>(stored->value) : std::move(fallback);
}
void LocalSave::SetString(std::string_view key, std::string_view value) {
    impl->Put(key, {Kind::Text, std::string(value)});
}

DateTime LocalSave::GetDate(std::string_view key, DateTime fallback) const {
    const Stored* stored = impl->FindAs(key, {Kind::Date});
    return stored ? FromTicks(std::get<std::int64_t>(stored->value)) : fallback;
}
void LocalSave::SetDate(std::string_view key, DateTime value) { impl->Put(key, {Kind::Date, ToTicks(value)}); }

std::optional<std::string> LocalSave::GetJson(std::string_view key) const {
    const Stored* stored = impl->FindAs(key, {Kind::Json, Kind::Text});
    // An absent key and a wrong kind both come back as nullopt, which makes GetRecord return its
    // fallback without parsing.
    if (!stored) return std::nullopt;
    return std::get<std::string>(stored->value);
}
void LocalSave::SetJson(std::string_view key, std::string_view text) {
    impl->Put(key, {Kind::Json, std::string(text)});
}

}  // namespace sw
