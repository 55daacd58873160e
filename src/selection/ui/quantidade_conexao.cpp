/*
 * Asks for the quantity of one fitting in a modal dialog that shows its diameter, material and
 * name as fixed text, and returns the number, or nothing unless the user accepts.
 */
#include "selection/ui/quantidade_conexao.h"

#include "base/rounding.h"
#include "frame/number_field.h"
#include "frame/widgets.h"
#include "hydraulics/trecho.h"
#include "selection/ui/textos_tubos.h"

#include <QFormLayout>

namespace zirn::selecao {

namespace {

/// As many digits as the largest quantity has.
constexpr int digitosQuantidade = 4;

// A framed label for a value that can be read but not changed.
QLabel* valor(const QString& text, const QString& name)
{
    QLabel* made = label(text, name);
    made->setFrameShape(QFrame::StyledPanel);
    made->setMinimumWidth(220);
    return made;
}

} // namespace

std::optional<int> pedirQuantidadeConexao(QWidget* parent, Idioma idioma, const QString& conexao,
                                          const QString& material, const QString& diametro)
{
    // Ties the field's width to the largest quantity: if that limit changes, the build stops here
    // until `digitosQuantidade` is reconsidered.
    static_assert(quantidadeMaximaConexao == 9999, "the field holds four digits");
    Dialog dialog("Preenche_CON", parent);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* quantidade = new NumberField("V_Quantidade", {.keys = NumberField::Keys::Integer});
    quantidade->setMaxLength(digitosQuantidade);
    // The handlers hold `dialog` by reference, which is sound because it lives on this stack frame
    // until after `exec` returns.
    QPushButton* ok = button("B_OK", "OK", [&] { dialog.accept(); });
    ok->setIcon(icon(Icon::Run));
    QPushButton* cancelar = button("B_Cancelar", "Cancelar", [&] { dialog.reject(); });
    cancelar->setIcon(icon(Icon::Close));
    // Enter only reaches OK; the user then presses it.
    onEnterFocus(quantidade, [ok] { return ok; });
    // Qt makes a dialog's buttons auto-default, so Enter in the field would press one at once.
    // Turned off, Enter just moves the focus.
    ok->setAutoDefault(false);
    cancelar->setAutoDefault(false);

    auto* campos = new QFormLayout;
    campos->addRow(label(textos::diametroMm(idioma), "LD"), valor(diametro, "L_Diametro"));
    campos->addRow(label(textos::material(idioma), "LM"), valor(material, "L_Material"));
    campos->addRow(label(textos::conexao(idioma), "LC"), valor(conexao, "L_Conexao"));
    campos->addRow(label(textos::quantidade(idioma), "LQ"), quantidade);
    dialog.setLayout(
        column({panel(campos, "Painel_Conexao"), panel(row({spare, ok, cancelar}), "SSPanel6")}));
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    quantidade->setFocus();
    quantidade->selectAll();

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Before `value()` is read, so that the text last typed counts.
    quantidade->commit();
    return toInteger(quantidade->value());
}

} // namespace zirn::selecao
