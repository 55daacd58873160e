/*
 * Runs the result area of a design window and the messages around it. The outcome of a calculation
 * passes through `apresentarSelecao`, which fills the pump page or hands a failure to
 * `apresentarRecusa`. The summary page is not filled here: turning to it emits a signal that asks
 * the window for it.
 */
#include "irrigation/common/ui/aba_selecao.h"

#include "base/line_file.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/widgets.h"
#include "irrigation/common/ui/texts.h"

namespace zirn::irrigation {

namespace {

constexpr Texto abaResumo{"Resumo", "Resumen"};

} // namespace

AbaSelecao::AbaSelecao(const EstadoPrograma& estado, Projeto projeto, const QString& anuncio, QWidget* parent)
    : QTabWidget(parent), m_estado(estado), m_resultado(new ResultadoBombas(estado, projeto, anuncio)),
      m_resumo(new QuadroResumo)
{
    setObjectName("Tab_Selecao");
    // Adding the pages makes them children of this widget's hierarchy, so Qt deletes them with it.
    // Their titles stay empty until `retranslate` at the end.
    addTab(m_resultado, QString());
    addTab(m_resumo, QString());
    // Qt emits this only when the page changes, so a summary already in view is not asked for
    // again until another page has been shown in between.
    connect(this, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1)
            emit resumoPedido();
    });
    retranslate();
}

void AbaSelecao::retranslate()
{
    setTabText(0, texts_projeto::bombasSelecionadas(m_estado.idioma));
    setTabText(1, abaResumo(m_estado.idioma));
    m_resultado->retranslate();
}

bool relatorioPronto(QWidget* janela, Idioma idioma, bool temBombas, bool calculoAtual)
{
    if (temBombas && calculoAtual)
        return true;
    // Without pumps the user is told just that, even if the inputs have changed too.
    warn(janela, texts_projeto::relatorio(idioma),
         (temBombas ? texts_projeto::relatorioDesatualizado : texts_projeto::semBombasRelatorio)(idioma));
    return false;
}

bool apresentarSelecao(QWidget* janela, const EstadoPrograma& estado, AbaSelecao& aba, QTabWidget* abas,
                       Projeto projeto, const Result<SelecaoBombas, FalhaSelecao>& selecao,
                       const std::optional<Aviso>& avisoClasse, const Unidades& unidades)
{
    aba.mostrarBombas();
    if (!selecao) {
        // An empty list replaces the pumps of an earlier calculation, which would otherwise stay
        // on show beside the refusal.
        aba.resultado().mostrar({}, unidades);
        apresentarRecusa(janela, estado, recusaDe(selecao.error(), projeto), abas);
        return false;
    }
    aba.resultado().mostrar(selecao->listadas, unidades);
    if (avisoClasse)
        showNotice(janela, estado, *avisoClasse);
    if (selecao->acimaDaMargem)
        showNotice(janela, estado, avisos::vazsup);
    return true;
}

void gravarMemoria(QWidget* janela, const EstadoPrograma& estado, Projeto projeto, const Memoria& memoria)
{
    // A failed write is reported to the user but not to the caller, which carries on as after a
    // good one.
    if (const Status gravada =
            writeLines(estado.folders.workingFile(arquivoMemoria(projeto)), memoria.lines());
        !gravada)
        showError(janela, estado.idioma, gravada.error());
}

void apresentarRecusa(QWidget* janela, const EstadoPrograma& estado, const Recusa& recusa, QTabWidget* abas)
{
    if (recusa.aviso)
        showNotice(janela, estado, *recusa.aviso);
    if (recusa.texto)
        inform(janela, recusa.titulo(estado.idioma), (*recusa.texto)(estado.idioma));
    // The enum's value is the page index: `Area` is 2, the third tab. The page turns before the
    // field is revealed, so that the field is on the page in view.
    if (recusa.aba && abas)
        abas->setCurrentIndex(static_cast<int>(*recusa.aba));
    // A name that matches no child of the window finds nothing and is passed over.
    if (!recusa.campo.empty())
        if (auto* campo = janela->findChild<QWidget*>(toQString(recusa.campo)))
            reveal(campo);
}

} // namespace zirn::irrigation
