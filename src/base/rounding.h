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

/// The base-unit value of a figure shown in a unit of `factor` shown units per base unit: the quotient to
/// twelve significant digits, where that figure converted again shows as `shown` does, else the quotient.
/// Dividing leaves a few units in the sixteenth digit, so that 301,852 ft would be 91,99999999999999 m and a
/// count or a strict test on it would differ from the one on 92 m; twelve digits lie far above that noise
/// and keep a micrometre in a million metres. Every road from a shown unit to the base unit (typing, reading
/// a file) takes it, so that a figure typed in one unit and the same figure in another give one design, and
/// a file writes the figure shown again. A factor of 1 changes nothing.
double inBaseUnit(double shown, double factor);

} // namespace zirn
