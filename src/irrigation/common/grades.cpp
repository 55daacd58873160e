/*
 * Turns pumps at their operating points into headings and rows of ready text, so that a view only
 * has to place the strings. Catalogue facts come from the row that `BombaAceita::bomba` points to,
 * calculated figures from the operating point itself. Flows and heads arrive in m³/h and m and are
 * multiplied by the factors of the chosen units just before formatting, while powers stay in cv.
 */
#include "irrigation/common/grades.h"

#include "base/numbers.h"

namespace zirn::irrigation {

namespace {

// The order has to follow the cells that `gradeSelecao` pushes: nothing but position ties a
// heading to its column.
constexpr Texto titulosSelecao[]{
    same("Modelo"),
    {"Potência\n(cv)", "Potencia\n(cv)"},
    {"Sucção\n(pol)", "Succión\n(pol)"},
    {"Recalque\n(pol)", "Descarga\n(pol)"},
    same("Monofásico"),
    same("Trifásico"),
    {"Diâmetro do\nRotor (mm)", "Diámetro del\nimpulsor(mm)"},
    {"Rendimento\n(%)", "Rendimiento\n(%)"},
};

QString comUnidade(const QString& titulo, const QString& unidade)
{
    return titulo + "\n(" + unidade + ')';
}

} // namespace

Grade gradeSelecao(std::span<const BombaAceita> bombas, Idioma idioma)
{
    Grade grade;
    for (const Texto& titulo : titulosSelecao)
        grade.titulos << titulo(idioma);
    for (const BombaAceita& aceita : bombas) {
        // The pointer is followed unchecked here and in the other grids, so an entry needs its
        // catalogue row set. An empty span gives a grid with headings alone.
        const ModeloBomba& bomba = *aceita.bomba;
        grade.linhas.push_back({bomba.modelo, textoPotenciaNominal(bomba), bomba.bitSuccao, bomba.bitRecalque,
                                bomba.monofasico, bomba.trifasico, bomba.textoDiametroRotor,
                                formatFixed(aceita.rendimento, 1)});
    }
    return grade;
}

Grade gradeResumoTotal(std::span<const BombaAceita> bombas, Projeto projeto, const Unidades& unidades,
                       Idioma idioma)
{
    const LinhaUnidadeVazao& vazao = unidades.deVazao();
    const QString pressao = unidades.deAltura().pressao(idioma);
    const auto altura = [&](double metros) { return formatFixed(metros * unidades.deAltura().factor, 2); };

    Grade grade;
    // The drip design heads its flow column with the unit's symbol, the sprinkler design with its
    // name.
    grade.titulos = {
        "Modelo",
        comUnidade("Potência", "cv"),
        comUnidade("Vazão Real", (projeto == Projeto::Gotejo ? vazao.simbolo : vazao.name)(idioma)),
        comUnidade("A.M.T.", pressao),
        comUnidade("NPSH Disp", pressao),
        comUnidade("NPSH Req", pressao)};
    for (const BombaAceita& aceita : bombas)
        grade.linhas.push_back({aceita.bomba->modelo, formatFixed(aceita.potenciaNecessaria, 2),
                                formatFixed(aceita.vazaoReal * vazao.factor, 2), altura(aceita.alturaReal),
                                altura(aceita.npshDisponivel), altura(aceita.npshRequerido)});
    return grade;
}

Grade gradeResumoSR(std::span<const BombaAceita> bombas, const Unidades& unidades, Idioma idioma)
{
    const auto altura = [&](double metros) { return formatFixed(metros * unidades.deAltura().factor, 2); };

    Grade grade;
    grade.titulos << "Modelo";
    for (const char* titulo : {"A.M.S.", "Perdas (SUC)", "A.M.R.", "Perdas (REC)"})
        grade.titulos << QString(titulo) + '\n' + unidades.deAltura().pressao(idioma);
    for (const BombaAceita& aceita : bombas) {
        // Suction takes its height and its losses, and delivery is whatever remains of the total.
        // With a height of 3 m, a loss of 0.5 m and a total of 40 m, the two heads show as 3.50
        // and 36.50 when the unit's factor is 1.
        const double succao = aceita.alturaSuccao + aceita.perdas.succao;
        grade.linhas.push_back({aceita.bomba->modelo, altura(succao), altura(aceita.perdas.succao),
                                altura(aceita.alturaReal - succao), altura(aceita.perdas.recalque)});
    }
    return grade;
}

QString textoPotenciaNominal(const ModeloBomba& bomba)
{
    return formatTrimmed(bomba.potenciaCv, 2);
}

} // namespace zirn::irrigation
