/*
 * Runs the kept inputs of every fuzz target through the same entry the fuzzer calls, as one
 * parameterised test per target. InputsOf gathers the files from both folders of a target, and an
 * exception that leaves the entry becomes a test failure naming the input.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "FuzzTargets.h"
#include "common/Paths.h"

namespace sw::fuzz {
namespace {

// The assets of the build folder lead back to the sources, beside which the inputs lie.
const std::filesystem::path kFolder = std::filesystem::canonical(AssetsDirectory()).parent_path() / "tests" / "fuzz";

// Every input kept for a target: its seeds, and what the fuzzer found, which must now pass.
std::vector<std::filesystem::path> InputsOf(const std::string& target) {
    std::vector<std::filesystem::path> inputs;
    for (const char* kind : {"seeds", "cases"}) {
        const std::filesystem::path folder = kFolder / kind / target;
        // Either folder may be missing; a target that has neither yields an empty list, which the
        // test reports.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, so sorting keeps the replay order the same from run to
    // run.
    std::ranges::sort(inputs);
    return inputs;
}

class ReplayTest : public testing::TestWithParam<FuzzTarget> {};

TEST_P(ReplayTest, EveryKeptInputIsHandled) {
    const std::vector<std::filesystem::path> inputs = InputsOf(GetParam().name);
    EXPECT_FALSE(inputs.empty()) << "no seeds for " << GetParam().name;
    for (const std::filesystem::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        try {
            GetParam().entry(bytes.data(), bytes.size());
        } catch (const std::exception& error) {
            // The failure is added without leaving the loop, so one bad input does not hide the
            // next.
            ADD_FAILURE() << input.lexically_relative(kFolder).string() << ": " << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, ReplayTest, testing::ValuesIn(FuzzTargets()),
                         [](const testing::TestParamInfo<FuzzTarget>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "map-bundles" becomes "mapbundles".
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace sw::fuzz
