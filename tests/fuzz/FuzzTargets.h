#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The fuzzer's entries: each takes one input, and returns when the code under test handled it soundly, whether it
// took it or refused it. A fault that is no crash (an answer of 500, an error escaping as the wrong kind, a file
// written outside its folder) throws FuzzFailure, so that the fuzzer and the replaying test both see it. The fuzzer
// programs (Main.cpp) and the test that replays the kept inputs call the same functions.
namespace sw::fuzz {

class FuzzFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A raw HTTP request to the backend, in process, as a signed-in player: "$TOKEN" in it stands for that player's
// access token and "$ADMIN" for the operator's secret.
void FuzzBackendRequests(const std::uint8_t* data, std::size_t size);
// A reply to the game: its first line names the reader (a record of the wire, a list of them, a remote
// competition, a purchase's custom data), the rest is the body as the game receives it.
void FuzzReplies(const std::uint8_t* data, std::size_t size);
// The file of a downloaded map bundle, unpacked and its landform read.
void FuzzMapBundles(const std::uint8_t* data, std::size_t size);
// A text with rich-text tags, parsed and laid out with the game's fonts.
void FuzzRichText(const std::uint8_t* data, std::size_t size);

// The targets by the names that their seeds' and cases' folders have.
struct FuzzTarget {
    const char* name;
    void (*entry)(const std::uint8_t*, std::size_t);
};
const std::vector<FuzzTarget>& FuzzTargets();

}  // namespace sw::fuzz
