#include "selection/entradas.h"

namespace zirn::selecao {

namespace {

constexpr Bitola todas[]{Bitola::Mm25, Bitola::Mm32, Bitola::Mm40,  Bitola::Mm50, Bitola::Mm60,
                         Bitola::Mm75, Bitola::Mm85, Bitola::Mm110, Bitola::Mm140};

/// A submersible pump's outlet is 2" at the least; so is the well's pipe from 1 1/4".
constexpr std::span<const Bitola> desde(Bitola menor)
{
    return std::span<const Bitola>(todas).subspan(static_cast<std::size_t>(menor));
}

} // namespace

double Trecho::diametroInterno() const
{
    return temDiametroDigitado() ? diametroDigitado / 1000 : zirn::diametroInterno(bitola, material);
}

Bitola Trecho::bitolaConexoes() const
{
    return temDiametroDigitado() ? bitolaNominalMilimetros(diametroDigitado) : bitola;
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

Entradas restaurarPadroes(const Entradas& atuais)
{
    Entradas padrao;
    padrao.frequencia = atuais.frequencia;
    padrao.unidades = atuais.unidades;
    padrao.modo = atuais.modo;
    padrao.sistema = atuais.sistema;
    padrao.local = atuais.local;
    padrao.unidadePressao = pressaoDaAltura(atuais.unidades.altura);
    padrao.succao.bitola = bitolasAdmitidas(padrao.sistema, 0).front();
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
        escolhidas.local = Local{.estado = {}, .municipio = {}};
        break;
    case Sistema::Submersa:
        escolhidas.local.temperatura = Local{}.temperatura;
        break;
    }
    return restaurarPadroes(escolhidas);
}

} // namespace zirn::selecao
