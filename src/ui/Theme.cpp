#include "ui/Theme.h"

namespace sw {

const Theme& GetTheme() {
    static const Theme theme;
    return theme;
}

}  // namespace sw
