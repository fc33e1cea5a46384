#pragma once

#include <compare>
#include <string>

namespace sw {

// Names an asset of one kind. Data files write it as plain text; an empty key names nothing.
template <class Kind>
struct AssetKey {
    std::string key;

    AssetKey() = default;
    AssetKey(std::string key) : key(std::move(key)) {}
    AssetKey(const char* key) : key(key) {}

    explicit operator bool() const { return !key.empty(); }
    auto operator<=>(const AssetKey&) const = default;
};

// A template of scene objects, registered with the asset catalog.
using AssetReference = AssetKey<struct TemplateKind>;
// A scene, registered with the asset catalog.
using AssetReferenceScene = AssetKey<struct SceneKind>;
// A picture: the file assets/icons/KEY.svg, or one that is registered with the sprite library.
using Sprite = AssetKey<struct SpriteKind>;
// A sound or a piece of music, registered with the audio system.
using SoundEvent = AssetKey<struct SoundKind>;
// An entry of the string tables in assets/strings.
using LocalizedText = AssetKey<struct TextKind>;

}  // namespace sw
