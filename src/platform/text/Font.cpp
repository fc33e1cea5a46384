/*
 * Loads font files through FreeType and turns their characters into signed distance fields packed
 * on shared atlas pages. Fonts gives the one library, whose Get finds the files of a family and
 * builds its faces; a face then renders a glyph at its first request, hands the picture to the
 * atlas and keeps the resulting GlyphInfo. The faces of a library share its atlas and draw at the
 * atlas's base size, so measurements are in pixels at that size.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <stdexcept>

#include "common/Paths.h"

namespace sw {
namespace {

FT_Library Library() {
    // Made on first use and not closed, so faces released at process exit still find it. The
    // spread is set for both renderers: sdf works from outlines, bsdf from bitmaps.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType cannot start");
        FT_Int spread = GlyphAtlas::kSpread;
        FT_Property_Set(made, "sdf", "spread", &spread);
        FT_Property_Set(made, "bsdf", "spread", &spread);
        return made;
    }();
    return library;
}

FT_Face AsFace(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

// --- GlyphAtlas ---

std::pair<int, Vec2i> GlyphAtlas::Add(Vec2i size, const std::uint8_t* pixels, int stride) {
    constexpr int kGap = 1;
    if (size.x + kGap > kPageSize || size.y + kGap > kPageSize) throw std::length_error("A glyph is too large");
    // Glyphs fill shelves from left to right, and a shelf is as high as its tallest glyph. With
    // the pen at x = 1000, a glyph 40 wide needs 1041 > 1024, so it starts the next shelf at x =
    // 0.
    if (pages.empty() || pen.x + size.x + kGap > kPageSize) {
        pen.x = 0;
        pen.y += shelfHeight;
        shelfHeight = 0;
    }
    // Also tested without a new shelf, because a taller glyph can pass the page's bottom on the
    // current one. Earlier pages are not tried again.
    if (pages.empty() || pen.y + size.y + kGap > kPageSize) {
        pages.push_back(std::make_shared<Texture>(Vec2i{kPageSize}, TextureFormat::R8, TextureOptions{.srgb = false}));
        pen = Vec2i{0};
        shelfHeight = 0;
    }
    const Vec2i at = pen;
    if (size.x > 0 && size.y > 0) pages.back()->Write(at, size, pixels, stride);
    pen.x += size.x + kGap;
    shelfHeight = std::max(shelfHeight, size.y + kGap);
    return {static_cast<int>(pages.size()) - 1, at};
}

// --- FontFace ---

FontFace::FontFace(const std::filesystem::path& file, GlyphAtlas& atlas) : file(file), atlas(atlas) {
    FT_Face made = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &made) != 0) {
        throw std::runtime_error("Cannot read the font " + file.string());
    }
    face = made;
    // The metrics below are scaled by this size, so it comes first. They are 26.6 fixed point:
    // 2880 / 64 = 45 pixels.
    FT_Set_Pixel_Sizes(made, 0, GlyphAtlas::kBaseSize);
    ascender = static_cast<float>(made->size->metrics.ascender) / 64;
    descender = static_cast<float>(made->size->metrics.descender) / 64;
    lineHeight = static_cast<float>(made->size->metrics.height) / 64;
}

FontFace::~FontFace() { FT_Done_Face(AsFace(face)); }

bool FontFace::HasKerning() const { return FT_HAS_KERNING(AsFace(face)); }

float FontFace::Kerning(char32_t left, char32_t right) {
    FT_Face ft = AsFace(face);
    if (!FT_HAS_KERNING(ft)) return 0;
    FT_Vector delta{};
    FT_Get_Kerning(ft, FT_Get_Char_Index(ft, left), FT_Get_Char_Index(ft, right), FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / 64;
}

// The result is kept even when loading or rendering fails, then with page -1, so a character is
// tried once. References stay valid as the map grows, since unordered_map does not move its
// elements.
const GlyphInfo& FontFace::Glyph(char32_t character) {
    if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
    FT_Face ft = AsFace(face);
    GlyphInfo info;
    FT_UInt index = FT_Get_Char_Index(ft, character);
    if (index == 0 && character != U'?') index = FT_Get_Char_Index(ft, U'?');  // a character the font lacks
    if (FT_Load_Glyph(ft, index, FT_LOAD_DEFAULT) == 0) {
        FT_GlyphSlot slot = ft->glyph;
        info.advance = static_cast<float>(slot->advance.x) / 64;
        // A space has an outline without points: it keeps its advance but takes no room in the
        // atlas.
        const bool blank = slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points == 0;
        if (!blank && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0 && slot->bitmap.width > 0 &&
            slot->bitmap.rows > 0) {
            const Vec2i size{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
            const auto [page, at] = atlas.Add(size, slot->bitmap.buffer, slot->bitmap.pitch);
            info.page = page;
            const float side = GlyphAtlas::kPageSize;
            info.uv = {static_cast<float>(at.x) / side, static_cast<float>(at.y) / side,
                       static_cast<float>(size.x) / side, static_cast<float>(size.y) / side};
            // FreeType counts bitmap_top upwards from the baseline, so it is negated: a top 40
            // above gives -40.
            info.offset = {static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top)};
            info.size = Vec2(size);
        }
    }
    return glyphs.emplace(character, info).first->second;
}

// --- Font and FontLibrary ---

Font::Font(std::string name, std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold)
    : name(std::move(name)), regular(std::move(regular)), bold(std::move(bold)) {}

FontLibrary::FontLibrary() {
    folders.push_back(AssetsDirectory() / "fonts");
    folders.emplace_back("/usr/share/fonts/truetype/quicksand");
    folders.emplace_back("/usr/share/fonts/truetype/lato");
}

FontLibrary::~FontLibrary() = default;

// Goes to the front, so it is searched before the folders added earlier; families already loaded
// do not change.
void FontLibrary::AddFolder(std::filesystem::path folder) { folders.insert(folders.begin(), std::move(folder)); }

Font& FontLibrary::Get(std::string_view family) {
    const std::string name(family);
    if (const auto found = fonts.find(name); found != fonts.end()) return *found->second;
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos) {
        throw std::invalid_argument("A font is named by its family, not '" + name + "'");
    }
    // Searches for each style by itself, so the regular and the bold file may come from different
    // folders; the first folder with the file wins.
    const auto find = [&](const std::string& style) -> std::filesystem::path {
        for (const auto& folder : folders) {
            const auto path = folder / (name + "-" + style + ".ttf");
            if (std::filesystem::exists(path)) return path;
        }
        return {};
    };
    const auto regularFile = find("Regular");
    if (regularFile.empty()) {
        std::string searched;
        for (const auto& folder : folders) searched += " " + folder.string();
        throw std::runtime_error("The font " + name + " was not found (" + name + "-Regular.ttf in" + searched + ")");
    }
    const auto boldFile = find("Bold");
    auto font = std::make_unique<Font>(name, std::make_unique<FontFace>(regularFile, atlas),
                                       boldFile.empty() ? nullptr : std::make_unique<FontFace>(boldFile, atlas));
    return *fonts.emplace(name, std::move(font)).first->second;
}

FontLibrary& Fonts() {
    static FontLibrary library;
    return library;
}

}  // namespace sw
