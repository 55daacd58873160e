/*
 * Builds the suction and discharge tabs, each able to cover its fields with a bold notice. A
 * committed figure leaves through its field's signal as a small edit handed to the EditorEntradas;
 * the way back is mostrar(), which takes the whole set of inputs and refills factors, values and
 * unit names from it. The discharge tab holds two copies of its height and pressure fields, both
 * writing the same two inputs, with one copy visible at a time. The base class must have its stack
 * before a tab lays out its content, and the fields must exist before they are connected.
 */
#include "selection/ui/abas_tubulacao.h"

#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/picture.h"
#include "selection/ui/textos_janela.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

namespace zirn::selecao {

namespace {

/// The sketches of the installation, in the data folder's general pages.
constexpr Texto desenhoSuccao{"CasaS_P.JPG", "CasaS_E.JPG"};
constexpr Texto desenhoRecalque{"CasaR_P.JPG", "CasaR_E.JPG"};
constexpr Texto desenhoSubmersivel{"MERVEL_P.JPG", "MERVEL_E.JPG"};
constexpr QSize tamanhoDesenho{300, 220};

constexpr Texto alturaSuccao{"Altura de Sucção", "Altura de Succión"};
constexpr Texto alturaRecalque{"Altura de Recalque", "Altura de Descarga"};
constexpr Texto altura = same("Altura");
constexpr Texto pressao{"Pressão", "Presión"};
constexpr Texto disponivel{"Disponível", "Disponible"};
constexpr Texto pressaoRequerida{"Pressão Requerida", "Presión Requerida"};
constexpr Texto desnivelBomba{"Desnível entre a bomba e o ponto mais alto da instalação.",
                              "Desnivel entre la bomba y el punto más alto de la instalación."};
constexpr Texto desnivelPoco{"Desnível entre a tampa do poço e o ponto mais alto da instalação.",
                             "Desnivel entre el tapón del pozo y el punto más alto de la instalación."};
constexpr Texto totalInstalacao{"(total da instalação)", "(total de la instalación)"};
constexpr Texto totalExterna{"(total da instalação externa)", "(total de la instalación externa)"};
constexpr Texto diametroPoco{"Diâmetro Interno do Poço", "Diámetro Interno del Pozo"};
// These names, the two object name lists below and the pointers in nivel() share one index: 0 is
// the well's depth, 1 the static level, 2 the dynamic level, 3 the pump's depth. A change of order
// in one has to be made in all four.
constexpr Texto niveis[]{{"Profundidade do Poço", "Profundidad del Pozo"},
                         {"Nível Estático", "Nivel Estático"},
                         {"Nível Dinâmico", "Nivel Dinámico"},
                         {"Profundidade da Bomba", "Profundidad de la Bomba"}};
constexpr const char* nomesNiveis[]{"V_PP", "V_NE", "V_ND", "V_PB"};
constexpr const char* rotulosNiveis[]{"L_PP", "L_NE", "L_ND", "L_PB"};
constexpr Texto trechos[]{same("Trecho 1"), same("Trecho 2"), same("Trecho 3")};
constexpr Texto trechosPoco[]{{"Dentro do Poço", "Dentro del Pozo"},
                              {"Fora do Poço 1", "Fuera del Pozo 1"},
                              {"Fora do Poço 2", "Fuera del Pozo 2"}};

// Gives the field itself, not a copy, so that the same index serves for reading and for writing.
// The array of pointers is local, but the reference leads into `poco` and lasts as long as it
// does. The index is not checked and has to be below 4.
double& nivel(Poco& poco, std::size_t i)
{
    std::array<double*, 4> niveis{&poco.profundidade, &poco.nivelEstatico, &poco.nivelDinamico,
                                  &poco.profundidadeBomba};
    return *niveis[i];
}

/// A caption that wraps in the height its layout gives it. Were its height to follow its width, the whole tab
/// would ask for the height it would like, not the one it needs, and scroll on a small screen.
class RotuloQuebrado : public QLabel {
public:
    RotuloQuebrado()
    {
        setWordWrap(true);
        // Keeps room for two lines when the layout is tight. The height is taken from the font the
        // label has at this point; one set later does not change it.
        setMinimumHeight(2 * fontMetrics().lineSpacing());
    }
    bool hasHeightForWidth() const override { return false; }
};

} // namespace

// The order of the two pages is a rule: content at index 0, notice at index 1. avisar() switches
// by these numbers, and the derived tabs fetch their content as widget 0.
ComAviso::ComAviso(QWidget* conteudo, const QString& nomeAviso, QWidget* parent)
    : QWidget(parent), m_pilha(new QStackedWidget), m_aviso(new RotuloQuebrado)
{
    m_aviso->setObjectName(nomeAviso);
    m_aviso->setAlignment(Qt::AlignCenter);
    m_aviso->setMargin(40);
    QFont negrito = m_aviso->font();
    negrito.setBold(true);
    m_aviso->setFont(negrito);
    m_pilha->addWidget(conteudo);
    m_pilha->addWidget(m_aviso);
    setLayout(column({m_pilha}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void ComAviso::avisar(const QString& texto)
{
    m_aviso->setText(texto);
    m_pilha->setCurrentIndex(texto.isEmpty() ? 0 : 1);
    // The covered content asks for no room.
    const auto politica = texto.isEmpty() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    // A stacked widget sizes itself for the largest of its pages, not for the current one, unless
    // a page's policy is Ignored. Without this the hidden fields would still set the least size of
    // the tab. An empty text sets the policy back to Preferred, so the switch works both ways and
    // may be repeated.
    m_pilha->widget(0)->setSizePolicy(politica, politica);
}

AbaSuccao::AbaSuccao(EditorEntradas& editor, QWidget* trecho, QWidget* parent)
    : ComAviso(new QWidget, "P_NS", parent), m_editor(editor),
      m_altura(new NumberField("AlturaS", {.keys = NumberField::Keys::Signed})),
      m_unidade(label({}, "L_AlturaS")), m_selecionar(label({})),
      m_desenho(new Picture("Image1", tamanhoDesenho))
{
    setObjectName("Tab_Succao");
    const Idioma idioma = editor.idiomaJanela();
    m_desenho->setFile(editor.estadoPrograma().generalFile(desenhoSuccao(idioma)));
    QWidget* alturas = group(alturaSuccao(idioma),
                             column({row({m_altura, m_unidade, spare}), m_selecionar, spare}), "P_AlturaS");
    QPushButton* ajuda = helpButton(
        "Ajuda_TuboS", [this] { showNotice(this, m_editor.estadoPrograma(), avisos::tubSelecao); });
    // The plain widget handed to the base class, reached through the stack since the base keeps
    // its pointers private. The search takes place before the content has a layout, while the
    // base's stack is the one there is to find.
    QWidget* conteudo = findChild<QStackedWidget*>()->widget(0);
    conteudo->setLayout(column({{trecho, 1}, row({{alturas, 1}, column({ajuda, spare}), m_desenho})}));
    connect(m_altura, &NumberField::committed, this, [this](double metros) {
        m_editor.editar("AlturaS", [&](Entradas& e) { e.alturaSuccao = metros; });
        mostrarNota(true);
    });
    mostrarNota(false);
}

// Set by a committed height or by a caller; mostrar() leaves it alone, so refilling the tab does
// not take back the call to select.
void AbaSuccao::mostrarNota(bool alturaInformada)
{
    const Idioma idioma = m_editor.idiomaJanela();
    m_selecionar->setText(alturaInformada ? textos::cliqueSelecao(idioma) : textos::succaoPossivel(idioma));
    m_selecionar->setStyleSheet(alturaInformada ? "color: rgb(0, 0, 255); font-weight: bold"
                                                : "font-weight: bold");
}

void AbaSuccao::mostrar(const Entradas& e)
{
    const Idioma idioma = m_editor.idiomaJanela();
    // Three cases: with suction the notice is empty and the fields show; a calculated selection
    // without suction gets one text, a direct one the other.
    avisar(e.temSuccao()   ? QString()
           : e.calculada() ? textos::semSuccao(idioma)
                           : textos::succaoDireta(idioma));
    m_altura->setFactor(e.unidades.deAltura().factor);
    m_altura->setValue(e.alturaSuccao, 3);
    m_unidade->setText(e.unidades.deAltura().name(idioma));
}

AbaRecalque::AbaRecalque(EditorEntradas& editor, std::array<QWidget*, 3> trechos, QWidget* trava,
                         QWidget* parent)
    : ComAviso(new QWidget, "P_NR", parent), m_editor(editor), m_trechos(new QTabWidget),
      m_desenho(new Picture("Image2", tamanhoDesenho))
{
    setObjectName("Tab_Recalque");
    m_trechos->setObjectName("SSTab2");
    // The parameter `trechos` hides the constant of the same name, hence the qualified name for
    // the titles. mostrar() replaces the titles when the system is the one with a well.
    for (std::size_t i = 0; i < trechos.size(); ++i)
        m_trechos->addTab(trechos[i], texto(zirn::selecao::trechos[i]));
    QWidget* conteudo = findChild<QStackedWidget*>()->widget(0);
    conteudo->setLayout(
        column({{m_trechos, 1}, row({{buildAlturas(), 2}, {buildPoco(), 2}, column({trava, m_desenho})})}));
    // Has to come after the layout above: buildAlturas() and buildPoco(), called there, create the
    // fields that are connected here.
    connectInputs();
}

QWidget* AbaRecalque::buildAlturas()
{
    // Row 0 names the pair for the surface pump and the well, row 1 the pair for the submersible
    // pump. The columns are the tabs, the height, its unit, the pressure, its unit list and the
    // caption below the pressure.
    const char* nomes[2][6]{{"P_Altura_R", "AlturaRecalque1", "L_AlturaRN", "Pressao_Requerida",
                             "UnidadePressao1", "Lab_Disponivel"},
                            {"Tab_REC_SUBM", "AlturaRecalque2", "L_AlturaRS", "Pressao_Requerida2",
                             "UnidadePressao2", "Lab_Disponivel1"}};
    m_desnivel = new RotuloQuebrado;
    m_desnivel->setObjectName("Aviso_Painel_Poco");
    m_extensao = label({}, "L_AR2");
    auto* alturas = new QWidget;
    auto* pilha = new QVBoxLayout(alturas);
    pilha->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        m_abasAltura[i] = new QTabWidget;
        m_abasAltura[i]->setObjectName(nomes[i][0]);
        m_altura[i] = new NumberField(nomes[i][1]);
        m_altura[i]->setToolTip(texto(alturaRecalque));
        m_unidadeAltura[i] = label({}, nomes[i][2]);
        m_pressao[i] = new NumberField(nomes[i][3]);
        m_unidadePressao[i] =
            new Choice<UnidadePressao>(nomes[i][4], unidadesPressao, m_editor.idiomaJanela());
        // The first pair gets two labels left empty here, since their wording depends on whether
        // there is a well and mostrar() fills them. The second pair serves one system, so its text
        // is fixed.
        QWidget* paginaAltura = panel(column(
            {row({m_altura[i], m_unidadeAltura[i], spare}),
             i == 0 ? Item(column({m_desnivel, m_extensao})) : Item(label(texto(totalInstalacao))), spare}));
        QWidget* paginaPressao =
            panel(column({label(texto(pressaoRequerida)), row({m_pressao[i], m_unidadePressao[i], spare}),
                          label(texto(disponivel), nomes[i][5]), spare}));
        m_abasAltura[i]->addTab(paginaAltura, texto(altura));
        m_abasAltura[i]->addTab(paginaPressao, texto(pressao));
        pilha->addWidget(m_abasAltura[i]);
    }
    return group(
        texto(alturaRecalque),
        column(
            {alturas,
             row({spare,
                  helpButton("SSCommand1",
                             [this] { showNotice(this, m_editor.estadoPrograma(), avisos::sub); }),
                  helpButton("Ajuda_TuboR",
                             [this] { showNotice(this, m_editor.estadoPrograma(), avisos::tubSelecao); })})}),
        "SSPanel2");
}

QWidget* AbaRecalque::buildPoco()
{
    m_diametroPoco = new NumberField("V_DIP");
    auto* grade = new QGridLayout;
    grade->addWidget(label(texto(diametroPoco), "L_DIP"), 0, 0);
    grade->addWidget(m_diametroPoco, 0, 1);
    grade->addWidget(
        helpButton("Ajuda_DIP",
                   [this] { inform(this, texto(textos::tituloDip), texto(textos::minimoDiametroPoco)); }),
        0, 2);
    // The diameter has row 0, so level i goes to row i + 1: the well's depth in row 1, the pump's
    // depth in row 4.
    for (std::size_t i = 0; i < m_niveis.size(); ++i) {
        m_niveis[i] = new NumberField(nomesNiveis[i]);
        m_rotulosNiveis[i] = label({}, rotulosNiveis[i]);
        grade->addWidget(m_rotulosNiveis[i], static_cast<int>(i) + 1, 0);
        grade->addWidget(m_niveis[i], static_cast<int>(i) + 1, 1);
    }
    grade->setColumnStretch(3, 1);
    m_poco = group({}, grade, "Painel_Poco");
    // The well's fields form a ring.
    chainEnter({m_niveis[0], m_niveis[1], m_niveis[2], m_niveis[3], m_diametroPoco, m_niveis[0]});
    return m_poco;
}

void AbaRecalque::connectInputs()
{
    for (std::size_t i = 0; i < 2; ++i) {
        // Each copy of the height passes its own name to the editor, though both write the same
        // alturaRecalque. The view is captured by value and points to a literal, which outlives
        // the connection.
        const std::string_view regra = i == 0 ? "AlturaRecalque1" : "AlturaRecalque2";
        connect(m_altura[i], &NumberField::committed, this, [this, regra](double metros) {
            m_editor.editar(regra, [&](Entradas& e) { e.alturaRecalque = metros; });
        });
        connect(m_pressao[i], &NumberField::committed, this,
                [this](double mca) { m_editor.editar({}, [&](Entradas& e) { e.pressaoRequerida = mca; }); });
        m_pressao[i]->setToolTip(texto(textos::dicaPressao));
        chainEnter({m_pressao[i], m_unidadePressao[i]});
        m_unidadePressao[i]->onChosen([this](UnidadePressao unidade) { escolherUnidadePressao(unidade); });
    }
    connect(m_diametroPoco, &NumberField::committed, this,
            [this](double mm) { m_editor.editar("V_DIP", [&](Entradas& e) { e.poco.diametro = mm; }); });
    // The index is captured by value, as each connection must keep its own level after the loop
    // has moved on.
    for (std::size_t i = 0; i < m_niveis.size(); ++i)
        connect(m_niveis[i], &NumberField::committed, this, [this, i](double metros) {
            m_editor.editar(nomesNiveis[i], [&](Entradas& e) { nivel(e.poco, i) = metros; });
        });
}

/// The number shown stays, and is read in the new unit.
void AbaRecalque::escolherUnidadePressao(UnidadePressao unidade)
{
    // The shown figure is the stored one times the unit's factor. With 20 stored and a factor of
    // 1, the field shows 20; a change to a factor of 0.1 stores 20 / 0.1 = 200, which again shows
    // as 20. The old factor must be read before the unit is replaced.
    m_editor.editar({}, [&](Entradas& e) {
        const double mostrada = e.pressaoRequerida * entryOf(unidadesPressao, e.unidadePressao).factor;
        e.unidadePressao = unidade;
        e.pressaoRequerida = mostrada / entryOf(unidadesPressao, unidade).factor;
    });
}

// Both pairs are reset, the hidden one too, so a later change of system also starts on the height.
void AbaRecalque::mostrarAltura()
{
    for (QTabWidget* abas : m_abasAltura)
        abas->setCurrentIndex(0);
}

void AbaRecalque::mostrarPar(Sistema sistema)
{
    const std::size_t visivel = sistema == Sistema::Submersivel ? 1 : 0;
    m_altura[1 - visivel]->showAs(*m_altura[visivel]);
    m_pressao[1 - visivel]->showAs(*m_pressao[visivel]);
}

void AbaRecalque::mostrar(const Entradas& e)
{
    const Idioma idioma = m_editor.idiomaJanela();
    avisar(e.calculada() ? QString() : textos::recalqueDireta(idioma));
    // Not the same test as the one for `visivel` below: Submersa shows the well and uses pair 0,
    // Submersivel has no well here and uses pair 1, and any other system uses pair 0 without the
    // well.
    const bool poco = e.sistema == Sistema::Submersa;
    for (int i = 0; i < 3; ++i)
        m_trechos->setTabText(i, (poco ? trechosPoco : zirn::selecao::trechos)[i](idioma));

    const std::size_t visivel = e.sistema == Sistema::Submersivel ? 1 : 0;
    const double fator = e.unidades.deAltura().factor;
    const double fatorPressao = entryOf(unidadesPressao, e.unidadePressao).factor;
    for (std::size_t i = 0; i < 2; ++i) {
        m_abasAltura[i]->setVisible(i == visivel);
        m_altura[i]->setFactor(fator);
        m_altura[i]->setValue(e.alturaRecalque, 3);
        m_unidadeAltura[i]->setText(e.unidades.deAltura().name(idioma));
        m_pressao[i]->setFactor(fatorPressao);
        m_pressao[i]->setValue(e.pressaoRequerida, 3);
        m_unidadePressao[i]->setValue(e.unidadePressao);
    }
    // Comes after the loop, which gives both pairs their values with 3 decimals; the hidden pair
    // then takes over the look of the visible one.
    mostrarPar(e.sistema);
    m_desnivel->setText(texto(poco ? desnivelPoco : desnivelBomba));
    m_extensao->setText(texto(poco ? totalExterna : totalInstalacao));

    m_poco->setVisible(poco);
    m_desenho->setFile(m_editor.estadoPrograma().generalFile(
        texto(e.sistema == Sistema::Submersivel ? desenhoSubmersivel : desenhoRecalque)));
    m_diametroPoco->setValue(e.poco.diametro, 2);
    // nivel() needs a Poco it may change, and `e` is const, so the levels are read from a copy.
    Poco valores = e.poco;
    for (std::size_t i = 0; i < m_niveis.size(); ++i) {
        m_niveis[i]->setFactor(fator);
        m_niveis[i]->setValue(nivel(valores, i), 3);
        m_rotulosNiveis[i]->setText(texto(niveis[i]) + " (" + e.unidades.deAltura().name(idioma) + ')');
    }
}

} // namespace zirn::selecao
