/*
 * Gathers what the sprinkler or micro-sprinkler report prints and hands it to the report dialog. A
 * first test stops the printing unless a calculation with listed pumps exists, and it also
 * compares the inputs of that calculation with those now in the window. One report record is then
 * filled from three sources: texts read off the window's widgets, figures of the calculated
 * inputs, and texts that textosResumo() forms from the calculated design. The chosen pumps come
 * last, once as report rows and once for their photographs.
 */
#include "irrigation/common/ui/aba_selecao.h"
#include "irrigation/common/ui/bombas_relatorio.h"
#include "irrigation/sprinkler/resumo.h"
#include "irrigation/sprinkler/ui/escolha_sistema.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "reports/ui/relatorios_irrigacao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The sprinkler project report of the window: its inputs as its fields show them, and the results of its last
// calculation.

namespace zirn::irrigation::aspersao {

void Irrigacao::printReport()
{
    // The report prints the pumps chosen for the inputs as they now stand, not those of an earlier run.
    if (!relatorioPronto(this, idioma(),
                         m_calculo && m_calculo->bombas && !m_calculo->bombas->listadas.empty() &&
                             m_calculadas,
                         m_calculadas == entradas()))
        return;
    // Runs before escolhidas() is read, so the copy below holds the selection as this call leaves
    // it.
    m_abaSelecao->resultado().garantirEscolha();
    const std::vector<BombaAceita> escolhidas = m_abaSelecao->resultado().escolhidas();

    // From here on m_calculadas and m_calculo are dereferenced without another test, so this
    // relies on relatorioPronto() returning false when its first condition is false.
    const EntradasAspersao& x = *m_calculadas;
    const Idioma i = idioma();
    const TextosResumoAspersao t = textosResumo(x, m_calculo->projeto, m_casasVazao);
    const RotulosUnidade unidade(x.unidades, i);
    // Finds a widget by type and object name. A name that matches nothing gives an empty text and
    // no error, so renaming a widget of the window silently blanks its entry in the report.
    const auto rotulo = [this](const char* nome) {
        const auto* label = findChild<QLabel*>(nome);
        return label ? label->text() : QString();
    };
    // The site, crop, soil and area as their pages show them.
    const auto mostrado = [this](const char* nome) {
        const auto* field = findChild<QLineEdit*>(nome);
        return field ? field->text() : QString();
    };
    // Takes the text that the list shows, not the value kept behind the entry.
    const auto listado = [this](const char* nome) {
        const auto* list = findChild<QComboBox*>(nome);
        return list ? list->currentText() : QString();
    };

    RelatorioAspersao r;
    r.emissor = x.micro() ? EmissorRelatorio::Microaspersor : EmissorRelatorio::Aspersor;
    r.cidade = listado("V_MunicipioIR");
    r.altitude = mostrado("C_Altitude");
    r.unidadeComprimento = x.unidades.deAltura().name(i);
    r.temperatura = mostrado("C_Temperatura");
    r.celsius = x.unidades.temperatura == UnidadeTemperatura::Celsius;

    r.largura = mostrado("V_Largura");
    r.comprimento = mostrado("V_Comprimento");
    r.areaTotal = mostrado("V_AreaTotal");
    r.comprimentoSuccao = mostrado("V_Distancia_Bomba_Captacao");
    r.alturaSuccao = mostrado("V_Cota_Min");
    r.comprimentoRecalque = mostrado("V_Distancia_Bomba_Area");
    r.alturaRecalque = mostrado("V_Cota_Max");

    r.cultura = listado("Cultura");
    r.psr = mostrado("PSR");
    r.unidadePsr = listado("CmdUN_PSR");
    r.frc = mostrado("FRC");
    r.unidadeFrc = rotulo("CmdUN_FRC");
    r.ventos = listado("Ventos");
    r.evapotranspiracao = mostrado("Evapotranspiracao");
    r.unidadeEvapotranspiracao = rotulo("CmdUN_EVAPO");
    r.solo = listado("Solo");
    r.vib = mostrado("VIB");
    r.unidadeVib = rotulo("cmdUN_VIB");
    r.cc = mostrado("CC");
    r.da = mostrado("DA");
    r.unidadeDa = rotulo("CmdUN_DA");
    r.pm = mostrado("PM");

    r.textoSistema = m_escolha->sistema().currentText();
    r.caracteristica = m_escolha->caracteristica().currentText();
    r.tipo = m_escolha->tipo().currentText();

    r.unidadeVazao = x.unidades.deVazao().name(i);
    r.rotuloPressao = unidade.altura;
    r.rotuloArea = unidade.area;
    r.rotuloDistancia = unidade.comprimento;
    // Name and factor of the length unit both come from deAltura(), so they must go on describing
    // the same unit.
    r.fatorComprimento = x.unidades.deAltura().factor;
    r.vazaoEmGaloes = x.unidades.vazao == UnidadeVazao::GaloesMinuto;

    r.horasPorDia = m_horas->text();
    r.alturaEmissor = m_alturaAspersor->text();
    // Each branch dereferences the emitter of its own kind, so the calculated inputs must hold a
    // micro-sprinkler when micro() is true and a sprinkler otherwise.
    if (x.micro()) {
        const MicroAspersor& m = *x.microaspersor;
        r.modeloEmissor = m.modelo;
        r.vazaoMicro = m.vazao;
        r.pressaoMicro = m.pressao;
        r.diametroBocal = m.diametroBocal;
        r.corBocal = m.corBocal(i);
        r.diametroMolhado = m.diametroMolhado;
    } else {
        const Aspersor& s = *x.aspersor;
        r.modeloEmissor = s.modelo;
        // The sprinkler's working figures are texts already formed by textosResumo(), while the
        // branch above hands over the figures of the catalogue record.
        r.pressaoAspersor = t.pressaoEmissor;
        r.vazaoAspersor = t.vazaoEmissor;
        r.areaIrrigada = t.areaIrrigada;
        r.alcance = t.alcance;
        r.precipitacao = t.precipitacao;
        r.bocais = s.bocalXBico;
        r.espacamento1 = s.espacamentoA;
        r.espacamento2 = s.espacamentoL;
    }

    r.posicoesPorDia = t.posicoesPorDia;
    r.horasPorPosicao = t.horasPorPosicao;
    r.minutosPorPosicao = t.minutosPorPosicao;
    r.diasParaIrrigar = t.diasParaIrrigar;
    // For a sprinkler this field keeps its initial value.
    if (x.micro())
        r.horasParaIrrigar = t.horasParaIrrigar;
    r.emissoresPorLateral = t.emissoresPorLateral;
    r.lateraisSimultaneas = t.lateraisSimultaneas;
    // The micro-sprinkler's flow is the text now in the window's field, the sprinkler's is the
    // text formed from the design.
    r.vazaoRequerida = x.micro() ? m_vazaoTubo->text() : t.vazaoRequerida;
    for (std::size_t n = 0; n < r.linhas.size(); ++n)
        r.linhas[n] = {x.linhas[n].tubo.textoDiametro(), x.linhas[n].tubo.azul()};

    // The table of pumps and the photographs use the same copy, so they show the same pumps.
    r.bombas = bombasRelatorio(escolhidas);
    mostrarDialogoAspersao(this, estado(), r, fotosRelatorio(escolhidas, estado().folders));
}

} // namespace zirn::irrigation::aspersao
