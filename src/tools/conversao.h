#pragma once

#include "base/texto.h"

#include <vector>

// The unit converter's quantities, units and pairs.

namespace zirn::tools {

enum class Grandeza { Area, Comprimento, Peso, Potencia, Pressao, Temperatura, Vazao, Velocidade, Volume };

struct LinhaGrandeza {
    Grandeza value;
    Texto name;
    const char* key; ///< ends the names of its button and its menu entry
    const char* shortcut;
};

inline constexpr LinhaGrandeza grandezas[]{
    {Grandeza::Area, same("Área"), "Area", "Ctrl+E"},
    {Grandeza::Comprimento, {"Comprimento", "Largo"}, "Comprimento", "Ctrl+C"},
    {Grandeza::Peso, same("Peso"), "Peso", "Ctrl+P"},
    {Grandeza::Potencia, {"Potência", "Potencia"}, "Potencia", "Ctrl+O"},
    {Grandeza::Pressao, {"Pressão", "Presión"}, "Pressao", "Ctrl+S"},
    {Grandeza::Temperatura, same("Temperatura"), "Temperatura", "Ctrl+T"},
    {Grandeza::Vazao, {"Vazão", "Caudal"}, "Vazao", "Ctrl+V"},
    {Grandeza::Velocidade, {"Velocidade", "Velocidad"}, "Velocidade", "Ctrl+D"},
    {Grandeza::Volume, {"Volume", "Volumen"}, "Volume", "Ctrl+U"},
};

struct UnidadeConversor {
    Grandeza grandeza;
    Texto nome;
    std::string_view simbolo;

    bool operator==(const UnidadeConversor&) const = default;
};

std::vector<UnidadeConversor> unidadesDe(Grandeza grandeza);

/// The units that `origem` converts to.
std::vector<UnidadeConversor> listarUnidadesDestino(const UnidadeConversor& origem);

/// Nothing when the two are not a pair.
std::optional<double> converterUnidade(double valor, const UnidadeConversor& de,
                                       const UnidadeConversor& para);

/// The symbol that `unidade` shows beside `outra`.
QString simboloNoPar(const UnidadeConversor& unidade, const UnidadeConversor& outra);

} // namespace zirn::tools
