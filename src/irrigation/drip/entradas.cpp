/*
 * Reduces the user's in-line or on-line choice to the one set of emitter values that the
 * calculation works with, and tests that set for gaps.
 */
#include "irrigation/drip/entradas.h"

#include <limits>

namespace zirn::irrigation::gotejo {

bool EmissorGotejo::completo() const
{
    // An infinite maximum length passes this test, so an on-line emitter is judged by its other
    // five values.
    return diametroNominal > 0 && diametroInterno > 0 && vazao > 0 && espacamento > 0 && pressao > 0 &&
           comprimentoMaximo > 0;
}

std::optional<EmissorGotejo> Entradas::emissor() const
{
    if (tipoEmissor == TipoEmissor::Interno) {
        if (!tubo)
            return std::nullopt;
        return EmissorGotejo{.diametroNominal = tubo->diametroNominal,
                             .diametroInterno = tubo->diametroInterno,
                             .vazao = tubo->vazao,
                             .espacamento = tubo->espacamento,
                             .pressao = tubo->pressao,
                             .comprimentoMaximo = tubo->comprimentoMaximo};
    }
    // Only the choice of the current kind counts: a drip tube still held in `tubo` is ignored from
    // here on.
    if (!externo)
        return std::nullopt;
    // A plain tube sets no length of its own: the sector decides it.
    return EmissorGotejo{.diametroNominal = externo->tubo.diametroNominal,
                         .diametroInterno = externo->tubo.diametroInterno,
                         .vazao = externo->gotejador.vazao,
                         .espacamento = espacamentoGotejadores,
                         .pressao = externo->gotejador.pressao,
                         .comprimentoMaximo = std::numeric_limits<double>::infinity()};
}

} // namespace zirn::irrigation::gotejo
