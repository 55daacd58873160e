#pragma once

#include "base/result.h"
#include "catalogue/catalogo.h"
#include "hydraulics/memoria.h"
#include "hydraulics/tubos.h"

// Head loss per length of pipe, in m per m, for a flow in m³/h and a bore in m. The formulas run at every
// trial of a search and check nothing: whoever takes a flow or a pipe from the user passes it through
// `verificarTrecho` or `verificarTubo` once.

namespace zirn {

/// Refuses a negative flow and a bore that is not positive.
Status verificarTrecho(double vazao, double diametro);
/// Refuses a negative flow and a blue-PVC size that its class does not have.
Status verificarTubo(const Tubo& tubo, double vazao);

/// For plastic pipe.
double perdaCargaFlamant(double vazao, double diametro, Memoria* memoria = nullptr);
/// For metal pipe, C = 125.
double perdaCargaHazenWilliams(double vazao, double diametro, Memoria* memoria = nullptr);
/// The maker's fit; 0 at the low flows where the fit is negative.
double perdaCargaPVCAzul(const TuboAzul& tubo, double vazao, Memoria* memoria = nullptr);
/// For polyethylene drip laterals. Unlike the others it takes MILLIMETRES and gives PER CENT.
double perdaCargaPEBD(double vazao, double diametroMm, Memoria* memoria = nullptr);

/// Flamant or Hazen-Williams.
double perdaCarga(TipoMaterial material, double vazao, double diametro, Memoria* memoria = nullptr);

/// By the formula of the pipe's material.
double coeficientePerdaTubo(const Tubo& tubo, double vazao, Memoria* memoria = nullptr);

/// Fittings lose by the formula of their own material, at the size of the pipe they are on.
struct PerdasUnitarias {
    double pvc = 0;
    double metal = 0;
};
PerdasUnitarias coeficientesPerdaConexoes(const Tubo& tubo, double vazao, Memoria* memoria = nullptr);

/// The factor of the last row with no more outlets than `saidas`; 0 without one.
double fatorMultisaidas(std::span<const FatorMultisaidas> tabela, double saidas);

} // namespace zirn
