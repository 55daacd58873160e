/*
 * Turns the inputs of a selection and its two marked pumps into the record of texts that the
 * report prints. montarRelatorio fills the record from the stored figures, multiplied into the
 * units chosen. textosDosCampos then writes over those texts with what the window's fields hold,
 * so it must run second, on the same record and with the same inputs. fotosMarcadas hands over the
 * pictures apart from the record, in the order of the pump slots.
 */
#include "selection/ui/relatorio_sr.h"

#include "base/numbers.h"

#include <QLineEdit>

namespace zirn::selecao {

namespace {

constexpr int casas = 3; ///< of the heights, levels, lengths, typed diameters and pressures the fields show
constexpr int casasAltitude = 2; ///< of the altitude, the direct suction head and the well's diameter

// A typed bore comes before the gauge of the lists and is formatted without any unit factor.
QString diametroDe(const Trecho& trecho)
{
    return trecho.temDiametroDigitado() ? formatTrimmed(trecho.diametroDigitado, casas)
                                        : textoMilimetros(trecho.bitola);
}

// Lengths follow the height unit in use: a stretch of 10 with a `fatorAltura` of 3.28 comes to
// 32.8. The diameter takes no part in that scaling.
TuboRelatorio tuboDe(const Trecho& trecho, double fatorAltura, Idioma idioma)
{
    return {entryOf(tiposMaterial, trecho.material).name(idioma), diametroDe(trecho),
            formatTrimmed(trecho.comprimento * fatorAltura, casas), trecho.conexoes};
}

SistemaRelatorio sistemaDe(Sistema sistema)
{
    // Horizontal leaves the switch for the return below it, which also gives a result for a value
    // outside the three. With no default, a compiler that checks switches can point out a new
    // system that has no case here.
    switch (sistema) {
    case Sistema::Horizontal:
        break;
    case Sistema::Submersivel:
        return SistemaRelatorio::Submersivel;
    case Sistema::Submersa:
        return SistemaRelatorio::Submersa;
    }
    return SistemaRelatorio::Horizontal;
}

} // namespace

RelatorioSelecao montarRelatorio(const Entradas& e, double alturaManometrica,
                                 const std::array<MotobombaMarcada, 2>& marcadas, const Catalogo& catalogo,
                                 Idioma idioma, bool modoServico)
{
    const LinhaUnidadeVazao& vazao = e.unidades.deVazao();
    const LinhaUnidadeAltura& altura = e.unidades.deAltura();
    const LinhaUnidadePressao& pressao = entryOf(unidadesPressao, e.unidadePressao);
    // The flow fields show two decimals more than the unit's own.
    const auto emVazao = [&](double v) { return formatTrimmed(v * vazao.factor, vazao.decimais + 2); };
    // The factor multiplies, so it must lead from the stored unit to the shown one. Callers that
    // pass no count get the three decimals of `casas`.
    const auto emAltura = [&](double v, int decimais = casas) {
        return formatTrimmed(v * altura.factor, decimais);
    };
    // The one stored pressure fills both `pressao1` and `pressao2`, as the one discharge height
    // fills its two members. textosDosCampos may later give each of the pair the text of its own
    // field.
    const QString textoPressao = formatTrimmed(e.pressaoRequerida * pressao.factor, casas);
    const QString unidadeAltura = altura.name(idioma);

    // Unlike the other heights, the total head goes in as a number, not scaled here, with the
    // unit's factor beside it. The named members must keep the order in which the record declares
    // them, or this does not compile.
    RelatorioSelecao r{
        .modoServico = modoServico,
        .modo = e.calculada() ? ModoRelatorio::Calculada : ModoRelatorio::Direta,
        .textoModo = entryOf(modos, e.modo).name(idioma),
        .sistema = sistemaDe(e.sistema),
        .tipoAgua = nomeAgua(catalogo, e.sistema, e.tipoAgua, idioma),
        .solidos = entryOf(classesSolidos, e.solidos).name(idioma),
        .cidade = e.local.municipio,
        .altitude = emAltura(e.local.altitude, casasAltitude),
        .unidadeAltitude = unidadeAltura,
        .temperatura = formatTrimmed(temperaturaNaUnidade(e.local.temperatura, e.unidades.temperatura), 1),
        .celsius = e.unidades.temperatura == UnidadeTemperatura::Celsius,
        .vazao = emVazao(e.vazao),
        .unidadeVazao = vazao.name(idioma),
        .vazaoPoco = emVazao(e.poco.vazao),
        .frequencia = QString("%1 Hz").arg(e.frequencia),
        .alturaManometrica = alturaManometrica,
        .fatorAltura = altura.factor,
        .unidadeAltura = unidadeAltura,
        .unidadeAlturaRecalque = unidadeAltura,
        .unidadeNivel = unidadeAltura,
        .alturaSuccao = emAltura(e.alturaSuccao),
        .alturaManometricaSuccao = emAltura(e.alturaManometricaSuccao, casasAltitude),
        .alturaRecalque1 = emAltura(e.alturaRecalque),
        .alturaRecalque2 = emAltura(e.alturaRecalque),
        .pressao1 = textoPressao,
        .pressao2 = textoPressao,
        .unidadePressao1 = pressao.name(idioma),
        .unidadePressao2 = pressao.name(idioma),
        .diametroPoco = formatTrimmed(e.poco.diametro, casasAltitude),
        .profundidadePoco = emAltura(e.poco.profundidade),
        .nivelEstatico = emAltura(e.poco.nivelEstatico),
        .nivelDinamico = emAltura(e.poco.nivelDinamico),
        .profundidadeBomba = emAltura(e.poco.profundidadeBomba),
        .tubos = {tuboDe(e.succao, altura.factor, idioma), tuboDe(e.recalque[0], altura.factor, idioma),
                  tuboDe(e.recalque[1], altura.factor, idioma), tuboDe(e.recalque[2], altura.factor, idioma)},
    };
    // Pump i goes to slot i. The values are matched by position, so a change in the order of the
    // record's members must be followed here. `foto` is left out, as fotosMarcadas gives it.
    for (std::size_t i = 0; i < marcadas.size(); ++i) {
        const MotobombaMarcada& m = marcadas[i];
        r.bombas[i] = {m.modelo, m.potencia, m.bocalSuccao, m.bocalRecalque, m.monofasico, m.trifasico, {}};
    }
    return r;
}

void textosDosCampos(RelatorioSelecao& r, const Entradas& e, const QWidget& janela)
{
    // Pairs a field's object name with the text it replaces. A name that matches no line edit
    // raises no error: the text made by montarRelatorio simply stays, so a renamed field must be
    // renamed here too. The pointers lead into `r` and serve only during this call.
    const std::pair<const char*, QString*> campos[]{
        {"Vazao", &r.vazao},
        {"Vazao_Poco", &r.vazaoPoco},
        {"V_ARAM", &r.altitude},
        {"V_MTADA", &r.temperatura},
        {"AlturaS", &r.alturaSuccao},
        {"A_M_S", &r.alturaManometricaSuccao},
        {"AlturaRecalque1", &r.alturaRecalque1},
        {"AlturaRecalque2", &r.alturaRecalque2},
        {"Pressao_Requerida", &r.pressao1},
        {"Pressao_Requerida2", &r.pressao2},
        {"V_DIP", &r.diametroPoco},
        {"V_PP", &r.profundidadePoco},
        {"V_NE", &r.nivelEstatico},
        {"V_ND", &r.nivelDinamico},
        {"V_PB", &r.profundidadeBomba},
        {"CompCanalizacao_S", &r.tubos[0].comprimento},
        {"CompCanalizacao_R1", &r.tubos[1].comprimento},
        {"CompCanalizacao_R2", &r.tubos[2].comprimento},
        {"CompCanalizacao_R3", &r.tubos[3].comprimento},
    };
    for (const auto& [nome, texto] : campos)
        if (const auto* campo = janela.findChild<QLineEdit*>(nome))
            *texto = removerZerosDecimais(campo->text().trimmed());
    // A typed bore prints as its field shows it, decimals and all; a gauge of the lists as its millimetres.
    const std::pair<const char*, const Trecho*> bitolas[]{{"Bitola_SMMD", &e.succao},
                                                          {"Bitola_RMMD1", &e.recalque[0]},
                                                          {"Bitola_RMMD2", &e.recalque[1]},
                                                          {"Bitola_RMMD3", &e.recalque[2]}};
    // The index ties the two lists together: place 0 is the suction pipe and 1 to 3 are the
    // discharge stretches, the order in which montarRelatorio fills `tubos`. A stretch with a
    // gauge of the lists is passed over even when its field exists.
    for (std::size_t i = 0; i < std::size(bitolas); ++i)
        if (const auto* campo = janela.findChild<QLineEdit*>(bitolas[i].first);
            campo && bitolas[i].second->temDiametroDigitado())
            r.tubos[i].diametro = campo->text().trimmed();
}

// The list has two entries whatever is marked, so an entry's place still tells its pump.
QStringList fotosMarcadas(const std::array<MotobombaMarcada, 2>& marcadas)
{
    return {marcadas[0].foto, marcadas[1].foto};
}

} // namespace zirn::selecao
