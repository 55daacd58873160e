#pragma once

#include "catalogue/avisos.h"
#include "selection/entradas.h"

// The limits of the selection's fields. Nothing typed is refused: a value beyond its limit is replaced by
// the limit, and the user is told why.

namespace zirn::selecao {

struct Correcao {
    Texto mensagem;
    Texto titulo;
    QString complemento{}; ///< follows the message: a limit in the unit shown
    /// The decimals the field shows the figure put in its place with, zeros included ("7,900"), where the
    /// rule names them; otherwise the field's usual form. A file keeps them, so that it shows so again.
    std::optional<int> casas{};
    QString campo{}; ///< the field whose rule it is
    /// Where the user is taken once the message is read: the page shown and the field the focus goes to.
    std::optional<Aba> aba{};
    QString foco{};
};

/// Applies the rule of the field named `campo` to the inputs in which the user has just changed it. The
/// fields without a rule give nothing. `casas` are the decimals of the figure typed or read, in the unit
/// shown: a well's figure that a rule puts in its place shows as many, one at least, and holds no more.
std::optional<Correcao> corrigirCampo(std::string_view campo, Entradas& entradas, Idioma idioma,
                                      int casas = 0);

/// Whether the field named `campo` holds the figure that it holds in `inicial`, the inputs as new. A reader
/// leaves such a field as the file gives it: its rule ran on no figure of the user's.
bool figuraInicial(std::string_view campo, const Entradas& entradas, const Entradas& inicial);

/// The figure that the field named `campo` shows of `entradas`, in the unit shown; none for a field without a
/// rule.
std::optional<double> figuraMostrada(std::string_view campo, const Entradas& entradas);

/// The requested flow, m³/h, above which no pump of the catalogue is made.
inline constexpr double vazaoMaxima = 174;

/// The notice for a flow above `vazaoMaxima`; the litre units have none, and pass.
std::optional<Aviso> avisoVazaoMaxima(UnidadeVazao unidade);

/// The flow range of a pump family that carries solids of a class, m³/h, limits included.
struct FaixaSolidos {
    double minimo;
    double maximo;
    Texto titulo;
    Texto perguntaMinimo; ///< whether the flow should become the minimum
    Texto recusaMinimo;   ///< the user would not
    Texto perguntaMaximo;
    Texto recusaMaximo;
    /// Of leachate: a refusal keeps the other tabs closed until the flow, the class or the liquid is
    /// changed. The family of water with solids only says it has no pump.
    bool chorume;
};

/// The range that the liquid and the solids class of the inputs hold the flow to; none for the others.
const FaixaSolidos* faixaSolidos(const Entradas& entradas);

constexpr bool dentroDaFaixa(const FaixaSolidos& faixa, double vazao)
{
    return vazao >= faixa.minimo && vazao <= faixa.maximo;
}

} // namespace zirn::selecao
