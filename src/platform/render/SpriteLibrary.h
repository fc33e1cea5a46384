#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/math/Rect.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"

namespace sw {

// A picture for the interface: a region of a texture, and its size in pixels. Colours are those of the screen with
// alpha premultiplied, as the interface draws them.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    Vec2 size{0};

    // A whole texture.
    static SpriteFrame Of(std::shared_ptr<Texture> texture);
    // What a camera drew into a render texture (whose rows run from the bottom).
    static SpriteFrame Of(const RenderTexture& target);
    explicit operator bool() const { return texture != nullptr; }
};

// The interface's pictures by key: the SVG file assets/icons/KEY.svg drawn at the height asked (in steps, so that
// sizes close together share one picture), or assets/icons/KEY.png, or a frame registered under the key, such as a
// picture of a fish rendered from its model. Pictures that cost something to make (rendered ones) can come from a
// provider instead, asked on the key's first use: what it gives is registered under the key. Pictures from files are
// packed into shared atlas pages, so that an interface of many icons draws in few calls. One for the whole process.
class SpriteLibrary {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kHeightStep = 32;

    // The picture, loaded on first use; an empty frame, with the error logged once, when there is none.
    SpriteFrame Get(const Sprite& key, int pixelHeight = 128);
    // A picture under a key, in place of any file.
    void Register(const Sprite& key, SpriteFrame frame);
    void Unregister(const Sprite& key);
    // Makes pictures on demand: given a key that is not registered, gives its picture, or an empty frame when the
    // key is not one of its own. Providers are asked in the order they were added, before the files.
    using Provider = std::function<SpriteFrame(const std::string& key)>;
    void AddProvider(Provider provider);
    // Packs a picture into an atlas page.
    SpriteFrame Add(const Bitmap& image);

    const std::vector<std::shared_ptr<Texture>>& GetPages() const { return pages; }

private:
    std::map<std::string, SpriteFrame> registered;
    std::vector<Provider> providers;
    std::map<std::pair<std::string, int>, SpriteFrame> loaded;
    std::vector<std::string> missing;
    std::vector<std::shared_ptr<Texture>> pages;
    Vec2i pen{0};
    int shelfHeight = 0;
};

SpriteLibrary& Sprites();

}  // namespace sw
