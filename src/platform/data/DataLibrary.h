#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/data/DataNode.h"

namespace sw {

// Every data asset of the game, read from the YAML files of one folder (assets/data) and kept for the whole process.
// Each file is one asset, named by its path without ".yaml" ("fish/pike"); which type it is comes from its folder or
// its own name, as registered. Loading reads every file, resolves every reference, then runs every asset's checks,
// and stops at the first broken file with a DataError that names the file, the line and the field.
//
//     library.RegisterKind<FishData>("fish");     // assets/data/fish/*.yaml
//     library.RegisterKind<PlayerData>("player"); // assets/data/player.yaml
//     library.Load();
//     FishData& pike = Data().Get<FishData>("fish/pike");
class DataLibrary {
public:
    explicit DataLibrary(std::filesystem::path folder);
    ~DataLibrary();
    DataLibrary(const DataLibrary&) = delete;
    DataLibrary& operator=(const DataLibrary&) = delete;

    static DataLibrary& Current();

    // Files whose key is the prefix, or lies in the folder of that name, hold a T. The longest prefix wins.
    template <class T>
    void RegisterKind(std::string prefix) {
        static_assert(std::is_base_of_v<DataAsset, T>, "A kind of data asset derives DataAsset");
        kinds.push_back({std::move(prefix), [] { return std::make_unique<T>(); },
                         [](DataAsset& asset, const DataNode& node, const data_detail::Context& context) {
                             data_detail::Read(node, static_cast<T&>(asset), fields::FieldPath{}, context);
                         }});
    }

    // Reads every file. Throws DataError; a folder that does not exist holds no assets.
    void Load();

    // Finding. Get throws when the key names no asset of that type.
    DataAsset* FindAsset(std::string_view key) const;
    template <class T>
    T* Find(std::string_view key) const {
        return dynamic_cast<T*>(FindAsset(key));
    }
    template <class T>
    T& Get(std::string_view key) const {
        if (T* found = Find<T>(key)) return *found;
        throw std::out_of_range("No data asset of the kind asked for is called " + std::string(key));
    }
    // Every asset of a type, in the order of their keys.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& [key, asset] : assets) {
            if (auto* typed = dynamic_cast<T*>(asset.get())) found.push_back(typed);
        }
        return found;
    }

private:
    struct Kind {
        std::string prefix;
        std::function<std::unique_ptr<DataAsset>()> make;
        std::function<void(DataAsset&, const DataNode&, const data_detail::Context&)> read;
    };
    const Kind* KindOf(const std::string& key) const;

    std::filesystem::path folder;
    std::vector<Kind> kinds;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets;
    DataLibrary* previous = nullptr;
};

// The data assets of the running game.
inline DataLibrary& Data() { return DataLibrary::Current(); }

}  // namespace sw
