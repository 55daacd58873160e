/*
 * Supplies the Calculate button and, in service mode, its context menu. An entry for a setting
 * goes through `ajustar`, which asks for the value, applies it to the selection parameters shared
 * with the window and recalculates if it was accepted; the last entry opens the memory file
 * instead.
 */
#include "irrigation/common/ui/menu_servico.h"

#include "frame/opener.h"
#include "frame/widgets.h"
#include "irrigation/common/ui/texts.h"

#include <QInputDialog>
#include <QMenu>

namespace zirn::irrigation {

MenuServico::MenuServico(QWidget* janela, const EstadoPrograma& estado, ParametrosSelecao& parametros,
                         QString arquivoMemoria, std::function<bool()> haBombasAceitas,
                         std::function<void()> recalcular)
    : m_janela(janela), m_estado(estado), m_parametros(parametros),
      m_arquivoMemoria(std::move(arquivoMemoria)), m_haBombasAceitas(std::move(haBombasAceitas)),
      m_recalcular(std::move(recalcular))
{
}

QPushButton* MenuServico::botaoCalcular()
{
    const Idioma idioma = m_estado.idioma;
    // The button's callbacks hold `this`, and this class is no QObject whose end would cut the
    // connections, so it has to live as long as the button can be used.
    QPushButton* calcula = commandButton("CMDPROJETO", Icon::Run, texts_projeto::calcular(idioma),
                                         texts_projeto::calcularDica(idioma), [this] { m_recalcular(); });
    // Qt emits `customContextMenuRequested` only under this policy. The position comes in the
    // button's coordinates, while `exec` wants screen ones.
    calcula->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(calcula, &QWidget::customContextMenuRequested, m_janela,
                     [this, calcula](const QPoint& posicao) { abrir(calcula->mapToGlobal(posicao)); });
    return calcula;
}

void MenuServico::abrir(const QPoint& posicao)
{
    if (!m_estado.modoServico())
        return;
    // The menu can live on the stack because `exec` blocks until it closes.
    QMenu menu(m_janela);
    menu.setObjectName("mnuAlterar");
    const auto entrada = [&](const char* nome, const char* texto, std::function<void()> acao) {
        QAction* action = menu.addAction(QString::fromUtf8(texto));
        action->setObjectName(nome);
        QObject::connect(action, &QAction::triggered, m_janela, std::move(acao));
    };
    entrada("mnuNumero", "Alterar o Número de Bombas Selecionadas",
            [this] { ajustar(Ajuste::NumeroModelos); });
    entrada("mnuTolerancia", "Alterar o Percentual de Tolerância da Altura",
            [this] { ajustar(Ajuste::Tolerancia); });
    entrada("mnuAcrescimo", "Alterar o Percentual de Acréscimo na Vazão",
            [this] { ajustar(Ajuste::AcrescimoVazao); });
    // The path is put together when the entry is chosen, not when the menu is built.
    entrada("mnuMemoria", "Visualizar Memória de Cálculo",
            [this] { abrirArquivo(m_janela, m_estado, m_estado.folders.workingFile(m_arquivoMemoria)); });
    menu.exec(posicao);
}

void MenuServico::ajustar(Ajuste ajuste)
{
    if (!ajusteDisponivel(ajuste, m_haBombasAceitas()))
        return;
    // The question is built from the parameters as they stand now, so its default follows earlier
    // adjustments.
    const PerguntaAjuste pergunta = perguntaAjuste(ajuste, m_parametros, m_estado.idioma);
    bool ok = false;
    const QString resposta = QInputDialog::getText(m_janela, pergunta.titulo, pergunta.prompt,
                                                   QLineEdit::Normal, pergunta.padrao, &ok);
    // Cancelling passes `nullopt`, while OK on an empty box passes an empty string, so
    // `aplicarAjuste` can tell them apart.
    if (aplicarAjuste(ajuste, ok ? std::optional(resposta) : std::nullopt, m_estado.idioma, m_parametros))
        m_recalcular();
}

} // namespace zirn::irrigation
