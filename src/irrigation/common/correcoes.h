#pragma once

#include "irrigation/common/entradas.h"

// The checks of the figures that both design windows share. Each is its field's one rule: the field runs it
// on a figure typed, and the window on the figure that a project file gives, so that both end alike. Nothing
// is refused: a figure beyond its limit is replaced, and the user is told why.

namespace zirn::irrigation {

/// What the user is told of a figure replaced, in the window's language; the title may be empty.
struct Correcao {
    QString titulo;
    QString mensagem;
    /// Of a design just read: the field whose line the check replaced, and the figure it then holds, in the
    /// unit shown.
    QString campo{};
    double agora = 0;
};

/// What an opening tells of a check's correction: its message, and the line that it replaced, with its text
/// and the figure that the window now holds (`FileLine::named`), when `linha` is given.
QString ditoNaAbertura(const Correcao& correcao, const std::optional<FileLine>& linha);

/// The line that `lidas` keeps for the field of `correcao`, if any.
std::optional<FileLine> linhaDaCorrecao(const Correcao& correcao, const FigurasLidas& lidas);

/// An altitude above every inhabited place becomes `altitudeMaxima`.
std::optional<Correcao> corrigirAltitude(Local& local, Idioma idioma);

/// Water colder than `temperaturaMinima` becomes it.
std::optional<Correcao> corrigirTemperatura(Local& local, Idioma idioma);

/// The evapotranspiration just given: 0 stands for the standard figure; one out of its range becomes it,
/// with a message. The standard figure put in its place comes from no city: "Outros".
std::optional<Correcao> corrigirEvapotranspiracao(DadosSolo& solo, Idioma idioma);

/// The discharge and the suction heights of the plot, held to `alturaRecalqueMaxima` and
/// `alturaSuccaoMaxima`; the message gives the limit in the unit shown.
std::optional<Correcao> corrigirAlturaRecalque(Area& area, const Unidades& unidades, Idioma idioma);
std::optional<Correcao> corrigirAlturaSuccao(Area& area, const Unidades& unidades, Idioma idioma);

/// Runs the checks of the shared figures on a design just read, in the order its file holds them: the
/// site's altitude and water temperature, the crop's depth and coefficient, the evapotranspiration unless a
/// city gave it, the soil's figures, the plot's heights. What they said, in that order, each with its field
/// and the figure it then holds.
std::vector<Correcao> conferirLidos(Local& local, DadosCultura& cultura, DadosSolo& solo, Area& area,
                                    const Unidades& unidades, Idioma idioma);

} // namespace zirn::irrigation
