#include "core/persistence/CloudSaveData.h"

#include <vector>

#include "platform/cloud/CloudServices.h"
#include "platform/storage/LocalSave.h"

namespace sw {

Task<CloudSaveRecord::LoadedText> CloudSaveRecord::LoadText() {
    if (!readTask.Valid()) {
        readTask = RunLoad(lastSave, changes);
        // A load that ended at once has already let go of itself.
        if (readTask.Done()) {
            const Task<LoadedText> finished = std::exchange(readTask, {});
            co_return co_await finished;
        }
    }
    const Task<LoadedText> joined = readTask;
    co_return co_await joined;
}

Task<CloudSaveRecord::LoadedText> CloudSaveRecord::RunLoad(Task<> savesBefore, std::uint64_t changesBefore) {
    // Saves made before this load land first, so that it brings them back.
    if (savesBefore.Valid()) {
        try {
            co_await savesBefore;
        } catch (...) {
            // Its own caller hears of it.
        }
    }
    try {
        readData = co_await Cloud().save.LoadAsync({cloudKey});
    } catch (...) {
        readTask = {};
        throw;
    }
    readTask = {};
    LoadedText loaded{std::nullopt, changesBefore};
    if (const auto found = readData.find(cloudKey); found != readData.end()) loaded.text = found->second;
    co_return loaded;
}

Task<> CloudSaveRecord::SaveText(std::string text, bool change) {
    updated = false;
    if (change) ++changes;
    Task<> save = SendAfter(lastSave, std::move(text));
    lastSave = save;
    co_await save;
}

Task<> CloudSaveRecord::SendAfter(Task<> previous, std::string text) {
    if (previous.Valid()) {
        try {
            co_await previous;
        } catch (...) {
            // The earlier save's caller hears of its failure; this one goes on.
        }
    }
    co_await Cloud().save.ForceSaveAsync({{cloudKey, std::move(text)}});
}

void CloudSaveRecord::SaveLocalText(const std::string& text) { Saves().SetString(cloudKey, text); }

std::optional<std::string> CloudSaveRecord::LocalText() const {
    if (!Saves().Has(cloudKey)) return std::nullopt;
    std::string text = Saves().GetString(cloudKey);
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace sw
