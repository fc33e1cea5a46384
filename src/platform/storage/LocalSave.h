#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/DateTime.h"
#include "common/json/Json.h"
#include "platform/storage/DataDirectoryLock.h"

namespace sw {

// The player's small saved values by text key: settings, counters, flags, caches and the local mirrors of cloud
// records. They live in one file, save.sqlite, in the data folder, which the save holds for itself as long as it
// lives (a second game on the same folder is refused).
//
// The file is SQLite with its rollback journal and full synchronisation: every Set is one transaction, so a game
// killed at any moment, even by a power cut, leaves each key with its old or its new value, never a mix, and a
// torn write is rolled back when the file is next opened. SQLite also checks its own file, which lets a damaged one
// be recognised. A file that cannot be read is never overwritten: it is renamed beside itself, a new save is
// begun, and GetSetAsideFile tells the game to say so to the player.
//
// Values are typed; reading a key as another type than it was saved with gives the fallback and a warning. Any
// described record, list or dictionary is kept as JSON text of plain records (see Json.h).
class LocalSave {
public:
    // Opens or creates the save of a data folder, which is created if missing. Throws DataDirectoryInUse.
    explicit LocalSave(const std::filesystem::path& dataDirectory);
    ~LocalSave();
    LocalSave(const LocalSave&) = delete;
    LocalSave& operator=(const LocalSave&) = delete;

    // The save of the running game.
    static LocalSave& Current();
    static bool Exists();

    const std::filesystem::path& GetPath() const { return path; }
    // Where the file found at opening went when it could not be read; empty when it was fine.
    const std::optional<std::filesystem::path>& GetSetAsideFile() const { return setAside; }

    // Keys.
    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    // Typed values. Each Set is on disk when it returns.
    bool GetBool(std::string_view key, bool fallback = false) const;
    void SetBool(std::string_view key, bool value);
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    // Also reads what SetInt saved.
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    void SetLong(std::string_view key, std::int64_t value);
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    // Dates are kept as ticks (see DateTime.h).
    DateTime GetDate(std::string_view key, DateTime fallback = kEarliestDate) const;
    void SetDate(std::string_view key, DateTime value);

    // Records, lists and dictionaries, as JSON text: GetString reads them, and they read what SetString saved.
    // Reading one whose text does not fit the type throws JsonError.
    template <class T>
    T GetRecord(std::string_view key, T fallback = {}) const {
        const std::optional<std::string> text = GetJson(key);
        if (!text) return fallback;
        ReadJson(*text, fallback, JsonMode::Plain);
        return fallback;
    }
    template <class T>
    void SetRecord(std::string_view key, const T& value) {
        SetJson(key, ToJson(value, JsonMode::Plain));
    }

private:
    struct Impl;
    std::optional<std::string> GetJson(std::string_view key) const;
    void SetJson(std::string_view key, std::string_view text);

    DataDirectoryLock lock;
    std::filesystem::path path;
    std::optional<std::filesystem::path> setAside;
    std::unique_ptr<Impl> impl;
    LocalSave* previous = nullptr;
};

// The save of the running game.
inline LocalSave& Saves() { return LocalSave::Current(); }

}  // namespace sw
