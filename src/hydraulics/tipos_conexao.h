#pragma once

#include "hydraulics/tubos.h"

namespace zirn {

/// The fittings of the selection's palette, in its order, each by its code in the table of lengths.
enum class Conexao { C45, C90, J45, J90, LRS, RAA, RGL, RGA, SC, TPD, TSB, TSL, ULF, VPC, VRH, VRV };

struct DescricaoConexao {
    Conexao value;
    std::string_view codigo;
    Texto name;
    bool pvc = true; ///< made in PVC as well as in metal
    bool succao = true;
    bool recalque = true;
};

inline constexpr DescricaoConexao tiposConexao[]{
    {Conexao::C45, "C45", {"Curva de 45 Graus", "Curva de 45 Grados"}},
    {Conexao::C90, "C90", {"Curva de 90 Graus", "Curva de 90 Grados"}},
    {Conexao::J45, "J45", {"Joelho de 45 Graus", "Codo de 45 Grados"}},
    {Conexao::J90, "J90", {"Joelho de 90 Graus", "Codo de 90 Grados"}},
    {Conexao::LRS, "LRS", {"Luva de Redução", "Guante de Reducción"}},
    {Conexao::RAA, "RAA", {"Registro de Ângulo", "Registro de Ángulo"}, false},
    {Conexao::RGL, "RGL", {"Registro Gaveta", "Registro Cajón"}},
    {Conexao::RGA, "RGA", same("Registro Globo"), false},
    {Conexao::SC, "SC", {"Saída de Canalização", "Salida de Canalización"}, true, false, true},
    {Conexao::TPD, "TPD", {"T Passagem Direta", "T Pasaje Directo"}},
    {Conexao::TSB, "TSB", {"T Saída Bilateral", "T Salida Bilateral"}},
    {Conexao::TSL, "TSL", {"T Saída Lateral", "T Salida Lateral"}},
    {Conexao::ULF, "ULF", {"União", "Unión"}},
    {Conexao::VPC, "VPC", {"Válvula de Pé com Crivo", "Válvula de Pie con Criba"}, true, true, false},
    {Conexao::VRH, "VRH", {"Válvula de Retenção Horizontal", "Válvula de Retención Horizontal"}, false},
    {Conexao::VRV, "VRV", {"Válvula de Retenção Vertical", "Válvula de Retención Vertical"}, false},
};

/// A kind of fitting in one material.
struct Peca {
    Conexao tipo = Conexao::C45;
    TipoMaterial material = TipoMaterial::PVC;

    /// As lists and files have it: "Curva de 90 Graus (PVC)".
    QString nome(Idioma idioma) const;

    bool operator==(const Peca&) const = default;
};

/// The piece with that name in either language, whatever its case.
std::optional<Peca> reconhecerPeca(const QString& nome);

} // namespace zirn
