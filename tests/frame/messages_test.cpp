#include "frame/messages.h"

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
    for (const auto& [letra, sim] : {std::pair{Qt::Key_Y, true}, std::pair{Qt::Key_N, false}}) {
        QWidget janela;
        janela.show();
        bool fechouComALetra = false;
        QTimer::singleShot(0, [&, letra = letra] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, letra);
            fechouComALetra = !box->isVisible();
            if (!fechouComALetra)
                box->done(QMessageBox::Cancel);
        });
        // The toolkit's own texts, untranslated here: "&Yes" and "&No".
        EXPECT_EQ(askYesNo(&janela, "Pergunta", "Sim ou não?"), sim);
        EXPECT_TRUE(fechouComALetra);
    }
}

} // namespace zirn
