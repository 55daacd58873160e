/*
 * Turns a sprinkler or micro-sprinkler design into summary rows of label and value, worded in
 * Portuguese or Spanish. `textosResumo` converts the computed figures to the units in use and
 * rounds them to text without a unit. `resumoAspersao` joins those texts to the labels in
 * `rotulos` and the suffixes in `RotulosUnidade`, and takes typed inputs from `campos` as text
 * when they are there. Rows appear in the order they are appended, so moving a call moves the row.
 * `resumoAspersaoVazio` gives labels alone and needs no design.
 */
#include "irrigation/sprinkler/resumo.h"

#include "base/numbers.h"
#include "irrigation/common/grades.h"
#include "irrigation/sprinkler/escolha_emissor.h"

namespace zirn::irrigation {

namespace {

namespace rotulos {
// In these pairs the Portuguese wording comes first and the Spanish second; swapping them would
// show the wrong language without any compile error.
constexpr Texto cultura{"Tipo de Cultura", "Tipo de Plantación"};
constexpr Texto profundidade{"Profundidade do Sistema Radicular (h)",
                             "Profundidad del Sistema Radicular (h)"};
constexpr Texto frc{"Fator de Resistência Cultural (f)", "Factor de Resistencia Cultural (f)"};
constexpr Texto solo{"Tipo de Solo", "Tipo de Suelo"};
constexpr Texto vib{"Velocidade Básica de Infiltração (V.I.B.)", "Velocidad Básica de Infiltración (V.I.B.)"};
constexpr Texto da{"Densidade Aparente (D.A.)", "Densidad Aparente (D.A.)"};
constexpr Texto cc{"Capacidade de Campo (C.C.)", "Capacidad de Campo (C.C.)"};
constexpr Texto pm{"Ponto de Murcha (P.M.)", "Ponto de Mustia (P.M.)"};
constexpr Texto area{"Tamanho e Forma da Área", "Tamaño y Forma del Área"};
constexpr Texto distanciaArea{"Distância da Bomba até a Área", "Distancia de la Bomba hasta el Área"};
constexpr Texto distanciaCaptacao{"Distância da Bomba até a Captação",
                                  "Distancia de la Bomba hasta la Captación"};
constexpr Texto ventos{"Velocidade Média dos Ventos", "Velocidad Media de los Vientos"};
constexpr Texto sistema{"Sistema de Irrigação", "Sistema de Irrigación"};
constexpr Texto caracteristica{"Característica do Sistema", "Característica del Sistema"};
constexpr Texto tipo{"Tipo de Irrigação", "Tipo de Irrigación"};

// Rows for the sprinkler layout; `same` serves where a single wording is used for both languages.
constexpr Texto aspersor = same("Tipo de Aspersor");
constexpr Texto bocais{"Diâmetro dos Bocais", "Diámetro de las Boquillas"};
constexpr Texto pressao{"Pressão do Aspersor", "Presión del Aspersor"};
constexpr Texto alcance{"Alcance ou Raio", "Alcance o Rayo"};
constexpr Texto vazaoAspersor{"Vazão do Aspersor", "Caudal del Aspersor"};
constexpr Texto precipitacao{"Precipitação", "Precipitación"};
constexpr Texto areaIrrigada = same("Área Irrigada");
constexpr Texto espacamento{"Espaçamento (E1 x E2)", "Espacio (E1 x E2)"};

// Counterparts for the micro-sprinkler layout, which has the nozzle colour and wetted diameter in
// place of reach, precipitation, irrigated area and spacing.
constexpr Texto micro{"Tipo de Micro-Aspersor", "Tipo de Microaspersor"};
constexpr Texto bocal{"Diâmetro do Bocal", "Diámetro de la Boquilla"};
constexpr Texto cor{"Cor do Bocal", "Color de la Boquilla"};
constexpr Texto pressaoMicro{"Pressão do Micro-Aspersor", "Presión del Microaspersor"};
constexpr Texto vazaoMicro{"Vazão do Micro-Aspersor", "Caudal del Microaspersor"};
constexpr Texto molhado{"Diâmetro Molhado", "Diámetro Mojado"};

constexpr Texto trabalho{"Trabalho Diário do Sistema", "Trabajo Diario del Sistema"};
constexpr Texto tempo{"Tempo do Aspersor por Posição", "Tiempo del Aspersor por Posición"};
constexpr Texto tempoMicro{"Tempo do Micro-Aspersor por Posição", "Tiempo del Microaspersor por Posición"};
constexpr Texto posicoes{"Número de Posições por Dia por Ramal", "Número de Posiciones por Día por Ramal"};
constexpr Texto dias{"Dias para Irrigar a Área", "Días para Irrigar el Área"};
constexpr Texto emissores = same("Número de Aspersores por Ramal");
constexpr Texto emissoresMicro{"Número de Micro-Aspersores por Ramal", "Número de Microaspersores por Ramal"};
constexpr Texto laterais{"Total de Ramais Laterais", "Total de Ramales Laterales"};
constexpr Texto lateraisMicro{"Total de Línhas Laterais", "Total de Líneas Laterales"};
constexpr Texto adutora{"Diâmetro da Linha Adutora", "Diámetro de la Línea Aductora"};
constexpr Texto principal{"Diâmetro da Linha Principal", "Diámetro de la Línea Principal"};
// Used in both layouts but for different pipes: the lateral of a sprinkler design, the main line
// of a micro-sprinkler one.
constexpr Texto ramal{"Diâmetro do Ramal", "Diámetro del Ramal"};
constexpr Texto distribuidora{"Diâmetro da Linha Distribuidora", "Diámetro de la Línea Distribuidora"};
constexpr Texto succao{"Diâmetro da Linha de Sucção", "Diámetro de la Línea de Succión"};
constexpr Texto vazaoRamal{"Vazão do Aspersor por Ramal", "Caudal del Ramal"};
constexpr Texto vazaoLinha{"Vazão do Micro-Aspersor por Linha", "Caudal de la Línea"};
constexpr Texto altura{"Altura do Aspersor em Relação ao Solo", "Altura del Aspersor en relación al Suelo"};
constexpr Texto alturaMicro{"Altura do Micro-Aspersor em Relação ao Solo",
                            "Altura del Microaspersor en relación al Suelo"};
constexpr Texto desnivelSuccao{"Desnível de Sucção", "Diferencia de Nivel de Succión"};
constexpr Texto desnivelRecalque{"Desnível de Recalque", "Diferencia de Nivel de Descarga"};
constexpr Texto vazaoRequerida{"Vazão Requerida", "Caudal Requerido"};
constexpr Texto motobomba = same("Motobomba Indicada");
constexpr Texto potencia{"Potência da Motobomba", "Potencia de la Motobomba"};
} // namespace rotulos

// These two suffixes carry their own leading space because they are joined straight to a number;
// `rotuloCc` has none, so its caller adds one.
constexpr Texto horasDia{" horas/dia", " horas/día"};
constexpr Texto porDia{" por dia", " por día"};
constexpr Texto rotuloCc{"mm/dia", "mm/día"};

// The diameter text of an `azul` pipe is shown as it stands, without a unit; for the others the
// text is a figure that needs " mm" after it.
QString diametroLinha(const Linha& linha)
{
    return linha.tubo.azul() ? linha.tubo.textoDiametro() : linha.tubo.textoDiametro() + " mm";
}

// With `valor` left out the row has its label and an empty value, which is how the blank summary
// is made.
void adicionar(Resumo& resumo, const Texto& rotulo, Idioma idioma, const QString& valor = {})
{
    resumo.push_back({rotulo(idioma), valor});
}

// Appends spacer rows with neither label nor value. `linhas` must not be negative, since the cast
// to an unsigned size would turn it into a huge count.
void vazio(Resumo& resumo, int linhas = 1)
{
    resumo.insert(resumo.end(), static_cast<std::size_t>(linhas), LinhaResumo{});
}

} // namespace

// Prepares the suffixes that follow the figures. Each starts with its own space, so callers join
// them without adding another. The height unit decides lengths, areas and heads together; a
// language other than Spanish gets the Portuguese words.
RotulosUnidade::RotulosUnidade(const Unidades& unidades, Idioma idioma)
{
    const bool pes = unidades.altura == UnidadeAltura::Pes;
    const bool es = idioma == Idioma::Espanhol;
    dimensoes = pes ? (es ? "  pies" : "  pés") : " metros";
    comprimento = pes ? (es ? " pie(s)" : " pé(s)") : " metro(s)";
    area = pes ? (es ? " pies²" : " pés²") : " metros²";
    // Separate from `comprimento` because this one follows pressures: in metres a pressure reads
    // "m c.a.", while a length reads "metro(s)".
    altura = pes ? (es ? " pies" : " pés") : " m c.a.";
    vazao = ' ' + unidades.deVazao().name(idioma);
    diametro = ' ' + unidades.deAltura().diametro(idioma);
}

// Figures are multiplied by the factors of the chosen units, and the caller must add the matching
// suffix from `RotulosUnidade`. `casasVazao` affects only the required flow of a micro-sprinkler
// design.
TextosResumoAspersao textosResumo(const EntradasAspersao& entradas, const ProjetoAspersao& projeto,
                                  int casasVazao)
{
    const Unidades& u = entradas.unidades;
    const double altura = u.deAltura().factor;
    const double vazao = u.deVazao().factor;
    const Agronomia& a = projeto.agronomia;
    TextosResumoAspersao t;
    t.horasPorPosicao = formatFixed(a.horasPorPosicao, 3);
    // Taken from the unrounded hours, not from the text above: 4/3 h shows 1.333 h and 80.00 min,
    // whereas 1.333 × 60 would give 79.98.
    t.minutosPorPosicao = formatFixed(a.horasPorPosicao * 60, 2);
    t.posicoesPorDia = formatFixed(a.posicoesPorDia, 1);
    // Micro-sprinkler cycles can be a small part of a day: 0.04 day would read as zero with one
    // decimal.
    t.diasParaIrrigar = formatFixed(a.diasParaIrrigar, entradas.micro() ? 2 : 1);
    t.horasParaIrrigar = formatFixed(a.diasParaIrrigar * 24, 2);
    // 1440 is the minutes in a day, so 0.25 day gives 6.00 h above and 360.00 min here.
    t.minutosParaIrrigar = formatFixed(a.diasParaIrrigar * 1440, 2);
    t.emissoresPorLateral = formatFixed(a.emissoresPorLateral, 1);
    t.lateraisSimultaneas = formatFixed(a.lateraisSimultaneas, 1);
    t.vazaoRequerida = formatFixed(projeto.vazaoProjeto() * vazao, entradas.micro() ? casasVazao : 2);
    // `microaspersor` must be set whenever `micro()` holds, and `aspersor` otherwise, as each is
    // dereferenced without a test. The early return leaves reach, precipitation and irrigated area
    // unfilled, and the micro-sprinkler rows don't read them.
    if (entradas.micro()) {
        const MicroAspersor& m = *entradas.microaspersor;
        t.pressaoEmissor = formatFixed(m.pressao * altura, 3);
        // A micro-sprinkler's flow has its own conversion factor, per litre per hour, unlike the
        // sprinkler's and the design's flow, which use `factor`.
        t.vazaoEmissor = formatFixed(m.vazao * u.deVazao().porLitroHora, 3);
        return t;
    }
    const Aspersor& s = *entradas.aspersor;
    t.pressaoEmissor = formatFixed(s.pressao * altura, 3);
    t.alcance = formatFixed(s.alcance * altura, 3);
    t.vazaoEmissor = formatFixed(s.vazao * vazao, 3);
    // Not converted: its row is labelled in millimetres per hour whatever units are chosen.
    t.precipitacao = formatFixed(s.precipitacao, 3);
    // An area scales with the square of the length factor, hence a factor of its own.
    t.areaIrrigada = formatFixed(s.areaIrrigada * u.deAltura().fatorArea, 3);
    return t;
}

// Needs a finished calculation and the emitter that matches `e.micro()`. The pump list may be
// absent or empty; its rows then stay without a value.
Resumo resumoAspersao(const EntradasAspersao& e, const CalculoAspersao& calculo, Idioma idioma,
                      int casasVazao, const TextosCampos& campos)
{
    namespace r = rotulos;
    const Unidades& u = e.unidades;
    const double fator = u.deAltura().factor;
    const RotulosUnidade unidade(u, idioma);
    const bool micro = e.micro();
    const ProjetoAspersao& p = calculo.projeto;
    const TextosResumoAspersao t = textosResumo(e, p, casasVazao);
    // A typed figure as its field shows it.
    const auto campo = [&](const char* nome, double mostrado) {
        const auto texto = campos.constFind(nome);
        return texto != campos.cend() ? *texto : formatTrimmed(mostrado, casasCampoDesenho);
    };
    // The conversion from metres matters only when the field has no text; the suffix is added in
    // both cases.
    const auto comprimento = [&](const char* nome, double metros) {
        return campo(nome, metros * fator) + unidade.comprimento;
    };
    // A catalogue entry comes before the generic crop. With neither, the value is empty but the
    // row remains, so the rows below keep their places.
    const auto nomeCultura = [&] {
        return e.cultura.escolhida ? e.cultura.escolhida->nome(idioma)
                                   : (e.cultura.generica ? culturaGenerica(idioma) : QString());
    };
    const auto nomeSolo = [&] {
        return e.solo.escolhido ? e.solo.escolhido->nome(idioma)
                                : (e.solo.generico ? soloGenerico(idioma) : QString());
    };
    // Root depth has a unit of its own, independent of the height unit that rules the other
    // lengths.
    const LinhaUnidadeProfundidade& profundidade =
        entryOf(unidadesProfundidade, e.cultura.unidadeProfundidade);

    Resumo resumo;
    adicionar(resumo, r::cultura, idioma, nomeCultura());
    adicionar(resumo, r::profundidade, idioma,
              campo("PSR", e.cultura.profundidadeRaizes * profundidade.factor) + ' ' +
                  profundidade.name(idioma));
    adicionar(resumo, r::frc, idioma, campo("FRC", e.cultura.fatorFRC) + ' ' + rotuloCc(idioma));
    adicionar(resumo, r::solo, idioma, nomeSolo());
    adicionar(resumo, r::vib, idioma, campo("VIB", e.solo.velocidadeInfiltracao) + " cm/h");
    adicionar(resumo, r::da, idioma, campo("DA", e.solo.densidadeAparente) + "  g/cm³");
    adicionar(resumo, r::cc, idioma, campo("CC", e.solo.capacidadeCampo) + " %");
    adicionar(resumo, r::pm, idioma, campo("PM", e.solo.pontoMurcha) + " %");
    // Calls `campo` rather than `comprimento` so that the unit is written once, after both sides,
    // as in "100 x 50 metros".
    adicionar(resumo, r::area, idioma,
              campo("V_Comprimento", e.area.comprimento * fator) + " x " +
                  campo("V_Largura", e.area.largura * fator) + unidade.dimensoes);
    adicionar(resumo, r::distanciaArea, idioma,
              comprimento("V_Distancia_Bomba_Area", e.area.comprimentoAdutora));
    adicionar(resumo, r::distanciaCaptacao, idioma,
              comprimento("V_Distancia_Bomba_Captacao", e.area.comprimentoSuccao));
    adicionar(resumo, r::ventos, idioma, e.local.vento.nome(idioma));
    adicionar(resumo, r::sistema, idioma, entryOf(sistemas, e.sistema).name(idioma));
    adicionar(resumo, r::caracteristica, idioma, entryOf(caracteristicas, e.caracteristica).name(idioma));
    adicionar(resumo, r::tipo, idioma, entryOf(tiposEmissor, e.tipoEmissor).name(idioma));
    vazio(resumo);

    // Both branches add nine rows: one spacer, six figures and two spacers here, eight figures and
    // one spacer in the other. With the fifteen rows and the spacer above, the daily work row
    // falls at index 25, counted from zero, in either layout. Adding a row to one branch alone
    // would break this.
    if (micro) {
        const MicroAspersor& m = *e.microaspersor;
        vazio(resumo);
        adicionar(resumo, r::micro, idioma, m.modelo);
        // The text is made for the chosen units, so it takes the diameter suffix of those units;
        // the sprinkler's nozzles are always labelled in mm.
        adicionar(resumo, r::bocal, idioma, textoDiametroBocal(m, u) + unidade.diametro);
        adicionar(resumo, r::cor, idioma, m.corBocal(idioma));
        adicionar(resumo, r::pressaoMicro, idioma, t.pressaoEmissor + unidade.altura);
        adicionar(resumo, r::vazaoMicro, idioma, t.vazaoEmissor + unidade.vazao);
        adicionar(resumo, r::molhado, idioma,
                  formatFixed(m.diametroMolhado * fator, 3) + unidade.comprimento);
        vazio(resumo, 2);
    } else {
        const Aspersor& s = *e.aspersor;
        adicionar(resumo, r::aspersor, idioma, s.modelo);
        adicionar(resumo, r::bocais, idioma, s.bocalXBico + " mm");
        adicionar(resumo, r::pressao, idioma, t.pressaoEmissor + unidade.altura);
        adicionar(resumo, r::alcance, idioma, t.alcance + unidade.comprimento);
        adicionar(resumo, r::vazaoAspersor, idioma, t.vazaoEmissor + unidade.vazao);
        adicionar(resumo, r::precipitacao, idioma, t.precipitacao + " milímetros/hora");
        adicionar(resumo, r::areaIrrigada, idioma, t.areaIrrigada + unidade.area);
        // Both spacings are converted before the single suffix; 12 by 18 m shows three decimals on
        // each side.
        adicionar(resumo, r::espacamento, idioma,
                  formatFixed(s.espacamentoA * fator, 3) + " x " + formatFixed(s.espacamentoL * fator, 3) +
                      unidade.comprimento);
        vazio(resumo);
    }

    const Agronomia& a = p.agronomia;
    adicionar(resumo, r::trabalho, idioma, campo("Aspersor_HorasDias", e.horasPorDia) + horasDia(idioma));
    adicionar(resumo, micro ? r::tempoMicro : r::tempo, idioma,
              t.horasPorPosicao + " horas  (" + t.minutosPorPosicao + " min)");
    adicionar(resumo, r::posicoes, idioma, t.posicoesPorDia + porDia(idioma));
    // Sprinkler designs show the days alone; micro-sprinkler ones repeat the same time in hours
    // and minutes.
    adicionar(resumo, r::dias, idioma,
              micro
                  ? t.diasParaIrrigar + "  (" + t.horasParaIrrigar + " h)  (" + t.minutosParaIrrigar + " min)"
                  : t.diasParaIrrigar);
    adicionar(resumo, micro ? r::emissoresMicro : r::emissores, idioma, t.emissoresPorLateral);
    adicionar(resumo, micro ? r::lateraisMicro : r::laterais, idioma, t.lateraisSimultaneas);
    adicionar(resumo, r::adutora, idioma, diametroLinha(e.linha(TipoLinha::Adutora)));
    // The pipe shown is the same in both layouts, only its label changes: `Principal` is labelled
    // as the main line for sprinklers but as the "Ramal" for micro-sprinklers, and `Lateral` is
    // the "Ramal" for sprinklers but the distribution line for micro-sprinklers. Changing one of
    // these two labels calls for checking the other.
    adicionar(resumo, micro ? r::ramal : r::principal, idioma, diametroLinha(e.linha(TipoLinha::Principal)));
    adicionar(resumo, micro ? r::distribuidora : r::ramal, idioma,
              diametroLinha(e.linha(TipoLinha::Lateral)));
    adicionar(resumo, r::succao, idioma, diametroLinha(e.linha(TipoLinha::Succao)));
    // The figure is the flow of a whole lateral, not of one emitter, converted with the same
    // factor as the design flow.
    adicionar(resumo, micro ? r::vazaoLinha : r::vazaoRamal, idioma,
              formatFixed(a.vazaoLateral * u.deVazao().factor, 2) + unidade.vazao);
    adicionar(resumo, micro ? r::alturaMicro : r::altura, idioma,
              comprimento("Altura_Asper", e.alturaAspersor));
    // The field names differ from the members they stand for: `V_Cota_Min` goes with the suction
    // height and `V_Cota_Max`, below, with the discharge height.
    adicionar(resumo, r::desnivelSuccao, idioma, comprimento("V_Cota_Min", e.area.alturaSuccao));
    adicionar(resumo, r::desnivelRecalque, idioma, comprimento("V_Cota_Max", e.area.alturaRecalque));
    vazio(resumo);
    adicionar(resumo, r::vazaoRequerida, idioma, t.vazaoRequerida + unidade.vazao);
    vazio(resumo);
    // The first listed pump is the one indicated, so the order of `listadas` decides the answer.
    // The emptiness test must come before `front()`, which is undefined on an empty list. The
    // pointer refers into `calculo` and isn't kept after the call.
    const BombaAceita* indicada =
        calculo.bombas && !calculo.bombas->listadas.empty() ? &calculo.bombas->listadas.front() : nullptr;
    adicionar(resumo, r::motobomba, idioma, indicada ? indicada->bomba->modelo : QString());
    // Without a pump the unit is dropped along with the figure, so no lone " CV" appears; both
    // rows are still added.
    adicionar(resumo, r::potencia, idioma,
              indicada ? textoPotenciaNominal(*indicada->bomba) + " CV" : QString());
    return resumo;
}

// Uses the sprinkler wording, since there is no design to tell which layout applies. It stops at
// the level differences, with no rows for the required flow or the pump.
Resumo resumoAspersaoVazio(Idioma idioma)
{
    namespace r = rotulos;
    Resumo resumo;
    // The list holds pointers to avoid copying the labels; they stay valid because the labels are
    // constants at namespace scope.
    for (const Texto* rotulo :
         {&r::cultura, &r::profundidade, &r::frc, &r::solo, &r::vib, &r::da, &r::cc, &r::pm, &r::area,
          &r::distanciaArea, &r::distanciaCaptacao, &r::ventos, &r::sistema, &r::caracteristica, &r::tipo})
        adicionar(resumo, *rotulo, idioma);
    vazio(resumo);
    for (const Texto* rotulo : {&r::aspersor, &r::bocais, &r::pressao, &r::alcance, &r::vazaoAspersor,
                                &r::precipitacao, &r::areaIrrigada, &r::espacamento})
        adicionar(resumo, *rotulo, idioma);
    vazio(resumo);
    for (const Texto* rotulo :
         {&r::trabalho, &r::tempo, &r::posicoes, &r::emissores, &r::laterais, &r::adutora, &r::principal,
          &r::ramal, &r::succao, &r::vazaoRamal, &r::altura, &r::desnivelSuccao, &r::desnivelRecalque})
        adicionar(resumo, *rotulo, idioma);
    return resumo;
}

} // namespace zirn::irrigation
