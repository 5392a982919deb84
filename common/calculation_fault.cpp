/*
 * Decides whether a calculated value failed and why, then words that kind as the sentence shown to
 * the user; FaultMessage only words the kind it is given.
 */
#include "common/calculation_fault.h"

#include <cmath>

namespace tarvene {

std::optional<FaultKind> TestValue(std::initializer_list<double> operands, double result,
                                   std::optional<double> divisor) {
    for (const double operand : operands) {
        if (std::isnan(operand)) return FaultKind::InvalidOperation;
        if (std::isinf(operand)) return FaultKind::Overflow;
    }
    if (std::isnan(result)) return FaultKind::InvalidOperation;
    if (std::isinf(result)) {
        // A zero divisor matters only when the result is infinite; 0/0 gives NaN and is already
        // reported above as an invalid operation.
        if (divisor && *divisor == 0.0) return FaultKind::DivisionByZero;
        return FaultKind::Overflow;
    }
    return std::nullopt;
}

std::string FaultMessage(FaultKind kind) {
    switch (kind) {
        case FaultKind::DivisionByZero:
            return "The height reads as zero, so the results that divide by the height cannot be "
                   "calculated. Type the actual height as a number.";
        case FaultKind::Overflow:
            return "A result is too large to calculate. Type smaller numbers, or a height that "
                   "is not so close to zero.";
        case FaultKind::InvalidOperation:
            // InvalidOperation leaves the switch for the general sentence below, which also serves
            // any value outside the three kinds.
            break;
    }
    return "The results could not be calculated from these numbers.";
}

}  // namespace tarvene
