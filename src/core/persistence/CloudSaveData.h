#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/json/Json.h"
#include "platform/async/Task.h"

namespace sw {

// The part of a cloud-save record that does not depend on its type: one JSON text under one key, in the cloud save
// and, as its mirror, in the local save file. It keeps a record's cloud requests in order:
// - saves go to the cloud one after the other, in the order they were made, so the cloud ends with the last one;
// - a load waits for the saves made before it, and readers that ask while it runs share it;
// - a change made while a load runs makes that load stale: what it brings back is older than the change.
// A failed load is forgotten, so the next read tries again.
class CloudSaveRecord {
public:
    // The key, the same in the cloud and in the local save file; the holder sets it.
    std::string cloudKey;

    explicit CloudSaveRecord(std::string cloudKey = {}) : cloudKey(std::move(cloudKey)) {}
    virtual ~CloudSaveRecord() = default;
    CloudSaveRecord(const CloudSaveRecord&) = delete;
    CloudSaveRecord& operator=(const CloudSaveRecord&) = delete;

    // Whether a load has brought the record since its last save or Reset.
    bool IsUpdated() const { return updated; }
    // Counts the record as not read, so that its next check for an update loads it.
    void Reset() { updated = false; }

protected:
    struct LoadedText {
        std::optional<std::string> text;  // none when the cloud does not hold the key
        std::uint64_t changesBefore = 0;  // the count of changes when the load was asked for
    };

    Task<LoadedText> LoadText();
    // A cloud save behind this record's earlier ones. A change counts: loads begun before it become stale.
    Task<> SaveText(std::string text, bool change);
    void SaveLocalText(const std::string& text);
    // The local mirror, when it holds a text that is not empty.
    std::optional<std::string> LocalText() const;
    bool ChangedSince(std::uint64_t changesBefore) const { return changes != changesBefore; }
    void MarkUpdated() { updated = true; }

private:
    Task<LoadedText> RunLoad(Task<> savesBefore, std::uint64_t changesBefore);
    Task<> SendAfter(Task<> previous, std::string text);

    bool updated = false;
    std::uint64_t changes = 0;
    Task<LoadedText> readTask;                    // the load in flight
    std::map<std::string, std::string> readData;  // what the latest load that completed brought
    Task<> lastSave;                              // the cloud save made last
};

// One record of the player's data, of type T (a record described with BOOST_DESCRIBE_STRUCT), kept in the cloud save
// as the JSON of its fields and mirrored in the local save file under the same key. The cloud's value wins; the
// mirror, or else a default, serves only when the cloud lacks the key, and is then written to the cloud. A save writes
// the mirror at once, then the cloud.
//
// Each kind of record derives a class that holds the record in saveData and adds typed operations: reads named
// Request… that first check for an update (RefreshFromCloud) and then answer from saveData, and changes named Try…
// that change saveData in place (after ReadBeforeChange) and await the save of the whole record. Failures of the cloud,
// the save file or the JSON reader fail the returned tasks; nothing is logged here.
template <class T>
class CloudSaveData : public CloudSaveRecord {
public:
    using CloudSaveRecord::CloudSaveRecord;

    // The record as the cloud holds it, else the local mirror's, else the default. When the cloud lacks it and the
    // flag is set, the value found is first written to the cloud (not to the mirror). Does not change saveData.
    Task<T> ReadDataFromCloud(T defaultReturnValue, bool saveDefaultDataToCloudIfNotFound) {
        co_return (co_await Read(std::move(defaultReturnValue), saveDefaultDataToCloudIfNotFound)).value;
    }
    // The mirror now, then the cloud; done when the cloud has it.
    Task<> SaveData(T dataToSave) {
        SaveDataLocal(dataToSave);
        co_await SaveDataToCloud(std::move(dataToSave));
    }
    void SaveDataLocal(const T& dataToSave) { SaveLocalText(ToJson(dataToSave, JsonMode::Plain)); }
    Task<> SaveDataToCloud(T dataTosave) { return SaveText(ToJson(dataTosave, JsonMode::Plain), true); }

protected:
    // Loads the record into saveData unless it has been read since its last save or Reset. A load that a change
    // overtook leaves saveData as the change left it.
    Task<> RefreshFromCloud(T defaultRecord) {
        if (IsUpdated() && loaded) co_return;
        ReadResult result = co_await Read(std::move(defaultRecord), true);
        if (result.current) {
            saveData = std::move(result.value);
            loaded = true;
        }
    }
    // Before a change: a record that was never read is read first, so that a change never replaces the stored record
    // with one made from nothing.
    Task<> ReadBeforeChange(T defaultRecord) {
        while (!loaded) co_await RefreshFromCloud(defaultRecord);
    }
    bool IsLoaded() const { return loaded; }

    T saveData{};  // the record held; filled by the first read

private:
    struct ReadResult {
        T value;
        bool current = false;  // no change was made since the load was asked for
    };

    static T Parse(const std::string& text) { return FromJson<T>(text, JsonMode::Plain); }

    Task<ReadResult> Read(T defaultValue, bool saveDefault) {
        const LoadedText loadedText = co_await LoadText();
        if (!ChangedSince(loadedText.changesBefore)) MarkUpdated();
        if (loadedText.text) co_return ReadResult{Parse(*loadedText.text), !ChangedSince(loadedText.changesBefore)};
        T value = std::move(defaultValue);
        if (const std::optional<std::string> local = LocalText()) value = Parse(*local);
        // A change made meanwhile is newer, and its own save is on its way: the fallback must not follow it.
        if (saveDefault && !ChangedSince(loadedText.changesBefore)) {
            co_await SaveText(ToJson(value, JsonMode::Plain), false);
        }
        co_return ReadResult{std::move(value), !ChangedSince(loadedText.changesBefore)};
    }

    bool loaded = false;
};

}  // namespace sw
