#include "frame/messages.h"

#include "base/numbers.h"
#include "frame/texts.h"

#include <QInputDialog>
#include <QMessageBox>

namespace zirn {

namespace {

/// The window that a dialog stood over takes the keys again, where no window manager hands it back its
/// activation: its focused field is entered, with its text selected.
void giveBackActivation(QWidget* parent)
{
    if (QWidget* window = parent ? parent->window() : nullptr; window && window->isVisible())
        window->activateWindow();
}

int showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    giveBackActivation(parent);
    return answer;
}

} // namespace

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
    const QString typed =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, formatNumber(current));
    giveBackActivation(parent);
    return strictNumber(typed);
}

} // namespace zirn
