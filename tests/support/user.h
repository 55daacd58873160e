#pragma once

#include "support/sample_data.h"

#include "frame/text_field.h"

#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

// Works the real widgets as a user would, finding them by name. A control that is missing, hidden or
// disabled fails the test by an exception.

namespace zirn::test {

template <class T = QWidget>
T* child(const QObject& window, const QString& name)
{
    if (T* found = window.findChild<T*>(name))
        return found;
    throw std::runtime_error("no control named " + name.toStdString());
}

/// Shows a window, active, at the size that a 1024x768 screen leaves inside the main window.
void show(QWidget& window, QSize size = {1020, 620});

/// Types over the field's text and presses Enter.
void type(QWidget& window, const QString& name, const QString& text);
void click(QWidget& window, const QString& name);
/// Types, key by key and without Enter, a text with letters that the files cannot hold into the text field
/// `name`, and checks that the field keeps the others and says which it left out, in `idioma`.
void expectOnlyFileLetters(QWidget& window, const QString& name, Idioma idioma,
                           GuardaTexto guarda = GuardaTexto::Arquivo);
/// Types `name` key by key over the name of the file dialog `dialog` and presses Enter.
void typeFileName(QWidget& dialog, const QString& name);
/// Picks the list's entry with that text, outer blanks aside.
void choose(QWidget& window, const QString& name, const QString& entry);
/// Turns to the list `name` and picks the first entry, not empty, other than the one shown, that the user may
/// pick.
void chooseAnother(QWidget& window, const QString& name);
void trigger(QWidget& window, const QString& name);
/// Presses a shortcut, such as "Ctrl+S", in the window's focused control.
void press(QWidget& window, const QString& keys);
void turnTab(QWidget& window, const QString& name, int index);
/// Turns every tab that holds the control `name` to the front, outermost first, as clicks on the tabs do.
void turnTabsTo(QWidget& window, const QString& name);
void clickCell(QWidget& window, const QString& name, int row, int column = 0,
               Qt::MouseButton button = Qt::LeftButton);
void doubleClickCell(QWidget& window, const QString& name, int row, int column = 0);

/// What a label, field, list or button shows. A number shows with its comma, focused or not.
QString textOf(const QWidget& window, const QString& name);
QStringList entriesOf(const QWidget& window, const QString& name);
QList<QStringList> cellsOf(const QWidget& window, const QString& name);
/// The name of the control that has the focus in `window`.
QString focusOf(const QWidget& window);

/// Saves a picture of `window` as `$ZIRN_SCREENSHOTS/<name>.png`, when that folder is set.
void screenshot(QWidget& window, const QString& name);

/// Saves a picture of the whole screen, tips and every window on it, as `screenshot` does; only where the
/// tests run on a display (`ZIRN_TEST_DISPLAY`), since offscreen windows are not drawn on a screen.
void screenshotScreen(const QString& name);

/// Whether the diameter lock button `name` shows a shut padlock, whose shackle comes down onto its body,
/// rather than an open one. Either is drawn in the enabled button's colours.
bool showsShutPadlock(const QWidget& window, const QString& name);

/// Answers a dialog as a user who takes what it proposes: OK, Yes, or the dialog's first button.
void confirm(QWidget& dialog);

/// Answers the modal dialogs that the next actions open. Say what is expected first, in order, then act.
/// An unexpected dialog is closed and fails the test; so does an expected one that never comes.
class Dialogs {
public:
    Dialogs();
    ~Dialogs();

    /// A message box whose text contains `text`, with that icon when one is given.
    void expectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok,
                       std::optional<QMessageBox::Icon> icon = std::nullopt);
    /// A message box whose text contains `text`, which `use` answers as a user would: a key, its close
    /// button.
    void expectMessage(const QString& text, std::function<void(QMessageBox&)> use);
    /// A notice window, showing the page of that file name when one is given.
    void expectNotice(const QString& name, const QString& page = {});
    /// A file dialog; an empty path cancels it.
    void expectFile(const QString& path);
    /// An input box; an empty text cancels it.
    void expectInput(const QString& text);
    /// A pop-up menu, in which the entry of that name is chosen.
    void expectMenu(const QString& entry);
    /// The dialog of that name. `use` works it; it is closed afterwards if `use` left it open.
    void expect(const QString& name, std::function<void(QWidget&)> use);

    /// Works a dialog that nothing expects, in place of failing the test; the dialog is closed afterwards if
    /// `use` left it open.
    void otherwise(std::function<void(QWidget&)> use) { m_otherwise = std::move(use); }

    bool allSeen() const { return m_expected.empty(); }
    /// Drops what is still expected, which a step that did not come about leaves behind.
    void forgetExpected() { m_expected.clear(); }

private:
    void poll();
    void handle(QWidget* dialog);

    struct Expected {
        QString description;
        std::function<void(QWidget&)> use;
        bool popup = false;
    };
    std::deque<Expected> m_expected;
    std::function<void(QWidget&)> m_otherwise;
    QSet<QWidget*> m_inUse;
    QTimer m_timer;
};

} // namespace zirn::test
