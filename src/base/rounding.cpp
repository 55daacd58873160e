#include "base/rounding.h"

#include "base/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zirn {

namespace {

constexpr std::array powersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A double holds 15 decimal digits; what differs beyond them is representation error.
constexpr double relativeNoise = 2e-15;
constexpr double noFractionLeft = 1e14;
/// Of a figure converted from a shown unit.
constexpr int convertedDigits = 12;

double roundDecimal(double value, int decimals, bool halvesToEven)
{
    const double scale = powersOfTen[static_cast<std::size_t>(std::clamp(decimals, 0, 15))];
    const double scaled = std::abs(value) * scale;
    if (!(scaled < noFractionLeft))
        return value;

    double whole = std::floor(scaled);
    const double pastHalf = scaled - whole - 0.5;
    const bool isHalf = std::abs(pastHalf) <= scaled * relativeNoise;
    if (isHalf ? !halvesToEven || std::fmod(whole, 2) != 0 : pastHalf > 0)
        whole += 1;
    return whole == 0 ? 0 : std::copysign(whole / scale, value);
}

} // namespace

double roundTo(double value, int decimals)
{
    return roundDecimal(value, decimals, false);
}

double roundEven(double value, int decimals)
{
    return roundDecimal(value, decimals, true);
}

int toInteger(double value)
{
    constexpr double limit = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(roundEven(value), -limit, limit));
}

double inBaseUnit(double shown, double factor)
{
    const double base = shown / factor;
    if (factor == 1 || base == 0 || !std::isfinite(base))
        return base;
    const int decimals = convertedDigits - 1 - static_cast<int>(std::floor(std::log10(std::abs(base))));
    // Beyond the decimals that rounding reaches, the figure is too small for a count to turn on it.
    if (decimals < 0 || decimals > 15)
        return base;
    // Only a figure that shows again as `shown`, to the fifteen digits that the files write, is taken: 92 m
    // for 301,852 ft, not 0,33221578787 m for 1,09 ft, which 3,281 ft/m would give back as 1,09000000000147.
    const double taken = roundTo(base, decimals);
    return formatNumber(taken * factor) == formatNumber(shown) ? taken : base;
}

} // namespace zirn
