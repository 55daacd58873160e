#pragma once

#include "base/result.h"

class QFont;
class QWidget;

// Message boxes. Their text is always plain: it may quote a file or a name that the user typed.

namespace zirn {

enum class Answer { Yes, No, Cancel };

/// Every modal dialog, once closed, gives the window it stood over its activation back, where no window
/// manager does: the keys typed next reach that window's focused field. Once per program.
void keepActivationAfterDialogs();

/// The width a box takes so that a window manager shows its whole title, written in `fonte`.
int larguraTitulo(const QFont& fonte, const QString& title);

void inform(QWidget* parent, const QString& title, const QString& text);
void warn(QWidget* parent, const QString& title, const QString& text);
void showError(QWidget* parent, Idioma idioma, const Error& error);

/// Whether a question shows the question mark; a few plain ones show no icon at all.
enum class QuestionIcon { Shown, None };

bool askYesNo(QWidget* parent, const QString& title, const QString& text,
              QuestionIcon icon = QuestionIcon::Shown);
/// A question whose No throws work away, with only Yes and No to answer it: Escape and the box's close button
/// answer Cancel, so that a user who backs out of it keeps the work.
Answer askYesNoOrBackOut(QWidget* parent, const QString& title, const QString& text);
bool askOkCancel(QWidget* parent, const QString& title, const QString& text);
Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text);

/// Asks for a number, with either separator. Nothing on Cancel or for a text that is no number.
std::optional<double> askNumber(QWidget* parent, const QString& title, const QString& prompt, double current);

/// Whether `result` is good; when it is not, the user has been told why.
template <class T>
bool succeeded(QWidget* parent, Idioma idioma, const Result<T>& result)
{
    if (!result)
        showError(parent, idioma, result.error());
    return static_cast<bool>(result);
}

/// The value of `result`; or, once the user has been told why there is none, an empty one.
template <class T>
T valueOrReport(QWidget* parent, Idioma idioma, Result<T> result)
{
    return succeeded(parent, idioma, result) ? std::move(*result) : T{};
}

} // namespace zirn
