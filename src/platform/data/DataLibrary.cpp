/*
 * Turns a folder of YAML files into linked asset objects, and supplies the node view and the error
 * messages for that. Load works in three passes: it makes an object with default values for each
 * new file, then fills the objects through their kind's reader, and last runs their checks. Kinds
 * must be registered before Load, since a file that belongs to none fails it. DataNode wraps
 * yaml-cpp for the readers, and both Fail methods put file, line and field in front of the
 * problem.
 */
#include "platform/data/DataLibrary.h"

#include <yaml-cpp/yaml.h>

#include "common/Log.h"
#include "common/Paths.h"

namespace sw {
namespace {

// The library that Current gives. A new library takes this place and remembers the one before it,
// which its destructor puts back.
DataLibrary* current = nullptr;

std::string Where(std::string_view file, int line, std::string_view field) {
    if (field.empty()) return fmt::format("{}:{}", file, line);
    return fmt::format("{}:{}: {}", file, line, field);
}

}  // namespace

// --- Nodes ---

struct DataNode::Impl {
    YAML::Node node;
    std::string scalar;  // the node's text, kept so that a reference to it can be given out
    int line = 0;        // of a map's member: the line of its key, which names the field
};

DataNode::DataNode() : impl(std::make_unique<Impl>()) {}
DataNode::~DataNode() = default;
DataNode::DataNode(const DataNode& other) : impl(std::make_unique<Impl>(*other.impl)) {}
DataNode& DataNode::operator=(const DataNode& other) {
    *impl = *other.impl;
    return *this;
}

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
    DataNode parsed;
    try {
        parsed.impl->node = YAML::Load(std::string(text));
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0, the messages from 1.
        throw DataError(fmt::format("{}: not valid YAML: {}", Where(fileName, error.mark.line + 1, ""), error.msg));
    }
    if (parsed.impl->node.IsScalar()) parsed.impl->scalar = parsed.impl->node.Scalar();
    return parsed;
}

DataNode DataNode::LoadFile(const std::filesystem::path& file) { return Parse(ReadFile(file), file.string()); }

DataNode::Kind DataNode::GetKind() const {
    switch (impl->node.Type()) {
        case YAML::NodeType::Scalar: return Kind::Scalar;
        case YAML::NodeType::Sequence: return Kind::Sequence;
        case YAML::NodeType::Map: return Kind::Map;
        // An undefined node counts as Null too.
        default: return Kind::Null;
    }
}

// A map's member answers with its key's line. List items and the root have 0 there and use the
// node's own position.
int DataNode::GetLine() const { return impl->line > 0 ? impl->line : impl->node.Mark().line + 1; }

const std::string& DataNode::GetScalar() const { return impl->scalar; }

std::size_t DataNode::Size() const { return impl->node.IsSequence() || impl->node.IsMap() ? impl->node.size() : 0; }

DataNode DataNode::operator[](std::size_t index) const {
    DataNode item;
    item.impl->node = impl->node[index];
    if (item.impl->node.IsScalar()) item.impl->scalar = item.impl->node.Scalar();
    return item;
}

void DataNode::ForEachMember(const std::function<void(const std::string&, const DataNode&)>& visit) const {
    if (!impl->node.IsMap()) return;
    for (const auto& entry : impl->node) {
        DataNode member;
        member.impl->node = entry.second;
        if (member.impl->node.IsScalar()) member.impl->scalar = member.impl->node.Scalar();
        member.impl->line = entry.first.Mark().line + 1;
        visit(entry.first.Scalar(), member);
    }
}

// --- Errors ---

void DataCheck::Fail(std::string_view field, std::string_view problem) const {
    // The field must match a path that the reader recorded, such as rewards[2].amount, letter for
    // letter.
    const std::string name(field);
    auto line = lines.find(name);
    // A field not in the file (left at its default) is named at the first line.
    const int at = line == lines.end() ? 1 : line->second;
    throw DataError(fmt::format("{}: {}", Where(file, at, field), problem));
}

void data_detail::Context::Fail(const DataNode& node, const fields::FieldPath& path, std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Where(file, node.GetLine(), path.ToString()), problem));
}

// --- The library ---

DataLibrary::DataLibrary(std::filesystem::path folder) : folder(std::move(folder)), previous(current) {
    current = this;
}

DataLibrary::~DataLibrary() {
    if (current == this) current = previous;
}

DataLibrary& DataLibrary::Current() {
    if (!current) throw std::logic_error("No data library is loaded");
    return *current;
}

// The slash keeps the prefix fish from taking fishing/rod. With fish and fish/sea registered,
// fish/sea/cod goes to fish/sea; of two equal prefixes the one registered first wins.
const DataLibrary::Kind* DataLibrary::KindOf(const std::string& key) const {
    const Kind* best = nullptr;
    for (const Kind& kind : kinds) {
        const bool matches = key == kind.prefix || key.starts_with(kind.prefix + "/");
        if (matches && (!best || kind.prefix.size() > best->prefix.size())) best = &kind;
    }
    return best;
}

DataAsset* DataLibrary::FindAsset(std::string_view key) const {
    const auto found = assets.find(key);
    return found == assets.end() ? nullptr : found->second.get();
}

void DataLibrary::Load() {
    if (!std::filesystem::is_directory(folder)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // The order of a directory listing is unspecified. Sorted, the same broken file is the one
    // reported on each run.
    std::ranges::sort(files);

    // Every asset exists before any is read, so that references, cyclic ones too, find their targets.
    struct File {
        std::filesystem::path path;
        std::string name;  // as messages give it
        const Kind* kind;
        DataAsset* asset;
        std::map<std::string, int> lines;
    };
    std::vector<File> loading;
    for (const auto& path : files) {
        // The file fish/pike.yaml below the folder gets the key fish/pike, with forward slashes on
        // every platform.
        std::string key = std::filesystem::relative(path, folder).replace_extension().generic_string();
        const std::string name = path.string();
        const Kind* kind = KindOf(key);
        if (!kind) throw DataError(fmt::format("{}: no kind of data asset is kept under {}", Where(name, 1, ""), key));
        // A second Load thus reads only files that are new to it, and pointers to the earlier
        // assets stay good.
        if (assets.contains(key)) continue;  // loaded before
        auto asset = kind->make();
        asset->key = key;
        // The raw pointer is taken before the object moves into the map, which owns it from then
        // on.
        loading.push_back({path, name, kind, asset.get(), {}});
        assets.emplace(std::move(key), std::move(asset));
    }

    for (File& file : loading) {
        const DataNode root = DataNode::LoadFile(file.path);
        // The context points at this file's lines inside the vector, which no longer grows, so the
        // pointer holds.
        const data_detail::Context context{file.name, [this](std::string_view key) { return FindAsset(key); },
                                           &file.lines};
        if (root.GetKind() == DataNode::Kind::Null) continue;  // an empty file keeps every default
        file.kind->read(*file.asset, root, context);
    }
    // A pass of its own, so that a check can follow references to assets that have all been read.
    for (File& file : loading) file.asset->Validate(DataCheck(file.name, file.lines));
    Log::Info("Loaded {} data assets from {}", assets.size(), folder.string());
}

}  // namespace sw
