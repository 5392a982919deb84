/*
 * Turns the three dimension texts into the texts for the main window's result labels. All eight
 * values are computed and tested in a fixed order, whatever the unit, and the first failed test
 * ends the run with that value's number and fault kind. Only a run with no fault and a unit gets
 * all five texts. For H=11, W=2, L=3 in meters, the values are volume 66, floor area 6, employees
 * 66/11=6, area each 11/11=1 and area for all 6*1=6.
 */
#include "main_window/room_calculation.h"

#include "common/numbers.h"

namespace tarvene {

RoomResults RoomCalculation(std::string_view height, std::string_view width,
                            std::string_view length, std::optional<UnitSystem> unit) {
    const double h = ReadNumber(height);
    const double w = ReadNumber(width);
    const double l = ReadNumber(length);
    const double meterVolume = PerEmployeeVolume(UnitSystem::Meter);
    const double footVolume = PerEmployeeVolume(UnitSystem::Foot);

    RoomResults results;
    // Records the first fault and reports true so the caller can return at once. Texts already
    // pushed stay, so a fault at value 1 leaves 0 texts, one at value 2 leaves 1, and one at
    // values 3 to 8 leaves 2.
    const auto failed = [&results](int value, std::optional<FaultKind> kind) {
        if (!kind) return false;
        results.end = RoomResults::End::Fault;
        results.fault = CalculationFault{value, *kind};
        return true;
    };

    // The product H*W is tested with the volume, so that an overflow there is
    // reported as one even when L is 0.
    const double area = h * w;
    const double volume = area * l;
    if (failed(1, TestValue({h, w, area, l}, volume))) return results;
    results.texts.push_back(NumberText(volume));

    const double floorArea = w * l;
    if (failed(2, TestValue({w, l}, floorArea))) return results;
    results.texts.push_back(NumberText(floorArea));

    const double meterEmployees = volume / meterVolume;
    // The third argument is the divisor, so a zero divisor is named DivisionByZero rather than
    // Overflow.
    if (failed(3, TestValue({volume}, meterEmployees, meterVolume))) return results;
    const double footEmployees = volume / footVolume;
    if (failed(4, TestValue({volume}, footEmployees, footVolume))) return results;
    const double meterAreaEach = meterVolume / h;
    // A height that is empty, unreadable or 0 reads as 0 and fails here, after the volume and
    // floor area are kept.
    if (failed(5, TestValue({h}, meterAreaEach, h))) return results;
    const double meterAreaAll = meterEmployees * meterAreaEach;
    if (failed(6, TestValue({meterEmployees, meterAreaEach}, meterAreaAll))) return results;
    const double footAreaEach = footVolume / h;
    if (failed(7, TestValue({h}, footAreaEach, h))) return results;
    const double footAreaAll = footEmployees * footAreaEach;
    if (failed(8, TestValue({footEmployees, footAreaEach}, footAreaAll))) return results;

    // The foot values are tested even in a meter run, so a foot overflow still fails it.
    if (!unit) {
        results.end = RoomResults::End::NoUnit;
        return results;
    }
    const bool meter = *unit == UnitSystem::Meter;
    results.texts.push_back(NumberText(meter ? meterEmployees : footEmployees));
    results.texts.push_back(NumberText(meter ? meterAreaEach : footAreaEach));
    results.texts.push_back(NumberText(meter ? meterAreaAll : footAreaAll));
    return results;
}

}  // namespace tarvene
