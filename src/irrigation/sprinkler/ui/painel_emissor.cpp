/*
 * Runs the panel where a sprinkler or micro-sprinkler is picked from the catalogue. The model, and
 * for sprinklers also the nozzle and assembly, filter the records in memory into the rows of the
 * grid. A double click only offers a row; confirmar() turns the offer into the chosen emitter,
 * marks its row and repeats it in the lower grid. Every call of listar() drops offer, choice and
 * mark, because row numbers hold only for the listing they came from. Restoring a project looks
 * its emitter up again or inserts it into the database, and after an editor closes both tables are
 * read again. The signals go out after the rows are rebuilt, so a receiver finds the new listing.
 */
#include "irrigation/sprinkler/ui/painel_emissor.h"

#include "base/rounding.h"
#include "editors/ui/editores.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/picture.h"
#include "frame/widgets.h"
#include "irrigation/common/ui/linha_editada.h"
#include "irrigation/common/ui/unidades_editor.h"
#include "irrigation/sprinkler/sistema.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace zirn::irrigation {

namespace {

constexpr Texto textoModelo{"Modelo", "Modelo"};
constexpr Texto selecioneModelo{"Selecione o Modelo do Aspersor ou Micro-aspersor",
                                "Seleccione el Modelo del Aspersor o Microaspersor"};
constexpr Texto textoMarca{"Fabricante", "Fabricante"};
constexpr Texto textoBocal{"Bocal", "Boquilla"};
constexpr Texto textoMontagem{"Montagem", "Montaje"};

constexpr Texto novoTexto{"Novo", "Nuevo"};
constexpr Texto editarTexto = same("Editar");
constexpr Texto editarDados{"Editar os Dados", "Editar los Datos"};
constexpr Texto tituloRestauro{"Emissor do Projeto", "Emisor del Proyecto"};
// This text and the next serve twice: in the message or question about a missing emitter, and as
// the error when a record just inserted cannot be found again.
constexpr Texto faltaAspersor{"O aspersor deste projeto não foi encontrado no catálogo",
                              "El aspersor de este proyecto no fue encontrado en el catálogo"};
constexpr Texto faltaMicro{"O micro-aspersor deste projeto não foi encontrado no catálogo",
                           "El microaspersor de este proyecto no fue encontrado en el catálogo"};
constexpr Texto perguntaIncluir{"Deseja incluí-lo no banco de dados?",
                                "¿Desea incluirlo en el banco de datos?"};

const QColor azulMarca{0, 0, 255};

// The button is made without a parent and with an object name to find it by; the constructor puts
// it into a button group and the layout.
QRadioButton* opcao(const QString& name, const QString& text)
{
    auto* b = new QRadioButton(text);
    b->setObjectName(name);
    return b;
}

// Puts a mark cell in front of each row, so the columns of the data start at 1. With three rows
// and marcada = 1 the first cells are " ", " X" and " ". listar() passes no mark; marcarLinha()
// writes it later into the existing cells.
QList<QStringList> comMarca(const QList<QStringList>& linhas, std::optional<std::size_t> marcada)
{
    QList<QStringList> comColuna;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        comColuna << (QStringList{marcada && *marcada == static_cast<std::size_t>(i) ? " X" : " "} +
                      linhas[i]);
    return comColuna;
}

} // namespace

// Widgets are made in the initializer list, while m_linhaEditada follows in the body because it
// needs the finished grid and edit button. The signals are connected last, after the default
// options are set.
PainelEmissor::PainelEmissor(EstadoPrograma& estado, QWidget* parent)
    : QWidget(parent), m_estado(estado), m_modeloAspersor(new Choice<QString>("ASPERSOR")),
      m_modeloMicro(new Choice<QString>("MICROASPERSOR")), m_marca(nameLabel("Desc_Aspersor")),
      m_novo(button("Novo_ASP", t(novoTexto), [this] { novoEmissor(); })),
      m_editar(button("Editar_ASP_MICRO", t(editarTexto),
                      [this] {
                          // m_linhaEditada does not exist yet when this lambda is made; it is read
                          // only on a click. With no line to edit, nothing opens.
                          if (const auto linha = m_linhaEditada->linha())
                              editarEmissor(*linha);
                      })),
      m_anel(opcao("Op_Anel", t({"ANEL", "ANILLO"}))), m_conico(opcao("Op_Conico", t({"CÔNICO", "CÓNICO"}))),
      m_quadrado(opcao("Op_Quadrado", t({"QUADRADO", "CUADRADO"}))),
      m_triangulo(opcao("Op_Triangulo", t({"TRIÂNGULO", "TRIÁNGULO"}))),
      m_montagemFigura(new Picture("Picture1", {96, 96})), m_grade(new Grid("GradeAspersor")),
      m_quadro(label({}, "Quadro1")), m_dados(label({}, "L_DADOS_ASPERSOR")),
      m_gradeEscolhido(new Grid("GradeAspersor_Escolhido")), m_tabela(new QTabWidget)
{
    setObjectName("PainelEmissor");
    m_tabela->setObjectName("Tab_ASP");
    m_tabela->addTab(m_grade, t(aparenciaSistema(m_sistema).tabelaEmissores));
    m_modeloAspersor->setMinimumContentsLength(24);
    m_modeloMicro->setMinimumContentsLength(24);
    cutLongEntries(m_modeloAspersor);
    cutLongEntries(m_modeloMicro);
    m_quadro->setWordWrap(true);
    // The assembly's picture keeps its size beside a list of long names, which is cut first.
    m_montagemFigura->setMinimumSize(m_montagemFigura->sizeHint());
    m_gradeEscolhido->setMaximumHeight(90);
    m_gradeEscolhido->followColumnsOf(*m_grade);
    // Rows are listed without a mark and get it later in place, so the first column needs the
    // width of the mark from the start.
    m_grade->keepColumnRoom(0, " X");
    m_linhaEditada = new LinhaEditada(m_grade, {m_editar});
    // setChecked() does not emit clicked, so options set from code do not run the handlers below.
    // Code that sets them must also bring m_bocal and m_montagem into line, as opcoesPadrao() and
    // restaurar() do.
    m_anel->setChecked(true);
    m_quadrado->setChecked(true);
    // Two separate groups keep each pair exclusive by itself, so choosing a nozzle leaves the
    // assembly's choice alone.
    auto* bocais = new QButtonGroup(this);
    bocais->addButton(m_anel);
    bocais->addButton(m_conico);
    auto* montagens = new QButtonGroup(this);
    montagens->addButton(m_quadrado);
    montagens->addButton(m_triangulo);

    m_opcoes = panel(row(
        {group(t(textoBocal), column({m_anel, m_conico}), "P_Bocal"),
         group(t(textoMontagem), row({column({m_quadrado, m_triangulo}), m_montagemFigura}), "P_Montagem"),
         spare}));
    setLayout(column({group(t(selecioneModelo),
                            row({group(t(textoModelo), row({m_modeloAspersor, m_modeloMicro}), "P_Modelo"),
                                 group(t(textoMarca), row({m_marca}), "P_Marca"), m_opcoes, spare,
                                 column({m_novo, m_editar, spare})}),
                            "Painel_Aspersor"),
                      {m_tabela, 1},
                      m_quadro,
                      m_dados,
                      m_gradeEscolhido}));

    m_modeloAspersor->onChosen([this](const QString& modelo) { escolherModelo(modelo); });
    m_modeloMicro->onChosen([this](const QString& modelo) { escolherModelo(modelo); });
    // A command of the user that lists the sprinklers reads their tables again if they could not be read.
    connect(m_anel, &QRadioButton::clicked, this, [this] {
        lerSeFaltou();
        escolherBocal(Bocal::Anel);
    });
    connect(m_conico, &QRadioButton::clicked, this, [this] {
        lerSeFaltou();
        escolherBocal(Bocal::Conico);
    });
    // escolherMontagem() only records the assembly and changes the picture, so this handler lists
    // and signals itself. The nozzle's handlers leave both to escolherBocal().
    connect(m_quadrado, &QRadioButton::clicked, this, [this] {
        lerSeFaltou();
        escolherMontagem(Montagem::Quadrado);
        listar();
        emit modeloEscolhido();
    });
    connect(m_triangulo, &QRadioButton::clicked, this, [this] {
        lerSeFaltou();
        escolherMontagem(Montagem::Triangulo);
        listar();
        emit modeloEscolhido();
    });
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // oferecer() indexes the listed records without a check, so the row is tested here against
        // the vector that belongs to the current system.
        const std::size_t listadas =
            m_sistema == Sistema::Microaspersao ? m_microsListados.size() : m_aspersoresListados.size();
        if (linha < 0 || static_cast<std::size_t>(linha) >= listadas)
            return;
        oferecer(static_cast<std::size_t>(linha));
        emit oferecido();
    });
    m_grade->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grade, &QWidget::customContextMenuRequested, this, [this](const QPoint& posicao) {
        // rowAt() gives -1 below the last row, where no menu opens.
        const int linha = m_grade->rowAt(posicao.y());
        if (linha < 0)
            return;
        QMenu menu(this);
        menu.setObjectName("mnuManutencao");
        QAction* editar = menu.addAction(t(editarDados));
        editar->setObjectName("mnuAlterarDados");
        // The position is in the coordinates of the grid's viewport, hence the mapping through it.
        // A menu closed without a choice returns null, which differs from editar.
        if (menu.exec(m_grade->viewport()->mapToGlobal(posicao)) == editar)
            editarEmissor(linha);
    });
    escolherMontagem(Montagem::Quadrado);
}

// Replaces both tables and refills the model lists, but not the grid: its rows stay copies of the
// former records until listar() runs. Passing lido as false makes the next click on a nozzle or
// assembly option try to read the tables again.
void PainelEmissor::setCatalogo(std::vector<Aspersor> aspersores, std::vector<MicroAspersor> micros,
                                bool lido)
{
    m_aspersores = std::move(aspersores);
    m_micros = std::move(micros);
    m_lido = lido;
    listarModelos();
}

// Both tables must load before either is taken over. On a failure the records held stay as they
// are and m_lido stays false, so the next click tries again.
void PainelEmissor::lerSeFaltou()
{
    if (m_lido)
        return;
    auto aspersores = TabelaCatalogo<Aspersor>::carregar(m_estado.database);
    auto micros = TabelaCatalogo<MicroAspersor>::carregar(m_estado.database);
    if (!succeeded(this, m_estado.idioma, aspersores) || !succeeded(this, m_estado.idioma, micros))
        return;
    setCatalogo(std::move(*aspersores), std::move(*micros));
}

// Adapts the panel to the design. A new system or emitter type clears the model and the rows; a
// new flow or length unit alone lists the same model again and puts the mark back; otherwise the
// listing stays.
void PainelEmissor::mostrar(const EntradasAspersao& entradas)
{
    // Both comparisons must come before the members are overwritten below, or no change would ever
    // be seen.
    const bool outroTipo = entradas.sistema != m_sistema || entradas.tipoEmissor != m_tipo;
    // The cells show flows and lengths: a new temperature unit lists nothing again.
    const bool outrasUnidades =
        entradas.unidades.vazao != m_unidades.vazao || entradas.unidades.altura != m_unidades.altura;
    m_sistema = entradas.sistema;
    m_tipo = entradas.tipoEmissor;
    m_unidades = entradas.unidades;
    const bool micro = m_sistema == Sistema::Microaspersao;
    m_modeloAspersor->setVisible(!micro);
    m_modeloMicro->setVisible(micro);
    m_opcoes->setVisible(!micro);
    m_dados->setText(t(aparenciaSistema(m_sistema).dadosEmissor));
    m_tabela->setTabText(0, t(aparenciaSistema(m_sistema).tabelaEmissores));
    m_novo->setToolTip(t(aparenciaSistema(m_sistema).novoEmissor));
    if (outroTipo) {
        // listarModelos() tries to put the previous model back, so the lists are cleared only
        // after it. listar() then finds no model and leaves the grid empty.
        listarModelos();
        m_modeloAspersor->setCurrentIndex(-1);
        m_modeloMicro->setCurrentIndex(-1);
        m_marca->clear();
        listar();
    } else if (outrasUnidades) {
        // Listing again in the new units drops the choice, so the design's emitter is looked up in
        // the new rows and confirmed once more.
        listar();
        marcarDoProjeto(entradas);
    }
    // The design may have dropped its emitter for a reason of its own.
    if (!entradas.aspersor && !entradas.microaspersor && m_linhaMarcada)
        desfazer();
}

// Keeps the row and a copy of its record as the offer, in place of an earlier one; the chosen
// emitter and its mark stay until confirmar(). The row must lie within the records listed for the
// current system.
void PainelEmissor::oferecer(std::size_t linha)
{
    m_linhaOferecida = linha;
    // The catalogue's row, whose figures the cells only show rounded in the window's units.
    if (m_sistema == Sistema::Microaspersao)
        m_microOferecido = m_microsListados[linha];
    else
        m_aspersorOferecido = m_aspersoresListados[linha];
}

// Offers and confirms the design's emitter if the current rows hold it. The search compares whole
// records, so a row that differs in a single figure does not match, and with no match nothing is
// marked.
void PainelEmissor::marcarDoProjeto(const EntradasAspersao& entradas)
{
    // The design keeps the catalogue's row itself, which the rows listed again hold alike.
    const auto posicao = [](const auto& listados, const auto& emissor) -> std::optional<std::size_t> {
        // Turns the iterator into a row number: an emitter equal to the third listed record gives
        // 2, and one not found gives no value.
        const auto i = std::ranges::find(listados, emissor);
        return i == listados.end() ? std::nullopt
                                   : std::optional(static_cast<std::size_t>(i - listados.begin()));
    };
    const std::optional<std::size_t> linha =
        m_sistema == Sistema::Microaspersao
            ? (entradas.microaspersor ? posicao(m_microsListados, *entradas.microaspersor) : std::nullopt)
            : (entradas.aspersor ? posicao(m_aspersoresListados, *entradas.aspersor) : std::nullopt);
    if (!linha)
        return;
    oferecer(*linha);
    confirmar();
}

void PainelEmissor::reiniciar()
{
    // The missing model has to be forgotten first, or listarModelos() would add it to its list
    // again.
    m_modeloAusente.clear();
    listarModelos();
    m_modeloAspersor->setCurrentIndex(-1);
    m_modeloMicro->setCurrentIndex(-1);
    m_marca->clear();
    opcoesPadrao();
}

// Sets the buttons and the members behind them together, since listar() filters by the members and
// not by the buttons. It comes last and drops any offer or choice.
void PainelEmissor::opcoesPadrao()
{
    m_anel->setChecked(true);
    m_quadrado->setChecked(true);
    m_bocal = Bocal::Anel;
    escolherMontagem(Montagem::Quadrado);
    listar();
}

QWidget* PainelEmissor::listaModelos() const
{
    return m_sistema == Sistema::Microaspersao ? m_modeloMicro : m_modeloAspersor;
}

// Describes the listing for a project with no chosen emitter; restaurarListado() takes it back.
// For a micro-sprinkler the nozzle and assembly keep their defaults, and the restoring ignores
// them.
EmissorListado PainelEmissor::listado() const
{
    if (m_sistema == Sistema::Microaspersao)
        return {m_modeloMicro->value().value_or(QString()), m_marca->text()};
    return {m_modeloAspersor->value().value_or(QString()), m_marca->text(), m_bocal, m_montagem};
}

// Restores a listing without an emitter. The options come first, because listar() filters by them,
// then the model, then the maker, and the rows last.
void PainelEmissor::restaurarListado(const EmissorListado& listado)
{
    if (m_sistema != Sistema::Microaspersao) {
        (listado.bocal == Bocal::Anel ? m_anel : m_conico)->setChecked(true);
        (listado.montagem == Montagem::Quadrado ? m_quadrado : m_triangulo)->setChecked(true);
        m_bocal = listado.bocal;
        escolherMontagem(listado.montagem);
    }
    listarModelos();
    const bool micro = m_sistema == Sistema::Microaspersao;
    Choice<QString>* lista = micro ? m_modeloMicro : m_modeloAspersor;
    lista->setValue(listado.modelo);
    // An empty value after setValue() means that the list has no such model. A saved "A1" that the
    // catalogue lacks is then kept in m_modeloAusente, added by the second listarModelos() and
    // selected by the second setValue(). An empty saved name just leaves the list without a model.
    if (!lista->value() && !listado.modelo.isEmpty()) {
        // A model the catalogue no longer has stays shown, with the file's maker, and is written again.
        m_modeloAusente = listado.modelo;
        // Both lists are refilled together, so it must be remembered which one the missing model
        // belongs to.
        m_ausenteMicro = micro;
        listarModelos();
        lista->setValue(listado.modelo);
        inform(this, t(tituloRestauro),
               t(micro ? faltaMicro : faltaAspersor) + " (" + listado.modelo + ", " + listado.marca + ").");
    }
    // The maker that the file names, unless the catalogue's rows of the model name theirs.
    m_marca->setText(lista->value() ? listado.marca : QString());
    // Also drops the offer and the choice, so the panel ends with a listing and no chosen emitter.
    listar();
}

// Both lists are connected because either may be the visible one, depending on the system.
void PainelEmissor::seguirPara(QWidget* campo)
{
    for (QWidget* lista : {m_modeloAspersor, m_modeloMicro})
        onEnterFocus(lista, [campo] { return campo; });
}

// Refills both model lists and then tries to select the texts they showed before. Sprinkler models
// are limited to the current type, and with no sprinkler type that list gets none from the
// catalogue; micro-sprinkler models are not filtered. The grid is not touched, so callers follow
// with listar() where the rows must change.
void PainelEmissor::listarModelos()
{
    const QString aspersor = m_modeloAspersor->currentText();
    const QString micro = m_modeloMicro->currentText();
    m_modeloAspersor->reset();
    if (const auto tipo = tipoAspersor(m_tipo))
        for (const QString& modelo : modelosAspersor(m_aspersores, *tipo))
            m_modeloAspersor->add(modelo, modelo);
    m_modeloMicro->reset();
    for (const QString& modelo : modelosMicro(m_micros))
        m_modeloMicro->add(modelo, modelo);
    if (!m_modeloAusente.isEmpty()) {
        Choice<QString>* lista = m_ausenteMicro ? m_modeloMicro : m_modeloAspersor;
        // The test avoids a second entry when the catalogue itself lists a model of that name.
        if (lista->findText(m_modeloAusente) < 0)
            lista->addShown(m_modeloAusente, m_modeloAusente);
    }
    m_modeloAspersor->setValue(aspersor);
    m_modeloMicro->setValue(micro);
    // The maker's label keeps the room of every maker the lists may name, so that no model moves the list.
    QStringList marcas;
    for (const Aspersor& listado : m_aspersores)
        marcas << listado.marca;
    for (const MicroAspersor& listado : m_micros)
        marcas << listado.marca;
    roomForNames(m_marca, marcas);
}

// Picking a model ends the stay of a missing one: it is not added at the next refill. The argument
// is not needed, as listar() reads the value of the list in use. The signal goes out after the
// rows are rebuilt.
void PainelEmissor::escolherModelo(const QString&)
{
    m_modeloAusente.clear();
    listar();
    emit modeloEscolhido();
}

// Rebuilds the grid from the model and options now set. Offer, choice and mark go first, since
// their row numbers belong to the old rows, and both record vectors are emptied although only the
// current system's is filled. Each grid row has the same index as its record in that vector, which
// the other methods rely on.
void PainelEmissor::listar()
{
    m_linhaOferecida.reset();
    m_linhaMarcada.reset();
    m_aspersorOferecido.reset();
    m_microOferecido.reset();
    m_aspersorEscolhido.reset();
    m_microEscolhido.reset();
    m_aspersoresListados.clear();
    m_microsListados.clear();

    const Idioma idioma = m_estado.idioma;
    QList<QStringList> linhas;
    QStringList cabecalhos{QString()};
    // Ends as the maker of the last listed record. With no rows it stays empty and the label is
    // left alone, which keeps a maker set by restaurarListado().
    QString marca;
    if (m_sistema == Sistema::Microaspersao) {
        const auto modelo = m_modeloMicro->value();
        if (modelo)
            m_microsListados = variantesMicro(m_micros, *modelo);
        for (const MicroAspersor& micro : m_microsListados) {
            linhas << celulasMicro(micro, m_unidades, idioma);
            marca = micro.marca;
        }
        cabecalhos += cabecalhosMicro(m_unidades, idioma);
    } else {
        const auto modelo = m_modeloAspersor->value();
        if (modelo)
            m_aspersoresListados = variantesAspersor(m_aspersores, *modelo, m_bocal, m_montagem);
        // The options that the model offers, whatever the records that these let through; with no model
        // (a new design), all of them, as the window first shows them.
        const auto opcoes = modelo ? opcoesModelo(m_aspersores, *modelo) : std::nullopt;
        // Only the conical and triangular options can be disabled here; the other two stay as they
        // are.
        m_conico->setEnabled(!opcoes || opcoes->conico);
        m_triangulo->setEnabled(!opcoes || opcoes->triangulo);
        for (const Aspersor& aspersor : m_aspersoresListados) {
            linhas << celulasAspersor(aspersor, m_unidades);
            marca = aspersor.marca;
        }
        cabecalhos += cabecalhosAspersor(m_unidades, idioma);
    }
    if (!marca.isEmpty())
        m_marca->setText(marca);
    const bool vazia = linhas.isEmpty();
    m_grade->setHeadings(cabecalhos);
    // The rows go in unmarked, since the choice was dropped above; marcarLinha() writes the mark
    // when an offer is confirmed.
    m_grade->setRows(comMarca(linhas, std::nullopt), -1);
    m_grade->setEnabled(!vazia);
    m_linhaEditada->listar(static_cast<int>(linhas.size()));
    const bool algumModelo = m_sistema == Sistema::Microaspersao ? m_modeloMicro->value().has_value()
                                                                 : m_modeloAspersor->value().has_value();
    // The hint depends on whether the model has rows under the current options; without a model
    // there is none.
    m_quadro->setText(algumModelo ? t(dicaGradeEmissor(m_sistema, vazia)) : QString());
    m_gradeEscolhido->setHeadings({});
    m_gradeEscolhido->setRows({}, -1);
}

// Unlike escolherMontagem(), this lists and signals itself, so code that restores a nozzle sets
// m_bocal directly and lists once at the end.
void PainelEmissor::escolherBocal(Bocal bocal)
{
    m_bocal = bocal;
    listar();
    emit modeloEscolhido();
}

// Changes only the state and the picture. Callers that need the rows to follow must call listar()
// afterwards, which lets the restoring code set every filter before it lists.
void PainelEmissor::escolherMontagem(Montagem montagem)
{
    m_montagem = montagem;
    m_montagemFigura->setFile(
        m_estado.generalFile(montagem == Montagem::Quadrado ? "MONTA_Q.BMP" : "MONTA_T.BMP"));
}

// Copies the offer into the choice; without an offer nothing changes. Both copies can be made
// blindly because listar() empties both offers and only the one of the current system is filled.
// The choice is set before marcarLinha(), which ends by showing it in the lower grid.
void PainelEmissor::confirmar()
{
    if (!m_linhaOferecida)
        return;
    m_aspersorEscolhido = m_aspersorOferecido;
    m_microEscolhido = m_microOferecido;
    marcarLinha(m_linhaOferecida);
}

// Takes back the choice and its mark but keeps the offer, so a later confirmar() can choose the
// same row again.
void PainelEmissor::desfazer()
{
    m_aspersorEscolhido.reset();
    m_microEscolhido.reset();
    marcarLinha(std::nullopt);
}

// Goes through all rows, so an earlier mark is cleared in the same pass. In a grid of four rows,
// linha = 2 puts a blue " X" in row 2 and a plain " " in rows 0, 1 and 3; no value clears them
// all. The chosen record must be set or reset before the call.
void PainelEmissor::marcarLinha(std::optional<std::size_t> linha)
{
    m_linhaMarcada = linha;
    for (int i = 0; i < m_grade->rowCount(); ++i) {
        const bool marcada = linha && *linha == static_cast<std::size_t>(i);
        if (QTableWidgetItem* celula = m_grade->item(i, 0)) {
            celula->setText(marcada ? " X" : " ");
            celula->setForeground(marcada ? QBrush(azulMarca) : QBrush());
        }
    }
    m_linhaEditada->marcar(linha ? std::optional(static_cast<int>(*linha)) : std::nullopt);
    mostrarEscolhido();
}

// Shows the chosen record in the lower grid, or empties that grid when there is none. The empty
// first heading and cell stand for the mark column, so that the data keeps the column numbers of
// the upper grid.
void PainelEmissor::mostrarEscolhido()
{
    QStringList celulas;
    if (m_aspersorEscolhido)
        celulas = celulasAspersor(*m_aspersorEscolhido, m_unidades, true);
    else if (m_microEscolhido)
        celulas = celulasMicro(*m_microEscolhido, m_unidades, m_estado.idioma, true);
    if (celulas.isEmpty()) {
        m_gradeEscolhido->setHeadings({});
        m_gradeEscolhido->setRows({}, -1);
        return;
    }
    m_gradeEscolhido->setHeadings(QStringList{QString()} +
                                  (m_aspersorEscolhido ? cabecalhosAspersor(m_unidades, m_estado.idioma)
                                                       : cabecalhosMicro(m_unidades, m_estado.idioma)));
    m_gradeEscolhido->setRows({QStringList{QString()} + celulas}, -1);
}

// Sets every filter to that of the saved sprinkler before listing, or its own row would be
// filtered out, and then searches the rows. On false the options and the listing remain changed
// and no emitter is chosen, as listar() has dropped the earlier one.
bool PainelEmissor::restaurar(const Aspersor& guardado, const Unidades& unidades)
{
    m_unidades = unidades;
    (guardado.bocal == Bocal::Anel ? m_anel : m_conico)->setChecked(true);
    (guardado.montagem == Montagem::Quadrado ? m_quadrado : m_triangulo)->setChecked(true);
    m_bocal = guardado.bocal;
    escolherMontagem(guardado.montagem);
    listarModelos();
    m_modeloAspersor->setValue(nomeEntre(
        modelosAspersor(m_aspersores, tipoAspersor(m_tipo).value_or(guardado.tipo)), guardado.modelo));
    listar();
    // The search takes the project's units as well, unlike marcarDoProjeto(), which looks for an
    // identical record.
    const auto linha = procurarAspersor(m_aspersoresListados, guardado, unidades);
    if (!linha)
        return false;
    m_linhaOferecida = linha;
    m_aspersorOferecido = m_aspersoresListados[*linha];
    confirmar();
    return true;
}

// Works like the sprinkler's version, but a micro-sprinkler has no nozzle or assembly option to
// set before the listing.
bool PainelEmissor::restaurar(const MicroAspersor& guardado, const Unidades& unidades)
{
    m_unidades = unidades;
    listarModelos();
    m_modeloMicro->setValue(nomeEntre(modelosMicro(m_micros), guardado.modelo));
    listar();
    const auto linha = procurarMicro(m_microsListados, guardado, unidades);
    if (!linha)
        return false;
    m_linhaOferecida = linha;
    m_microOferecido = m_microsListados[*linha];
    confirmar();
    return true;
}

// Brings a project's emitter back into the panel. A project without one counts as found once its
// listing is restored. An emitter missing from the catalogue is inserted if the user agrees, and
// the result tells found, refused or included; an error comes from the insertion, the reading or
// the final search. Only the units are taken from entradas here, so the panel must already stand
// on the project's system and emitter type.
Result<PainelEmissor::Restauro> PainelEmissor::restaurarEmissor(const EntradasAspersao& entradas,
                                                                Database& database)
{
    const Unidades& unidades = entradas.unidades;
    const bool micro = entradas.micro();
    if (micro ? !entradas.microaspersor : !entradas.aspersor) {
        m_unidades = unidades;
        restaurarListado(entradas.listado);
        return Restauro::Encontrado;
    }
    if (micro ? restaurar(*entradas.microaspersor, unidades) : restaurar(*entradas.aspersor, unidades))
        return Restauro::Encontrado;

    const QString modelo = micro ? entradas.microaspersor->modelo : entradas.aspersor->modelo;
    const QString pergunta = t(micro ? faltaMicro : faltaAspersor) + " (" + modelo + ", " +
                             (micro ? entradas.microaspersor->marca : entradas.aspersor->marca) + "). " +
                             t(perguntaIncluir);
    // A refusal leaves the database and the records in memory as they were, with no emitter
    // chosen.
    if (!askYesNo(this, t(tituloRestauro), pergunta))
        return Restauro::Recusado;

    if (micro) {
        // The catalogue keeps each figure to the decimals of the micro-sprinkler's editor, the flow in
        // litres per hour whatever the file's unit.
        MicroAspersor novo = editores::arredondadoComoEditor(*entradas.microaspersor);
        // The key kept in the project is not carried over to the new record.
        novo.id = 0;
        // The file names the colour in its own language: the catalogue pairs it with its other name.
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
            // Tries the file's name as Portuguese, then as Spanish. A result whose two names both
            // equal the name asked for counts as no translation, and the loop goes on. A pair such
            // as "vermelho" and "rojo" is taken and ends the loop. If neither language yields one,
            // the colour stays as the file had it.
            const Bilingue cor = traduzirCorBocal(m_micros, novo.corBocal(idioma), idioma);
            if (cor.pt != cor.es || cor.pt != novo.corBocal(idioma)) {
                novo.corBocal = cor;
                break;
            }
        }
        if (auto id = TabelaCatalogo<MicroAspersor>::inserir(database, novo); !id)
            return id.error();
        // The table is read again after the insertion so that the listed row is the stored one,
        // with the key that editarEmissor() needs.
        auto lidos = TabelaCatalogo<MicroAspersor>::carregar(database);
        if (!lidos)
            return lidos.error();
        m_micros = std::move(*lidos);
        // The search uses the rounded record that was inserted, not the project's own figures,
        // because the table holds the rounded ones.
        if (!restaurar(novo, unidades))
            return Error{faltaMicro};
    } else {
        // The type chosen in the project goes into the new record; the saved record's own type is
        // used when that choice names no sprinkler type.
        const Aspersor& guardado = *entradas.aspersor;
        // Each figure to the decimals that the sprinkler's editor keeps.
        const Aspersor novo = editores::arredondadoComoEditor(
            registroReinsercao(guardado, tipoAspersor(entradas.tipoEmissor).value_or(guardado.tipo),
                               guardado.bocal, guardado.montagem));
        if (auto id = TabelaCatalogo<Aspersor>::inserir(database, novo); !id)
            return id.error();
        auto lidos = TabelaCatalogo<Aspersor>::carregar(database);
        if (!lidos)
            return lidos.error();
        m_aspersores = std::move(*lidos);
        if (!restaurar(novo, unidades))
            return Error{faltaAspersor};
    }
    return Restauro::Incluido;
}

// Gives the editor a filter for the current type. The type is captured by value, so the filter
// does not depend on the panel afterwards; without a sprinkler type every record passes.
editores::Oferecido<Aspersor> PainelEmissor::doTipo() const
{
    const std::optional<TipoAspersor> tipo = tipoAspersor(m_tipo);
    return [tipo](const Aspersor& aspersor) { return !tipo || aspersor.tipo == *tipo; };
}

// Opens the editor of the current system for a new record, with sprinklers limited to the current
// type. lembrarGravado() runs before seguirEditor(), so m_genericoInformado is up to date when the
// signals go out. The saved record's model is passed on to be selected; with nothing saved, the
// current model is kept.
void PainelEmissor::novoEmissor()
{
    const auto unidades = unidadesDoEditor(m_unidades);
    if (m_sistema == Sistema::Microaspersao) {
        const auto fim = editores::novoRegistro<MicroAspersor>(this, m_estado, unidades);
        lembrarGravado(fim.registro);
        seguirEditor(fim.mudouTabela(), fim.registro ? std::optional(fim.registro->modelo) : std::nullopt);
    } else {
        const auto fim = editores::novoRegistro<Aspersor>(this, m_estado, unidades, doTipo());
        lembrarGravado(fim.registro);
        seguirEditor(fim.mudouTabela(), fim.registro ? std::optional(fim.registro->modelo) : std::nullopt);
    }
}

// The row is a grid row, which is also the index into the listed records. It is checked here
// because the calls from the button and the menu do not test it against those records.
void PainelEmissor::editarEmissor(int linha)
{
    const auto unidades = unidadesDoEditor(m_unidades);
    // The editor gets the record by its key and shows its figures as the grid's cells round them; a figure
    // that the user leaves alone keeps its stored value.
    if (m_sistema == Sistema::Microaspersao) {
        if (linha < 0 || static_cast<std::size_t>(linha) >= m_microsListados.size())
            return;
        // The unit capture is a copy: the function given to the editor rounds as the grid does,
        // while unidades holds the units of the editor itself.
        const auto fim = editores::editarRegistro<MicroAspersor>(
            this, m_estado, m_microsListados[static_cast<std::size_t>(linha)].id, unidades, {},
            [u = m_unidades](const MicroAspersor& micro) { return microNasCelulas(micro, u); });
        lembrarGravado(fim.registro);
        seguirEditor(fim.mudouTabela(), fim.registro ? std::optional(fim.registro->modelo) : std::nullopt);
    } else {
        if (linha < 0 || static_cast<std::size_t>(linha) >= m_aspersoresListados.size())
            return;
        const auto fim = editores::editarRegistro<Aspersor>(
            this, m_estado, m_aspersoresListados[static_cast<std::size_t>(linha)].id, unidades, doTipo(),
            [u = m_unidades](const Aspersor& aspersor) { return aspersorNasCelulas(aspersor, u); });
        lembrarGravado(fim.registro);
        seguirEditor(fim.mudouTabela(), fim.registro ? std::optional(fim.registro->modelo) : std::nullopt);
    }
}

// Remembers the system only when all six figures of the saved sprinkler are above zero: a record
// with a flow of 0 clears the note even if the other five are filled. An editor closed without
// saving leaves the earlier note.
void PainelEmissor::lembrarGravado(const std::optional<Aspersor>& gravado)
{
    if (!gravado)
        return;
    const Aspersor& a = *gravado;
    const bool completo = a.pressao > 0 && a.vazao > 0 && a.precipitacao > 0 && a.espacamentoA > 0 &&
                          a.espacamentoL > 0 && a.alcance > 0;
    m_genericoInformado = completo ? std::optional(Sistema::Aspersao) : std::nullopt;
}

// The same rule for a micro-sprinkler, with three figures: pressure, flow and wetted diameter.
void PainelEmissor::lembrarGravado(const std::optional<MicroAspersor>& gravado)
{
    if (!gravado)
        return;
    const MicroAspersor& m = *gravado;
    const bool completo = m.pressao > 0 && m.vazao > 0 && m.diametroMolhado > 0;
    m_genericoInformado = completo ? std::optional(Sistema::Microaspersao) : std::nullopt;
}

// Brings the panel into line with the database after an editor. It returns early in two cases: no
// change reported with tables that are unreadable or equal to those held, and a reading that fails
// after a change. Past them the choice is dropped, even if the chosen record itself did not
// change.
void PainelEmissor::seguirEditor(bool mudou, const std::optional<QString>& modelo)
{
    // The tables are read again whatever the way the editor closed. One closed without a change, over the
    // tables the window holds, leaves the list, the rows and the mark as they were; a failure then is the
    // editor's own, which it has told.
    auto aspersores = TabelaCatalogo<Aspersor>::carregar(m_estado.database);
    auto micros = TabelaCatalogo<MicroAspersor>::carregar(m_estado.database);
    // Without a reported change, tables that load but differ from those held still pass this test,
    // so changes made elsewhere are listed too.
    if (!mudou && (!aspersores || !micros || (*aspersores == m_aspersores && *micros == m_micros)))
        return;
    if (!succeeded(this, m_estado.idioma, aspersores) || !succeeded(this, m_estado.idioma, micros))
        return;
    m_aspersores = std::move(*aspersores);
    m_micros = std::move(*micros);
    m_lido = true;
    Choice<QString>* lista = m_sistema == Sistema::Microaspersao ? m_modeloMicro : m_modeloAspersor;
    // The current text must be read before listarModelos() empties the list. A model saved in the
    // editor takes its place.
    const QString anterior = modelo.value_or(lista->currentText());
    listarModelos();
    lista->setValue(anterior);
    // A model that went with its last record gives way to the first of the list.
    if (!lista->value() && lista->count() > 0)
        lista->setCurrentIndex(0);
    // The rows are rebuilt before either signal, so receivers of both find the new records, with
    // no emitter chosen by this listing.
    listar();
    emit catalogoAlterado();
    emit modeloEscolhido();
}

} // namespace zirn::irrigation
