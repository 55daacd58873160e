#include "base/numbers.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "property/propriedade.h"
#include "selection/ui/resultado_selecao.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>

// (d) A finished design typed again with its figures converted into other units (every seed its own: the
// selection's flows in each of its units, its heads in feet or, for a direct selection, PSI one seed in two,
// its pressures in each of theirs; the designs' flows in gal/min or litres an hour, their lengths in feet;
// °F), and every other seed in Spanish, gives the same results: the heads, the NPSH available, the depths and
// times of the agronomy, the sectors, the flows, the line losses and the pumps in their order, within what
// the rounding of the converted figures accounts for. A seed whose design in metres finds no pump compares
// nothing, and fails.

namespace zirn::test::propriedades {

namespace {

/// The units' factors as their lists define them, each the figures in the unit that one base unit makes
/// (a metre of height, of water column; a cubic metre an hour): written here, not taken from the program.
namespace fator {
constexpr double galMin = 4.403;
constexpr double litrosMinuto = 16.667;
constexpr double litrosSegundo = 0.2778;
constexpr double metrosCubicosSegundo = 0.0002778;
constexpr double litrosHora = 1000;
constexpr double pes = 3.281;
constexpr double psi = 1.42248;
/// The pressure lists' and the city table's shorter figure.
constexpr double psiCurto = 1.422;
constexpr double kgfCm2 = 0.1;
constexpr double bar = 0.1;
/// A root depth's or a nozzle's inches: 2,54 cm an inch.
constexpr double polegadasPorMetro = 100 / 2.54;
} // namespace fator

/// The units that the converted design of a seed is typed and shown in.
struct Conversao {
    QStringList vazao; ///< the flow unit's entry, in either language
    double fatorVazao = 1;
    bool psi = false; ///< a direct selection's heads in PSI, else in feet
    QStringList
        pressao; ///< the pressure unit of a stretch's required or available pressure, in either language
    double fatorPressao = 1;
    QStringList profundidade;     ///< the root depth's unit, in either language
    double fatorProfundidade = 1; ///< the figures in it that a centimetre makes
};

/// The seed's units: each seed another flow unit (and, for the selection, pressure unit) of its window's
/// lists, drawn so that each of the selection's five cases meets each unit, and each unit both languages.
Conversao conversaoDe(quint64 semente, Janela janela)
{
    Conversao c;
    if (janela == Janela::Selecao) {
        static const std::pair<QStringList, double> vazoes[]{
            {{"galões/minuto", "galones/minuto"}, fator::galMin},
            {{"litros/minuto"}, fator::litrosMinuto},
            {{"litros/segundo"}, fator::litrosSegundo},
            {{"metros³/segundo"}, fator::metrosCubicosSegundo},
            {{"litros/hora"}, fator::litrosHora}};
        static const std::pair<QStringList, double> pressoes[]{{{"kgf/cm²"}, fator::kgfCm2},
                                                               {{"PSI"}, fator::psiCurto},
                                                               {{"pés", "pies"}, fator::pes},
                                                               {{"bar"}, fator::bar}};
        const auto& [vazao, fv] = vazoes[(semente + semente / 5) % std::size(vazoes)];
        const auto& [pressao, fp] = pressoes[semente % std::size(pressoes)];
        c = {vazao, fv, semente % 5 >= 3 && semente / 5 % 2 == 0, pressao, fp};
    } else {
        const bool galoes = semente / 2 % 2 == 0;
        c.vazao = galoes ? QStringList{"galões/minuto", "galones/minuto"} : QStringList{"litros/hora"};
        c.fatorVazao = galoes ? fator::galMin : fator::litrosHora;
        // The sprinkler's available pressure in each unit of its list, the root depth in each of its.
        static const std::pair<QStringList, double> pressoes[]{{{"kgf/cm²"}, fator::kgfCm2},
                                                               {{"PSI"}, fator::psiCurto},
                                                               {{"pés", "pies"}, fator::pes},
                                                               {{"bar"}, fator::bar}};
        static const std::pair<QStringList, double> profundidades[]{
            {{"mm"}, 10}, {{"pés", "pies"}, fator::pes / 100}, {{"pol", "pulg"}, 1 / 2.54}};
        if (janela != Janela::Gotejo)
            std::tie(c.pressao, c.fatorPressao) = pressoes[semente / 4 % std::size(pressoes)];
        std::tie(c.profundidade, c.fatorProfundidade) = profundidades[semente % std::size(profundidades)];
    }
    return c;
}

/// What a figure typed into a field is: a length or height, a flow, a temperature, or a count, a time or a
/// diameter that no unit list changes.
enum class Grandeza { Nenhuma, Comprimento, Vazao, Temperatura, Pressao, Profundidade };

Grandeza grandezaDe(const QString& campo)
{
    static const QStringList vazoes{"Vazao", "Vazao_Poco"};
    static const QStringList comprimentos{"AlturaS",
                                          "CompCanalizacao_S",
                                          "AlturaRecalque1",
                                          "AlturaRecalque2",
                                          "CompCanalizacao_R1",
                                          "CompCanalizacao_R2",
                                          "CompCanalizacao_R3",
                                          "A_M_S",
                                          "A_M_T",
                                          "V_PP",
                                          "V_PB",
                                          "V_NE",
                                          "V_ND",
                                          "Diam_Copa",
                                          "DistanciaEntreLinhas",
                                          "DiamSombra",
                                          "V_Largura",
                                          "V_Comprimento",
                                          "V_Distancia_Bomba_Area",
                                          "V_Cota_Max",
                                          "V_Distancia_Bomba_Captacao",
                                          "V_Cota_Min"};
    if (vazoes.contains(campo))
        return Grandeza::Vazao;
    if (comprimentos.contains(campo))
        return Grandeza::Comprimento;
    if (campo == "Pressao_Requerida" || campo == "Pressao_DISP")
        return Grandeza::Pressao;
    if (campo == "V_MTADA")
        return Grandeza::Temperatura;
    if (campo == "PSR")
        return Grandeza::Profundidade;
    return Grandeza::Nenhuma;
}

/// The figure `texto`, typed in base units, in the units of `c`, to as many decimals as keep it whole (at
/// most the ten a field takes): the product of the short figures typed and a factor.
QString convertida(const QString& campo, const QString& texto, const Conversao& c)
{
    const double valor = parseNumber(texto);
    double outro = valor;
    switch (grandezaDe(campo)) {
    case Grandeza::Comprimento:
        outro = valor * (c.psi && campo.startsWith("A_M_") ? fator::psi : fator::pes);
        break;
    case Grandeza::Pressao:
        outro = valor * c.fatorPressao;
        break;
    case Grandeza::Profundidade:
        outro = valor * c.fatorProfundidade;
        break;
    case Grandeza::Vazao:
        outro = valor * c.fatorVazao;
        break;
    case Grandeza::Temperatura:
        outro = valor * 1.8 + 32;
        break;
    case Grandeza::Nenhuma:
        return texto;
    }
    return formatTrimmed(outro, 10);
}

/// A unit that a window writes after a figure, in a heading or in a unit column: the base unit's figure
/// times `fator` is the figure in it. A temperature in °F is the figure in °C times 1.8, plus 32.
struct UnidadeMostrada {
    const char* nome;
    double fator;
    bool fahrenheit = false;
    bool pesQuadrados = false; ///< ft², whose factor is the window's
};

/// The sprinkler windows show an area in ft² at 10,76 a square metre; the drip window at the square of
/// 3,281 ft a metre.
double pesQuadradosPorMetro(Janela janela)
{
    return janela == Janela::Aspersao || janela == Janela::Microaspersao ? 10.76 : fator::pes * fator::pes;
}

/// The units that the windows name, the longer of two that begin alike first. The figures of the others
/// (a percentage, a depth a day, a power, hours) no unit list changes.
const std::vector<UnidadeMostrada>& unidadesMostradas()
{
    static const std::vector<UnidadeMostrada> lista = [] {
        std::vector<UnidadeMostrada> u{
            {"metros³/hora", 1},
            {"metros³/segundo", fator::metrosCubicosSegundo},
            {"metros³/h", 1},
            {"metros²", 1},
            {"m³/h", 1},
            {"m³/s", fator::metrosCubicosSegundo},
            {"m²", 1},
            {"m c.a.", 1},
            {"mca", 1},
            {"metro(s)", 1},
            {"metros", 1},
            {"metro", 1},
            {"m", 1},
            {"pés²", fator::pes * fator::pes, false, true},
            {"pies²", fator::pes * fator::pes, false, true},
            {"pés", fator::pes},
            {"pies", fator::pes},
            {"pé(s)", fator::pes},
            {"pie(s)", fator::pes},
            {"ft", fator::pes},
            {"PSI", fator::psi},
            {"kgf/cm²", fator::kgfCm2},
            {"Kgf/cm²", fator::kgfCm2},
            {"bar", fator::bar},
            {"galões/minuto", fator::galMin},
            {"galones/minuto", fator::galMin},
            {"gal/min", fator::galMin},
            {"litros/hora", fator::litrosHora},
            {"l/h", fator::litrosHora},
            {"litros/minuto", fator::litrosMinuto},
            {"l/min", fator::litrosMinuto},
            {"litros/segundo", fator::litrosSegundo},
            {"l/s", fator::litrosSegundo},
            {"mm", 1000},
            {"cm", 100},
            {"pol", fator::polegadasPorMetro},
            {"pulg", fator::polegadasPorMetro},
            {"°Celsius", 1},
            {"°C", 1},
            {"°Farenhait", 1, true},
            {"°F", 1, true},
        };
        std::ranges::stable_sort(u, [](const UnidadeMostrada& a, const UnidadeMostrada& b) {
            return qstrlen(a.nome) > qstrlen(b.nome);
        });
        return u;
    }();
    return lista;
}

/// Whether the unit `nome` begins `texto` at `em`, as a word of its own.
bool unidadeEm(const QString& texto, qsizetype em, const QString& nome)
{
    if (!QStringView(texto).sliced(em).startsWith(nome))
        return false;
    const qsizetype fim = em + nome.size();
    const auto letra = [](QChar c) { return c.isLetterOrNumber() || c == '/' || c == u'³' || c == u'²'; };
    return (fim >= texto.size() || !letra(texto[fim])) && (em == 0 || !letra(texto[em - 1]));
}

/// The first unit named in `texto` from `de` on, else none.
const UnidadeMostrada* primeiraUnidade(const QString& texto, qsizetype de = 0)
{
    for (qsizetype i = de; i < texto.size(); ++i)
        for (const UnidadeMostrada& u : unidadesMostradas())
            if (unidadeEm(texto, i, QString::fromUtf8(u.nome)))
                return &u;
    return nullptr;
}

/// The last unit that a heading names ("NPSH Disponível (pés)", "Comprimento Equivalente metros").
const UnidadeMostrada* ultimaUnidade(const QString& texto)
{
    for (qsizetype i = texto.size() - 1; i >= 0; --i)
        for (const UnidadeMostrada& u : unidadesMostradas())
            if (unidadeEm(texto, i, QString::fromUtf8(u.nome)))
                return &u;
    return nullptr;
}

/// A figure that a window shows, in the base unit, and how far the rounding of its last decimal may have
/// moved it there.
struct Mostrada {
    double valor;
    double arredondamento;
};
using Mostradas = QMap<QString, Mostrada>;

/// The figures of `texto`, each in the unit that follows it in the text, else in `contexto`'s, turned into
/// the base unit, by `chave` and their order ("Grid_Resumo[0,2]#1"). A figure with no unit is taken as it
/// is shown.
void figurasDe(Mostradas& m, const QString& chave, const QString& texto, const UnidadeMostrada* contexto,
               Janela janela)
{
    static const QRegularExpression figura(R"((?<![\w.,])-?\d+(?:[.,]\d+)?(?![\w]))");
    int n = 0;
    for (const QRegularExpressionMatch& f : figura.globalMatch(texto)) {
        const QString t = f.captured().replace(',', '.');
        const UnidadeMostrada* u = primeiraUnidade(texto, f.capturedEnd());
        if (!u)
            u = contexto;
        const qsizetype ponto = t.indexOf('.');
        const int casas = ponto < 0 ? 0 : static_cast<int>(t.size() - ponto - 1);
        const double meio = 0.5 * std::pow(10.0, -casas);
        const double valor = t.toDouble();
        const double fator = u && u->pesQuadrados ? pesQuadradosPorMetro(janela) : u ? u->fator : 1;
        const Mostrada base = !u              ? Mostrada{valor, meio}
                              : u->fahrenheit ? Mostrada{(valor - 32) / 1.8, meio / 1.8}
                                              : Mostrada{valor / fator, meio / fator};
        m.insert(QString("%1#%2").arg(chave).arg(++n), base);
    }
}

/// Every figure that `janela` shows in its grids and read-outs, in the base unit: a cell in the unit it
/// names, else in its row's unit column, else in its heading's, else in the unit of the caption below its
/// grid (the selection's fittings, "Comprimento Equivalente das Conexões = 12,6 metros"); the chosen
/// emitter's row in the headings of the emitter list; the system's flow in its caption's unit.
Mostradas mostradasDe(const QWidget& janela, Janela tipo)
{
    static const QMap<QString, QString> legendas{
        {"Grade_S", "CEC_SUC"}, {"Grade_R1", "CEC_REC1"}, {"Grade_R2", "CEC_REC2"}, {"Grade_R3", "CEC_REC3"}};
    Mostradas m;
    for (const QTableView* grade : janela.findChildren<QTableView*>()) {
        const QAbstractItemModel* modelo = grade->model();
        if (!modelo || grade->objectName().isEmpty())
            continue;
        const QAbstractItemModel* titulos = modelo;
        if (grade->objectName() == "GradeAspersor_Escolhido")
            if (const auto* lista = janela.findChild<QTableView*>("GradeAspersor"); lista && lista->model())
                titulos = lista->model();
        const auto titulo = [&](int coluna) {
            return titulos->headerData(coluna, Qt::Horizontal).toString().simplified();
        };
        const QLabel* legenda = janela.findChild<QLabel*>(legendas.value(grade->objectName(), "-"));
        const UnidadeMostrada* daLegenda = legenda ? ultimaUnidade(legenda->text()) : nullptr;
        const bool colunaDeUnidade =
            modelo->columnCount() == 3 && (titulo(1) == "Unidade" || titulo(1) == "Unidad");
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
                const UnidadeMostrada* contexto =
                    colunaDeUnidade && coluna == 2
                        ? primeiraUnidade(modelo->index(linha, 1).data().toString().simplified())
                        : ultimaUnidade(titulo(coluna));
                if (!contexto && titulo(coluna).contains("Equivalente"))
                    contexto = daLegenda;
                figurasDe(m, QString("%1[%2,%3]").arg(grade->objectName()).arg(linha).arg(coluna),
                          modelo->index(linha, coluna).data().toString().simplified(), contexto, tipo);
            }
    }
    // The equivalent length of each stretch's fittings, in the caption below its grid after the stretch's
    // name ("Comprimento Equivalente das Conexões [T-1] = 12,6 metros").
    for (auto l = legendas.cbegin(); l != legendas.cend(); ++l)
        if (const auto* legenda = janela.findChild<QLabel*>(l.value()))
            figurasDe(m, l.value(), legenda->text().section('=', 1).simplified(),
                      ultimaUnidade(legenda->text()), tipo);
    if (const auto* vazao = janela.findChild<QLabel*>("V_Vazao_TUB"))
        if (const auto* rotulo = janela.findChild<QLabel*>("P_Vazao_TUB"))
            figurasDe(m, "V_Vazao_TUB", vazao->text(), ultimaUnidade(rotulo->text()), tipo);
    return m;
}

/// A result by name, in base units, and the most by which the rounding of the converted figures may move
/// it.
struct Cifra {
    QString nome;
    double valor;
};

struct Resultados {
    QList<Cifra> cifras;
    QStringList bombas;              ///< the models listed, in their order
    Mostradas mostradas;             ///< what the window shows of them
    QMap<QString, QString> palavras; ///< the words of every grid cell and the entry of every list
    bool completo = false;
};

/// The words of what `janela` shows: every grid cell without its figures, and the entry in force of every
/// list, by name.
QMap<QString, QString> palavrasDe(const QWidget& janela)
{
    static const QRegularExpression figura(R"((?<![\w.,])-?\d+(?:[.,]\d+)?(?![\w]))");
    QMap<QString, QString> p;
    for (const QTableView* grade : janela.findChildren<QTableView*>()) {
        const QAbstractItemModel* modelo = grade->model();
        if (!modelo || grade->objectName().isEmpty())
            continue;
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
                if (const QString palavras =
                        modelo->index(linha, coluna).data().toString().remove(figura).simplified();
                    !palavras.isEmpty())
                    p.insert(QString("%1[%2,%3]").arg(grade->objectName()).arg(linha).arg(coluna), palavras);
    }
    for (const QComboBox* lista : janela.findChildren<QComboBox*>())
        if (!lista->objectName().isEmpty())
            p.insert(lista->objectName(), lista->currentText().simplified());
    return p;
}

/// The results of the design that `janela` shows, read from the window's own calculation, and the figures
/// that the window shows.
Resultados resultadosDe(QWidget& janela, Janela tipo)
{
    Resultados r;
    r.mostradas = mostradasDe(janela, tipo);
    r.palavras = palavrasDe(janela);
    const auto bomba = [&](const QString& modelo, double vazao, double altura, double npsh, double succao,
                           double recalque) {
        const QString prefixo = QString("pump %1 (%2)").arg(r.bombas.size() + 1).arg(modelo);
        r.bombas << modelo;
        r.cifras << Cifra{prefixo + " flow", vazao} << Cifra{prefixo + " head", altura}
                 << Cifra{prefixo + " NPSH available", npsh} << Cifra{prefixo + " suction loss", succao}
                 << Cifra{prefixo + " discharge loss", recalque};
    };
    if (tipo == Janela::Selecao) {
        const auto* vista = janela.findChild<selecao::ResultadoSelecaoView*>();
        if (!vista)
            return r;
        for (const selecao::PontoOperacao& p : vista->listadas())
            bomba(p.bomba->modelo, p.vazao, p.altura, p.npshDisponivel, p.perdaSuccao, p.perdaRecalque);
        r.completo = !vista->listadas().empty();
    } else if (tipo == Janela::Gotejo) {
        const auto* gotejo = dynamic_cast<const irrigation::gotejo::Gotejo*>(&janela);
        if (!gotejo || !gotejo->resultado() || !gotejo->resultado()->bombas)
            return r;
        const irrigation::gotejo::Resultado& res = *gotejo->resultado();
        if (res.setores)
            r.cifras << Cifra{"sectors", static_cast<double>(res.setores->numero)}
                     << Cifra{"sector length", res.setores->comprimento}
                     << Cifra{"sector width", res.setores->largura};
        r.cifras << Cifra{"total head", res.hidraulica.alturaManometrica}
                 << Cifra{"wetted percentage", res.agronomia.porcentagemMolhada}
                 << Cifra{"greatest depth", res.agronomia.laminaMaxima};
        for (std::size_t i = 0; i < res.hidraulica.perda.size(); ++i)
            r.cifras << Cifra{QString("line %1 loss").arg(i + 1), res.hidraulica.perda[i]};
        for (const irrigation::BombaAceita& b : res.bombas->listadas)
            bomba(b.bomba->modelo, b.vazaoReal, b.alturaReal, b.npshDisponivel, b.perdas.succao,
                  b.perdas.recalque);
        r.completo = !res.parada && !res.bombas->listadas.empty();
    } else {
        const auto* irrigacao = dynamic_cast<const irrigation::aspersao::Irrigacao*>(&janela);
        if (!irrigacao || !irrigacao->calculo() || !irrigacao->calculo()->bombas)
            return r;
        const irrigation::ProjetoAspersao& p = irrigacao->calculo()->projeto;
        const irrigation::Agronomia& a = p.agronomia;
        r.cifras << Cifra{"total head", p.alturaManometrica} << Cifra{"static head", p.alturaEstatica}
                 << Cifra{"NPSH available", p.npshDisponivel} << Cifra{"system flow", a.vazaoSistema}
                 << Cifra{"lateral flow", a.vazaoLateral} << Cifra{"net depth", a.laminaLiquida}
                 << Cifra{"gross depth", a.laminaBruta} << Cifra{"hours a position", a.horasPorPosicao}
                 << Cifra{"emitters a lateral", static_cast<double>(a.emissoresPorLateral)}
                 << Cifra{"lateral positions", static_cast<double>(a.numeroTotalLinhas)};
        for (const irrigation::BombaAceita& b : irrigacao->calculo()->bombas->listadas)
            bomba(b.bomba->modelo, b.vazaoReal, b.alturaReal, b.npshDisponivel, b.perdas.succao,
                  b.perdas.recalque);
        r.completo = !irrigacao->calculo()->bombas->listadas.empty();
    }
    return r;
}

/// The entry of `lista` that names the unit: "pés", "galões/minuto", "°Farenhait", "PSI".
QString unidade(const QWidget& janela, const QString& lista, const QStringList& nomes)
{
    for (const QString& entrada : entriesOf(janela, lista))
        for (const QString& nome : nomes)
            if (entrada.contains(nome, Qt::CaseInsensitive))
                return entrada;
    return {};
}

/// The drip summary's rows of a flow, a length or a root depth, each checked in the unit that the design
/// shows against the figure of the window's own design, in its base unit, converted here: at the decimals
/// that the row shows, the rounding of that figure and no more. A figure a little off in one unit only, which
/// the rounding of another unit's figure would hide, is found so.
QStringList resumoGotejoConvertido(const QWidget& janela, const Conversao& c, bool convertido)
{
    const auto* gotejo = dynamic_cast<const irrigation::gotejo::Gotejo*>(&janela);
    const auto* grade = janela.findChild<QTableView*>("Grade_Resumo_1");
    if (!gotejo || !gotejo->resultado() || !grade || !grade->model())
        return {};
    const auto& e = gotejo->entradas();
    const double vazao = convertido ? c.fatorVazao : 1;
    const double altura = convertido ? fator::pes : 1;
    const double profundidade = convertido ? c.fatorProfundidade : 1;
    const std::pair<QStringList, double> linhas[]{
        {{"Vazão Requerida", "Caudal Requerido"}, gotejo->resultado()->linhas.vazaoTubo() * vazao},
        {{"Largura", "Anchura"}, e.area.largura * altura},
        {{"Linha Adutora", "Línea Aductora"}, e.area.comprimentoAdutora * altura},
        {{"Altura de Recalque", "Altura de Descarga"}, e.area.alturaRecalque * altura},
        {{"Linha Sucção", "Línea Succión"}, e.area.comprimentoSuccao * altura},
        {{"Altura de Sucção", "Altura de Succión"}, e.area.alturaSuccao * altura},
        {{"Profundidade do Sistema Radicular (h)", "Profundidad del Sistema Radicular (h)"},
         e.cultura.profundidadeRaizes * profundidade}};
    QStringList achados;
    const QAbstractItemModel& m = *grade->model();
    static const QRegularExpression figura(R"(-?\d+(?:[.,]\d+)?)");
    for (int linha = 0; linha < m.rowCount(); ++linha)
        for (const auto& [rotulos, esperado] : linhas) {
            if (!rotulos.contains(m.index(linha, 0).data().toString().simplified()))
                continue;
            const QString texto =
                figura.match(m.index(linha, 2).data().toString()).captured().replace(',', '.');
            const qsizetype ponto = texto.indexOf('.');
            const double meio = 0.5 * std::pow(10.0, ponto < 0 ? 0 : -(texto.size() - ponto - 1));
            if (texto.isEmpty() ||
                std::abs(texto.toDouble() - esperado) > meio + 1e-9 * std::max(1.0, esperado))
                achados << QString("(d) summary row \"%1\" shows \"%2\" where its design's figure is %3")
                               .arg(m.index(linha, 0).data().toString().simplified(), texto)
                               .arg(esperado, 0, 'g', 12);
        }
    return achados;
}

struct MesmoProjeto : Propriedade {
    /// The direct selection's suction head, typed in metres and then in feet or PSI: the metre figure is
    /// used to a tenth of a metre, the other as typed, so the NPSH available differs by what they differ.
    double succaoMetros = -1;
    double succaoConvertida = -1;
    double fatorSuccao = fator::pes;
    /// The sprinkler's riser as the window shows it, in metres, which its calculation takes as shown.
    double riser = 0;
    /// The drip crop's spacings as the window shows them, in metres: taken as shown, to two decimals of the
    /// unit.
    QList<std::pair<QString, double>> espacamentos;
    /// The root depth of the design in metres, in centimetres as its crop gives it; typed again in the seed's
    /// unit of depth.
    std::optional<double> profundidade;
    QStringList semLista;       ///< the units that the seed wants and whose list the window lacks
    QWidget* janela_ = nullptr; ///< the window of the last design typed

    /// The last design typed, saved, and opened in a program started anew in `idioma`; its results.
    Resultados reaberto(quint64 semente, Idioma idioma)
    {
        const QString arquivo = path(QString("mesmo_%1.%2").arg(semente).arg(extensao(GetParam(), idioma)));
        if (!janela_ || !salvar(*janela_, arquivo))
            throw std::runtime_error("the design typed again wrote no file");
        if (!start())
            throw std::runtime_error("the program did not restart");
        speak(idioma);
        responder();
        novasRespostas(semente);
        QWidget& janela = abrir(GetParam());
        abrirArquivo(janela, arquivo);
        // A sprinkler opening runs the design; the others run as the user asks.
        if (GetParam().janela == Janela::Selecao || GetParam().janela == Janela::Gotejo)
            calcular(janela, GetParam());
        janela_ = &janela;
        return resultadosDe(janela, GetParam().janela);
    }

    /// The finished design of the seed, typed in `idioma`, in metres and m³/h or converted, the converted one
    /// with the sprinkler riser `riserMetros` of the design in metres; its results. A design for which no
    /// pump is found is drawn again: the `tentativa`th of the seed.
    Resultados projetar(quint64 semente, int tentativa, Idioma idioma, bool convertido, Plano& plano,
                        double riserMetros = 0,
                        const QList<std::pair<QString, double>>& espacamentosMetros = {},
                        double profundidadeCm = 0)
    {
        if (!start())
            throw std::runtime_error("the program did not start");
        speak(idioma);
        responder();
        novasRespostas(semente);
        QWidget& janela = abrir(GetParam());
        cobertura_.novaRodada();
        std::mt19937_64 sorte(semente * 7919 + static_cast<quint64>(GetParam().janela) + 4 * 104729 +
                              static_cast<quint64>(tentativa) * 1299709);
        QList<Passo> passos = concluir(semente, sorte, janela, GetParam());
        // The design in metres shows its flows in m³/h, whatever unit the finishing steps chose; the other
        // in the seed's units.
        passos.removeIf(
            [](const Passo& p) { return p.tipo == Passo::Escolher && p.controle == "cmbUnidades"; });
        QList<Passo> unidades;
        // A unit that the seed wants and whose list or entry the window lacks is a finding: the design would
        // be compared in units it was not typed in.
        const auto passoDeUnidade = [&](const QString& lista, const QStringList& nomes) {
            const QString entrada =
                janela.findChild<QComboBox*>(lista) ? unidade(janela, lista, nomes) : QString();
            if (entrada.isEmpty())
                semLista << lista + " (" + nomes.join('/') + ")";
            return Passo{Passo::Escolher, lista, entrada};
        };
        const auto escolher = [&](const QString& lista, const QStringList& nomes) {
            if (const Passo passo = passoDeUnidade(lista, nomes); !passo.texto.isEmpty())
                unidades << passo;
        };
        // A sprinkler design is given an available pressure, which the design in metres types in metres of
        // water column and the other in the seed's unit.
        const bool aspersao =
            GetParam().janela == Janela::Aspersao || GetParam().janela == Janela::Microaspersao;
        if (aspersao) {
            const auto calculo = std::ranges::find(passos, Passo::Calcular, &Passo::tipo);
            passos.insert(calculo, Passo{Passo::Digitar, "Pressao_DISP",
                                         formatTrimmed(0.5 * double(1 + semente % 5), 1)});
        }
        if (!convertido) {
            escolher("cmbUnidades", {"metros³/hora"});
            if (aspersao)
                escolher("UnidadePressao", {"m c.a."});
        } else {
            const Conversao c = conversaoDe(semente, GetParam().janela);
            escolher("cmbUnidades", c.vazao);
            escolher("cmbUnidadeAltura", c.psi ? QStringList{"PSI"} : QStringList{"pés", "pies"});
            escolher("Temperatura", {"Farenhait"});
            if (!c.pressao.isEmpty())
                escolher(GetParam().janela == Janela::Selecao ? "UnidadePressao1" : "UnidadePressao",
                         c.pressao);
            fatorSuccao = c.psi ? fator::psi : fator::pes;
            for (Passo& passo : passos)
                if (passo.tipo == Passo::Digitar && passo.controle == "A_M_S") {
                    // The suction head typed as a user types it, to a tenth of a foot or of a PSI.
                    succaoMetros = parseNumber(passo.texto);
                    passo.texto = formatTrimmed(std::round(succaoMetros * fatorSuccao * 10) / 10, 1);
                    succaoConvertida = parseNumber(passo.texto);
                } else if (passo.tipo == Passo::Digitar) {
                    passo.texto = convertida(passo.controle, passo.texto, c);
                }
            // A sprinkler's or micro-sprinkler's default riser shows to two decimals in feet, "4,92" for 1,5
            // m, and is taken as shown: a design of its own, whose heads may move a pump across a limit of
            // the pump search. The riser of the design in metres is typed in feet before the calculation, as
            // the other figures are.
            if (GetParam().janela != Janela::Selecao && GetParam().janela != Janela::Gotejo &&
                riserMetros > 0) {
                const auto calculo = std::ranges::find(passos, Passo::Calcular, &Passo::tipo);
                passos.insert(calculo, Passo{Passo::Digitar, "Altura_Asper",
                                             formatTrimmed(riserMetros * fator::pes, 4)});
            }
            // A drip crop's spacings show to two decimals in feet, "22,97" for 7 m, and are taken as shown:
            // those of the design in metres are typed in feet after the crop, as the other figures are.
            const auto cultura =
                std::ranges::find(passos, QString("Cultura"), &Passo::controle) - passos.begin();
            if (cultura < passos.size())
                for (qsizetype i = 0; i < espacamentosMetros.size(); ++i)
                    passos.insert(cultura + 1 + i,
                                  Passo{Passo::Digitar, espacamentosMetros[i].first,
                                        formatTrimmed(espacamentosMetros[i].second * fator::pes, 4)});
            // The crop puts its root depth in centimetres: the seed's unit of depth is chosen after it, and
            // the depth of the design in metres typed in that unit.
            if (cultura < passos.size() && profundidadeCm > 0) {
                const qsizetype depois = cultura + 1 + espacamentosMetros.size();
                passos.insert(depois, passoDeUnidade("CmdUN_PSR", c.profundidade));
                passos.insert(depois + 1, Passo{Passo::Digitar, "PSR",
                                                formatTrimmed(profundidadeCm * c.fatorProfundidade, 10)});
            }
        }
        passos = unidades + passos;
        plano.passos = passos;
        plano.conclui = true;
        plano.passosConclusao = static_cast<int>(passos.size());
        for (qsizetype i = 0; i < plano.passos.size(); ++i)
            plano.passos[i].numero = static_cast<int>(i + 1);
        percorrer(janela, plano);
        if (janela.findChild<QWidget*>("Altura_Asper"))
            if (const std::optional<double> altura = numero(textOf(janela, "Altura_Asper")))
                riser = *altura / (convertido ? fator::pes : 1);
        profundidade =
            convertido || !janela.findChild<QWidget*>("PSR") ? std::nullopt : numero(textOf(janela, "PSR"));
        espacamentos.clear();
        if (GetParam().janela == Janela::Gotejo)
            for (const char* campo : {"Esp_Plantas", "Esp_Ruas"})
                if (const std::optional<double> metros = numero(textOf(janela, campo)))
                    espacamentos.append({campo, *metros / (convertido ? fator::pes : 1)});
        janela_ = &janela;
        return resultadosDe(janela, GetParam().janela);
    }
};

} // namespace

TEST_P(MesmoProjeto, AFinishedDesignGivesTheSameResultsInOtherUnitsAndTheOtherLanguage)
{
    verificar(
        10,
        [&](quint64 semente, const QList<Passo>&, Plano& plano) {
            QStringList achados;
            try {
                cobertura = &cobertura_;
                succaoMetros = succaoConvertida = -1;
                riser = 0;
                // The design in metres, drawn again where it finds no pump, a few times at most.
                Plano metrico;
                Resultados a;
                int tentativa = 0;
                for (; tentativa < 5 && !a.completo; ++tentativa) {
                    succaoMetros = succaoConvertida = -1;
                    riser = 0;
                    a = projetar(semente, tentativa, Idioma::Portugues, false, metrico);
                    janela_ = nullptr;
                }
                --tentativa;
                const double riserMetrico = riser;
                const QList<std::pair<QString, double>> espacamentosMetricos = espacamentos;
                const double profundidadeMetrica =
                    GetParam().janela == Janela::Selecao ? 0 : profundidade.value_or(0);
                semLista.clear();
                // Every seed in its own units; even ones in Spanish too.
                const bool convertido = true;
                plano.semente = semente;
                plano.idioma = semente % 2 ? Idioma::Portugues : Idioma::Espanhol;
                const Resultados b = projetar(semente, tentativa, plano.idioma, convertido, plano,
                                              riserMetrico, espacamentosMetricos, profundidadeMetrica);
                for (const QString& lista : semLista)
                    achados << "(d) the design has no list of the unit " + lista;
                if (!a.completo)
                    return achados << "(d) the design in metres found no pump: nothing compared";
                const Conversao c = conversaoDe(semente, GetParam().janela);
                cobertura_.contar("typed again in other units");
                cobertura_.contar("typed again in " + c.vazao.first());
                if (plano.idioma == Idioma::Espanhol)
                    cobertura_.contar("typed again in Spanish");
                // A figure converted to four decimals moves a result by a few parts in a million; one
                // rounded for display (a tenth of a foot, a hundredth of a gallon) by parts in ten
                // thousand.
                // Where the two risers shown still differ, every static head differs by what they differ,
                // and the pumps' points on their curves move by no more.
                const double riserMenos = riserMetrico - riser;
                // A direct selection's suction head in metres is used to a tenth of a metre, the one in feet
                // or PSI as typed: the NPSH available differs by what they differ, and the heads shown by
                // no more.
                const double succaoMenos =
                    convertido && succaoMetros >= 0
                        ? std::round(succaoMetros * 10) / 10 - succaoConvertida / fatorSuccao
                        : 0;
                const auto comparar = [&](const Resultados& b, const QString& como) {
                    if (!b.completo)
                        achados << "(d) the same design" + como + " found no pump";
                    if (a.bombas != b.bombas)
                        achados << "(d) pumps" + como + " " + a.bombas.join(", ") + " -> " +
                                       b.bombas.join(", ");
                    QMap<QString, double> outras;
                    for (const Cifra& cb : b.cifras)
                        outras.insert(cb.nome, cb.valor);
                    for (const Cifra& ca : a.cifras) {
                        if (!outras.contains(ca.nome)) {
                            achados << QString("(d) %1%2: %3 -> none")
                                           .arg(ca.nome, como)
                                           .arg(ca.valor, 0, 'g', 10);
                            continue;
                        }
                        const double valor = outras.take(ca.nome);
                        double esperado = ca.valor;
                        double folga = convertido ? 2e-5 * std::max(1.0, std::abs(ca.valor)) : 1e-9;
                        if (ca.nome.endsWith("NPSH available"))
                            esperado += succaoMenos;
                        if (ca.nome == "static head" || ca.nome == "total head")
                            esperado -= riserMenos;
                        else if (ca.nome.startsWith("pump "))
                            folga += std::abs(riserMenos) * std::max(1.0, std::abs(ca.valor));
                        if (std::abs(esperado - valor) > folga)
                            achados << QString("(d) %1%2: %3 -> %4")
                                           .arg(ca.nome, como)
                                           .arg(esperado, 0, 'g', 10)
                                           .arg(valor, 0, 'g', 10);
                    }
                    for (auto c = outras.cbegin(); c != outras.cend(); ++c)
                        achados
                            << QString("(d) %1%2: none -> %3").arg(c.key(), como).arg(c.value(), 0, 'g', 10);
                    // What the windows show, each figure in the base unit: the same within the rounding of
                    // the two figures shown and what moves the results above.
                    Mostradas outrasMostradas = b.mostradas;
                    for (auto ma = a.mostradas.cbegin(); ma != a.mostradas.cend(); ++ma) {
                        if (!outrasMostradas.contains(ma.key())) {
                            achados << QString("(d) shown%1 %2: %3 -> none")
                                           .arg(como, ma.key())
                                           .arg(ma->valor, 0, 'g', 10);
                            continue;
                        }
                        const Mostrada mb = outrasMostradas.take(ma.key());
                        const double v = std::max(1.0, std::abs(ma->valor));
                        const double folga = ma->arredondamento + mb.arredondamento +
                                             (convertido ? 2e-5 * v : 1e-9) + std::abs(riserMenos) * v +
                                             std::abs(succaoMenos);
                        if (std::abs(ma->valor - mb.valor) > folga)
                            achados << QString("(d) shown%1 %2: %3 -> %4 (in the base unit)")
                                           .arg(como, ma.key())
                                           .arg(ma->valor, 0, 'g', 10)
                                           .arg(mb.valor, 0, 'g', 10);
                    }
                    for (auto mb = outrasMostradas.cbegin(); mb != outrasMostradas.cend(); ++mb)
                        achados << QString("(d) shown%1 %2: none -> %3")
                                       .arg(como, mb.key())
                                       .arg(mb->valor, 0, 'g', 10);
                };
                comparar(b, "");
                if (janela_)
                    achados << resumoGotejoConvertido(*janela_, c, convertido);
                // The design typed again, saved and opened anew, shows what it showed: its file holds each
                // figure in the unit that it names, and each word of its lists and grids in its language.
                const Resultados r = reaberto(semente, plano.idioma);
                comparar(r, " saved and opened again");
                QMap<QString, QString> outrasPalavras = r.palavras;
                // What the file has no line for: the pumps accepted, which its opening lists anew; the pipe
                // and the fitting being picked; the drip design's unit of root depth, which opens in
                // centimetres.
                static const QRegularExpression aceita(R"(^Grade_Selecao\[\d+,0\]$)");
                static const QStringList escolhendo{"REL_CONEXOES_IR", "C_Bitola", "C_Bitola_MM",
                                                    "cmbMaterial",     "cmbPN",    "Diam_POL"};
                const QString unidadePsr = b.palavras.value("CmdUN_PSR");
                const auto semLinha = [&](const QString& chave, const QString& lida) {
                    if (aceita.match(chave).hasMatch())
                        return true;
                    if (GetParam().janela != Janela::Selecao && escolhendo.contains(chave))
                        return true;
                    return GetParam().janela == Janela::Gotejo && lida == "cm" &&
                           b.palavras.value(chave) == unidadePsr &&
                           (chave == "CmdUN_PSR" || chave.startsWith("Grade_Resumo"));
                };
                for (auto p = b.palavras.cbegin(); p != b.palavras.cend(); ++p)
                    if (const QString lida = outrasPalavras.take(p.key());
                        lida != p.value() && !semLinha(p.key(), lida))
                        achados << QString("(d) words saved and opened again, %1: \"%2\" -> \"%3\"")
                                       .arg(p.key(), p.value(), lida);
                for (auto p = outrasPalavras.cbegin(); p != outrasPalavras.cend(); ++p)
                    achados << QString("(d) words saved and opened again, %1: none -> \"%2\"")
                                   .arg(p.key(), p.value());
                std::cout << "(d) " << GetParam().nome << " seed " << semente << ": compared "
                          << a.cifras.size() << " results, " << a.mostradas.size() << " figures shown, "
                          << a.bombas.size() << " pumps and " << b.palavras.size() << " words, in "
                          << c.vazao.first().toStdString() << (c.psi ? ", PSI" : ", feet")
                          << (c.pressao.isEmpty() ? "" : ", pressure in " + c.pressao.first().toStdString())
                          << (c.profundidade.isEmpty() || GetParam().janela == Janela::Selecao
                                  ? ""
                                  : ", root depth in " + c.profundidade.first().toStdString())
                          << (plano.idioma == Idioma::Espanhol ? ", in Spanish" : "") << std::endl;
            } catch (const std::exception& falha) {
                achados << QString("stopped: ") + falha.what();
            }
            return achados;
        },
        // Each seed counts two runs or more, the design in metres and the one typed again.
        {{"a finished run with a pump accepted", 0.5},
         {"typed again in other units", 0.4},
         {"typed again in Spanish", 0.2}},
        // The test works the finishing steps only, which leave most controls unworked.
        Trabalho::Nenhum);
}

INSTANTIATE_TEST_SUITE_P(Janelas, MesmoProjeto, ::testing::ValuesIn(desenhos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace zirn::test::propriedades
