/*
 * Checks decimal rounding, the conversion of a shown figure to its base unit, and the reading and
 * writing of numbers with a decimal comma. Each test compares literals with exact results, so a
 * difference in a double's last bit fails. The reading and writing tests run once under each entry
 * of locales, which a DefaultLocale puts in force for that pass, and expect the same results under
 * all of them.
 */
#include "base/numbers.h"
#include "base/rounding.h"
#include "support/sample_data.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

namespace zirn {

namespace {

/// Numbers are read and written alike whatever the program's locale: the system's, or one of its languages.
const QLocale locales[]{QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                        QLocale(QLocale::Portuguese, QLocale::Brazil),
                        QLocale(QLocale::Spanish, QLocale::Spain)};

// Holds a default locale in force for one scope. It must be a named object: an unnamed temporary
// would put the old locale back at the end of its own statement.
struct DefaultLocale {
    // The member is initialised before the body runs, so antes takes the default that was in force
    // before setDefault replaces it.
    explicit DefaultLocale(const QLocale& locale) : antes(QLocale()) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(antes); }
    QLocale antes;
};

} // namespace

TEST(Rounding, HalvesAreThoseOfTheDecimalValue)
{
    // A half is judged on the decimal figure, not on the double: 2.675 is stored slightly below
    // the half, yet both ways give 2.68. They part at 1.005, where away gives 1.01 and even keeps
    // 1.0, since 0 is the even digit. 2.6749999 is no half and goes down.
    const struct {
        double value;
        int decimals;
        double away;
        double even;
    } cases[]{
        {2.675, 2, 2.68, 2.68}, {1.005, 2, 1.01, 1.0},  {-1.005, 2, -1.01, -1.0},   {2.5, 0, 3, 2},
        {3.5, 0, 4, 4},         {0.285, 2, 0.29, 0.28}, {2.6749999, 2, 2.67, 2.67}, {1e300, 2, 1e300, 1e300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundTo(c.value, c.decimals), c.away) << c.value;
        EXPECT_EQ(roundEven(c.value, c.decimals), c.even) << c.value;
    }
    // A figure past int's range stops at the limit, and a NaN gives 0; a plain cast of either is
    // undefined in C++.
    EXPECT_EQ(toInteger(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(toInteger(std::nan("")), 0);
}

TEST(Rounding, AFigureConvertedFromAShownUnitIsItsBaseFigureToTwelveDigits)
{
    // The foot's factor: 301,852 ft divided back falls a binary digit short of 92 m. A figure whose twelve
    // digits would not show again as typed keeps the quotient.
    ASSERT_NE(301.852 / 3.281, 92.0);
    struct Caso {
        double shown;
        double factor;
        double base;
    };
    // With a factor of 1 the figure keeps all its fifteen digits: twelve would leave
    // 12.3456789012.
    const Caso casos[]{
        {301.852, 3.281, 92},
        {275.604, 3.281, 84},
        {303.00035, 3.281, 92.35},
        {4.92, 3.281, 4.92 / 3.281},
        {1.09, 3.281, 1.09 / 3.281},
        {999999999, 3.281, 999999999 / 3.281},
        {1e-7, 3.281, 1e-7 / 3.281},
        {-3.281, 3.281, -1},
        {12.3456789012345, 1, 12.3456789012345},
        {0, 3.281, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(inBaseUnit(c.shown, c.factor), c.base) << c.shown;
}

TEST(Numbers, Reading)
{
    // The last separator is the decimal one and those before it are dropped, so "1,2.3" means
    // 12.3. The strict reading refuses such a text, and also "1/2", of which parseNumber takes the
    // leading 1. Empty, "nan" and overflowing texts mean 0.
    const struct {
        QString text;
        QString normalised;
        double meant;
        bool strict;
        // Closing zeros count: "220,650" has three, though its value is 220.65.
        int decimals; ///< as typed
    } cases[]{
        {"1.234,5", "1234.5", 1234.5, false, 1},
        {"12,", "12.0", 12, true, 1},
        {",5", ".5", 0.5, true, 1},
        {"1,2.3", "12.3", 12.3, false, 1},
        {"220,650", "220.650", 220.65, true, 3},
        {" -7 ", " -7 ", -7, true, 0},
        {"1/2", "1/2", 1, false, 0},
        {"", "", 0, false, 0},
        {"nan", "nan", 0, false, 0},
        {"1e999", "1e999", 0, false, 0},
    };
    for (const QLocale& locale : locales) {
        const DefaultLocale emForca(locale);
        SCOPED_TRACE(locale.name().toStdString());
        for (const auto& c : cases) {
            EXPECT_EQ(normalizarNumeroDigitado(c.text), c.normalised);
            EXPECT_EQ(parseNumber(c.text), c.meant) << c.text;
            EXPECT_EQ(strictNumber(c.text).has_value(), c.strict) << c.text;
            EXPECT_EQ(casasDigitadas(c.text), c.decimals) << c.text;
        }
        // Unlike parseNumber, this one stops at the comma.
        EXPECT_EQ(leadingNumber("2,5"), 2);
    }
}

TEST(Numbers, Writing)
{
    for (const QLocale& locale : locales) {
        const DefaultLocale emForca(locale);
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_EQ(formatFixed(2.675, 2), "2,68");
        // A figure that rounds to zero loses its minus.
        EXPECT_EQ(formatFixed(-0.001, 2), "0,00");
        EXPECT_EQ(formatFixed(INFINITY, 2), "-");
        EXPECT_EQ(formatTrimmed(100, 0), "100");
        EXPECT_EQ(formatTrimmed(100.004, 2), "100");
        EXPECT_EQ(formatGrouped(-123456.5, 2), "-123.456,50");
        EXPECT_EQ(formatGrouped(850, 0), "850");
        EXPECT_EQ(formatNumber(0.1 + 0.2), "0,3");
        // Two decimals would show only 0,00 here, so the three significant digits decide.
        EXPECT_EQ(formatSignificant(0.002778, 2, 3), "0,00278");
        // A positive figure has a blank where the minus would stand, a decimal point, and no zero
        // before it.
        EXPECT_EQ(formatSigned(0.5), " .5");
        EXPECT_EQ(formatSigned(-12), "-12");
        EXPECT_EQ(formatInFull(14.2 * 0.03937), "0.559054");
        EXPECT_EQ(formatInFull(2 * 0.0044027), "0.0088054");
        // Past fifteen significant digits a double's binary form leaves residue, never shown: the square of
        // 999999999 ft, by way of metres, is the double 999999998000000128.
        EXPECT_EQ(formatFixed(999999998000000128.0, 0), "999999998000000000");
        EXPECT_EQ(formatNumber(999999998000000128.0), "999999998000000000");
        EXPECT_EQ(formatGrouped(999999998000000128.0, 2), "999.999.998.000.000.000,00");
        EXPECT_EQ(formatFixed(-1234567890123456.7, 1), "-1234567890123460,0");
        // Fifteen digits leave 123456789,123457; zeros fill the rest of the ten decimals.
        EXPECT_EQ(formatFixed(123456789.123456789, 10), "123456789,1234570000");
        EXPECT_EQ(formatFixed(999999999999999.9, 0), "1000000000000000");
    }
}

} // namespace zirn
