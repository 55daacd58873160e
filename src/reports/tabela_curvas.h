#pragma once

#include "hydraulics/curva_bomba.h"
#include "reports/moldura.h"

#include <array>
#include <vector>

// The curve tables: every sampled point of the chosen pump's curves in thirteen columns, all units at
// once, with a cover; a jet pump gets one run of tables for each injector depth.

namespace zirn {

struct DadosTabelaCurvas {
    Moldura moldura; ///< of the table layout
    bool capa = false;
    bool tabelas = true;
    QString modelo;
    QString frequencia; ///< "60 Hz"
    QString rotacao;
    QString potencia;
    QString rotor;
    QString bocalSuccao;
    QString bocalRecalque;
    QString bocalRetorno;
    QString submergencia;
    bool temCurvaPotencia = true;
    bool temCurvaNpsh = true; ///< else the NPSH columns hold no figure, and the first page says why
    std::vector<PontoCurva> pontos;
    /// A jet pump's head curves at 2, 4, 6, 8 and 10 m; empty for any other pump.
    std::vector<std::vector<PontoCurva>> profundidades;
};

Document tabelaCurvas(const DadosTabelaCurvas& dados);

} // namespace zirn
