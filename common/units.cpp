/*
 * Maps a unit system to its per-employee air-space minimum and its caption words. Each function
 * treats any value other than Meter as Foot.
 */
#include "common/units.h"

#include "common/numbers.h"

namespace tarvene {

double PerEmployeeVolume(UnitSystem unit) {
    return unit == UnitSystem::Meter ? 11.0 : 388.4613;
}

std::string PerEmployeeVolumeText(UnitSystem unit) {
    return unit == UnitSystem::Meter ? "11" : NumberText(PerEmployeeVolume(UnitSystem::Foot));
}

UnitCaptions CaptionsFor(UnitSystem unit) {
    if (unit == UnitSystem::Meter) return {"m", "meter", "cubic meter", "meter square"};
    return {"ft", "foot", "cubic foot", "foot square"};
}

}  // namespace tarvene
