#pragma once

#include <string>
#include <string_view>

namespace tarvene {

// Reads the number at the start of a text box's text, whatever the process
// locale: leading blanks and tabs, an optional sign, digits with at most one
// ".", and an exponent (e or E, optional sign, digits) where digits follow it.
// The longest such prefix is the number; a text with none reads as 0.
// Beyond the double range the result is the infinity of the sign; below the
// smallest subnormal, a zero of the sign. Runs in time linear in the text.
double ReadNumber(std::string_view text);

// Turns a finite result into the text of a result label: the general form with
// up to 15 significant digits, no trailing zeros and "." as decimal point in
// every locale. Magnitudes from 1e-5 up to below 1e15 are written plainly
// ("0.0001", "123456789012345"); others in exponent form with an upper-case E,
// a sign and at least two exponent digits ("1E+20", "1.5E-07", "1.79769313486232E+308").
// The form is chosen after rounding, so 999999999999999.5 is "1E+15".
// Zero, negative zero included, is "0"; "-0" never appears. An infinity or a
// NaN, which the calculations never pass, gives the empty text.
std::string NumberText(double value);

}  // namespace tarvene
