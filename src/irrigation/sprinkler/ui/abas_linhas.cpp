/*
 * Shows the four lines of a design in nested tabs, with panels to change the pipe and the fittings
 * of the line in front. It edits the design lent through `mostrar` directly and emits `alterado`
 * for the user's changes. Pipe choices gather in `m_tubo` and reach the line only through the
 * apply button, which also locks the diameters against automatic sizing. Changing tabs drops the
 * marks and reloads the panels from the design. The grids remember what they last showed, so
 * redrawing them often costs little.
 */
#include "irrigation/sprinkler/ui/abas_linhas.h"

#include "base/numbers.h"
#include "catalogue/avisos.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/number_field.h"
#include "frame/picture.h"
#include "frame/widgets.h"
#include "irrigation/common/ui/campos.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace zirn::irrigation {

namespace {

using enum TipoLinha;

constexpr Texto abaSuccao{"Sucção", "Succión"};
constexpr Texto abaRecalque{"Recalque", "Descarga"};
constexpr Texto abaAdutora{"Linha Adutora", "Línea Aductora"};
constexpr Texto diametro{"Diâmetro", "Diámetro"};
constexpr Texto conexoes{"Conexões", "Conexiones"};
constexpr Texto alterarBitola{"Alterar Material e Diâmetro >>", "Cambiar Material y Diámetro >>"};
constexpr Texto alterarBitolaDica{"Alterar Material e Diâmetro (tubulação e conexões) ",
                                  "Cambiar Material y Diámetro (tubería y conexiones) "};
constexpr Texto polegadas{"polegadas", "pulgadas"};
constexpr Texto nominal = same("nominal");
constexpr Texto milimetros = same("milímetros");
constexpr Texto classe{"Classe", "Clase"};
constexpr Texto liberadoSugestoes{"O diâmetro está liberado para novas sugestões.",
                                  "El diámetro está liberado para nuevas sugestiones."};
constexpr Texto liberadoTroca = same("O diâmetro está liberado para troca automática.");
constexpr Texto bloqueadoTroca = same("O diâmetro está bloqueado para troca automática.");
constexpr Texto avisoBloqueio{"Atenção: Diâmetros Bloqueados", "Atención: Diámetros Bloqueados"};
constexpr Texto verificaraDiametros{
    "O programa verificará se os diâmetros de sucção e recalque estão adequados.",
    "El programa va hacer la verificación de los diámetros de las tuberías de Succión y Descarga."};
constexpr Texto avisoDiametro{"Aviso de Diâmetro", "Aviso de Diámetro"};
constexpr Texto naoExcluir{"Este ÍTEM não poderá ser excluído.", "Este ÍTEN no podrá ser excluido."};
constexpr Texto avisoExclusao{"Aviso de Exclusão", "Aviso de Exclusión"};
constexpr Texto perguntaPadrao{"Os ítens existentes serão excluídos. Deseja Continuar ?",
                               "Los ítens existentes serán excluídos. ¿Desea Continuar?"};
constexpr Texto avisoPadrao{"Aviso Padrão", "Aviso Modelo"};
constexpr Texto incluirTexto = same("Incluir");
constexpr Texto excluirTexto{"Excluir", "Excluir"};
constexpr Texto avisoRemover{
    " Clique no ítem a ser excluído (P = Parcial e T = Total). Em seguida no botão Excluir.",
    " Clique en el íten a ser excluido (P = Parcial y T = Total) y después en el botón "
    "Excluir."};
constexpr Texto agruparTexto = same("Agrupar");
constexpr Texto padraoTexto{"Padrão", "Modelo"};
constexpr Texto quantidadeTexto{"Quantidade", "Cantidad"};
constexpr Texto pressaoDisponivel{"Pressão Disponível", "Presión Disponible"};

constexpr Texto cabecalhoDescricao{"Descrição", "Descripción"};
constexpr Texto cabecalhoDiametro{"Diâmetro\nem\nmilímetros", "Diámetro\nen\nmilímetros"};
constexpr Texto cabecalhoPecas{"Número\nde\npeças", "Cantidad\nde\npiezas"};
// Ends with a line break because `mostrarGrade` appends the length unit, which then stands on a
// line of its own.
constexpr Texto cabecalhoComprimento{"Comprimento\nEquivalente\n", "Largo\nEquivalente\n"};

// These marks fill the first, untitled column: P for removing some pieces of a row, T for the
// whole row.
constexpr Texto marcaPeca = same(" P");
constexpr Texto marcaLinha = same(" T");

QString textoBitola(Bitola bitola)
{
    return textoPolegadas(bitola);
}

} // namespace

AbasLinhas::AbasLinhas(const EstadoPrograma& estado, QWidget* parent)
    : QWidget(parent), m_estado(estado), m_succaoRecalque(new QTabWidget), m_linhasRecalque(new QTabWidget),
      m_material(new Choice<MaterialTubo>("cmbMaterial")), m_classe(new Choice<ClassePressao>("cmbPN")),
      m_bitola(new Choice<int>("C_Bitola")), m_bitolaMm(new Choice<Bitola>("C_Bitola_MM")),
      m_conexoes(new Choice<QString>("REL_CONEXOES_IR")),
      // The most pieces a row takes has four digits: the keys take no fifth.
      m_quantidade(new NumberField("V_Multi", {.keys = NumberField::Keys::Integer, .wholeDigits = 4})),
      m_pressao(campo("Pressao_DISP", Forma::Mascara)),
      m_unidadePressao(new Choice<UnidadePressao>("UnidadePressao", unidadesPressao, estado.idioma))
{
    setObjectName("AbasLinhas");
    cutLongEntries(m_conexoes); // the fittings of the catalogue
    m_succaoRecalque->setObjectName("Tab_SUC_REC");
    m_linhasRecalque->setObjectName("Tab_LAPL");
    // Listed in the order of `TipoLinha`, whose values index both this array and `m_grades`.
    const char* nomes[]{"Grade_SUC", "Grade_LA", "Grade_LP", "Grade_LL"};
    for (const TipoLinha trecho : tiposLinha) {
        Grid* g = new Grid(nomes[static_cast<std::size_t>(trecho)]);
        g->setMinimumHeight(220); // its width is that of its columns
        g->setShowsAllColumns(true);
        m_grades[static_cast<std::size_t>(trecho)] = g;
        connect(g, &QTableWidget::cellClicked, this,
                [this, trecho](int linha, int) { clicarGrade(trecho, linha); });
    }
    m_succaoRecalque->addTab(grade(Succao), t(abaSuccao));
    m_succaoRecalque->addTab(m_linhasRecalque, t(abaRecalque));
    m_linhasRecalque->addTab(grade(Adutora), t(abaAdutora));
    // The captions of these two tabs depend on the system kind and are set in `mostrar`.
    m_linhasRecalque->addTab(grade(Principal), {});
    m_linhasRecalque->addTab(grade(Lateral), {});
    // Connected after the tabs are added: adding the first tab already emits `currentChanged`, and
    // `linhaTrocada` uses panels that are built further down. Changing the outer tab always
    // returns the inner one to its first line.
    connect(m_succaoRecalque, &QTabWidget::currentChanged, this, [this] {
        m_linhasRecalque->setCurrentIndex(0);
        linhaTrocada();
    });
    connect(m_linhasRecalque, &QTabWidget::currentChanged, this, [this] { linhaTrocada(); });

    // The pipe and fittings panels keep their place whatever the grids hold: the grids take the spare room.
    setLayout(row({{m_succaoRecalque, 1}, narrowPanel(column({painelTubo(), painelConexoes(), spare}))}));
    // Needs the lock button and the notice, which `painelTubo` creates while the layout is being
    // built.
    mostrarTrava();
    m_trava->setToolTip(t(liberadoSugestoes));
}

QWidget* AbasLinhas::painelTubo()
{
    // Fills the choosers and connects them. The handlers change only `m_tubo`, the panel's draft
    // of the pipe; the design's line is untouched until `aplicarTuboPainel`.
    for (const auto& material : materiaisOferecidos(m_estado.idioma))
        m_material->add(material.name(m_estado.idioma), material.value);
    for (const auto& c : classesPressao)
        m_classe->add(c.name(m_estado.idioma), c.value);
    for (const LinhaBitola& b : tabelaBitolas)
        m_bitolaMm->add(textoMilimetros(b.value), b.value);
    m_material->onChosen([this](MaterialTubo material) { escolherMaterial(material); });
    m_classe->onChosen([this](ClassePressao c) {
        m_tubo.classe = c;
        preencherBitolas();
        // The class's gauges wait for the user's choice, as a new material's do.
        m_bitola->setCurrentIndex(-1);
        m_alterarBitola->setEnabled(false);
    });
    m_bitola->onChosen([this](int valor) {
        // The list holds DNs or gauges as plain integers depending on the material, so the number
        // must be read by the same test that `preencherBitolas` used to fill it.
        if (m_tubo.azul()) {
            m_tubo.dn = static_cast<DN>(valor);
        } else {
            m_tubo.bitola = static_cast<Bitola>(valor);
            m_bitolaMm->setValue(m_tubo.bitola);
        }
        m_alterarBitola->setEnabled(true);
    });
    m_bitolaMm->onChosen([this](Bitola b) {
        m_tubo.bitola = b;
        // The inch and millimetre choosers show the same gauge, so a choice in one is copied to
        // the other.
        m_bitola->setValue(static_cast<int>(b));
        m_alterarBitola->setEnabled(true);
    });

    m_diamPolegadas = group(t(polegadas), row({m_bitola}), "Diam_POL");
    m_diamMilimetros = group(t(milimetros), row({m_bitolaMm}), "Diam_MM");
    m_alterarBitola = button("Alterar_Bitola", t(alterarBitola), [this] { aplicarTuboPainel(); });
    m_trava = button("B_ONOFF", {}, [this] { alternarTrava(); });
    m_trava->setIconSize({24, 24});
    m_avisoBloqueio = label(t(avisoBloqueio), "Aviso_Bloqueio");
    m_avisoBloqueio->setStyleSheet("color: red");
    // The notice keeps its room while the diameters are free, so that locking them moves nothing.
    keepingRoomWhenHidden(m_avisoBloqueio);
    m_painelMaterial = group({}, row({m_material}), "P_material");
    m_painelBitola = group(
        {}, column({row({label(t(classe)), m_classe, spare}), row({m_diamPolegadas, m_diamMilimetros})}),
        "P_BIT");
    m_unidadePressao->onChosen([this](UnidadePressao unidade) {
        if (!m_entradas)
            return;
        // The number shown stays; it now counts in the new unit.
        const double mostrado =
            m_entradas->pressaoDisponivel * entryOf(unidadesPressao, m_entradas->unidadePressao).factor;
        m_entradas->unidadePressao = unidade;
        m_entradas->pressaoDisponivel = pressaoEmMetros(mostrado, unidade);
        m_pressao->setFactor(entryOf(unidadesPressao, unidade).factor);
        emit alterado();
    });
    connect(m_pressao, &NumberField::committed, this, [this](double metros) {
        if (!m_entradas)
            return;
        // The field converts by its factor and hands over metres, the unit in which the design
        // stores the pressure.
        m_entradas->pressaoDisponivel = metros;
        emit alterado();
    });
    m_painelPressao = group(t(pressaoDisponivel), row({m_pressao, m_unidadePressao}), "P_PRESSAO_DISP");
    return panel(column({m_painelMaterial, m_painelBitola, row({m_alterarBitola, m_trava, spare}),
                         m_avisoBloqueio, m_painelPressao}));
}

QWidget* AbasLinhas::painelConexoes()
{
    m_conexoes->setMinimumContentsLength(28);
    // Taking the fitting shown again starts a new row of it.
    m_conexoes->onEachChoice([this](const QString&) {
        // The next inclusion opens a row of its own; `incluir` clears the flag so that further
        // ones add to that row.
        m_novaConexao = true;
        m_quantidade->setText("1");
        m_incluir->setEnabled(true);
    });
    m_quantidade->setText("1");
    m_quantidade->setMaximumWidth(70);
    // Brings the typed number into range when editing ends: 0 becomes 1, and anything above the
    // maximum becomes the maximum.
    connect(m_quantidade, &NumberField::editingFinished, this, [this] {
        const double pecas = m_quantidade->value();
        if (pecas < 1)
            m_quantidade->setText("1");
        else if (pecas > quantidadeMaximaConexao)
            m_quantidade->setText(formatFixed(quantidadeMaximaConexao, 0));
    });
    // The up-down arrows beside the quantity count its pieces one at a time.
    const auto seta = [this](const QString& nome, Qt::ArrowType direcao, int passo) {
        auto* b = new QToolButton;
        b->setObjectName(nome);
        b->setArrowType(direcao);
        b->setFixedSize(18, 12);
        connect(b, &QToolButton::clicked, this, [this, passo] {
            // Rounds first because a marked row can put a fraction in the field: 1.5 rounds to 2,
            // so the up arrow gives 3. At 1 the down arrow changes nothing.
            const double pecas =
                std::clamp(std::round(m_quantidade->value()) + passo, 1.0, quantidadeMaximaConexao);
            m_quantidade->setText(formatFixed(pecas, 0));
        });
        return b;
    };
    QLayout* setas = column({seta("UpDown1Acima", Qt::UpArrow, 1), seta("UpDown1Abaixo", Qt::DownArrow, -1)});
    setas->setSpacing(0);
    QWidget* upDown = panel(setas, "UpDown1");
    m_incluir = button("cmdIncluir", t(incluirTexto), [this] { incluir(); });
    // The target is looked up when Enter is pressed, not when this is connected.
    onEnterFocus(m_quantidade, [this] { return m_incluir; });
    onEnterFocus(m_pressao, [this] { return m_unidadePressao; });
    m_incluir->setEnabled(false);
    m_excluir = button("cmdExcluir", t(excluirTexto), [this] { excluir(); });
    m_excluir->setEnabled(false);
    // It wraps rather than widen the panel beside the line grids, which show all their columns.
    QLabel* avisoRemoverLinha = label(t(avisoRemover), "AvisoRemover");
    avisoRemoverLinha->setWordWrap(true);
    m_agrupar = button("cmdAgrupar", t(agruparTexto), [this] { agrupar(); });
    m_agrupar->setEnabled(false);
    QPushButton* padraoBotao = button("PADRAO", t(padraoTexto), [this] { restaurarPadrao(); });
    // At 1024 px the row may narrow its buttons below the style's least width, down to their captions.
    for (QPushButton* b : {m_incluir, m_excluir, m_agrupar, padraoBotao})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
    m_painelConexao = group({},
                            column({m_conexoes,
                                    row({label(t(quantidadeTexto)), m_quantidade, upDown, m_incluir,
                                         m_excluir, m_agrupar, padraoBotao, spare}),
                                    avisoRemoverLinha}),
                            "P_Conexao");
    return m_painelConexao;
}

void AbasLinhas::mostrar(EntradasAspersao* entradas)
{
    // The design is borrowed, not owned: it must outlive its use here or be replaced by another
    // call. With null the handlers that edit the design do nothing.
    m_entradas = entradas;
    if (!m_entradas)
        return;
    // The pipe rows hold the lengths that the area gives their lines.
    atualizarTubos(*m_entradas);
    const auto& abas = aparenciaSistema(m_entradas->sistema).abasLinhas;
    m_linhasRecalque->setTabText(1, t(abas[0]));
    m_linhasRecalque->setTabText(2, t(abas[1]));

    // The list is rebuilt for the current catalogue, so the chosen fitting is found again by its
    // text. If it is no longer offered, `findText` gives -1, nothing is selected and inclusion is
    // disabled.
    const QString escolhida = m_conexoes->currentText();
    m_conexoes->reset();
    if (m_tabelas)
        for (const TipoConexao& tipo : m_tabelas->catalogo)
            if (tipo.oferecida)
                m_conexoes->add(tipo.nome(m_estado.idioma), tipo.abr);
    m_conexoes->setCurrentIndex(m_conexoes->findText(escolhida));
    m_incluir->setEnabled(m_conexoes->currentIndex() >= 0);

    const double fator = entryOf(unidadesPressao, m_entradas->unidadePressao).factor;
    m_unidadePressao->setValue(m_entradas->unidadePressao);
    // The factor goes in before the value, so that the metres appear in the design's unit.
    m_pressao->setFactor(fator);
    m_pressao->setValue(m_entradas->pressaoDisponivel);
    for (const TipoLinha trecho : tiposLinha)
        mostrarGrade(trecho);
    // Clears the marks and reloads the pipe panel. Its second pass over the grids finds the same
    // cells and refills nothing.
    linhaTrocada();
}

void AbasLinhas::reiniciar()
{
    m_marcas.limpar();
    m_novaConexao = true;
    m_excluir->setEnabled(false);
    m_incluir->setEnabled(false);
    m_conexoes->setCurrentIndex(-1);
    m_quantidade->setText("1");
    // Frees the diameters without the question and without the `liberado` signal of
    // `alternarTrava`.
    m_travado = false;
    mostrarTrava();
    m_trava->setToolTip(t(liberadoSugestoes));
    mostrarLinha(Succao);
    // Called explicitly because the tab widgets emit nothing when the suction was already in
    // front.
    linhaTrocada();
}

void AbasLinhas::ajustarMontagem(const Agronomia& agronomia)
{
    if (!m_entradas)
        return;
    // Writes the assembly quantities back into the design, replacing those that the user may have
    // typed in the kit's rows.
    m_entradas->linhas = ajustarConexoes(*m_entradas, agronomia);
    for (const TipoLinha trecho : tiposLinha)
        mostrarGrade(trecho);
}

TipoLinha AbasLinhas::linhaMostrada() const
{
    if (m_succaoRecalque->currentIndex() == 0)
        return Succao;
    switch (m_linhasRecalque->currentIndex()) {
    case 1:
        return Principal;
    case 2:
        return Lateral;
    // The first inner tab, and also the answer while the inner tabs have no current page.
    default:
        return Adutora;
    }
}

void AbasLinhas::mostrarLinha(TipoLinha trecho)
{
    // The outer tab goes first: its change sends the inner one back to 0, which would undo an
    // inner choice made before it. The inner index is the line's value less one, as the suction
    // has no tab there.
    m_succaoRecalque->setCurrentIndex(trecho == Succao ? 0 : 1);
    if (trecho != Succao)
        m_linhasRecalque->setCurrentIndex(static_cast<int>(trecho) - 1);
}

QString AbasLinhas::legendaLinha(TipoLinha trecho) const
{
    return trecho == Succao ? m_succaoRecalque->tabText(0)
                            : m_linhasRecalque->tabText(static_cast<int>(trecho) - 1);
}

Linha& AbasLinhas::linhaAtual()
{
    // The caller must have checked `m_entradas`; there is no line to return without a design.
    return m_entradas->linha(linhaMostrada());
}

void AbasLinhas::linhaTrocada()
{
    // A mark is a row number of the line that was in front and would point at an unrelated row of
    // the new one.
    m_marcas.limpar();
    m_excluir->setEnabled(false);
    // All four are redrawn so that the line left behind also loses its mark.
    for (const TipoLinha trecho : tiposLinha)
        mostrarGrade(trecho);
    const TipoLinha trecho = linhaMostrada();
    const QString legenda = legendaLinha(trecho);
    m_painelMaterial->setTitle("Material: " + legenda);
    m_painelBitola->setTitle(t(diametro) + ": " + legenda);
    m_painelConexao->setTitle(t(conexoes) + ": " + legenda);
    m_alterarBitola->setText(t(alterarBitola));
    m_alterarBitola->setToolTip(t(alterarBitolaDica) + legenda);
    // The available pressure is at the end of the delivery side.
    m_painelPressao->setEnabled(trecho != Succao);
    if (m_entradas)
        mostrarTuboPainel(m_entradas->linha(trecho).tubo);
}

void AbasLinhas::showEvent(QShowEvent* event)
{
    // A refusal of the opening's run may bring a line's tab in front: its grid shows the design as it is.
    mostrarGradesAdiadas();
    QWidget::showEvent(event);
}

void AbasLinhas::mostrarGradesAdiadas()
{
    if (!m_gradesAdiadas)
        return;
    // Cleared before the loop, because `mostrarGrade` returns at once while it is set.
    m_gradesAdiadas = false;
    for (const TipoLinha trecho : tiposLinha)
        mostrarGrade(trecho);
}

void AbasLinhas::mostrarGrade(TipoLinha trecho)
{
    if (m_gradesAdiadas)
        return;
    Grid* g = grade(trecho);
    const QString unidade =
        m_entradas ? m_entradas->unidades.deAltura().name(m_estado.idioma) : t(same("metros"));
    const QStringList cabecalhos{QString(), t(cabecalhoDescricao), t(cabecalhoDiametro), t(cabecalhoPecas),
                                 t(cabecalhoComprimento) + unidade};
    QList<QStringList> linhas;
    if (m_entradas && m_tabelas) {
        const auto celulas = linhasGradeConexoes(*m_entradas, trecho, *m_tabelas, m_estado.idioma);
        for (std::size_t i = 0; i < celulas.size(); ++i) {
            QString marca = " ";
            // An unmarked state holds no row number and so equals no `i`; the other lines' grids
            // show a blank mark.
            if (trecho == linhaMostrada() && m_marcas.linha() == i)
                marca = m_marcas.marca() == MarcacaoConexoes::Marca::Peca ? t(marcaPeca) : t(marcaLinha);
            linhas << QStringList{marca, celulas[i].descricao, celulas[i].bitola, celulas[i].quantidade,
                                  celulas[i].comprimento};
        }
    }
    // A grid is filled, and its columns fitted, only when what it shows changes: an opening shows the
    // design again after each of its steps, most of which leave the lines as they were.
    Mostrada& mostrada = m_mostradas[static_cast<std::size_t>(trecho)];
    if (cabecalhos != mostrada.cabecalhos) {
        g->setHeadings(cabecalhos);
        mostrada.cabecalhos = cabecalhos;
    }
    // The flag covers the first fill: a grid with no rows would otherwise equal the empty record
    // and never be set.
    if (linhas != mostrada.linhas || !mostrada.preenchida) {
        g->setRows(linhas, 1);
        mostrada.linhas = linhas;
        mostrada.preenchida = true;
    }
    if (trecho == linhaMostrada()) {
        // Grouping acts only where two rows hold the same fitting.
        std::vector<Conexao> agrupada =
            m_entradas ? m_entradas->linha(trecho).conexoes : std::vector<Conexao>{};
        // The merge is tried on a copy just to learn whether it would join anything; the design's
        // list stays as it is.
        m_agrupar->setEnabled(agruparConexoesPorCodigo(agrupada));
    }
}

void AbasLinhas::mostrarTuboPainel(const Tubo& tubo)
{
    // Loads the whole panel from a line's pipe. The class has to be set before the gauge list is
    // filled, and the list filled before a gauge is selected, since each step reads the one
    // before.
    m_tubo = tubo;
    m_material->setValue(tubo.material);
    const bool azul = tubo.azul();
    m_classe->setEnabled(azul);
    m_classe->setCurrentIndex(-1);
    if (azul)
        m_classe->setValue(tubo.classe);
    preencherBitolas();
    m_bitola->setValue(azul ? static_cast<int>(tubo.dn) : static_cast<int>(tubo.bitola));
    m_diamMilimetros->setEnabled(!azul);
    m_bitolaMm->setCurrentIndex(-1);
    if (!azul)
        m_bitolaMm->setValue(tubo.bitola);
    m_alterarBitola->setEnabled(true);
}

void AbasLinhas::escolherMaterial(MaterialTubo material)
{
    m_tubo.material = material;
    const bool azul = m_tubo.azul();
    m_classe->setEnabled(azul);
    // Emptied before the gauges are filled: for blue PVC the list then stays empty until a class
    // is chosen. The apply button waits for a gauge, so a half-chosen pipe cannot reach the line.
    m_classe->setCurrentIndex(-1);
    m_diamMilimetros->setEnabled(!azul);
    m_bitolaMm->setCurrentIndex(-1);
    preencherBitolas();
    m_bitola->setCurrentIndex(-1);
    m_alterarBitola->setEnabled(false);
}

void AbasLinhas::preencherBitolas()
{
    m_bitola->reset();
    if (m_tubo.azul()) {
        m_diamPolegadas->setTitle(t(nominal));
        // The chooser only tells whether a class has been picked; the sizes come from
        // `m_tubo.classe`, which may still hold an earlier class while the chooser is empty.
        if (m_classe->value())
            for (const TuboAzul& azul : tubosAzuis(m_tubo.classe))
                m_bitola->add(entryOf(diametrosNominais, azul.dn).name(m_estado.idioma),
                              static_cast<int>(azul.dn));
    } else {
        m_diamPolegadas->setTitle(t(polegadas));
        for (const LinhaBitola& b : tabelaBitolas)
            m_bitola->add(textoBitola(b.value), static_cast<int>(b.value));
    }
}

void AbasLinhas::aplicarTuboPainel()
{
    if (!m_entradas)
        return;
    aplicarTubo(linhaAtual(), m_tubo);
    // A pipe chosen by hand locks the diameters of all lines, so that the next automatic sizing
    // does not overwrite it.
    travar();
    mostrarGrade(linhaMostrada());
    emit alterado();
}

void AbasLinhas::travar()
{
    m_travado = true;
    mostrarTrava();
    m_trava->setToolTip(t(bloqueadoTroca));
}

void AbasLinhas::alternarTrava()
{
    // Locking takes effect at once; freeing asks first, because the program may then change the
    // diameters. A refusal leaves the lock on.
    if (!m_travado) {
        travar();
        return;
    }
    if (!askOkCancel(this, t(avisoDiametro), t(verificaraDiametros)))
        return;
    m_travado = false;
    mostrarTrava();
    m_trava->setToolTip(t(liberadoTroca));
    mostrarLinha(Succao);
    // Sent last, when the lock is already off, so a listener that calls `trocarDiametros` gets the
    // sizing done.
    emit liberado();
}

void AbasLinhas::mostrarTrava()
{
    m_trava->setIcon(QIcon(loadPicture(m_estado.generalFile(m_travado ? "OFF.ICO" : "ON.ICO"))));
    m_avisoBloqueio->setVisible(m_travado);
}

bool AbasLinhas::trocarDiametros(VazoesLinhas vazoes)
{
    // Locked diameters or no design count as success: there is nothing to size and no reason to
    // stop the caller.
    if (m_travado || !m_entradas)
        return true;
    const std::optional<TipoLinha> semDN = trocarDiametrosAutomaticamente(m_entradas->linhas, vazoes);
    // Redrawn before the result is examined, because lines sized before a failure keep their new
    // pipes.
    for (const TipoLinha trecho : tiposLinha)
        mostrarGrade(trecho);
    mostrarTuboPainel(m_entradas->linha(linhaMostrada()).tubo);
    if (!semDN)
        return true;
    showNotice(window(), m_estado, avisos::diam);
    return false;
}

void AbasLinhas::clicarGrade(TipoLinha trecho, int linha)
{
    // Only the line in front takes marks. The grid's row number is also the index into its list of
    // fittings.
    if (!m_entradas || trecho != linhaMostrada() || linha < 0)
        return;
    const auto& lista = m_entradas->linha(trecho).conexoes;
    m_marcas.clicar(static_cast<std::size_t>(linha), lista.size());
    m_excluir->setEnabled(m_marcas.linha().has_value());
    // Marking the whole row offers all its pieces; a partial mark, or none, starts from a single
    // piece.
    if (m_marcas.marca() == MarcacaoConexoes::Marca::Linha)
        m_quantidade->setText(formatNumber(lista[static_cast<std::size_t>(linha)].quantidade));
    else
        m_quantidade->setText("1");
    mostrarGrade(trecho);
}

void AbasLinhas::incluir()
{
    const std::optional<QString> codigo = m_conexoes->value();
    if (!m_entradas || !codigo)
        return;
    m_excluir->setEnabled(false);
    m_marcas.limpar();
    const double pecas = std::max(1.0, m_quantidade->value());
    // The first inclusion after choosing a fitting makes a row and repeats add to it: with 2
    // pieces, two clicks give one row of 4. When the list is full the flag stays set, so a later
    // try still asks for a new row.
    if (Status feito = incluirConexao(linhaAtual(), *codigo, pecas, !m_novaConexao); !feito) {
        inform(this, t(conexoes), feito.error().text(m_estado.idioma));
        return;
    }
    m_novaConexao = false;
    mostrarGrade(linhaMostrada());
    emit alterado();
}

void AbasLinhas::excluir()
{
    if (!m_entradas)
        return;
    auto& lista = linhaAtual().conexoes;
    m_excluir->setEnabled(false);
    // The number is checked against the list before use. A protected row is refused here, before
    // `m_marcas.excluir` can touch the list.
    if (const auto marcada = m_marcas.linha();
        marcada && *marcada < lista.size() && lista[*marcada].protegida) {
        m_marcas.limpar();
        mostrarGrade(linhaMostrada());
        inform(this, t(avisoExclusao), t(naoExcluir));
        return;
    }
    const bool mudou = m_marcas.excluir(lista, std::max(1.0, m_quantidade->value()));
    m_quantidade->setText("1");
    mostrarGrade(linhaMostrada());
    // Reported only when the list really changed; a click with nothing to remove leaves the design
    // as calculated.
    if (mudou)
        emit alterado();
}

void AbasLinhas::agrupar()
{
    if (!m_entradas)
        return;
    // Merging moves rows about, so a mark kept from before could point at another fitting.
    m_marcas.limpar();
    m_excluir->setEnabled(false);
    m_novaConexao = true;
    agruparConexoesPorCodigo(linhaAtual().conexoes);
    mostrarGrade(linhaMostrada());
}

void AbasLinhas::restaurarPadrao()
{
    if (!m_entradas || !m_tabelas)
        return;
    // Asking already counts as a change of the design.
    emit alterado();
    if (!askYesNo(this, t(avisoPadrao), t(perguntaPadrao)))
        return;
    m_marcas.limpar();
    m_excluir->setEnabled(false);
    const TipoLinha trecho = linhaMostrada();
    Linha& linha = linhaAtual();
    if (m_entradas->micro()) {
        // Only the fittings are taken from the micro default. The line keeps its own pipe, and the
        // next call gives the new row that pipe's gauge instead of the default's.
        linha.conexoes = linhaMicro(trecho).conexoes;
        aplicarTubo(linha, linha.tubo);
    } else {
        linha.conexoes = kitPadrao(trecho, m_entradas->caracteristica, *m_tabelas, linha.tubo);
        // The kit arrives with tees on the main line; a fixed layout needs them turned into
        // crosses.
        if (trecho == Principal)
            trocarKitPrincipal(linha, kitPrincipal(m_entradas->caracteristica));
    }
    mostrarGrade(trecho);
}

} // namespace zirn::irrigation
