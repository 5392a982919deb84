// Feeds arbitrary bytes to the number conversions and both calculations and
// checks what they promise, not only that they survive.
//
// The input is split at its first two NUL bytes into up to three texts (the
// last one keeps any further NULs). The room calculation gets them as height,
// width and length, with each unit and with none; the employee calculation
// gets the first two as count and height, with each unit. Every 8 bytes of the
// input also make a double, bit for bit, for NumberText.
//
// ReadNumber must run in time linear in its text: it also reads the input
// repeated to 64 KiB, so anything slower turns into a timeout of the fuzzer.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calculation_fault.h"
#include "common/numbers.h"
#include "common/units.h"
#include "employee_window/employee_calculation.h"
#include "main_window/room_calculation.h"

namespace tarvene {
namespace {

constexpr std::size_t kLongTextSize = 64 * 1024;
constexpr std::size_t kMaxBitPatterns = 64;

[[noreturn]] void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "\n*** %s: \"%.*s\"\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

void Check(bool holds, const char* what, std::string_view detail = {}) {
    if (!holds) Fail(what, detail);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool SameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The reference for "rounded to 15 significant digits": the C library's own
// decimal conversions. The fuzzer never changes the locale, so "." is the
// decimal point here. Beyond the largest double strtod gives the infinity.
double RoundedTo15Digits(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return std::strtod(buffer, nullptr);
}

// The shape of a result text: [-]digits[.digits][E(+|-)dd[d]] with no
// trailing zero after the point, at most 15 significant digits, "0" as the
// only zero, the plain form from 1e-5 up to below 1e15 and the exponent form
// (one nonzero digit before the point) outside that range.
void CheckShape(const std::string& text) {
    Check(!text.empty(), "empty result text");
    std::size_t i = text[0] == '-' ? 1 : 0;
    const std::size_t wholeStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::string_view whole(text.data() + wholeStart, i - wholeStart);
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fraction = std::string_view(text.data() + start, i - start);
        Check(!fraction.empty() && fraction.back() != '0', "bad fraction", text);
    }
    const bool exponentForm = i < text.size();
    int exponent = 0;
    if (exponentForm) {
        Check(text[i] == 'E' && i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-'),
              "unexpected character", text);
        const std::string_view digits(text.data() + i + 2, text.size() - i - 2);
        Check(digits.size() == 2 || (digits.size() == 3 && digits[0] != '0'), "bad exponent", text);
        for (const char c : digits) {
            Check(IsDigit(c), "bad exponent", text);
            exponent = exponent * 10 + (c - '0');
        }
        if (text[i + 1] == '-') exponent = -exponent;
        Check(whole.size() == 1 && whole[0] != '0', "bad mantissa", text);
        Check(exponent < -5 || exponent >= 15, "exponent form inside the plain range", text);
    } else {
        Check(!whole.empty(), "no digits", text);
        Check(whole.size() == 1 || whole[0] != '0', "leading zero", text);
        Check(whole.size() <= 15, "plain form of 1e15 or more", text);
        if (whole == "0") {
            Check(text == "0" || !fraction.empty(), "signed zero", text);
            Check(fraction.empty() || fraction.find_first_not_of('0') <= 4, "plain form below 1e-5",
                  text);
        }
    }
    std::string significant = std::string(whole) + std::string(fraction);
    significant.erase(0, significant.find_first_not_of('0'));
    const std::size_t last = significant.find_last_not_of('0');
    significant.erase(last == std::string::npos ? 0 : last + 1);
    Check(significant.size() <= 15, "more than 15 significant digits", text);
}

// A result text reads back through ReadNumber to the number it shows. Only a
// value that rounds to 1.79769313486232E+308 shows a number just beyond the
// largest double, which reads as an infinity.
void CheckResultText(const std::string& text) {
    CheckShape(text);
    const double read = ReadNumber(text);
    if (std::isinf(read)) {
        const std::string_view magnitude(text.data() + (text[0] == '-' ? 1 : 0),
                                         text.size() - (text[0] == '-' ? 1 : 0));
        Check(magnitude == "1.79769313486232E+308", "result text reads as an infinity", text);
        Check(std::signbit(read) == (text[0] == '-'), "infinity of the wrong sign", text);
        return;
    }
    Check(NumberText(read) == text, "result text does not read back to itself", text);
}

// NumberText of any double: the value rounded to 15 significant digits.
void CheckNumberText(double value) {
    const std::string text = NumberText(value);
    if (!std::isfinite(value)) {
        Check(text.empty(), "text for a non-finite value", text);
        return;
    }
    CheckResultText(text);
    Check(ReadNumber(text) == RoundedTo15Digits(value), "text is not the value to 15 digits", text);
}

void CheckReadNumber(const std::string& text) {
    const double value = ReadNumber(text);
    Check(!std::isnan(value), "ReadNumber gave NaN", text);
    // Made of blanks, digits, points, signs and e's only, a text reads exactly
    // as strtod reads it: the same longest number, correctly rounded, with the
    // same signed zeros and infinities. (The fuzzer keeps the "C" locale.)
    if (text.find_first_not_of(" \t0123456789.eE+-") == std::string::npos) {
        Check(SameDouble(value, std::strtod(text.c_str(), nullptr)), "strtod reads it otherwise",
              text);
    }
    // A character that cannot continue a number ends it.
    Check(SameDouble(ReadNumber(text + "x"), value), "appended text changed it", text);
    // A minus sign in front of a number negates it, zeros and infinities included.
    if (!text.empty() &&
        (IsDigit(text[0]) || (text.size() > 1 && text[0] == '.' && IsDigit(text[1])))) {
        Check(SameDouble(ReadNumber("-" + text), -value), "minus sign misread", text);
    }
    CheckNumberText(value);
}

// Faults that the numbers ReadNumber yields can cause: no NaN ever arises, and
// a division by zero is exactly a height of zero at the first value that
// divides by it.
void CheckFault(const CalculationFault& fault, double height, int firstDivision) {
    Check(fault.kind != FaultKind::InvalidOperation, "invalid operation");
    Check((fault.kind == FaultKind::DivisionByZero) ==
              (height == 0.0 && fault.value == firstDivision),
          "division by zero misjudged");
}

void CheckRoom(const std::string& height, const std::string& width, const std::string& length) {
    const double h = ReadNumber(height);
    std::optional<RoomResults> first;
    for (const std::optional<UnitSystem> unit :
         {std::optional<UnitSystem>{}, std::optional{UnitSystem::Meter},
          std::optional{UnitSystem::Foot}}) {
        const RoomResults results = RoomCalculation(height, width, length, unit);
        Check(results.fault.has_value() == (results.end == RoomResults::End::Fault),
              "room fault and end disagree");
        switch (results.end) {
            case RoomResults::End::Fault: {
                const int value = results.fault->value;
                Check(value >= 1 && value <= 8, "room fault value out of range");
                Check(results.texts.size() == static_cast<std::size_t>(value < 3 ? value - 1 : 2),
                      "room texts past a failed value");
                CheckFault(*results.fault, h, 5);
                break;
            }
            case RoomResults::End::NoUnit:
                Check(!unit && results.texts.size() == 2, "room without a unit");
                break;
            case RoomResults::End::Completed:
                Check(unit && results.texts.size() == 5, "completed room");
                break;
        }
        // A height of zero always stops the calculation, at the latest where
        // it divides by the height.
        if (h == 0.0) Check(results.fault && results.fault->value <= 5, "zero height passed");
        for (const std::string& text : results.texts) CheckResultText(text);

        // The unit only chooses the last three results.
        if (!first) {
            first = results;
            continue;
        }
        Check(results.fault == first->fault, "room fault depends on the unit");
        for (std::size_t i = 0; i < 2 && i < results.texts.size(); ++i) {
            Check(results.texts[i] == first->texts[i], "room text depends on the unit",
                  results.texts[i]);
        }
    }
}

void CheckEmployees(const std::string& employees, const std::string& height) {
    const double h = ReadNumber(height);
    for (const UnitSystem unit : {UnitSystem::Meter, UnitSystem::Foot}) {
        const EmployeeResults results = EmployeeCalculation(employees, height, unit);
        Check(results.texts.size() <= 3, "too many employee texts");
        Check(results.fault.has_value() == (results.texts.size() < 3),
              "employee fault and texts disagree");
        if (results.fault) {
            Check(results.fault->value == static_cast<int>(results.texts.size()) + 1,
                  "employee texts past a failed value");
            CheckFault(*results.fault, h, 2);
        }
        if (h == 0.0) Check(results.fault && results.fault->value <= 2, "zero height passed");
        for (const std::string& text : results.texts) CheckResultText(text);
    }
}

void Run(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::string texts[3];
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? input.find('\0', start) : std::string_view::npos;
        texts[i] =
            std::string(input.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    for (const std::string& text : texts) CheckReadNumber(text);
    CheckRoom(texts[0], texts[1], texts[2]);
    CheckEmployees(texts[0], texts[1]);

    for (std::size_t i = 0; i + 8 <= size && i / 8 < kMaxBitPatterns; i += 8) {
        double value = 0;
        std::memcpy(&value, data + i, sizeof value);
        CheckNumberText(value);
    }

    if (!input.empty()) {
        static std::string longText;  // kept, so that each run only copies
        longText.clear();
        while (longText.size() < kLongTextSize) longText.append(input);
        Check(!std::isnan(ReadNumber(longText)), "ReadNumber gave NaN for a long text");
    }
}

}  // namespace
}  // namespace tarvene

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tarvene::Run(data, size);
    } catch (const std::exception& error) {
        tarvene::Fail("exception", error.what());
    }
    return 0;
}
