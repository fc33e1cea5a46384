#pragma once

#include <string>
#include <string_view>

namespace sw {

// Every test fails on an error in the log that it did not announce. A test that means to provoke one says so:
//     ExpectError("cannot be read");
// and then fails if no logged error contains that text.
void ExpectError(std::string_view fragment);
// An error that the test may provoke but need not, as random play does.
void AllowError(std::string_view fragment);

// Installs the check for every test of the program; main calls it.
void FailTestsOnUnexpectedErrors();

}  // namespace sw
