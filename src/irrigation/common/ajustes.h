#pragma once

#include "base/texto.h"
#include "irrigation/common/entradas.h"

// The service mode's tuning of an irrigation design's pump choice.

namespace zirn::irrigation {

enum class Ajuste { NumeroModelos, Tolerancia, AcrescimoVazao };

struct PerguntaAjuste {
    QString prompt;
    QString titulo;
    QString padrao; ///< the value in force
};

/// The number of models and the flow margin wait for a calculation that accepted a pump.
bool ajusteDisponivel(Ajuste ajuste, bool haBombasAceitas);

PerguntaAjuste perguntaAjuste(Ajuste ajuste, const ParametrosSelecao& parametros, Idioma idioma);

/// Takes the answer when its rule accepts it; a cancelled box (none) changes nothing. Gives whether the
/// setting changed, so that the design is calculated again.
bool aplicarAjuste(Ajuste ajuste, const std::optional<QString>& resposta, Idioma idioma,
                   ParametrosSelecao& parametros);

} // namespace zirn::irrigation
