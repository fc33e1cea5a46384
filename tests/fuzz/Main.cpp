// One fuzzer program per entry: the build names the entry in FUZZ_ENTRY.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "FuzzTargets.h"
#include "common/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sw::Log::SetThreshold(sw::Log::Level::Error);
    // An error in the log is a fault the fuzzer should keep, as the tests would fail on it.
    static const auto errors = std::make_unique<sw::Log::Listener>([](sw::Log::Level level, std::string_view message) {
        if (level != sw::Log::Level::Error) return;
        std::fprintf(stderr, "Logged error: %.*s\n", static_cast<int>(message.size()), message.data());
        std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sw::fuzz::FUZZ_ENTRY(data, size);
    return 0;
}
