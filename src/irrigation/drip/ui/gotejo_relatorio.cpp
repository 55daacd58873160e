/*
 * Builds the drip report from the window's inputs and the last calculated result, then opens it in
 * a dialog. printReport first makes sure there is something to print, then settles the chosen
 * pumps and fills one RelatorioGotejo section by section, leaving the emitter part to
 * relatarEmissor. Stored values are multiplied by the factors of the user's units as they are
 * copied. The total flow and the lateral's diameter are read back from the window's own widgets,
 * so these must be up to date when the report is printed.
 */
#include "base/numbers.h"
#include "frame/grid.h"
#include "irrigation/common/ui/aba_selecao.h"
#include "irrigation/common/ui/bombas_relatorio.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/drip/ui/selecao_setores.h"
#include "reports/ui/relatorios_irrigacao.h"

// The drip project report of the window: its inputs and results as the window shows them.

namespace zirn::irrigation::gotejo {

namespace {

// Gives the number as text with 5 decimal places asked for unless the caller names another count.
QString mostrado(double valor, int casas = 5)
{
    return formatTrimmed(valor, casas);
}

} // namespace

// Fills the emitter fields for either kind of equipment. The unit names are set in both cases;
// with neither a tube nor an external choice, the model, flow and pressure fields keep the values
// rel came with.
void relatarEmissor(RelatorioGotejo& rel, const Entradas& x, Idioma i)
{
    const auto& altura = x.unidades.deAltura();
    const auto& vazao = x.unidades.deVazao();
    const double h = altura.factor;
    rel.tuboInterno = x.tipoEmissor == TipoEmissor::Interno;
    rel.tipoGotejador = entryOf(tiposEmissor, x.tipoEmissor).name(i);
    rel.unidadePressao = altura.pressao(i);
    // The diameter has its own unit name and, below, its own factor: it is not measured in the
    // unit used for lengths and spacings.
    rel.unidadeDiametro = "(" + altura.diametro(i) + ")";
    rel.unidadeVazao = vazao.simbolo(i);
    rel.unidadeCurta = altura.simbolo(i);
    if (rel.tuboInterno && x.tubo) {
        const TuboGotejador& t = *x.tubo;
        rel.modelo = t.modelo;
        rel.fabricante = t.marca;
        // Pressure is scaled by the length factor h, just as its unit name comes from the same
        // altura entry. It is stored as text with one decimal, so 10.26 at a factor of 1 reads
        // 10.3, while the numeric fields below keep their full precision.
        rel.pressaoServico = formatTrimmed(t.pressao * h, 1);
        rel.diametroNominal = t.diametroNominal * altura.fatorDiametro;
        rel.diametroInterno = t.diametroInterno * altura.fatorDiametro;
        rel.vazao = t.vazao * vazao.porLitroHora;
        rel.espacamento = t.espacamento * h;
        rel.comprimentoMaximo = t.comprimentoMaximo * h;
    } else if (x.externo) {
        // An external emitter is two products: model, maker and service pressure come from the
        // emitter, while diameters, flow and the pressure limits come from the tube it is mounted
        // on.
        const EscolhaExterna& e = *x.externo;
        rel.modelo = e.gotejador.modelo;
        rel.fabricante = e.gotejador.marca;
        rel.pressaoServico = formatTrimmed(e.gotejador.pressao * h, 1);
        rel.modeloTubo = e.tubo.modelo;
        rel.fabricanteTubo = e.tubo.marca;
        rel.diametroNominal = e.tubo.diametroNominal * altura.fatorDiametro;
        rel.diametroInterno = e.tubo.diametroInterno * altura.fatorDiametro;
        rel.vazao = e.tubo.vazao * vazao.porLitroHora;
        rel.pressaoTubo = e.tubo.pressao * h;
        rel.pressaoMinima = e.tubo.pressaoMinima * h;
        rel.pressaoMaxima = e.tubo.pressaoMaxima * h;
    }
}

void Gotejo::printReport()
{
    // The report reads the window's inputs: it prints only the pumps chosen for them.
    if (!relatorioPronto(this, idioma(),
                         m_resultado && m_resultado->bombas && !m_resultado->bombas->listadas.empty(),
                         bombasAtuais()))
        return;
    // The choice has to be settled before the list is copied: the pump entries and the photos are
    // both built from this one copy, which keeps them in step.
    m_abaSelecao->resultado().garantirEscolha();
    const std::vector<BombaAceita> escolhidas = m_abaSelecao->resultado().escolhidas();

    const Entradas& x = entradas();
    const Idioma i = idioma();
    const auto& altura = unidades().deAltura();
    const auto& vazao = unidades().deVazao();
    const double h = altura.factor;
    // Dereferenced without a test, so this line must stay below the check above, which is given a
    // false condition when there is no result or no listed pump.
    const Resultado& r = *m_resultado;

    RelatorioGotejo rel;
    rel.cidade = x.local.municipio;
    rel.altitude = mostrado(x.local.altitude * h);
    rel.unidadeComprimento = altura.name(i);
    // Temperature goes through a function instead of a factor, since Celsius and Fahrenheit differ
    // by an offset as well as a scale.
    rel.temperatura = mostrado(temperaturaNaUnidade(x.local.temperatura, x.unidades.temperatura));
    rel.celsius = x.unidades.temperatura == UnidadeTemperatura::Celsius;

    rel.largura = mostrado(x.area.largura * h);
    rel.comprimento = mostrado(x.area.comprimento * h);
    // The same products as the two texts above, kept as plain numbers and not rounded.
    rel.larguraNaUnidade = x.area.largura * h;
    rel.comprimentoNaUnidade = x.area.comprimento * h;
    rel.comprimentoSuccao = mostrado(x.area.comprimentoSuccao * h);
    rel.alturaSuccao = mostrado(x.area.alturaSuccao * h);
    rel.comprimentoRecalque = mostrado(x.area.comprimentoAdutora * h);
    rel.alturaRecalque = mostrado(x.area.alturaRecalque * h);

    const DadosCultura& c = x.cultura;
    // Root depth has a unit of its own, chosen with the crop, so it takes that entry's factor and
    // not h.
    const auto& profundidade = entryOf(unidadesProfundidade, c.unidadeProfundidade);
    // With no crop chosen, the prompt to select one is printed in its place; the soil below is
    // treated the same way.
    rel.cultura = c.escolhida ? c.escolhida->nome(i) : selecioneCultura(i);
    rel.profundidadeRaizes = mostrado(c.profundidadeRaizes * profundidade.factor);
    rel.unidadeProfundidade = profundidade.name(i);
    rel.frc = mostrado(c.fatorFRC);
    rel.unidadeFrc = Texto{"mm/dia", "mm/día"}(i);
    rel.espacamentoPlantas = mostrado(c.espacamentoPlantas * h);
    rel.espacamentoRuas = mostrado(c.espacamentoRuas * h);
    rel.diametroSombra = mostrado(c.diametroSombra * h);
    rel.eficiencia = QString::number(c.eficiencia);
    const DadosSolo& s = x.solo;
    rel.evapotranspiracao = mostrado(s.evapotranspiracao);
    rel.unidadeEvapotranspiracao = Texto{"mm/dia", "mm/día"}(i);
    rel.solo = s.escolhido ? s.escolhido->nome(i) : selecioneSolo(i);
    rel.vib = mostrado(s.velocidadeInfiltracao);
    rel.unidadeVib = "cm/h";
    rel.cc = mostrado(s.capacidadeCampo);
    rel.da = mostrado(s.densidadeAparente);
    rel.unidadeDa = " g/cm³";
    rel.pm = mostrado(s.pontoMurcha);
    rel.textura = s.textura(i);
    rel.estratificacao = s.estratificacao(i);

    rel.sistema = Texto{"Gotejamento", "Goteo"}(i);
    rel.tipoEquipamento = Texto{"Gotejador", "Gotero"}(i);

    relatarEmissor(rel, x, i);

    rel.vazaoTotal = m_vazaoTubo->text(); // with the decimals the user chose for it
    rel.unidadeVazaoSistema = vazao.simbolo(i);
    rel.linhasPorFileira = QString::number(x.linhasPorFileira);
    rel.intervalo = QString::number(x.intervalo);
    rel.horasPorDia = mostrado(x.horasPorDia);
    rel.tempoMaximo = r.agronomia.tempoMaximo;
    rel.frequenciaMaxima = r.agronomia.frequenciaMaxima;
    rel.tempoIrrigacao = r.agronomia.tempoIrrigacao;
    rel.perdasConexoes = QString::number(x.percentualConexoes);
    // The sectors are optional in the project; without them both texts stay as they were created.
    if (m_projeto.setores) {
        rel.numeroSetores = textoNumeroSetores(*m_projeto.setores);
        rel.dimensoesSetores = textoDimensoesSetores(*m_projeto.setores, unidades());
    }
    // The first four pipes come from the last result, each as diameter text and material name.
    // Slot 4 is left for the lateral, which is filled separately below.
    for (std::size_t n = 0; n < 4; ++n) {
        const Tubo& tubo = r.tubulacao.tubos.at(n);
        rel.tubos.at(n) = {tubo.textoDiametro(), entryOf(materiaisTubo, tubo.material).name(i)};
    }
    // The lateral as the pipe grid shows it: the chosen emitter's size.
    const QTableWidgetItem* lateral = m_gradeTubulacao->item(static_cast<int>(Linha::Lateral), 2);
    // item() returns null for a cell that was never filled, and the diameter is then printed
    // blank. Column 2 is where mostrarTubulacao puts the diameter, so moving that column means
    // changing this index too.
    rel.tubos.at(4) = {lateral ? lateral->text() : QString(), materialLateral(i)};
    rel.bombas = bombasRelatorio(escolhidas);
    mostrarDialogoGotejo(this, estado(), rel, fotosRelatorio(escolhidas, estado().folders));
}

} // namespace zirn::irrigation::gotejo
