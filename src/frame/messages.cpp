#include "frame/messages.h"

#include "base/numbers.h"
#include "frame/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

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
                dialog && dialog->isWindow() && dialog->windowModality() != Qt::NonModal)
                if (QWidget* window = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
                    window && window->isVisible())
                    window->activateWindow();
        return false;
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

int showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    LetraResponde letra;
    box.installEventFilter(&letra);
    return box.exec();
}

} // namespace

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

bool askOkCancel(QWidget* parent, const QString& title, const QString& text)
{
    return showBox(parent, QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    const int button = showBox(parent, QMessageBox::Question, title, text,
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

std::optional<double> askNumber(QWidget* parent, const QString& title, const QString& prompt, double current)
{
    return strictNumber(
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, formatNumber(current)));
}

} // namespace zirn
