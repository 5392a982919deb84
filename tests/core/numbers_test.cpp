/*
 * Checks ReadNumber and NumberText from the shared number helpers. ReadNumber must skip leading
 * blanks and take the longest decimal number at the start of a text, giving 0 when there is none.
 * It rounds to the nearest double, overflows to infinity and underflows to a zero that keeps its
 * sign, and it must stay fast on megabyte-long inputs. NumberText writes at most fifteen
 * significant digits, uses an E form outside a fixed range of magnitudes, and gives an empty text
 * for infinities and NaN. The comma-locale fixture checks that both functions still use a point
 * after the process locale changes.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace tarvene {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// denorm_min is about 4.94e-324, so half of it, about 2.47e-324, is the rounding boundary that the
// 2.5e-324 and 2.4e-324 cases sit on either side of.
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

struct ReadCase {
    std::string text;
    double expected;
};

TEST(ReadNumber, ReadsTheLongestNumberAtTheStart) {
    // Texts with no number at their start give 0: a lone sign or point, words, "nan", "inf", an
    // exponent with no mantissa, and a doubled sign; hex is read only up to its leading 0. Reading
    // stops at the first character that cannot extend the number, so "1.2.3" gives 1.2, and a bare
    // "e", "e+" or "e-" is left unread. The long zero fraction times 1e400 must come back as
    // exactly 1, and 1e50 times 1e-360 must land on the subnormal 1e-310.
    const ReadCase cases[] = {
        {"", 0},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"abc", 0},
        {"nan", 0},
        {"inf", 0},
        {"e5", 0},
        {"--5", 0},
        {"0x10", 0},
        {"5", 5},
        {"+5", 5},
        {"-5", -5},
        {"  \t 7", 7},
        {"\t-2.5", -2.5},
        {"5m", 5},
        {".5", 0.5},
        {"5.", 5},
        {"007.250", 7.25},
        {"1.2.3", 1.2},
        {"1.5e3", 1500},
        {"2E-2", 0.02},
        {"1e+2x", 100},
        {"1.5e", 1.5},
        {"1e", 1},
        {"1e+", 1},
        {"1e-", 1},
        {"388.4613", 388.4613},
        {"0.1", 0.1},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e999999999999999999999", kInf},
        {"1e-400", 0},
        {"1e-999999999999999999", 0},
        {"0e99999", 0},
        {"0." + std::string(399, '0') + "1e400", 1},
        {"100000000000000000000000000000000000000000000000000e-360", 1e-310},
        {"1.7976931348623157e308", DBL_MAX},
        {"1.7976931348623159e308", kInf},
        {"2.2250738585072014e-308", DBL_MIN},
        {"4.9e-324", kSmallestSubnormal},
        {"2.5e-324", kSmallestSubnormal},
        {"2.4e-324", 0},
        {"1e-310", 1e-310},
    };
    for (const auto& [text, expected] : cases) {
        // The quotes around the failing text make leading blanks and empty texts visible in the
        // message.
        EXPECT_EQ(ReadNumber(text), expected) << '"' << text << '"';
    }
}

// A minus sign survives even when the value is zero or underflows to zero, as with "-1e-400";
// without a sign, both zero and underflow stay positive.
TEST(ReadNumber, KeepsTheSignOfZero) {
    for (const char* text : {"-0", " -0", "-0.000", "-1e-400", "-0e5"}) {
        const double value = ReadNumber(text);
        EXPECT_EQ(value, 0) << text;
        EXPECT_TRUE(std::signbit(value)) << text;
    }
    EXPECT_FALSE(std::signbit(ReadNumber("0")));
    EXPECT_FALSE(std::signbit(ReadNumber("1e-400")));
}

// The half text is 1 + 2^-53 written out exactly, so it is representable only as a tie, and any
// later nonzero digit breaks that tie.
TEST(ReadNumber, RoundsLongDigitStringsCorrectly) {
    // Exactly halfway between 1 and the next double: ties to even, down to 1.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(ReadNumber(half), 1.0);
    // A nonzero digit far behind the halfway point rounds up.
    EXPECT_EQ(ReadNumber(half + std::string(2000, '0') + "1"), std::nextafter(1.0, 2.0));
    // Appending only zeros leaves the value exactly on the midpoint, so ties-to-even still gives
    // 1.
    EXPECT_EQ(ReadNumber(half + std::string(2000, '0')), 1.0);
}

// Each text is 1 << 20 = 1,048,576 characters long. The 500 ms bound covers all five reads
// together and fails if reading does much more than a pass over each text.
TEST(ReadNumber, TakesLinearTimeOnMegabyteTexts) {
    const std::size_t size = 1 << 20;
    const std::string digits(size, '7');
    const std::string tinyFraction = "0." + std::string(size, '0') + "1";
    const std::string scaledFraction =
        "0." + std::string(size, '0') + "1e" + std::to_string(size + 1);
    // An exponent of a million nines fits no integer type, and the expected result is infinity,
    // not a wrapped exponent.
    const std::string longExponent = "1e" + std::string(size, '9');
    // A million leading zeros are skipped, leaving 3.
    const std::string longZeros = std::string(size, '0') + "3";

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadNumber(digits), kInf);
    EXPECT_EQ(ReadNumber(tinyFraction), 0);
    EXPECT_EQ(ReadNumber(scaledFraction), 1);
    EXPECT_EQ(ReadNumber(longExponent), kInf);
    EXPECT_EQ(ReadNumber(longZeros), 3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2, which is 0.30000000000000004, prints as
// 0.3. Plain notation covers magnitudes from 1e-5 up to just below 1e15; outside that range the E
// form carries a sign and at least two exponent digits. 999999999999999.5 rounds up to 1E+15,
// DBL_MIN drops the trailing zero of 2.22507385850720, and negative zero prints as 0.
TEST(NumberText, WritesFifteenSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {20, "20"},
        {-20, "-20"},
        {0.1 + 0.2, "0.3"},
        {388.4613, "388.4613"},
        {-388.4613, "-388.4613"},
        {2.0 / 3.0, "0.666666666666667"},
        {11 / 0.9, "12.2222222222222"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.5, "1E+15"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {-1.5e20, "-1.5E+20"},
        {1e100, "1E+100"},
        {1e-5, "0.00001"},
        {1.25e-5, "0.0000125"},
        {1e-6, "1E-06"},
        {-1.5e-7, "-1.5E-07"},
        {DBL_MAX, "1.79769313486232E+308"},
        {DBL_MIN, "2.2250738585072E-308"},
        {kSmallestSubnormal, "4.94065645841247E-324"},
        {-kSmallestSubnormal, "-4.94065645841247E-324"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText(value), text) << value;
    }
}

// Non-finite values give an empty text, never words such as inf or nan.
TEST(NumberText, WritesNothingForNonFiniteValues) {
    EXPECT_EQ(NumberText(kInf), "");
    EXPECT_EQ(NumberText(-kInf), "");
    EXPECT_EQ(NumberText(std::numeric_limits<double>::quiet_NaN()), "");
}

// Numbers are read and written with "." whatever the process locale says.
class CommaLocale : public testing::Test {
protected:
    // Restoring the C locale keeps the comma locale from leaking into later tests in the same
    // process. The temporary locale directory is removed only if one was made.
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        if (!directory_.empty()) std::filesystem::remove_all(directory_);
    }

    // Stays empty until mkdtemp succeeds, so TearDown removes nothing for runs that stopped before
    // that.
    std::filesystem::path directory_;
};

TEST_F(CommaLocale, DoesNotChangeNumbers) {
    // mkdtemp replaces the trailing XXXXXX in place with a unique name, so it needs the writable
    // buffer that std::string::data gives.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarvene-locale-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Stored right after creation, so TearDown cleans up even if the test is skipped or fails
    // later.
    directory_ = pattern;
    // The German locale is compiled into the temporary directory, so no system-wide locale is
    // needed; all output is discarded.
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + directory_.string() + "/de_DE.UTF-8' >/dev/null 2>&1";
    // localedef also fails on mere warnings: whether the locale is there tells.
    [[maybe_unused]] const int status = std::system(command.c_str());
    if (!std::filesystem::exists(directory_ / "de_DE.UTF-8" / "LC_NUMERIC")) {
        GTEST_SKIP() << "localedef could not build de_DE.UTF-8 (package locales missing?)";
    }
    // LOCPATH points the C library at the temporary locale only for the setlocale call, and it is
    // unset right after so later locale lookups use the usual places.
    ASSERT_EQ(setenv("LOCPATH", directory_.c_str(), 1), 0);
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    unsetenv("LOCPATH");
    ASSERT_NE(set, nullptr);

    char printed[16];
    // printf-family formatting follows LC_NUMERIC, so a comma here proves the locale took effect.
    // Without this check, the expectations below could pass under the C locale.
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_STREQ(printed, "1,5") << "the comma locale did not take effect";

    EXPECT_EQ(ReadNumber("1.5"), 1.5);
    // The comma is not a decimal separator for ReadNumber, so it ends the number and "1,5" reads
    // as 1.
    EXPECT_EQ(ReadNumber("1,5"), 1);
    EXPECT_EQ(ReadNumber("-2.5e3"), -2500);
    EXPECT_EQ(NumberText(1.5), "1.5");
    EXPECT_EQ(NumberText(-388.4613), "-388.4613");
    EXPECT_EQ(NumberText(1.5e-7), "1.5E-07");
}

}  // namespace
}  // namespace tarvene
