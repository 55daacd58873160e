#include "catalogue/familias.h"

#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn {

TEST(Familias, StagesAreCutFromTheModelName)
{
    const struct {
        const char *familia, *modelo, *estagios;
    } cases[]{
        {"FAM05", "ABC-12314 X", "14"}, {"FAM05", "ABC-1234 X", "4"}, {"FAM06", "ABC-12314 X", "1"},
        {"FAM10", "SE4-10E12", "12"},   {"FAM10", "S4e9", "S4e9"},    {"FAM12", "ABCDEFGHIJ3K", "3"},
        {"FAM13", "AB2", "2"},          {"FAM01", "ABC-12314 X", ""}, {"fam05", "ABC-12314 X", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeroEstagios(familiaDe(c.familia), c.modelo), c.estagios) << c.familia << c.modelo;
}

/// The curves window shows a power chart for the electric pump families with a power curve, FAM01, FAM04 to
/// FAM09, and an efficiency chart for those and FAM10; the others, and an unknown code, show neither.
TEST(Familias, ThePowerAndEfficiencyChartsBelongToTheirFamilies)
{
    const QStringList potencia{"FAM01", "FAM04", "FAM05", "FAM06", "FAM07", "FAM08", "FAM09"};
    for (int n = 1; n <= 18; ++n) {
        const QString codigo = QString("FAM%1").arg(n, 2, 10, QChar('0'));
        const Familia& familia = familiaDe(codigo);
        EXPECT_EQ(familia.graficoPotencia, potencia.contains(codigo)) << codigo.toStdString();
        EXPECT_EQ(familia.graficoRendimento, potencia.contains(codigo) || codigo == "FAM10")
            << codigo.toStdString();
        // The pumps, FAM01 to FAM10, run on electric motors; the engines and the vehicle equipment do not.
        EXPECT_EQ(familia.eletrica, n <= 10) << codigo.toStdString();
    }
}

} // namespace zirn
