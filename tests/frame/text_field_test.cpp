#include "frame/text_field.h"

#include "base/line_file.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace zirn {

TEST(TextField, TheFilesHoldEveryPortugueseAndSpanishLetter)
{
    EXPECT_EQ(foraDoArquivo("Ação, ñandú, ¿Pingüino? «Ç» Œ € 1/2 ° ² ´ ¨ \"aspas\""), QString());
    EXPECT_EQ(foraDoArquivo("Modelo \"X\", Ωμέγα/東京 çãõ Ω"), QString("Ωμέγα東京"));
    // Letters as a paste may bring them: an accent after its letter, a letter beyond the first 65536.
    EXPECT_EQ(foraDoArquivo(u"Sa\u0303o Jose\u0301 N\u0303andu\u0301"_qs), QString());
    EXPECT_EQ(foraDoArquivo(u"x\U0001F600y\U0001F600 \U00020BB7"_qs), u"\U0001F600\U00020BB7"_qs);
    EXPECT_EQ(encodeLines({u"Sa\u0303o Jose\u0301"_qs}), QByteArray("S\xE3o Jos\xE9\r\n"));
}

/// A letter that the files cannot hold is left out as it is typed or pasted, the rest stays, and the field
/// says which in the user's language, and where its text goes.
TEST(TextField, TakesOnlyTheLettersThatTheFilesHold)
{
    const struct {
        Idioma idioma;
        bool paste;
        QString entrada;
        QString fica;
        QString mensagem;
        GuardaTexto guarda = GuardaTexto::Arquivo;
    } casos[]{
        {Idioma::Portugues, false, "São João μ", "São João ",
         "O arquivo não guarda a letra \"μ\", que foi deixada de fora: use as letras do português ou do "
         "espanhol."},
        {Idioma::Espanhol, true, "Vila \"Nova\", São/João μέγα 東 ñandú", "Vila \"Nova\", São/João   ñandú",
         "El archivo no guarda las letras \"μέγα東\", que fueron dejadas de lado: use las letras del "
         "portugués "
         "o del español."},
        {Idioma::Portugues, true, "Ñandú Ç", "Ñandú Ç", ""},
        {Idioma::Portugues, true, u"Sa\u0303o Jose\u0301"_qs, "São José", ""},
        {Idioma::Portugues, true, u"A\U0001F600B \u03A9\u0301"_qs, "AB ",
         u"O arquivo não guarda as letras \"\U0001F600\u038F\", que foram deixadas de fora: use as letras do "
         "português ou do espanhol."_qs},
        {Idioma::Espanhol, true, u"A\U0001F600B"_qs, "AB",
         u"El archivo no guarda la letra \"\U0001F600\", que fue dejada de lado: use las letras del "
         u"portugués "
         "o del español."_qs},
        // A city, the user and a catalogue row go to the database.
        {Idioma::Portugues, false, "Vila μ", "Vila ",
         "O banco de dados não guarda a letra \"μ\", que foi deixada de fora: use as letras do português ou "
         "do espanhol.",
         GuardaTexto::BancoDeDados},
        {Idioma::Espanhol, true, "Villa μ東", "Villa ",
         "La base de datos no guarda las letras \"μ東\", que fueron dejadas de lado: use las letras del "
         "portugués o del español.",
         GuardaTexto::BancoDeDados},
    };
    for (const auto& c : casos) {
        QLineEdit line;
        soLetrasDoArquivo(&line, c.idioma, c.guarda);
        line.show();
        QToolTip::hideText();
        if (c.paste) {
            QApplication::clipboard()->setText(c.entrada);
            line.paste();
        } else {
            for (const QChar letra : c.entrada)
                QTest::sendKeyEvent(QTest::Click, &line, Qt::Key_unknown, QString(letra), Qt::NoModifier);
        }
        EXPECT_EQ(line.text(), c.fica) << c.entrada.toStdString();
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.mensagem)
            << c.entrada.toStdString();
        // What the program puts there is shown as it is.
        line.setText("Ω");
        EXPECT_EQ(line.text(), "Ω");
    }
}

/// The limit counts the letters that stay: a letter left out leaves its room to those after it, and only
/// then is a paste cut, at its end, or a key refused.
TEST(TextField, TheLimitTakesTheLettersThatStay)
{
    const struct {
        QString antes;
        QString colado;
        QString fica;
    } casos[]{
        {"", u"Cliente Ωμέγα Москва 東京 \U0001F600 José Muñoz Peña"_qs, "Cliente     José Muñoz Peña"},
        {"", "Cliente José Muñoz Peña de Oliveira", "Cliente José Muñoz Peña de Oli"},
        {"Sr. ", u"José 東京 Muñoz Peña de Oliveira"_qs, "Sr. José  Muñoz Peña de Olivei"},
    };
    for (const auto& c : casos) {
        QLineEdit line(c.antes);
        soLetrasDoArquivo(&line, Idioma::Portugues, GuardaTexto::Arquivo, 30);
        line.show();
        line.end(false);
        QApplication::clipboard()->setText(c.colado);
        line.paste();
        EXPECT_EQ(line.text(), c.fica) << c.colado.toStdString();
        EXPECT_EQ(line.cursorPosition(), line.text().size());
    }

    QLineEdit line;
    soLetrasDoArquivo(&line, Idioma::Espanhol, GuardaTexto::BancoDeDados, 4);
    line.show();
    for (const QChar letra : QString(u"aμbcde"_qs))
        QTest::sendKeyEvent(QTest::Click, &line, Qt::Key_unknown, QString(letra), Qt::NoModifier);
    EXPECT_EQ(line.text(), "abcd");
    line.home(false);
    QTest::sendKeyEvent(QTest::Click, &line, Qt::Key_unknown, "x", Qt::NoModifier);
    EXPECT_EQ(line.text(), "abcd");
    EXPECT_EQ(line.cursorPosition(), 0);
}

} // namespace zirn
