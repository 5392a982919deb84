#pragma once

#include <string>
#include <string_view>

namespace tarvene {

// The unit the user works in. Each window holds its choice in its two option
// buttons; everything else asks them.
enum class UnitSystem { Meter, Foot };

// Minimum air space per employee: 11 cubic meters, or 388.4613 cubic feet.
double PerEmployeeVolume(UnitSystem unit);

// The per-employee minimum as its label shows it: the whole number "11" for
// meters, NumberText(388.4613) for feet.
std::string PerEmployeeVolumeText(UnitSystem unit);

// The unit words written beside inputs and results.
struct UnitCaptions {
    std::string_view lengthShort;  // main window: "m" / "ft"
    std::string_view length;       // employee window: "meter" / "foot"
    std::string_view volume;       // "cubic meter" / "cubic foot"
    std::string_view area;         // "meter square" / "foot square"
};

UnitCaptions CaptionsFor(UnitSystem unit);

}  // namespace tarvene
