#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calculation_fault.h"
#include "common/units.h"

namespace tarvene {

// Outcome of one "CALCULATE" on the main window.
struct RoomResults {
    enum class End { Completed, NoUnit, Fault };

    // Texts for Label9..Label13 in that order: 0, 1, 2 or 5 of them.
    std::vector<std::string> texts;
    End end = End::Completed;
    std::optional<CalculationFault> fault;  // set when end == Fault
};

// Reads height, width and length with ReadNumber and computes, in order:
//   1 volume (H*W)*L, 2 floor area W*L, 3/4 employees volume/k (meter, foot),
//   5 area per employee 11/H, 6 area for all v3*v5, 7 388.4613/H, 8 v4*v7.
// Each value is tested before it is kept; the first failure stops the rest.
RoomResults RoomCalculation(std::string_view height, std::string_view width,
                            std::string_view length, std::optional<UnitSystem> unit);

}  // namespace tarvene
