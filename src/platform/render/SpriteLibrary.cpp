/*
 * Finds interface pictures by key and packs those that come from files into shared texture pages.
 * Get tries registered frames, pictures already loaded, providers and then files, in that order,
 * and remembers what it finds. Add places a bitmap on the current page in rows, called shelves
 * here, with pen marking the next free spot. It writes only to the page's memory; the pixels reach
 * the GPU when the texture is next prepared.
 */
#include "platform/render/SpriteLibrary.h"

#include "common/Log.h"
#include "common/Paths.h"

namespace sw {

SpriteFrame SpriteFrame::Of(std::shared_ptr<Texture> texture) {
    // The size is read before the pointer is moved away. A null texture gives an empty frame of
    // size zero.
    const Vec2 size = texture ? Vec2(texture->GetSize()) : Vec2{0};
    return {std::move(texture), {0, 0, 1, 1}, size};
}

SpriteFrame SpriteFrame::Of(const RenderTexture& target) {
    // The negative height flips the picture: v starts at 1 and runs down to 0.
    return {target.GetColorTexture(), {0, 1, 1, -1}, Vec2(target.GetSize())};
}

void SpriteLibrary::Register(const Sprite& key, SpriteFrame frame) { registered[key.key] = std::move(frame); }

// Pictures made by a provider are registered too, so this also drops them.
void SpriteLibrary::Unregister(const Sprite& key) { registered.erase(key.key); }

void SpriteLibrary::AddProvider(Provider provider) { providers.push_back(std::move(provider)); }

SpriteFrame SpriteLibrary::Get(const Sprite& key, int pixelHeight) {
    if (const auto found = registered.find(key.key); found != registered.end()) return found->second;
    // Rounds up to a step of 32 and keeps the result from 32 to 1024: 33 becomes 64, 128 stays
    // 128, 5000 becomes 1024, and zero or less becomes 32.
    const int height = std::clamp((std::max(pixelHeight, 1) + kHeightStep - 1) / kHeightStep * kHeightStep, kHeightStep,
                                  kPageSize / 2);
    // A picture drawn every frame is looked up, not offered to the providers again.
    if (const auto found = loaded.find({key.key, height}); found != loaded.end()) return found->second;
    for (std::size_t i = 0; i < providers.size(); ++i) {
        // By index: a provider may add another while it draws.
        SpriteFrame made = providers[i](key.key);
        if (!made) continue;
        // Stored by key alone, so later calls get this same picture whatever height they ask for.
        registered[key.key] = made;
        return made;
    }
    const auto fail = [&](const std::string& why) {
        // Only the message is held back after the first failure. The search itself runs again on
        // each call, so a file added later is found.
        if (std::find(missing.begin(), missing.end(), key.key) == missing.end()) {
            missing.push_back(key.key);
            Log::Error("The picture '{}' cannot be shown: {}", key.key, why);
        }
        return SpriteFrame{};
    };
    // Checked only before the files are touched, so keys for registered or provided pictures may
    // have any form.
    if (key.key.empty() || key.key.find("..") != std::string::npos || key.key.front() == '/') {
        return fail("a picture is named by its path under assets/icons");
    }
    const auto folder = AssetsDirectory() / "icons";
    SpriteFrame frame;
    try {
        if (std::filesystem::exists(folder / (key.key + ".svg"))) {
            frame = Add(Bitmap::Load(folder / (key.key + ".svg"), height));
        } else if (std::filesystem::exists(folder / (key.key + ".png"))) {
            frame = Add(Bitmap::Load(folder / (key.key + ".png")));
        } else {
            return fail("there is no file icons/" + key.key + ".svg or .png");
        }
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    loaded[{key.key, height}] = frame;
    return frame;
}

SpriteFrame SpriteLibrary::Add(const Bitmap& source) {
    if (source.IsEmpty()) return {};
    // Empty pixels to the right and below keep texture filtering from mixing in a neighbour.
    constexpr int kGap = 2;
    if (source.size.x + kGap > kPageSize || source.size.y + kGap > kPageSize) {
        // Too large for a page: a texture of its own.
        Bitmap copy = source;
        for (std::size_t i = 0; i < copy.pixels.size(); i += 4) {
            for (int c = 0; c < 3; ++c)
                copy.pixels[i + c] = static_cast<std::uint8_t>(copy.pixels[i + c] * copy.pixels[i + 3] / 255);
        }
        return SpriteFrame::Of(Texture::FromImage(copy, {.srgb = false, .mipmaps = true}));
    }
    // Starts a new shelf below the tallest picture of the last one: with pen.x at 2000, a picture
    // 64 wide needs 2066 and no longer fits in 2048.
    if (pages.empty() || pen.x + source.size.x + kGap > kPageSize) {
        pen.x = 0;
        pen.y += shelfHeight;
        shelfHeight = 0;
    }
    // Only the last page is ever filled; space left on earlier pages is not used again.
    if (pages.empty() || pen.y + source.size.y + kGap > kPageSize) {
        pages.push_back(
            std::make_shared<Texture>(Vec2i{kPageSize}, TextureFormat::Rgba8, TextureOptions{.srgb = false}));
        pen = Vec2i{0};
        shelfHeight = 0;
    }
    // Premultiplied, so that filtering at the edges does not darken them.
    std::vector<std::uint8_t> pixels = source.pixels;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Rounds down: 200 at alpha 128 becomes 200 * 128 / 255 = 100. Alpha itself is unchanged.
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>(pixels[i + c] * pixels[i + 3] / 255);
    }
    const Vec2i at = pen;
    pages.back()->Write(at, source.size, pixels.data(), source.size.x * 4);
    pen.x += source.size.x + kGap;
    shelfHeight = std::max(shelfHeight, source.size.y + kGap);
    const auto side = static_cast<float>(kPageSize);
    // The region in fractions of the page: a 64 by 64 picture at x 512 starts at 0.25 and is
    // 0.03125 wide. The frame shares ownership of the page.
    return {pages.back(),
            {static_cast<float>(at.x) / side, static_cast<float>(at.y) / side, static_cast<float>(source.size.x) / side,
             static_cast<float>(source.size.y) / side},
            Vec2(source.size)};
}

SpriteLibrary& Sprites() {
    static SpriteLibrary library;
    return library;
}

}  // namespace sw
