#pragma once

#include <QString>
#include <string_view>

namespace tarvene::ui {

class TextBox;

// True when the text reads as a number that is neither below nor above zero:
// zero, negative zero, or not a number. Negative numbers are not warned about.
bool ZeroValueWarningDue(std::string_view text);

// After every change of the box's text, shows `warning` when the whole text
// reads as zero. Nothing else: the text, the focus and the results stay.
void WarnWhenZero(TextBox* box, const QString& warning);

}  // namespace tarvene::ui
