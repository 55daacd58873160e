#pragma once

#include "catalogue/avisos.h"
#include "catalogue/modelo_bomba.h"
#include "hydraulics/memoria.h"
#include "selection/demanda.h"

#include <optional>
#include <span>
#include <vector>

// The pump selection: from the inputs and the catalogue to ranked pumps, or to what the user must change.
// Flows are m³/h, heads m, power cv, efficiency %.

namespace zirn::selecao {

/// The liquid, by the texts of the water-kind lists.
enum class TipoAgua { SemSolidos, ComSolidos, Chorume };

/// The submersible pump's list holds only water with solids, the submerged motor pump's only clean water.
TipoAgua tipoAgua(const Entradas& entradas);

/// The solids flow checks of the window, which may ask the user and change the requested flow.
enum class ConferenciaSolidos {
    Chorume,    ///< the slurry classes
    ComSolidos, ///< the classes of water with solids
};

/// One thing that the window shows or does after a run, in this order: the tab, the check, the message or
/// the notice, the new flow, the focus.
/// The highest head that the catalogue's pumps of a duty's system and solids class reach at each mains
/// frequency, m, which the notices of no pump state: the pages' thresholds are no promise of the catalogue.
struct Alcances {
    double hz60 = 0;
    double hz50 = 0;
    bool emPes = false; ///< the notice's page speaks in feet

    bool operator==(const Alcances&) const = default;
};

struct Passo {
    std::optional<Aba> aba{};
    std::optional<int> abaRecalque{}; ///< the discharge sub-tab, from 0
    /// When set, the window runs this check first, and shows `aviso` only when the flow was in the class.
    std::optional<ConferenciaSolidos> conferencia{};
    std::optional<Texto> mensagem{}; ///< a message box with the information icon
    Texto titulo = same("Aviso");
    std::optional<Aviso> aviso{};       ///< a notice window
    std::optional<Alcances> alcances{}; ///< of every notice window of a selection
    /// The requested flow becomes this: the window shows it and keeps it in its inputs.
    std::optional<double> novaVazao{};
    std::string_view campo{}; ///< the control that gets the focus; may be empty

    bool operator==(const Passo&) const = default;
};

/// The system's heads at the requested flow.
struct AlturasSistema {
    double vazao = 0;
    double alturaSuccao = 0; ///< suction manometric head: horizontal pump only
    double alturaRecalque = 0;
    double alturaManometrica = 0; ///< total, with the 5 % for unlisted fittings
    double npshDisponivel = 0;    ///< horizontal pump only
};

/// A model at its operating point.
struct PontoOperacao {
    const ModeloBomba* bomba = nullptr; ///< a row of the catalogue, which outlives every selection
    double vazao = 0;
    double altura = 0;
    double potencia = 0; ///< at the shaft, from the power curve
    double rendimento = 0;
    double npshRequerido = 0;  ///< horizontal pump only
    double npshDisponivel = 0; ///< horizontal pump only
    double perdaSuccao = 0;    ///< calculated mode
    double alturaSuccao = 0;
    double perdaRecalque = 0; ///< calculated mode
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

/// Checks the inputs, assembles the total head, screens the catalogue, finds each candidate's operating
/// point and ranks those that fit. Given a memory, writes the service-mode trace of the screening.
ResultadoSelecao selecionar(std::span<const ModeloBomba> catalogo, const Entradas& entradas,
                            const Parametros& parametros, const Hidraulica& hidraulica,
                            Memoria* memoria = nullptr);

/// Of the pumps that the screening takes for this system, frequency and solids class, whatever the head.
double alturaMaximaDoTipo(std::span<const ModeloBomba> catalogo, Sistema sistema, int frequencia,
                          double solidos);

/// The required pressure in the unit it is typed in, as the summaries and the memory show it.
QString textoPressao(const Entradas& entradas);

/// An empty calculation memory in the units of the inputs.
Memoria novaMemoria(const Unidades& unidades, Idioma idioma);

/// Its file in the working folder.
inline constexpr auto arquivoMemoria = "MemoriaCalculoSEL.txt";

} // namespace zirn::selecao
