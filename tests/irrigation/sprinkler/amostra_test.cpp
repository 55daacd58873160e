/*
 * Takes a design through the whole calculation, from the tables of the sample data to the pumps
 * and the summary, once for each system. Amostra loads the tables and builds the inputs from their
 * rows; the test passes both to calcularProjetoAspersao and checks that each stage left a usable
 * result.
 */
#include "irrigation/sprinkler/resumo.h"

#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using zirn::test::must;

/// A design made of the sample data folder's own tables, as the window would make it.
struct Amostra {
    // Stays the first member: members are initialised in the order of their declaration, and the
    // tables below are loaded from its database.
    zirn::test::SampleData dados;
    const Catalogo& catalogo = zirn::test::sampleCatalogue();
    const TabelasAgronomicas agronomicas = must(carregarTabelasAgronomicas(dados.database));
    const TabelasConexoes conexoes = must(carregarTabelasConexoes(dados.database));
    const std::vector<Aspersor> aspersores = must(TabelaCatalogo<Aspersor>::carregar(dados.database));
    const std::vector<MicroAspersor> micros = must(TabelaCatalogo<MicroAspersor>::carregar(dados.database));

    TabelasAspersao tabelas() const { return tabelasAspersao(catalogo, agronomicas, conexoes); }

    EntradasAspersao entradas(Sistema sistema) const
    {
        EntradasAspersao e;
        e.sistema = sistema;
        e.tipoEmissor = sistema == Sistema::Aspersao ? TipoEmissor::Aspersor : TipoEmissor::Microaspersor;
        // Takes the second record of the table; at() throws if the sample data has fewer.
        e.cultura.selecionarCultura(&agronomicas.culturas.at(1));
        e.solo.selecionarSolo(&agronomicas.solos.at(1));
        e.area = {.largura = 60,
                  .comprimento = 120,
                  .comprimentoAdutora = 80,
                  .alturaRecalque = 8,
                  .comprimentoSuccao = 6,
                  .alturaSuccao = 2};
        e.distanciaMicroaspersores = 4;
        e.distanciaEntreLinhas = 6;
        e.lateraisDigitadas = sistema == Sistema::Aspersao ? 2 : 30;
        // Gives each stretch of pipe the fittings of its assembly kit that suit the design's
        // characteristic, in the diameter of the stretch's own pipe. Characteristic and pipes are
        // not set here, so both are the defaults of EntradasAspersao.
        for (const TipoLinha trecho : tiposLinha)
            for (const ItemKit& item : conexoes.kits.at(static_cast<std::size_t>(trecho)))
                if (item.tipo == tipoKit(e.caracteristica))
                    e.linha(trecho).conexoes.push_back(
                        {item.codigo, e.linha(trecho).tubo.textoDiametro(), item.quantidade});
        if (sistema == Sistema::Aspersao)
            e.aspersor = *std::ranges::find_if(aspersores, [](const Aspersor& a) {
                // The first match in table order is used; the type check leaves out the other
                // kinds of emitter, such as guns.
                return a.tipo == TipoAspersor::Aspersor && a.vazao >= 1.5 && a.alcance <= 30;
            });
        else
            e.microaspersor = micros.at(0);
        return e;
    }
};

TEST(AmostraAspersao, BothSystemsEndInPumpsAndASummary)
{
    const Amostra amostra;
    for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
        const EntradasAspersao e = amostra.entradas(sistema);
        auto calculo = calcularProjetoAspersao(e, amostra.tabelas(), {});
        ASSERT_TRUE(calculo)
            << calculo.error().texto.value_or(same("notice"))(Idioma::Portugues).toStdString()
            << calculo.error().campo;
        // The sprinkler is sized by a net depth and the micro-sprinkler by a daily volume, so the
        // sum lets one check serve both.
        EXPECT_GT(calculo->projeto.agronomia.laminaLiquida + calculo->projeto.agronomia.volumeDiario, 0);
        EXPECT_GT(calculo->projeto.perdas.recalque(), 0);
        // The default fittings find their lengths in the loss table.
        for (const TipoLinha trecho : {TipoLinha::Adutora, TipoLinha::Principal})
            EXPECT_GT(calculo->projeto.equivalentes[static_cast<std::size_t>(trecho)].pvc, 0);
        // The pumps carry a result of their own: the calculation can succeed and still find none,
        // and the message then gives the flow and head that were asked for.
        ASSERT_TRUE(calculo->bombas) << calculo->projeto.vazaoProjeto() << " m³/h at "
                                     << calculo->projeto.alturaManometrica << " m";
        EXPECT_FALSE(calculo->bombas->listadas.empty());
        // Both systems fill the same number of summary rows, so a row added to or taken from the
        // summary changes this count.
        EXPECT_EQ(resumoAspersao(e, *calculo, Idioma::Espanhol).size(), 44u);
    }
}

} // namespace
} // namespace zirn::irrigation
