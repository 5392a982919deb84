/*
 * Ties the calculation code to a window's controls: reads the chosen unit from two option buttons,
 * writes results and unit captions into labels, and reports a fault after the results. It keeps no
 * state.
 */
#include "common/ui/calculation_binding.h"

#include "common/ui/message.h"

namespace tarvene::ui {

std::optional<UnitSystem> SelectedUnit(const OptionButton* meter, const OptionButton* foot) {
    if (meter->Value()) return UnitSystem::Meter;
    if (foot->Value()) return UnitSystem::Foot;
    return std::nullopt;
}

void ShowResults(const std::vector<std::string>& texts, const std::vector<Label*>& labels,
                 const std::optional<CalculationFault>& fault) {
    // Extra texts or extra labels are skipped; the shorter list sets the count.
    for (std::size_t i = 0; i < texts.size() && i < labels.size(); ++i) {
        labels[i]->SetCaption(QString::fromStdString(texts[i]));
    }
    if (fault) ShowMessage(QString::fromStdString(FaultMessage(fault->kind)));
}

void OnUnitSelected(OptionButton* meter, OptionButton* foot,
                    const std::function<void(UnitSystem)>& write) {
    // Toggled fires on both buttons when the selection moves; testing Value() lets only the newly
    // selected one call write, so each change writes once.
    QObject::connect(meter, &QAbstractButton::toggled, meter, [meter, write] {
        if (meter->Value()) write(UnitSystem::Meter);
    });
    QObject::connect(foot, &QAbstractButton::toggled, foot, [foot, write] {
        if (foot->Value()) write(UnitSystem::Foot);
    });
}

void WriteCaptions(const std::vector<Label*>& labels, const QStringList& texts) {
    for (qsizetype i = 0; i < texts.size() && i < static_cast<qsizetype>(labels.size()); ++i) {
        labels[static_cast<std::size_t>(i)]->SetCaption(texts[i]);
    }
}

}  // namespace tarvene::ui
