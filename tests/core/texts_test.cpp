/*
 * Checks two fixed texts the program shows. The about message must be exactly four non-empty lines
 * joined by CR LF, with a mail line third and a mobile line fourth. The unit helpers must give the
 * per-employee volume, its text, and the short, length, volume and area captions for both the
 * meter and the foot system.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "common/about_message.h"
#include "common/units.h"

namespace tarvene {
namespace {

TEST(AboutMessage, HasFourLinesJoinedByCarriageReturnLineFeed) {
    const std::string text = AboutMessage();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on each CR LF, with start moving past both characters. Whatever follows the last
    // separator becomes the final line, so a trailing CR LF would show up as an empty fifth line.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));

    ASSERT_EQ(lines.size(), 4u) << text;
    for (const auto& line : lines) {
        EXPECT_FALSE(line.empty());
        // A lone CR or LF left inside a line fails here.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(text.front())));
    // rfind from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(lines[2].rfind("Mail: ", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find('@'), std::string::npos);
    EXPECT_EQ(lines[3].rfind("Mobile: ", 0), 0u) << lines[3];
    EXPECT_GT(lines[3].size(), std::string("Mobile: ").size());
}

TEST(Units, GiveTheCaptionsAndMinimumOfEachUnit) {
    const struct {
        UnitSystem unit;
        double volume;
        const char* volumeText;
        const char *lengthShort, *length, *cubic, *square;
    } cases[] = {
        {UnitSystem::Meter, 11, "11", "m", "meter", "cubic meter", "meter square"},
        {UnitSystem::Foot, 388.4613, "388.4613", "ft", "foot", "cubic foot", "foot square"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PerEmployeeVolume(c.unit), c.volume);
        EXPECT_EQ(PerEmployeeVolumeText(c.unit), c.volumeText);
        const UnitCaptions captions = CaptionsFor(c.unit);
        EXPECT_EQ(captions.lengthShort, c.lengthShort);
        EXPECT_EQ(captions.length, c.length);
        EXPECT_EQ(captions.volume, c.cubic);
        EXPECT_EQ(captions.area, c.square);
    }
}

}  // namespace
}  // namespace tarvene
