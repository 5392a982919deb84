#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/calculation_fault.h"
#include "common/ui/controls.h"
#include "common/units.h"

namespace tarvene::ui {

// The unit selected by a window's two option buttons, the first one first;
// none when neither is selected.
std::optional<UnitSystem> SelectedUnit(const OptionButton* meter, const OptionButton* foot);

// Writes a calculation's texts into its result labels in order, then, if a
// value failed, tells the user why. The labels past the texts keep theirs.
void ShowResults(const std::vector<std::string>& texts, const std::vector<Label*>& labels,
                 const std::optional<CalculationFault>& fault);

// Calls `write` with the unit of an option button each time the user selects
// it. (A button that is being cleared writes nothing.)
void OnUnitSelected(OptionButton* meter, OptionButton* foot,
                    const std::function<void(UnitSystem)>& write);

// Writes one unit's captions into a window's unit labels, in the order given.
void WriteCaptions(const std::vector<Label*>& labels, const QStringList& texts);

}  // namespace tarvene::ui
