#pragma once

#include "hydraulics/memoria.h"
#include "selection/entradas.h"

#include <array>
#include <functional>

// What a pump selection asks of the catalogue, in base units: m³/h, metres of water column, mm, °C.

namespace zirn::selecao {

/// The liquid, by the three texts of the surface pump's water-kind table.
enum class TipoAgua { SemSolidos, ComSolidos, Chorume };

/// The pipes of the installation: the suction and three chained discharge stretches.
enum class Trecho { Succao, Recalque1, Recalque2, Recalque3 };

/// The duty of one selection. A value that the mode or the system does not use is ignored.
struct Demanda {
    Modo modo = Modo::Calculada;
    Sistema sistema = Sistema::Horizontal;
    TipoAgua tipoAgua = TipoAgua::SemSolidos;
    double diametroSolidos = 0; ///< the largest solid that the pump must pass, mm; 0 for none
    int frequencia = 60;        ///< Hz; 0 for the engine-driven pumps

    double vazao = 0;     ///< requested
    double vazaoPoco = 0; ///< the most that the well gives: submerged motor pump
    /// Calculated mode: the height of the pump above the water, negative below it. Direct mode: the
    /// suction manometric head as typed.
    double alturaSuccao = 0;
    double alturaRecalque = 0;
    double nivelDinamico = 0;             ///< of the well
    double diametroPoco = 0;              ///< internal, mm
    double pressaoRequerida = 0;          ///< at the outlet, m
    std::array<double, 4> comprimentos{}; ///< of the pipes by `Trecho`, m
    double alturaManometrica = 0;         ///< direct mode: the typed total head

    double altitude = 0;     ///< of the site, m
    double temperatura = 25; ///< of the water, °C

    Parametros parametros{};

    double comprimento(Trecho trecho) const { return comprimentos[static_cast<std::size_t>(trecho)]; }

    bool operator==(const Demanda&) const = default;
};

/// What the selection asks of the described installation's pipes (calculated mode). Each loss takes a flow
/// in m³/h and gives metres; given a memory, it writes its own lines there.
struct Hidraulica {
    /// The suction pipe with its fittings.
    std::function<double(double vazao, Memoria* memoria)> perdaSuccao;
    /// The discharge stretches whose length is above 0, added.
    std::function<double(double vazao, Memoria* memoria)> perdaRecalque;
    /// Some fitting gives the suction, or any discharge stretch, a length; without, heads get 5 % more.
    bool conexoesSuccao = false;
    bool conexoesRecalque = false;
    /// Pipe plus fittings, m: the suction, and the discharge stretches added.
    double comprimentoEquivalenteSuccao = 0;
    double comprimentoEquivalenteRecalque = 0;
    /// Internal diameters by `Trecho`, m; for the calculation memory.
    std::array<double, 4> diametros{};
};

} // namespace zirn::selecao
