/*
 * Connects a selection run with the window: one function starts the run, with a written record in
 * service mode, and another carries out the steps it hands back. What the steps need from the
 * window itself comes in as the callbacks of `AcoesPasso`, and either may be empty.
 */
#include "selection/ui/passos.h"

#include "base/line_file.h"
#include "base/numbers.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/widgets.h"

#include <QTabWidget>

namespace zirn::selecao {

ResultadoSelecao selecionarNaJanela(QWidget* janela, const EstadoPrograma& estado, const Entradas& entradas,
                                    const Parametros& parametros, const Hidraulica& hidraulica)
{
    const auto& bombas = estado.catalogo.bombas;
    if (!estado.modoServico())
        return selecionar(bombas, entradas, parametros, hidraulica);
    Memoria memoria = novaMemoria(entradas.unidades, estado.idioma);
    ResultadoSelecao resultado = selecionar(bombas, entradas, parametros, hidraulica, &memoria);
    if (!memoria.lines().isEmpty())
        succeeded(janela, estado.idioma,
                  writeLines(estado.folders.workingFile(arquivoMemoria), memoria.lines()));
    return resultado;
}

CamposPagina camposDosAlcances(const Alcances& alcances, Idioma idioma)
{
    const LinhaUnidadeAltura& unidade =
        entryOf(unidadesAltura, alcances.emPes ? UnidadeAltura::Pes : UnidadeAltura::Metros);
    // Takes metres and gives the figure in the page's unit, with at most two decimals and the
    // unit's word.
    const auto altura = [&](double metros) {
        return formatTrimmed(metros * unidade.factor, 2) + ' ' + unidade.comprimento(idioma);
    };
    return {{"%ALCANCE_60%", altura(alcances.hz60)}, {"%ALCANCE_50%", altura(alcances.hz50)}};
}

void executarPassos(QWidget& janela, const EstadoPrograma& estado, std::span<const Passo> passos,
                    const AcoesPasso& acoes)
{
    const auto mudarAba = [&](const char* nome, int indice) {
        // A strip that the window does not have is passed over.
        if (auto* abas = janela.findChild<QTabWidget*>(nome))
            abas->setCurrentIndex(indice);
    };
    for (const Passo& passo : passos) {
        if (passo.aba)
            mudarAba("SSTab1", static_cast<int>(*passo.aba));
        if (passo.abaRecalque)
            mudarAba("SSTab2", *passo.abaRecalque);
        // Runs before the notice because its answer decides on it: when the check returns true,
        // the step's notice is left out, while its message, new flow and focus still take effect.
        const bool foraDaClasse =
            passo.conferencia && acoes.conferirSolidos && acoes.conferirSolidos(*passo.conferencia);
        if (passo.mensagem)
            inform(&janela, passo.titulo(estado.idioma), (*passo.mensagem)(estado.idioma));
        if (passo.aviso && !foraDaClasse)
            showNotice(&janela, estado, *passo.aviso,
                       passo.alcances ? camposDosAlcances(*passo.alcances, estado.idioma) : CamposPagina{});
        if (passo.novaVazao && acoes.usarVazao)
            acoes.usarVazao(*passo.novaVazao);
        // Last in the step, after the tabs have been turned to the page of the field and the
        // dialogs are closed.
        if (!passo.campo.empty())
            if (auto* campo = janela.findChild<QWidget*>(toQString(passo.campo)))
                reveal(campo);
    }
}

} // namespace zirn::selecao
