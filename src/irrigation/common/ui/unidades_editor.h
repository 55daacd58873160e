#pragma once

#include "editors/descricoes.h"
#include "irrigation/common/unidades.h"

namespace zirn::irrigation {

/// The units in which a catalogue editor opened from a design window starts: the window's own.
inline editores::UnidadesIniciais unidadesDoEditor(const Unidades& unidades)
{
    using editores::VazaoInicial;
    const VazaoInicial vazao = unidades.vazao == UnidadeVazao::GaloesMinuto ? VazaoInicial::GaloesMinuto
                               : unidades.vazao == UnidadeVazao::LitrosHora ? VazaoInicial::LitrosHora
                                                                            : VazaoInicial::MetrosCubicosHora;
    return {unidades.altura == UnidadeAltura::Pes, vazao};
}

} // namespace zirn::irrigation
