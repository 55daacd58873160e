#pragma once

#include "platform/database.h"

namespace zirn {

/// A site of the city table. State and name together are its key: namesakes are common.
struct Cidade {
    QString estado; ///< a Brazilian state's two letters, or a country
    QString municipio;
    double maiorTemperatura = 0; ///< of the water, °C
    double altitude = 0;         ///< m
    bool doUsuario = false;      ///< registered by the user, who may delete it

    bool operator==(const Cidade&) const = default;
};

/// No inhabited place stands higher, m. The atmosphere's fit of the NPSH (hydraulics/npsh.h) falls to its
/// least near 8 600 m and rises past it, so that no figure above this may reach a calculation.
inline constexpr double altitudeMaxima = 6000;

/// What the user is told where an altitude above `altitudeMaxima` is typed or read; the limit is given in
/// both height units that the windows offer.
inline constexpr Texto tituloAltitude{"Aviso Altitude", "Aviso Altitud"};
inline constexpr Texto altitudeExcessiva{
    "A altitude informada está acima de qualquer local habitado. O valor máximo admitido é de 6000 metros "
    "(19686 pés).",
    "La altitud informada está por encima de cualquier lugar habitado. El valor máximo admitido es de 6000 "
    "metros (19686 pies)."};
/// The same where the height unit shown is neither of those: the message up to its limit, which
/// `limiteAltitudeEm` gives in that unit, and in metres after it.
inline constexpr Texto altitudeExcessivaAte{
    "A altitude informada está acima de qualquer local habitado. O valor máximo admitido é de ",
    "La altitud informada está por encima de cualquier lugar habitado. El valor máximo admitido es de "};
/// `altitudeMaxima` in a height unit of `fator` units a metre, named `unidade`, as the field shows it, and
/// in metres: "8534,88 PSI (6000 metros)."
QString limiteAltitudeEm(double fator, const QString& unidade);

/// Brings an altitude in metres down to `altitudeMaxima`; true when it was above.
constexpr bool limitarAltitude(double& altitude)
{
    if (!(altitude > altitudeMaxima))
        return false;
    altitude = altitudeMaxima;
    return true;
}

/// A site's altitude in metres as it stays where the window's height unit becomes one of `fator` shown
/// units a metre: converted to the thousandth that a city's whole metres give in any of them (850 m is
/// 2788,85 ft or 1209,108 PSI), so that a conversion shows and saves no binary tail.
double altitudeConvertida(double metros, double fator);

/// Water below it is ice, °C. The vapour pressure's fit (hydraulics/npsh.h) turns negative below it, which
/// would leave a pump more suction head than the atmosphere gives, so that no colder figure may reach a
/// calculation.
inline constexpr double temperaturaMinima = 0;

/// What the user is told where a water temperature below `temperaturaMinima` is typed or read; the limit is
/// given in both temperature units that the windows offer.
inline constexpr Texto tituloTemperaturaAgua = same("Aviso Temperatura");
inline constexpr Texto temperaturaCongelada{
    "A temperatura informada está abaixo do ponto de congelamento da água. O valor mínimo admitido é de 0 °C "
    "(32 °F).",
    "La temperatura informada está por debajo del punto de congelación del agua. El valor mínimo admitido es "
    "de 0 °C (32 °F)."};

/// Brings a water temperature in °C up to `temperaturaMinima`; true when it was below.
constexpr bool limitarTemperatura(double& celsius)
{
    if (!(celsius < temperaturaMinima))
        return false;
    celsius = temperaturaMinima;
    return true;
}

/// The site of a design that names none.
Cidade cidadeGenerica();

/// In stored order. In Spanish, without the Brazilian states.
Result<std::vector<Cidade>> carregarTabelaCidades(const Database& database, Idioma idioma);

/// The states and countries that have a city.
Result<QStringList> carregarListaEstados(const Database& database, Idioma idioma);

/// The states and countries under which a city can be registered.
Result<QStringList> carregarEstadosCadastro(const Database& database, Idioma idioma);

/// Makes the two views behind `carregarListaEstados`.
Status criarConsultasEstados(Database& database);

/// The last row with that key, or null.
const Cidade* findCidade(const std::vector<Cidade>& cidades, const QString& estado, const QString& municipio);

/// Adds the city as the user's, in place of any with its key.
Status gravarCidade(Database& database, const Cidade& cidade, Idioma idioma);

/// Deletes the user's rows with the city's key; the factory's stay.
Status excluirCidade(Database& database, const Cidade& cidade);

} // namespace zirn
