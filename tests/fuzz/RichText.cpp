#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "platform/runtime/InterfaceDrawing.h"
#include "platform/ui/Graphic.h"

namespace sw::fuzz {

void FuzzRichText(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<TextRun> runs = ParseRichText(text);
    std::size_t length = 0;
    for (const TextRun& run : runs) {
        if (run.text.empty()) throw FuzzFailure("The rich text gave an empty run");
        length += run.text.size();
    }
    if (length > text.size()) throw FuzzFailure("The rich text's runs hold more than its text");
    // Laid out as a label of the interface would be, wrapped to its width.
    FontTextEngine fonts;
    TextStyle style;
    fonts.Measure(runs, style, style.size, 600);
}

}  // namespace sw::fuzz
