/*
 * Lists a design as rows of caption, unit and value in the chosen language, from the site and crop
 * down to the pipes and the suggested pump. Inputs come from the project and calculated figures
 * from a run's result, and values held in base units are converted to the units shown as their
 * rows are added. Rows collects the list, so the order of the calls is the order of the summary. A
 * choice not yet made keeps its row, with an empty value or a prompt.
 */
#include "irrigation/drip/resumo.h"

#include "base/numbers.h"
#include "irrigation/common/grades.h"

#include <algorithm>

namespace zirn::irrigation::gotejo {

namespace {

// Indexed by the enumerator's value, so a change in the order of PosicaoCabecal must be made here
// too.
constexpr Texto posicoesCabecal[]{{"Acima", "Arriba"},
                                  {"Abaixo", "Abajo"},
                                  {"Centro", "Centro"},
                                  {"Direita", "Derecha"},
                                  {"Esquerda", "Izquierda"}}; // by C, B, M, D, E

QString numero(double valor, int casas = 5)
{
    return formatTrimmed(valor, casas);
}

/// A figure as a field that keeps its zeros shows it: the site's, the evapotranspiration and the hours, with
/// their own decimals, at least one, or the more zeros that the field showed (`casas`): "350,0", "5,50".
QString comoNoCampo(double valor, int casas)
{
    // Counts the decimals that the value itself needs, then takes the largest of that, the field's
    // and 1: 5.25 in a field that showed one decimal still gets two.
    const int proprias = contarCasasDecimais(numero(valor, casasCampoDesenho));
    return formatFixed(valor, std::max({proprias, casas, 1}));
}

// Gathers the rows in the order added, resolving bilingual captions to the one language given at
// construction.
class Rows {
public:
    explicit Rows(Idioma idioma) : m_idioma(idioma) {}

    void add(const Texto& rotulo, const QString& unidade, const QString& valor)
    {
        m_resumo.push_back({.rotulo = rotulo(m_idioma), .valor = valor, .unidade = unidade});
    }
    // For captions put together at run time, already in the right language. As in the other
    // overload, the unit comes before the value in the arguments, the reverse of their order in
    // the row.
    void add(const QString& rotulo, const QString& unidade, const QString& valor)
    {
        m_resumo.push_back({.rotulo = rotulo, .valor = valor, .unidade = unidade});
    }
    void lacuna() { m_resumo.emplace_back(); }
    // Moves the list out, so it must be the last call on the object.
    Resumo fim() { return std::move(m_resumo); }

private:
    Idioma m_idioma;
    Resumo m_resumo;
};

} // namespace

// `casasVazao` sets the decimals of the required flow alone, while `casas` gives, by key, the
// decimals of the figures that keep their zeros.
Resumo resumoProjeto(const DadosProjeto& projeto, const Resultado& r, Idioma idioma, int casasVazao,
                     const CasasMostradas& casas)
{
    const Entradas& e = projeto.entradas;
    const auto& altura = e.unidades.deAltura();
    const auto& vazao = e.unidades.deVazao();
    // One factor from metres serves lengths and pressures alike, as pressures are held in metres
    // of water column. Diameters are held in mm and have a factor of their own, fatorDiametro.
    const double h = altura.factor;
    const QString comprimento = altura.name(idioma);
    const QString diametro = "(" + altura.diametro(idioma) + ")";
    const QString pressao = altura.pressao(idioma);
    const QString nada = "-";
    Rows l(idioma);

    l.add({"Freqüência da Rede", "Frecuencia de la Red"}, "Hz", QString::number(e.local.frequencia) + " Hz");
    l.add({"Sentido do plantio em relação a área", "Sentido de la plantación"}, nada,
          e.orientacao == Orientacao::Horizontal ? "Horizontal" : "Verical");
    l.add({"Posição do Cabeçal de Controle", "Posición de la Cabeza de Control"}, nada,
          posicoesCabecal[static_cast<int>(e.cabecal)](idioma));
    l.lacuna();
    l.add({"Estado/País", "País"}, nada, e.local.estado);
    l.add({"Cidade", "Ciudad"}, nada, e.local.municipio);
    // The Spanish captions carry their unit, which follows the one chosen.
    const bool espanhol = idioma == Idioma::Espanhol;
    const bool celsius = e.unidades.temperatura == UnidadeTemperatura::Celsius;
    l.add(espanhol ? "Altitud del local sobre el nivel del mar (" + altura.simbolo(idioma) + ")"
                   : QString("Altitude do local em relação ao nível do mar"),
          comprimento, comoNoCampo(e.local.altitude * h, casas.value("C_Altitude")));
    // The two temperature scales differ by an offset as well as a factor, so the value goes
    // through a conversion function instead of a multiplication.
    l.add(espanhol ? QString("Mayor temperatura anual del agua (°") + (celsius ? "C)" : "F)")
                   : QString("Maior temperatura anual da água"),
          entryOf(unidadesTemperatura, e.unidades.temperatura).name(idioma),
          comoNoCampo(temperaturaNaUnidade(e.local.temperatura, e.unidades.temperatura),
                      casas.value("C_Temperatura")));
    l.lacuna();
    // With no crop chosen the row shows the prompt to select one; the soil's row does likewise.
    l.add({"Tipo de Cultura", "Tipo de Plantación"}, nada,
          e.cultura.escolhida ? e.cultura.escolhida->nome(idioma) : selecioneCultura(idioma));
    // Root depth has a unit of its own, chosen apart from the length unit, so its factor is looked
    // up instead of using `h`.
    const auto& profundidade = entryOf(unidadesProfundidade, e.cultura.unidadeProfundidade);
    l.add({"Profundidade do Sistema Radicular (h)", "Profundidad del Sistema Radicular (h)"},
          profundidade.name(idioma), numero(e.cultura.profundidadeRaizes * profundidade.factor));
    l.add({"Fator de Resistência Cultural", "Factor de Resistencia Cultural (f)"},
          Texto{"mm/dia", "mm/día"}(idioma), numero(e.cultura.fatorFRC));
    l.add(Texto{"Espaçamento", "Espaciamiento"}(idioma) + " " + QString("Entre Plantas"), comprimento,
          numero(e.cultura.espacamentoPlantas * h));
    l.add(Texto{"Espaçamento", "Espaciamiento"}(idioma) + " " + Texto{"Entre Ruas", "Entre Calles"}(idioma),
          comprimento, numero(e.cultura.espacamentoRuas * h));
    l.add({"Diâmetro da Sombra da Copa da Planta", "Diámetro de la Sombra de la Copa de la Planta"},
          comprimento, numero(e.cultura.diametroSombra * h));
    l.add({"Eficiência de Aplicação", "Eficiencia de Aplicación"}, "%",
          QString::number(e.cultura.eficiencia));
    l.lacuna();
    l.add({"Tipo de Solo", "Tipo de Suelo"}, nada,
          e.solo.escolhido ? e.solo.escolhido->nome(idioma) : selecioneSolo(idioma));
    l.add({"Evapotranspiração", "Evapotranspiración"}, Texto{"mm/dia", "mm/día"}(idioma),
          comoNoCampo(e.solo.evapotranspiracao, casas.value("Evapotranspiracao")));
    l.add(same("Textura"), nada, e.solo.textura(idioma));
    l.add({"Grau de Estratificação do solo", "Grado de Estratificación del suelo"}, nada,
          e.solo.estratificacao(idioma));
    l.add({"Velocidade Básica de Infiltração (V.I.B.)", "Velocidad Básica de Infiltración (V.I.B.)"}, "cm/h",
          numero(e.solo.velocidadeInfiltracao));
    l.add({"Densidade Aparente (D.A.)", "Densidad Aparente (D.A.)"}, " g/cm³",
          numero(e.solo.densidadeAparente));
    l.add({"Capacidade de Campo (C.C.)", "Capacidad de Campo (C.C.)"}, "(%)", numero(e.solo.capacidadeCampo));
    l.add({"Ponto de Murcha (P.M.)", "Punto del Marchita (P.M.)"}, "(%)", numero(e.solo.pontoMurcha));
    l.lacuna();
    // An area takes the length factor twice: at 3.28 units to the metre, 100 m² becomes 1075.84.
    l.add(same("Área Total"), altura.area(idioma), numero(e.area.total() * altura.factor * altura.factor));
    l.add({"Largura", "Anchura"}, comprimento, numero(e.area.largura * h));
    l.add({"Comprimento", "Largo"}, comprimento, numero(e.area.comprimento * h));
    l.add({"Linha Adutora", "Línea Aductora"}, comprimento, numero(e.area.comprimentoAdutora * h));
    l.add({"Altura de Recalque", "Altura de Descarga"}, comprimento, numero(e.area.alturaRecalque * h));
    l.add({"Linha Sucção", "Línea Succión"}, comprimento, numero(e.area.comprimentoSuccao * h));
    l.add({"Altura de Sucção", "Altura de Succión"}, comprimento, numero(e.area.alturaSuccao * h));
    l.lacuna();

    const Texto tipo{"Tipo de Gotejador", "Tipo de Gotero"};
    const Texto modeloTubo{"Modelo do Tubo Gotejador", "Modelo del Tubo Gotero"};
    const Texto servico{"Pressão de Serviço", "Presión de Servicio"};
    const Texto dn{"Diâmetro (DN)", "Diámetro (DN)"};
    const Texto interno{"Diâmetro Interno", "Diámetro Interno"};
    const Texto fluxo{"Vazão", "Caudal"};
    l.add(tipo, nada, entryOf(tiposEmissor, e.tipoEmissor).name(idioma));
    if (e.tipoEmissor == TipoEmissor::Interno) {
        // With no tube chosen, a default one supplies the texts, but its numbers would print as 0;
        // each numeric row therefore tests `e.tubo` and stays blank.
        const TuboGotejador t = e.tubo.value_or(TuboGotejador{});
        l.add(modeloTubo, nada, t.modelo);
        l.add(same("Fabricante"), nada, t.marca);
        l.add(servico, pressao, e.tubo ? formatTrimmed(t.pressao * h, 1) : QString());
        l.add(dn, diametro, e.tubo ? formatTrimmed(t.diametroNominal * altura.fatorDiametro, 4) : QString());
        l.add(interno, diametro,
              e.tubo ? formatTrimmed(t.diametroInterno * altura.fatorDiametro, 4) : QString());
        // Emitter flows are held in l/h and use porLitroHora, whereas the system's flow further
        // down is in m³/h and uses `factor`.
        l.add(fluxo, vazao.simbolo(idioma),
              e.tubo ? formatTrimmed(t.vazao * vazao.porLitroHora, 4) : QString());
        l.add({"Espaçamento (Se)", "Espaciamiento (Se)"}, comprimento,
              e.tubo ? formatTrimmed(t.espacamento * h, 5) : QString());
        l.add({"Comprimento Máximo", "Largo Máximo"}, comprimento,
              e.tubo ? formatTrimmed(t.comprimentoMaximo * h, 4) : QString());
    } else {
        const EscolhaExterna x = e.externo.value_or(EscolhaExterna{});
        // Does the work of the test on `e.tubo` above: without a choice the numeric rows stay
        // blank instead of showing 0.
        const bool tem = e.externo.has_value();
        const QString pressaoTexto = Texto{"Pressão", "Presión"}(idioma) + " ";
        l.add({"Modelo do Gotejador", "Modelo del Gotero"}, nada, x.gotejador.modelo);
        l.add(same("Fabricante"), nada, x.gotejador.marca);
        l.add(servico, pressao, tem ? formatTrimmed(x.gotejador.pressao * h, 1) : QString());
        // From here on the rows describe the tube, the three before it the dripper. The maker's
        // caption thus occurs twice, and a row can't be found by its caption alone.
        l.add(modeloTubo, nada, x.tubo.modelo);
        l.add(same("Fabricante"), nada, x.tubo.marca);
        l.add(dn, diametro,
              tem ? formatTrimmed(x.tubo.diametroNominal * altura.fatorDiametro, 1) : QString());
        l.add(interno, diametro,
              tem ? formatTrimmed(x.tubo.diametroInterno * altura.fatorDiametro, 1) : QString());
        l.add(fluxo, vazao.simbolo(idioma),
              tem ? formatTrimmed(x.tubo.vazao * vazao.porLitroHora, 3) : QString());
        l.add(pressaoTexto + "(PS)", pressao, tem ? formatTrimmed(x.tubo.pressao * h, 1) : QString());
        l.add(pressaoTexto + Texto{"Mínima", "Mínima"}(idioma), pressao,
              tem ? formatTrimmed(x.tubo.pressaoMinima * h, 1) : QString());
        l.add(pressaoTexto + Texto{"Máxima", "Máxima"}(idioma), pressao,
              tem ? formatTrimmed(x.tubo.pressaoMaxima * h, 1) : QString());
    }
    l.lacuna();

    const Agronomia& a = r.agronomia;
    l.add({"Número de Linhas", "Número de Líneas"}, nada, QString::number(e.linhasPorFileira));
    l.add({"Intervalo de Irrigação", "Intervalo de Irrigación"}, "dias", QString::number(e.intervalo));
    l.add({"Trabalho Diário", "Trabajo Diario"}, Texto{"horas/dia", "horas/día"}(idioma),
          comoNoCampo(e.horasPorDia, casas.value("Aspersor_HorasDias")));
    // This time, the frequency and the irrigation time come from the run's agronomy; a run that
    // stopped before reaching them leaves their initial 0.
    l.add({"Tempo Máximo de Irrigação", "Tempo Máximo de Irrigación"}, "dias",
          formatTrimmed(a.tempoMaximo, 2));
    l.add({"Freqüência Máxima de Irrigação", "Frecuencia Máxima de Irrigación"}, "dias",
          QString::number(a.frequenciaMaxima));
    // The same time in hours and, in brackets, in minutes: 2.5 h is followed by 150.
    l.add({"Tempo de Irrigação", "Tempo de Irrigación"}, "horas (min)",
          formatTrimmed(a.tempoIrrigacao, 2) + " (" + formatTrimmed(a.tempoIrrigacao * 60, 2) + ")");
    l.lacuna();
    l.add({"Vazão Requerida", "Caudal Requerido"}, vazao.simbolo(idioma),
          formatTrimmed(r.linhas.vazaoTubo() * vazao.factor, casasVazao));
    l.add({"Percentual de Perdas nas Conexões", "Porcentual de Perdas en las Conexiones"}, "%",
          QString::number(e.percentualConexoes));
    // The sectors shown are read from the project, not from the choice in `r.setores`; with none
    // there, this row and the next have an empty value.
    l.add({"Número de Setores", "Número de Sectores"}, nada,
          projeto.setores ? " " + QString::number(projeto.setores->numero) : QString());
    // Sizes are rounded to no decimals in the unit shown, so in a unit other than metres the text
    // can differ from the exact size by up to half a unit.
    l.add({"Dimensão dos Setores", "Dimensión de los Sectores"}, comprimento,
          projeto.setores ? formatFixed(projeto.setores->comprimento * h, 0) + "  x " +
                                formatFixed(projeto.setores->largura * h, 0)
                          : QString());
    l.lacuna();
    // Two rows per line, material and size, in Linha order. The lateral must be told apart before
    // Tubulacao::tubo is called, as that holds four pipes and throws for a fifth.
    for (std::size_t i = 0; i < 5; ++i) {
        const Linha linha = static_cast<Linha>(i);
        const QString nome = " de " + entryOf(linhas, linha).name(idioma);
        const bool lateral = linha == Linha::Lateral;
        const QString material = lateral
                                     ? materialLateral(idioma)
                                     : entryOf(materiaisTubo, r.tubulacao.tubo(linha).material).name(idioma);
        // The lateral shows its nominal diameter without decimals; the other lines leave the text
        // of their size to their Tubo.
        const QString tamanho =
            lateral ? formatFixed(r.tubulacao.diametroLateral, 0) : r.tubulacao.tubo(linha).textoDiametro();
        l.add(Texto{"Tubulação", "Tubería"}(idioma) + nome, nada, material);
        l.add(Texto{"Diâmetro", "Diámetro"}(idioma) + nome, "mm", tamanho);
    }
    l.lacuna();
    // The pump suggested is the first listed one.
    const BombaAceita* indicada =
        r.bombas && !r.bombas->listadas.empty() ? &r.bombas->listadas.front() : nullptr;
    // `indicada` is null when the run stopped before the pumps or listed none, and both rows then
    // stay with empty values. It points into `r`, so it is good only as long as that result is
    // unchanged.
    l.add(same("Motobomba Indicada"), nada, indicada ? indicada->bomba->modelo : QString());
    l.add({"Potência da Motobomba", "Potencia de la Motobomba"}, "cv",
          indicada ? textoPotenciaNominal(*indicada->bomba) : QString());
    return l.fim();
}

} // namespace zirn::irrigation::gotejo
