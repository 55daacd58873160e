// Building the curves window's two sides: the catalogue's sheet and the simulator's choice of a pump.

#include "curves/ui/graficos_p.h"

#include "curves/ui/graficos_p_comum.h"
#include "curves/ui/impressao_curvas.h"
#include "curves/ui/textos.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "frame/picture.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QTabWidget>

namespace zirn::curves {

namespace {

// Must match the order in which construirSimulador adds its tabs; the check for a loaded pump
// depends on it.
constexpr int paginaControle = 1;

constexpr Texto filmeSelecao{"DSB.exe", "DSBE.exe"};
constexpr Texto filmeImpressao{"DSBI.exe", "DSBIE.exe"};
constexpr Texto filmeCatalogo{"DCI.exe", "DCIE.exe"};

/// Keeps the whole first page of a PDF view in sight, whatever the view's size.
class PaginaInteira : public QObject {
public:
    // The view is the parent, so the helper is deleted with it and needs no owner elsewhere. The
    // filter sits on the viewport, whose size is the one the page must fit. The page's size is
    // known once the document has loaded, so a change of status fits it again.
    PaginaInteira(QPdfView* view, QPdfDocument* document) : QObject(view), m_view(view), m_document(document)
    {
        view->viewport()->installEventFilter(this);
        connect(document, &QPdfDocument::statusChanged, this, [this] { ajustar(); });
    }

protected:
    // Fits the page on a resize and then lets the event pass, so the view still handles it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ajustar();
        return QObject::eventFilter(watched, event);
    }

private:
    // Takes the smaller of the two ratios, so that neither side of the page is cut. A page of 595
    // by 842 points at 96 dpi is about 793 by 1123 pixels; in a viewport of 820 by 1020, less the
    // margins, the ratios are 1.01 and 0.89, and the zoom is 0.89.
    void ajustar()
    {
        const QSizeF pagina = m_document->pagePointSize(0);
        // With no document loaded the page has no size, and the ratios below would divide by zero.
        if (pagina.isEmpty())
            return;
        const double pixelsPorPonto = m_view->logicalDpiX() / 72.0;
        // Leaves 10 pixels free on each side.
        const QSize area = m_view->viewport()->size() - QSize(2 * 10, 2 * 10);
        m_view->setZoomFactor(std::min(area.width() / (pagina.width() * pixelsPorPonto),
                                       area.height() / (pagina.height() * pixelsPorPonto)));
    }

    // Neither pointer is owned: the view is this object's parent, and the document belongs to the
    // window.
    QPdfView* m_view;
    QPdfDocument* m_document;
};

/// Typing into a choice box changes nothing; Enter still moves on.
class SemDigitacao : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Keys that write text are swallowed, which stops the box from jumping to an entry by
            // its letters. Arrow keys carry no text and still move through the list; Enter, Escape
            // and Tab do carry text, so they are let through by name.
            if (!key->text().isEmpty() && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
                key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QLabel* legenda(const QString& text, const QString& name)
{
    QLabel* made = label(text, name);
    // The common least width keeps the captions of the cascade in one column.
    made->setMinimumWidth(90);
    return made;
}

} // namespace

// The suffix keeps the object names of the two cascades apart, P for the catalogue and S for the
// simulator. The boxes are filled into the structure given, which must outlive them in use; the
// caller connects their choices afterwards.
QWidget* GraficosP::construirCascata(Cascata& cascata, const QString& sufixo, bool com50Hz)
{
    cascata.frequencia = new Choice<int>("Frequencia" + sufixo);
    for (const int hz : frequencias)
        if (hz != 50 || com50Hz)
            cascata.frequencia->add(textoHz(hz), hz);
    // Agrees with the starting hz of the structure, which the queries use. The two must change
    // together.
    cascata.frequencia->setValue(60);
    cascata.tipo = new Choice<TipoBomba>("cmbTipo" + sufixo);
    cascata.serie = new Choice<QString>("cmbSerie" + sufixo);
    cascata.modelo = new Choice<QString>("cmbModelo" + sufixo);
    cascata.potencia = new Choice<std::size_t>("cmbPotencia" + sufixo);
    cascata.legendaPotencia = legenda(text(textos::potenciaCv), "P_Potencia" + sufixo);

    auto* grid = new QGridLayout;
    const auto add = [&](int row, QLabel* caption, QComboBox* box) {
        // The box is the filter's parent and deletes it.
        box->installEventFilter(new SemDigitacao(box));
        // The width comes from a fixed count of characters and not from the entries, so the layout
        // does not shift as the lists are refilled.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(12);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
    };
    add(0, legenda(text(textos::frequencia), "P_Frequencia" + sufixo), cascata.frequencia);
    add(1, legenda(text(textos::tipo), "P_Tipo" + sufixo), cascata.tipo);
    add(2, legenda(text(textos::serie), "P_Serie" + sufixo), cascata.serie);
    add(3, legenda(text(textos::modeloCaption), "P_Modelo" + sufixo), cascata.modelo);
    add(4, cascata.legendaPotencia, cascata.potencia);
    grid->setColumnStretch(1, 1);
    // The first box is repeated at the end to close the ring: Enter on the power goes back to the
    // frequency.
    chainEnter({cascata.frequencia, cascata.tipo, cascata.serie, cascata.modelo, cascata.potencia,
                cascata.frequencia});
    return panel(grid);
}

QWidget* GraficosP::construirCatalogo()
{
    auto* logo = new Picture("Image1_0", {220, 60});
    logo->setFile(estado().generalFile("Logo_M.jpg"));
    QWidget* escolha = construirCascata(m_catalogo, "P", false);
    auto* selecao = new QTabWidget;
    selecao->setObjectName("SSTab3");
    QPushButton* filme = smallButton("SSCommand1", "Demo", {}, [this] { abrirFilme(filmeCatalogo); });
    selecao->addTab(panel(column({logo, escolha, row({spare, filme}), spare})), text(textos::abaSelecao));

    // The boxes exist once construirCascata has run, so the connections come after it. The
    // handlers for type, series and model read their box themselves and ignore the value passed,
    // which lets other steps call them directly.
    m_catalogo.frequencia->onChosen([this](int hz) { escolherFrequenciaCatalogo(hz); });
    m_catalogo.tipo->onChosen([this](TipoBomba) { escolherTipoCatalogo(); });
    m_catalogo.serie->onChosen([this](const QString&) { escolherSerieCatalogo(); });
    m_catalogo.modelo->onChosen([this](const QString&) { escolherModeloCatalogo(); });
    m_catalogo.potencia->onChosen([this](std::size_t linha) { mostrarFolha(linha); });

    m_documento = new QPdfDocument(this);
    m_pdf = new QPdfView;
    m_pdf->setObjectName("Arquivos_PDF");
    m_pdf->setDocument(m_documento);
    m_pdf->setPageMode(QPdfView::PageMode::SinglePage);
    // The zoom factor that PaginaInteira sets has effect in custom mode alone; a fitting mode
    // would override it.
    m_pdf->setZoomMode(QPdfView::ZoomMode::Custom);
    new PaginaInteira(m_pdf, m_documento);
    // Stays hidden until mostrarFolha has loaded a sheet.
    m_pdf->hide();
    m_painelFolha = group(text(textos::selecioneCurva), column({{m_pdf, 1}}), "Painel_Padrao");

    QLabel* resolucao = label(text(textos::resolucao), "Lbl_Resolucao");
    resolucao->setWordWrap(true);
    QWidget* esquerda = panel(column({heading(text(textos::painel), "SSPanel3"), {selecao, 1}, resolucao}));
    // The selection column keeps its width, so any extra room of the window goes to the sheet.
    esquerda->setFixedWidth(300);
    return panel(row({esquerda, {m_painelFolha, 1}}));
}

QWidget* GraficosP::construirSimulador()
{
    m_abasSimulador = new QTabWidget;
    m_abasSimulador->setObjectName("SSTab1");
    // The selection page must be built before the charts' group below, because it creates the
    // printing buttons that the group takes in.
    m_abasSimulador->addTab(construirSelecaoSimulador(), text(textos::abaSelecao));
    m_abasSimulador->addTab(construirControle(), text(textos::abaControle));
    connect(m_abasSimulador, &QTabWidget::currentChanged, this, [this](int pagina) {
        // The control page has nothing to act on without a pump, so the user is told and sent
        // back. Going back runs this handler again with page 0, which the test lets pass.
        if (pagina == paginaControle && !m_sessao) {
            inform(this, text(textos::avisoPontos), text(textos::preenchaSelecao));
            m_abasSimulador->setCurrentIndex(0);
        }
    });

    m_graficos = new QTabWidget;
    m_graficos->setObjectName("Painel_Opcoes");
    // The titles follow the order of tiposGrafico and nomesGraficos; construirPaginaGrafico picks
    // the chart by the same number.
    const std::array paginas{textos::abaAltura, textos::abaNpsh, textos::abaPotencia, textos::abaEficiencia};
    for (int pagina = 0; pagina < 4; ++pagina)
        m_graficos->addTab(construirPaginaGrafico(pagina), text(paginas[static_cast<std::size_t>(pagina)]));
    // Connected after the pages are added, because adding the first one already signals a change,
    // and trocarGrafico would run on a half-built window.
    connect(m_graficos, &QTabWidget::currentChanged, this, [this](int pagina) { trocarGrafico(pagina); });
    // The printed sheets go under the charts, where the width is.
    QPushButton* demoImpressao =
        smallButton("Demo_Print", "Demo", {}, [this] { abrirFilme(filmeImpressao); });
    m_avisoSimulacao =
        group(text(textos::selecioneCurva),
              column({{m_graficos, 1}, row({spare, demoImpressao, m_impressao})}), "Painel_Aviso_Simulacao");

    QLabel* resolucao = label(text(textos::resolucao), "Lbl_Resolucao1");
    resolucao->setWordWrap(true);
    QWidget* esquerda = panel(column(
        {heading(text(textos::painel), "S_Painel"), m_abasSimulador, construirPontos(), spare, resolucao}));
    esquerda->setFixedWidth(340);
    return panel(row({esquerda, {m_avisoSimulacao, 1}}));
}

QWidget* GraficosP::construirSelecaoSimulador()
{
    auto* logo = new Picture("Image1_1", {220, 50});
    logo->setFile(estado().generalFile("Logo_M.jpg"));
    QWidget* escolha = construirCascata(m_simulador, "S", true);
    m_simulador.frequencia->onChosen([this](int hz) { escolherFrequenciaSimulador(hz); });
    m_simulador.tipo->onChosen([this](TipoBomba) { escolherTipoSimulador(); });
    m_simulador.serie->onChosen([this](const QString&) { escolherSerieSimulador(); });
    m_simulador.modelo->onChosen([this](const QString&) { escolherModeloSimulador(); });
    // The row passed is ignored: the handler reads it from the box, so the restore buttons can use
    // the same path.
    m_simulador.potencia->onChosen([this](std::size_t) { escolherPotenciaSimulador(); });

    m_restaurar = smallButton("cmdRestaurar", Texto{"Restaurar", "Restaurar"}(idioma()),
                              text(textos::dicaRestaurar), [this] { escolherPotenciaSimulador(); });
    // Kept as a member because it comes and goes with the pump: carregar shows it and
    // reiniciarSimulador hides it.
    m_painelB = panel(row({m_restaurar, spare}), "Painel_B");
    QPushButton* leitor =
        smallButton("B_Imprimir", "PDF", "Adobe Acrobat Reader", [this] { abrirPdf(this, estado()); });
    QPushButton* ajuda = helpButton("cmdAjuda", [this] { abrirAjuda(); });
    QPushButton* filme = smallButton("Demo_Sel", "Demo", {}, [this] { abrirFilme(filmeSelecao); });
    // The context is built when it is asked for, so the session and the texts of the lists are
    // those of that moment. The session pointer is null without a pump and becomes stale when
    // another is loaded, so it should not be kept.
    m_impressao = new BotoesImpressaoCurvas(estado(), m_grades, [this] {
        return ContextoImpressao{.sessao = sessao(),
                                 .serie = m_simulador.serie->currentText(),
                                 .potencia = m_simulador.potencia->currentText()};
    });
    // The hints are attached by object name to buttons that the printing panel creates; a name
    // that is not found is skipped.
    for (const auto& [nome, dica] :
         {std::pair{"Registrar", textos::dicaGerar}, std::pair{"B_Tabular", textos::dicaTabular},
          std::pair{"cmdImprimirPontos", textos::dicaImprimirPontos}})
        if (auto* botao = m_impressao->findChild<QPushButton*>(nome))
            botao->setToolTip(text(dica));
    return panel(column({logo, escolha, row({m_painelB, spare, filme, leitor, ajuda}), spare}));
}
} // namespace zirn::curves
