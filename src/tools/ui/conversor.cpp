/*
 * Converts a number between two units of a chosen quantity and redraws the result as the inputs
 * change. Choosing a quantity refills the source list and empties the target list; choosing a
 * source then fills the targets. A number reaches m_valor either through the committed signal of
 * the text box or from the keypad, where teclar and apagar edit the text and OK parses it. Both
 * paths end in mostrar, which works from m_valor, m_casas and the two lists.
 */
#include "tools/ui/conversor.h"

#include "base/numbers.h"
#include "frame/html_view.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QTabWidget>
#include <QValidator>

namespace zirn::tools {

namespace {

constexpr Texto titulo{"Conversão", "Conversión"};
constexpr Texto conversaoUnidade{"Conversão de Unidade", "Conversión de Unidad"};
constexpr Texto ajuda{"Ajuda", "Ayuda"};
constexpr Texto selecioneUnidade{"Selecione a unidade...", "Seleccione la unidad..."};
constexpr Texto paginaAjuda{"Webs/Ajuda/Brasil/Conversor/index.htm",
                            "Webs/Ajuda/Espanhol/Conversor/indexe.htm"};

constexpr int casasIniciais = 3;
constexpr int totalGrandezas = std::size(grandezas);
// Must match the order of the addTab calls in the constructor, because the tab handler compares
// page indexes with it.
constexpr int abaTeclado = 1;
constexpr int panelWidth = 380;

void preencher(Choice<UnidadeConversor>* lista, const std::vector<UnidadeConversor>& unidades, Idioma idioma)
{
    lista->reset();
    lista->setPlaceholderText(selecioneUnidade(idioma));
    for (const UnidadeConversor& unidade : unidades)
        lista->add(unidade.nome(idioma), unidade);
    // Index -1 leaves no entry chosen, so the prompt shows and mostrar finds no pair to convert
    // until the user picks one.
    lista->setCurrentIndex(-1);
}

QPushButton* smallButton(const QString& name, const QString& text, const QString& toolTip, Command command)
{
    QPushButton* made = button(name, text, std::move(command));
    made->setToolTip(toolTip);
    made->setMinimumWidth(36);
    return made;
}

} // namespace

Conversor::Conversor(const EstadoPrograma& estado, QWidget* parent) : QWidget(parent), m_idioma(estado.idioma)
{
    setObjectName("Conversor");
    setWindowTitle(titulo(m_idioma));

    auto* abas = new QTabWidget;
    abas->setObjectName("SSTab1");
    abas->addTab(buildGrandezas(), "Grandezas");
    abas->addTab(buildTeclado(), "Teclado");
    // Changing page drops the number entered so far. On the keypad page the box is read-only and
    // takes no focus, so keyboard typing can't mix with the keypad's editing; setText still works
    // on a read-only box, which is how teclar and apagar change it.
    connect(abas, &QTabWidget::currentChanged, this, [this](int aba) {
        limparValor();
        m_valorAC->setReadOnly(aba == abaTeclado);
        m_valorAC->setFocusPolicy(aba == abaTeclado ? Qt::NoFocus : Qt::StrongFocus);
        if (aba != abaTeclado)
            m_valorAC->setFocus();
    });

    auto* pagina = new HtmlView("WebBrowser1", m_idioma);
    pagina->showFile(estado.folders.dataFile(paginaAjuda(m_idioma)));
    pagina->setFixedWidth(panelWidth);
    m_ajuda = panel(row({pagina}), "SSPanel2");
    m_ajuda->hide();

    QPushButton* botaoAjuda =
        smallButton("SSCommand3", "?", ajuda(m_idioma), [this] { alternarAjudaConversor(); });
    botaoAjuda->setFixedWidth(36);
    QWidget* conversor = panel(column(
        {row({{heading(conversaoUnidade(m_idioma), "SSPanel1"), 1}, botaoAjuda}), abas, buildValores()}));
    conversor->setFixedWidth(panelWidth);
    setLayout(row({conversor, m_ajuda}));
    layout()->setMenuBar(buildMenus());
    // Ties the window to its size hint, so it widens when the help panel shows and shrinks back
    // when it hides.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    closeOnEscape(this); // as "Sair"

    connect(m_valorAC, &NumberField::committed, this, [this](double valor) {
        m_valor = valor;
        mostrar();
    });
    // Qt emits textEdited for typing but not for setText. The old result is therefore wiped while
    // a number is being typed, and the keypad, which uses setText, relies on mostrar for the same
    // effect.
    connect(m_valorAC, &QLineEdit::textEdited, this, [this] { m_valorC->setText("0"); });
    m_valorAC->installEventFilter(this);
    m_de->onChosen([this](const UnidadeConversor& origem) { escolherOrigem(origem); });
    m_para->onChosen([this](const UnidadeConversor&) { mostrar(); });
    // Calling first() needs a filled list; buildGrandezas has added the buttons by now.
    chainEnter({m_valorAC, m_de, m_botoes.first()});
    // The unit lists keep one width, whatever quantity and unit are chosen.
    QStringList unidades{selecioneUnidade(m_idioma)};
    for (const LinhaGrandeza& grandeza : grandezas)
        for (const UnidadeConversor& unidade : unidadesDe(grandeza.value))
            unidades << unidade.nome(m_idioma);
    roomForEntries({m_de, m_para}, unidades);
    // Must follow buildGrandezas and buildMenus, since it indexes m_botoes and m_entradas up to
    // totalGrandezas. It also gives m_casas and m_valor their starting values.
    escolherGrandeza(Grandeza::Area);
}

// Returning true keeps the event from the box, so Qt goes on to match the key against the menu
// shortcuts. The type test has to precede the cast, and the modifier test is exact: Ctrl+Shift+C
// is passed on.
bool Conversor::eventFilter(QObject*, QEvent* event)
{
    // Ctrl+C and Ctrl+V choose quantities here; the value box would take them for copy and paste.
    return event->type() == QEvent::ShortcutOverride &&
           static_cast<QKeyEvent*>(event)->modifiers() == Qt::ControlModifier;
}

QMenuBar* Conversor::buildMenus()
{
    auto* bar = new QMenuBar;
    QMenu* arquivo = bar->addMenu(Texto{"Arquivo", "Archivo"}(m_idioma));
    arquivo->setObjectName("mnuArquivo");
    addCommand(arquivo, "mnuSair", Texto{"Sair", "Salir"}(m_idioma), [this] { close(); });

    QMenu* editar = bar->addMenu("Editar");
    editar->setObjectName("mnuEditar");
    QMenu* lista = addSubmenu(editar, "mnuGrandezas", "Grandezas");
    for (const LinhaGrandeza& grandeza : grandezas) {
        // The lambda refers to the table entry itself because the loop variable is a reference; if
        // that became a copy, the capture would dangle after its turn of the loop.
        m_entradas << addCommand(
            lista, QString("mnu") + grandeza.key, grandeza.name(m_idioma),
            [this, &grandeza] { escolherGrandeza(grandeza.value); }, QString(grandeza.shortcut));
        m_entradas.last()->setCheckable(true);
    }
    bar->addAction(ajuda(m_idioma), this, [this] { alternarAjudaConversor(); })->setObjectName("mnuAjuda");
    return bar;
}

QWidget* Conversor::buildGrandezas()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < totalGrandezas; ++i) {
        const LinhaGrandeza& grandeza = grandezas[i];
        m_botoes << button(QString("cmd") + grandeza.key, grandeza.name(m_idioma),
                           [this, &grandeza] { escolherGrandeza(grandeza.value); });
        m_botoes.last()->setCheckable(true);
        m_botoes.last()->setStyleSheet("QPushButton:checked { color: #0000FF; }");
        // Three buttons to a row: index 5 goes to row 1, column 2. The name panel takes row 3, so
        // a tenth quantity would share its place.
        grid->addWidget(m_botoes.last(), i / 3, i % 3);
    }
    grid->addWidget(m_painelGrandeza, 3, 0, 1, 3);
    return page;
}

QWidget* Conversor::buildTeclado()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setSpacing(4);
    const auto key = [&](int row, int column, const QString& name, const QString& text, Command command,
                         const QString& toolTip = {}, int span = 1) {
        QPushButton* made = smallButton(name, text, toolTip, std::move(command));
        // Ignoring the width hint, together with the equal column stretch below, keeps the columns
        // even whatever the captions need.
        made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        grid->addWidget(made, row, column, 1, span);
    };
    grid->addWidget(m_painelTeclado, 0, 0, 1, 3);
    key(0, 3, "Botao_C", "C", [this] { limparValor(); });
    key(
        1, 0, "Esquerda", "<", [this] { avancarGrandeza(-1); }, "Grandeza Anterior");
    key(
        1, 1, "Direita", ">", [this] { avancarGrandeza(1); }, "Próxima Grandeza");
    key(
        1, 2, "Botao_Enter", "OK", [this] { confirmarValorConversor(); },
        Texto{"Confirmar Valor a Converter", "Confirmar Valor a Convertir"}(m_idioma));
    // The caption is a comma, but the character sent is the point that teclar treats as the
    // decimal key.
    key(1, 3, "Botao_Ponto", ",", [this] { teclar('.'); });
    key(
        2, 0, "Botao_Back", "Backspace", [this] { apagar(); }, {}, 3);
    for (int digit = 0; digit <= 9; ++digit) {
        const QChar caption('0' + digit);
        // Digits 1 to 9 fill columns 4 to 6 from the bottom row up: 1 is at row 2, column 4, 5 at
        // row 1, column 5, and 7 at row 0, column 4. Zero sits apart at row 2, column 3.
        key(digit == 0 ? 2 : 2 - (digit - 1) / 3, digit == 0 ? 3 : 4 + (digit - 1) % 3,
            QString("Botao_0") + caption, caption, [this, caption] { teclar(caption); });
    }
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 1);
    return page;
}

QLayout* Conversor::buildValores()
{
    const auto casas = [this](const QString& name, const QString& text, Texto toolTip, int passo) {
        // The step is captured by value because the handler runs long after this helper has
        // returned.
        QPushButton* made = smallButton(name, text, toolTip(m_idioma), [this, passo] {
            m_casas = casasAposPasso(m_casas, passo);
            mostrar();
        });
        made->setFixedWidth(44);
        return made;
    };
    m_valorC->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel* simbolo : {m_simboloAC, m_simboloC})
        simbolo->setFixedWidth(70);

    auto* unidades = new QGridLayout;
    unidades->addWidget(label(" DE:", "SSPanel3"), 0, 0);
    unidades->addWidget(m_de, 0, 1);
    unidades->addWidget(label(" PARA:", "SSPanel4"), 1, 0);
    unidades->addWidget(m_para, 1, 1);
    unidades->setColumnStretch(1, 1);

    return column({group(Texto{"Valor a Converter", "Valor a Convertir"}(m_idioma),
                         column({row({m_valorAC, m_simboloAC, spare}), m_nomeAC}), "SSFrame2"),
                   group(Texto{"Unidade", "Unidad"}(m_idioma), unidades, "SSFrame3"),
                   group("Valor Convertido",
                         column({row({m_valorC, m_simboloC, spare}),
                                 row({{m_nomeC, 1},
                                      casas("SSCommand1", "+,0",
                                            {"Aumentar casas decimais", "Aumentar casas decimales"}, 1),
                                      casas("SSCommand2", "−,0",
                                            {"Diminuir casas decimais", "Disminuir casas decimales"}, -1)})}),
                         "SSFrame5")});
}

void Conversor::escolherGrandeza(Grandeza grandeza)
{
    m_grandeza = grandeza;
    for (int i = 0; i < totalGrandezas; ++i) {
        // A click toggles a checkable button by itself, so choosing the current quantity again
        // would untick it without this. Setting the state emits toggled, not clicked or triggered.
        m_botoes[i]->setChecked(grandezas[i].value == grandeza);
        m_entradas[i]->setChecked(grandezas[i].value == grandeza);
    }
    for (QLabel* painel : {m_painelGrandeza, m_painelTeclado})
        painel->setText(entryOf(grandezas, grandeza).name(m_idioma));
    preencher(m_de, unidadesDe(grandeza), m_idioma);
    // Targets depend on the source unit, so the list stays empty until escolherOrigem fills it.
    preencher(m_para, {}, m_idioma);
    m_casas = casasIniciais;
    // Comes last so that its redraw sees the new lists, with nothing chosen, and the reset number
    // of places.
    limparValor();
}

// Steps round the table in both directions; adding totalGrandezas keeps the remainder from going
// negative, so -1 from index 0 gives the last entry. The enum value serves as the table index, so
// Grandeza and grandezas must keep the same order, and passos must not be below -totalGrandezas.
void Conversor::avancarGrandeza(int passos)
{
    escolherGrandeza(
        grandezas[(static_cast<int>(m_grandeza) + passos + totalGrandezas) % totalGrandezas].value);
}

// Refilling the targets drops the one chosen before, so the result reads 0 until another is
// picked.
void Conversor::escolherOrigem(const UnidadeConversor& origem)
{
    preencher(m_para, listarUnidadesDestino(origem), m_idioma);
    mostrar();
}

// A set m_valor means the number on show is finished, so the key starts a new one; otherwise it is
// appended. After a clear, 0 gives "0." and 5 makes "0.5"; pressing the point in between changes
// nothing, as a second separator is ignored. A zero after a lone "0" is ignored too.
void Conversor::teclar(QChar tecla)
{
    QString texto = m_valorAC->text();
    if (m_valor)
        texto = tecla == '0' || tecla == '.' ? QString("0.") : QString(tecla);
    else if (tecla == '.' ? !texto.contains('.') && !texto.contains(',') : tecla != '0' || texto != "0")
        texto += tecla;

    int cursor = 0;
    // Unfinished text passes, since only Invalid is refused; the box then keeps what it had.
    if (m_valorAC->validator()->validate(texto, cursor) != QValidator::Invalid)
        m_valorAC->setText(texto);
    m_valor.reset();
    mostrar();
}

// Removing the last character counts as a clear, so the box is never left empty by this key.
// Otherwise m_valor is emptied, and further keys append to the shortened text.
void Conversor::apagar()
{
    if (m_valorAC->text().size() <= 1)
        return limparValor();
    m_valorAC->setText(m_valorAC->text().chopped(1));
    m_valor.reset();
    mostrar();
}

void Conversor::limparValor()
{
    // Goes before the reset, so that a value delivered through committed at this point is
    // overwritten by the zero below.
    m_valorAC->commit();
    m_valorAC->setText("0");
    m_valor = 0;
    mostrar();
    // Zero need not convert to zero, as with 0 °C and 32 °F, and mostrar would add decimal places;
    // a cleared converter shows a plain 0.
    m_valorC->setText("0");
}

void Conversor::confirmarValorConversor()
{
    const QString texto = m_valorAC->text();
    m_valor = parseNumber(texto);
    // Keeps the decimals as keyed but shows at least one: 5 gets one place, 5.25 keeps two. With
    // m_valor set again, the next digit starts a new number.
    m_valorAC->setText(formatFixed(*m_valor, std::max(1, contarCasasDecimais(texto))));
    mostrar();
}

void Conversor::alternarAjudaConversor()
{
    // Asks isHidden rather than isVisible, which is also false while the window itself is not on
    // screen.
    m_ajuda->setVisible(m_ajuda->isHidden());
}

void Conversor::mostrar()
{
    const auto de = m_de->value();
    const auto para = m_para->value();
    const bool par = de && para;
    // Empty when a unit is missing, a number is still being keyed in, or the conversion itself
    // gives none; each case shows as 0.
    const auto resultado = par && m_valor ? converterUnidade(*m_valor, *de, *para) : std::nullopt;
    m_valorC->setText(resultado ? formatFixed(*resultado, m_casas) : "0");
    m_nomeAC->setText(par ? de->nome(m_idioma) : "");
    m_nomeC->setText(par ? para->nome(m_idioma) : "");
    // The symbol is looked up with the other unit of the pair, so the argument order is swapped
    // for the result's side.
    m_simboloAC->setText(par ? simboloNoPar(*de, *para) : "Símbolo");
    m_simboloC->setText(par ? simboloNoPar(*para, *de) : "Símbolo");
}

} // namespace zirn::tools
