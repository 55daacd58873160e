/*
 * Drives widgets by object name and reads back what they show. Actions go through usable(),
 * child() or turnTabsTo(), which throw when a control can't be found, and then send key or mouse
 * events or call the widget's own methods. Modal dialogs block the action that opens them, so
 * Dialogs answers them from a timer: expectations are queued first, poll() spots the open dialog,
 * and handle() matches it with the front of the queue, works it and closes what is left open.
 * Exceptions raised while a dialog is worked become test failures there; elsewhere they reach the
 * caller.
 */
#include "support/user.h"

#include "frame/number_field.h"
#include "frame/text_field.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <gtest/gtest.h>

namespace zirn::test {

namespace {

void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

void activate(QWidget& widget)
{
    if (widget.isActiveWindow())
        return;
    // Waits up to a second for activation. The result is dropped, so a timeout doesn't fail by
    // itself.
    widget.activateWindow();
    (void)QTest::qWaitForWindowActive(widget.window(), 1000);
}

template <class T>
T* usable(QWidget& window, const QString& name)
{
    // Of several with one name, such as the same button on two tabs, the one in view is meant.
    for (T* control : window.findChildren<T*>(name))
        if (control->isVisible() && control->isEnabled()) {
            activate(*control);
            return control;
        }
    // Throws its own message when no such control exists; the line after it is reached when one
    // exists but can't be used.
    child<T>(window, name);
    throw std::runtime_error(name.toStdString() + " is hidden or disabled");
}

QPoint cellCentre(QTableView* grid, int row, int column)
{
    // The index is invalid for a row or column out of range. Scrolling has to come before
    // visualRect(), which gives viewport coordinates: a cell scrolled out of view would yield a
    // point that a click can't hit.
    const QModelIndex index = grid->model()->index(row, column);
    require(index.isValid(), QString("%1 has no cell %2, %3").arg(grid->objectName()).arg(row).arg(column));
    grid->scrollTo(index);
    return grid->visualRect(index).center();
}

QString describe(const QWidget& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return box ? "message \"" + box->text() + '"'
               : dialog.metaObject()->className() + (" " + dialog.objectName());
}

template <class T>
T& as(QWidget& dialog)
{
    auto* typed = qobject_cast<T*>(&dialog);
    // The complaint is worded to follow "expected ..., got ...:" in the failure that handle()
    // writes.
    require(typed, "it is of another kind");
    return *typed;
}

} // namespace

void show(QWidget& window, QSize size)
{
    window.resize(size);
    window.show();
    activate(window);
}

void type(QWidget& window, const QString& name, const QString& text)
{
    auto* field = usable<QLineEdit>(window, name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // The character travels as the event's text with an unknown key code, so letters without a key
    // of their own, such as "ç", can be typed too.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Enter may close the window and destroy the field, hence the guarded pointer: commit() runs
    // only on a number field that is still there.
    const QPointer<NumberField> number = qobject_cast<NumberField*>(field);
    QTest::keyClick(field, Qt::Key_Return);
    if (number)
        number->commit();
}

void expectOnlyFileLetters(QWidget& window, const QString& name, Idioma idioma, GuardaTexto guarda)
{
    auto* field = usable<QLineEdit>(window, name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // Clears a tip left by an earlier step, which could otherwise pass for this field's answer.
    QToolTip::hideText();
    for (const QChar c : QString("Ação μ東ñ"))
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(field->text(), QString("Ação ñ")) << name.toStdString();
    // The expected tip names 東 alone although μ is dropped as well: letters arrive one at a time,
    // so the last one refused decides the tip. The "ñ" typed after it must leave the tip standing.
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), letrasDeFora("東", guarda, idioma))
        << name.toStdString();
}

void confirm(QWidget& dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // OK wins over Yes when a box has both; a box with neither gets its first button.
        for (QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Yes})
            if (box->button(button)) {
                box->button(button)->click();
                return;
            }
        box->buttons().value(0)->click();
        return;
    }
    // The names are tried in this order and a disabled button is passed over. If none fits, the
    // dialog stays open, and handle() rejects it when confirm() was called from there.
    for (const char* name : {"SSCommand1", "cmdOK", "B_OK"})
        if (auto* button = dialog.findChild<QPushButton*>(name); button && button->isEnabled()) {
            button->click();
            return;
        }
}

void click(QWidget& window, const QString& name)
{
    auto* button = usable<QAbstractButton>(window, name);
    // click() on a button doesn't move the focus as a mouse does. Moving it first lets the field
    // being left receive its focus-out event before the button acts.
    if (button->focusPolicy() & Qt::ClickFocus)
        button->setFocus(Qt::MouseFocusReason);
    button->click();
}

void choose(QWidget& window, const QString& name, const QString& entry)
{
    auto* list = usable<QComboBox>(window, name);
    list->setFocus(Qt::MouseFocusReason);
    const QStringList entries = entriesOf(window, name);
    // Both sides are trimmed, so " 10" in the list is found by "10". Of entries with equal text
    // the first is taken.
    const int index = static_cast<int>(entries.indexOf(entry.trimmed()));
    require(index >= 0, name + " has no entry \"" + entry + "\" in: " + entries.join(" | "));
    require(list->model()->index(index, list->modelColumn()).flags() & Qt::ItemIsEnabled,
            name + ": \"" + entry + "\" cannot be chosen");
    list->setCurrentIndex(index);
    // setCurrentIndex() doesn't emit activated(), which Qt keeps for a user's pick, so it is
    // emitted by hand, even when the entry was already the current one.
    emit list->activated(index);
}

void chooseAnother(QWidget& window, const QString& name)
{
    turnTabsTo(window, name);
    const auto* list = child<QComboBox>(window, name);
    for (int i = 0; i < list->count(); ++i) {
        const QString entry = list->itemText(i);
        // The text is compared as well as the index, because choose() searches by text: a second
        // entry with the current text would lead back to the same choice.
        if (i != list->currentIndex() && entry != list->currentText() && !entry.isEmpty() &&
            (list->model()->index(i, 0).flags() & Qt::ItemIsEnabled)) {
            choose(window, name, entry);
            return;
        }
    }
    ADD_FAILURE() << name.toStdString()
                  << " offers nothing else: " << entriesOf(window, name).join("|").toStdString();
}

void trigger(QWidget& window, const QString& name)
{
    auto* action = child<QAction>(window, name);
    // trigger() on a disabled action does nothing and reports nothing, so the state is checked
    // first.
    require(action->isVisible() && action->isEnabled(), name + " is hidden or disabled");
    action->trigger();
}

void press(QWidget& window, const QString& keys)
{
    activate(window);
    QWidget* focused = window.focusWidget();
    // Without a visible focused control the keys go to the window itself.
    QTest::keySequence(focused && focused->isVisible() ? focused : &window, QKeySequence(keys));
}

void turnTab(QWidget& window, const QString& name, int index)
{
    QTabBar* bar = usable<QTabWidget>(window, name)->tabBar();
    require(bar->isTabVisible(index) && bar->isTabEnabled(index), name + ": that tab is hidden or disabled");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    // Lets the page change take effect before the caller looks for controls on it.
    QApplication::processEvents();
}

void turnTabsTo(QWidget& window, const QString& name)
{
    auto* control = window.findChild<QWidget*>(name);
    require(control != nullptr, name + ": no such control");
    std::vector<std::pair<QTabWidget*, QWidget*>> tabs;
    // QTabWidget keeps its pages in an inner stacked widget, so the holder is the page's
    // grandparent. indexOf() rules out other grandchildren, such as a corner widget's content.
    for (QWidget* page = control; page != &window && page->parentWidget(); page = page->parentWidget())
        if (auto* holder = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
            holder && holder->indexOf(page) >= 0)
            tabs.emplace_back(holder, page);
    // The walk up collected the innermost tab first. Turning goes the other way, since turnTab()
    // needs a visible tab widget, and an inner one is hidden until its outer page is in front.
    for (auto step = tabs.rbegin(); step != tabs.rend(); ++step)
        if (step->first->currentWidget() != step->second)
            turnTab(window, step->first->objectName(), step->first->indexOf(step->second));
}

void clickCell(QWidget& window, const QString& name, int row, int column, Qt::MouseButton button)
{
    auto* grid = usable<QTableView>(window, name);
    QTest::mouseClick(grid->viewport(), button, {}, cellCentre(grid, row, column));
}

void doubleClickCell(QWidget& window, const QString& name, int row, int column)
{
    clickCell(window, name, row, column);
    // Looked up again, so a first click that hid or disabled the grid ends in an exception here.
    auto* grid = usable<QTableView>(window, name);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, row, column));
}

QString textOf(const QWidget& window, const QString& name)
{
    const QWidget* control = child(window, name);
    if (const auto* number = qobject_cast<const NumberField*>(control))
        return number->text().replace('.', ',');
    // The first property that the control has decides, even if its text is empty: a list answers
    // by "currentText", a label by "text", a group box by "title".
    for (const char* property : {"currentText", "text", "title", "plainText", "markdown"})
        if (const QVariant text = control->property(property); text.isValid())
            return text.toString();
    throw std::runtime_error(name.toStdString() + " shows no text");
}

QStringList entriesOf(const QWidget& window, const QString& name)
{
    const auto* list = child<QComboBox>(window, name);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i).trimmed();
    return entries;
}

QList<QStringList> cellsOf(const QWidget& window, const QString& name)
{
    const QAbstractItemModel* model = child<QTableView>(window, name)->model();
    QList<QStringList> rows(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            rows[row] << model->index(row, column).data().toString();
    return rows;
}

QString focusOf(const QWidget& window)
{
    // This is the window's own focus child, which it keeps while another window is active.
    return window.focusWidget() ? window.focusWidget()->objectName() : QString();
}

void screenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZIRN_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QApplication::processEvents();
    QDir().mkpath(folder);
    window.grab().save(folder + '/' + name + ".png");
}

void screenshotScreen(const QString& name)
{
    const QString folder = qEnvironmentVariable("ZIRN_SCREENSHOTS");
    if (folder.isEmpty() || qEnvironmentVariableIsEmpty("ZIRN_TEST_DISPLAY"))
        return;
    QApplication::processEvents();
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + '/' + name + ".png");
}

Dialogs::Dialogs()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    // The timer keeps firing inside a dialog's own event loop, which is what allows an answer
    // while the opening call is still blocked.
    m_timer.start(2);
}

Dialogs::~Dialogs()
{
    // Expectations still queued at the end of the scope each fail the test, unless
    // forgetExpected() was called before.
    for (const Expected& expected : m_expected)
        ADD_FAILURE() << "never shown: " << expected.description;
}

void Dialogs::expectMessage(const QString& text, QMessageBox::StandardButton answer,
                            std::optional<QMessageBox::Icon> icon)
{
    m_expected.push_back({"message \"" + text + '"', [=](QWidget& dialog) {
                              auto& box = as<QMessageBox>(dialog);
                              // All checks come before the click: a mismatch throws with the box
                              // unanswered, and handle() then rejects it.
                              require(box.text().contains(text), "its text differs");
                              require(!icon || box.icon() == *icon, "its icon differs");
                              require(box.button(answer), "it lacks that button");
                              box.button(answer)->click();
                          }});
}

void Dialogs::expectMessage(const QString& text, std::function<void(QMessageBox&)> use)
{
    m_expected.push_back({"message \"" + text + '"', [=](QWidget& dialog) {
                              auto& box = as<QMessageBox>(dialog);
                              require(box.text().contains(text), "its text differs");
                              use(box);
                          }});
}

void Dialogs::expectNotice(const QString& name, const QString& page)
{
    expect(name, [=](QWidget& notice) {
        // Only the file name of the page is compared, not its folder; an empty `page` accepts
        // whatever is shown.
        const QString shown = child<QTextBrowser>(notice, "WebBrowser1")->source().fileName();
        require(page.isEmpty() || sameText(shown, page), "it shows " + shown + ", not " + page);
        screenshot(notice, "aviso_" + shown);
    });
}

void typeFileName(QWidget& dialog, const QString& name)
{
    auto* field = usable<QLineEdit>(dialog, "fileNameEdit");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

void Dialogs::expectFile(const QString& path)
{
    m_expected.push_back({"file dialog for " + path, [=](QWidget& dialog) {
                              // Held as a QDialog because accept() is protected in QFileDialog and
                              // public in its base.
                              QDialog& chooser = as<QFileDialog>(dialog);
                              child<QLineEdit>(chooser, "fileNameEdit")->setText(path);
                              // With an empty path nothing is accepted; the dialog stays open and
                              // handle() rejects it, which is the cancel.
                              if (!path.isEmpty())
                                  chooser.accept();
                          }});
}

void Dialogs::expectInput(const QString& text)
{
    m_expected.push_back({"input box for " + text, [=](QWidget& dialog) {
                              auto& box = as<QInputDialog>(dialog);
                              box.setTextValue(text);
                              if (!text.isEmpty())
                                  box.accept();
                          }});
}

void Dialogs::expectMenu(const QString& entry)
{
    m_expected.push_back({"menu entry " + entry,
                          [=](QWidget& popup) {
                              auto& menu = as<QMenu>(popup);
                              auto* action = child<QAction>(menu, entry);
                              require(action->isVisible() && action->isEnabled(),
                                      "that entry is hidden or disabled");
                              // Enter acts on the menu's active entry, so it has to be set first.
                              // The `true` below marks the expectation as a popup, without which
                              // poll() wouldn't look for a menu.
                              menu.setActiveAction(action);
                              QTest::keyClick(&menu, Qt::Key_Return);
                          },
                          true});
}

void Dialogs::expect(const QString& name, std::function<void(QWidget&)> use)
{
    m_expected.push_back({name, [name, use = std::move(use)](QWidget& dialog) {
                              require(dialog.objectName() == name, "its name differs");
                              use(dialog);
                          }});
}

void Dialogs::poll()
{
    // A menu is looked for only when one is expected: other tests may work a menu themselves.
    QWidget* dialog =
        !m_expected.empty() && m_expected.front().popup ? QApplication::activePopupWidget() : nullptr;
    if (!dialog)
        dialog = QApplication::activeModalWidget();
    if (!dialog || m_inUse.contains(dialog))
        return;
    // Handled outside the timer's own slot, so that the timer can fire for a dialog opened from this one.
    m_inUse.insert(dialog);
    // The dialog is entered in m_inUse before handling is scheduled; otherwise the next tick, 2 ms
    // later, would schedule the same dialog again.
    QTimer::singleShot(0, &m_timer, [this, dialog] { handle(dialog); });
}

void Dialogs::handle(QWidget* dialog)
{
    // Working the dialog may destroy it, so it is described beforehand and reached afterwards
    // through the guarded pointer.
    const QPointer<QWidget> alive(dialog);
    const QString seen = describe(*dialog);
    if (m_expected.empty() && m_otherwise) {
        try {
            m_otherwise(*dialog);
        } catch (const std::exception& fault) {
            ADD_FAILURE() << "working " << seen << ": " << fault.what();
        }
    } else if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected " << seen;
    } else {
        const Expected expected = std::move(m_expected.front());
        // Taken off the queue before it is used: if `use` opens a second dialog, a nested poll()
        // must find the next expectation in front. With A and then B expected, B is answered while
        // A's `use` is still running.
        m_expected.pop_front();
        try {
            expected.use(*dialog);
        } catch (const std::exception& fault) {
            ADD_FAILURE() << "expected " << expected.description << ", got " << seen << ": " << fault.what();
        }
    }
    // Whatever is still open is closed, also after a failure or an unexpected dialog, so that the
    // blocked call returns and the test goes on.
    if (auto* open = qobject_cast<QDialog*>(alive); open && open->isVisible())
        open->done(QDialog::Rejected);
    else if (auto* menu = qobject_cast<QMenu*>(alive); menu && menu->isVisible())
        menu->close();
    // Frees the address, so the same dialog shown again, or a new one at that address, is handled
    // anew.
    m_inUse.remove(dialog);
}

bool showsShutPadlock(const QWidget& window, const QString& name)
{
    // The padlock is drawn on 32 px: the shackle's right leg stands at x 21, and comes down to the body at
    // y 14 only when shut.
    const QImage picture = child<QAbstractButton>(window, name)->icon().pixmap(32, 32).toImage();
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    // Shut or open, its body is drawn in the colours of an enabled button, never in a disabled grey.
    EXPECT_EQ(QColor(picture.pixel(9, 26)).name(), "#14507d") << name.toStdString();
    // Row 12 lies just above the body's top at 14, so the pixel is more than half opaque only if
    // the right leg comes all the way down.
    return qAlpha(picture.pixel(21, 12)) > 128;
}

} // namespace zirn::test
