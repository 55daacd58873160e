#include "base/file_failure.h"
#include "base/line_file.h"
#include "base/units.h"
#include "support/sample_data.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace zirn {

TEST(LineFile, IsWindows1252WithCrLf)
{
    EXPECT_EQ(encodeLines({"pés €", integerLine(60), "a\nb Ω"}),
              QByteArray("p\xE9s \x80\r\n 60 \r\na b ?\r\n"));
    EXPECT_EQ(decodeLines("p\xE9s \x80\r\n\r\nx"), (QStringList{"pés €", "", "x"}));
}

/// A text editor may save a file again as UTF-8 behind a byte-order mark: the mark is no part of the first
/// line, and the letters are read as that code writes them.
TEST(LineFile, AFileThatStartsWithAUtf8MarkIsReadAsUtf8)
{
    const QByteArray utf8("\xEF\xBB\xBF 60\r\nS\xC3\xA3o Jos\xC3\xA9 \xE2\x82\xAC\r\n");
    EXPECT_EQ(decodeLines(utf8), (QStringList{" 60", "São José €"}));
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("utf8.gp5");
    ASSERT_TRUE(writeFile(path, utf8));
    EXPECT_EQ(test::must(readLines(path)), (QStringList{" 60", "São José €"}));
    // Without the mark the bytes are the code page's, as ever.
    EXPECT_EQ(decodeLines("S\xC3\xA3o"), QStringList{"SÃ£o"});
}

TEST(LineFile, ReaderKeepsTheFirstFault)
{
    LineReader good({" 2 ", "2,5", "", "°FARENHAIT"});
    EXPECT_EQ(good.integer(1, 4), 2);
    EXPECT_EQ(good.number(), 2.5);
    EXPECT_EQ(good.text(), "");
    EXPECT_EQ(good.choice(unidadesTemperatura), UnidadeTemperatura::Fahrenheit);
    EXPECT_TRUE(good.status());
    good.text();
    EXPECT_FALSE(good.status());

    for (const QString line : {"x", "-1", "31", "2.5", "nan", "", " ", "-0"}) {
        LineReader bad({"1", line});
        bad.integer(0, 30);
        bad.integer(0, 30);
        bad.text();
        ASSERT_FALSE(bad.status()) << line;
        EXPECT_TRUE(bad.status().error().detail.startsWith("2:")) << line;
    }
}

/// A line that an opening replaces is told by its number, its text as written and what the window holds in
/// its place, a figure with the window's comma.
TEST(LineFile, AReplacedLineIsToldWithWhatTheWindowHolds)
{
    LineReader reader({"1", "  2.5 ", QString(70, 'x')}, Blanks::Around);
    reader.number();
    reader.number();
    EXPECT_EQ(reader.errorAtLine(same("Trocada.")).text(Idioma::Espanhol), "Trocada.\n\n2: \"  2.5 \"");
    EXPECT_EQ(reader.errorAtLine(same("Trocada."), 2).detail, "2: \"  2.5 \" → 2");
    EXPECT_EQ(reader.errorAtLine(same("Trocada."), 0.125).detail, "2: \"  2.5 \" → 0,125");
    const FileLine segunda = reader.lineRead();
    reader.text();
    EXPECT_EQ(segunda.named(1), "2: \"  2.5 \" → 1");
    EXPECT_EQ(reader.errorAtLine(same("Trocada."), QString("Aguaril")).detail,
              "3: \"" + QString(60, 'x') + "\" → Aguaril");
}

/// A line is not a keystroke. The reader takes a figure as its field holds it, its decimals rounded off as
/// the field rounds those typed; what typing would drop (a minus where the field's keys take none, whole
/// digits past those it has room for, unless a figure converted from another unit reaches them) is no figure
/// of the field, and refuses the line, as an empty line does.
TEST(LineFile, ReaderTakesAFigureAsItsFieldHoldsItOrRefusesTheLine)
{
    constexpr int todas = FormaCampo::casasTodas;
    const struct {
        const char* line;
        FormaCampo forma;
        std::optional<double> value; // none: refused
    } cases[]{
        {"123456789012345", formaSemCampo, 123456789012345},
        {"1234567890123456", formaSemCampo, {}},
        {"9999999999999999999", formaSemCampo, {}},
        {"0.00012345678901234567", formaSemCampo, 0.000123456789012345},
        {"-12.3456789012345678", formaSemCampo, -12.3456789012345},
        {"1234", {4, todas}, 1234},
        {"0001234", {4, todas}, 1234},
        {"12345", {4, todas}, {}},
        {"12345.678", {4, todas}, {}},
        {"0012345", {4, todas}, {}},
        {"12345", {4, todas, 1e5}, 12345},
        {"123456", {4, todas, 1e5}, {}},
        {"100000", {4, todas, 1e5}, {}}, // the allowance is the least figure past it
        {"99999.9", {4, todas, 1e5}, 99999.9},
        {" 20", {9, todas}, 20},
        {"999999999.5", {9, 5}, 999999999.5},
        {"123456789012", {9, 5}, {}},
        {"1.123456789", {9, 5}, 1.12346},
        {"2.0000049", {9, 5}, 2},
        {"0.125", {9, 2}, 0.13},
        {"-0.125", {9, 2, 0, true}, -0.13},
        {"-0.125", {9, 2}, {}},
        {"-999", {9, todas}, {}},
        {"-0", {9, todas}, {}},
        {"9-9", {9, todas}, {}},
        {"12,34567", {9, 3}, 12.346},
        {"", formaSemCampo, {}},
        {"   ", {9, todas}, {}},
    };
    for (const auto& c : cases) {
        LineReader reader({"1", c.line});
        reader.number(-1e15, 1e15, c.forma);
        const double value = reader.number(-1e15, 1e15, c.forma);
        if (c.value) {
            EXPECT_EQ(value, *c.value) << c.line;
            EXPECT_TRUE(reader.status()) << c.line;
        } else {
            ASSERT_FALSE(reader.status()) << c.line;
            EXPECT_EQ(
                reader.status().error().text(Idioma::Espanhol),
                QString("El archivo está dañado o es de otro tipo. Línea con valor no válido:\n\n2: \"%1\"")
                    .arg(c.line))
                << c.line;
        }
    }
}

/// A figure's decimals as a save writes them again: those of its line, but no more than its field keeps, so
/// that a bore of "801.4755037" kept to five decimals shows "801,47550", as typing it shows.
TEST(LineFile, TheDecimalsReadAreNoMoreThanTheFieldKeeps)
{
    const struct {
        const char* line;
        FormaCampo forma;
        int casas;
    } cases[]{{"801.4755037", {4, 5}, 5},
              {"12.50", {9, 5}, 2},
              {"0.125", {9, 2}, 2},
              {"7.900", {9, FormaCampo::casasTodas}, 3},
              {"3.1234567890123", formaSemCampo, casasCampo}};
    for (const auto& c : cases) {
        LineReader reader({c.line});
        reader.number(0, 1e15, c.forma);
        EXPECT_EQ(reader.decimalsRead(), c.casas) << c.line;
    }
}

/// A field's keys take no letter: typed, "1e308" would be 1308, which nobody wrote. A figure in exponent
/// form is refused at its line, whatever the field, its unit or its sign.
TEST(LineFile, AFigureInExponentFormIsRefusedAtItsLine)
{
    constexpr int todas = FormaCampo::casasTodas;
    const struct {
        const char* line;
        FormaCampo forma;
    } cases[]{
        {"1e308", {9, todas}},     {"1234567890e2", {9, todas}}, {"1e14", {9, todas, 1e15}},
        {"-1e3", {9, todas}},      {"-2.5E-3", {9, 5}},          {"-2.5E+3", formaSemCampo},
        {"1.23456789e-3", {9, 5}}, {" 2E1 ", formaSemCampo},
    };
    for (const auto& c : cases) {
        LineReader reader({"1", c.line, "2"});
        EXPECT_EQ(reader.number(0, 1e15), 1);
        reader.number(-1e15, 1e15, c.forma);
        EXPECT_EQ(reader.number(0, 1e15), 2);
        ASSERT_FALSE(reader.status()) << c.line;
        EXPECT_EQ(
            reader.status().error().text(Idioma::Portugues),
            QString("O arquivo está danificado ou é de outro tipo. Linha com valor inválido:\n\n2: \"%1\"")
                .arg(c.line))
            << c.line;
    }
}

/// A value is its line without the blanks that the file's reader drops, and blank lines after the last
/// value are nothing; any other line there is.
TEST(LineFile, ReaderDropsTheBlanksItsFileKindDrops)
{
    const QStringList lines{"  Tubo (PVC) \t", " .5 ", "x"};
    const struct {
        Blanks blanks;
        QString text;
    } cases[]{{Blanks::Kept, "  Tubo (PVC) \t"}, {Blanks::Around, "Tubo (PVC)"}};
    for (const auto& c : cases) {
        LineReader reader(lines, c.blanks);
        EXPECT_EQ(reader.text(), c.text);
        EXPECT_EQ(reader.number(), 0.5);
        EXPECT_FALSE(reader.atEnd());
        EXPECT_EQ(reader.text(), "x");
        EXPECT_TRUE(reader.atEnd());
        EXPECT_TRUE(reader.status());
    }

    LineReader blankEnd({"1", "", "  ", "\t"});
    EXPECT_EQ(blankEnd.integer(0, 1), 1);
    EXPECT_TRUE(blankEnd.atEnd());
    // A blank line that the file needs is still read as the value it is.
    EXPECT_EQ(blankEnd.text(), "");
    EXPECT_TRUE(blankEnd.status());
    LineReader more({"1", "", "2"});
    EXPECT_EQ(more.integer(0, 1), 1);
    EXPECT_FALSE(more.atEnd());
}

TEST(LineFile, AFailedReadOrWriteSaysWhyInTheUsersLanguage)
{
    const QTemporaryDir root;
    const QString folder = root.path();
    ASSERT_TRUE(writeFile(folder + "/arquivo.txt", "x"));
    ASSERT_TRUE(QDir(folder).mkdir("pasta"));
    const QString longName = folder + '/' + QString(300, 'a');

    constexpr Texto naoLido{"Não foi possível ler o arquivo.", "No fue posible leer el archivo."};
    constexpr Texto naoGravado{"Não foi possível gravar o arquivo.", "No fue posible grabar el archivo."};
    // Each cause with what the user can do about it.
    constexpr Texto pastaAusente{
        "A pasta do arquivo não existe. Confira o caminho, ou escolha uma pasta que exista.",
        "La carpeta del archivo no existe. Revise la ruta, o elija una carpeta que exista."};
    constexpr Texto ehPasta{
        "O nome é de uma pasta, não de um arquivo. Escolha um arquivo, ou dê outro nome.",
        "El nombre es de una carpeta, no de un archivo. Elija un archivo, o dé otro nombre."};
    constexpr Texto arquivoNoCaminho{
        "Há um arquivo no lugar de uma das pastas do caminho. Confira o caminho, ou escolha outra pasta.",
        "Hay un archivo en el lugar de una de las carpetas de la ruta. Revise la ruta, o elija otra "
        "carpeta."};
    const auto read = [](const QString& path) { return readLines(path).error(); };
    const auto write = [](const QString& path) { return writeFile(path, "y").error(); };
    const struct {
        Error error;
        Texto message;
        Texto cause;
        QString detail;
    } cases[]{
        {read(folder + "/nada.txt"),
         naoLido,
         {"O arquivo não existe. Confira o nome e a pasta do arquivo.",
          "El archivo no existe. Revise el nombre y la carpeta del archivo."},
         folder + "/nada.txt"},
        {read(folder + "/nada/a.txt"), naoLido, pastaAusente, folder + "/nada/a.txt"},
        {read(folder + "/pasta"), naoLido, ehPasta, folder + "/pasta"},
        {read(folder + "/arquivo.txt/a.txt"), naoLido, arquivoNoCaminho, folder + "/arquivo.txt/a.txt"},
        {write(folder + "/nada/a.txt"), naoGravado, pastaAusente, folder + "/nada/a.txt"},
        {write(folder + "/pasta"), naoGravado, ehPasta, folder + "/pasta"},
        {write(folder + "/arquivo.txt/a.txt"), naoGravado, arquivoNoCaminho, folder + "/arquivo.txt/a.txt"},
        {write(longName),
         naoGravado,
         {"O nome do arquivo é longo demais. Use um nome mais curto.",
          "El nombre del archivo es demasiado largo. Use un nombre más corto."},
         longName + "\nENAMETOOLONG"},
        // A folder that says it may be written but where the system makes no file, as /proc to the
        // administrator.
        {fileFailure(naoGravado, folder + "/pasta/a.txt", FileAccess::Write, ENOENT),
         naoGravado,
         {"A pasta não aceita arquivos novos. Use outra pasta.",
          "La carpeta no acepta archivos nuevos. Use otra carpeta."},
         folder + "/pasta/a.txt\nENOENT"},
        {fileFailure(naoGravado, folder + "/pasta/a.txt", FileAccess::Write, ENOSPC),
         naoGravado,
         {"O disco está cheio. Libere espaço no disco ou use outro disco.",
          "El disco está lleno. Libere espacio en el disco o use otro disco."},
         folder + "/pasta/a.txt\nENOSPC"},
        {fileFailure(naoGravado, folder + "/pasta/a.txt", FileAccess::Write, EROFS),
         naoGravado,
         {"O disco é somente para leitura. Use outro disco.", "El disco es solo de lectura. Use otro disco."},
         folder + "/pasta/a.txt\nEROFS"},
        {fileFailure(naoGravado, folder + "/pasta/a.txt", FileAccess::Write, EACCES),
         naoGravado,
         {"A pasta não permite gravação: é somente para leitura ou o usuário não tem permissão. Use outra "
          "pasta, ou dê ao usuário permissão de gravação nela.",
          "La carpeta no permite grabación: es solo de lectura o el usuario no tiene permiso. Use otra "
          "carpeta, o dé al usuario permiso de grabación en ella."},
         folder + "/pasta/a.txt\nEACCES"},
        {fileFailure(naoLido, folder + "/arquivo.txt", FileAccess::Read, EOVERFLOW),
         naoLido,
         {"O sistema recusou a operação.", "El sistema rechazó la operación."},
         folder + "/arquivo.txt\nerrno " + QString::number(EOVERFLOW)},
    };
    for (const auto& c : cases)
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
            EXPECT_EQ(c.error.text(idioma), c.message(idioma) + "\n\n" + c.cause(idioma) + "\n\n" + c.detail);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"arquivo.txt", "pasta"}));
}

} // namespace zirn
