#pragma once

#include "platform/database.h"

#include <array>

namespace zirn {

/// Where a head curve holds: m³/h and m.
struct Limites {
    double vazaoMin = 0;
    double vazaoMax = 0;
    double alturaMin = 0;
    double alturaMax = 0;
};

/// Coefficients of a polynomial in the flow (m³/h), highest power first.
template <std::size_t Degree>
using Coeficientes = std::array<double, Degree + 1>;

template <std::size_t Degree>
struct TrechoCurva {
    Limites limites;
    Coeficientes<Degree> coeficientes{};
};

/// Which members hold the head curve; the numbers are the catalogue's codes.
enum class Equacao { Desconhecida = 0, Quadratica = 12, Cubica = 13, Quartica = 14, TresSegmentos = 32 };

/// The injector depths of a jet pump's five curves, m.
inline constexpr std::array profundidadesInjetor{2, 4, 6, 8, 10};

/// One row of the pump catalogue: a model with one motor and one mains frequency.
struct ModeloBomba {
    QString tipo; ///< family code, "FAM01" to "FAM17"
    QString tabela;
    QString familia; ///< series name
    QString modelo;
    QString codigoProduto;
    QString codigoFamilia; ///< base name of the curve sheet
    QString codigoSelecao; ///< "1" surface, "4" and "5" well
    int codigoModelo = 0;  ///< finds the pictures and the data sheet

    QString textoPotencia; ///< motor power as catalogued, with a point
    double potenciaCv = 0;
    QString potenciaProcel;
    int frequenciaHz = 0; ///< 0 for an engine
    QString rotacao;      ///< rpm
    QString monofasico;   ///< "X", "-" or empty
    QString trifasico;

    QString bitSuccao; ///< inches
    QString bitRecalque;
    QString bitRetorno;
    QString textoDiametroRotor; ///< as catalogued, which need not be a number
    double diametroRotor = 0;   ///< mm; 0 when not given
    double diametroRotorMin = 0;
    double diametroRotorMax = 0;

    std::optional<double> tipoAgua;
    int tipoFamilia = 0;
    int alturaMaximaSuccao = 0; ///< m
    double diametroSolido = 0;  ///< mm

    Equacao equacao = Equacao::Desconhecida;
    Limites limitesB1; ///< of the three single-polynomial forms
    Coeficientes<2> quadratica{};
    Coeficientes<3> cubica{};
    Coeficientes<4> quartica{};
    std::array<TrechoCurva<2>, 3> segmentos{}; ///< A, B and C
    std::array<TrechoCurva<3>, profundidadesInjetor.size()> injetor{};

    Coeficientes<3> potenciaEixo{}; ///< cv
    Coeficientes<2> npsh{};         ///< m
    Coeficientes<4> rendimento{};   ///< %
};

inline constexpr auto tabelaBombas = "TABELA NOVOS COEFICIENTES";

/// The whole catalogue in stored order, or none of it.
Result<std::vector<ModeloBomba>> carregarBombas(const Database& database);

/// Calls `visit(fieldName, member)` for each limit and coefficient of `bomba`. It is the one list of these
/// 89 fields, for whoever reads or writes the table.
void forEachCurveField(ModeloBomba& bomba, const std::function<void(const std::string&, double&)>& visit);

} // namespace zirn
