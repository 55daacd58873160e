#pragma once

#include "catalogue/avisos.h"
#include "catalogue/modelo_bomba.h"
#include "selection/demanda.h"

#include <optional>
#include <span>
#include <vector>

// The pump selection: from a duty and the catalogue to ranked pumps, or to what the user must change.

namespace zirn::selecao {

/// The solids flow checks of the window, which may ask the user and change the requested flow.
enum class ConferenciaSolidos {
    Chorume,    ///< the slurry classes
    ComSolidos, ///< the classes of water with solids
};

/// One thing that the window shows or does after a run, in this order: the tab, the check, the message or
/// the notice, the new flow, the focus.
struct Passo {
    std::optional<Aba> aba{};
    std::optional<int> abaRecalque{}; ///< the discharge sub-tab, from 0
    /// When set, the window runs this check first, and shows `aviso` only when the flow was in the class.
    std::optional<ConferenciaSolidos> conferencia{};
    std::optional<Texto> mensagem{}; ///< a message box with the information icon
    Texto titulo = same("Aviso");
    std::optional<Aviso> aviso{}; ///< a notice window
    /// The requested flow becomes this, m³/h: the window shows it and keeps it in its inputs.
    std::optional<double> novaVazao{};
    std::string_view campo{}; ///< the control that gets the focus; may be empty

    bool operator==(const Passo&) const = default;
};

/// How the window shows flows, which decides a few texts.
struct Exibicao {
    bool vazaoEmGaloes = false; ///< gal/min: the head notices show their gallon pages
    bool mensagemEmPes = false; ///< gal/min or a litre unit: the suction message quotes feet
};

/// The system's heads at the requested flow, m.
struct AlturasSistema {
    double vazao = 0;        ///< of the run, m³/h
    double alturaSuccao = 0; ///< suction manometric head: horizontal pump only
    double alturaRecalque = 0;
    double alturaManometrica = 0; ///< total, with the 5 % for unlisted fittings
    double npshDisponivel = 0;    ///< surface pump only
};

/// A model at its operating point. Heads m, flow m³/h, power cv, efficiency %.
struct PontoOperacao {
    const ModeloBomba* bomba = nullptr; ///< a row of the catalogue, which outlives every selection
    double vazao = 0;
    double altura = 0;
    double potencia = 0; ///< at the shaft, from the power curve
    double rendimento = 0;
    double npshRequerido = 0;  ///< surface pump only
    double npshDisponivel = 0; ///< surface pump only
    double perdaSuccao = 0;    ///< calculated mode
    double alturaSuccao = 0;
    double perdaRecalque = 0;
    double alturaRecalque = 0;
};

struct ResultadoSelecao {
    AlturasSistema sistema{};
    std::vector<PontoOperacao> candidatas; ///< best efficiency first
    /// The grid's rows: the first candidates, only those inside the flow margin when some are.
    std::vector<PontoOperacao> listadas;
    bool somenteNaMargem = false;
    /// The refusal, or the notice that follows the list.
    std::vector<Passo> passos;

    bool solucaoEncontrada() const { return !listadas.empty(); }
};

/// Checks the duty, assembles the total head, screens the catalogue, finds each candidate's operating point
/// and ranks those that fit. Given a memory, writes the service-mode trace of the screening.
ResultadoSelecao selecionar(std::span<const ModeloBomba> catalogo, const Demanda& demanda,
                            const Hidraulica& hidraulica, const Exibicao& exibicao,
                            Memoria* memoria = nullptr);

/// Its file in the working folder.
inline constexpr auto arquivoMemoria = "MemoriaCalculoSEL.txt";

} // namespace zirn::selecao
