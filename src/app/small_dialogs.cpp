/*
 * Builds four modal dialogs as local objects and runs each with exec(), so a function returns only
 * once its dialog has closed. Two show an HTML notice and only read the program state. The other
 * two edit a value of the shared EstadoPrograma: their OK handler stores the value first and
 * copies it into the state only when that succeeded, so memory never holds a value that was not
 * stored. The handlers capture locals by reference, which works because they run inside exec(),
 * while those locals still exist.
 */
#include "app/small_dialogs.h"

#include "app/working_files.h"
#include "base/numbers.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/opener.h"
#include "frame/text_field.h"
#include "frame/texts.h"

#include <QFormLayout>
#include <QLineEdit>

namespace zirn {

namespace {

constexpr Aviso sobre{"Form4", {"SOBRE.htm", "SOBREE.htm"}};
constexpr Aviso resolucao{"Resolucao", {"RESOLUCAO.htm", "RESOLUCAOE.htm"}};

constexpr Texto semInformacao = same("La información del sistema no está disponible en este momento.");
constexpr Texto tituloCodigo{"Código de Serviço", "Código de Servicio"};
constexpr Texto tituloUsuario{"Cadastro do Usuário", "Catastro del Usuario"};
constexpr Texto responsavel{"Responsável Técnico:", "Responsable Técnico:"};
constexpr Texto telefone{"Telefone:", "Telefono:"};

// The box is made without a parent. It gets one, and with it an owner, when the layout that holds
// it is set on the dialog.
QLineEdit* textBox(const QString& name, const QString& text = {})
{
    auto* box = new QLineEdit(text);
    box->setObjectName(name);
    box->setMinimumWidth(240);
    return box;
}

// Only a text with no characters at all is replaced: one made of spaces is kept as typed.
QString textOr(const QLineEdit* box, const QString& standIn)
{
    return box->text().isEmpty() ? standIn : box->text();
}

} // namespace

void showSobre(QWidget* parent, const EstadoPrograma& estado)
{
    AvisoHTML dialog(parent, estado, sobre);
    dialog.addButton(button("Command1", words::ok(estado.idioma), [&] { dialog.accept(); }));
    // This handler never closes the dialog. Only a failed start says anything, and the notice
    // stays open behind the message.
    dialog.addButton(button("Command2", "&System Info ...", [&] {
        if (!estado.desktop.startSystemInformation())
            inform(&dialog, dialog.windowTitle(), semInformacao(estado.idioma));
    }));
    dialog.exec();
}

void showResolucao(QWidget* parent, const EstadoPrograma& estado)
{
    AvisoHTML dialog(parent, estado, resolucao);
    dialog.addButton(button("cmdOK", words::ok(estado.idioma), [&] { dialog.accept(); }));
    dialog.addButton(button("cmdAjuda", words::ajuda(estado.idioma),
                            [&] { executarDemo(&dialog, estado, demos::resolucao); }));
    dialog.exec();
}

void showCodigoSenha(QWidget* parent, EstadoPrograma& estado)
{
    Dialog dialog("CodigoSenha", parent);
    dialog.setWindowTitle(tituloCodigo(estado.idioma));
    QLineEdit* typed = textBox("Codigo");
    typed->setEchoMode(QLineEdit::Password);

    QPushButton* ok = button("SSCommand1", "OK", [&] {
        // What is kept is the quotient, not the number typed: with a divisor of 4, typing 84 keeps
        // the figure 21. mid(1) drops the first character of the formatted result.
        const QString codigo =
            formatSigned(leadingNumber(typed->text()) / estado.settings.divisorCodigo).mid(1);
        // A failed write leaves the dialog open with the typed text in place, so the user can try
        // again or cancel.
        if (!succeeded(&dialog, estado.idioma, gravarCodigoServico(estado.folders, codigo)))
            return;
        estado.codigoServico = codigo;
        dialog.accept();
    });
    // As the default button, OK is also pressed by Enter in the password box.
    ok->setDefault(true);
    dialog.setLayout(column({panel(row({label(" Código:", "SSPanel2"), typed}), "P_Codigo"),
                             row({spare, ok, button("SSCommand2", "Cancelar", [&] { dialog.reject(); })})}));
    dialog.exec();
}

void showUsuario(QWidget* parent, EstadoPrograma& estado)
{
    const Idioma idioma = estado.idioma;
    Dialog dialog("Usuario", parent);
    QLineEdit* nome = textBox("Resp_Tecnico", estado.tecnico.nome);
    QLineEdit* fone = textBox("Telefone", estado.tecnico.fone);
    soLetrasDoArquivo(nome, idioma, GuardaTexto::BancoDeDados);
    soLetrasDoArquivo(fone, idioma, GuardaTexto::BancoDeDados);
    auto* form = new QFormLayout;
    form->addRow(label(responsavel(idioma), "Tecnico"), nome);
    form->addRow(label(telefone(idioma), "tel"), fone);

    QPushButton* ok = button("Command1", "OK", [&] {
        // Empty boxes are filled before saving, so the database and the state get the same words:
        // clearing both boxes stores "GENÉRICO" and "0000-0000".
        const Tecnico tecnico{textOr(nome, "GENÉRICO"), textOr(fone, "0000-0000")};
        if (!succeeded(&dialog, idioma, gravarTecnico(estado.database, tecnico)))
            return;
        estado.tecnico = tecnico;
        dialog.accept();
    });
    dialog.setLayout(column({heading(tituloUsuario(idioma), "Painel_1"), form, spare,
                             row({spare, ok, button("Command2", "Cancelar", [&] { dialog.reject(); })})}));
    chainEnter({nome, fone, ok});
    dialog.exec();
}

} // namespace zirn
