#include "base/line_file.h"
#include "catalogue/emissores.h"
#include "irrigation/drip/ui/gotejo.h"
#include "support/program.h"
#include "support/user.h"

#include <QMessageBox>
#include <QTabWidget>

#include <gtest/gtest.h>

// Files that the drip window saved, edited a line at a time and opened in the window again: a figure that
// the opening replaces is told with its line and asked about at the close; what says nothing of the design
// (blanks, the decimals of the system flow, the file's language) opens as it was saved.

namespace zirn::irrigation::gotejo {

using namespace test;

namespace {

constexpr const char* deseja = "Deseja salvar o cálculo corrente";
constexpr const char* desea = "Desea salvar el cálculo corriente";
constexpr const char* naoAceita =
    "O campo não aceita o valor desta linha do arquivo: o projeto aberto usa o valor que o campo mostra.";
constexpr const char* foraDaFaixa =
    "O valor desta linha do arquivo está fora da faixa da cultura ou do solo: o "
    "projeto aberto usa o limite mais próximo.";
constexpr const char* doEmissor =
    "O catálogo guarda este valor do emissor com menos casas decimais que esta linha do arquivo: o projeto "
    "aberto usa o valor do catálogo.";
constexpr const char* outraMarca =
    "O catálogo não tem este emissor do fabricante desta linha do arquivo, só de outro fabricante: o projeto "
    "aberto usa o emissor do catálogo, com o fabricante dele.";
constexpr const char* setores =
    "O arquivo não dá um número e uma dimensão de setores que se leiam: o projeto "
    "abre com os setores que o cálculo propõe. Linha:";
constexpr const char* vazaoRecalculada =
    "O projeto calcula a vazão do sistema a cada cálculo: o projeto aberto "
    "mostra a vazão calculada, não a desta linha do arquivo.";
constexpr const char* setoresRecusados = "O cálculo não oferece os setores desta linha do arquivo: o "
                                         "projeto aberto usa os setores escolhidos entre os que o cálculo "
                                         "propõe.";

/// The orchard of avocados, on the in-line tube "Linha 16/2" or on the on-line dripper "Botão 2" with its
/// 25 mm tube, calculated to its pumps; with the pipes locked by hand, when asked.
void projetarPomar(Gotejo& janela, Dialogs& dialogs, bool externo, bool travado)
{
    turnTab(janela, "TabSecundario", 1);
    choose(janela, "Cultura", entriesOf(janela, "Cultura").contains("Abacate") ? "Abacate" : "Aguacate");
    type(janela, "DiamSombra", "4");
    turnTab(janela, "TabSecundario3", 1);
    choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
    turnTab(janela, "TabSecundario", 2);
    for (const auto& [campo, figura] : {std::pair{"V_Largura", "100"},
                                        {"V_Comprimento", "200"},
                                        {"V_Distancia_Bomba_Area", "50"},
                                        {"V_Cota_Max", "5"},
                                        {"V_Distancia_Bomba_Captacao", "10"},
                                        {"V_Cota_Min", "2"}})
        type(janela, campo, figura);
    turnTab(janela, "TabSecundario", 3);
    if (externo) {
        choose(janela, "TIPO_GOTEJADOR", "Externo");
        type(janela, "Espacamento_GOT", "0,5");
        choose(janela, "Gotejador", "Botão 2");
        doubleClickCell(janela, "GradeAspersor", 3);
    } else {
        choose(janela, "ASPERSOR", "Linha 16/2");
        doubleClickCell(janela, "GradeAspersor", 2);
    }
    type(janela, "Intervalo", "1");
    type(janela, "Aspersor_HorasDias", "20");
    dialogs.otherwise(confirm);
    click(janela, "CMDPROJETO");
    turnTab(janela, "TabSecundario", 4);
    if (travado)
        click(janela, "B_ONOFF");
    dialogs.otherwise({});
}

/// Saves the orchard to `arquivo` and gives the file's lines.
QStringList salvarPomar(Program& program, const QString& arquivo, bool externo, bool travado,
                        const std::function<void(Gotejo&, Dialogs&)>& antes = {})
{
    Dialogs dialogs;
    Gotejo janela(program.estado);
    show(janela);
    projetarPomar(janela, dialogs, externo, travado);
    if (antes)
        antes(janela, dialogs);
    dialogs.expectFile(arquivo);
    click(janela, "cmdSalvar");
    EXPECT_TRUE(dialogs.allSeen());
    return must(readLines(arquivo));
}

/// Opens `arquivo` in `janela`, expecting `mensagem` first when one is given; the questions of the first run
/// are taken as they come.
void abrir(Gotejo& janela, Dialogs& dialogs, const QString& arquivo, const QString& mensagem = {})
{
    dialogs.expectFile(arquivo);
    if (!mensagem.isEmpty())
        dialogs.expectMessage(mensagem);
    dialogs.otherwise(confirm);
    click(janela, "cmdAbrir");
    dialogs.otherwise({});
    EXPECT_TRUE(dialogs.allSeen()) << "no message " << mensagem.toStdString();
}

/// Whether closing the window asks to save: the question is cancelled, or none comes and the window closes.
bool fecharPergunta(Gotejo& janela, Dialogs& dialogs)
{
    bool perguntou = false;
    dialogs.otherwise([&](QWidget& d) {
        if (auto* caixa = qobject_cast<QMessageBox*>(&d);
            caixa && (caixa->text().contains(deseja) || caixa->text().contains(desea))) {
            perguntou = true;
            caixa->done(QMessageBox::Cancel);
            return;
        }
        ADD_FAILURE() << "unexpected " << d.objectName().toStdString();
    });
    click(janela, "cmdFechar");
    dialogs.otherwise({});
    EXPECT_NE(perguntou, !janela.isVisible());
    return perguntou;
}

struct LinhaEditada {
    int numero; // as the message names it, from 1
    const char* texto;
    const char* mensagem;
    const char* agora = nullptr; ///< the figure that the message says the window holds instead, if any
    const char* campo = nullptr; ///< the field that shows the figure put in place of the line's
    const char* mostrado = nullptr;
};

/// Writes the file of `linhas` with the line of `l` changed, as "editado.gp5", which `arquivo` names.
void escreverEditado(Program& program, const QStringList& linhas, const LinhaEditada& l, QString& arquivo)
{
    arquivo = program.path("editado.gp5");
    QStringList editadas = linhas;
    editadas[l.numero - 1] = l.texto;
    ASSERT_TRUE(writeLines(arquivo, editadas));
}

/// Opens the file of `linhas` with one line changed; the message names the line, the close asks.
void abrirEditado(Program& program, const QStringList& linhas, const LinhaEditada& l)
{
    SCOPED_TRACE(QString("line %1 \"%2\"").arg(l.numero).arg(l.texto).toStdString());
    QString arquivo;
    ASSERT_NO_FATAL_FAILURE(escreverEditado(program, linhas, l, arquivo));
    Dialogs dialogs;
    Gotejo janela(program.estado);
    show(janela);
    abrir(janela, dialogs, arquivo,
          QString::fromUtf8(l.mensagem) + QString("\n\n%1: \"%2\"").arg(l.numero).arg(l.texto) +
              (l.agora ? QString::fromUtf8(" → ") + l.agora : QString()));
    EXPECT_EQ(janela.windowTitle(), "Irrigação (Gotejamento) (" + arquivo + ')');
    if (l.campo) {
        EXPECT_EQ(textOf(janela, l.campo), QString::fromUtf8(l.mostrado));
    }
    EXPECT_TRUE(fecharPergunta(janela, dialogs));
}

/// The same for a line that the opening's first run replaces, told once the run's questions are answered.
void abrirEditadoCalculado(Program& program, const QStringList& linhas, const LinhaEditada& l)
{
    SCOPED_TRACE(QString("line %1 \"%2\"").arg(l.numero).arg(l.texto).toStdString());
    QString arquivo;
    ASSERT_NO_FATAL_FAILURE(escreverEditado(program, linhas, l, arquivo));
    Dialogs dialogs;
    Gotejo janela(program.estado);
    show(janela);
    QStringList ditas;
    dialogs.expectFile(arquivo);
    dialogs.otherwise([&](QWidget& d) {
        if (auto* caixa = qobject_cast<QMessageBox*>(&d);
            caixa &&
            (caixa->text().contains("linha do arquivo") || caixa->text().contains("línea del archivo")))
            ditas << caixa->text();
        confirm(d);
    });
    click(janela, "cmdAbrir");
    dialogs.otherwise({});
    EXPECT_TRUE(dialogs.allSeen());
    // Told with what the window shows in its place.
    const QString mostrado = QString::fromUtf8(l.mostrado).trimmed();
    EXPECT_EQ(ditas, QStringList{QString::fromUtf8(l.mensagem) +
                                 QString("\n\n%1: \"%2\" → %3").arg(l.numero).arg(l.texto, mostrado)});
    EXPECT_EQ(textOf(janela, l.campo).trimmed(), mostrado);
    EXPECT_TRUE(fecharPergunta(janela, dialogs));
}

} // namespace

/// Every line of an in-line design whose figure the opening would replace with its field's own. The crop is
/// the avocado (root depth 30 to 120 cm, Kc 0,85 to 0,95), the soil the sample's second.
TEST(AberturaGotejo, AFigureThatTheOpeningReplacesIsToldWithItsLineAndAskedAboutAtTheClose)
{
    Program program;
    const QStringList linhas = salvarPomar(program, program.path("pomar.gp5"), false, false);
    ASSERT_EQ(linhas.size(), 50);
    ASSERT_EQ(linhas.value(43), "1");
    ASSERT_EQ(linhas.value(44), "20");
    ASSERT_FALSE(linhas.value(47).isEmpty());
    // Each is told with the figure that the window holds in its place: the avocado's depths are 50 to 100 cm
    // and its Kc 0,85 to 0,95; the sandy soil's VIB 2,5 to 22,5 cm/h, DA 1,55 to 1,8 g/cm³, CC 6 to 12 % and
    // PM 2 to 6 %.
    const LinhaEditada casos[]{
        {13, "99999999", foraDaFaixa, "100"},
        {14, "9", foraDaFaixa, "0,95"},
        {15, "0", naoAceita, "1", "Esp_Plantas", "1"},
        {16, "0", naoAceita, "1", "Esp_Ruas", "1"},
        {17, "0", naoAceita, "1", "DiamSombra", "1"},
        {24, "999", foraDaFaixa, "22,5"},
        {25, "9", foraDaFaixa, "1,8"},
        {26, "99", foraDaFaixa, "12"},
        {27, "99", foraDaFaixa, "6"},
        {44, "0", naoAceita, "4", "Intervalo", "4"},
        {44, "2,5", naoAceita, "2", "Intervalo", "2"},
        // The window's own checks, as typing gives them: the highest altitude, 6000 m; the interval, 366
        // days.
        {10, "7000",
         "A altitude informada está acima de qualquer local habitado. O valor máximo admitido é de 6000 "
         "metros (19686 pés).",
         "6000"},
        {44, "400", "O intervalo de irrigação não pode ser MAIOR que 366 dias.", "366", "Intervalo", "366"},
        {45, "0", naoAceita, "1", "Aspersor_HorasDias", "1,0"},
        {45, "", naoAceita, "1", "Aspersor_HorasDias", "1,0"},
    };
    for (const LinhaEditada& l : casos)
        abrirEditado(program, linhas, l);
    // The soil's whole percentages, field capacity (9) and wilting point (4), with a half past the figure
    // saved: the fraction is told, once, whatever the range then says, with the figure rounded to the even
    // neighbour.
    ASSERT_EQ(linhas.value(25), "9");
    ASSERT_EQ(linhas.value(26), "4");
    abrirEditado(program, linhas, {26, "9,5", naoAceita, "10"});
    abrirEditado(program, linhas, {27, "4,5", naoAceita, "4"});
    // An empty interval is no figure, as letters are none: the file is refused at its line.
    {
        QStringList editadas = linhas;
        editadas[43] = "";
        const QString arquivo = program.path("vazio.gp5");
        ASSERT_TRUE(writeLines(arquivo, editadas));
        Dialogs dialogs;
        Gotejo janela(program.estado);
        show(janela);
        dialogs.expectFile(arquivo);
        dialogs.expectMessage(
            "O arquivo está danificado ou é de outro tipo. Linha com valor inválido:\n\n44: \"\"");
        click(janela, "cmdAbrir");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(janela.windowTitle(), "Irrigação (Gotejamento) (Arquivo_Novo.gp5)");
    }
    // A count or a size of the sectors that does not read: the first run proposes them again.
    for (const int numero : {48, 49})
        for (const char* texto : {"xyz", "", "0", "-7", "2,5"})
            abrirEditado(program, linhas, {numero, texto, setores});
    // The system flow, which every run calculates again: the read-out shows the run's, the one saved.
    const QByteArray vazao = linhas.value(45).replace('.', ',').toUtf8();
    for (const char* texto : {"abc", "0", "99999999"})
        abrirEditadoCalculado(program, linhas,
                              {46, texto, vazaoRecalculada, nullptr, "V_Vazao_TUB", vazao.constData()});
    // A count of sectors that the run does not offer, or a size that it does not offer for the count saved:
    // the run's list is taken, whose first line is the count saved.
    const QByteArray numero = linhas.value(47).toUtf8();
    const QByteArray dimensoes = linhas.value(48).toUtf8();
    abrirEditadoCalculado(program, linhas,
                          {48, "99999999", setoresRecusados, nullptr, "Num_Setores", numero.constData()});
    abrirEditadoCalculado(program, linhas,
                          {49, "7  x 5", setoresRecusados, nullptr, "Dim_Setores", dimensoes.constData()});
}

/// In Spanish, the system flow's line and the sectors' count are told in Spanish, with what the window shows.
TEST(AberturaGotejo, TheSystemFlowAndTheSectorsThatTheRunReplacesAreToldInSpanish)
{
    Program program(Idioma::Espanhol);
    const QStringList linhas = salvarPomar(program, program.path("huerto.ge5"), false, false);
    ASSERT_EQ(linhas.value(11), "Aguacate");
    const QByteArray vazao = linhas.value(45).replace('.', ',').toUtf8();
    const QByteArray numero = linhas.value(47).toUtf8();
    abrirEditadoCalculado(
        program, linhas,
        {46, "abc",
         "El proyecto calcula el caudal del sistema en cada cálculo: el proyecto abierto muestra "
         "el caudal calculado, no el de esta línea del archivo.",
         nullptr, "V_Vazao_TUB", vazao.constData()});
    abrirEditadoCalculado(
        program, linhas,
        {48, "99999999",
         "El cálculo no ofrece los sectores de esta línea del archivo: el proyecto abierto usa "
         "los sectores elegidos entre los que el cálculo propone.",
         nullptr, "Num_Setores", numero.constData()});
}

/// The on-line design with its pipes locked by hand: its spacing, sectors and the lateral's line, which is
/// the dripper's own tube of 25 mm, shown as "PEBD 25" whatever the line gives.
TEST(AberturaGotejo, AnOnlineDesignsFigureThatTheOpeningReplacesIsToldAndTheLateralIsTheDrippersTube)
{
    Program program;
    const QString arquivo = program.path("botao.gp5");
    const QStringList linhas = salvarPomar(program, arquivo, true, true);
    ASSERT_EQ(linhas.size(), 65);
    ASSERT_EQ(linhas.value(63), "PEBD");
    ASSERT_EQ(linhas.value(64), "25");
    {
        // As saved, it opens and closes with no word.
        Dialogs dialogs;
        Gotejo janela(program.estado);
        show(janela);
        abrir(janela, dialogs, arquivo);
        EXPECT_FALSE(fecharPergunta(janela, dialogs));
    }
    abrirEditado(program, linhas, {39, "0", naoAceita, "1", "Espacamento_GOT", "1"});
    for (const int numero : {53, 54})
        for (const char* texto : {"xyz", "", "0", "-7", "2,5"})
            abrirEditado(program, linhas, {numero, texto, setores});
    const QByteArray vazao = linhas.value(50).replace('.', ',').toUtf8();
    const QByteArray numero = linhas.value(52).toUtf8();
    abrirEditadoCalculado(program, linhas,
                          {51, "abc", vazaoRecalculada, nullptr, "V_Vazao_TUB", vazao.constData()});
    abrirEditadoCalculado(program, linhas,
                          {53, "99999999", setoresRecusados, nullptr, "Num_Setores", numero.constData()});
    for (const char* texto : {"99999999", "0", "16"}) {
        abrirEditado(program, linhas, {65, texto, naoAceita, "25"});
        // A save writes the dripper's tube.
        QStringList editadas = linhas;
        editadas[64] = texto;
        ASSERT_TRUE(writeLines(arquivo, editadas));
        Dialogs dialogs;
        Gotejo janela(program.estado);
        show(janela);
        abrir(janela, dialogs, arquivo, naoAceita);
        EXPECT_EQ(cellsOf(janela, "Grade_MAT_DIA").value(4).mid(1), (QStringList{"PEBD", "25"}));
        dialogs.expectFile(arquivo);
        dialogs.expectMessage("já existe", QMessageBox::Yes);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(must(readLines(arquivo)), linhas) << texto;
    }
    // The lateral's material is the dripper's tube too: another refuses the file at its line.
    QStringList editadas = linhas;
    editadas[63] = "PVC Marrom";
    ASSERT_TRUE(writeLines(arquivo, editadas));
    Dialogs dialogs;
    Gotejo janela(program.estado);
    show(janela);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("O arquivo nomeia um material ou um diâmetro de tubulação desconhecido, na "
                          "linha:\n\n64: \"PVC Marrom\"");
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.windowTitle(), "Irrigação (Gotejamento) (Arquivo_Novo.gp5)");
}

/// An emitter's figure line edited to more decimals than its editor keeps: the design takes the catalogue's
/// row, found at the decimals of its grid or list, or put back at those of its editor, and the opening tells
/// the line; the window shows the row's figure, the close asks, and a save writes the file as it was saved.
/// "Linha 16/2" at 10 m: DN 16 mm, 2 l/h, 10 m; "Botão 2" at 10 m: 2 l/h (2 x (10/10)^0,5), with
/// "PE 25 PN20": inner diameter 22,6 mm.
TEST(AberturaGotejo, AnEmittersFigureOfMoreDecimalsIsToldWithItsLineAndSavedAsTheCatalogueHoldsIt)
{
    const struct {
        bool externo;
        int numero; // as the message names it, from 1
        const char* salvo;
        const char* texto;
        const char* pergunta; // the catalogue lacks the row: it is put back
        const char* campo; // where the window shows the row's figure; a column of the chosen emitter's grid
        int coluna;
        const char* mostrado;
    } casos[]{
        {false, 37, "16", "16.004", nullptr, "GradeAspersor_Escolhido", 1, "16"},
        {false, 39, "2", "2.00004", nullptr, "GradeAspersor_Escolhido", 3, "2"},
        {false, 41, "10", "10.04", nullptr, "GradeAspersor_Escolhido", 5, "10"},
        {true, 37, " 2", " 2.00004", "O Gotejador Externo gravado no projeto não foi encontrado.", nullptr, 0,
         nullptr},
        {true, 38, "10", "10.04", nullptr, "Pressao_SERV", -1, "10"},
        {true, 43, " 22.6", " 22.604", "O Tubo Gotejador gravado no projeto não foi encontrado.",
         "GradeAspersor_Escolhido", 4, "22,6"},
    };
    for (const bool externo : {false, true}) {
        Program program;
        const QString arquivo = program.path("pomar.gp5");
        const QStringList linhas = salvarPomar(program, program.path("salvo.gp5"), externo, false);
        for (const auto& c : casos) {
            if (c.externo != externo)
                continue;
            SCOPED_TRACE(QString("line %1 \"%2\"").arg(c.numero).arg(c.texto).toStdString());
            ASSERT_EQ(linhas.value(c.numero - 1), c.salvo);
            QStringList editadas = linhas;
            editadas[c.numero - 1] = c.texto;
            ASSERT_TRUE(writeLines(arquivo, editadas));
            Dialogs dialogs;
            Gotejo janela(program.estado);
            show(janela);
            dialogs.expectFile(arquivo);
            if (c.pergunta)
                dialogs.expectMessage(QString::fromUtf8(c.pergunta), QMessageBox::Yes);
            // Told with the row's figure, which a save writes as the file was saved.
            dialogs.expectMessage(QString::fromUtf8(doEmissor) +
                                  QString("\n\n%1: \"%2\" → %3")
                                      .arg(c.numero)
                                      .arg(c.texto)
                                      .arg(QString(c.salvo).trimmed().replace('.', ',')));
            dialogs.otherwise(confirm); // the questions of the first run
            click(janela, "cmdAbrir");
            dialogs.otherwise({});
            ASSERT_TRUE(dialogs.allSeen());
            ASSERT_TRUE(externo ? janela.entradas().externo.has_value() : janela.entradas().tubo.has_value());
            if (c.coluna >= 0) {
                EXPECT_EQ(cellsOf(janela, c.campo).value(0).value(c.coluna), c.mostrado);
            } else if (c.campo) {
                EXPECT_EQ(textOf(janela, c.campo), c.mostrado);
            }
            EXPECT_TRUE(fecharPergunta(janela, dialogs));
            dialogs.expectFile(arquivo);
            dialogs.expectMessage("já existe", QMessageBox::Yes);
            click(janela, "cmdSalvar");
            ASSERT_TRUE(dialogs.allSeen());
            EXPECT_EQ(must(readLines(arquivo)), linhas);
        }
    }
}

/// A catalogue that holds the design's emitter of two makers alike: a copy of "Linha 16/2" at 10 m with Se
/// 0,5 m, or of "Botão 2" at 10 m, both of "Orvalis", listed after the sample's "Gotavia" rows. A file of
/// either maker reopens on its own maker's row, with no word; a file whose maker the catalogue lacks for
/// those figures opens on the first row of those figures, and its maker's line is told and asked about at the
/// close.
TEST(AberturaGotejo, AnEmitterOfTwoMakersReopensAsItsFilesMakerAndAnotherMakerIsTold)
{
    for (const bool externo : {false, true}) {
        SCOPED_TRACE(externo);
        Program program;
        if (externo) {
            auto linhas = must(TabelaCatalogo<Gotejador>::carregar(program.estado.database));
            auto copia = *std::ranges::find_if(
                linhas, [](const Gotejador& g) { return g.modelo == "Botão 2" && g.pressao == 10; });
            copia.marca = "Orvalis";
            ASSERT_TRUE(TabelaCatalogo<Gotejador>::inserir(program.estado.database, copia));
        } else {
            auto linhas = must(TabelaCatalogo<TuboGotejador>::carregar(program.estado.database));
            auto copia = *std::ranges::find_if(linhas, [](const TuboGotejador& t) {
                return t.modelo == "Linha 16/2" && t.pressao == 10 && t.espacamento == 0.5;
            });
            copia.marca = "Orvalis";
            ASSERT_TRUE(TabelaCatalogo<TuboGotejador>::inserir(program.estado.database, copia));
        }
        const QString arquivo = program.path("pomar.gp5");
        // A dripper's rows are listed by the last of its model and pressure, the copy; a tube's copy is the
        // fourth row listed.
        const QStringList linhas =
            salvarPomar(program, arquivo, externo, false, [externo](Gotejo& janela, Dialogs&) {
                if (!externo) {
                    turnTab(janela, "TabSecundario", 3);
                    doubleClickCell(janela, "GradeAspersor", 3);
                }
            });
        ASSERT_EQ(linhas.value(35), "Orvalis");
        const auto marca = [externo](const Gotejo& janela) {
            return externo ? janela.entradas().externo->gotejador.marca : janela.entradas().tubo->marca;
        };
        for (const char* texto : {"Orvalis", "Gotavia"}) {
            QStringList editadas = linhas;
            editadas[35] = texto;
            ASSERT_TRUE(writeLines(arquivo, editadas));
            Dialogs dialogs;
            Gotejo janela(program.estado);
            show(janela);
            abrir(janela, dialogs, arquivo);
            EXPECT_EQ(marca(janela), texto);
            EXPECT_EQ(textOf(janela, "Desc_Aspersor"), texto);
            EXPECT_FALSE(fecharPergunta(janela, dialogs)) << texto;
        }
        QStringList editadas = linhas;
        editadas[35] = "Rociar";
        ASSERT_TRUE(writeLines(arquivo, editadas));
        Dialogs dialogs;
        Gotejo janela(program.estado);
        show(janela);
        abrir(janela, dialogs, arquivo, QString::fromUtf8(outraMarca) + "\n\n36: \"Rociar\" → Gotavia");
        EXPECT_EQ(marca(janela), "Gotavia");
        EXPECT_TRUE(fecharPergunta(janela, dialogs));
    }
}

/// A design saved half-typed, before any run, opens as a design does: it is taken to its pipes, whose run
/// says the first input it lacks and shows that input's page; nothing was replaced, and the close asks
/// nothing.
TEST(AberturaGotejo, AHalfTypedDesignOpensSayingWhatItLacksOnItsPageAndClosesWithNoQuestion)
{
    Program program;
    const QString arquivo = program.path("meio.gp5");
    {
        Dialogs dialogs;
        Gotejo janela(program.estado);
        show(janela);
        turnTab(janela, "TabSecundario", 1);
        choose(janela, "Cultura", "Abacate");
        type(janela, "DiamSombra", "4");
        turnTab(janela, "TabSecundario3", 1);
        choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
    }
    Dialogs dialogs;
    Gotejo janela(program.estado);
    show(janela);
    abrir(janela, dialogs, arquivo, " É preciso informar a Largura do Terreno.");
    EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 2);
    EXPECT_EQ(textOf(janela, "Cultura"), "Abacate");
    EXPECT_FALSE(fecharPergunta(janela, dialogs));
}

/// Blanks that a text editor leaves say nothing: one blank line at the end, or one blank before a figure.
TEST(AberturaGotejo, BlanksThatAnEditorLeavesOpenAsTheDesignSaved)
{
    for (const bool externo : {false, true}) {
        SCOPED_TRACE(externo);
        Program program;
        const QString arquivo = program.path("pomar.gp5");
        const QStringList linhas = salvarPomar(program, arquivo, externo, externo);
        const auto noFim = [](QStringList l) { return l << ""; };
        const auto antesDaFigura = [](QStringList l) {
            l[27] = ' ' + l[27]; // the width
            l[9] = ' ' + l[9];   // the altitude
            return l;
        };
        for (const QStringList& editadas : {noFim(linhas), antesDaFigura(linhas)}) {
            ASSERT_TRUE(writeLines(arquivo, editadas));
            Dialogs dialogs;
            Gotejo janela(program.estado);
            show(janela);
            abrir(janela, dialogs, arquivo);
            EXPECT_FALSE(fecharPergunta(janela, dialogs));
        }
    }
}

/// The system flow shows with the decimals that the file writes it with, whichever the user chose with "+"
/// and "-": the reopened design holds no change and saves the same bytes.
TEST(AberturaGotejo, TheSystemFlowReopensWithTheDecimalsItWasSavedWith)
{
    const struct {
        const char* unidade;
        int passo; // presses of "+" (above 0) or "-" (below)
    } casos[]{     // 1 136 l/h: 5,00 gal/min, 1,14 m³/h
              {"galões/minuto", +1}, {"galões/minuto", +2}, {"metros³/hora", +1},
              {"metros³/hora", +3},  {"metros³/hora", -1},  {"metros³/hora", -2}}; // no decimal left
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + " " + std::to_string(c.passo));
        Program program;
        const QString arquivo = program.path("pomar.gp5");
        QString mostrado;
        const QStringList linhas =
            salvarPomar(program, arquivo, false, false, [&](Gotejo& janela, Dialogs& dialogs) {
                turnTab(janela, "TabSecundario", 0);
                dialogs.otherwise(confirm);
                choose(janela, "cmbUnidades", c.unidade);
                turnTab(janela, "TabSecundario", 4);
                const QString antes = textOf(janela, "V_Vazao_TUB");
                for (int i = 0; i < std::abs(c.passo); ++i)
                    click(janela, c.passo > 0 ? "cmdAumentar" : "cmdDiminuir");
                mostrado = textOf(janela, "V_Vazao_TUB");
                EXPECT_NE(mostrado, antes);
                dialogs.otherwise({});
            });
        // The line is the read-out, with a point.
        EXPECT_EQ(linhas.value(45), QString(mostrado).replace(',', '.'));
        Dialogs dialogs;
        {
            Gotejo janela(program.estado);
            show(janela);
            abrir(janela, dialogs, arquivo);
            EXPECT_EQ(textOf(janela, "V_Vazao_TUB"), mostrado);
            EXPECT_FALSE(fecharPergunta(janela, dialogs));
        }
        Gotejo janela(program.estado);
        show(janela);
        abrir(janela, dialogs, arquivo);
        dialogs.expectFile(arquivo);
        dialogs.expectMessage("já existe", QMessageBox::Yes);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(must(readLines(arquivo)), linhas);
    }
}

/// A file of the other language, opened by typing its name, is the design it holds: closing it asks
/// nothing; a save writes its list entries in the window's language.
TEST(AberturaGotejo, AFileOfTheOtherLanguageOpensAsADesignWithNoChange)
{
    for (const bool externo : {false, true}) {
        SCOPED_TRACE(externo);
        QStringList espanhol;
        {
            Program program(Idioma::Espanhol);
            espanhol = salvarPomar(program, program.path("huerto.ge5"), externo, externo);
        }
        ASSERT_EQ(espanhol.value(11), "Aguacate");
        Program program;
        const QString arquivo = program.path("huerto.ge5");
        ASSERT_TRUE(writeLines(arquivo, espanhol));
        Dialogs dialogs;
        {
            Gotejo janela(program.estado);
            show(janela);
            abrir(janela, dialogs, arquivo);
            EXPECT_EQ(textOf(janela, "Cultura"), "Abacate");
            EXPECT_FALSE(fecharPergunta(janela, dialogs));
        }
        Gotejo janela(program.estado);
        show(janela);
        abrir(janela, dialogs, arquivo);
        dialogs.expectFile(arquivo);
        dialogs.expectMessage("já existe", QMessageBox::Yes);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        const QStringList salvas = must(readLines(arquivo));
        EXPECT_EQ(salvas.value(11), "Abacate");
        EXPECT_EQ(salvas.size(), espanhol.size());
    }
}

} // namespace zirn::irrigation::gotejo
