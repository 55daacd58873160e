/*
 * Maps a model code to its picture and data-sheet paths, builds a row's curve-sheet path, and
 * checks a suction height against the limits of particular models. Both tables are constant, so
 * the functions keep no state and can be called in any order. The picture and data-sheet functions
 * share one lookup, whose null result they pass on as an empty optional. Paths are only composed
 * here, without looking for the files.
 */
#include "catalogue/modelos.h"

#include <algorithm>
#include <limits>

namespace zirn {

namespace {

struct ArquivosModelo {
    int codigo;
    const char* foto;
    const char* ficha;
};

// Codes may share a picture and still have their own data sheet: 11 and 12 both show CH but open
// CH5 and CH10.
constexpr ArquivosModelo arquivosModelos[]{
    {1, "CM", "CM"},    {2, "CR", "CR"},    {3, "MN", "MN"},  {4, "NF", "NF"},  {5, "AE", "AE"},
    {6, "JT", "JT"},    {7, "MV", "MV"},    {8, "ME", "ME"},  {9, "MA", "MA"},  {10, "RA", "RA"},
    {11, "CH", "CH5"},  {12, "CH", "CH10"}, {13, "PR", "PR"}, {14, "IN", "IN"}, {15, "DR", "DR5"},
    {16, "DR", "DR20"}, {17, "ES", "ES50"}, {21, "GC", "GC"}, {22, "MG", "MG"}, {23, "MD", "MD"},
    {24, "MD", "MT"},   {25, "GC", "GA"},   {26, "VT", "VT"}, {27, "GJ", "GJ"}, {51, "SP", "SP4"},
    {52, "SP", "SP6"},
};

/// The suction heights at which a model may work, m.
struct LimiteSuccao {
    const char* modelo;
    double minima;
    double maxima;
};

// `lowest()` is the most negative double; `min()` would be the smallest positive one and would
// refuse heights of 0 and below.
constexpr double semMinima = std::numeric_limits<double>::lowest();

constexpr LimiteSuccao limitesSuccaoModelo[]{
    // Boosters stand in line with the pipe that feeds them.
    {"PR-02", 0, 0},
    {"PR-03", 0, 0},
    {"PR-05", 0, 0},
    {"PR-08", 0, 0},
    {"PR-12", 0, 0},
    // An open impeller lifts less the wider it is.
    {"RA-75", semMinima, 1},
    {"RA-48", semMinima, 3},
    {"RA-28", semMinima, 6},
    {"RA-16", semMinima, 7},
};

const ArquivosModelo* findArquivos(int codigoModelo)
{
    const auto found = std::ranges::find(arquivosModelos, codigoModelo, &ArquivosModelo::codigo);
    return found == std::end(arquivosModelos) ? nullptr : found;
}

} // namespace

std::optional<FotosModelo> arquivosFotoModelo(int codigoModelo)
{
    const ArquivosModelo* arquivos = findArquivos(codigoModelo);
    if (!arquivos)
        return std::nullopt;
    const QString nome = arquivos->foto;
    return FotosModelo{"Modelos/" + nome + ".JPG", "Modelos/F_" + nome + ".JPG"};
}

std::optional<QString> nomeFichaTecnica(int codigoModelo)
{
    const ArquivosModelo* arquivos = findArquivos(codigoModelo);
    return arquivos ? std::optional<QString>(arquivos->ficha) : std::nullopt;
}

std::optional<QString> arquivoFichaTecnica(int codigoModelo)
{
    const std::optional<QString> nome = nomeFichaTecnica(codigoModelo);
    return nome ? std::optional<QString>("WEBS/CATALOGO/PORTUGUES/FICHA/" + *nome + ".PDF") : std::nullopt;
}

QString arquivoFolhaCurva(const ModeloBomba& bomba)
{
    return QString("WEBS/CATALOGO/PORTUGUES/Curvas/%1HZ/%2.PDF")
        .arg(bomba.frequenciaHz)
        .arg(bomba.codigoFamilia);
}

// A model without a row passes at every height. Both ends are allowed: RA-48 passes at 3 and fails
// at 3.1, while PR-02 passes only at 0.
bool admiteAlturaSuccao(const QString& modelo, double alturaSuccao)
{
    return std::ranges::none_of(limitesSuccaoModelo, [&](const LimiteSuccao& limite) {
        return modelo == QLatin1String(limite.modelo) &&
               (alturaSuccao < limite.minima || alturaSuccao > limite.maxima);
    });
}

} // namespace zirn
