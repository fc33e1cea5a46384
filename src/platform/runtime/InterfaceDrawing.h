#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/DrawList.h"
#include "platform/ui/TextStyle.h"

namespace sw {

class Renderer;
class TextLayout;

// Sets the interface's texts with the fonts of the drawing layer, so that their sizes and links are those drawn.
class FontTextEngine : public TextEngine {
public:
    TextMeasure Measure(const std::vector<TextRun>& runs, const TextStyle& style, float size, float maxWidth) override;
};

// Draws what the interface asks with the renderer's interface batch. Laid-out texts are kept from one frame to the
// next while they are drawn unchanged.
class BatchPainter : public InterfacePainter {
public:
    explicit BatchPainter(Renderer& renderer);
    ~BatchPainter() override;
    void Paint(const std::vector<InterfaceDraw>& draws) override;

private:
    const TextLayout& LayoutOf(const InterfaceDraw& draw);

    Renderer& renderer;
    struct Cached;
    std::map<std::string, std::unique_ptr<Cached>> layouts;
    std::uint64_t frame = 0;
};

}  // namespace sw
