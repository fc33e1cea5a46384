# Collects the sources of some folders, given relative to the current one.
function(collect_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    # A program's main function lives in a Main.cpp of its own, outside the libraries.
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file includes.
function(precompile_libraries target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
        <set> <span> <string> <unordered_map> <variant> <vector>
        <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# add_layer(NAME FOLDERS folder... [EXCLUDE folder...] [USES target...] [HIDES library...])
#
# A library made of whole folders. Its include path holds links to those folders alone, never their parent, so a
# file can include only its own layer and the layers it uses: an include that points the wrong way does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;EXCLUDE;USES;HIDES")
    collect_sources(sources ${layer_FOLDERS})
    # A subfolder that another layer builds.
    foreach(folder ${layer_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)

    set(links ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${links})
    foreach(folder ${layer_FOLDERS})
        get_filename_component(parent ${links}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${links}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${links})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
    precompile_libraries(${name})
endfunction()
