/*
 * Shows the result of a selection and lets the user mark the pumps that go to the report. A run
 * enters through mostrar, which stores the listed rows, drops the old marks and redraws the grid,
 * the pictures and the summaries; limpar takes the same path with an empty result. Marks are
 * positions in the stored list, so list and marks must change together, and the grid is drawn
 * again after each change of either. The menu's actions work on the grid's current row, which
 * abrirMenu sets before it opens the menu. The summaries lie on the second page of a stack, and
 * abrirResumo turns to it only in service mode.
 */
#include "selection/ui/resultado_selecao.h"

#include "catalogue/modelos.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "frame/picture.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zirn::selecao {

namespace {

constexpr Texto solucaoEncontrada{"SOLUÇÃO ENCONTRADA", "SOLUCIÓN ENCONTRADA"};
constexpr Texto dicaModelo{
    "Selecione o modelo e clique com o botão direito do mouse para visualizar o Catálogo "
    "Técnico ou a Curva Característica.",
    "Seleccione el modelo y clique con el botón derecho del mouse para visualizar el "
    "Catálogo Técnico o la Curva Característica."};
constexpr Texto modelosSelecionados{"Modelos Selecionados", "Modelos Seleccionados"};
constexpr Texto verCatalogoTecnico{"Visualizar Catálogo Técnico", "Visualizar Catálogo Técnico"};
constexpr Texto verCurva{"Visualizar Curva Característica", "Visualizar Curva Característica"};
constexpr Texto semFichaTecnica{"Este modelo não tem catálogo técnico.",
                                "Este modelo no tiene catálogo técnico."};
constexpr auto abrirResumoDica = "Clique aqui para abrir resumo.";

// In the order of `m_grades`: place i names grid i, which becomes tab i and later takes summary i.
constexpr std::array nomesGrades{"Grid_Resumo", "Grid_Succao", "Grid_Recalque", "GRID_NPSH"};

// Places count from 0 and the files from 1, so place 0 gives FOTO01.JPG and place 3 gives
// FOTO04.JPG.
QString fotoPadrao(const EstadoPrograma& estado, std::size_t lugar)
{
    return estado.folders.dataFile(QString("0GERAL/FOTO0%1.JPG").arg(lugar + 1));
}

} // namespace

// `estado` is kept by reference and read again on later events, so it must outlive the view.
// Widgets made here without a parent get one when they are added to a layout, tab or stack, and
// are then deleted with it.
ResultadoSelecaoView::ResultadoSelecaoView(const EstadoPrograma& estado, QWidget* parent)
    : QWidget(parent), m_estado(estado), m_status(new QLabel), m_grade(new Grid("Grade_Selecao")),
      m_dica(new QLabel), m_modelos(new QGroupBox), m_painel(new QStackedWidget), m_resumo(new QTabWidget),
      m_menu(new QMenu(this))
{
    m_dica->setObjectName("Aviso_Modelo");
    m_dica->setAlignment(Qt::AlignCenter);
    m_status->setObjectName("Aviso_SUC_OK");
    m_status->setStyleSheet("color: rgb(0, 0, 255); font-weight: bold;");
    m_status->setAlignment(Qt::AlignCenter);

    // Without this policy the grid would not emit customContextMenuRequested, and abrirMenu would
    // not run.
    m_grade->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grade->keepColumnRoom(0, marcaRelatorio);
    // Room for seven rows of the default height, header included: 210 pixels when a row takes 30.
    m_grade->setMinimumHeight(m_grade->verticalHeader()->defaultSectionSize() * 7);
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { marcar(row); });
    connect(m_grade, &QWidget::customContextMenuRequested, this, &ResultadoSelecaoView::abrirMenu);

    m_menu->setObjectName("mnuVisualizar");
    // The actions start without text; traduzir gives them their words in the current language.
    m_ficha = m_menu->addAction({}, this, &ResultadoSelecaoView::abrirFichaTecnica);
    m_ficha->setObjectName("mnuVCTecnico");
    m_curva = m_menu->addAction({}, this, &ResultadoSelecaoView::abrirCurva);
    m_curva->setObjectName("mnuCurva");

    auto* fotos = new QWidget;
    fotos->setObjectName("P_FecharResumo");
    auto* grade = new QGridLayout(fotos);
    for (std::size_t i = 0; i < m_fotos.size(); ++i) {
        m_fotos[i] = new Picture(QString("Foto_%1").arg(i + 1), {220, 165});
        m_legendas[i] = new QLabel;
        m_legendas[i]->setObjectName(QString("Label%1").arg(i + 1));
        m_legendas[i]->setAlignment(Qt::AlignCenter);
        const int coluna = static_cast<int>(i);
        grade->addWidget(m_fotos[i], 0, coluna);
        grade->addWidget(m_legendas[i], 1, coluna);
        connect(m_fotos[i], &Picture::clicked, this, &ResultadoSelecaoView::abrirResumo);
        // The filter lets eventFilter set the tooltip when the pointer enters a picture.
        m_fotos[i]->installEventFilter(this);
    }

    m_resumo->setObjectName("Resumo");
    for (std::size_t i = 0; i < m_grades.size(); ++i) {
        m_grades[i] = new Grid(nomesGrades[i]);
        m_resumo->addTab(m_grades[i], {});
    }
    m_grades[1]->setStyleSheet("QTableWidget { background-color: rgb(192, 255, 192); "
                               "alternate-background-color: rgb(176, 240, 176); }");
    m_grades[2]->setStyleSheet("QTableWidget { background-color: rgb(192, 255, 255); "
                               "alternate-background-color: rgb(176, 240, 240); }");

    // The first page added to a stack is the one it shows, so the pictures must go in before the
    // summaries.
    m_painel->addWidget(fotos);
    m_painel->addWidget(m_resumo);

    // The maker's mark beside the grid; in service mode a double click on it uncovers the summaries too.
    auto* marca = new Picture("Image3", {48, 36});
    marca->setFile(estado.generalFile("Logo_P.jpg"));
    connect(marca, &Picture::doubleClicked, this, &ResultadoSelecaoView::abrirResumo);
    auto* topo = new QHBoxLayout;
    topo->addWidget(m_status, 1);
    topo->addWidget(marca);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(topo);
    m_modelos->setObjectName("Painel_Modelo");
    auto* modelos = new QVBoxLayout(m_modelos);
    modelos->setContentsMargins(2, 2, 2, 2);
    modelos->addWidget(m_grade, 1);
    modelos->addWidget(m_dica);
    m_modelos->installEventFilter(this);
    layout->addWidget(m_modelos, 1);
    layout->addWidget(m_painel, 1);

    // Both calls reach widgets made above, so they stay at the end. limpar with default inputs
    // draws the empty grid and the standard pictures before any run.
    traduzir();
    limpar({});
}

void ResultadoSelecaoView::traduzir()
{
    const Idioma idioma = m_estado.idioma;
    m_ficha->setText(verCatalogoTecnico(idioma));
    m_curva->setText(verCurva(idioma));
    m_dica->setText(dicaModelo(idioma));
    m_modelos->setTitle(modelosSelecionados(idioma));
    for (const auto& resumo : resumos)
        m_resumo->setTabText(static_cast<int>(resumo.value), resumo.name(idioma));
    // The status is rebuilt from the stored list, since the result itself is not kept after
    // mostrar.
    m_status->setText(m_listadas.empty() ? QString() : solucaoEncontrada(idioma));
    mostrarGrade();
}

void ResultadoSelecaoView::limpar(const Entradas& entradas)
{
    mostrar({}, entradas, {});
}

void ResultadoSelecaoView::mostrar(const ResultadoSelecao& resultado, const Entradas& entradas,
                                   const Hidraulica& hidraulica)
{
    const Idioma idioma = m_estado.idioma;
    // The list, system and frequency are stored before anything is drawn, because mostrarGrade and
    // mostrarFotos read the members and not the arguments. Pointers that pontoCorrente gave
    // earlier are no longer valid after this.
    m_listadas = resultado.listadas;
    m_sistema = entradas.sistema;
    m_frequencia = entradas.frequencia;
    // The old marks are positions in the list just replaced; kept, they would point at other pumps
    // or past the end.
    m_marcadas.limpar();
    m_status->setText(resultado.solucaoEncontrada() ? solucaoEncontrada(idioma) : QString());
    mostrarGrade();
    mostrarFotos();
    const auto grades = gradesResumo(resultado, entradas, hidraulica, idioma);
    // Summary i goes to grid i, so gradesResumo may return no more tables than `m_grades` holds.
    for (std::size_t i = 0; i < grades.size(); ++i) {
        m_grades[i]->setHeadings(grades[i].titulos);
        m_grades[i]->setRows(grades[i].linhas, -1);
    }
    // Sent last, so that a listener that calls listadas or marcadas finds the new state.
    emit marcacaoAlterada();
}

void ResultadoSelecaoView::mostrarGrade()
{
    const Grade grade = gradeResultado(m_listadas, m_sistema, m_marcadas, m_estado.idioma);
    m_grade->setHeadings(grade.titulos);
    m_grade->setRows(grade.linhas, 1);
    // The submersible pump's stages stay behind the grid, for the report.
    m_grade->setColumnHidden(3, m_sistema == Sistema::Submersivel);
}

void ResultadoSelecaoView::mostrarFotos()
{
    // Gives each run of neighbouring rows of one model a single picture. Rows of models A, A, B
    // fill places 0 and 1; A, B, A fill three places, since only the last model shown is compared.
    // Listed rows must have a pump, as `bomba` is followed without a check.
    std::size_t lugar = 0;
    QString ultimo;
    for (const PontoOperacao& ponto : m_listadas) {
        if (lugar == m_fotos.size())
            break;
        const ModeloBomba& bomba = *ponto.bomba;
        // The test on `lugar` lets the first row through even if its model name is empty, like the
        // initial `ultimo`.
        if (lugar > 0 && bomba.modelo == ultimo)
            continue;
        // A model without a picture of its own shows the standard one of its place.
        const auto arquivos = arquivosFotoModelo(bomba.codigoModelo);
        const QString propria = arquivos ? m_estado.folders.dataFile(arquivos->janela) : QString();
        // The file itself is tested, so a model whose picture is named but cannot be read also
        // gets the standard one.
        m_fotos[lugar]->setFile(isReadableFile(propria) ? propria : fotoPadrao(m_estado, lugar));
        m_legendas[lugar]->setText(bomba.familia);
        m_legendas[lugar]->setVisible(true);
        ultimo = bomba.modelo;
        ++lugar;
    }
    // Places left over go back to the standard picture. Their captions keep an old text but are
    // hidden, and the loop above shows them again when the place is filled.
    for (; lugar < m_fotos.size(); ++lugar) {
        m_fotos[lugar]->setFile(fotoPadrao(m_estado, lugar));
        m_legendas[lugar]->setVisible(false);
    }
}

bool ResultadoSelecaoView::eventFilter(QObject* objeto, QEvent* evento)
{
    // A double click on the frame round the grid, not on a row, which marks it.
    if (objeto == m_modelos && evento->type() == QEvent::MouseButtonDblClick) {
        // abrirResumo checks the service mode itself; outside it the double click is still
        // consumed, with no effect.
        abrirResumo();
        return true;
    }
    // The service code may be entered while the window is open.
    if (evento->type() == QEvent::Enter)
        if (auto* foto = qobject_cast<Picture*>(objeto))
            foto->setToolTip(m_estado.modoServico() ? abrirResumoDica : QString());
    return QWidget::eventFilter(objeto, evento);
}

void ResultadoSelecaoView::marcar(int linha)
{
    // The grid may have rows without a pump. The negative case is tested first, so the cast keeps
    // the row's value.
    if (linha < 0 || static_cast<std::size_t>(linha) >= m_listadas.size())
        return;
    m_marcadas.escolher(static_cast<std::size_t>(linha));
    mostrarGrade();
    // Set after the redraw, so that the row just marked is the current one, which pontoCorrente
    // reads.
    m_grade->setCurrentCell(linha, 1);
    emit marcacaoAlterada();
}

void ResultadoSelecaoView::garantirMarcado()
{
    // Whether marks existed is noted before garantir may add some. The redraw and the signal
    // follow only when it did: not for marks already there, nor for an empty list.
    const bool vazio = m_marcadas.posicoes().empty();
    m_marcadas.garantir(m_listadas.size());
    if (vazio && !m_marcadas.posicoes().empty()) {
        mostrarGrade();
        emit marcacaoAlterada();
    }
}

std::array<MotobombaMarcada, 2> ResultadoSelecaoView::marcadas() const
{
    return motobombasMarcadas(m_listadas, m_marcadas, m_estado.folders);
}

const PontoOperacao* ResultadoSelecaoView::pontoCorrente() const
{
    // The result points into `m_listadas` and holds until the next mostrar or limpar. With three
    // pumps listed, rows 0 to 2 give a pointer; row 3, or no current row (-1), gives null.
    const int linha = m_grade->currentRow();
    return linha >= 0 && static_cast<std::size_t>(linha) < m_listadas.size()
               ? &m_listadas[static_cast<std::size_t>(linha)]
               : nullptr;
}

void ResultadoSelecaoView::abrirMenu(const QPoint& posicao)
{
    // The position is in the viewport's coordinates, which rowAt expects and which mapToGlobal
    // below must start from. Below the last row rowAt gives -1 and no menu opens.
    const int linha = m_grade->rowAt(posicao.y());
    if (linha < 0)
        return;
    // popup returns at once and the actions run later without a row of their own, so the clicked
    // row must be current by then.
    m_grade->setCurrentCell(linha, 1);
    // The data sheets are those of the 60 Hz range.
    m_ficha->setVisible(m_frequencia == 60);
    m_menu->popup(m_grade->viewport()->mapToGlobal(posicao));
}

void ResultadoSelecaoView::abrirFichaTecnica()
{
    // On a row without a pump the reader is still offered, as first for every sheet, and nothing opens.
    if (const PontoOperacao* ponto = pontoCorrente())
        abrirFolhaModelo(this, m_estado, arquivoFichaTecnica(ponto->bomba->codigoModelo), verCatalogoTecnico,
                         semFichaTecnica);
    else
        perguntarInstalarAcrobat(this, m_estado);
}

void ResultadoSelecaoView::abrirCurva()
{
    // Unlike the data sheet, the curve is offered at every frequency, and its file is found from
    // the whole pump, not from the model code alone.
    if (const PontoOperacao* ponto = pontoCorrente())
        abrirFolhaModelo(this, m_estado, arquivoFolhaCurva(*ponto->bomba));
    else
        perguntarInstalarAcrobat(this, m_estado);
}

void ResultadoSelecaoView::abrirResumo()
{
    // The mode is read at each call, so the picture clicks and double clicks connected at the
    // start need no change when it is switched.
    if (m_estado.modoServico())
        m_painel->setCurrentWidget(m_resumo);
}

} // namespace zirn::selecao
