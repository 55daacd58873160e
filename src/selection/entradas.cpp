/*
 * Settles which water kinds, solids classes and pipe gauges each pumping system admits, and builds
 * the inputs that follow from a choice or a reset. A choice of mode or system decides the site
 * first and then hands over to the reset, which starts from new inputs and carries a few settings
 * across. The reset takes the front of the class and gauge lists, so each list needs at least one
 * entry, with its default first.
 */
#include "selection/entradas.h"

#include "base/rounding.h"

#include <cmath>

namespace zirn::selecao {

namespace {

// The position of a gauge here must equal the value of its enumerator, because `desde` uses that
// value as an offset; a gauge out of order would shift where the shorter lists start.
constexpr Bitola todas[]{Bitola::Mm25, Bitola::Mm32, Bitola::Mm40,  Bitola::Mm50, Bitola::Mm60,
                         Bitola::Mm75, Bitola::Mm85, Bitola::Mm110, Bitola::Mm140};

/// A submersible pump's outlet is 2" at the least; so is the well's pipe from 1 1/4".
constexpr std::span<const Bitola> desde(Bitola menor)
{
    return std::span<const Bitola>(todas).subspan(static_cast<std::size_t>(menor));
}

} // namespace

double Entradas::succaoManometricaNosLimites() const
{
    if (unidades.altura == UnidadeAltura::Metros)
        return roundTo(alturaManometricaSuccao, 1);
    const double fator = unidades.deAltura().factor;
    // In feet, at about 3.2808 per metre, 6 m shows as 19.69 ft, which reads back as 6.0015 m. A
    // typed 19.69 ft therefore counts as 6 m, while 19.70 ft (6.0046 m) lies above the shown
    // figure and is returned unchanged.
    const double metro = std::floor(alturaManometricaSuccao);
    const double mostrado = roundTo(metro * fator, 2) / fator;
    // The fifteen digits of a file's figure aside: the limit as shown, written and read back, passes again.
    const bool noMetro = alturaManometricaSuccao - mostrado <= 1e-12 * std::max(1.0, std::abs(mostrado));
    return alturaManometricaSuccao > metro && noMetro ? metro : alturaManometricaSuccao;
}

std::vector<int> tiposAguaOferecidos(const Catalogo& catalogo, Sistema sistema)
{
    switch (sistema) {
    case Sistema::Submersivel:
        return catalogo.tiposAguaSubmersivel.empty() ? std::vector<int>{} : std::vector<int>{aguaLimpa};
    case Sistema::Submersa:
        return {aguaLimpa};
    case Sistema::Horizontal:
        break;
    }
    std::vector<int> tipos;
    // The codes run from 1 to the smaller of 3 and the number of rows: a table of two rows offers
    // 1 and 2, an empty one nothing.
    for (int tipo = aguaLimpa;
         tipo <= std::min<int>(aguaChorume, static_cast<int>(catalogo.tiposAguaNormal.size())); ++tipo)
        tipos.push_back(tipo);
    return tipos;
}

QString nomeAgua(const Catalogo& catalogo, Sistema sistema, int tipo, Idioma idioma)
{
    if (sistema == Sistema::Submersa)
        return aguaSemParticulas(idioma);
    const std::vector<Bilingue>& tabela =
        sistema == Sistema::Submersivel ? catalogo.tiposAguaSubmersivel : catalogo.tiposAguaNormal;
    // Code 1 is row 0. A code of 0 wraps to a huge unsigned row, but the test of the code comes
    // before the lookup and gives an empty name.
    const auto linha = static_cast<std::size_t>(tipo - 1);
    return tipo >= 1 && linha < tabela.size() ? tabela[linha](idioma) : QString();
}

std::optional<int> tipoAguaNomeado(const Catalogo& catalogo, Sistema sistema, const QString& nome)
{
    for (const int tipo : tiposAguaOferecidos(catalogo, sistema))
        if (sameText(nome, nomeAgua(catalogo, sistema, tipo, Idioma::Portugues)) ||
            sameText(nome, nomeAgua(catalogo, sistema, tipo, Idioma::Espanhol)))
            return tipo;
    return std::nullopt;
}

void Local::aplicarCidade(const Cidade& cidade)
{
    estado = cidade.estado;
    municipio = cidade.municipio;
    altitude = cidade.altitude;
    temperatura = cidade.maiorTemperatura;
}

std::span<const Bitola> bitolasAdmitidas(Sistema sistema, int trecho)
{
    switch (sistema) {
    case Sistema::Submersivel:
        return desde(Bitola::Mm60);
    case Sistema::Submersa:
        return trecho == 1 ? desde(Bitola::Mm40) : desde(Bitola::Mm25);
    case Sistema::Horizontal:
        break;
    }
    return todas;
}

std::vector<double> classesOferecidas(Sistema sistema, int tipoAgua, int frequencia)
{
    // The water kind plays no part for the submersible pump: its code 1 starts at 5 mm, where the
    // same code elsewhere gives 0.
    if (sistema == Sistema::Submersivel)
        return {5, 20, 50};
    if (sistema == Sistema::Submersa || tipoAgua == aguaLimpa)
        return {0};
    if (tipoAgua == aguaParticulas)
        return frequencia == 60 ? std::vector<double>{2.5, 4, 5, 10} : std::vector<double>{2.5};
    return {5, 10};
}

void escolherAgua(Entradas& entradas, int tipoAgua)
{
    entradas.tipoAgua = tipoAgua;
    entradas.solidos = classesOferecidas(entradas.sistema, tipoAgua, entradas.frequencia).front();
}

Entradas restaurarPadroes(const Entradas& atuais)
{
    Entradas padrao;
    padrao.frequencia = atuais.frequencia;
    padrao.unidades = atuais.unidades;
    padrao.modo = atuais.modo;
    padrao.sistema = atuais.sistema;
    padrao.local = atuais.local;
    escolherAgua(padrao, aguaLimpa);
    padrao.unidadePressao = pressaoDaAltura(atuais.unidades.altura);
    padrao.succao.bitola = bitolasAdmitidas(padrao.sistema, 0).front();
    // Stretch i of the discharge is number i + 1 for `bitolasAdmitidas`, where 0 is the suction;
    // the well thus gets 40, 25 and 25 mm.
    for (int i = 0; i < 3; ++i)
        padrao.recalque[static_cast<std::size_t>(i)].bitola = bitolasAdmitidas(padrao.sistema, i + 1).front();
    if (padrao.sistema == Sistema::Submersa)
        padrao.recalque[0].material = TipoMaterial::Metal;
    return padrao;
}

Entradas escolherSistema(const Entradas& atuais, Modo modo, Sistema sistema)
{
    Entradas escolhidas = atuais;
    escolhidas.modo = modo;
    escolhidas.sistema = modo == Modo::Direta && sistema == Sistema::Submersa ? Sistema::Horizontal : sistema;
    switch (escolhidas.sistema) {
    case Sistema::Horizontal:
        escolhidas.local = Local{};
        break;
    case Sistema::Submersivel:
        // Only the two names are emptied: altitude and temperature still take the generic city's
        // figures from their member initializers.
        escolhidas.local = Local{.estado = {}, .municipio = {}};
        break;
    case Sistema::Submersa:
        escolhidas.local.temperatura = Local{}.temperatura;
        break;
    }
    return restaurarPadroes(escolhidas);
}

} // namespace zirn::selecao
