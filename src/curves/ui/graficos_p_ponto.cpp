// The curves window's duty point: typed in its grids, probed on a chart or moved by fine steps, and read
// out in every unit.

#include "curves/ui/graficos_p.h"

#include "base/numbers.h"
#include "catalogue/modelos.h"
#include "curves/texts.h"
#include "curves/ui/grafico_tela.h"
#include "curves/ui/graficos_p_comum.h"
#include "frame/messages.h"

#include <QApplication>
#include <QComboBox>

namespace zirn::curves {

// The duty point ----------------------------------------------------------------------------------

bool GraficosP::todasProfundidades() const
{
    // The depths count only for a jet pump; with another pump, or without a session, the answer is
    // false.
    return m_sessao && m_sessao->curvas().jato() && m_sessao->profundidades().todas;
}

void GraficosP::limparGrades()
{
    // Zero stands for nothing typed: confirmar returns at once on it, so an old figure cannot be
    // confirmed after the grids are emptied.
    m_vazaoDigitada = 0;
    m_alturaDigitada = 0;
    limparGradesValores();
}

// Empties what is shown but keeps the typed flow and head; limparGrades resets those as well.
void GraficosP::limparGradesValores()
{
    for (QPushButton* ajuste : m_ajustes)
        ajuste->setEnabled(false);
    for (GradePonto* grade :
         {m_grades.vazao, m_grades.altura, m_grades.npsh, m_grades.potencia, m_grades.rendimento})
        grade->limpar();
    for (QLabel* vazao : m_vazoes)
        vazao->clear();
}

// The readings come in a fixed order: 0 and 1 are the flow, 2 to 5 the head, 6 to 9 the NPSH, 10
// and 11 the power, 12 the efficiency. With i = 3 the loop fills the last rows of head and NPSH
// from readings 5 and 9.
void GraficosP::mostrarLeituras(const LeiturasPonto& leituras, bool digitado)
{
    const QColor& cor = digitado ? corDigitado : corSondado;
    const QString vazao = removerZerosDecimais(leituras[0]);
    m_grades.vazao->setValor(0, vazao, cor);
    m_grades.vazao->setValor(1, leituras[1], cor);
    for (QLabel* caixa : m_vazoes)
        caixa->setText(vazao);
    for (int i = 0; i < 4; ++i) {
        m_grades.altura->setValor(i, leituras[2 + static_cast<std::size_t>(i)], cor);
        m_grades.npsh->setValor(i, leituras[6 + static_cast<std::size_t>(i)], cor);
    }
    const Familia& familia = familiaDe(bomba() ? bomba()->tipo : QString());
    if (familia.graficoPotencia) {
        m_grades.potencia->setValor(0, leituras[10], cor);
        m_grades.potencia->setValor(1, leituras[11], cor);
    }
    if (familia.graficoRendimento)
        m_grades.rendimento->setValor(0, leituras[12], cor);
}

void GraficosP::ajustarBotoesConfirmar(bool vazao, bool altura)
{
    m_confirmarVazao->setEnabled(vazao && !todasProfundidades());
    m_confirmarAltura->setEnabled(altura && !todasProfundidades());
}

void GraficosP::entrarGrade(GradePonto* grade, bool limpar)
{
    if (limpar) {
        limparGrades();
        if (m_sessao) {
            m_sessao->limparPonto();
            for (GraficoTela* tela : m_telas)
                tela->update();
        }
    }
    if (!m_sessao)
        return;
    // Entering the head grid leaves at most the head confirmable; another grid offers the flow and
    // keeps the head button as it was.
    if (grade == m_grades.altura)
        ajustarBotoesConfirmar(false, true);
    else
        ajustarBotoesConfirmar(true, m_confirmarAltura->isEnabled());
}

void GraficosP::sairGrade(GradePonto* grade)
{
    const std::optional<double> valor = grade->valorDigitado();
    if (!valor)
        return;
    // Only one figure can be pending: a typed flow drops the head, and the other way round. A grid
    // left with nothing typed changes neither.
    m_vazaoDigitada = grade == m_grades.vazao ? *valor : 0;
    m_alturaDigitada = grade == m_grades.altura ? *valor : 0;
}

void GraficosP::confirmar(bool porVazao)
{
    if (!m_sessao)
        return;
    const double valor = porVazao ? m_vazaoDigitada : m_alturaDigitada;
    if (valor <= 0)
        return;
    tratar(porVazao ? m_sessao->confirmarVazao(valor) : m_sessao->confirmarAltura(valor), true);
}

void GraficosP::sondar(TipoGrafico tipo, QPointF posicao, QSize tamanho, bool inicio)
{
    if (!m_sessao)
        return;
    const double x = posicao.x() * twipsPorPixel;
    const QSizeF twips = emTwips(tamanho);
    // A drag passes false on to tratar, so moving the mouse with the button held does not repeat
    // the notice about depths.
    tratar(inicio ? m_sessao->pressionar(tipo, x, twips) : m_sessao->arrastar(tipo, x, twips), inicio);
}

void GraficosP::ajustar(TipoGrafico tipo, int sentido)
{
    if (!m_sessao)
        return;
    // Read first, so that a factor just typed in the box already applies to this step.
    lerFatorAjuste();
    const QSize tamanho = m_telas[static_cast<std::size_t>(tipo)]->size();
    tratar(m_sessao->ajusteFino(sentido, m_fatorAjuste, emTwips(tamanho)), true);
}

void GraficosP::lerFatorAjuste()
{
    const QString texto = m_caixaAjuste->currentText().trimmed();
    // An emptied box goes back to the factor the window starts with.
    if (texto.isEmpty())
        m_fatorAjuste = 0.0001;
    else if (const std::optional<double> fator = strictNumber(texto); fator && *fator > 0)
        m_fatorAjuste = *fator;
    // Writes back the factor in force: after "abc" or "0" the box shows the last accepted one
    // again.
    m_caixaAjuste->setCurrentText(formatNumber(m_fatorAjuste));
}

void GraficosP::tratar(const Efeito& efeito, bool pressao)
{
    // A refused value stays in its grid beside what the grids showed, for the user to correct it.
    mostrarSessao(!efeito.recusado());
    for (const ForaDaFaixa& fora : efeito.mensagens)
        warn(this, fora.titulo(idioma()), fora.mensagem(idioma()));
    if (efeito.bipe)
        QApplication::beep();
    // With every depth drawn, a probe cannot tell which to read: say so once for each press.
    if (efeito.escolherProfundidade && pressao)
        inform(this, text(texts::tituloSubmergencia), text(texts::escolherSubmergencia));
}

// The head can be typed only on page 0. On the other pages its grid is disabled and takes the
// read-only background, and both confirm buttons go off; without a session the buttons stay as
// they are.
void GraficosP::trocarGrafico(int pagina)
{
    const bool altura = pagina == 0;
    m_grades.altura->setEnabled(altura);
    QPalette palette = m_grades.altura->palette();
    palette.setColor(QPalette::Base, altura ? QColor(Qt::white) : fundoSomenteLeitura);
    m_grades.altura->setPalette(palette);
    if (m_sessao)
        ajustarBotoesConfirmar(altura, altura);
}
} // namespace zirn::curves
