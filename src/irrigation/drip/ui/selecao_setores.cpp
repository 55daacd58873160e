/*
 * Asks the user for a number of sectors in a modal dialog and formats sector data as text.
 * escolherSetores answers with an index into the candidates, so the caller must keep that list in
 * the same order.
 */
#include "irrigation/drip/ui/selecao_setores.h"

#include "base/numbers.h"
#include "frame/widgets.h"
#include "irrigation/drip/ui/texts.h"

#include <QComboBox>

namespace zirn::irrigation::gotejo {

std::size_t escolherSetores(QWidget* parent, Idioma idioma, const Unidades& unidades,
                            const std::vector<Setores>& candidatos, std::size_t preselecionada)
{
    Dialog dialog("SelecaoSetores", parent);
    auto* lista = new QComboBox;
    lista->setObjectName("NumSetores");
    for (const Setores& setores : candidatos)
        lista->addItem(textoSetores(setores, unidades, idioma));
    // A preselection past the end falls back to the last candidate: 5 among 3 entries selects
    // index 2. The list needs at least one entry.
    lista->setCurrentIndex(static_cast<int>(std::min(preselecionada, candidatos.size() - 1)));
    lista->setMinimumContentsLength(60);
    fitToContent(lista);

    QPushButton* ok = button("SSCommand1", texts_ui::ok(idioma), [&] { dialog.accept(); });
    ok->setDefault(true);
    QGroupBox* numero = group(texts_ui::numeroSetores(idioma), column({lista}), "Painel2");
    dialog.setLayout(
        column({group(texts_ui::setores(idioma), column({numero, row({spare, ok, spare})}), "Painel1")}));
    dialog.exec();
    // The list is closed, and closing the window keeps the line it shows.
    return static_cast<std::size_t>(std::max(lista->currentIndex(), 0));
}

QString textoNumeroSetores(const Setores& setores)
{
    return " " + QString::number(setores.numero);
}

QString textoDimensoesSetores(const Setores& setores, const Unidades& unidades)
{
    const double fator = unidades.deAltura().factor;
    // Length comes first, then width, both converted and shown without decimals: 64.4 by 31.6 at a
    // factor of 1 reads "64  x 32".
    return formatFixed(setores.comprimento * fator, 0) + "  x " + formatFixed(setores.largura * fator, 0);
}

} // namespace zirn::irrigation::gotejo
