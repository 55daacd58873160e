#pragma once

#include "base/texto.h"
#include "platform/database.h"

// The five tables of emitters and tubes that the user may change, and the one store behind them.

namespace zirn {

enum class TipoAspersor { Aspersor, Canhao, MiniCanhao };
enum class Bocal { Anel, Conico };
enum class Montagem { Quadrado, Triangulo };

// A sprinkler's row holds each of these terms in both languages.
inline constexpr Named<TipoAspersor> tiposAspersor[]{
    {TipoAspersor::Aspersor, same("Aspersor")},
    {TipoAspersor::Canhao, {"Canhão", "Cañón"}},
    {TipoAspersor::MiniCanhao, {"Mini-Canhão", "Mini Cañón"}},
};
inline constexpr Named<Bocal> bocais[]{
    {Bocal::Anel, {"ANEL", "ANILLO"}},
    {Bocal::Conico, {"CÔNICO", "CÓNICO"}},
};
inline constexpr Named<Montagem> montagens[]{
    {Montagem::Quadrado, {"QUADRADO", "CUADRADO"}},
    {Montagem::Triangulo, {"TRIÂNGULO", "TRIÁNGULO"}},
};

/// One operating point of a sprinkler, mini-gun or gun. `obs` and `codigo` start as a user's record has them.
struct Aspersor {
    qint64 id = 0;
    QString marca;
    QString modelo;
    TipoAspersor tipo = TipoAspersor::Aspersor;
    Bocal bocal = Bocal::Anel;
    Montagem montagem = Montagem::Quadrado;
    QString bocalXBico = "0x0"; ///< the two nozzle diameters, mm
    double pressao = 0;         ///< m c.a.
    double alcance = 0;         ///< throw radius, m
    double vazao = 0;           ///< m³/h
    double precipitacao = 0;    ///< mm/h
    double espacamentoA = 0;    ///< along a line, m
    double espacamentoL = 0;    ///< between lines, m
    double areaIrrigada = 0;    ///< m²
    QString obs = "X";
    int codigo = 4; ///< the model offers: 1 ring and square only, 2 also conic, 3 also triangle, 4 all

    bool operator==(const Aspersor&) const = default;
};

struct MicroAspersor {
    qint64 id = 0;
    QString marca;
    QString modelo;
    Bilingue corBocal;
    double pressao = 0;         ///< m c.a.
    double vazao = 0;           ///< l/h
    double diametroBocal = 0;   ///< mm
    double diametroMolhado = 0; ///< m

    bool operator==(const MicroAspersor&) const = default;
};

/// An on-line dripper, which is fitted onto a `TuboLateral`.
struct Gotejador {
    qint64 id = 0;
    QString marca;
    QString modelo;
    double vazao = 0;   ///< l/h
    double pressao = 0; ///< m c.a.

    bool operator==(const Gotejador&) const = default;
};

/// A drip tube with its emitters built in.
struct TuboGotejador {
    qint64 id = 0;
    QString marca;
    QString modelo;
    double diametroNominal = 0;   ///< mm
    double diametroInterno = 0;   ///< mm
    double vazao = 0;             ///< of one emitter, l/h
    double espacamento = 0;       ///< between emitters, m
    double pressao = 0;           ///< m c.a.
    double comprimentoMaximo = 0; ///< recommended for a lateral, m

    bool operator==(const TuboGotejador&) const = default;
};

/// A plain tube for on-line drippers.
struct TuboLateral {
    qint64 id = 0;
    QString marca;
    QString modelo;
    double diametroNominal = 0; ///< mm
    double diametroInterno = 0; ///< mm
    double vazao = 0;           ///< l/h
    double pressao = 0;         ///< rated, m c.a.; 0 when the range below holds instead
    double pressaoMinima = 0;
    double pressaoMaxima = 0;

    bool operator==(const TuboLateral&) const = default;
};

/// The figures of a drip row without which no design can use it, asked for in the words of the design's own
/// input check: a dripper's flow and pressure, a tube's internal diameter, flow and pressure.
inline constexpr Texto faltaDiametroInterno{" É preciso informar o Diâmetro Interno.",
                                            " Es preciso informar el Diámetro Interno."};
inline constexpr Texto faltaVazaoGotejo{" É preciso informar a Vazão.", " Es preciso informar el Caudal."};
inline constexpr Texto faltaPressaoGotejo{" É preciso informar a Pressão.",
                                          " Es preciso informar la Presión."};
inline constexpr Texto tituloFaltaGotejo{"Aviso Entrada de Dados", "Aviso entrada de datos"};

/// What a row holds now that it no longer holds what an editor loaded: another window or another copy of
/// the program changed it, or the file was replaced. The fields are those in which the two differ.
template <class Registro>
struct RegistroMudado {
    Registro atual;
    QStringList campos;
};

/// Nothing once written; else what the row holds now, and nothing was written.
template <class Registro>
using Conferido = Result<std::optional<RegistroMudado<Registro>>>;

/// The table of one of the five records above. A write is whole or leaves the table as it was.
template <class Registro>
struct TabelaCatalogo {
    /// In stored order: a new row comes last. A sprinkler whose terms are known in neither language is left
    /// out, as no list could offer it.
    static Result<std::vector<Registro>> carregar(const Database& database);

    /// Stores the record as it is, but for its `id`, and gives the new one. Keys are never reused.
    static Result<qint64> inserir(Database& database, const Registro& registro);

    /// Writes over, or deletes, the row of the key of `carregado` while that row still holds `carregado`, as
    /// an editor read it. Both fail when no row has that key.
    static Conferido<Registro> alterarRegistroPorID(Database& database, const Registro& registro,
                                                    const Registro& carregado);
    static Conferido<Registro> excluirRegistroPorID(Database& database, const Registro& carregado);

    /// Replaces every row, the user's too, with those of the factory copy, under new keys.
    static Status restaurarTabelaOriginal(Database& database);
};

/// The values of a text member, each once, in order of first appearance.
template <class Registro>
QStringList distintos(const std::vector<Registro>& registros, QString Registro::*campo)
{
    QStringList textos;
    for (const Registro& registro : registros)
        textos << registro.*campo;
    textos.removeDuplicates();
    return textos;
}

/// Both names of the nozzle colour that `idioma` calls `cor`, from the last row that has it under two
/// names, else the last that has it. An unknown colour keeps its one name in both languages.
Bilingue traduzirCorBocal(const std::vector<MicroAspersor>& catalogo, const QString& cor, Idioma idioma);

} // namespace zirn
