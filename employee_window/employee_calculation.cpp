/*
 * Turns the employee window's two input texts into up to three result texts. On the first bad
 * value it records that value's position (1, 2 or 3) and its kind of fault.
 */
#include "employee_window/employee_calculation.h"

#include "common/numbers.h"

namespace tarvene {

EmployeeResults EmployeeCalculation(std::string_view employees, std::string_view height,
                                    UnitSystem unit) {
    const double n = ReadNumber(employees);
    const double h = ReadNumber(height);
    const double k = PerEmployeeVolume(unit);

    EmployeeResults results;
    // Returns true only when TestValue reported a fault, after storing it; the caller then returns
    // the results with the texts gathered so far.
    const auto failed = [&results](int value, std::optional<FaultKind> kind) {
        if (!kind) return false;
        results.fault = CalculationFault{value, *kind};
        return true;
    };

    // Example in meters: N = 4 and H = 2.75 give volume 4 * 11 = 44, area each 11 / 2.75 = 4 and
    // area for all 44 / 2.75 = 16.
    const double volume = n * k;
    if (failed(1, TestValue({n, k}, volume))) return results;
    results.texts.push_back(NumberText(volume));

    const double areaEach = k / h;
    if (failed(2, TestValue({k, h}, areaEach, h))) return results;
    results.texts.push_back(NumberText(areaEach));

    // The area for all is the volume divided by H, not N times the area each.
    const double areaAll = volume / h;
    if (failed(3, TestValue({volume, h}, areaAll, h))) return results;
    results.texts.push_back(NumberText(areaAll));
    return results;
}

}  // namespace tarvene
