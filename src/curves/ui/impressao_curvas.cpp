/*
 * Turns the state of the curves window into printed sheets, tables and a capture. At each click
 * the handler asks the context callback for the current session, returns if there is none, gathers
 * the data and hands it to a dialog. Curve data come from the session, while duty-point values are
 * read back from the grids on screen, so paper and window agree. The owner has to call atualizar
 * whenever the pump or the duty point changes, or the buttons keep their old state.
 */
#include "curves/ui/impressao_curvas.h"

#include "charts/desenhar.h"
#include "curves/folha.h"
#include "curves/ui/textos.h"
#include "frame/widgets.h"
#include "reports/desenho_pagina.h"
#include "reports/ui/folhas_curvas.h"

#include <QHeaderView>

namespace zirn::curves {

namespace {

// Reads a grid as displayed: two headings, then a value and a unit for each row. Both heading
// items and the item in column 1 of every row must exist, as they are dereferenced unchecked.
TabelaPonto tabelaDe(const GradePonto& grade)
{
    TabelaPonto tabela{grade.horizontalHeaderItem(0)->text(), grade.horizontalHeaderItem(1)->text(), {}};
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        tabela.linhas.emplace_back(grade.valor(linha), grade.item(linha, 1)->text());
    return tabela;
}

TabelasPonto tabelasDe(const GradesPonto& g)
{
    // The tables are matched by position and are all built alike, so two swapped entries would
    // still compile and print under the wrong place.
    return {tabelaDe(*g.rotacao), tabelaDe(*g.vazao),    tabelaDe(*g.altura),
            tabelaDe(*g.npsh),    tabelaDe(*g.potencia), tabelaDe(*g.rendimento)};
}

} // namespace

BotoesImpressaoCurvas::BotoesImpressaoCurvas(EstadoPrograma& estado, GradesPonto grades,
                                             std::function<ContextoImpressao()> contexto, QWidget* parent)
    : QWidget(parent), m_estado(estado), m_grades(grades), m_contexto(std::move(contexto))
{
    const Idioma idioma = estado.idioma;
    m_folha =
        button("Registrar", Texto{"Imprimir Curvas", "Imprimir Curvas"}(idioma), [this] { imprimirFolha(); });
    m_tabelas = button("B_Tabular", Texto{"Tabular", "Tabular"}(idioma), [this] { imprimirTabelas(); });
    m_pontos = button("cmdImprimirPontos", Texto{"Imprimir Pontos", "Imprimir Puntos"}(idioma),
                      [this] { imprimirPontos(); });
    m_captura = button("cmdFotoA", Texto{"Capturar", "Capturar"}(idioma), [this] { capturar(); });
    auto* layout = row({m_folha, m_tabelas, m_pontos, m_captura});
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    // No pump is known yet, so all four buttons start disabled.
    atualizar(nullptr);
}

void BotoesImpressaoCurvas::atualizar(const SessaoCurvas* sessao)
{
    m_folha->setEnabled(sessao);
    m_tabelas->setEnabled(sessao);
    m_captura->setEnabled(sessao);
    m_pontos->setEnabled(sessao && sessao->ponto());
}

void BotoesImpressaoCurvas::imprimirFolha()
{
    const ContextoImpressao contexto = m_contexto();
    if (!contexto.sessao)
        return;
    const SessaoCurvas& sessao = *contexto.sessao;
    DadosFolhaCurvas dados = dadosDaFolha(sessao);
    dados.rotor = sessao.textoRotor();
    // The callback holds the session by reference, so the session has to stay alive for as long as
    // the dialog may ask for pages.
    mostrarDialogoFolhaCurvas(
        this, m_estado, dados, graficosDaFolha(sessao.curvas()), sessao.curvas().temPotencia(),
        [&sessao](const QuadrosFolha& quadros) { return paginasDaFolha(sessao, quadros); });
}

void BotoesImpressaoCurvas::imprimirTabelas()
{
    const ContextoImpressao contexto = m_contexto();
    if (!contexto.sessao)
        return;
    const SessaoCurvas& sessao = *contexto.sessao;
    const CurvasBomba& curvas = sessao.curvas();
    const DadosFolhaCurvas folha = dadosDaFolha(sessao);
    DadosTabelaCurvas dados{.modelo = folha.modelo,
                            .frequencia = folha.frequencia,
                            .rotacao = folha.rotacao,
                            .potencia = contexto.potencia,
                            .rotor = sessao.textoRotor(),
                            .bocalSuccao = folha.bocalSuccao,
                            .bocalRecalque = folha.bocalRecalque,
                            .bocalRetorno = folha.bocalRetorno,
                            .temCurvaPotencia = curvas.temPotencia(),
                            .temCurvaNpsh = curvas.temNpsh()};
    // A jet pump has one curve for each depth and fills profundidades, giving only flow and head;
    // another pump fills the single list pontos with its points whole.
    if (curvas.jato()) {
        for (int k = 0; k < numeroProfundidades; ++k) {
            std::vector<PontoCurva>& pontos = dados.profundidades.emplace_back();
            for (const QPointF& p : curvas.injetor(k))
                pontos.push_back({.vazao = p.x(), .altura = p.y()});
        }
    } else {
        dados.pontos.assign(curvas.pontos().begin(), curvas.pontos().end());
    }
    mostrarDialogoTabelaCurvas(this, m_estado, std::move(dados));
}

void BotoesImpressaoCurvas::imprimirPontos()
{
    const ContextoImpressao contexto = m_contexto();
    // Checked here as well as in atualizar, because the method is public and can be called without
    // the button.
    if (!contexto.sessao || !contexto.sessao->ponto())
        return;
    FolhaPontosJanela folha(m_estado,
                            {contexto.sessao->curvas().bomba().modelo, contexto.potencia,
                             textos::pontosCurva(m_estado.idioma), tabelasDe(m_grades)},
                            this);
    folha.exec();
}

void BotoesImpressaoCurvas::capturar()
{
    const ContextoImpressao contexto = m_contexto();
    if (!contexto.sessao)
        return;
    const SessaoCurvas& sessao = *contexto.sessao;
    const Idioma idioma = m_estado.idioma;
    // The chart is the head chart whichever page the window shows. It is drawn at the size of
    // quadroCaptura and then placed in that same frame, so the two uses must stay in step.
    DadosCaptura dados{
        .idioma = idioma,
        .rotuloSerie = Texto{"Série", "Serie"}(idioma),
        .rotuloModelo = same("Modelo")(idioma),
        .rotuloPotencia = Texto{"Potência (cv)", "Potencia (cv)"}(idioma),
        .serie = contexto.serie,
        .modelo = sessao.curvas().bomba().modelo,
        .potencia = contexto.potencia,
        .rotor = sessao.textoRotor(),
        .tabelas = tabelasDe(m_grades),
        .grafico = paginaDe(desenharTela(sessao.grafico(TipoGrafico::Altura, idioma), quadroCaptura.size()),
                            quadroCaptura)};
    PreviaCaptura previa(m_estado, dados, this);
    previa.exec();
}

} // namespace zirn::curves
