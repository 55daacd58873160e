#include "frame/notices.h"
#include "frame/number_field.h"
#include "irrigation/drip/resumo.h"
#include "irrigation/drip/ui/avisos_gotejo.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/drip/ui/selecao_setores.h"

#include <QSignalBlocker>
#include <QTabWidget>

// The drip window's runs: what each page works out when it comes to the front, the calculation with its
// questions, and how a run's end is shown.

namespace zirn::irrigation::gotejo {

void Gotejo::trocarAba(int aba)
{
    // Each page opens on its first inner page, the area on its whole sketch, the emitters on their kind; the
    // pipes and the pumps are worked out again.
    switch (static_cast<Aba>(aba)) {
    case Aba::Sistema:
        findChild<QTabWidget*>("TabSecundario2")->setCurrentIndex(0);
        return;
    case Aba::CulturaSolo:
        findChild<QTabWidget*>("TabSecundario3")->setCurrentIndex(0);
        return;
    case Aba::Area:
        m_painelArea->mostrarEsquema(0);
        return;
    case Aba::Emissores:
        m_tipoEmissor->setFocus();
        return;
    case Aba::Tubulacao:
        calcular(Ate::Diametros);
        return;
    case Aba::Selecao:
        calcular(Ate::Bombas);
        return;
    }
}

void Gotejo::mostrarResultado()
{
    if (m_resultado && m_resultado->bombas)
        m_abaSelecao->resultado().mostrarDeNovo(m_resultado->bombas->listadas, unidades());
    else
        m_abaSelecao->resultado().mostrarDeNovo({}, unidades());
    // The summary tells the last whole run, in the units shown: a run stopped since, or an input changed,
    // leaves it as that run made it.
    Resumo resumo;
    if (m_resultado && m_resultado->bombas && m_calculadas) {
        DadosProjeto calculado = m_projeto;
        calculado.entradas = *m_calculadas;
        calculado.entradas.unidades = entradas().unidades;
        calculado.entradas.cultura.unidadeProfundidade = entradas().cultura.unidadeProfundidade;
        resumo = resumoProjeto(calculado, *m_resultado, idioma(), casasVazao(), m_casasCalculadas);
    }
    m_abaSelecao->resumo().mostrar(resumo, text({"Descrição", "Descripción"}), text({"Unidade", "Unidad"}),
                                   text(same("Resultado")));
}

bool Gotejo::bombasAtuais() const
{
    if (!m_resultado || !m_resultado->bombas || !m_calculadas)
        return false;
    // Units only show the design; the calculation does not read them.
    Entradas calculadas = *m_calculadas;
    calculadas.unidades = entradas().unidades;
    calculadas.cultura.unidadeProfundidade = entradas().cultura.unidadeProfundidade;
    return calculadas == entradas();
}

void Gotejo::calcular(Ate ate)
{
    // Every calculation, the pipes' page's among them, starts with no pump chosen.
    m_abaSelecao->resultado().esquecerEscolha();
    NumberField::commitAll(this);
    const bool bombasValem = bombasAtuais();
    const Perguntas perguntas{
        [this](const AvisoMolhamento& aviso) {
            const EspacamentosMostrados espacamentos{m_espRuas->text(), m_espPlantas->text(),
                                                     e().emissor() ? e().emissor()->espacamento : 0};
            return perguntarAreaMolhada(this, idioma(), aviso, espacamentos, unidades());
        },
        [this](const std::vector<Setores>& candidatos, std::size_t preselecionada) {
            return escolherSetores(this, idioma(), unidades(), candidatos, preselecionada);
        }};
    const Catalogo& catalogo = estado().catalogo;
    std::optional<Memoria> memoria;
    if (estado().modoServico() && ate == Ate::Bombas)
        memoria.emplace(novaMemoria(irrigation::Projeto::Gotejo, unidades(), idioma()));
    Resultado resultado = gotejo::calcular(entradas(), {catalogo, m_agronomia}, perguntas, m_estadoCalculo,
                                           ate, memoria ? &*memoria : nullptr);
    if (memoria)
        gravarMemoria(this, estado(), irrigation::Projeto::Gotejo, *memoria);
    m_parou = resultado.parada.has_value();
    if (m_parou && resultado.parada->motivo != Parada::Motivo::SemBomba) {
        // A run that stops before its pipes undoes nothing: the sectors, flows, pipes and pumps of the last
        // run stay on show.
        mostrarTudo();
        apresentarParada(*resultado.parada, resultado.agronomia);
        return;
    }
    std::optional<Resultado> anterior = std::move(m_resultado);
    if (resultado.setores)
        m_projeto.setores = resultado.setores;
    m_projeto.vazaoTubo = resultado.linhas.vazaoTubo();
    if (ate == Ate::Diametros && !resultado.parada && bombasValem && anterior &&
        resultado.setores == anterior->setores) {
        // The same inputs and sectors give the same flows, head and pumps: those of the last run stand.
        resultado.hidraulica = anterior->hidraulica;
        resultado.bombas = std::move(anterior->bombas);
        resultado.avisoClasse = anterior->avisoClasse;
    }
    const std::optional<Parada> parada = resultado.parada;
    m_resultado = std::move(resultado);
    if (m_resultado->bombas) {
        m_calculadas = entradas();
        m_casasCalculadas = casasMostradas(*this);
    } else {
        m_calculadas.reset();
    }
    mostrarTudo();
    if (parada)
        apresentarParada(*parada, m_resultado->agronomia);
    else if (m_resultado->bombas && ate == Ate::Bombas) {
        {
            // The pumps are worked out: showing their page must not run them again.
            const QSignalBlocker semRecalculo(m_abas);
            m_abas->setCurrentIndex(static_cast<int>(Aba::Selecao));
        }
        apresentarSelecao(this, estado(), *m_abaSelecao, m_abas, irrigation::Projeto::Gotejo,
                          *m_resultado->bombas, m_resultado->avisoClasse, unidades());
    }
}

void Gotejo::apresentarParada(const Parada& parada, const Agronomia& agronomia)
{
    switch (parada.motivo) {
    case Parada::Motivo::Lamina:
    case Parada::Motivo::Intervalo:
        avisarLaminaOuIntervalo(this, idioma(), parada.motivo, agronomia, entradas());
        break;
    case Parada::Motivo::SemSetores:
        showMensagemNaoSetores(this, idioma());
        break;
    case Parada::Motivo::Entrada:
    case Parada::Motivo::AreaMolhada:
    case Parada::Motivo::SemBomba:
        break;
    }
    apresentarRecusa(this, estado(), parada.recusa, m_abas);
}

} // namespace zirn::irrigation::gotejo
