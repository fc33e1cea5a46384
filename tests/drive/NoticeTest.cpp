/*
 * Starts the game on a save file that is not a database and checks that the player sees a notice,
 * that the file is kept under another name, and that tapping the button closes the notice.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "support/ExpectedErrors.h"
#include "support/GraphicsDriver.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

TEST(SetAsideSave, IsToldOfOnceAndTheNoticeCloses) {
    TemporaryDirectory data;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // driver starts.
    std::ofstream(data.Path() / "save.sqlite") << "not a save at all";
    ExpectError("could not be read");
    Driver driver{{.runtime = {.headless = true,
                               .dataDirectory = data.Path(),
                               .seed = 3,
                               .simulatedStart = FromUnixMilliseconds(1'798'761'600'000)}}};
    KeepGraphicsDriverLoaded();
    driver.Execute("step 1");
    // Asks for the interface afresh on each call and returns a null value when no element has the
    // path.
    const auto find = [&](const std::string& path) {
        const auto answer = driver.Execute("ui");
        for (const auto& element : answer["elements"]) {
            if (element["path"] == path) return element;
        }
        return nlohmann::ordered_json();
    };
    const auto button = find("SaveSetAsideNotice/Card/Actions/Continue");
    ASSERT_FALSE(button.is_null());
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "save.sqlite.unreadable-1"));
    const auto& rect = button["rect"];
    // The rectangle is x, y, width, height, so this taps its centre.
    driver.Execute(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                               rect[1].get<float>() + rect[3].get<float>() / 2));
    driver.Execute("step 0.1");
    EXPECT_TRUE(find("SaveSetAsideNotice/Card/Title").is_null());
}

}  // namespace
}  // namespace sw
