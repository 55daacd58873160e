/*
 * Shows the pipe page and handles its controls. A pipe set stored in tubulacaoManual means the
 * pipes are locked; without it they are worked out from the flow. The handlers change the inputs
 * or the number format first and then call mostrarTubulacao, which redraws the page from the
 * current data.
 */
#include "base/numbers.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/picture.h"
#include "irrigation/drip/ui/diam_got.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/drip/ui/selecao_setores.h"
#include "irrigation/drip/ui/texts.h"

#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>

#include <algorithm>

// The drip window's pipe page: the pipes by flow or as the user locked them, the sectors and the tube flow.

namespace zirn::irrigation::gotejo {

namespace tj = texts_janela;

Tubulacao Gotejo::tubulacaoMostrada() const
{
    const Entradas& x = entradas();
    if (x.tubulacaoManual)
        return *x.tubulacaoManual;
    // Released pipes are those that the flows of the last run take, also when that run had them locked.
    const std::optional<EmissorGotejo> emissor = x.emissor();
    // Before the first run there is no flow, and 0 is passed. The lateral follows the emitter
    // chosen now, then the last run's lateral, then 0.
    const double vazao = m_resultado ? de(m_resultado->linhas.vazao, Linha::Derivacao) : 0;
    const double lateral = emissor       ? emissor->diametroNominal
                           : m_resultado ? m_resultado->tubulacao.diametroLateral
                                         : 0;
    return tubulacaoPorVazao(vazao, lateral);
}

void Gotejo::mostrarTubulacao()
{
    const Entradas& x = entradas();
    const std::optional<EmissorGotejo> emissor = x.emissor();
    const Tubulacao tubulacao = tubulacaoMostrada();
    QList<QStringList> linhasGrade;
    for (std::size_t i = 0; i < 4; ++i) {
        const Tubo& tubo = tubulacao.tubos.at(i);
        linhasGrade << QStringList{linhas[i].name(idioma()),
                                   entryOf(materiaisTubo, tubo.material).name(idioma()),
                                   tubo.textoDiametro()};
    }
    // The chosen emitter decides the lateral even while the other pipes are locked. A size of 0
    // means none is known and leaves the cell blank.
    const double lateral = emissor ? emissor->diametroNominal : tubulacao.diametroLateral;
    linhasGrade << QStringList{linhas[4].name(idioma()), materialLateral(idioma()),
                               lateral > 0 ? formatFixed(lateral, 0) : QString()};
    m_gradeTubulacao->setRows(linhasGrade, 0);

    const bool travada = x.tubulacaoManual.has_value();
    m_trava->setChecked(travada);
    m_trava->setIcon(QIcon(loadPicture(estado().generalFile(travada ? "OFF.GIF" : "ON.GIF"))));
    m_trava->setToolTip(text(travada ? tj::bloqueado : tj::liberado));
    m_painelTrava->setVisible(travada);
    const std::optional<Setores>& setores = m_projeto.setores;
    m_numSetores->setText(setores ? textoNumeroSetores(*setores) : QString());
    m_dimSetores->setText(setores ? textoDimensoesSetores(*setores, unidades()) : QString());
    if (auto* p = findChild<QGroupBox*>("P_DimSetor"))
        p->setTitle(text(tj::dimensaoSetores) + " ( " + unidadeAltura() + " )");
    const auto& vazao = unidades().deVazao();
    m_rotuloVazaoTubo->setText(text(tj::vazaoTotal) + "(" + vazao.simbolo(idioma()) + ")");
    m_vazaoTubo->setText(m_resultado ? formatTrimmed(m_projeto.vazaoTubo * vazao.factor, casasVazao())
                                     : QString());
}

int Gotejo::casasVazao() const
{
    // The format is one digit, a point and the decimals, so the decimals are its length less 2:
    // "0.00" gives 2. A lone "0" would give -1, which is raised to 0.
    return std::max(0, static_cast<int>(m_formatoVazao.size()) - 2);
}

void Gotejo::alterarCasasVazao(int passo)
{
    // The point comes and goes with the first decimal: "0" grows to "0.0" and shrinks back by two
    // characters, while "0.00" loses one. The format therefore never ends in a bare point.
    if (passo > 0)
        m_formatoVazao += m_formatoVazao.size() == 1 ? ".0" : "0";
    else if (m_formatoVazao.size() > 1)
        m_formatoVazao.chop(m_formatoVazao.size() == 3 ? 2 : 1);
    mostrarTubulacao();
}

void Gotejo::alterarTrava()
{
    // Locking stores the pipes on display, so nothing visible changes size. Unlocking discards
    // them, and only after the user confirms; the redraw also puts the lock button back when the
    // user declines.
    if (!e().tubulacaoManual)
        e().tubulacaoManual = tubulacaoMostrada();
    else if (askOkCancel(this, text(tj::avisoDiametro), text(tj::verificacaoDiametros)))
        e().tubulacaoManual.reset();
    mostrarTubulacao();
}

void Gotejo::editarTubulacao(std::optional<Linha> linha)
{
    // The qualified name is needed because this method hides the free function of the same name.
    // An accepted edit locks the pipes, even if they were released before.
    if (const auto editada = gotejo::editarTubulacao(this, idioma(), tubulacaoMostrada(), linha))
        e().tubulacaoManual = *editada;
    mostrarTubulacao();
}

} // namespace zirn::irrigation::gotejo
