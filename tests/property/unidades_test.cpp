#include "base/units.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "property/propriedade.h"
#include "selection/ui/resultado_selecao.h"

#include <QComboBox>

// (d) A finished design typed again with its figures converted into feet, gal/min and °F (a direct
// selection's heads, which are pressures, in PSI one seed in two), its drip flows shown in gal/min, or typed
// in Spanish, gives the same results: the heads, the NPSH available, the depths and times of the agronomy,
// the sectors, the flows, the line losses and the pumps in their order, within what the rounding of the
// converted figures accounts for. A seed whose design in metres finds no pump compares nothing, and fails.

namespace zirn::test::propriedades {

namespace {

/// What a figure typed into a field is: a length or height, a flow, a temperature, or a count, a time or a
/// diameter that no unit list changes.
enum class Grandeza { Nenhuma, Comprimento, Vazao, Temperatura, Pressao };

Grandeza grandezaDe(const QString& campo)
{
    static const QStringList vazoes{"Vazao", "Vazao_Poco"};
    static const QStringList comprimentos{"AlturaS",
                                          "CompCanalizacao_S",
                                          "AlturaRecalque1",
                                          "AlturaRecalque2",
                                          "CompCanalizacao_R1",
                                          "CompCanalizacao_R2",
                                          "CompCanalizacao_R3",
                                          "A_M_S",
                                          "A_M_T",
                                          "V_PP",
                                          "V_PB",
                                          "V_NE",
                                          "V_ND",
                                          "Diam_Copa",
                                          "DistanciaEntreLinhas",
                                          "DiamSombra",
                                          "V_Largura",
                                          "V_Comprimento",
                                          "V_Distancia_Bomba_Area",
                                          "V_Cota_Max",
                                          "V_Distancia_Bomba_Captacao",
                                          "V_Cota_Min"};
    if (vazoes.contains(campo))
        return Grandeza::Vazao;
    if (comprimentos.contains(campo))
        return Grandeza::Comprimento;
    if (campo == "Pressao_Requerida")
        return Grandeza::Pressao;
    if (campo == "V_MTADA")
        return Grandeza::Temperatura;
    return Grandeza::Nenhuma;
}

/// The figure `texto`, typed in base units, in feet (the heads of a direct selection in PSI when `psi`),
/// gal/min, °F or PSI, to four decimals.
QString convertida(const QString& campo, const QString& texto, bool psi)
{
    const double valor = parseNumber(texto);
    double outro = valor;
    switch (grandezaDe(campo)) {
    case Grandeza::Comprimento:
        outro = valor * (psi && campo.startsWith("A_M_") ? units::psiPorMca : units::pesPorMetro);
        break;
    case Grandeza::Pressao:
        outro = valor * units::psiPorMcaCurto;
        break;
    case Grandeza::Vazao:
        outro = valor * units::galMinPorM3h;
        break;
    case Grandeza::Temperatura:
        outro = valor * 1.8 + 32;
        break;
    case Grandeza::Nenhuma:
        return texto;
    }
    return formatTrimmed(outro, 4);
}

/// A result by name, in base units, and the most by which the rounding of the converted figures may move
/// it.
struct Cifra {
    QString nome;
    double valor;
};

struct Resultados {
    QList<Cifra> cifras;
    QStringList bombas; ///< the models listed, in their order
    bool completo = false;
};

/// The results of the design that `janela` shows, read from the window's own calculation.
Resultados resultadosDe(QWidget& janela, Janela tipo)
{
    Resultados r;
    const auto bomba = [&](const QString& modelo, double vazao, double altura, double npsh, double succao,
                           double recalque) {
        const QString prefixo = QString("pump %1 (%2)").arg(r.bombas.size() + 1).arg(modelo);
        r.bombas << modelo;
        r.cifras << Cifra{prefixo + " flow", vazao} << Cifra{prefixo + " head", altura}
                 << Cifra{prefixo + " NPSH available", npsh} << Cifra{prefixo + " suction loss", succao}
                 << Cifra{prefixo + " discharge loss", recalque};
    };
    if (tipo == Janela::Selecao) {
        const auto* vista = janela.findChild<selecao::ResultadoSelecaoView*>();
        if (!vista)
            return r;
        for (const selecao::PontoOperacao& p : vista->listadas())
            bomba(p.bomba->modelo, p.vazao, p.altura, p.npshDisponivel, p.perdaSuccao, p.perdaRecalque);
        r.completo = !vista->listadas().empty();
    } else if (tipo == Janela::Gotejo) {
        const auto* gotejo = dynamic_cast<const irrigation::gotejo::Gotejo*>(&janela);
        if (!gotejo || !gotejo->resultado() || !gotejo->resultado()->bombas)
            return r;
        const irrigation::gotejo::Resultado& res = *gotejo->resultado();
        if (res.setores)
            r.cifras << Cifra{"sectors", static_cast<double>(res.setores->numero)}
                     << Cifra{"sector length", res.setores->comprimento}
                     << Cifra{"sector width", res.setores->largura};
        r.cifras << Cifra{"total head", res.hidraulica.alturaManometrica}
                 << Cifra{"wetted percentage", res.agronomia.porcentagemMolhada}
                 << Cifra{"greatest depth", res.agronomia.laminaMaxima};
        for (std::size_t i = 0; i < res.hidraulica.perda.size(); ++i)
            r.cifras << Cifra{QString("line %1 loss").arg(i + 1), res.hidraulica.perda[i]};
        for (const irrigation::BombaAceita& b : res.bombas->listadas)
            bomba(b.bomba->modelo, b.vazaoReal, b.alturaReal, b.npshDisponivel, b.perdas.succao,
                  b.perdas.recalque);
        r.completo = !res.parada && !res.bombas->listadas.empty();
    } else {
        const auto* irrigacao = dynamic_cast<const irrigation::aspersao::Irrigacao*>(&janela);
        if (!irrigacao || !irrigacao->calculo() || !irrigacao->calculo()->bombas)
            return r;
        const irrigation::ProjetoAspersao& p = irrigacao->calculo()->projeto;
        const irrigation::Agronomia& a = p.agronomia;
        r.cifras << Cifra{"total head", p.alturaManometrica} << Cifra{"static head", p.alturaEstatica}
                 << Cifra{"NPSH available", p.npshDisponivel} << Cifra{"system flow", a.vazaoSistema}
                 << Cifra{"lateral flow", a.vazaoLateral} << Cifra{"net depth", a.laminaLiquida}
                 << Cifra{"gross depth", a.laminaBruta} << Cifra{"hours a position", a.horasPorPosicao}
                 << Cifra{"emitters a lateral", static_cast<double>(a.emissoresPorLateral)}
                 << Cifra{"lateral positions", static_cast<double>(a.numeroTotalLinhas)};
        for (const irrigation::BombaAceita& b : irrigacao->calculo()->bombas->listadas)
            bomba(b.bomba->modelo, b.vazaoReal, b.alturaReal, b.npshDisponivel, b.perdas.succao,
                  b.perdas.recalque);
        r.completo = !irrigacao->calculo()->bombas->listadas.empty();
    }
    return r;
}

/// The entry of `lista` that names the unit: "pés", "galões/minuto", "°Farenhait", "PSI".
QString unidade(const QWidget& janela, const QString& lista, const QStringList& nomes)
{
    for (const QString& entrada : entriesOf(janela, lista))
        for (const QString& nome : nomes)
            if (entrada.contains(nome, Qt::CaseInsensitive))
                return entrada;
    return {};
}

struct MesmoProjeto : Propriedade {
    /// The direct selection's suction head, typed in metres and then in feet or PSI: the metre figure is
    /// used to a tenth of a metre, the other as typed, so the NPSH available differs by what they differ.
    double succaoMetros = -1;
    double succaoConvertida = -1;
    double fatorSuccao = units::pesPorMetro;
    /// The sprinkler's riser as the window shows it, in metres, which its calculation takes as shown.
    double riser = 0;

    /// The finished design of the seed, typed in `idioma`, in metres and m³/h or converted; its results. A
    /// design for which no pump is found is drawn again: the `tentativa`th of the seed.
    Resultados projetar(quint64 semente, int tentativa, Idioma idioma, bool convertido, Plano& plano)
    {
        if (!start())
            throw std::runtime_error("the program did not start");
        speak(idioma);
        responder();
        novasRespostas(semente);
        QWidget& janela = abrir(GetParam());
        cobertura_.novaRodada();
        std::mt19937_64 sorte(semente * 7919 + static_cast<quint64>(GetParam().janela) + 4 * 104729 +
                              static_cast<quint64>(tentativa) * 1299709);
        QList<Passo> passos = concluir(semente, sorte, janela, GetParam());
        // The direct selections (the seed's fourth and fifth cases) in PSI one in two; the others in feet.
        const bool psi = GetParam().janela == Janela::Selecao && semente % 5 >= 3 && semente / 5 % 2 == 0;
        if (convertido) {
            QList<Passo> unidades;
            const auto escolher = [&](const QString& lista, const QStringList& nomes) {
                if (janela.findChild<QComboBox*>(lista))
                    if (const QString entrada = unidade(janela, lista, nomes); !entrada.isEmpty())
                        unidades << Passo{Passo::Escolher, lista, entrada};
            };
            escolher("cmbUnidades", {"galões/minuto", "galones/minuto"});
            escolher("cmbUnidadeAltura", psi ? QStringList{"PSI"} : QStringList{"pés", "pies"});
            escolher("Temperatura", {"Farenhait"});
            escolher("UnidadePressao1", {"PSI"});
            fatorSuccao = psi ? units::psiPorMca : units::pesPorMetro;
            // The drip flows are shown in gal/min, which the design's own choice of a flow unit leaves.
            passos.removeIf(
                [](const Passo& p) { return p.tipo == Passo::Escolher && p.controle == "cmbUnidades"; });
            for (Passo& passo : passos)
                if (passo.tipo == Passo::Digitar && passo.controle == "A_M_S") {
                    // The suction head typed as a user types it, to a tenth of a foot or of a PSI.
                    succaoMetros = parseNumber(passo.texto);
                    passo.texto = formatTrimmed(std::round(succaoMetros * fatorSuccao * 10) / 10, 1);
                    succaoConvertida = parseNumber(passo.texto);
                } else if (passo.tipo == Passo::Digitar) {
                    passo.texto = convertida(passo.controle, passo.texto, psi);
                }
            passos = unidades + passos;
        }
        plano.passos = passos;
        plano.conclui = true;
        plano.passosConclusao = static_cast<int>(passos.size());
        for (qsizetype i = 0; i < plano.passos.size(); ++i)
            plano.passos[i].numero = static_cast<int>(i + 1);
        percorrer(janela, plano);
        if (janela.findChild<QWidget*>("Altura_Asper"))
            if (const std::optional<double> altura = numero(textOf(janela, "Altura_Asper")))
                riser = *altura / (convertido ? units::pesPorMetro : 1);
        return resultadosDe(janela, GetParam().janela);
    }
};

} // namespace

TEST_P(MesmoProjeto, AFinishedDesignGivesTheSameResultsInOtherUnitsAndTheOtherLanguage)
{
    verificar(
        6,
        [&](quint64 semente, const QList<Passo>&, Plano& plano) {
            QStringList achados;
            try {
                cobertura = &cobertura_;
                succaoMetros = succaoConvertida = -1;
                riser = 0;
                // The design in metres, drawn again where it finds no pump, a few times at most.
                Plano metrico;
                Resultados a;
                int tentativa = 0;
                for (; tentativa < 5 && !a.completo; ++tentativa) {
                    succaoMetros = succaoConvertida = -1;
                    riser = 0;
                    a = projetar(semente, tentativa, Idioma::Portugues, false, metrico);
                }
                --tentativa;
                const double riserMetrico = riser;
                // Odd seeds in feet, gal/min and °F; even ones in Spanish.
                const bool convertido = semente % 2;
                plano.semente = semente;
                plano.idioma = convertido ? Idioma::Portugues : Idioma::Espanhol;
                const Resultados b = projetar(semente, tentativa, plano.idioma, convertido, plano);
                if (!a.completo)
                    return achados << "(d) the design in metres found no pump: nothing compared";
                cobertura_.contar(convertido ? "typed again in feet and gal/min" : "typed again in Spanish");
                if (!b.completo)
                    achados << "(d) the same design found no pump";
                if (a.bombas != b.bombas)
                    achados << "(d) pumps " + a.bombas.join(", ") + " -> " + b.bombas.join(", ");
                // A figure converted to four decimals moves a result by a few parts in a million; one
                // rounded for display (a tenth of a foot, a hundredth of a gallon) by parts in ten
                // thousand.
                // The riser is shown to two decimals in feet ("4,92" for 1,5 m), and its calculation takes
                // the figure shown: every static head differs by what the two risers differ, and the pumps'
                // points on their curves move by no more.
                const double riserMenos = riserMetrico - riser;
                for (const Cifra& ca : a.cifras)
                    for (const Cifra& cb : b.cifras) {
                        double esperado = ca.valor;
                        double folga = convertido ? 2e-5 * std::max(1.0, std::abs(ca.valor)) : 1e-9;
                        if (convertido && succaoMetros >= 0 && ca.nome.endsWith("NPSH available"))
                            esperado += std::round(succaoMetros * 10) / 10 - succaoConvertida / fatorSuccao;
                        if (ca.nome == "static head" || ca.nome == "total head")
                            esperado -= riserMenos;
                        else if (ca.nome.startsWith("pump "))
                            folga += std::abs(riserMenos) * std::max(1.0, std::abs(ca.valor));
                        if (ca.nome == cb.nome && std::abs(esperado - cb.valor) > folga)
                            achados << QString("(d) %1: %2 -> %3")
                                           .arg(ca.nome)
                                           .arg(esperado, 0, 'g', 10)
                                           .arg(cb.valor, 0, 'g', 10);
                    }
                std::cout << "(d) " << GetParam().nome << " seed " << semente << ": compared "
                          << a.cifras.size() << " figures and " << a.bombas.size() << " pumps, "
                          << (convertido ? "in feet and gal/min" : "in Spanish") << std::endl;
            } catch (const std::exception& falha) {
                achados << QString("stopped: ") + falha.what();
            }
            return achados;
        },
        {{"a finished run with a pump accepted", 0.5},
         {"typed again in feet and gal/min", 0.25},
         {"typed again in Spanish", 0.25}},
        // The test works the finishing steps only, which leave most controls unworked.
        Trabalho::Nenhum);
}

INSTANTIATE_TEST_SUITE_P(Janelas, MesmoProjeto, ::testing::ValuesIn(desenhos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace zirn::test::propriedades
