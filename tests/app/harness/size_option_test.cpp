// The WxH option of the harness's --screen and the window's --window.

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "app/harness/size_option.h"

namespace velmora::harness {
namespace {

TEST(SizeOption, ReadsTwoPositiveWholeNumbersJoinedByAnX) {
    struct Case {
        const char* text;
        std::optional<glm::ivec2> size;
    };
    // Each refused text breaks one rule: capital X, another separator, a missing number, zero, a
    // sign, a space at either end, a fraction, a third number, or a value past the 32-bit limit of
    // 2147483647.
    for (const Case& c :
         {Case{"1080x1920", glm::ivec2(1080, 1920)}, Case{"1x1", glm::ivec2(1, 1)},
          Case{"540X960", std::nullopt}, Case{"540by960", std::nullopt}, Case{"540x", std::nullopt},
          Case{"x960", std::nullopt}, Case{"0x960", std::nullopt}, Case{"540x-960", std::nullopt},
          Case{"+540x960", std::nullopt}, Case{" 540x960", std::nullopt}, Case{"540x960 ", std::nullopt},
          Case{"540.5x960", std::nullopt}, Case{"540x960x2", std::nullopt},
          Case{"99999999999x960", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(ParseSize(c.text), c.size) << c.text;
    }
}

TEST(SizeOption, TheCommandLineRefusesABadSizeAndNamesTheOption) {
    CLI::App app;
    std::string screen = "1080x1920";
    app.add_option("--screen", screen)->check(SizeValidator("1080x1920"));

    // The false says that the text holds no program name, so its first word is already read as an
    // option.
    app.parse("--screen 720x1280", false);
    EXPECT_EQ(screen, "720x1280");
    // ADD_FAILURE is reached only if the parse throws nothing. The check looks for a part of the
    // message, so text around it may change.
    try {
        app.parse("--screen 720by1280", false);
        ADD_FAILURE() << "accepted 720by1280";
    } catch (const CLI::ValidationError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "--screen: takes WxH, two positive whole numbers such as 1080x1920, not '720by1280'"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace velmora::harness
