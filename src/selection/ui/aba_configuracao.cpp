/*
 * Lets the user set the basis of a selection (mode, system, liquid, site, units, flow and typed
 * heads) and shows it. Choices and committed fields go to the editor through `editar`, whose
 * lambda changes the `Entradas`; `mostrar` is the way back, filling lists and fields from an
 * `Entradas` and enabling what suits its mode and system. Besides its widgets the tab keeps three
 * flags of its own: whether the zero suction question was asked, whether the temperature is the
 * city's, and whether the total head got the focus without the user.
 */
#include "selection/ui/aba_configuracao.h"

#include "base/numbers.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/picture.h"
#include "frame/texts.h"
#include "selection/ui/textos_janela.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace zirn::selecao {

namespace {

constexpr Texto tipoLiquido = same("Tipo de Líquido");
constexpr Texto diametroSolidos{"Diâmetro dos Sólidos", "Diámetro de los Sólidos"};
// One group title serves two lists side by side; the runs of spaces put the second word over the
// city list, so they are not to be trimmed.
constexpr Texto estadoCidade{"       Estado / País                             Cidade",
                             "               País                                   Ciudad"};
constexpr Texto unidadeTemperatura{"Unidade de Temperatura", "Unidad de Temperatura"};
constexpr Texto unidadeVazao{"Unidade de Vazão", "Unidad de Caudal"};
constexpr Texto unidadeAltura{"Unidade de Altura e Distância", "Unidad de Altura y Distancia"};
constexpr Texto vazaoRequerida{" Vazão Requerida", " Caudal Requerido"};
constexpr Texto vazaoPoco{" Vazão do Poço", " Caudal del Pozo"};
constexpr Texto cadastrar{"Cadastrar Nova Cidade...", "Catastrar Nueva Ciudad..."};
constexpr Texto excluirCidade = same("Excluir");
constexpr Texto moduloSimulacao{"Módulo de Simulação", "Módulo de Simulación"};
constexpr Texto selecionar{"Selecionar", "Seleccionar"};
constexpr Texto sistemasConvencionais{"SISTEMAS CONVENCIONAIS", "SISTEMAS CONVENCIONALES"};

/// The typed heads' captions carry the height unit.
QString comUnidade(Texto caption, const Entradas& e, Idioma idioma)
{
    // The replacement looks for the exact text "(m c.a.)". A caption that spells it otherwise, in
    // either language, would keep its own text whatever the unit.
    return caption(idioma).replace("(m c.a.)", '(' + e.unidades.deAltura().coluna(idioma) + ')');
}

constexpr Texto succaoDireta{" Altura Manométrica de Sucção (m c.a.)",
                             " Altura Dinámica de Succión (m c.a.)"};
constexpr Texto totalDireta{" Altura Manométrica Total (m c.a.)", " Altura Dinámica Total (m c.a.)"};

/// As many as a typed head may hold, a number field's own: a file's figure comes back with the decimals it
/// was typed with.
const int decimaisDigitados = NumberField::Options{}.shownDecimals;

NumberField* campoTrimmed(const QString& name)
{
    return new NumberField(name, {.trimZeros = true});
}

} // namespace

// The system, water and solids lists start without entries because their offer depends on the
// inputs; `mostrar` fills them. `connectEnter` has to follow the build methods, since it links the
// button that `buildVazao` creates.
AbaConfiguracao::AbaConfiguracao(EditorEntradas& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_modo(new Choice<Modo>("Selecao", modos, editor.idiomaJanela())),
      m_sistema(new Choice<Sistema>("Sistema")), m_agua(new Choice<int>("Tipo_Agua")),
      m_solidos(new Choice<double>("V_DS")),
      m_local(new SitePicker(this, editor.estadoPrograma(), {"V_Estado", "V_Municipio"})),
      m_altitude(campoTrimmed("V_ARAM")), m_unidadeAltitude(label({}, "L_ARM_D")),
      m_temperatura(campoTrimmed("V_MTADA")), m_unidadeTemperatura(label({}, "L_MTAA")),
      m_listaTemperatura(
          new Choice<UnidadeTemperatura>("Temperatura", unidadesTemperatura, editor.idiomaJanela())),
      m_frequencia(new Choice<int>("Frequencia", frequencias, editor.idiomaJanela())),
      m_unidadeVazao(new Choice<UnidadeVazao>("cmbUnidades", unidadesVazao, editor.idiomaJanela())),
      m_unidadeAltura(new Choice<UnidadeAltura>("cmbUnidadeAltura", unidadesAltura, editor.idiomaJanela())),
      m_vazao(campoTrimmed("Vazao")), m_rotuloVazao(label({}, "LBL_UN_VAZAO")),
      m_vazaoPoco(campoTrimmed("Vazao_Poco")), m_rotuloVazaoPoco(label({}, "LBL_UN_VAZAO_POCO")),
      m_succao(new NumberField("A_M_S")), m_total(new NumberField("A_M_T"))
{
    setObjectName("Tab_Configuracao");
    auto* titulo = heading(texto(sistemasConvencionais), "Painel_Direto");
    titulo->setAlignment(Qt::AlignCenter);
    auto* logo = new Picture("Image4", {240, 66});
    logo->setFile(editor.estadoPrograma().generalFile("Logo_MS.jpg"));
    setLayout(column({titulo, buildEscolhas(), buildLocal(), buildUnidades(), buildVazao(), spare,
                      row({label(texto(moduloSimulacao), "Label5"), spare, logo})}));
    connectInputs();
    connectEnter();
}

QWidget* AbaConfiguracao::buildEscolhas()
{
    return panel(row(
        {{group(texto(textos::selecao), column({m_modo}), "P_Selecao"), 1},
         {group(texto(textos::sistemaBombeamento), column({m_sistema}), "P_Sistema"), 2},
         {group(texto(tipoLiquido), column({m_agua}), "P_Tipo_AguaL"), 3},
         {group(texto(diametroSolidos), column({m_solidos}), "P_DS"), 1},
         helpButton("SSCommand2", [this] { showNotice(this, m_editor.estadoPrograma(), avisos::sel); })}));
}

// The delete button and the altitude and temperature panels are kept as members because `mostrar`
// later enables, hides or resizes them by system and site.
QWidget* AbaConfiguracao::buildLocal()
{
    m_cadastrar = button("Cadastrar", "...", [this] { m_local->registerCity(); });
    m_cadastrar->setToolTip(texto(cadastrar));
    m_excluirCidade = button("cmdDELMUN", texto(excluirCidade), [this] { m_local->deleteCity(); });
    QWidget* local = namedFields(
        texto(estadoCidade),
        {{m_local->stateList(), 1}, {m_local->cityList(), 2}, m_cadastrar, m_excluirCidade}, "P_Estado");
    m_painelAltitude = group(texto(words::altitude), row({m_altitude, m_unidadeAltitude}), "P_ARM_D");
    m_painelTemperatura =
        group(texto(words::temperatura), row({m_temperatura, m_unidadeTemperatura}), "P_MTAA_D");
    // The row is kept so that `mostrar` can widen the temperature's share when the altitude panel
    // is hidden.
    m_linhaLocal = row({{local, 3}, {m_painelAltitude, 1}, {m_painelTemperatura, 1}});
    // The site gives the atmospheric and vapour pressures of the NPSH available in either mode.
    m_painelLocal = panel(m_linhaLocal, "P_Local");
    return m_painelLocal;
}

QWidget* AbaConfiguracao::buildUnidades()
{
    return panel(row({group(texto(unidadeTemperatura), column({m_listaTemperatura}), "P_Temp"),
                      group(texto(textos::frequenciaRede), column({m_frequencia}), "P_Freq"),
                      group(texto(unidadeVazao), column({m_unidadeVazao}), "Un_Vazao"),
                      group(texto(unidadeAltura), column({m_unidadeAltura}), "UN_Distancia"), spare}));
}

QWidget* AbaConfiguracao::buildVazao()
{
    m_painelVazaoPoco = group(texto(vazaoPoco), row({m_vazaoPoco, m_rotuloVazaoPoco}), "Painel_Vazao_Poco");
    m_captionSuccao = label({}, "L_AMS_D");
    m_captionTotal = label({}, "L_AMT_D");
    m_painelSuccao = group({}, column({m_captionSuccao, m_succao}), "P_AMS_D");
    // The button only asks the editor for the selection tab; it changes no input itself.
    m_selecionarDireta =
        button("cmdSelecaoDireta", texto(selecionar), [this] { m_editor.mostrarAba(Aba::Selecao); });
    m_painelTotal = group({}, column({m_captionTotal, row({m_total, m_selecionarDireta})}), "P_AMT_D");
    return panel(row({group(texto(vazaoRequerida), row({m_vazao, m_rotuloVazao}), "Painel_Vazao"),
                      m_painelVazaoPoco, m_painelSuccao, m_painelTotal, spare}));
}

// For most typed fields `editar` gets the name that the constructor gave the control, as "V_ARAM"
// or "A_M_S"; the lists, the site and the requested flow pass an empty one.
void AbaConfiguracao::connectInputs()
{
    m_modo->onChosen([this](Modo modo) { escolherModo(modo); });
    m_sistema->onChosen([this](Sistema sistema) { escolherSistema(sistema); });
    m_agua->onChosen([this](int tipo) { escolherAgua(tipo); });
    m_solidos->onChosen(
        [this](double classe) { m_editor.editar({}, [&](Entradas& e) { e.solidos = classe; }); });

    connect(m_local, &SitePicker::stateChosen, this, [this](const QString& estado) {
        // A new state replaces the whole site, so the former city, altitude and temperature fall
        // back to the defaults of `Local`, and no temperature of a city is left to show.
        m_temperaturaDaCidade = false;
        m_editor.editar({}, [&](Entradas& e) { e.local = Local{.estado = estado, .municipio = {}}; });
    });
    connect(m_local, &SitePicker::cityChosen, this, [this](const Cidade& cidade) {
        m_temperaturaDaCidade = true;
        m_editor.editar({}, [&](Entradas& e) { e.local.aplicarCidade(cidade); });
        // The temperature is read back from the editor after the edit, so it is the new city's and
        // not the one before.
        m_local->showCityFahrenheit(*m_temperatura, m_editor.entradas().local.temperatura,
                                    m_editor.entradas().unidades.temperatura);
    });
    connect(m_altitude, &NumberField::committed, this, [this](double metros) {
        m_editor.editar("V_ARAM", [&](Entradas& e) { e.local.altitude = metros; });
    });
    // What is typed is in the shown unit, but the inputs keep Celsius: 77 typed in Fahrenheit is
    // stored as 25. Once typed it no longer counts as the city's figure, so a change of unit
    // leaves it in the field's own form.
    connect(m_temperatura, &NumberField::committed, this, [this](double mostrada) {
        m_temperaturaDaCidade = false;
        m_editor.editar("V_MTADA", [&](Entradas& e) {
            e.local.temperatura = temperaturaEmCelsius(mostrada, e.unidades.temperatura);
        });
    });
    m_listaTemperatura->onChosen([this](UnidadeTemperatura unidade) { escolherUnidadeTemperatura(unidade); });
    m_frequencia->onChosen([this](int hz) { escolherFrequencia(hz); });
    m_unidadeVazao->onChosen([this](UnidadeVazao unidade) { escolherUnidadeVazao(unidade); });
    m_unidadeAltura->onChosen([this](UnidadeAltura unidade) {
        // The edit below rebuilds the inputs, so the zero suction question may come again.
        m_perguntouSuccaoZero = false;
        m_editor.editar({}, [&](Entradas& e) {
            // The site's altitude stays, converted to the new unit.
            e.local.altitude = altitudeConvertida(e.local.altitude, entryOf(unidadesAltura, unidade).factor);
            e.unidades.altura = unidade;
            // Runs last, on inputs that already hold the new unit and the converted altitude. Its
            // result replaces them whole, so an assignment above lasts only as far as this call
            // keeps it.
            e = restaurarPadroes(e);
        });
        emit unidadeAlturaEscolhida();
    });
    // The signal comes after the edit, so that a receiver reading the editor's inputs finds the
    // new flow there.
    connect(m_vazao, &NumberField::committed, this, [this](double vazao) {
        m_editor.editar({}, [&](Entradas& e) { e.vazao = vazao; });
        emit vazaoDigitada();
    });
    connect(m_vazaoPoco, &NumberField::committed, this, [this](double vazao) {
        m_editor.editar("Vazao_Poco", [&](Entradas& e) { e.poco.vazao = vazao; });
    });
    // Entering the suction field, for whatever focus reason, counts as having been asked: a user
    // who then moves on to the total head with suction still 0 gets no question.
    connect(m_succao, &NumberField::entered, this, [this] { m_perguntouSuccaoZero = true; });
    connect(m_succao, &NumberField::committed, this, [this](double altura) {
        m_editor.editar("A_M_S", [&](Entradas& e) { e.alturaManometricaSuccao = altura; });
    });
    // The question comes as the user enters the total head, not where a save, an opening or a refusal hands
    // it the focus.
    connect(m_total, &NumberField::entered, this, [this](Qt::FocusReason reason) {
        // Remembers a focus that the user did not give, so that `eventFilter` can put off the
        // question until the first click or key in the field.
        m_totalSemEntrada = !enteredByUser(reason);
        if (!m_totalSemEntrada)
            perguntarSuccaoZero();
    });
    // Routes the total head's events through `eventFilter` before the field handles them, which is
    // what lets a click or key be held back.
    m_total->installEventFilter(this);
    connect(m_total, &NumberField::committed, this, [this](double altura) {
        m_editor.editar("A_M_T", [&](Entradas& e) { e.alturaManometricaTotal = altura; });
    });
}

void AbaConfiguracao::connectEnter()
{
    // The chain ends at the flow, because the next step from there depends on the mode. The well's
    // flow is outside it and only leads back to the requested flow.
    chainEnter({m_modo, m_sistema, m_agua, m_solidos, m_local->stateList(), m_local->cityList(), m_altitude,
                m_temperatura, m_unidadeVazao, m_unidadeAltura, m_listaTemperatura, m_frequencia, m_vazao});
    chainEnter({m_vazaoPoco, m_vazao});
    // From the flow the calculated mode goes back to the mode; the direct mode on to its heads.
    onEnterFocus(m_vazao, [this]() -> QWidget* {
        // The inputs are read when Enter is pressed, not when the chain is built, so a later
        // change of mode or system needs no new connection. Outside the horizontal system the
        // suction field is disabled, so the focus goes straight to the total head.
        const Entradas& e = m_editor.entradas();
        if (e.calculada())
            return m_modo;
        return e.sistema == Sistema::Horizontal ? static_cast<QWidget*>(m_succao) : m_total;
    });
    chainEnter({m_succao, m_total, m_selecionarDireta});
}

// A change of mode always goes back to the horizontal system. The qualified name is needed:
// unqualified, it would find this class's own `escolherSistema` instead of the free function that
// works on the inputs.
void AbaConfiguracao::escolherModo(Modo modo)
{
    m_perguntouSuccaoZero = false;
    m_editor.editar({},
                    [&](Entradas& e) { e = zirn::selecao::escolherSistema(e, modo, Sistema::Horizontal); });
    emit sistemaEscolhido();
}

// With `aberta` false the temperature counts as the city's; with it true it does not, and a change
// of temperature unit then leaves the city's figure out.
void AbaConfiguracao::reiniciar(bool aberta)
{
    m_perguntouSuccaoZero = false;
    m_temperaturaDaCidade = !aberta;
    m_temperatura->clear();
}

// Keeps the mode and changes only the system. The notice for the submersible pump comes last, once
// the inputs are changed and the signal has gone out.
void AbaConfiguracao::escolherSistema(Sistema sistema)
{
    m_perguntouSuccaoZero = false;
    m_temperaturaDaCidade = true; // the site starts again from the generic city
    m_editor.editar({}, [&](Entradas& e) { e = zirn::selecao::escolherSistema(e, e.modo, sistema); });
    emit sistemaEscolhido();
    if (sistema == Sistema::Submersivel)
        showNotice(this, m_editor.estadoPrograma(), avisos::bs);
}

/// The solids classes follow the frequency, without the water kind's notices.
void AbaConfiguracao::escolherFrequencia(int hz)
{
    m_editor.editar({}, [&](Entradas& e) {
        // Must come before the call below, which is given only the inputs and the water kind and
        // so can learn the new frequency only from `e`.
        e.frequencia = hz;
        zirn::selecao::escolherAgua(e, e.tipoAgua);
    });
}

// The edit is made first, so a notice never stands between the choice and the inputs. The
// submersible pump leaves early: its notice belongs to the choice of the system.
void AbaConfiguracao::escolherAgua(int tipo)
{
    m_editor.editar({}, [&](Entradas& e) { zirn::selecao::escolherAgua(e, tipo); });
    if (m_editor.entradas().sistema == Sistema::Submersivel)
        return;
    if (tipo == aguaParticulas)
        showNotice(this, m_editor.estadoPrograma(), avisos::bh);
    else if (tipo == aguaChorume)
        showNotice(this, m_editor.estadoPrograma(), avisos::bsChorume);
}

/// The numbers shown stay: they are read in the new unit.
void AbaConfiguracao::escolherUnidadeVazao(UnidadeVazao unidade)
{
    // The old factor has to be read before the unit is replaced, since `deVazao` follows the
    // current unit. With factors of 1 and 4, a stored 10 shows as 10 and becomes 10 * 1 / 4 = 2,5,
    // which times 4 shows as 10 again.
    m_editor.editar({}, [&](Entradas& e) {
        const double antes = e.unidades.deVazao().factor;
        e.unidades.vazao = unidade;
        const double depois = e.unidades.deVazao().factor;
        e.vazao = e.vazao * antes / depois;
        e.poco.vazao = e.poco.vazao * antes / depois;
    });
    m_editor.mostrarAba(Aba::Configuracao);
    m_vazao->setFocus();
}

/// The well's temperature is converted and shows its one decimal ("77,0"), or the decimals that the file
/// keeps of it where one is not enough (28,9 °C as "84,02"), so that it shows as it comes back once opened
/// again, as the well's flow does; a site shows its city's figure again as the city table writes it, and a
/// typed temperature in the field's own form.
void AbaConfiguracao::escolherUnidadeTemperatura(UnidadeTemperatura unidade)
{
    // Only the unit changes; the Celsius figure in the inputs stays, so switching back and forth
    // adds no rounding to it.
    m_editor.editar({}, [&](Entradas& e) { e.unidades.temperatura = unidade; });
    const Entradas& e = m_editor.entradas();
    // The well is tested first, whatever the flag says. A temperature typed for any other system
    // matches neither branch and is left alone.
    if (e.sistema == Sistema::Submersa) {
        m_temperatura->setFixedValue(temperaturaNaUnidade(e.local.temperatura, unidade), 1);
        m_temperatura->showOwnDecimals();
    } else if (e.temLocal() && m_temperaturaDaCidade)
        m_local->showCityFahrenheit(*m_temperatura, e.local.temperatura, unidade);
}

// The field changed is the requested flow's, `m_vazao`, not `m_vazaoPoco`. The effect lasts until
// `mostrar` writes the flow again with the unit's decimals.
void AbaConfiguracao::mostrarVazaoDoPoco()
{
    m_vazao->showOwnDecimals();
}

bool AbaConfiguracao::eventFilter(QObject* watched, QEvent* event)
{
    // Everything passes untouched unless the total head is waiting for its first click or key
    // after a focus that the user did not give.
    if (watched != m_total || !m_totalSemEntrada)
        return QWidget::eventFilter(watched, event);
    const bool clique = event->type() == QEvent::MouseButtonPress;
    const auto* tecla = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    // Printable text leaves out Tab, the arrows and Backspace, which go on without a question.
    // Enter is not printable either, so it is tested by its key code below.
    const bool letra = tecla && !tecla->text().isEmpty() && tecla->text().front().isPrint();
    const bool digita = letra || (tecla && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter));
    if (!clique && !digita)
        return QWidget::eventFilter(watched, event);
    // The first click or key ends the wait, whatever the answer. The test that follows asks
    // whether a question was put, not how it was answered: typing 5 and answering Sim gives !(true
    // && true), so the 5 reaches the field, while Não swallows it.
    m_totalSemEntrada = false;
    // Asked, the question takes the click, and the key unless the answer keeps the user in the field: after
    // Sim the digit that brought the question is the first one typed.
    if (const std::optional<bool> zero = perguntarSuccaoZero())
        return !(*zero && letra);
    return QWidget::eventFilter(watched, event);
}

// Three outcomes: no value when nothing was asked, true when zero suction is confirmed, false when
// the user wants to correct it and is sent to the suction field.
std::optional<bool> AbaConfiguracao::perguntarSuccaoZero()
{
    const Entradas& e = m_editor.entradas();
    if (m_perguntouSuccaoZero || e.succaoManometrica() != 0 || e.sistema != Sistema::Horizontal)
        return std::nullopt;
    // Set before the box opens, because the box takes the focus and gives it back, which may enter
    // the total head again and would otherwise ask a second time.
    m_perguntouSuccaoZero = true;
    const bool zero = askYesNo(this, texto(textos::tituloSuccao), texto(textos::succaoZero));
    // Queued because this runs inside a focus or input event of the total head; the move waits
    // until that event is done. With `m_succao` as context, the call is dropped if the field no
    // longer exists.
    if (!zero)
        QMetaObject::invokeMethod(
            m_succao, [this] { m_succao->setFocus(); }, Qt::QueuedConnection);
    return zero;
}

void AbaConfiguracao::mostrar(const Entradas& e)
{
    const Idioma idioma = m_editor.idiomaJanela();
    const Catalogo& catalogo = m_editor.estadoPrograma().catalogo;
    m_modo->setValue(e.modo);

    // `Submersa` is offered only in the calculated mode; the direct mode lists the other systems.
    m_sistema->reset();
    for (const auto& sistema : sistemas)
        if (e.calculada() || sistema.value != Sistema::Submersa)
            m_sistema->add(sistema.name(idioma), sistema.value);
    m_sistema->setValue(e.sistema);

    // The order follows the dependence: the water kinds come from the system, the solids classes
    // from system, water and frequency. Each list is filled before its value is set, so that the
    // value has an entry to select.
    m_agua->reset();
    for (const int tipo : tiposAguaOferecidos(catalogo, e.sistema))
        m_agua->add(nomeAgua(catalogo, e.sistema, tipo, idioma), tipo);
    m_agua->setValue(e.tipoAgua);

    m_solidos->reset();
    for (const double classe : classesOferecidas(e.sistema, e.tipoAgua, e.frequencia))
        m_solidos->add(entryOf(classesSolidos, classe).name(idioma), classe);
    m_solidos->setValue(e.solidos);
    // A solids value of 0 stands for no class to choose, so the list is locked.
    m_solidos->setEnabled(e.solidos != 0);

    // The well keeps the site it was given, as the system before it left it; its temperature takes the
    // altitude's place too.
    m_local->show(e.local.estado, e.local.municipio);
    // Asked after `show`, so that it is the city of the site just put in the lists.
    const std::optional<Cidade> cidade = m_local->cidade();
    const bool temLocal = e.temLocal() || (e.sistema == Sistema::Submersa && !e.local.estado.isEmpty());
    // Only a city that the user registered can be deleted.
    m_excluirCidade->setEnabled(temLocal && cidade && cidade->doUsuario);
    for (QWidget* campo : std::initializer_list<QWidget*>{m_local->stateList(), m_local->cityList(),
                                                          m_cadastrar, m_altitude, m_unidadeAltitude})
        campo->setEnabled(temLocal);
    m_painelAltitude->setVisible(e.sistema != Sistema::Submersa);
    m_linhaLocal->setStretchFactor(m_painelTemperatura, e.sistema == Sistema::Submersa ? 2 : 1);
    // Wider than `temLocal`: a well without a state still has a temperature to edit, while its
    // site lists and altitude stay disabled.
    const bool temTemperatura = e.temLocal() || e.sistema == Sistema::Submersa;
    m_temperatura->setEnabled(temTemperatura);
    m_listaTemperatura->setEnabled(temTemperatura);
    // The factor goes in before the value, here as for the flows and heads below, so that the
    // figure is shown in the current unit.
    m_altitude->setFactor(e.unidades.deAltura().factor);
    if (temLocal) {
        m_altitude->setValue(e.local.altitude, 2);
        // The city's altitude shows as the city table writes it ("501,99" ft), any other every decimal it
        // holds, as it was typed.
        if (!cidade || formatNumber(cidade->altitude) != formatNumber(e.local.altitude))
            m_altitude->showOwnDecimals();
    } else {
        m_altitude->clear();
    }
    if (temTemperatura) {
        // Converted from Celsius on every showing: 25 gives 77 in Fahrenheit.
        m_temperatura->setValue(temperaturaNaUnidade(e.local.temperatura, e.unidades.temperatura), 1);
    } else {
        m_temperatura->clear();
    }
    m_unidadeAltitude->setText(e.unidades.deAltura().name(idioma));
    m_unidadeTemperatura->setText(entryOf(unidadesTemperatura, e.unidades.temperatura).name(idioma));
    m_listaTemperatura->setValue(e.unidades.temperatura);
    m_frequencia->setValue(e.frequencia);
    m_unidadeVazao->setValue(e.unidades.vazao);
    m_unidadeAltura->setValue(e.unidades.altura);

    const auto& vazao = e.unidades.deVazao();
    for (NumberField* campo : {m_vazao, m_vazaoPoco})
        campo->setFactor(vazao.factor);
    // Two decimals beyond the unit's own; these fields trim trailing zeros, so the extra ones
    // appear only when they say something.
    m_vazao->setValue(e.vazao, vazao.decimais + 2);
    m_vazaoPoco->setValue(e.poco.vazao, vazao.decimais + 2);
    m_rotuloVazao->setText(vazao.name(idioma));
    m_rotuloVazaoPoco->setText(vazao.name(idioma));
    m_painelVazaoPoco->setVisible(e.sistema == Sistema::Submersa);

    const double altura = e.unidades.deAltura().factor;
    // The typed heads show the decimals typed, also when a file gives them.
    for (NumberField* campo : {m_succao, m_total}) {
        campo->setFactor(altura);
    }
    m_succao->setValue(e.alturaManometricaSuccao, decimaisDigitados);
    m_total->setValue(e.alturaManometricaTotal, decimaisDigitados);
    m_captionSuccao->setText(comUnidade(succaoDireta, e, idioma));
    m_captionTotal->setText(comUnidade(totalDireta, e, idioma));
    // The typed heads belong to the direct mode, and suction only to the horizontal system. The
    // step from the flow in `connectEnter` makes the same distinction, so the two have to change
    // together.
    m_painelSuccao->setEnabled(!e.calculada() && e.sistema == Sistema::Horizontal);
    m_painelTotal->setEnabled(!e.calculada());
}

} // namespace zirn::selecao
