/*
 * Lists the pumps accepted for a design, keeps track of which are chosen and shows their operating
 * points in two further grids. m_bombas, m_escolha and m_marcas work by the same row positions, so
 * a new list resets all three together. Each change of the list, choice or units ends in
 * preencher(), which rewrites every grid from these members; escolhaMudou() follows when the
 * choice may have changed. Clicks reach escolher() through a filter that drops the second click of
 * a double click.
 */
#include "irrigation/common/ui/resultado_bombas.h"

#include "catalogue/modelos.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "frame/picture.h"

#include <QEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zirn::irrigation {

namespace {

constexpr Texto catalogoTecnico = same("Catálogo Técnico");
constexpr Texto curvaCaracteristica = same("Curva Característica");
constexpr Texto semFicha{"Catálogo Técnico não disponível. Consulte a Fábrica.",
                         "Catálogo Técnico no disponible. Consulte la Planta."};
constexpr Texto tituloFicha = same("Aviso Catálogo Técnico");
constexpr Texto abaTotal{"Ponto de Operação", "Punto de Operación"};
constexpr Texto abaSR{"Sucção e Recalque", "Succión y Descarga"};

// The two marks differ in their leading spaces, one for a click and two for the automatic choice;
// a pump not chosen has a single blank.
const QString marcaClique = " X";
const QString marcaAutomatica = "  X";

/// A column for the choice marks in front of the grid's own.
Grade comMarcas(Grade grade, const std::vector<QString>& marcas)
{
    // Headings and rows each gain a first column, so they stay aligned. marcas needs an entry for
    // every row, since it is indexed without a check.
    grade.titulos.prepend(QString());
    for (qsizetype i = 0; i < grade.linhas.size(); ++i)
        grade.linhas[i].prepend(marcas[static_cast<std::size_t>(i)]);
    return grade;
}

void mostrarGrade(Grid& grid, const Grade& grade, int colunaTexto)
{
    grid.setHeadings(grade.titulos);
    grid.setRows(grade.linhas, colunaTexto);
}

} // namespace

ResultadoBombas::ResultadoBombas(const EstadoPrograma& estado, Projeto projeto, const QString& anuncio,
                                 QWidget* parent)
    : QWidget(parent), m_estado(estado), m_projeto(projeto), m_anuncio(anuncio),
      m_selecao(new Grid("Grade_Selecao")), m_total(new Grid("Grade_Resumo_Total")),
      m_sr(new Grid("Grade_Resumo_SR")), m_painel(new Picture("Painel_Resumo", {604, 180})),
      m_pontos(new QStackedWidget)
{
    auto* abas = new QTabWidget;
    abas->setObjectName("SSTab1");
    abas->addTab(m_total, QString());
    abas->addTab(m_sr, QString());
    m_pontos->setObjectName("Pontos_Operacao");
    // The order fixes the indexes: 0 is the picture, on show at first, and 1 the tabs, which
    // retranslate() fetches and casts by that number.
    m_pontos->addWidget(m_painel);
    m_pontos->addWidget(abas);
    m_painel->setFile(estado.generalFile(anuncio));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_selecao, 3);
    layout->addWidget(m_pontos, 2);

    m_selecao->keepColumnRoom(0, marcaAutomatica); // the wider of the two marks
    m_selecao->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_selecao->setSelectionMode(QAbstractItemView::SingleSelection);
    m_selecao->setContextMenuPolicy(Qt::CustomContextMenu);
    // A double click is one click: its second release, which the grid reports as a click too, chooses
    // nothing more.
    m_selecao->viewport()->installEventFilter(this);
    // A double click arrives as press, click, double-click press, click. The first click chooses;
    // the second finds the flag set, clears it and chooses nothing.
    connect(m_selecao, &QTableWidget::cellClicked, this, [this](int linha, int) {
        if (!std::exchange(m_cliqueDuplo, false))
            escolher(linha);
    });
    connect(m_selecao, &QWidget::customContextMenuRequested, this, &ResultadoBombas::menuBomba);
    // Only the service mode sees the operating points behind the picture.
    connect(m_painel, &Picture::doubleClicked, this, [this] {
        // Nothing in this class turns back to the picture, so the operating points stay in view
        // from then on.
        if (m_estado.modoServico())
            m_pontos->setCurrentIndex(1);
    });
    // Comes last because it names the tabs added untitled above and fills all three grids.
    retranslate();
}

bool ResultadoBombas::eventFilter(QObject* watched, QEvent* event)
{
    // Every press settles the flag anew, so one left set by a double click that reported no cell
    // cannot swallow a later click. The event is only observed and still goes on to the grid.
    if (watched == m_selecao->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        m_cliqueDuplo = event->type() == QEvent::MouseButtonDblClick;
    return QWidget::eventFilter(watched, event);
}

void ResultadoBombas::mostrar(std::span<const BombaAceita> bombas, const Unidades& unidades)
{
    // The pumps are copied, so the caller's list need not live on. The choice holds positions in
    // the old list, so it is dropped and one blank mark is made per pump.
    m_bombas.assign(bombas.begin(), bombas.end());
    m_unidades = unidades;
    m_escolha = {};
    m_marcas.assign(m_bombas.size(), " ");
    preencher();
    emit escolhaMudou();
}

void ResultadoBombas::mostrarDeNovo(std::span<const BombaAceita> bombas, const Unidades& unidades)
{
    // The same run means equal length, equal order and exactly equal figures. Only then do the
    // positions in m_escolha still point at the same pumps; otherwise the list is replaced and the
    // choice lost.
    const auto mesma = [](const BombaAceita& a, const BombaAceita& b) {
        return a.bomba == b.bomba && a.vazaoReal == b.vazaoReal && a.alturaReal == b.alturaReal &&
               a.rendimento == b.rendimento;
    };
    if (!std::ranges::equal(bombas, m_bombas, mesma)) {
        mostrar(bombas, unidades);
        return;
    }
    m_unidades = unidades;
    preencher();
}

void ResultadoBombas::esquecerEscolha()
{
    // With nothing chosen there is no change to announce, so no signal goes out.
    if (m_escolha.posicoes().empty())
        return;
    m_escolha.limpar();
    m_marcas.assign(m_bombas.size(), " ");
    preencher();
    emit escolhaMudou();
}

void ResultadoBombas::garantirEscolha()
{
    if (!m_escolha.posicoes().empty())
        return;
    m_escolha.garantir(m_bombas.size());
    // The marks follow whatever positions m_escolha has settled on; a choice already made by click
    // never gets this far.
    for (const std::size_t posicao : m_escolha.posicoes())
        m_marcas[posicao] = marcaAutomatica;
    preencher();
    emit escolhaMudou();
}

std::vector<BombaAceita> ResultadoBombas::escolhidas() const
{
    std::vector<BombaAceita> bombas;
    for (const std::size_t posicao : m_escolha.posicoes())
        bombas.push_back(m_bombas.at(posicao));
    return bombas;
}

void ResultadoBombas::retranslate()
{
    auto* abas = static_cast<QTabWidget*>(m_pontos->widget(1));
    abas->setTabText(0, abaTotal(m_estado.idioma));
    abas->setTabText(1, abaSR(m_estado.idioma));
    preencher();
}

void ResultadoBombas::escolher(int linha)
{
    if (linha < 0 || static_cast<std::size_t>(linha) >= m_bombas.size())
        return;
    // A third choice starts again.
    if (m_escolha.posicoes().size() == 2)
        m_marcas.assign(m_bombas.size(), " ");
    // The old marks go before this call, while posicoes() still holds two. With rows 0 and 3
    // chosen, a click on row 5 blanks both and leaves the X on row 5 alone.
    m_escolha.escolher(static_cast<std::size_t>(linha));
    m_marcas[static_cast<std::size_t>(linha)] = marcaClique;
    preencher();
    emit escolhaMudou();
}

void ResultadoBombas::menuBomba(const QPoint& posicao)
{
    // rowAt() gives -1 below the last row, where no menu opens. The position is in viewport
    // coordinates, hence the viewport's mapToGlobal() at the end.
    const int linha = m_selecao->rowAt(posicao.y());
    if (linha < 0 || static_cast<std::size_t>(linha) >= m_bombas.size())
        return;
    const ModeloBomba& bomba = *m_bombas[static_cast<std::size_t>(linha)].bomba;
    const Idioma idioma = m_estado.idioma;
    QMenu menu(this);
    menu.setObjectName("mnuSelecao");
    QAction* ficha = menu.addAction(catalogoTecnico(idioma));
    ficha->setObjectName("mnuCatalogo");
    QAction* curva = menu.addAction(curvaCaracteristica(idioma));
    curva->setObjectName("mnuCurva");
    // bomba can be captured by reference, and the menu can live on the stack, because menu.exec()
    // blocks until the menu closes.
    connect(ficha, &QAction::triggered, this, [this, &bomba] {
        abrirFolhaModelo(this, m_estado, arquivoFichaTecnica(bomba.codigoModelo), tituloFicha, semFicha);
    });
    connect(curva, &QAction::triggered, this,
            [this, &bomba] { abrirFolhaModelo(this, m_estado, arquivoFolhaCurva(bomba)); });
    menu.exec(m_selecao->viewport()->mapToGlobal(posicao));
}

void ResultadoBombas::preencher()
{
    const Idioma idioma = m_estado.idioma;
    // The text column is 1 here and 0 in the other two grids, because comMarcas() has put the
    // marks in front.
    mostrarGrade(*m_selecao, comMarcas(gradeSelecao(m_bombas, idioma), m_marcas), 1);
    mostrarGrade(*m_total, gradeResumoTotal(m_bombas, m_projeto, m_unidades, idioma), 0);
    mostrarGrade(*m_sr, gradeResumoSR(m_bombas, m_unidades, idioma), 0);
}

} // namespace zirn::irrigation
