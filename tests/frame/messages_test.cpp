#include "frame/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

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

} // namespace zirn
