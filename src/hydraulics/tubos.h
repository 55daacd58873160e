#pragma once

#include "base/texto.h"

#include <span>

// The vocabulary of pipes: materials, nominal gauges, and the classes and sizes of blue PVC.

namespace zirn {

/// Picks the column of the gauge and fittings tables, and the loss formula.
enum class TipoMaterial { PVC, Metal };

inline constexpr Named<TipoMaterial> tiposMaterial[]{
    {TipoMaterial::PVC, same("PVC")},
    {TipoMaterial::Metal, {"METAL", "HIERRO"}},
};

enum class MaterialTubo { PVCAzul, PVCBranco, PVCMarrom, MangueiraPreta, FerroFundido, AcoGalvanizado };

inline constexpr Named<MaterialTubo> materiaisTubo[]{
    {MaterialTubo::PVCAzul, same("PVC Azul")},
    {MaterialTubo::PVCBranco, {"PVC Branco", "PVC Blanco"}},
    {MaterialTubo::PVCMarrom, {"PVC Marrom", "PVC Marrón"}},
    {MaterialTubo::MangueiraPreta, {"Mangueira Preta", "Manguera Negra"}},
    {MaterialTubo::FerroFundido, {"Ferro Fundido", "Hierro Fundido"}},
    {MaterialTubo::AcoGalvanizado, {"Aço Galvanizado", "Acero Galvanizado"}},
};

/// Galvanised steel is not offered in Spanish.
constexpr std::span<const Named<MaterialTubo>> materiaisOferecidos(Idioma idioma)
{
    return {materiaisTubo, std::size(materiaisTubo) - (idioma == Idioma::Espanhol ? 1 : 0)};
}

constexpr TipoMaterial tipoMaterial(MaterialTubo material)
{
    const bool metal = material == MaterialTubo::FerroFundido || material == MaterialTubo::AcoGalvanizado;
    return metal ? TipoMaterial::Metal : TipoMaterial::PVC;
}

/// A nominal gauge, by its size in millimetres; smallest first.
enum class Bitola { Mm25, Mm32, Mm40, Mm50, Mm60, Mm75, Mm85, Mm110, Mm140 };

struct LinhaBitola {
    Bitola value;
    Texto name; ///< in inches
    int milimetros;
    double internoPvc;   ///< mm
    double internoMetal; ///< mm
    double vazaoMaxima;  ///< m³/h up to which the gauge is suggested for a discharge pipe
};

inline constexpr LinhaBitola tabelaBitolas[]{
    {Bitola::Mm25, same("3/4"), 25, 20.7, 21.6, 1},     {Bitola::Mm32, same("1"), 32, 26.2, 27.0, 2.5},
    {Bitola::Mm40, same("1 1/4"), 40, 34.6, 35.7, 5.5}, {Bitola::Mm50, same("1 1/2"), 50, 39.2, 41.6, 8},
    {Bitola::Mm60, same("2"), 60, 50.6, 52.8, 14},      {Bitola::Mm75, same("2 1/2"), 75, 66.1, 68.6, 30},
    {Bitola::Mm85, same("3"), 85, 78.7, 80.8, 55},      {Bitola::Mm110, same("4"), 110, 103.1, 105.3, 100},
    {Bitola::Mm140, same("5"), 140, 128.3, 129.7, 1e9},
};

QString textoPolegadas(Bitola bitola);
QString textoMilimetros(Bitola bitola);
std::optional<Bitola> bitolaPorPolegadas(const QString& text);
std::optional<Bitola> bitolaPorMilimetros(const QString& text);

/// The bore, m.
double diametroInterno(Bitola bitola, TipoMaterial material);

/// The discharge gauge for a flow in m³/h.
Bitola bitolaPorVazao(double vazao);
/// One size larger; the largest stays.
Bitola bitolaAcima(Bitola bitola);
/// The smallest gauge whose nominal size is not below a diameter in mm; else the largest.
Bitola bitolaNominalMilimetros(double diametro);

enum class ClassePressao { PN40, PN80, PN125 };

inline constexpr Named<ClassePressao> classesPressao[]{
    {ClassePressao::PN40, same("PN 40")},
    {ClassePressao::PN80, same("PN 80")},
    {ClassePressao::PN125, same("PN 125")},
};

enum class DN { DN35, DN50, DN75, DN100, DN125 };

struct LinhaDN {
    DN value;
    Texto name;
    Bitola bitola; ///< the gauge whose nominal size is this pipe's outside diameter
};

inline constexpr LinhaDN diametrosNominais[]{
    {DN::DN35, same("DN 35"), Bitola::Mm50},    {DN::DN50, same("DN 50"), Bitola::Mm60},
    {DN::DN75, same("DN 75"), Bitola::Mm85},    {DN::DN100, same("DN 100"), Bitola::Mm110},
    {DN::DN125, same("DN 125"), Bitola::Mm140},
};

/// One blue-PVC pipe that is made.
struct TuboAzul {
    ClassePressao classe;
    DN dn;
    double vazaoMin; ///< l/h
    double vazaoMax; ///< l/h
    double a, b, c;  ///< loss per 100 m = a·Q² + b·Q − c, Q in m³/h
};

/// The pipes of a class, smallest first.
std::span<const TuboAzul> tubosAzuis(ClassePressao classe);
/// Null when the class has no such size.
const TuboAzul* findTuboAzul(ClassePressao classe, DN dn);

/// The smallest size of the class that carries a flow in m³/h.
std::optional<DN> dnPorVazao(ClassePressao classe, double vazao);
/// The outside diameter, mm.
int milimetrosPorDN(DN dn);
/// "PN 80/DN 50".
QString textoClasseDN(ClassePressao classe, DN dn);

/// The pipe of a line. Blue PVC is sized by class and DN, every other material by gauge.
struct Tubo {
    MaterialTubo material = MaterialTubo::PVCAzul;
    Bitola bitola = Bitola::Mm60;
    ClassePressao classe = ClassePressao::PN80;
    DN dn = DN::DN50;

    bool azul() const { return material == MaterialTubo::PVCAzul; }
    /// What the formulas take, m: the bore, or the outside diameter of blue PVC.
    double diametro() const;
    /// "60", or "PN 80/DN 50".
    QString textoDiametro() const;

    /// Ignores the size that the material does not use.
    bool operator==(const Tubo& other) const;
};

} // namespace zirn
