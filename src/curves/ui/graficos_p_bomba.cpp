// Loading the simulator's pump into the curves window, and showing it with its duty point.

#include "curves/ui/graficos_p.h"

#include "base/numbers.h"
#include "base/rounding.h"
#include "curves/ui/grafico_tela.h"
#include "curves/ui/graficos_p_comum.h"
#include "curves/ui/impressao_curvas.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTabWidget>

namespace zirn::curves {

// Takes the pump by value because a depth box passes the pump held by the current session: the
// copy exists before emplace destroys that session. The old session's speed, diameter and duty
// point go with it, so this also serves as the reset behind the restore buttons.
void GraficosP::carregar(ModeloBomba escolhida)
{
    m_sessao.emplace(std::move(escolhida));
    const CurvasBomba& curvas = m_sessao->curvas();
    const ModeloBomba& bomba = curvas.bomba();
    Profundidades profundidades;
    // Stops one short of the end, since the last box means all depths and is read on its own
    // below. The boxes keep their ticks between loads, so a reloaded pump gets the depths the user
    // last chose.
    for (std::size_t p = 0; p + 1 < m_profundidades.size(); ++p)
        profundidades.marcadas[p] = m_profundidades[p]->isChecked();
    profundidades.todas = m_profundidades.back()->isChecked();
    m_sessao->setProfundidades(profundidades);

    // Qt signals a tab change only when the index differs. The direct call below covers the case
    // where the first page is already in front.
    m_graficos->setCurrentIndex(0);
    trocarGrafico(0);
    m_confirmarVazao->setEnabled(false);
    m_confirmarAltura->setEnabled(false);
    m_vazaoDigitada = 0;
    m_alturaDigitada = 0;
    m_restaurar->setEnabled(true);
    m_painelB->show();

    const int padrao = curvas.rotacaoPadrao();
    const FaixaRotacao faixa = faixaRotacao(padrao);
    {
        // Without the blocker, the new range or value would run the scroll bar's handler, which
        // sets the session's speed and refreshes the window while the other controls still belong
        // to the previous pump.
        const QSignalBlocker blocker(m_rolagemRotacao);
        m_rolagemRotacao->setRange(faixa.minimo, faixa.maximo);
        m_rolagemRotacao->setValue(padrao);
    }
    // The marks stand at 50 %, 80 % and 120 % of the standard speed: 3500 rpm gives 1750, 2800 and
    // 4200. With no standard speed they stay blank and the controls are disabled.
    m_limitesRotacao[0]->setText(padrao > 0 ? formatNumber(padrao - 0.5 * padrao) : QString());
    m_limitesRotacao[1]->setText(padrao > 0 ? formatNumber(padrao - 0.2 * padrao) : QString());
    m_limitesRotacao[2]->setText(padrao > 0 ? formatNumber(1.2 * padrao) : QString());
    m_rolagemRotacao->setEnabled(padrao > 0);
    m_rotacaoPadrao->setEnabled(padrao > 0);
    m_rotacao->setText(bomba.rotacao);
    m_rotacao->setStyleSheet(padrao > 0 ? estiloRotacao(padrao, padrao) : QString());

    // A pump whose standard diameter lies outside its range, or has none, runs at its catalogued one.
    const bool ajustavel = curvas.rotorAjustavel();
    const int diametro = toInteger(bomba.diametroRotor);
    {
        const QSignalBlocker blocker(m_rolagemRotor);
        // A fixed diameter collapses the range to 0..0, so no value of the previous pump remains
        // on the bar.
        m_rolagemRotor->setRange(ajustavel ? toInteger(bomba.diametroRotorMin) : 0,
                                 ajustavel ? toInteger(bomba.diametroRotorMax) : 0);
        m_rolagemRotor->setValue(ajustavel ? diametro : 0);
    }
    m_rotor->setText(ajustavel ? m_sessao->textoRotor() : QString(" 0"));
    m_rolagemRotor->setEnabled(ajustavel);
    m_rotorPadrao->setEnabled(ajustavel);

    for (QCheckBox* caixa : m_profundidades)
        caixa->setVisible(curvas.jato());
    m_grades.rotacao->setValor(0, bomba.rotacao, corDigitado);
    mostrarSessao();
    atualizarTitulo();
    atualizarStatus();
}

// Also runs without a session: the pointers and optionals are then empty, the notices hide and the
// value grids are cleared.
void GraficosP::mostrarSessao(bool grades)
{
    m_impressao->atualizar(sessao());
    atualizarMenus();
    for (GraficoTela* tela : m_telas)
        tela->update();
    const std::optional<ForaDaFaixa> aviso = m_sessao ? m_sessao->aviso() : std::nullopt;
    // The notices are not kept as members but found by the object names that
    // construirPaginaGrafico builds from the same letters. Renaming one there silently stops its
    // update here.
    for (const char* letra : nomesGraficos)
        if (auto* rotulo = findChild<QLabel*>(QString("Aviso_Fora_Faixa_") + letra)) {
            rotulo->setText(aviso ? aviso->aviso(idioma()) : QString());
            rotulo->setVisible(aviso.has_value());
        }
    m_faixaAjuste->setVisible(!aviso);
    // Starts at 1, so the head page's no-curve notice stays hidden as it was built.
    for (std::size_t i = 1; i < tiposGrafico.size(); ++i)
        if (auto* rotulo = findChild<QLabel*>(QString("Aviso_Sem_Curva_") + nomesGraficos[i]))
            rotulo->setVisible(m_sessao && !m_sessao->curvas().temGrafico(tiposGrafico[i]));
    if (m_sessao && m_sessao->curvas().jato())
        for (QCheckBox* caixa : m_profundidades)
            caixa->setVisible(!aviso);
    if (!grades)
        return;
    const PontoTrabalho* ponto = m_sessao && m_sessao->ponto() ? &*m_sessao->ponto() : nullptr;
    if (!ponto)
        return limparGradesValores();
    mostrarLeituras(ponto->textos(), ponto->origem == OrigemPonto::Digitado);
    // Chart i owns the buttons 2i and 2i + 1, so the power chart, at index 2, switches buttons 4
    // and 5.
    for (std::size_t i = 0; i < tiposGrafico.size(); ++i) {
        const bool existe = m_sessao->curvas().temGrafico(tiposGrafico[i]);
        m_ajustes[2 * i]->setEnabled(existe);
        m_ajustes[2 * i + 1]->setEnabled(existe);
    }
}
} // namespace zirn::curves
