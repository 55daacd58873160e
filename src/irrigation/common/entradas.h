#pragma once

#include "catalogue/agronomia.h"
#include "catalogue/cidades.h"
#include "irrigation/common/unidades.h"

#include "base/line_file.h"

#include <algorithm>
#include <vector>

// The inputs that sprinkler and drip designs have in common, in base units, with the values of a new design.

namespace zirn::irrigation {

/// Mains frequencies, Hz.
inline constexpr Named<int> frequencias[]{{50, same("50 Hz")}, {60, same("60 Hz")}};

enum class TipoFonte { Acude, Lago, Mina, Poco, Reservatorio, Rio };

inline constexpr Named<TipoFonte> tiposFonte[]{
    {TipoFonte::Acude, {"Açude", "Embalse"}},
    {TipoFonte::Lago, same("Lago")},
    {TipoFonte::Mina, {"Mina d´água", "Mina de agua"}},
    {TipoFonte::Poco, {"Poço", "Pozo"}},
    {TipoFonte::Reservatorio, {"Reservatório Artificial", "Reservatorio Artificial"}},
    {TipoFonte::Rio, {"Rio", "Río"}},
};

enum class Agua {
    SodioAlto,
    SodioBaixo,
    SodioMedio,
    Acida,
    Alcalina,
    Neutra,
    SalinidadeAlta,
    SalinidadeBaixa,
    SalinidadeMedia
};

/// The last two are not offered; only a project file brings them.
inline constexpr Named<Agua> tiposAgua[]{
    {Agua::SodioAlto, {"Concentração de Sódio alta", "Concentración de Sodio alta"}},
    {Agua::SodioBaixo, {"Concentração de Sódio baixa", "Concentración de Sodio baja"}},
    {Agua::SodioMedio, {"Concentração de Sódio média", "Concentración de Sodio media"}},
    {Agua::Acida, same("pH ácido")},
    {Agua::Alcalina, same("pH alcalino")},
    {Agua::Neutra, same("pH neutro")},
    {Agua::SalinidadeAlta, {"Salinidade alta", "Salinidad alta"}},
    {Agua::SalinidadeBaixa, {"Salinidade baixa", "Salinidad baja"}},
    {Agua::SalinidadeMedia, {"Salinidade média", "Salinidad media"}},
};

/// The advice on pump materials for a kind of water, under its heading: each statement on a line of its own.
inline constexpr Texto atencaoAgua{" ATENÇÃO:", " ATENCIÓN:"};
Texto avisoAgua(Agua agua);

inline constexpr Texto ventoCalmo{"Calmo até 7 km/h", "Calmo hasta 7 km/h"};

/// Where the water is pumped.
struct Local {
    int frequencia = 60; ///< Hz
    QString estado = cidadeGenerica().estado;
    QString municipio = cidadeGenerica().municipio;
    double altitude = 0;     ///< m
    double temperatura = 25; ///< highest of the water, °C
    ClasseVento vento{{ventoCalmo(Idioma::Portugues), ventoCalmo(Idioma::Espanhol)}, 0.9};
    TipoFonte fonte = TipoFonte::Rio;
    Agua agua = Agua::Neutra;

    void aplicarDadosCidade(const Cidade& cidade);

    bool operator==(const Local&) const = default;
};

/// The names under which a sprinkler design without a crop or a soil is shown and saved.
inline constexpr Texto culturaGenerica = same("GENÉRICA");
inline constexpr Texto soloGenerico = same("GENÉRICO");
/// The same for a drip design, which needs both.
inline constexpr Texto selecioneCultura{"Selecione o tipo de cultura ...",
                                        "Seleccione el tipo de plantación ..."};
inline constexpr Texto selecioneSolo{"Selecione o tipo de solo ...", "Seleccione el tipo de suelo ..."};

/// The values of the drip design alone keep their defaults in a sprinkler design.
struct DadosCultura {
    std::optional<Cultura> escolhida; ///< none: generic, or not chosen yet
    bool generica = false;            ///< the generic crop of a sprinkler design: chosen, with no agronomy
    double fatorFRC = 0;              ///< the crop coefficient
    double profundidadeRaizes = 0;    ///< cm
    UnidadeProfundidade unidadeProfundidade = UnidadeProfundidade::Centimetros;

    double espacamentoPlantas = 1; ///< m; drip
    double espacamentoRuas = 1;    ///< m; drip
    double diametroSombra = 1;     ///< m; drip
    int eficiencia = 90;           ///< of application, %; drip

    /// A crop, generic or not, was chosen.
    bool informada() const { return escolhida || generica; }

    /// Takes the crop's least coefficient and depth, the latter shown in cm. Null chooses none; the row named
    /// as the generic crop chooses none and marks the choice `generica`.
    void selecionarCultura(const Cultura* cultura);
    /// Takes the chosen crop's spacings, 1 m for one that it lacks, as their fields show them: in the unit of
    /// `fatorAltura` (shown units a metre) to two decimals, which the design then uses.
    void aplicarEspacamentos(double fatorAltura);
    /// Brings coefficient and depth into the crop's ranges, each then as its field shows it (the depth in its
    /// unit), to the field's five decimals; a depth whose nearest such figure lies outside the range takes
    /// the next one inside it.
    void limitar();

    bool operator==(const DadosCultura&) const = default;
};

/// What a design that the crop's root depth or factor of 0 stops advises, from what the window lets the user
/// do: a figure inside the crop's range where that reaches above 0; else, since the field is held to the
/// crop's range and the catalogue's crops are only ever added to, another crop, or this one added again with
/// its figure through the "Novo" beside the crop list, which then is the crop of that name.
Texto raizesZero(const DadosCultura& cultura);
Texto fatorCulturaZero(const DadosCultura& cultura);

inline constexpr int eficienciasAplicacao[]{80, 85, 90, 95};

/// Reference evapotranspiration, mm/day.
inline constexpr double evapotranspiracaoPadrao = 4.43;
inline constexpr double evapotranspiracaoMin = 2;
inline constexpr double evapotranspiracaoMax = 10;

/// What stands in place of a city: at first, and after a value was refused.
inline constexpr Texto valorPadrao{"VALOR PADRÃO", "VALOR ESTÁNDAR"};
inline constexpr Texto outros = same("Outros");

/// Soil and climate.
struct DadosSolo {
    std::optional<Solo> escolhido;    ///< none: generic, or not chosen yet
    bool generico = false;            ///< the generic soil of a sprinkler design
    double velocidadeInfiltracao = 0; ///< cm/h
    double densidadeAparente = 0;     ///< g/cm³
    double capacidadeCampo = 0;       ///< whole %
    double pontoMurcha = 0;           ///< whole %

    double evapotranspiracao = evapotranspiracaoPadrao;
    QString cidadeEvapotranspiracao; ///< a city or `outros`; empty for `valorPadrao`

    Bilingue textura;        ///< of a `FaixaMolhada`; drip
    Bilingue estratificacao; ///< of a `FaixaMolhada`; drip

    bool informado() const { return escolhido || generico; }

    /// Takes the soil's typical values. Null chooses none; the generic row chooses none and marks `generico`.
    void selecionarSolo(const Solo* solo);
    /// Brings the four values into the soil's ranges, each then to its field's five decimals.
    void limitar();
    /// The texture and stratification of a new drip design.
    void aplicarTexturaPadrao(const TabelasAgronomicas& tabelas, Idioma idioma);

    bool operator==(const DadosSolo&) const = default;
};

/// The distinct textures or stratifications, in the alphabetical order of `idioma`.
std::vector<Bilingue> nomesDistintos(const std::vector<FaixaMolhada>& faixas, Bilingue FaixaMolhada::*campo,
                                     Idioma idioma);

/// An end of a crop's range as its label shows it, to two decimals with the window's comma: "0,4", "1,15".
QString textoLimite(double valor);

/// A soil's range as a project file's line keeps it, with a point: "2.5 - 25".
QString textoFaixa(double min, double max);

/// The crop's root depths in the unit shown, as a project file's line keeps them: in centimetres the
/// catalogue's own text as it stands (" 25.4 -  50.8"), in any other unit the depths to four decimals
/// ("0,6562 - 1,3124").
QString textoFaixaProfundidade(const Cultura& cultura, UnidadeProfundidade unidade);

/// A range as its label shows it: each figure with the window's decimal comma (" 25,4 -  50,8", "2,5 - 25").
QString faixaNaTela(const QString& faixa);

/// Alphabetical order, whatever the case and the accents.
bool antes(const QString& a, const QString& b);

/// The hours a design works a day: some, and no more than a day has; its field takes five decimals.
inline constexpr double horasPorDiaMaxima = 24;
inline constexpr int casasHoras = 5;
constexpr bool horasInformadas(double horas)
{
    return horas > 0;
}
constexpr bool horasCabemNoDia(double horas)
{
    return horas <= horasPorDiaMaxima;
}
constexpr bool horasAdmitidas(double horas)
{
    return horasInformadas(horas) && horasCabemNoDia(horas);
}
/// What a run's check of the inputs says of more hours than a day has; none says the hours are missing.
inline constexpr Texto horasAlemDoDia{
    " Um dia tem 24 horas: a quantidade de horas trabalhadas por dia não pode ser MAIOR que 24.",
    " Un día tiene 24 horas: la cantidad de horas trabajadas por día no puede ser MAYOR que 24."};

inline constexpr double alturaRecalqueMaxima = 200; ///< m
inline constexpr double alturaSuccaoMaxima = 8;     ///< m

/// The plot and where the pump stands, all in metres.
struct Area {
    double largura = 0;
    double comprimento = 0;
    double comprimentoAdutora = 0; ///< from the pump to the plot
    double alturaRecalque = 0;
    double comprimentoSuccao = 0; ///< from the water to the pump
    double alturaSuccao = 0;

    double total() const { return largura * comprimento; }

    bool operator==(const Area&) const = default;
};

/// What the service mode may tune. No file stores it.
struct ParametrosSelecao {
    double acrescimoVazao = 30; ///< % above the design flow up to which a pump is listed
    int numeroModelos = 5;
    double tolerancia = 1; ///< % of the head within which pump and system count as met

    bool operator==(const ParametrosSelecao&) const = default;
};

/// What the hours field takes an empty text or a bare "0" for: one hour.
inline constexpr const char* horasEmBranco = "1";

/// How the design windows read the line of a number field whose unit is `vezes` the smallest unit its list
/// offers. A figure that the field can show, nine whole digits typed in any of its units and converted into
/// the line's, comes back whole, as the file keeps a converted figure; one beyond that no field shows, and
/// its line is refused (`figuraDaLinha`).
FormaCampo formaCampo(double vezes = 1);

/// The decimals that a design window's number field keeps of a figure typed with more.
inline constexpr int casasCampoDesenho = 5;
/// The decimals with which a chosen crop's spacings show in the unit of the window, and are taken.
inline constexpr int casasEspacamentoCultura = 2;

/// How the design windows read the line of a number field that has no unit: nine whole digits at most, since
/// no conversion gives it more, rounded to the field's decimals.
inline constexpr FormaCampo formaSemUnidade{digitosInteirosCampo, casasCampoDesenho};

/// A catalogue row's figure that a project file names is read as the catalogue editor's field for it takes
/// its text: nine whole digits typed in any unit that the editor offers for it, converted into the row's
/// unit; its decimals are the catalogue's, which apply when a row is put back. The editors take a pressure in
/// kgf/cm² or bar (a tenth of a metre of water), a small flow in m³/h (a thousand litres an hour) and a
/// diameter in metres, so that a row holds those figures up to these times the nine digits in its own unit;
/// its other figures, to the nine digits: `formaCampo(vezes × the line's factor)`.
inline constexpr double vezesPressaoCatalogo = 10;
inline constexpr double vezesVazaoCatalogo = 1000;
inline constexpr double vezesDiametroCatalogo = 1000;

/// A length or height line of a design file, written in the height unit shown, `fatorAltura` of them to the
/// metre: read as its field takes it (`formaCampo` of that unit), and taken in metres.
double lerComprimento(LineReader& linhas, double fatorAltura);

/// The hours a day as a project file writes them: a zero as the hours field shows a typed zero, "0.0",
/// since the field takes a bare "0", as an empty text, for one hour.
QString linhaHorasPorDia(double horas);

/// What an opening tells of a line whose figure the design takes otherwise than the file holds it, said with
/// the line as `LineReader::errorAtLine` names it; the design then asks at its close. A figure that its field
/// does not take (a count with a fraction, hours of none, a spacing of nothing), which the field's own
/// replaces; a crop's or a soil's figure beyond its range, which the nearest limit replaces.
inline constexpr Texto figuraNaoAceita{
    "O campo não aceita o valor desta linha do arquivo: o projeto aberto usa o valor que o campo mostra.",
    "El campo no acepta el valor de esta línea del archivo: el proyecto abierto usa el valor que el campo "
    "muestra."};
inline constexpr Texto figuraForaDaFaixa{
    "O valor desta linha do arquivo está fora da faixa da cultura ou do solo: o projeto aberto usa o limite "
    "mais próximo.",
    "El valor de esta línea del archivo está fuera del rango de la plantación o del suelo: el proyecto "
    "abierto usa el límite más cercano."};

/// Puts the line last read into `avisos`, told for `porque`, when the design takes its figure otherwise
/// (`trocada`): the line, its text and `agora`, the figure its field holds in its place, in the line's unit.
void dizerSeTrocada(std::vector<Error>& avisos, const LineReader& linhas, bool trocada, double agora,
                    const Texto& porque = figuraNaoAceita);

/// The hours a day of a project file's line, as the hours field takes its text: an empty line or a bare
/// "0" is `horasEmBranco`, "0.0" no hours; to the field's five decimals. A line that is no figure of the
/// field (a minus, more than its nine whole digits) is refused; one taken for one hour is told in `avisos`,
/// when given.
double lerHorasPorDia(LineReader& linhas, std::vector<Error>* avisos = nullptr);

/// The line of a whole-number field (a count, a whole percentage), rounded as the field rounds a figure
/// typed, halves to the even neighbour; a fraction so rounded is told in `avisos`, when given.
double lerInteiro(LineReader& linhas, std::vector<Error>* avisos, FormaCampo forma = formaSemUnidade);

/// The line of a crop's figure, its coefficient or its root depth (in the unit that `cultura` names, as
/// `forma` takes it), put into `cultura` as the line holds it; the window's check then holds it to the
/// crop's range. A chosen crop's range that puts another figure in its place is told in `avisos`, when
/// given; with no crop chosen the figure is none of a crop's, and choosing one replaces it.
void lerFiguraCultura(LineReader& linhas, DadosCultura& cultura, double DadosCultura::*figura,
                      std::vector<Error>* avisos, FormaCampo forma = formaSemUnidade);

/// The same for a soil's figure; its whole percentages (field capacity, wilting point) are read as
/// `lerInteiro` reads them, each line told once, for its fraction or for the soil's range.
void lerFiguraSolo(LineReader& linhas, DadosSolo& solo, double DadosSolo::*figura,
                   std::vector<Error>* avisos);

} // namespace zirn::irrigation
