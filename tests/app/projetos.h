#pragma once

#include "app/terreno.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "support/user.h"

// Designs of the two irrigation windows that run to their pumps, typed as a user types them.

namespace zirn::test {

using irrigation::Sistema;
using irrigation::aspersao::Irrigacao;
using irrigation::gotejo::Gotejo;

inline bool portugues(const QWidget& janela, const QString& lista, const QString& entrada)
{
    return entriesOf(janela, lista).contains(entrada);
}

inline void emPesEGaloes(QWidget& janela)
{
    const bool pt = portugues(janela, "cmbUnidadeAltura", "pés");
    choose(janela, "cmbUnidadeAltura", pt ? "pés" : "pies");
    choose(janela, "cmbUnidades", pt ? "galões/minuto" : "galones/minuto");
}

/// The drip designs: an orchard of avocados on a drip tube, or on on-line drippers.
struct Pomar {
    bool externo;
    bool pes; ///< feet and gallons a minute, else metres and litres an hour
    Idioma idioma;
};

inline void plantarPomar(Gotejo& janela, const Pomar& pomar)
{
    if (pomar.pes)
        emPesEGaloes(janela);
    turnTab(janela, "TabSecundario", 1);
    choose(janela, "Cultura", portugues(janela, "Cultura", "Abacate") ? "Abacate" : "Aguacate");
    type(janela, "DiamSombra", "4");
    turnTab(janela, "TabSecundario3", 1);
    choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
    turnTab(janela, "TabSecundario", 2);
    digitarTerreno(janela, terrenoDePomar);
    turnTab(janela, "TabSecundario", 3);
    if (pomar.externo) {
        choose(janela, "TIPO_GOTEJADOR", "Externo");
        type(janela, "Espacamento_GOT", pomar.pes ? "1,64" : "0,5");
        choose(janela, "Gotejador", "Botão 2");
        doubleClickCell(janela, "GradeAspersor", 3); // a 25 mm tube, wide enough for long laterals
    } else {
        choose(janela, "ASPERSOR", "Linha 16/2");
        doubleClickCell(janela, "GradeAspersor", 2);
    }
    type(janela, "Intervalo", "1");
    type(janela, "Aspersor_HorasDias", "20");
}

/// Runs a drip design to its pumps, taking the wetted area and the sectors that the run proposes; whether
/// both were asked.
inline bool calcularPomar(Dialogs& dialogs, Gotejo& janela)
{
    dialogs.expect("Mensagem_Gotejador", [](QWidget& d) { click(d, "SSCommand1"); });
    dialogs.expect("SelecaoSetores", [](QWidget& d) { click(d, "SSCommand1"); });
    click(janela, "CMDPROJETO");
    return dialogs.allSeen();
}

/// The sprinkler designs: maize under sprinklers or micro-sprinklers.
struct Milharal {
    Sistema sistema;
    bool pes;
    Idioma idioma;
};

inline void plantarMilho(Irrigacao& janela, const Milharal& milharal)
{
    if (milharal.pes)
        emPesEGaloes(janela);
    const double h = janela.entradas().unidades.deAltura().factor;
    const auto medida = [h](double metros) { return QString::number(metros * h, 'f', 3); };
    click(janela, "Montagem_ESP");
    type(janela, "NLL", "2");
    turnTab(janela, "TabSecundario", 1);
    choose(janela, "Cultura", portugues(janela, "Cultura", "Milho") ? "Milho" : "Maíz");
    if (janela.entradas().micro()) {
        type(janela, "Diam_Copa", medida(3));
        type(janela, "DistanciaEntreLinhas", medida(4));
    }
    turnTab(janela, "TabSecundario3", 1);
    choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
    turnTab(janela, "TabSecundario", 2);
    for (const auto& [campo, metros] : {std::pair{"V_Largura", 60.0},
                                        {"V_Comprimento", 100.0},
                                        {"V_Distancia_Bomba_Area", 50.0},
                                        {"V_Cota_Max", 10.0},
                                        {"V_Distancia_Bomba_Captacao", 6.0},
                                        {"V_Cota_Min", 2.0}})
        type(janela, campo, medida(metros));
    turnTab(janela, "TabSecundario", 3);
    type(janela, "Aspersor_HorasDias", "20");
    const QString lista = janela.entradas().micro() ? "MICROASPERSOR" : "ASPERSOR";
    choose(janela, lista, entriesOf(janela, lista).value(0));
    doubleClickCell(janela, "GradeAspersor", 0, 1);
}

} // namespace zirn::test
