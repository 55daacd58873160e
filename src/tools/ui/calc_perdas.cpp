/*
 * Runs the head-loss calculator window: it builds the form, keeps the user's inputs in m_entradas,
 * in m³/h and metres, and shows the loss in three units. Input handlers store their value and call
 * mostrarPerdaCarga, but figures appear only once calcular has copied m_entradas to m_calculadas.
 * Each refresh compares the two, so the figures read 0 while an input differs from the calculated
 * case. The widgets have to be built before connectInputs and the first refresh, an order that the
 * constructor keeps.
 */
#include "tools/ui/calc_perdas.h"

#include "base/numbers.h"
#include "base/units.h"
#include "frame/messages.h"
#include "frame/widgets.h"

namespace zirn::tools {

namespace {

// The value is the number of units per m³/h; connectInputs passes the chosen one to the flow field
// as its factor.
constexpr Named<double> unidadesVazao[]{
    {1, same("metros³/hora")},
    {units::galMinPorM3h, {"galões/minuto", "galones/minuto"}},
    {units::litrosMinutoPorM3h, same("litros/minuto")},
    {units::litrosSegundoPorM3h, same("litros/segundo")},
    {units::m3sPorM3h, same("metros³/segundo")},
    {units::litrosHoraPorM3h, same("litros/hora")},
};

// Serves both as the list of length units and as the set of loss readouts, one per row. The value
// is units per metre, so one factor serves for lengths typed in and for losses shown.
constexpr struct {
    double value;
    Texto name;
    const char* labelName;
    const char* resultName;
} unidadesAltura[]{
    {1, same("metros"), "L_Perdas_M", "V_Perdas_M"},
    {units::pesPorMetro, {"pés", "pies"}, "L_Perdas_P", "V_Perdas_P"},
    {units::psiPorMca, same("PSI"), "L_Perdas_PS", "V_Perdas_PSI"},
};

constexpr Texto tipoDeMaterial{"Tipo de Material", "Tipo del Material"};
constexpr Texto vazaoRequerida{"Vazão Requerida", "Caudal Requerido"};
constexpr Texto diametroTubulacao{"Diâmetro da Tubulação", "Diámetro de la Tubería"};

// Holds a row for each Falta, looked up with entryOf. The focus entry must be the object name of a
// child widget of the window, since calcular uses what findChild returns directly.
constexpr struct {
    Falta value;
    Texto message;
    Texto title;
    const char* focus;
} mensagensCalcPerdas[]{
    {Falta::Material,
     {"Informe o tipo de material.", "Informe el tipo del material."},
     tipoDeMaterial,
     "Material"},
    {Falta::ClasseDN,
     {"Informe o PN e DN da tubulação.", "Informe el PN y DN de la tubería."},
     diametroTubulacao,
     "PN"},
    {Falta::Diametro,
     {"Informe o diâmetro da tubulação.", "Informe el diámetro de la tubería."},
     diametroTubulacao,
     "V_DCP"},
    {Falta::Vazao, {"Informe a vazão requerida.", "Informe el caudal requerido."}, vazaoRequerida, "V_VAZAO"},
    {Falta::Comprimento,
     {"Informe o comprimento da tubulação.", "Informe el largo de distancia de la tubería."},
     {"Comprimento da Tubulação", "Largo de Distancia de la tubería"},
     "V_COMP"},
};

constexpr double mmPorMetro = 1000;
constexpr int casasIniciais = 2;
constexpr int casasMaximas = 6;

} // namespace

// The braced list runs its builders from left to right, and buildServico needs that: it copies the
// unit names that buildTubo has just put in the lists. The final escolherDiametro leaves both
// gauge lists unselected and sets the readouts to 0, so it has to follow buildPerdas, which
// creates them.
CalcPerdas::CalcPerdas(Idioma idioma, QWidget* parent)
    : QWidget(parent), m_idioma(idioma),
      m_material(new Choice<MaterialTubo>("Material", materiaisOferecidos(idioma), idioma)),
      m_classe(new Choice<ClassePressao>("PN", classesPressao, idioma)),
      m_polegadas(new Choice<Bitola>("V_DCP", tabelaBitolas, idioma))
{
    setObjectName("Calc_Perdas");
    setWindowTitle(Texto{"Cálculo de Perdas", "Cálculo de Pérdidas"}(idioma));
    setLayout(
        column({heading(Texto{"Cálculo de Perdas em Tubos", "Cálculo de Pérdidas en Tuberías"}(idioma),
                        "Painel_Geral"),
                buildTubo(), buildDiametro(), buildServico(), buildPerdas(),
                row({spare, button("SSCommand2", Texto{"Fechar", "Cerrar"}(idioma), [this] { close(); })})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    closeOnEscape(this); // as "Fechar"
    connectInputs();
    escolherDiametro(std::nullopt, 0);
}

QLayout* CalcPerdas::buildTubo()
{
    for (const auto& unidade : unidadesVazao)
        m_unidadeVazao->add(unidade.name(m_idioma), unidade.value);
    for (const auto& unidade : unidadesAltura)
        m_unidadeComprimento->add(unidade.name(m_idioma), unidade.value);
    m_material->setCurrentIndex(-1);
    // These two lists serve blue PVC only. They keep their room while hidden, because the window's
    // fixed size follows its layout and would otherwise change as they come and go.
    for (QWidget* lista : std::initializer_list<QWidget*>{m_classe, m_dn}) {
        keepingRoomWhenHidden(lista);
        lista->setFixedWidth(80);
        lista->hide();
    }
    return row({group(Texto{"Unidade de Vazão", "Unidad de Caudal"}(m_idioma),
                      column({m_unidadeVazao, spare}), "L_UNIDADE_VAZAO"),
                group(Texto{"Unidade de Altura e Distância", "Unidad de Altura y Distancia"}(m_idioma),
                      column({m_unidadeComprimento, spare}), "L_Unidade"),
                group(tipoDeMaterial(m_idioma), column({m_material, row({m_classe, m_dn})}), "L_Material")});
}

QLayout* CalcPerdas::buildDiametro()
{
    for (const LinhaBitola& bitola : tabelaBitolas)
        m_milimetros->add(textoMilimetros(bitola.value), bitola.value);
    // The user types millimetres and m_entradas holds metres: 50 becomes 0.05.
    m_especial->setFactor(mmPorMetro);
    QLayout* comercial = row({column({label(Texto{"polegadas", "pulgadas"}(m_idioma), "L_DCP"), m_polegadas}),
                              column({label("milímetros", "L_DCM"), m_milimetros})});
    // One panel around both groups lets escolherMaterial disable them together.
    m_diametros =
        panel(row({{group(Texto{"Diâmetro Comercial", "Diámetro Comercial"}(m_idioma), comercial, "L_DC"), 2},
                   {group(Texto{"Diâmetro Especial", "Diámetro Especial"}(m_idioma),
                          column({label("milímetros", "L_DEM"), m_especial}), "L_DE"),
                    1}}));
    return row({m_diametros});
}

QLayout* CalcPerdas::buildServico()
{
    m_rotuloVazao->setText(m_unidadeVazao->currentText());
    m_rotuloComprimento->setText(m_unidadeComprimento->currentText());
    QGroupBox* vazao = group(vazaoRequerida(m_idioma), column({m_rotuloVazao, m_vazao}), "L_VAZAO");
    QGroupBox* comprimento = group(Texto{"Comprimento Linear", "Distancia Lineal"}(m_idioma),
                                   column({m_rotuloComprimento, m_comprimento}), "L_Comprimento");
    QPushButton* botao = button("cmdCalcular", Texto{"Calcular Perdas", "Calcular Pérdidas"}(m_idioma),
                                [this] { calcular(); });
    botao->setMinimumHeight(44);
    return row({{vazao, 1}, {comprimento, 1}, {column({spare, botao}), 1}});
}

QWidget* CalcPerdas::buildPerdas()
{
    auto* resultados = new QHBoxLayout;
    for (const auto& unidade : unidadesAltura) {
        // Appended in table order, because mostrarPerdaCarga pairs readout i with row i of
        // unidadesAltura.
        m_perdas << figureReadout(unidade.resultName);
        resultados->addLayout(column({label(unidade.name(m_idioma), unidade.labelName), m_perdas.last()}), 1);
    }
    for (int casas = 0; casas <= casasMaximas; ++casas)
        m_casas->add(QString::number(casas), casas);
    m_casas->setValue(casasIniciais);
    QLabel* rotulo =
        label(Texto{"Número de casas decimais:", "Número de casas decimales:"}(m_idioma), "L_NCD");
    return group(Texto{"Perdas", "Pérdidas"}(m_idioma), column({resultados, row({spare, rotulo, m_casas})}),
                 "L_Perdas");
}

void CalcPerdas::connectInputs()
{
    // A new unit does not convert what was typed: the field and its input both return to 0. The
    // handlers outlive this method, so they copy the pointers; valor may stay a reference because
    // it is a member of m_entradas.
    const auto bind = [this](Choice<double>* unidade, QLabel* rotulo, NumberField* campo, double& valor) {
        const auto store = [this, &valor](double novo) {
            valor = novo;
            mostrarPerdaCarga();
        };
        connect(campo, &NumberField::committed, this, store);
        unidade->onChosen([=](double fator) {
            rotulo->setText(unidade->currentText());
            campo->setFactor(fator);
            campo->setValue(0);
            store(0);
        });
    };
    bind(m_unidadeVazao, m_rotuloVazao, m_vazao, m_entradas.vazao);
    bind(m_unidadeComprimento, m_rotuloComprimento, m_comprimento, m_entradas.comprimento);
    // Forgetting the calculated case sends the figures to 0 at the first keystroke, before the
    // field commits a value. Qt does not emit textEdited for setText, so clearing m_especial in
    // code does not come here.
    const auto retirarPerdas = [this] {
        m_calculadas.reset();
        mostrarPerdaCarga();
    };
    for (NumberField* campo : {m_vazao, m_comprimento, m_especial})
        connect(campo, &QLineEdit::textEdited, this, retirarPerdas);
    // Going back to the flow or the length is the start of a new case.
    for (NumberField* campo : {m_vazao, m_comprimento})
        connect(campo, &NumberField::entered, this, retirarPerdas);

    m_material->onChosen([this](MaterialTubo material) { escolherMaterial(material); });
    m_classe->onChosen([this](ClassePressao classe) { escolherClasse(classe); });
    m_dn->onChosen([this](DN dn) {
        m_entradas.dn = dn;
        mostrarPerdaCarga();
    });
    for (Choice<Bitola>* lista : {m_polegadas, m_milimetros})
        lista->onChosen([this](Bitola bitola) { escolherDiametro(bitola, 0); });
    connect(m_especial, &NumberField::committed, this,
            [this](double especial) { escolherDiametro(std::nullopt, especial); });
    m_casas->onChosen([this](int) { mostrarPerdaCarga(); });

    chainEnter({m_polegadas, m_milimetros, m_vazao, m_comprimento, m_unidadeVazao, m_unidadeComprimento,
                m_material});
    chainEnter({m_classe, m_dn, m_comprimento});
    chainEnter({m_especial, m_vazao});
    // The target is chosen when Enter is pressed, not here, because the material decides whether
    // the class list is on show.
    onEnterFocus(m_material, [this]() -> QWidget* {
        return m_classe->isHidden() ? static_cast<QWidget*>(m_polegadas) : m_classe;
    });
}

// Clears every size, even between two materials that both use gauges. Blue PVC is sized by class
// and DN and the others by a diameter, so just one set is left usable. The closing
// escolherDiametro also refreshes the figures.
void CalcPerdas::escolherMaterial(MaterialTubo material)
{
    const bool azul = material == MaterialTubo::PVCAzul;
    m_entradas.material = material;
    m_entradas.classe.reset();
    m_entradas.dn.reset();
    m_classe->setCurrentIndex(-1);
    m_dn->reset();
    m_classe->setVisible(azul);
    m_dn->setVisible(azul);
    m_diametros->setEnabled(!azul);
    escolherDiametro(std::nullopt, 0);
}

void CalcPerdas::escolherClasse(ClassePressao classe)
{
    m_entradas.classe = classe;
    m_entradas.dn.reset();
    m_dn->reset();
    for (const TuboAzul& tubo : tubosAzuis(classe))
        m_dn->add(entryOf(diametrosNominais, tubo.dn).name(m_idioma), tubo.dn);
    // The DN was cleared above, so the refilled list must show none until the user picks one.
    m_dn->setCurrentIndex(-1);
    mostrarPerdaCarga();
}

// Keeps the three ways to give a bore in step: a gauge shows in both lists and empties the special
// field, a typed bore deselects both lists, and no gauge with 0 clears all three. Callers pass at
// most one of the two.
void CalcPerdas::escolherDiametro(std::optional<Bitola> bitola, double especial)
{
    m_entradas.bitola = bitola;
    m_entradas.diametroEspecial = especial;
    for (Choice<Bitola>* lista : {m_polegadas, m_milimetros}) {
        if (bitola)
            lista->setValue(*bitola);
        else
            lista->setCurrentIndex(-1);
    }
    if (especial == 0)
        m_especial->setText({});
    mostrarPerdaCarga();
}

void CalcPerdas::calcular()
{
    // Must come before the refresh, or the figures would stay at 0. The copy is made even when an
    // input is missing; the readouts then show 0, and the message and the focus lead to the first
    // gap.
    m_calculadas = m_entradas;
    mostrarPerdaCarga();
    if (const auto perda = calcularPerdaCarga(m_entradas); !perda) {
        const auto& mensagem = entryOf(mensagensCalcPerdas, perda.error());
        inform(this, mensagem.title(m_idioma), mensagem.message(m_idioma));
        findChild<QWidget*>(mensagem.focus)->setFocus();
    }
}

void CalcPerdas::mostrarPerdaCarga()
{
    const auto perda = calcularPerdaCarga(m_entradas);
    // An empty m_calculadas equals no inputs. After a calculation, choosing another gauge shows 0,
    // and choosing the first one again brings the figures back without a new calculation. A change
    // in decimal places leaves both sides equal and only reformats.
    const bool atual = perda && m_calculadas == m_entradas;
    for (qsizetype i = 0; i < m_perdas.size(); ++i)
        m_perdas[i]->setText(
            atual ? formatFixed(*perda * unidadesAltura[i].value, m_casas->value().value_or(casasIniciais))
                  : "0");
}

} // namespace zirn::tools
