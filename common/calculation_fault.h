#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace tarvene {

// Why a calculation stopped at one of its values.
enum class FaultKind { InvalidOperation, DivisionByZero, Overflow };

struct CalculationFault {
    int value = 0;  // the value (numbered as the calculation numbers them) that failed
    FaultKind kind = FaultKind::Overflow;
    bool operator==(const CalculationFault&) const = default;
};

// The test every calculated value passes before anything is written for it.
// `operands` are the doubles the value was computed from (its intermediate
// products included), `result` the value rounded to a double, `divisor` the
// divisor when the last step divided.
// With finite operands a non-finite result is exactly the case where the
// computation raised an invalid operation, a division by zero or an overflow:
// NaN is an invalid operation, an infinity from a zero divisor a division by
// zero, any other infinity an overflow. An infinite operand (a typed number
// beyond the double range) fails the first value that uses it as an overflow,
// a NaN operand as an invalid operation, whatever the result; operands are
// looked at before the result. Underflow and inexact results pass.
std::optional<FaultKind> TestValue(std::initializer_list<double> operands, double result,
                                   std::optional<double> divisor = std::nullopt);

// What the user is told after the labels before the fault were written.
std::string FaultMessage(FaultKind kind);

}  // namespace tarvene
