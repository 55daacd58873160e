/*
 * Turns the pumps that a selection lists into text grids and into the details of the pumps marked
 * for the report. One routine lays out the cells of a pump, and the result grid and the marked
 * pumps both read from it, so they show the same texts. The summary fills its four grids in one
 * pass over the listed points, converting heads and flows to the units shown. Marks are positions
 * in the list, so they must be passed with the same list, in the same order, that they were made
 * on.
 */
#include "selection/grades.h"

#include "base/numbers.h"

#include "catalogue/modelos.h"
#include <algorithm>

namespace zirn::selecao {

namespace {

// Column 0 holds the mark, and 1 to 8 follow the order of `colunas`. A column moved here must move
// there too, and in the fixed indices of `gradeResultado` and `motobombasMarcadas`.
constexpr Texto titulosResultado[]{
    same(""),
    same("Modelo"),
    {"Potência\n(cv)", "Potencia\n(cv)"},
    {"Sucção\n(pol)", "Succión\n(pulg)"},
    {"Recalque\n(pol)", "Descarga\n(pulg)"},
    same("Monofásico"),
    same("Trifásico"),
    {"Diâmetro do\nRotor (mm)", "Diámetro del\nimpulsor(mm)"},
    {"Rendimento\n(%)", "Rendimiento\n(%)"},
};
constexpr Texto titulosEstagios{"Estágios", "Etapas"};

QString fase(const QString& marca)
{
    return marca.isEmpty() ? QString("-") : marca;
}

/// Columns 1 to 8 of the result grid.
QStringList colunas(const PontoOperacao& ponto)
{
    // The point must carry a pump, since the pointer is dereferenced here.
    const ModeloBomba& bomba = *ponto.bomba;
    return {bomba.modelo,
            formatTrimmed(bomba.potenciaCv, 2),
            bomba.bitSuccao,
            bomba.bitRecalque,
            fase(bomba.monofasico),
            fase(bomba.trifasico),
            bomba.textoDiametroRotor,
            formatTrimmed(ponto.rendimento, 2)};
}

QString comUnidade(const Texto& titulo, const QString& unidade, Idioma idioma)
{
    return titulo(idioma) + " (" + unidade + ')';
}

} // namespace

Grade gradeResultado(std::span<const PontoOperacao> listadas, Sistema sistema,
                     const BombasEscolhidas& marcadas, Idioma idioma)
{
    Grade grade;
    for (const Texto& titulo : titulosResultado)
        grade.titulos << titulo(idioma);
    // Only the title of column 3 is replaced; the cell below it still comes from `bitSuccao`.
    if (sistema == Sistema::Submersivel)
        grade.titulos[3] = titulosEstagios(idioma);
    // An unmarked row gets a blank in column 0 instead of no cell, which keeps the other eight
    // cells under their titles.
    for (std::size_t i = 0; i < listadas.size(); ++i)
        grade.linhas.push_back(QStringList{marcadas.escolhida(i) ? marcaRelatorio : " "} +
                               colunas(listadas[i]));
    return grade;
}

std::array<Grade, 4> gradesResumo(const ResultadoSelecao& resultado, const Entradas& entradas,
                                  const Hidraulica& hidraulica, Idioma idioma)
{
    const Unidades& unidades = entradas.unidades;
    const double fa = unidades.deAltura().factor;
    const double fq = unidades.deVazao().factor;
    // Two decimals, or as many more as keep a small flow visible in the unit.
    const int casasVazao = std::max(2, unidades.deVazao().decimais);
    const QString coluna = unidades.deAltura().coluna(idioma);
    const QString comprimento = unidades.deAltura().comprimento(idioma);
    const auto altura = [fa](double metros) { return formatFixed(metros * fa, 2); };

    std::array<Grade, 4> grades;
    // These are references into the returned array, so the rows added through them are the result
    // itself.
    Grade& totais = grades[0];
    Grade& succao = grades[1];
    Grade& recalque = grades[2];
    Grade& npsh = grades[3];
    totais.titulos = {"Modelo", comUnidade({" Vazão", " Caudal"}, unidades.deVazao().name(idioma), idioma),
                      comUnidade({" Altura Manométrica Total", " Altura Dinámica Total"}, coluna, idioma),
                      Texto("Potência (cv)", "Potencia (cv)")(idioma)};
    const QStringList lados{
        "Modelo", comUnidade({" Comprimento Equivalente", " Largo Equivalente"}, comprimento, idioma),
        comUnidade({" Altura Manométrica", " Altura Dinámica"}, coluna, idioma),
        comUnidade({"Perdas", "Pérdidas"}, comprimento, idioma)};
    succao.titulos = lados;
    recalque.titulos = lados;
    npsh.titulos = {"Modelo", comUnidade({" NPSH Disponível", " NPSH Disponible"}, coluna, idioma),
                    comUnidade(same(" NPSH Requerido"), coluna, idioma),
                    entryOf(unidadesPressao, entradas.unidadePressao).cabecalho(idioma)};

    const bool calculada = entradas.calculada();
    const bool horizontal = entradas.sistema == Sistema::Horizontal;
    const QString pressao = textoPressao(entradas);
    const AlturasSistema& sistema = resultado.sistema;
    for (const PontoOperacao& ponto : resultado.listadas) {
        const QString& modelo = ponto.bomba->modelo;
        totais.linhas.push_back({modelo, formatFixed(ponto.vazao * fq, casasVazao), altura(ponto.altura),
                                 formatFixed(ponto.potencia, 2)});
        if (!calculada) {
            // The direct mode knows no pipe per model: the installation's values in every row.
            succao.linhas.push_back({modelo, altura(entradas.succao.comprimento),
                                     altura(sistema.alturaSuccao), altura(ponto.perdaSuccao)});
            // No equivalent length is known here, so it shows as zero. The discharge head is what
            // the suction leaves of the point's head: 30 m with 4 m of suction gives 26 m.
            recalque.linhas.push_back({modelo, altura(0), altura(ponto.altura - sistema.alturaSuccao),
                                       altura(ponto.perdaRecalque)});
            npsh.linhas.push_back(
                {modelo, altura(sistema.npshDisponivel), altura(ponto.npshRequerido), pressao});
            continue;
        }
        recalque.linhas.push_back({modelo, altura(hidraulica.comprimentoEquivalenteRecalque),
                                   altura(ponto.alturaRecalque), altura(ponto.perdaRecalque)});
        if (horizontal) {
            succao.linhas.push_back({modelo, altura(hidraulica.comprimentoEquivalenteSuccao),
                                     altura(ponto.alturaSuccao), altura(ponto.perdaSuccao)});
            npsh.linhas.push_back(
                {modelo, altura(ponto.npshDisponivel), altura(ponto.npshRequerido), pressao});
        } else {
            // Without a suction pipe the suction grid gets no row and keeps just its titles. The
            // two empty cells stand for the NPSH figures and hold the pressure in its own column.
            npsh.linhas.push_back({modelo, {}, {}, pressao});
        }
    }
    return grades;
}

std::array<MotobombaMarcada, 2> motobombasMarcadas(std::span<const PontoOperacao> listadas,
                                                   const BombasEscolhidas& marcadas, const Folders& folders)
{
    std::array<MotobombaMarcada, 2> lugares;
    for (std::size_t s = 0; s < marcadas.posicoes().size() && s < lugares.size(); ++s) {
        // Place s belongs to mark s, and a position past the end of the list leaves its place
        // empty without moving the other. With five pumps listed and marks at 9 and 1, the first
        // place stays as constructed and the second takes the pump of row 1.
        const std::size_t linha = marcadas.posicoes()[s];
        if (linha >= listadas.size())
            continue;
        const PontoOperacao& ponto = listadas[linha];
        // These cells lack the mark column, so each index is one below that of the result grid:
        // the model is 0 here and 1 there.
        const QStringList texto = colunas(ponto);
        MotobombaMarcada& lugar = lugares[s];
        lugar.modelo = texto[0];
        lugar.potencia = texto[1];
        lugar.bocalSuccao = texto[2];
        lugar.bocalRecalque = texto[3];
        lugar.monofasico = texto[4];
        lugar.trifasico = texto[5];
        // A model without photo files leaves `foto` as constructed; the other details are filled
        // all the same.
        if (const auto fotos = arquivosFotoModelo(ponto.bomba->codigoModelo))
            lugar.foto = folders.dataFile(fotos->relatorio);
        lugar.ponto = ponto;
    }
    return lugares;
}

} // namespace zirn::selecao
