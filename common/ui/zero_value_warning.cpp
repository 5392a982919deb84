/*
 * Warns about zero inputs: each change signal of the box re-reads its whole text, and a zero
 * reading sends the warning through ShowMessage.
 */
#include "common/ui/zero_value_warning.h"

#include "common/numbers.h"
#include "common/ui/controls.h"
#include "common/ui/message.h"

namespace tarvene::ui {

bool ZeroValueWarningDue(std::string_view text) {
    const double value = ReadNumber(text);
    return !(value < 0) && !(value > 0);
}

void WarnWhenZero(TextBox* box, const QString& warning) {
    QObject::connect(box, &TextBox::change, box, [box, warning] {
        if (ZeroValueWarningDue(box->text().toStdString())) ShowMessage(warning);
    });
}

}  // namespace tarvene::ui
