/*
 * Builds selection and irrigation designs in code, turns each into the lines of its project format
 * and writes them to disk: four designs in two languages, so eight files. Local helpers fill the
 * input structures, with crops from shared fixtures and emitters from the sample database. The
 * exported function first reads the agronomic and fittings tables, then hands them on wherever a
 * helper or line maker takes them.
 */
#include "monkey/projetos.h"

#include "base/line_file.h"
#include "irrigation/drip/arquivo.h"
#include "irrigation/drip/fixture.h"
#include "irrigation/sprinkler/arquivo.h"
#include "irrigation/sprinkler/milho.h"
#include "selection/arquivo.h"
#include "support/sample_data.h"

namespace zirn::test {

namespace {

// Needs no database: pipe sizes, fittings and materials are enum values, and the catalogue comes
// in only when the lines are made.
selecao::Entradas selecaoHorizontal()
{
    using namespace selecao;
    Entradas e;
    e.vazao = 10;
    e.succao = {
        .bitola = Bitola::Mm60, .comprimento = 6, .conexoes = {{{Conexao::VPC, TipoMaterial::Metal}, 1}}};
    e.alturaSuccao = 3;
    e.recalque[0] = {.material = TipoMaterial::Metal,
                     .bitola = Bitola::Mm50,
                     .comprimento = 40,
                     .conexoes = {{{Conexao::C90, TipoMaterial::PVC}, 2}}};
    e.alturaRecalque = 30;
    return e;
}

irrigation::EntradasAspersao aspersao(const SampleData& sample, irrigation::Sistema sistema,
                                      const TabelasAgronomicas& agronomia)
{
    using namespace irrigation;
    EntradasAspersao e;
    e.sistema = sistema;
    plantarMilho(e, agronomia);
    if (sistema == irrigation::Sistema::Aspersao) {
        // The first row loaded is taken, so the table must hold at least one.
        e.aspersor = must(TabelaCatalogo<Aspersor>::carregar(sample.database)).at(0);
    } else {
        e.tipoEmissor = TipoEmissor::Microaspersor;
        e.microaspersor = must(TabelaCatalogo<MicroAspersor>::carregar(sample.database)).at(0);
        e.distanciaMicroaspersores = 4;
        e.distanciaEntreLinhas = 5;
    }
    return e;
}

irrigation::gotejo::DadosProjeto gotejo(const SampleData& sample, const TabelasAgronomicas& t)
{
    using namespace irrigation::gotejo;
    DadosProjeto p;
    // A reference, so that the crop and the tube go straight into the design that is returned.
    Entradas& e = p.entradas;
    test::plantarPomar(e, t);
    e.tubo = must(TabelaCatalogo<TuboGotejador>::carregar(sample.database)).at(0);
    e.horasPorDia = 18;
    return p;
}

} // namespace

void writeSampleDesigns(const QDir& folder, const SampleData& sample)
{
    const TabelasAgronomicas agronomia = must(carregarTabelasAgronomicas(sample.database));
    const TabelasConexoes conexoes = must(carregarTabelasConexoes(sample.database));
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        const QString sufixo = idioma == Idioma::Portugues ? "pt" : "es";
        // The suffix keeps the languages apart even if an extension is the same in both: "micro"
        // in Spanish becomes micro_es and its extension.
        const auto escrever = [&](const QString& nome, const Texto& extensao, const QStringList& linhas) {
            must(writeLines(folder.filePath(nome + '_' + sufixo + '.' + extensao(idioma)), linhas));
        };
        escrever("selecao", selecao::extensaoArquivo,
                 selecao::linhasArquivo(selecaoHorizontal(), sampleCatalogue(), idioma));
        // Both systems share one extension and one line maker, so the base names must differ, or
        // the second file would overwrite the first.
        for (const auto sistema : {irrigation::Sistema::Aspersao, irrigation::Sistema::Microaspersao})
            escrever(sistema == irrigation::Sistema::Aspersao ? "aspersao" : "micro",
                     irrigation::aspersao::extensaoArquivo,
                     irrigation::aspersao::linhasArquivo(aspersao(sample, sistema, agronomia),
                                                         {agronomia, conexoes}, idioma));
        escrever("gotejo", irrigation::gotejo::extensaoArquivo,
                 irrigation::gotejo::linhasArquivo(gotejo(sample, agronomia), idioma));
    }
}

} // namespace zirn::test
