/*
 * Builds and runs two modal notices, one that asks whether to keep a wetted area and one that
 * explains why the irrigation depth or interval stopped the design. Each function makes its
 * widgets without a parent, gathers them in one column and hands that to `mostrar`, which returns
 * only when the window is closed. The dialog is a local object that owns the widgets once the
 * layout is set, so they go when the function returns. For the same reason the button handlers can
 * refer to local variables.
 */
#include "irrigation/drip/ui/avisos_gotejo.h"

#include "base/numbers.h"
#include "base/rounding.h"
#include "frame/widgets.h"
#include "irrigation/drip/ui/texts.h"

#include <QGridLayout>

#include <cmath>

namespace zirn::irrigation::gotejo {

namespace {

using namespace texts_ui;

/// A sentence of a notice, wrapped to the window's width.
QLabel* frase(const QString& text, const QString& name)
{
    QLabel* l = label(text, name);
    l->setWordWrap(true);
    l->setMinimumWidth(420);
    return l;
}

QLabel* titulo(Idioma idioma)
{
    QLabel* l = heading(informacao(idioma), "Informacao");
    l->setAlignment(Qt::AlignCenter);
    return l;
}

/// A label and its value on one line: "Intervalo de irrigação máximo = 7 dia(s)".
QHBoxLayout* linhaValor(const QString& rotulo, const QString& nomeRotulo, const QString& valor,
                        const QString& nomeValor, const QString& unidade, const QString& nomeUnidade = {})
{
    return row({label(rotulo, nomeRotulo), label(valor, nomeValor), label(unidade, nomeUnidade), spare});
}

// Setting the layout makes the dialog the parent of its widgets, so it has to come before `exec`.
// The result code of `exec` is dropped: a caller that needs an answer keeps it in a variable set
// by the buttons.
void mostrar(Dialog& dialog, QLayout* conteudo)
{
    dialog.setLayout(conteudo);
    dialog.exec();
}

} // namespace

RespostaMolhamento perguntarAreaMolhada(QWidget* parent, Idioma idioma, const AvisoMolhamento& aviso,
                                        const EspacamentosMostrados& espacamentos, const Unidades& unidades)
{
    Dialog dialog("Mensagem_Gotejador", parent);
    const auto& altura = unidades.deAltura();
    auto* tabela = new QGridLayout;
    tabela->addWidget(label(espacamento(idioma) + " (" + altura.name(idioma) + ")", "L_Espacamento"), 0, 0, 1,
                      3, Qt::AlignCenter);
    // Headings and values are paired by position: index i is the same column in both arrays, so a
    // change of order has to be made in both.
    const QString cabecas[][2]{
        {entreRuas(idioma), "L_ER"}, {entrePlantas(idioma), "L_EP"}, {gotejador(idioma), "L_Gotejador"}};
    // The two typed spacings are shown as text, unconverted. The emitter spacing comes in metres
    // and is multiplied by the unit's factor: with a factor of 100, 0.5 m reads 50.
    const QString valores[][2]{{espacamentos.entreRuas, "V_ER"},
                               {espacamentos.entrePlantas, "V_EP"},
                               {formatNumber(espacamentos.gotejador * altura.factor), "V_GOT"}};
    for (int i = 0; i < 3; ++i) {
        tabela->addWidget(label(cabecas[i][0], cabecas[i][1]), 1, i, Qt::AlignCenter);
        tabela->addWidget(readout(valores[i][1]), 2, i, Qt::AlignCenter);
        // The readout was placed in this cell by the line above, so the item exists. The cast
        // relies on `readout` making a QLabel.
        qobject_cast<QLabel*>(tabela->itemAtPosition(2, i)->widget())->setText(valores[i][0]);
    }

    // A window closed without either button runs neither handler, so the answer stays `Fechar`,
    // distinct from Cancel.
    RespostaMolhamento resposta = RespostaMolhamento::Fechar;
    QPushButton* ok = button("SSCommand1", texts_ui::ok(idioma), [&] {
        resposta = RespostaMolhamento::Manter;
        dialog.accept();
    });
    QPushButton* cancela = button("SSCommand2", cancelar(idioma), [&] {
        resposta = RespostaMolhamento::Alterar;
        dialog.reject();
    });
    ok->setDefault(true);
    // Four decimals keep a percentage apart from its limit: 29.9962 would read 30.00 with two,
    // against a sentence that says it is less than 30%.
    mostrar(dialog, column({titulo(idioma), frase(aviso.frase(idioma), "Frase_1"),
                            linhaValor(paraUmaLinha(idioma), "L_Linha_1", formatFixed(aviso.porcentagem1, 4),
                                       "V_Linha_1", "%"),
                            linhaValor(paraDuasLinhas(idioma), "L_Linha_2",
                                       formatFixed(aviso.porcentagem2, 4), "V_Linha_2", "%"),
                            tabela, frase(aviso.opcaoLinhas(idioma), "Frase_2"),
                            frase(alterarLinhas(idioma), "Frase_3"), row({spare, ok, cancela, spare})}));
    return resposta;
}

// Three texts depend on the maximum interval. At one whole day or more, it is shown in days. Below
// that the maximum time is shown instead: 0.8 day takes the sentence for watering more than once a
// day, 1.4 days the one for watering before two days. That time is rounded to six places before
// the cut, because 0.29 * 100 is 28.999999999999996 in floating point and would be cut to 0.28.
void avisarLaminaOuIntervalo(QWidget* parent, Idioma idioma, Parada::Motivo motivo, const Agronomia& a,
                             const Entradas& e)
{
    const int intervalo = e.intervalo;
    const bool lamina = motivo == Parada::Motivo::Lamina;
    Dialog dialog(lamina ? "MENSAGEM_LAMINA" : "MENSAGEM_INTERVALO_SUPERIOR", parent);
    QPushButton* ok = button("SSCommand1", texts_ui::ok(idioma), [&] { dialog.accept(); });
    ok->setDefault(true);
    // A maximum under one day is no count of days: what the crop needs is said by its maximum time.
    const Texto& semDias = a.tempoMaximo < 1 ? aguaMaisDeUmaVezPorDia : aguaAntesDeDoisDias;
    // The maximum time, against which the sentence is checked, is cut to two decimals: 0,999 day reads
    // 0,99, under 1 day as the sentence says.
    QVBoxLayout* maximo =
        a.frequenciaMaxima < 1
            ? column({frase(semDias(idioma), "L_IIM"),
                      linhaValor(tempoMaximo(idioma), "L_TMAX",
                                 formatFixed(std::floor(roundTo(a.tempoMaximo * 100, 6)) / 100, 2), "V_TMAX",
                                 dias(idioma), "L_DiasT")})
            : column({linhaValor(intervaloMaximo(idioma), "L_IIM",
                                 formatFixed(static_cast<double>(a.frequenciaMaxima), 0), "V_IIM",
                                 dias(idioma), "L_Dias")});
    // A shorter interval helps only while at least one whole day is allowed, so this advice stands
    // for a maximum of 1 or more. Below that the shade is tested first, since shade wider than the
    // plant's area has its own explanation; what remains depends on one or two lines per row.
    QString conselho = altereIntervalo(idioma);
    if (a.frequenciaMaxima < 1 && sombraAlemDaPlanta(a))
        conselho = sombraMaiorQueAPlanta(idioma).arg(formatFixed(a.coberturaSombra, 1),
                                                     formatFixed(a.fatorReducao, 2));
    else if (a.frequenciaMaxima < 1)
        conselho =
            e.linhasPorFileira == 1 ? aumenteLaminaMaxima(idioma) : aumenteLaminaMaximaDuasLinhas(idioma);
    auto* informado = linhaValor(intervaloInformado(idioma), "L_IIF", formatFixed(intervalo, 0), "V_IIF",
                                 dias(idioma), "L_DiasF");
    // `maximo` and `informado` are layouts that can be placed only once; just one of these
    // branches runs, so each ends up in one window.
    if (lamina) {
        mostrar(dialog, column({titulo(idioma), frase(laminaMaior(idioma), "Frase_1"),
                                row({label(formatFixed(a.laminaLiquida, 2), "V_LIC"), label("mm"),
                                     label(maiorQue(idioma), "L_MAIORQUE"),
                                     label(formatFixed(a.laminaMaxima, 2), "V_LIM"), label("mm"), spare}),
                                frase(conselho, "Frase_2"), maximo, informado, row({spare, ok, spare})}));
    } else {
        mostrar(dialog, column({titulo(idioma), frase(intervaloSuperior(idioma), "Frase_1"), maximo,
                                informado, frase(conselho, "Frase_2"), row({spare, ok, spare})}));
    }
}

} // namespace zirn::irrigation::gotejo
