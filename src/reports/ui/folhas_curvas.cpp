/*
 * Shows and prints the sheets of the curves window in two ways. The curve sheet, the curve tables
 * and the selection report go through the shared print dialog, with a generator that builds the
 * document at each save. The point sheet and the capture have windows of their own, which draw the
 * page on screen through VistaPagina and save it with salvarFolha(). Both ways share the printer
 * check and, except for the selection report, the remembered report folder in the program state.
 */
#include "reports/ui/folhas_curvas.h"

#include "frame/messages.h"
#include "frame/texts.h"
#include "reports/painting.h"
#include "reports/ui/dialogo_impressao.h"
#include "reports/ui/salvar_pdf.h"
#include "reports/ui/texts.h"

#include <QFileInfo>
#include <QPainter>
#include <QScrollArea>

namespace zirn {

namespace {

// A twip is 1/1440 inch, so an inch takes 1440 / 15 = 96 pixels on screen.
constexpr double twipsPorPixel = 15;

/// Saves a sheet as a PDF, its dialog opening where the last sheet or remembering report went, and keeps
/// where this one went. Whether it was saved.
bool salvarFolha(QWidget* janela, EstadoPrograma& estado, const Document& document, const QString& nome)
{
    // An empty path stands for a cancelled or failed save; the remembered folder must not change
    // then.
    const QString path = imprimirPdf(janela, estado, document, estado.pastaRelatorios, nome);
    if (path.isEmpty())
        return false;
    estado.pastaRelatorios = QFileInfo(path).absolutePath();
    return true;
}

} // namespace

VistaPagina::VistaPagina(Page page, const QRectF& area, QWidget* parent)
    : QWidget(parent), m_page(std::move(page)), m_area(area)
{
    setObjectName("Picture1");
    // The minimum equals the whole area, so a layout cannot squeeze the view and cut the page.
    // sizeHint() reads m_area, which the initialiser list has already set.
    setMinimumSize(sizeHint());
}

QSize VistaPagina::sizeHint() const
{
    return (m_area.size() / twipsPorPixel).toSize();
}

// The scale is set before the shift, so the shift counts in twips. With an area starting at (300,
// 600), the page point (450, 600) moves to (150, 0) and lands on pixel (10, 0).
void VistaPagina::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.scale(1 / twipsPorPixel, 1 / twipsPorPixel);
    painter.translate(-m_area.topLeft());
    paintPage(painter, m_page);
}

void mostrarDialogoFolhaCurvas(QWidget* parent, EstadoPrograma& estado, DadosFolhaCurvas dados,
                               std::array<bool, 4> graficosDisponiveis, bool temCurvaPotencia,
                               DesenharGraficos desenhar)
{
    const ConfiguracaoDialogo configuracao{.nome = "Print_Grafico",
                                           .tipo = TipoDialogo::Curvas,
                                           .projetoInicial = texts::projetoCurvas,
                                           .graficos = graficosDisponiveis};
    DialogoImpressao dialog(
        estado, configuracao,
        [&](const PedidoImpressao& pedido) -> Result<Document> {
            // The copy keeps `dados` unchanged between saves; project name and date are the ones
            // in force at the moment of saving.
            DadosFolhaCurvas folha = dados;
            folha.projeto = pedido.projeto.projeto;
            folha.data = QDate::currentDate();
            // The frames depend on the boxes ticked, so they are laid out again at each save and
            // only then handed to the caller to draw in.
            const QuadrosFolha quadros = disporQuadrosFolha(pedido.opcoes, folha.familia, temCurvaPotencia);
            return Document{folhaCurvas(folha, desenhar(quadros))};
        },
        parent);
    dialog.exec();
}

void mostrarDialogoTabelaCurvas(QWidget* parent, EstadoPrograma& estado, DadosTabelaCurvas dados)
{
    const ConfiguracaoDialogo configuracao{
        .nome = "Print_Grafico_DG", .tipo = TipoDialogo::Tabela, .projetoInicial = texts::projetoCurvas};
    DialogoImpressao dialog(
        estado, configuracao,
        [&](const PedidoImpressao& pedido) -> Result<Document> {
            DadosTabelaCurvas tabela = dados;
            // This replaces the whole frame, so anything the caller put in `moldura` is lost.
            tabela.moldura = {.layout = LayoutMoldura::Tabela,
                              .idioma = estado.idioma,
                              .projeto = pedido.projeto,
                              .tecnico = estado.tecnico,
                              .espacoRodape = false};
            tabela.capa = pedido.opcoes[0];
            tabela.tabelas = pedido.opcoes[1];
            return tabelaCurvas(tabela);
        },
        parent);
    dialog.exec();
}

void mostrarDialogoSelecao(QWidget* parent, EstadoPrograma& estado, RelatorioSelecao relatorio,
                           const QStringList& fotos)
{
    // Clears the frame down to its layout. Language, project and technician are filled in by
    // mostrarDialogoRelatorio() at each save, but the layout is not, so it has to be set here.
    relatorio.moldura = {.layout = LayoutMoldura::Selecao};
    // Without a remembered folder, the dialog opens at the program's working folder and leaves the
    // folder of the other reports alone.
    mostrarDialogoRelatorio(parent, estado,
                            {.nome = "Print_Selecao",
                             .tipo = TipoDialogo::Relatorio,
                             .projetoInicial = texts::projetoSelecao,
                             .lembraPasta = false,
                             .fotos = fotos},
                            relatorio, &relatorioSelecao);
}

// The page is built once and kept: the view gets a copy, and printing uses the same page. The pump
// model becomes the proposed file name.
FolhaPontosJanela::FolhaPontosJanela(EstadoPrograma& estado, const DadosPontos& dados, QWidget* parent)
    : Dialog("PRINT_PONTOS", parent), m_estado(estado), m_page(folhaPontos(dados)), m_nome(dados.modelo)
{
    auto* vista = new VistaPagina(m_page, QRectF(QPointF(0, 0), tamanhoFolhaPontos));
    setLayout(column(
        {vista, row({spare, button("cmdImprimir", "&Imprimir", [this] { imprimir(); }),
                     button("cmdCancelar", words::cancelar(estado.idioma), [this] { reject(); }), spare})}));
}

void FolhaPontosJanela::imprimir()
{
    // The order matters: without a printer the file dialog is not opened, and the window closes
    // only after a file was written. A cancelled save keeps it open.
    if (prepararImpressoraPdf(this, m_estado) && salvarFolha(this, m_estado, {m_page}, m_nome))
        accept();
}

PreviaCaptura::PreviaCaptura(EstadoPrograma& estado, const DadosCaptura& dados, QWidget* parent)
    : Dialog("frmShowCap", parent), m_estado(estado), m_document{folhaCaptura(dados)}, m_nome(dados.modelo)
{
    // The view draws its own version of the sheet, made with {0, 0} and shown from the origin over
    // the size of the capture. Printing uses m_document, built with the default argument.
    auto* vista = new VistaPagina(folhaCaptura(dados, {0, 0}), QRectF(QPointF(0, 0), tamanhoCaptura));
    auto* rolagem = new QScrollArea;
    rolagem->setWidget(vista);
    rolagem->setBackgroundRole(QPalette::Window);
    auto* imprimirBotao = commandButton("cmdImprimir", Icon::Print, {}, "Imprimir", [this] { imprimir(); });
    setLayout(column({row({imprimirBotao, button("cmdCancelar", "Cancelar", [this] { reject(); }), spare}),
                      {rolagem, 1}}));
    setSizeGripEnabled(true);
    // It opens maximised, so that the whole page shows at once; restored, it keeps a margin around the page.
    constexpr QSizeF margem{800, 1600}; // twips
    // The margin adds 800 / 15, about 53 pixels, to the width and 1600 / 15, about 107, to the
    // height. The size is set before maximising, so it serves as the restored size.
    resize(((tamanhoCaptura + margem) / twipsPorPixel).toSize());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void PreviaCaptura::imprimir()
{
    if (prepararImpressoraPdf(this, m_estado) && salvarFolha(this, m_estado, m_document, m_nome))
        accept();
}

} // namespace zirn
