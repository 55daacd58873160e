/*
 * Drives the pump selection window as a user would, saves the selection, opens the file in a
 * second window and saves it again. Each run compares two things: what both windows show, and the
 * lines of both files. The helpers build one installation per case, typed through the window's own
 * fields and palette, in either language and either set of units. Order matters throughout: a
 * dialog's answer is queued before the action that raises it, and a tab is turned before the
 * fields or fittings that belong to it.
 */
#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/resultado_selecao.h"
#include "selection/ui/selecao_sr.h"
#include "support/program.h"
#include "support/snapshot.h"
#include "support/user.h"

#include "base/line_file.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zirn::test {

namespace {

using selecao::SelecaoSR;

/// What the window shows, and which of its controls are greyed. A city's temperature shows as the city
/// table writes it ("77,0" °F); an opened file's passes through the field's check, which drops zero decimals.
Snapshot vista(const QWidget& window)
{
    Snapshot vista = snapshotOf(window, Enabling::Recorded);
    // Only a whole number with a single zero decimal is shortened: "77,0" becomes "77", while
    // "27,5" stays. Both snapshots pass through here, so the two forms compare equal.
    vista["V_MTADA"].replace(QRegularExpression("^(\\d+),0$"), "\\1");
    return vista;
}

// Texts as the window's lists show them in one language. The tables below fill the fields by
// position and all are QString, so a swapped pair would still compile.
struct Nomes {
    QString direta, submersivel, submersa, galoes, pes, metal;
};

// Any language but Spanish gets the Portuguese texts. The tables are static, so the reference
// returned stays valid.
const Nomes& nomes(Idioma idioma)
{
    static const Nomes pt{"Direta", "Bomba Submersível", "Motobomba Submersa", "galões/minuto", "pés",
                          "METAL"};
    static const Nomes es{"Directa", "Bomba Sumergible", "Motobomba Submergible", "galones/minuto", "pies",
                          "HIERRO"};
    return idioma == Idioma::Espanhol ? es : pt;
}

// The value's number appears in the failure trace: "caso 2" is Submersa.
enum class Caso { Horizontal, Submersivel, Submersa, DiretaHorizontal, DiretaSubmersivel };

/// A fitting from the palette into the stretch in front.
void conexao(QWidget& window, Dialogs& dialogs, Conexao tipo, TipoMaterial material, const QString& quantos)
{
    // The answer is held by the caller's Dialogs after this function returns, hence the copy of
    // the quantity in the lambda.
    dialogs.expect("Preenche_CON", [quantos](QWidget& dialogo) {
        type(dialogo, "V_Quantidade", quantos);
        click(dialogo, "B_OK");
    });
    emit child<selecao::PaletaConexoes>(window, {})->escolhida({tipo, material});
}

/// A selection as a user types it, in metric units or in feet, gallons and Fahrenheit, ended on the results
/// tab. The numbers carry more decimals than the fields' usual form, so that a text that comes back in
/// another form shows.
void descrever(SelecaoSR& window, Dialogs& dialogs, Caso caso, const Nomes& n, bool pes)
{
    // About the same installation in either unit.
    const auto altura = [pes](const char* metros, const char* emPes) {
        return QString(pes ? emPes : metros);
    };
    // Units come first, so that every figure typed afterwards is read in them.
    if (pes) {
        choose(window, "cmbUnidades", n.galoes);
        choose(window, "cmbUnidadeAltura", n.pes);
        choose(window, "Temperatura", "°Farenhait");
    }
    switch (caso) {
    case Caso::Horizontal: {
        const QStringList estados = entriesOf(window, "V_Estado");
        // Takes the first state that is not GENÉRICO: index 1 if GENÉRICO heads the list,
        // otherwise index 0, also when it is absent and indexOf gives -1.
        choose(window, "V_Estado", estados.value(estados.indexOf("GENÉRICO") == 0 ? 1 : 0));
        choose(window, "V_Municipio", entriesOf(window, "V_Municipio").value(1));
        type(window, "Vazao", pes ? "53,7512345" : "12,2512345");
        turnTab(window, "SSTab1", 1);
        type(window, "AlturaS", altura("2,1254", "6,9754"));
        type(window, "CompCanalizacao_S", altura("6,5", "21,5"));
        type(window, "Bitola_SMMD", "77,12345");
        conexao(window, dialogs, Conexao::VPC, TipoMaterial::PVC, "1");
        turnTab(window, "SSTab1", 2);
        type(window, "AlturaRecalque1", altura("20,7512345", "68,2512345"));
        type(window, "CompCanalizacao_R1", altura("40,0123456", "131,2512345"));
        conexao(window, dialogs, Conexao::C90, TipoMaterial::PVC, "2");
        turnTab(window, "P_Altura_R", 1);
        type(window, "Pressao_Requerida", "1,5123456");
        break;
    }
    case Caso::Submersivel:
        // Three stretches, each with its fittings, as a dealer describes a well's discharge.
        choose(window, "Sistema", n.submersivel);
        type(window, "Vazao", pes ? "22" : "5");
        turnTab(window, "SSTab1", 2);
        type(window, "AlturaRecalque2", altura("5", "16,5"));
        type(window, "CompCanalizacao_R1", altura("10", "33"));
        conexao(window, dialogs, Conexao::VRH, TipoMaterial::Metal, "1");
        conexao(window, dialogs, Conexao::C90, TipoMaterial::PVC, "2");
        // A fitting goes to the stretch in front, so each stretch's tab is turned before its pipe
        // and fittings are entered.
        turnTab(window, "SSTab2", 1);
        choose(window, "TipoMaterial_Tubos_R2", n.metal);
        type(window, "CompCanalizacao_R2", altura("5", "16,5"));
        conexao(window, dialogs, Conexao::RGL, TipoMaterial::Metal, "1");
        turnTab(window, "SSTab2", 2);
        type(window, "CompCanalizacao_R3", altura("3", "9,75"));
        conexao(window, dialogs, Conexao::TSL, TipoMaterial::PVC, "1");
        break;
    // These figures ignore the units: 45,5123456 is metres in one run and feet in the other.
    case Caso::Submersa:
        choose(window, "Sistema", n.submersa);
        type(window, "V_MTADA", "27,5");
        type(window, "Vazao_Poco", "9,7512345");
        type(window, "Vazao", "8,5");
        turnTab(window, "SSTab1", 2);
        type(window, "AlturaRecalque1", "45,5123456");
        type(window, "CompCanalizacao_R1", "50");
        conexao(window, dialogs, Conexao::VRV, TipoMaterial::Metal, "1");
        turnTab(window, "SSTab2", 1);
        type(window, "CompCanalizacao_R2", "12,2512345");
        // The well's depth goes before the pump's, which is held at least 3 m (9,843 ft) above the
        // bottom. With 60,1234567 the limit is 57,12 m or 50,28 ft, so the 50 typed next is kept
        // in both units.
        type(window, "V_PP", "60,1234567");
        type(window, "V_PB", "50");
        type(window, "V_NE", "20");
        type(window, "V_ND", "30,5123456");
        type(window, "V_DIP", "152,4123");
        break;
    // Direct selection takes the heads as typed, so no stretch is described. The system stays the
    // window's initial one.
    case Caso::DiretaHorizontal:
        choose(window, "Selecao", n.direta);
        choose(window, "Frequencia", "50 Hz");
        type(window, "Vazao", "20");
        type(window, "A_M_S", "2,345");
        type(window, "A_M_T", "30,1234");
        break;
    case Caso::DiretaSubmersivel:
        choose(window, "Selecao", n.direta);
        choose(window, "Sistema", n.submersivel);
        type(window, "Vazao", pes ? "46,5" : "10,5");
        type(window, "A_M_T", pes ? "65,6251234" : "20,1251234");
        break;
    }
    turnTab(window, "SSTab1", 3);
}

} // namespace

/// Saved, opened in a new window and saved again, a selection gives the same file and shows every field
/// and grid as it was saved.
TEST(ReaberturaSelecao, ASelectionReopensAsSavedAndWritesTheFileItRead)
{
    // A new value of Caso is tested only once it is listed here; the loops below make 2 × 2 × 5 =
    // 20 runs.
    const Caso casos[]{Caso::Horizontal, Caso::Submersivel, Caso::Submersa, Caso::DiretaHorizontal,
                       Caso::DiretaSubmersivel};
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
        for (const bool pes : {false, true})
            for (const Caso caso : casos) {
                const QString nome = QString("caso %1, %2, %3")
                                         .arg(static_cast<int>(caso))
                                         .arg(idioma == Idioma::Espanhol ? "es" : "pt")
                                         .arg(pes ? "pés" : "metros");
                SCOPED_TRACE(nome.toStdString());
                QTemporaryDir pasta;
                const QString extensao = idioma == Idioma::Espanhol ? ".se5" : ".sp5";
                const QString a = pasta.filePath("a" + extensao);
                const QString b = pasta.filePath("b" + extensao);
                Program program(idioma);
                Dialogs dialogs;
                dialogs.otherwise([](QWidget&) {}); // the notices of the systems and the fields, as they come
                Snapshot salva;
                {
                    // The inner block destroys the first window before the second is built,
                    // leaving the file and the program's state as all they share.
                    SelecaoSR window(program.estado);
                    show(window);
                    descrever(window, dialogs, caso, nomes(idioma), pes);
                    // With no pump listed, the result grids would compare equal without proving
                    // anything.
                    EXPECT_FALSE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty());
                    dialogs.expectFile(a);
                    click(window, "cmdSalvar");
                    // A failed ASSERT leaves the whole test, skipping the remaining combinations,
                    // whereas a failed EXPECT lets them run.
                    ASSERT_TRUE(dialogs.allSeen());
                    salva = vista(window);
                }
                SelecaoSR window(program.estado);
                show(window);
                dialogs.expectFile(a);
                click(window, "cmdAbrir");
                ASSERT_TRUE(dialogs.allSeen());
                // Equality here means the results shown were calculated from the inputs just read,
                // not left over or pending.
                EXPECT_EQ(window.calculadas(), window.entradas()) << "an opened file is selected again";
                EXPECT_EQ(differences(salva, vista(window)), QStringList());
                // The second save goes to its own path, so the first file survives for the
                // comparison.
                dialogs.expectFile(b);
                click(window, "cmdSalvar");
                ASSERT_TRUE(dialogs.allSeen());
                const Result<QStringList> lidaA = readLines(a);
                const Result<QStringList> lidaB = readLines(b);
                // Both reads must succeed before the results are dereferenced.
                ASSERT_TRUE(lidaA && lidaB);
                EXPECT_EQ(*lidaB, *lidaA);
            }
}

} // namespace zirn::test
