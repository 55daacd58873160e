#pragma once

#include "catalogue/modelo_bomba.h"

namespace zirn::sample {

/// What a series is for. It decides the selection class, the drive and which curves are published.
enum class Uso { Superficie, Chorume, Submersivel, Poco, Injetora, Motor, MotorInjetora, SobEncomenda };

/// A series of the invented range. It has a casing for every pair of a flow and a head, and each casing
/// comes with every number of stages and every impeller trim.
struct Serie {
    const char* tipo;
    const char* nome;
    int codigoModelo;
    /// {Q} is the casing's flow, {D} its impeller and {N} the number of stages.
    const char* modelo;
    Uso uso;
    Equacao equacao;
    /// Best-efficiency point of one stage with the full impeller at 3500 rpm: m³/h and m.
    std::vector<double> vazoes;
    std::vector<double> alturas;
    std::vector<int> estagios{1};
    int cortes = 1;
    double razaoCorte = 0.955; ///< of each trim's diameter to the one before
    double solidos = 0;        ///< mm
};

std::vector<Serie> series();

} // namespace zirn::sample
