#include "frame/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <utility>

namespace zirn {

/// A question answered by its button's letter closes at once, so that a digit typed right after the letter
/// goes to the window and not to a box still on screen.
TEST(Mensagens, AQuestionAnsweredByItsLetterClosesAtOnce)
{
    for (const auto& [botao, sim] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
        QWidget janela;
        janela.show();
        bool fechouComALetra = false;
        QTimer::singleShot(0, [&, botao = botao] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The button's letter in the language of the toolkit's texts: "&Sim", "&Yes".
            const QKeySequence letra = box->button(botao)->shortcut();
            ASSERT_FALSE(letra.isEmpty());
            QTest::keyClick(box, letra[0].key());
            fechouComALetra = !box->isVisible();
            if (!fechouComALetra)
                box->done(QMessageBox::Cancel);
        });
        EXPECT_EQ(askYesNo(&janela, "Pergunta", "Sim ou não?"), sim);
        EXPECT_TRUE(fechouComALetra);
    }
}

/// Where no window manager hands the activation back, the window that a modal dialog stood over takes the
/// keys again once the dialog closes, whatever the dialog: a message, a file dialog, a dialog of the
/// program's own; and also where a message came while the file dialog was still open.
TEST(Mensagens, TheWindowUnderADialogTakesTheKeysOnceItCloses)
{
    keepActivationAfterDialogs();
    QWidget janela;
    auto* campo = new QLineEdit(&janela);
    new QVBoxLayout(&janela);
    janela.layout()->addWidget(campo);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    campo->setFocus();
    const auto digitar = [&](const char* tecla) {
        QApplication::processEvents();
        QWidget* ativa = QApplication::activeWindow();
        if (ativa)
            QTest::keyClicks(ativa->focusWidget() ? ativa->focusWidget() : ativa, tecla);
    };
    const auto fechar = [](auto&& antes) {
        QTimer::singleShot(0, [antes] {
            QWidget* dialogo = QApplication::activeModalWidget();
            ASSERT_NE(dialogo, nullptr);
            antes(*dialogo);
            qobject_cast<QDialog*>(dialogo)->reject();
        });
    };

    fechar([](QWidget&) {});
    inform(&janela, "Aviso", "Uma mensagem.");
    digitar("1");

    QFileDialog escolha(&janela);
    escolha.setOption(QFileDialog::DontUseNativeDialog);
    fechar([](QWidget&) {});
    escolha.exec();
    digitar("2");

    QDialog proprio(&janela);
    fechar([](QWidget&) {});
    proprio.exec();
    digitar("3");

    // A file read as its dialog accepts it, which says what the file lacks before the dialog has gone.
    QFileDialog outra(&janela);
    outra.setOption(QFileDialog::DontUseNativeDialog);
    fechar([&](QWidget& dialogo) {
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        inform(&dialogo, "Aviso", "O arquivo não tem vazão.");
    });
    outra.exec();
    digitar("4");

    EXPECT_EQ(campo->text(), "1234");
}

/// A press on a button that takes the focus from a field whose leaving raises a message, released while the
/// message is up, leaves the button drawn as it was: not pressed.
TEST(Mensagens, AButtonWhosePressRaisedAMessageIsNotLeftPressed)
{
    keepActivationAfterDialogs();
    QWidget janela;
    auto* campo = new QLineEdit(&janela);
    auto* botao = new QPushButton("Novo", &janela);
    new QVBoxLayout(&janela);
    janela.layout()->addWidget(campo);
    janela.layout()->addWidget(botao);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    campo->setFocus();
    QTest::keyClicks(campo, "999");
    bool avisou = false;
    QObject::connect(campo, &QLineEdit::editingFinished, &janela, [&] {
        if (std::exchange(avisou, true))
            return;
        QTimer::singleShot(0, [] {
            auto* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // The user lets go of the mouse while the message is up.
            QTest::mouseRelease(box, Qt::LeftButton, {}, box->rect().center());
            qobject_cast<QDialog*>(box)->reject();
        });
        warn(&janela, "Aviso", "O valor passa do limite.");
    });
    bool clicado = false;
    QObject::connect(botao, &QPushButton::clicked, &janela, [&] { clicado = true; });
    QTest::mousePress(botao, Qt::LeftButton, {}, botao->rect().center());
    QApplication::processEvents();
    EXPECT_TRUE(avisou);
    EXPECT_FALSE(botao->isDown());
    EXPECT_FALSE(clicado);
    // The next click is a click.
    QTest::mouseClick(botao, Qt::LeftButton, {}, botao->rect().center());
    EXPECT_TRUE(clicado);
    EXPECT_FALSE(botao->isDown());
}

/// A title bar shows the box's title whole: the box is wider than its title in bold, with room for the
/// title bar's icon and three buttons, whatever short text it holds.
TEST(Mensagens, AMessageBoxIsWideEnoughForItsWholeTitle)
{
    QWidget janela;
    janela.show();
    for (const QString titulo : {"Aviso Altura Manométrica de Sucção",
                                 "Aviso: Caudal Requerido por la Instalación y el Pozo del Proyecto"}) {
        int largura = 0;
        QTimer::singleShot(0, [&] {
            auto* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            largura = box->width();
            qobject_cast<QDialog*>(box)->reject();
        });
        inform(&janela, titulo, "Zero.");
        QFont negrito = QApplication::font();
        negrito.setBold(true);
        EXPECT_GE(largura, QFontMetrics(negrito).horizontalAdvance(titulo) + 3 * 30) << titulo.toStdString();
    }
}

} // namespace zirn
