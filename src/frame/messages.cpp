#include "frame/messages.h"

#include "base/numbers.h"
#include "frame/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace zirn {

namespace {

/// The window that a modal dialog stood over takes the keys again as the dialog closes, where no window
/// manager hands it back its activation: its focused field is entered, with its text selected.
class AtivacaoDevolvida : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            if (auto* dialog = qobject_cast<QDialog*>(watched);
                dialog && dialog->isWindow() && dialog->windowModality() != Qt::NonModal) {
                if (QWidget* window = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
                    window && window->isVisible())
                    window->activateWindow();
                QTimer::singleShot(0, qApp, &soltarBotoes);
            }
        return false;
    }

private:
    /// A press on a button that takes the focus from a field whose check raises a dialog reaches the button
    /// only once the dialog has closed, and its release went to the dialog: the button would stay drawn
    /// pressed until clicked again. With no mouse button held, no button is down.
    static void soltarBotoes()
    {
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isDown())
                button->setDown(false);
    }
};

/// A box answered by a button's letter is answered at once. The toolkit's box shows the button pressed for a
/// tenth of a second before it clicks it, and a digit typed meanwhile went to the box and was lost.
class LetraResponde : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        for (QAbstractButton* button : box->buttons())
            if (!button->shortcut().isEmpty() && button->shortcut()[0].key() == key->key()) {
                button->click();
                return true;
            }
        return false;
    }
};

/// Escape and the box's close button answer a question that shows only Yes and No with neither: the box
/// closes as if it had a Cancel button, which the toolkit would otherwise take No to be.
class EscapeCancela : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box)
            return false;
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
        if (!escape && event->type() != QEvent::Close)
            return false;
        event->ignore();
        box->done(QMessageBox::Cancel);
        return true;
    }
};

/// What Escape and the close button of a box answer.
enum class Recuo { AsTheToolkitDoes, Cancels };

int showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons, Recuo recuo = Recuo::AsTheToolkitDoes)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // A window manager cuts a title wider than its box: the box takes the room of its whole title, in the
    // bold face that title bars use, beside the title bar's icon and buttons.
    if (auto* grade = qobject_cast<QGridLayout*>(box.layout())) {
        QFont negrito = box.font();
        negrito.setBold(true);
        grade->addItem(new QSpacerItem(larguraTitulo(negrito, title), 0, QSizePolicy::Minimum),
                       grade->rowCount(), 0, 1, grade->columnCount());
    }
    LetraResponde letra;
    box.installEventFilter(&letra);
    EscapeCancela escape;
    if (recuo == Recuo::Cancels)
        box.installEventFilter(&escape);
    return box.exec();
}

Answer answerOf(int button)
{
    return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

} // namespace

int larguraTitulo(const QFont& fonte, const QString& title)
{
    constexpr int iconeEBotoes = 160; // the window's icon and its three buttons, with their margins
    return QFontMetrics(fonte).horizontalAdvance(title) * 6 / 5 + iconeEBotoes;
}

void keepActivationAfterDialogs()
{
    static QPointer<AtivacaoDevolvida> filtro;
    if (!filtro) {
        filtro = new AtivacaoDevolvida(qApp);
        qApp->installEventFilter(filtro);
    }
}

void inform(QWidget* parent, const QString& title, const QString& text)
{
    showBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void warn(QWidget* parent, const QString& title, const QString& text)
{
    showBox(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void showError(QWidget* parent, Idioma idioma, const Error& error)
{
    warn(parent, words::aviso(idioma), error.text(idioma));
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text, QuestionIcon icon)
{
    return showBox(parent, icon == QuestionIcon::Shown ? QMessageBox::Question : QMessageBox::NoIcon, title,
                   text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer askYesNoOrBackOut(QWidget* parent, const QString& title, const QString& text)
{
    return answerOf(showBox(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                            Recuo::Cancels));
}

bool askOkCancel(QWidget* parent, const QString& title, const QString& text)
{
    return showBox(parent, QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    return answerOf(showBox(parent, QMessageBox::Question, title, text,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

std::optional<double> askNumber(QWidget* parent, const QString& title, const QString& prompt, double current)
{
    return strictNumber(
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, formatNumber(current)));
}

} // namespace zirn
