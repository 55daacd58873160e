#pragma once

namespace zirn {

// Both round the decimal value that a double stands for: 2.675 is a half, although the nearest double
// lies just below it. `decimals` runs from 0 to 15.

/// Halves away from zero, as a number is rounded when it is shown.
double roundTo(double value, int decimals = 0);

/// Halves to the even digit.
double roundEven(double value, int decimals = 0);

/// The nearest whole number, halves to the even one. Saturates, and gives 0 for NaN.
int toInteger(double value);

} // namespace zirn
