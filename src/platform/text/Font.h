#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace sw {

// A glyph as the atlas holds it: a signed distance field drawn at the atlas's base size.
struct GlyphInfo {
    int page = -1;      // -1 for a glyph with nothing to draw (a space)
    Rect uv;            // its place on the page, in fractions
    Vec2 offset{0};     // from the pen on the baseline to the top-left of its picture, at the base size, y down
    Vec2 size{0};       // of its picture at the base size, the field's margin included
    float advance = 0;  // how far the pen moves, at the base size
};

// The pages that hold every glyph drawn so far as distance fields, one channel each. Glyphs are added when a text
// first needs them, so the pages change while the game runs; the interface uploads them before drawing.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kBaseSize = 48;  // pixels of the em square the fields are drawn at
    static constexpr int kSpread = 6;     // pixels of distance that the field holds on each side of an edge

    const std::vector<std::shared_ptr<Texture>>& GetPages() const { return pages; }
    // Finds room for a picture and copies it there; gives the page and the place in pixels.
    std::pair<int, Vec2i> Add(Vec2i size, const std::uint8_t* pixels, int stride);

private:
    std::vector<std::shared_ptr<Texture>> pages;
    Vec2i pen{0};
    int shelfHeight = 0;
};

// One font file at the atlas's base size: its metrics, kerning and glyphs.
class FontFace {
public:
    FontFace(const std::filesystem::path& file, GlyphAtlas& atlas);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Metrics at the base size, in pixels.
    float GetAscender() const { return ascender; }
    float GetDescender() const { return descender; }  // below the baseline, negative
    float GetLineHeight() const { return lineHeight; }

    const GlyphInfo& Glyph(char32_t character);
    // The extra advance between two characters, at the base size; 0 when the font has no kerning pairs.
    float Kerning(char32_t left, char32_t right);
    bool HasKerning() const;
    const std::filesystem::path& GetFile() const { return file; }

private:
    std::filesystem::path file;
    GlyphAtlas& atlas;
    void* face = nullptr;
    float ascender = 0, descender = 0, lineHeight = 0;
    std::unordered_map<char32_t, GlyphInfo> glyphs;
};

// A family of faces: the regular one and its bold.
class Font {
public:
    Font(std::string name, std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold);
    const std::string& GetName() const { return name; }
    FontFace& Face(bool bold) { return bold && this->bold ? *this->bold : *regular; }

private:
    std::string name;
    std::unique_ptr<FontFace> regular, bold;
};

// The fonts of the game, found by family name: Quicksand and Lato from the system's fonts, or any family whose files
// NAME-Regular.ttf and NAME-Bold.ttf lie in assets/fonts or a folder added here. One for the whole process.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    // The family of that name, loaded on first use. Throws, naming the folders searched, when it is not found.
    Font& Get(std::string_view family);
    void AddFolder(std::filesystem::path folder);
    GlyphAtlas& GetAtlas() { return atlas; }

private:
    std::vector<std::filesystem::path> folders;
    GlyphAtlas atlas;
    std::unordered_map<std::string, std::unique_ptr<Font>> fonts;
};

FontLibrary& Fonts();

}  // namespace sw
