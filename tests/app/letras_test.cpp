// A text that a file or the catalogue keeps takes only the letters that the files hold.

#include "app/running_program.h"

namespace zirn::test {

namespace {

using Letras = RunningProgram;

} // namespace

TEST_F(Letras, TheCityRegisterAndTheUserTakeOnlyTheLettersThatTheFilesHoldAndSayTheDatabaseKeepsThem)
{
    ASSERT_TRUE(start());
    const struct {
        const char* entrada;
        const char* janela;
        QStringList campos;
        const char* cancelar;
    } dialogos[]{
        {"mnuLocal", "SALOCAL", {"G_Municipio"}, "Command2"},
        {"mnuUsuario", "Usuario", {"Resp_Tecnico", "Telefone"}, "Command2"},
    };
    for (const auto& d : dialogos) {
        dialogs.expect(d.janela, [&](QWidget& dialogo) {
            for (const QString& campo : d.campos)
                expectOnlyFileLetters(dialogo, campo, Idioma::Portugues, GuardaTexto::BancoDeDados);
            click(dialogo, d.cancelar);
        });
        trigger(principal(), d.entrada);
        ASSERT_TRUE(dialogs.allSeen()) << d.janela;
    }
}

} // namespace zirn::test
