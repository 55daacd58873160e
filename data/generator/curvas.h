#pragma once

#include "catalogue/modelo_bomba.h"

namespace zirn::sample {

/// A pump's best-efficiency point, which scales the dimensionless curves.
struct PontoNominal {
    double vazao;      ///< m³/h
    double altura;     ///< m
    double rendimento; ///< %
    double npsh;       ///< m
};

/// The head curve in the form of `bomba.equacao`, with its limits.
void tracarAltura(ModeloBomba& bomba, const PontoNominal& ponto);
void tracarPotenciaERendimento(ModeloBomba& bomba, const PontoNominal& ponto);
void tracarNpsh(ModeloBomba& bomba, const PontoNominal& ponto);

/// A jet pump gives more the deeper its injector lies under the water.
void tracarInjetor(ModeloBomba& bomba, const PontoNominal& ponto);

/// At the ends of the curve: m and cv.
double alturaMaxima(Equacao equacao, const PontoNominal& ponto);
double potenciaMaxima(const PontoNominal& ponto);

} // namespace zirn::sample
