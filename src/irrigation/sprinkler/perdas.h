#pragma once

#include "catalogue/catalogo.h"
#include "hydraulics/memoria.h"
#include "hydraulics/perda_carga.h"
#include "irrigation/sprinkler/agronomia.h"

// The friction losses of the four lines of a sprinkler design, at the design flow and at any trial flow of
// the pump search. Flows m³/h, lengths and losses m.

namespace zirn::irrigation {

struct PerdaLinha {
    double vazao = 0;
    double coeficiente = 0; ///< J of the pipe, m per m
    double comprimento = 0; ///< of the pipe
    double fator = 1;       ///< for the outlets along it
    double tubo = 0;        ///< J × length × factor
    ComprimentosEquivalentes equivalentes{};
    PerdasUnitarias unitarias{}; ///< of its fittings
    double conexoesPvc = 0;
    double conexoesMetal = 0;

    double conexoes() const { return conexoesPvc + conexoesMetal; }
    double total() const { return tubo + conexoes(); }
};

struct PerdasProjeto {
    std::array<PerdaLinha, 4> tiposLinha{}; ///< in the order of `TipoLinha`

    const PerdaLinha& operator[](TipoLinha trecho) const
    {
        return tiposLinha[static_cast<std::size_t>(trecho)];
    }
    PerdaLinha& operator[](TipoLinha trecho) { return tiposLinha[static_cast<std::size_t>(trecho)]; }

    /// All but the suction.
    double recalque() const;
    double succao() const { return (*this)[TipoLinha::Succao].total(); }
};

/// What stays the same at every flow of one design.
struct RedeAspersao {
    const EntradasAspersao* entradas = nullptr;
    const Agronomia* agronomia = nullptr;
    std::array<ComprimentosEquivalentes, 4> equivalentes{}; ///< of each line's fittings
    std::span<const FatorMultisaidas> fatoresMultisaidas{};

    /// Of the design: the memory tells the flows that the agronomy found.
    PerdasProjeto perdasProjeto(Memoria* memoria = nullptr) const;
    /// At a trial flow of the pump search, each lateral carrying its share.
    PerdasProjeto perdasVazao(double vazao, Memoria* memoria = nullptr) const;

private:
    PerdasProjeto calcular(double vazao, double vazaoLateral, bool projeto, Memoria* memoria) const;
    PerdasProjeto convencional(double vazao, double vazaoLateral, bool projeto, Memoria* memoria) const;
    PerdasProjeto micro(double vazao, double vazaoLateral, bool projeto, Memoria* memoria) const;
};

} // namespace zirn::irrigation
