#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace tarvene {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Significant digits kept for the conversion. Telling apart the two doubles
// nearest to a decimal number needs at most 768 of its digits; beyond that
// only whether a further digit is nonzero matters.
constexpr std::size_t kKeptDigits = 800;

// Exponents are added up no further than this; anything beyond is far outside
// the double range either way.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// Bounds on the decimal exponent E of a number 0.d1d2... * 10^E with d1 != 0:
// above kOverflowExponent it exceeds the largest double, below
// kUnderflowExponent it is less than half the smallest subnormal.
constexpr std::int64_t kOverflowExponent = 310;
constexpr std::int64_t kUnderflowExponent = -330;

}  // namespace

double ReadNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The number is 0.<digits> * 10^exponent, with <digits> starting at the
    // first nonzero digit. Digits beyond kKeptDigits only leave a trace in
    // `sticky`, so the text is scanned once and the conversion below always
    // sees a short text.
    std::string digits;
    bool sticky = false;
    bool anyDigit = false;
    bool seenPoint = false;
    std::int64_t exponent = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                if (seenPoint) --exponent;
                continue;
            }
            if (!seenPoint) ++exponent;
            if (digits.size() < kKeptDigits) {
                digits.push_back(c);
            } else if (c != '0') {
                sticky = true;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0.0;

    // An exponent counts only where at least one digit follows the e and its sign.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            std::int64_t written = 0;
            for (; j < n && IsDigit(text[j]); ++j) {
                if (written < kExponentCap) written = written * 10 + (text[j] - '0');
            }
            exponent += negativeExponent ? -written : written;
        }
    }

    const double zero = negative ? -0.0 : 0.0;
    const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    if (digits.empty() || exponent < kUnderflowExponent) return zero;
    if (exponent > kOverflowExponent) return infinity;

    // Shorten the tail to one nonzero digit: it still rounds the same way.
    if (sticky) digits.push_back('1');
    std::string normalized = "0." + digits + "e";
    char exponentText[24];
    const auto written = std::to_chars(exponentText, exponentText + sizeof exponentText, exponent);
    normalized.append(exponentText, written.ptr);

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (error == std::errc::result_out_of_range) return exponent > 0 ? infinity : zero;
    if (error != std::errc{} || end != normalized.data() + normalized.size()) return zero;
    return negative ? -value : value;
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return "0";

    // Round to 15 significant digits: "[-]d.ddddddddddddddde[+-]dd[d]".
    char buffer[40];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    if (error != std::errc{}) return {};
    const std::string_view rounded(buffer, static_cast<std::size_t>(end - buffer));

    const bool negative = rounded.front() == '-';
    const std::size_t mark = rounded.find('e');
    std::string digits;
    for (const char c : rounded.substr(negative ? 1 : 0, mark - (negative ? 1 : 0))) {
        if (IsDigit(c)) digits.push_back(c);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    int exponent = 0;
    for (const char c : rounded.substr(mark + 2)) exponent = exponent * 10 + (c - '0');
    if (rounded[mark + 1] == '-') exponent = -exponent;

    std::string text = negative ? "-" : "";
    if (exponent < -5 || exponent >= 15) {
        text += digits.front();
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole);
            text += '.';
            text.append(digits, whole);
        }
    }
    return text;
}

}  // namespace tarvene
