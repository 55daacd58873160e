/*
 * Multiplies a range of pump series out into table rows and stores them in the database. rows()
 * takes one drive after another, variantes() combines a series' flows, heads, stages and trims on
 * that drive and drops what existe() rejects, and a Variante derives its duty point, motor and
 * casing name from those few numbers. descricao() lists the descriptive columns and appendCurvas()
 * puts the curve fields after them. writePumps() takes the column names and types from the first
 * row, so all rows must list the same fields with the same value types.
 */
#include "bombas.h"

#include "base/numbers.h"
#include "curvas.h"
#include "series.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirn::sample {

namespace {

// The casing flows and heads of a series hold at this speed; ponto() scales them to the speed of
// the drive.
constexpr double rotacaoBase = 3500; // rpm

struct Acionamento {
    int frequenciaHz;
    int rotacao;
    /// The heads at which the selection tells the user that the range ends, m.
    double alturaLimite, alturaLimiteDrenagem, alturaLimiteEsgoto;
};
// Frequency 0 marks the engine drive, which existe() reserves for Motor and MotorInjetora. Its two
// zero limits decide nothing, because a Submersivel already fails the frequency test there.
constexpr Acionamento acionamentos[]{{60, 3500, 260, 24, 12}, {50, 2900, 165, 14, 7}, {0, 3600, 260, 0, 0}};

struct Motor {
    double cv, kw;
};
// Must stay in ascending order: motor() takes the first entry that is strong enough and falls back
// on the last.
constexpr Motor motores[]{{0.25, 0.18}, {0.33, 0.25}, {0.5, 0.37}, {0.75, 0.55}, {1, 0.75},  {1.5, 1.1},
                          {2, 1.5},     {3, 2.2},     {4, 3},      {5, 3.7},     {6, 4.5},   {7.5, 5.5},
                          {10, 7.5},    {12.5, 9.2},  {15, 11},    {20, 15},     {25, 18.5}, {30, 22},
                          {40, 30},     {50, 37},     {60, 45},    {75, 55},     {100, 75},  {125, 90}};

struct Bocal {
    const char* polegadas;
    double vazaoMaxima; ///< m³/h
};
// Ascending too, since descricao() takes the first size that fits and then steps on to the larger
// ones after it.
constexpr Bocal bocais[]{{"3/4", 3}, {"1", 8},      {"1 1/4", 14}, {"1 1/2", 24},
                         {"2", 42},  {"2 1/2", 70}, {"3", 120},    {"4", 200}};

/// One row of the table, before its curves are drawn.
struct Variante {
    // The series and the drive are referred to, not copied, so a Variante must not outlive them;
    // rows() uses it up inside the loops over both.
    const Serie& serie;
    const Acionamento& acionamento;
    // For one stage with the full impeller at rotacaoBase.
    double vazaoCarcaca, alturaCarcaca;
    int estagios;
    // 0 is the full impeller; each further step multiplies the diameter by razaoCorte.
    int corte;

    bool usa(Uso uso) const { return serie.uso == uso; }
    bool injetora() const { return usa(Uso::Injetora) || usa(Uso::MotorInjetora); }
    bool imersa() const { return usa(Uso::Submersivel) || usa(Uso::Poco); }

    /// In mm, from a head coefficient 2gH/u² of 0.95.
    double diametro(int numeroCorte) const
    {
        // The coefficient solved for the tip speed u. A head of 30 m gives u = 24.9 m/s and, at
        // 3500 rpm, an impeller of 136 mm.
        const double velocidade = std::sqrt(2 * 9.81 * alturaCarcaca / 0.95);
        const double inteiro = 60'000 * velocidade / (std::numbers::pi * rotacaoBase);
        // The ratio is applied before rounding, so that rounding errors do not add up from trim to
        // trim.
        return std::round(inteiro * std::pow(serie.razaoCorte, numeroCorte));
    }

    /// By the affinity laws. Small, narrow, trimmed and solids-passing impellers are less efficient.
    PontoNominal ponto() const
    {
        // Taken from the rounded diameters, so the duty point agrees with the diameter that the
        // row states.
        const double razaoDiametro = diametro(corte) / diametro(0);
        const double razaoRotacao = acionamento.rotacao / rotacaoBase;
        // Flow follows this ratio and head its square: 10 m³/h at 30 m, untrimmed and with one
        // stage, becomes 8.29 m³/h at 20.6 m at 2900 rpm.
        const double razao = razaoDiametro * razaoRotacao;
        // From the flow in m³/s and the head of a single stage at base speed, so neither stages,
        // trim nor drive changes it. 10 m³/h at 30 m gives about 14.4.
        const double rotacaoEspecifica =
            rotacaoBase * std::sqrt(vazaoCarcaca / 3600) / std::pow(alturaCarcaca, 0.75);
        // The logarithm is zero at a specific speed of 40 and costs efficiency on both sides of
        // it. The example of 14.4 loses about 6.3 points there; the result is kept from falling
        // below 36 %.
        const double rendimento = 83 - 42 / std::sqrt(vazaoCarcaca) -
                                  6 * std::pow(std::log(rotacaoEspecifica / 40), 2) -
                                  15 * (1 - razaoDiametro) - 3 * std::sqrt(serie.solidos);
        return {vazaoCarcaca * razao, alturaCarcaca * estagios * razao * razao, std::max(rendimento, 36.0),
                (1.2 + 0.24 * std::sqrt(vazaoCarcaca)) * std::pow(razaoRotacao, 1.5)};
    }

    // Whether the variant belongs in the table: engine types go with frequency 0 and the others
    // with the mains, and the highest head of the curve must stay within the drive's limit.
    bool existe() const
    {
        const bool semRede = usa(Uso::Motor) || usa(Uso::MotorInjetora);
        // Submersibles have limits of their own, and a solids passage of 50 or more selects the
        // lower one for sewage.
        const double limite = !usa(Uso::Submersivel) ? acionamento.alturaLimite
                              : serie.solidos < 50   ? acionamento.alturaLimiteDrenagem
                                                     : acionamento.alturaLimiteEsgoto;
        return semRede == (acionamento.frequenciaHz == 0) && alturaMaxima(serie.equacao, ponto()) <= limite;
    }

    // Sized on the highest power along the curve, not on the duty point. For 10 m³/h at 30 m and
    // 60 % that is 2.12 cv, with reserve 2.17 cv, so the 3 cv motor is chosen.
    const Motor& motor() const
    {
        // An injector returns most of the flow to the well; an engine needs more reserve than a motor.
        const double reserva = (injetora() ? 2.2 : 1.02) * (acionamento.frequenciaHz == 0 ? 1.25 : 1);
        const double cv = reserva * potenciaMaxima(ponto());
        // The search stops before the last entry, so the result can always be dereferenced: when
        // no smaller motor is enough, it is the 125 cv one.
        return *std::find_if(std::begin(motores), std::end(motores) - 1,
                             [&](const Motor& candidato) { return candidato.cv >= cv; });
    }

    /// With the stages as "{N}".
    QString carcaca() const
    {
        // Works on a copy, as replace() changes the string in place. The diameter is the full one
        // to the nearest 5 mm (136 gives 135), so all trims of a casing share this name.
        return QString(serie.modelo)
            .replace("{Q}", QString::number(std::lround(vazaoCarcaca)).rightJustified(2, '0'))
            .replace("{D}", QString::number(5 * std::lround(diametro(0) / 5)));
    }
};

const char* codigoSelecao(Uso uso)
{
    switch (uso) {
    case Uso::Superficie:
    case Uso::Chorume:
        return "1";
    case Uso::Injetora:
    case Uso::MotorInjetora:
        return "2";
    case Uso::Motor:
        return "3";
    case Uso::Submersivel:
        return "4";
    case Uso::Poco:
        return "5";
    case Uso::SobEncomenda:
        break;
    }
    return "6";
}

/// 0 none, 1 single-phase, 2 three-phase, 3 both.
int fase(const Variante& variante)
{
    // The limits are inclusive for both phases: 0.33 cv gives 1, 0.5 and 15 cv give 3, 20 cv gives
    // 2.
    const double cv = variante.motor().cv;
    return variante.acionamento.frequenciaHz == 0 ? 0 : cv < 0.5 ? 1 : cv <= 15 ? 3 : 2;
}

Fields descricao(const Variante& variante, const QString& modelo, int numero)
{
    const Serie& serie = variante.serie;
    const Motor& motor = variante.motor();
    // The nozzle must carry the flow and, by the same number, pass the solids. A flow of 10 gives
    // a 1 1/4 discharge and a 1 1/2 suction; with an injector the return takes 1 1/2 and the
    // suction 2. The sizes after the match are reached by index, so the range must leave room for
    // them in the table.
    const Bocal* recalque = std::ranges::find_if(bocais, [&](const Bocal& bocal) {
        return bocal.vazaoMaxima >= std::max(variante.vazaoCarcaca, serie.solidos);
    });
    // With a single diameter there is nothing to trim, and the row carries 0 as both minimum and
    // maximum.
    const bool usinavel = serie.cortes > 1;
    // The product code leaves four digits for the row number: series code 12 and row 345 give
    // 87120345. A number above 9999 would run into the next series' codes.
    return {
        {"Tipo", serie.tipo},
        {"Tabela", QString(serie.nome).section(' ', 0, 0)},
        {"EQUACAO", QString::number(static_cast<int>(serie.equacao))},
        {"Familia", serie.nome},
        {"Modelo", modelo},
        {"Codigo_MODELO", serie.codigoModelo},
        {"CODIGO PRODUTO", QString::number(87'000'000 + serie.codigoModelo * 10'000 + numero)},
        {"CODIGO FAMILIA", variante.carcaca().section(" E{N}", 0, 0).replace(' ', '_')},
        {"CODIGO SELECAO", codigoSelecao(serie.uso)},
        {"POTENCIA-CV", QString::number(motor.cv)},
        {"POTENCIA PROCEL", formatNumber(motor.kw) + " (" + formatNumber(motor.cv) + ")"},
        {"FASE", fase(variante)},
        {"FREQUENCIA-HZ", variante.acionamento.frequenciaHz},
        {"ROTACAO PRO", QString::number(variante.acionamento.rotacao)},
        {"BIT-SUCCAO", variante.imersa() ? "-" : recalque[variante.injetora() ? 2 : 1].polegadas},
        {"BIT-RECALQUE", recalque->polegadas},
        {"BIT-RETORNO", variante.injetora() ? recalque[1].polegadas : "-"},
        {"DIAMETRO ROTOR PRO", static_cast<int>(variante.diametro(variante.corte))},
        {"DIAMETRO ROTOR MIN", usinavel ? static_cast<int>(variante.diametro(serie.cortes - 1)) : 0},
        {"DIAMETRO ROTOR MAX", usinavel ? static_cast<int>(variante.diametro(0)) : 0},
        {"TIPO AGUA", variante.usa(Uso::Submersivel) ? 2 : 1},
        {"Tipo_Familia", variante.usa(Uso::Chorume) ? 2 : 1},
        {"Altura_Máxima_Sucção", variante.imersa() ? 0 : 8},
        {"DIAMETRO SOLIDO", QString::number(serie.solidos)},
    };
}

// The form of the equation has to be set before tracarAltura(), which chooses the coefficients by
// it. Injector pumps get curves by depth in place of power and efficiency, and NPSH is drawn just
// for pumps that are neither injector nor immersed types.
void appendCurvas(Fields& fields, const Variante& variante)
{
    const PontoNominal ponto = variante.ponto();
    ModeloBomba bomba;
    bomba.equacao = variante.serie.equacao;
    tracarAltura(bomba, ponto);
    if (variante.injetora())
        tracarInjetor(bomba, ponto);
    else
        tracarPotenciaERendimento(bomba, ponto);
    if (!variante.injetora() && !variante.imersa())
        tracarNpsh(bomba, ponto);
    forEachCurveField(bomba, [&](const std::string& name, double& value) {
        fields.push_back({QString::fromStdString(name), value});
    });
}

// The trims run innermost, from the full impeller down, so rows() letters them in falling
// diameter. Rejected variants use up neither a letter nor a row number.
std::vector<Variante> variantes(const Serie& serie, const Acionamento& acionamento)
{
    std::vector<Variante> todas;
    for (const double vazao : serie.vazoes)
        for (const double altura : serie.alturas)
            for (const int estagios : serie.estagios)
                for (int corte = 0; corte < serie.cortes; ++corte)
                    if (const Variante variante{serie, acionamento, vazao, altura, estagios, corte};
                        variante.existe())
                        todas.push_back(variante);
    return todas;
}

std::vector<Fields> rows()
{
    std::vector<Fields> table;
    for (const Acionamento& acionamento : acionamentos) {
        // Name and power identify a row, so further trims on the same motor are lettered.
        QMap<std::pair<QString, double>, int> cortesNoMotor;
        for (const Serie& serie : series())
            for (const Variante& variante : variantes(serie, acionamento)) {
                QString modelo = variante.carcaca().replace("{N}", QString::number(variante.estagios));
                // The count before the increment decides the name: the first row stays plain, the
                // second ends in B, the third in C. The map is made anew for each drive, so the
                // same name may return at another frequency.
                if (const int anteriores = cortesNoMotor[{modelo, variante.motor().cv}]++)
                    modelo += QString(' ') + QChar('A' + anteriores);
                table.push_back(descricao(variante, modelo, static_cast<int>(table.size()) + 1));
                appendCurvas(table.back(), variante);
            }
    }
    return table;
}

} // namespace

// Needs at least one row, as the columns are read from the front one. The first statement that
// fails ends the work and its error is returned.
Status writePumps(Database& database)
{
    const std::vector<Fields> table = rows();
    QStringList columns;
    for (const Field& field : table.front()) {
        // A value that is neither a double nor an int makes a TEXT column, which is why numbers
        // turned into strings in descricao() are stored as text.
        const int type = field.value.typeId();
        columns << Database::quoted(field.name) + (type == QMetaType::Double ? " REAL"
                                                   : type == QMetaType::Int  ? " INTEGER"
                                                                             : " TEXT");
    }
    if (Status status = database.execute("CREATE TABLE " + Database::quoted(tabelaBombas) + " (" +
                                         columns.join(", ") + ")");
        !status)
        return status;
    for (const Fields& row : table)
        if (const Result<qint64> inserted = database.insert(tabelaBombas, row); !inserted)
            return inserted.error();
    return {};
}

} // namespace zirn::sample
