#pragma once

#include "frame/estado_programa.h"
#include "frame/html_view.h"
#include "selection/selecao.h"

#include <functional>

class QWidget;

namespace zirn::selecao {

/// What only the window can do for a selection's steps.
struct AcoesPasso {
    /// Runs the window's solids flow check; true when the flow lay outside the class, and the user has been
    /// asked or told so.
    std::function<bool(ConferenciaSolidos)> conferirSolidos;
    /// Takes a new requested flow, m³/h, into the inputs and shows it.
    std::function<void(double)> usarVazao;
};

/// A selection run of the window. In service mode the run's memory replaces the file of the working folder,
/// which a run stopped before the screening leaves as it was; a file that cannot be written is reported.
ResultadoSelecao selecionarNaJanela(QWidget* janela, const EstadoPrograma& estado, const Entradas& entradas,
                                    const Parametros& parametros, const Hidraulica& hidraulica);

/// The figures that a notice of no pump states, in its page's unit: "251,99 m", "826,78 pés".
CamposPagina camposDosAlcances(const Alcances& alcances, Idioma idioma);

/// Carries out a run's steps in `janela`, in order: its tab strips `SSTab1` and `SSTab2`, the check, the
/// message or notice, the flow, and the focus on the named control.
void executarPassos(QWidget& janela, const EstadoPrograma& estado, std::span<const Passo> passos,
                    const AcoesPasso& acoes);

} // namespace zirn::selecao
