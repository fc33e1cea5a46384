/*
 * Matches each error logged during a test against the fragments announced so far, and reports the
 * strays and the missing ones as failures when the test ends. The announcing functions reach the
 * one registered listener through `watch`.
 */
#include "support/ExpectedErrors.h"

#include <memory>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "common/Log.h"

namespace sw {
namespace {

struct Expectation {
    std::string fragment;
    // False for an allowed error: a match is accepted, but its absence is not reported.
    bool required = true;
    bool seen = false;
};

class ErrorWatch : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        const std::scoped_lock lock(mutex);
        expectations.clear();
        unexpected.clear();
        listener = std::make_unique<Log::Listener>([this](Log::Level level, std::string_view message) {
            if (level != Log::Level::Error) return;
            const std::scoped_lock lock(mutex);
            // The first fragment found takes the message and later ones are not tried, so
            // overlapping fragments can leave the second unseen. One expectation can absorb
            // several errors.
            for (Expectation& expectation : expectations) {
                if (message.find(expectation.fragment) != std::string_view::npos) {
                    expectation.seen = true;
                    return;
                }
            }
            unexpected.emplace_back(message);
        });
    }
    void OnTestEnd(const testing::TestInfo&) override {
        // Removed before locking, because its callback takes the same mutex.
        listener.reset();
        const std::scoped_lock lock(mutex);
        for (const std::string& message : unexpected) ADD_FAILURE() << "Unexpected error in the log: " << message;
        for (const Expectation& expectation : expectations) {
            if (expectation.required && !expectation.seen)
                ADD_FAILURE() << "No error in the log mentioned: " << expectation.fragment;
        }
    }
    void Expect(std::string_view fragment, bool required) {
        const std::scoped_lock lock(mutex);
        expectations.push_back({std::string(fragment), required});
    }

private:
    std::mutex mutex;
    std::vector<Expectation> expectations;
    std::vector<std::string> unexpected;
    std::unique_ptr<Log::Listener> listener;
};

ErrorWatch* watch = nullptr;

}  // namespace

// Does nothing until the watch is installed. An error logged before this call already counts as
// unexpected.
void ExpectError(std::string_view fragment) {
    if (watch) watch->Expect(fragment, true);
}

void AllowError(std::string_view fragment) {
    if (watch) watch->Expect(fragment, false);
}

void FailTestsOnUnexpectedErrors() {
    watch = new ErrorWatch;  // the test framework owns its listeners
    // End events reach listeners in reverse order, so failures added in OnTestEnd precede the
    // default printer's result.
    testing::UnitTest::GetInstance()->listeners().Append(watch);
}

}  // namespace sw
