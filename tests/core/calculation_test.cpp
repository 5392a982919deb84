/*
 * Checks the fault test, the fault messages and both calculations against tables of inputs and
 * expected texts and faults. Each table row is traced with its inputs, so a failure names the
 * case. The expected texts show NumberText's form: 15 significant digits and an "E" exponent, as
 * in "1E+300".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/calculation_fault.h"
#include "common/numbers.h"
#include "employee_window/employee_calculation.h"
#include "main_window/room_calculation.h"

namespace tarvene {

// Readable failure output for the tables below.
void PrintTo(const CalculationFault& fault, std::ostream* out) {
    *out << "{value " << fault.value << ", kind " << static_cast<int>(fault.kind) << "}";
}

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Texts = std::vector<std::string>;

// The cases show that underflow to zero or a subnormal value is not a fault. A zero divisor gives
// DivisionByZero, 0/0 or a NaN operand gives InvalidOperation, and an infinite operand gives
// Overflow even when the result is finite.
TEST(TestValue, NamesTheFaultOfANonFiniteValueOrOperand) {
    const struct {
        const char* what;
        std::optional<FaultKind> fault;
        std::optional<FaultKind> expected;
    } cases[] = {
        {"finite product", TestValue({2, 3}, 6), std::nullopt},
        {"underflow to zero", TestValue({1e-300, 1e-300}, 0), std::nullopt},
        {"subnormal quotient", TestValue({1e-300, 1e10}, 1e-310, 1e10), std::nullopt},
        {"product beyond range", TestValue({1e308, 10}, kInf), FaultKind::Overflow},
        {"quotient beyond range", TestValue({1e308, 0.5}, kInf, 0.5), FaultKind::Overflow},
        {"division by zero", TestValue({11, 0}, kInf, 0.0), FaultKind::DivisionByZero},
        {"division by minus zero", TestValue({11, -0.0}, -kInf, -0.0), FaultKind::DivisionByZero},
        {"zero by zero", TestValue({0, 0}, kNaN, 0.0), FaultKind::InvalidOperation},
        {"infinite operand, finite result", TestValue({11, kInf}, 0, kInf), FaultKind::Overflow},
        {"infinite operand, NaN result", TestValue({kInf, 0}, kNaN), FaultKind::Overflow},
        {"NaN operand", TestValue({kNaN, 1}, kNaN), FaultKind::InvalidOperation},
    };
    for (const auto& [what, fault, expected] : cases) {
        EXPECT_EQ(fault, expected) << what;
    }
}

TEST(FaultMessage, GivesEachKindItsOwnOneLineText) {
    const std::string messages[] = {FaultMessage(FaultKind::InvalidOperation),
                                    FaultMessage(FaultKind::DivisionByZero),
                                    FaultMessage(FaultKind::Overflow)};
    for (const auto& message : messages) {
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos) << message;
    }
    EXPECT_NE(messages[0], messages[1]);
    EXPECT_NE(messages[0], messages[2]);
    EXPECT_NE(messages[1], messages[2]);
    // A zero height is what divides by zero in the tables below, so the DivisionByZero message
    // names it.
    EXPECT_NE(messages[1].find("height"), std::string::npos);
}

// In the foot row 3, 4, 5, the employees are 60/388.4613 and the area each is 388.4613/3 =
// 129.4871. For 1e-307, 11/1e-307 still fits, but 388.4613/1e-307 overflows at value 7. For 1e200,
// 1e200, 0, the infinite H*W fails value 1 although L is 0. For 1e-20, 1e160, 1e160, the volume
// 1e300 fits but the floor area of 1e320 does not.
TEST(RoomCalculation, WritesTheLabelsUpToTheFirstFault) {
    using End = RoomResults::End;
    const auto meter = UnitSystem::Meter;
    const auto foot = UnitSystem::Foot;
    const struct {
        const char *height, *width, *length;
        std::optional<UnitSystem> unit;
        Texts texts;
        End end;
        std::optional<CalculationFault> fault;
    } cases[] = {
        {"11", "2", "3", meter, {"66", "6", "6", "1", "6"}, End::Completed, {}},
        {"3",
         "4",
         "5",
         meter,
         {"60", "20", "5.45454545454545", "3.66666666666667", "20"},
         End::Completed,
         {}},
        {"3",
         "4",
         "5",
         foot,
         {"60", "20", "0.154455540358847", "129.4871", "20"},
         End::Completed,
         {}},
        {"1",
         "1",
         "388.4613",
         foot,
         {"388.4613", "388.4613", "1", "388.4613", "388.4613"},
         End::Completed,
         {}},
        {"-11", "2", "3", meter, {"-66", "6", "-6", "-1", "6"}, End::Completed, {}},
        {"11", "", "5", meter, {"0", "0", "0", "1", "0"}, End::Completed, {}},
        {"11", "wide", "5", meter, {"0", "0", "0", "1", "0"}, End::Completed, {}},
        {"11", "2", "", meter, {"0", "0", "0", "1", "0"}, End::Completed, {}},
        // Value 6 is the employees times the area each, not W*L.
        {"9.1",
         "2.22",
         "4.44",
         meter,
         {"89.69688", "9.8568", "8.15426181818182", "1.20879120879121", "9.85680000000001"},
         End::Completed,
         {}},
        {"11", "2", "3", std::nullopt, {"66", "6"}, End::NoUnit, {}},
        {"", "4", "5", meter, {"0", "20"}, End::Fault, {{5, FaultKind::DivisionByZero}}},
        {"0", "4", "5", foot, {"0", "20"}, End::Fault, {{5, FaultKind::DivisionByZero}}},
        {"high", "4", "5", std::nullopt, {"0", "20"}, End::Fault, {{5, FaultKind::DivisionByZero}}},
        // The foot values fail even though the meter ones would fit.
        {"1e-307", "1", "1", meter, {"1E-307", "1"}, End::Fault, {{7, FaultKind::Overflow}}},
        {"1e103", "1e103", "1e103", meter, {}, End::Fault, {{1, FaultKind::Overflow}}},
        {"1e200", "1e200", "0", meter, {}, End::Fault, {{1, FaultKind::Overflow}}},
        {"1e-20", "1e160", "1e160", meter, {"1E+300"}, End::Fault, {{2, FaultKind::Overflow}}},
        {"1e400", "1", "1", meter, {}, End::Fault, {{1, FaultKind::Overflow}}},
        {"1", "1e400", "0", foot, {}, End::Fault, {{1, FaultKind::Overflow}}},
    };
    for (const auto& c : cases) {
        // The unit is printed as its enum number.
        SCOPED_TRACE(std::string("H=\"") + c.height + "\" W=\"" + c.width + "\" L=\"" + c.length +
                     "\" unit=" + (c.unit ? std::to_string(static_cast<int>(*c.unit)) : "none"));
        const RoomResults results = RoomCalculation(c.height, c.width, c.length, c.unit);
        EXPECT_EQ(results.texts, c.texts);
        EXPECT_EQ(results.end, c.end);
        EXPECT_EQ(results.fault, c.fault);
    }
}

TEST(RoomCalculation, ShowsTheAreaForAllAsComputedNotAsWidthTimesLength) {
    // Height 3, width 4, length 5: the double behind the area for all lies
    // just below 20 and still reads as 20.
    const double volume = (3.0 * 4.0) * 5.0;
    // 60/11 times 11/3 lands one step below 20, and NumberText still shows "20".
    const double areaForAll = (volume / 11.0) * (11.0 / 3.0);
    EXPECT_EQ(areaForAll, std::nextafter(20.0, 0.0));
    EXPECT_EQ(RoomCalculation("3", "4", "5", UnitSystem::Meter).texts.at(4), "20");

    const Texts texts = RoomCalculation("9.1", "2.22", "4.44", UnitSystem::Meter).texts;
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1], NumberText(2.22 * 4.44));
    // For 9.1, 2.22, 4.44 the area for all reads "9.85680000000001", while W*L reads "9.8568".
    EXPECT_NE(texts[4], texts[1]);
}

// A meter row such as 10, 2 gives volume 11*N = 110, area each 11/H = 5.5 and area for all 110/2 =
// 55. An empty or "-0" height fails at value 2. In the 1e300, 1e-10 row, 1.1e301/1e-10 overflows
// at value 3.
TEST(EmployeeCalculation, WritesTheLabelsUpToTheFirstFault) {
    const auto meter = UnitSystem::Meter;
    const auto foot = UnitSystem::Foot;
    const struct {
        const char *employees, *height;
        UnitSystem unit;
        Texts texts;
        std::optional<CalculationFault> fault;
    } cases[] = {
        {"10", "2", meter, {"110", "5.5", "55"}, {}},
        {"1", "1", foot, {"388.4613", "388.4613", "388.4613"}, {}},
        {"7", "0.9", meter, {"77", "12.2222222222222", "85.5555555555556"}, {}},
        {"1.5", "2", meter, {"16.5", "5.5", "8.25"}, {}},
        {"3", "-2", meter, {"33", "-5.5", "-16.5"}, {}},
        {"", "5", meter, {"0", "2.2", "0"}, {}},
        {"abc", "5", meter, {"0", "2.2", "0"}, {}},
        {"4", "", meter, {"44"}, {{2, FaultKind::DivisionByZero}}},
        {"4", "-0", foot, {"1553.8452"}, {{2, FaultKind::DivisionByZero}}},
        {"", "", foot, {"0"}, {{2, FaultKind::DivisionByZero}}},
        {"1e308", "1", meter, {}, {{1, FaultKind::Overflow}}},
        {"1e400", "1", meter, {}, {{1, FaultKind::Overflow}}},
        {"1", "1e-308", meter, {"11"}, {{2, FaultKind::Overflow}}},
        {"1e300", "1e-10", meter, {"1.1E+301", "110000000000"}, {{3, FaultKind::Overflow}}},
        {"1", "1e400", meter, {"11"}, {{2, FaultKind::Overflow}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("N=\"") + c.employees + "\" H=\"" + c.height +
                     "\" unit=" + std::to_string(static_cast<int>(c.unit)));
        const EmployeeResults results = EmployeeCalculation(c.employees, c.height, c.unit);
        EXPECT_EQ(results.texts, c.texts);
        EXPECT_EQ(results.fault, c.fault);
    }
}

TEST(EmployeeCalculation, DividesTheVolumeNotTheAreaEachTimesTheCount) {
    const Texts texts = EmployeeCalculation("7", "0.9", UnitSystem::Meter).texts;
    ASSERT_EQ(texts.size(), 3u);
    // 77/0.9 and 7*(11/0.9) round to different texts, so this tells the two formulas apart.
    EXPECT_EQ(texts[2], NumberText(77 / 0.9));
    EXPECT_NE(texts[2], NumberText(7 * (11 / 0.9)));
}

}  // namespace
}  // namespace tarvene
