#include "support/GraphicsDriver.h"

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

// The system's OpenGL driver keeps a few allocations for the life of the process and is unloaded when the window
// closes, so that a leak checker cannot even name it. Test programs keep the driver's libraries loaded and tell the
// checker about them.
namespace sw {

void KeepGraphicsDriverLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"/dri/", "libEGL", "libGLX", "libGLES", "libgallium", "libLLVM", "libglapi",
                                     "libGLdispatch", "libdrm", "libgbm", "libwayland", "libX11", "libxcb"}) {
                if (name.find(part) != std::string::npos) {
                    static_cast<std::vector<std::string>*>(found)->push_back(name);
                    break;
                }
            }
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace sw

extern "C" const char* __lsan_default_suppressions() {
    return "leak:/dri/\nleak:libEGL\nleak:libGLX\nleak:libGLES\nleak:libgallium\nleak:libLLVM\nleak:libglapi\n"
           "leak:libGLdispatch\nleak:libdrm\nleak:libgbm\nleak:libX11\nleak:libxcb\nleak:libSDL2\n";
}
