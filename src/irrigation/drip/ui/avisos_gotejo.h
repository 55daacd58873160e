#pragma once

#include "irrigation/drip/calculo.h"

class QWidget;

// The notices with which a drip design stops or asks, each a small modal window.

namespace zirn::irrigation::gotejo {

/// What the wetted-area notice shows beside the two percentages.
struct EspacamentosMostrados {
    QString entreRuas;    ///< the row-spacing field as typed
    QString entrePlantas; ///< the plant-spacing field as typed
    double gotejador = 0; ///< emitter spacing, m
};

/// `Mensagem_Gotejador`.
RespostaMolhamento perguntarAreaMolhada(QWidget* parent, Idioma idioma, const AvisoMolhamento& aviso,
                                        const EspacamentosMostrados& espacamentos, const Unidades& unidades);

/// `MENSAGEM_LAMINA` or `MENSAGEM_INTERVALO_SUPERIOR`, by the reason of the stop.
void avisarLaminaOuIntervalo(QWidget* parent, Idioma idioma, Parada::Motivo motivo,
                             const Agronomia& agronomia, const Entradas& entradas);

} // namespace zirn::irrigation::gotejo
