#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calculation_fault.h"
#include "common/units.h"

namespace tarvene {

// Outcome of one "CALCULATE" on the employee-basis window.
struct EmployeeResults {
    // Texts for Label25..Label27 in that order: 0 to 3 of them.
    std::vector<std::string> texts;
    std::optional<CalculationFault> fault;  // set when fewer than three texts
};

// Reads the employee count N and the height H with ReadNumber and computes,
// in order: 1 required volume N*k, 2 area per employee k/H, 3 area for all
// (N*k)/H. Each value is tested before it is kept; the first failure stops.
EmployeeResults EmployeeCalculation(std::string_view employees, std::string_view height,
                                    UnitSystem unit);

}  // namespace tarvene
