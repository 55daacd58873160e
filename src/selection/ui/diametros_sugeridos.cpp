/*
 * Shows the suggested suction and discharge diameters of a calculation, with a dash where there is
 * none to suggest. The constructor builds the readouts and calls mostrar() with no inputs, which
 * gives the blank state; later calls replace the texts and hide the suction pair for systems other
 * than the horizontal one.
 */
#include "selection/ui/diametros_sugeridos.h"

#include "frame/widgets.h"

namespace zirn::selecao {

namespace {

constexpr Texto titulo{" Diâmetro Sugerido da Tubulação (polegadas):",
                       " Diámetro Sugerido de la Tubería (pulgadas) :"};
constexpr Texto succao{"Sucção:", "Succión:"};
constexpr Texto recalque{"Recalque:", "Descarga:"};
constexpr Texto conselho{
    " a)Se a bomba escolhida possuir um diâmetro de Sucção e/ou Recalque maior que        o do Sistema, "
    "recalcule "
    "com os parâmetros da bomba;                                            b)Se for menor use luvas de "
    "redução e "
    "mantenha os diâmetros do Sistema.",
    " a)Si la bomba escogida tiene un diámetro de Succión y/o Descarga mayor que             del Sistema, "
    "recalcule con los parámetros de la bomba;                                            b)Si menor, use "
    "las "
    "uniones de reducción y mantenga los diámetros del Sistema."};

/// The advice's two cases, one a line: the blanks that part them are set for a box of a given width.
QString duasLinhas(const QString& conselho)
{
    // simplified() first cuts each run of blanks to one, so that " b)" is found with a single
    // blank before it: "bomba;      b)Se" becomes "bomba;", a new line, then "b)Se".
    return conselho.simplified().replace(" b)", "\nb)");
}

// A stretch with a typed diameter has no suggestion to show, so it gets the dash.
QString polegadas(const zirn::Trecho& trecho)
{
    return trecho.temDiametroDigitado() ? QString("-") : textoPolegadas(trecho.bitola);
}

} // namespace

DiametrosSugeridos::DiametrosSugeridos(Idioma idioma, QWidget* parent)
    : QWidget(parent), m_rotuloSuccao(label(succao(idioma), "L_Diam_Succao")), m_succao(readout({})),
      m_recalque(readout({})), m_nota(label(duasLinhas(conselho(idioma)), "M_Diam_Sistema"))
{
    setObjectName("P_Diametro_Sistema");
    setLayout(
        column({label(titulo(idioma).trimmed()),
                row({m_rotuloSuccao, m_succao, label(recalque(idioma), "L_Diam_Recalque"), m_recalque})}));
    layout()->setContentsMargins(0, 0, 0, 0);
    mostrar(std::nullopt);
}

void DiametrosSugeridos::mostrar(const std::optional<Entradas>& calculadas)
{
    // False also when there are no inputs, so the texts below read `calculadas` only when it holds
    // a value. The discharge figure comes from the first stretch alone.
    const bool temTubos = calculadas && calculadas->calculada();
    const bool temSuccao = !calculadas || calculadas->sistema == Sistema::Horizontal;
    m_succao->setText(temTubos && calculadas->temSuccao() ? polegadas(calculadas->succao) : QString("-"));
    m_recalque->setText(temTubos ? polegadas(calculadas->recalque[0]) : QString("-"));
    m_rotuloSuccao->setVisible(temSuccao);
    m_succao->setVisible(temSuccao);
}

} // namespace zirn::selecao
