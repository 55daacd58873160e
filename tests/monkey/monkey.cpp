/*
 * Drives a Qt program with seeded random input and watches for crashes, hangs and numbers shown as
 * nan or inf. run() steps through zero-delay timers, and each pass that acts calls tick(), which
 * serves an open popup first, then a modal dialog, then the window that the target callback
 * supplies. Since a step may block inside a dialog's exec(), the next timer is set before the step
 * acts, so steps nest and share the count m_done. Steps are noted before they act, so the
 * watchdog, which has its own thread, can tell what came last. look() runs after each burst and at
 * the end, and its first finding ends the run.
 */
#include "monkey/monkey.h"

#include "frame/tool_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextItem>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace zirn::test {

namespace {

constexpr std::size_t stepsKept = 60;

// ---- What is on screen --------------------------------------------------------------------------------

/// Keeps the texts that a widget paints, and nothing else.
class TextEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating what an engine lacks, so that text
    // comes to drawTextItem() as text.
    TextEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    // QPainter hands text over in runs, so one string with several fonts or lines may arrive as
    // several entries.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }

    QStringList texts;
};

// A paint device without pixels: it answers the size and resolution that a widget asks for while
// rendering, and keeps what TextEngine gathered.
class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int dpi = 96;
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Width in millimetres by integers, with 25.4 mm to the inch written as 254 / 10: 1020
            // pixels give 1020 * 254 / 960 = 269. Multiplying first keeps the precision that an
            // early division would lose.
            return m_size.width() * 254 / (10 * dpi);
        case PdmHeightMM:
            return m_size.height() * 254 / (10 * dpi);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const in QPaintDevice but has to return an engine that can
    // be written to.
    mutable TextEngine m_engine;
};

// Matches in any letter case. The lookbehind refuses a letter or digit before the word and the
// lookahead a letter or dot after it: "12,5 inf" matches, while "Inferior" fails on the "e" and
// "Lim.Inf." on the last dot.
bool looksLikeNoNumber(const QString& text)
{
    // A number that is not one, as printf and Qt write it; "informação", "Inferior" and "Inf." are words.
    static const QRegularExpression bad(R"((?<![\p{L}\p{N}])[-+]?(nan|inf(inity)?)(?![\p{L}.])|∞)",
                                        QRegularExpression::CaseInsensitiveOption);
    return bad.match(text).hasMatch();
}

// Builds a path of object names, outermost first, for the step log. Nameless widgets and those
// whose names begin with "qt_" are skipped, so the result may be empty. The climb crosses window
// borders, so a dialog is told under its parent.
QString where(const QWidget* widget)
{
    QStringList names;
    for (; widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            names.prepend(widget->objectName());
    return names.join('/');
}

// Visible here is Qt's sense: a control that is scrolled away or covered by another still counts.
// isVisible() and isEnabled() already take the ancestors into account.
bool shown(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && !widget->window()->isHidden();
}

/// The saved-PDF list's drives and folders lead anywhere on the machine, where its delete button would
/// follow; the monkey keeps to the folder that the list starts in, its run's own.
bool leadsOutside(const QWidget* widget)
{
    // The climb starts at the widget itself and goes through its parents, so a list's viewport
    // counts as the list does.
    for (; widget; widget = widget->parentWidget())
        if (widget->objectName() == "Drive1" || widget->objectName() == "Dir1")
            return true;
    return false;
}

/// The controls of `top` that a user can reach, outside any file dialog.
template <class T>
QList<T*> reachable(QWidget& top)
{
    QList<T*> found;
    // findChildren() goes down through all levels, and so also finds controls in child windows of
    // `top`; hence the test on each control's own window.
    for (T* control : top.findChildren<T*>())
        if (shown(control) && !qobject_cast<QFileDialog*>(control->window()) && !leadsOutside(control))
            found << control;
    return found;
}

// Gathers the leaf actions, going down through submenus. A hidden or disabled submenu is skipped
// with all its entries. An action found both in a menu and on a toolbar is kept once, so that it
// is not drawn more often than others.
void collectActions(const QList<QAction*>& actions, QList<QAction*>& into)
{
    for (QAction* action : actions) {
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
            continue;
        if (action->menu())
            collectActions(action->menu()->actions(), into);
        else if (!into.contains(action))
            into << action;
    }
}

// Mixes plausible values with awkward ones: decimal commas and points, leading zeros, exponents,
// unfinished or malformed numbers, words, and values at the edge of integer types, such as
// 2147483648, one more than a signed 32-bit integer holds.
const QStringList tokens{"0",        "1",     "-1",         "0,5",       "1,25",      "7",     "15",
                         "99",       "250",   "2500",       "10000",     "999999999", "1e9",   "1e308",
                         "0,000001", "-0",    ",",          "1.5",       "12,3,4",    "abc",   "3,",
                         "-250",     "65535", "2147483648", "000000001", "0,01",      "100,5", "60",
                         "50",       "1800",  "3500",       ""};

// Makes one to seven digits. The comma goes in before an existing digit, so it may lead but does
// not end the text: "250" can become ",250", "2,50" or "25,0". The minus is added last, so that it
// stands before the comma too.
QString randomNumber(Monkey& monkey)
{
    QString digits;
    for (int i = 0, n = monkey.pick(7) + 1; i < n; ++i)
        digits += QChar('0' + monkey.pick(10));
    if (monkey.chance(40))
        digits.insert(monkey.pick(static_cast<int>(digits.size())), ',');
    if (monkey.chance(10))
        digits.prepend('-');
    return digits;
}

} // namespace

MonkeyOptions monkeyOptions(int defaultEvents)
{
    MonkeyOptions options;
    options.events = defaultEvents;
    bool ok = false;
    // An unset or unreadable variable leaves `ok` false, and the option keeps the value it had;
    // the same holds for the event count below.
    if (const quint64 seed = qEnvironmentVariable("MONKEY_SEED").toULongLong(&ok); ok)
        options.seed = seed;
    if (const int events = qEnvironmentVariableIntValue("MONKEY_EVENTS", &ok); ok)
        options.events = events;
    options.trace = qEnvironmentVariableIntValue("MONKEY_TRACE") != 0;
    return options;
}

// ---- The watchdog ---------------------------------------------------------------------------------------

/// Ends a run that stops making steps, and tells the seed and the last steps of any run that dies.
struct Monkey::Watchdog {
    explicit Watchdog(const MonkeyOptions& options) : options(options)
    {
        // Set before the handlers are installed, since they capture nothing and reach the watchdog
        // through this pointer alone.
        current = this;
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer keeps its own signal handlers, and calls this before it ends the process.
        __sanitizer_set_death_callback([] { tell("died"); });
#else
        for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
            std::signal(signal, [](int signal) {
                // After telling, the default action is put back and the signal raised again, so
                // that the process still ends by that signal and the test runner sees a crash.
                tell("died of signal " + std::to_string(signal));
                std::signal(signal, SIG_DFL);
                std::raise(signal);
            });
#endif
        // Wakes five times a second, so a hang is noticed about 200 ms late at most. A separate
        // thread is needed because a hung step also blocks the event loop and its timers.
        thread = std::thread([this] {
            while (!stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                // `this->` picks the member, since the constructor's parameter has the same name
                // and is not captured.
                if (std::chrono::steady_clock::now() - lastStep.load() > this->options.hang) {
                    tell("hung");
                    std::abort();
                }
            }
        });
    }

    ~Watchdog()
    {
        // The flag comes before the join, or the thread would not leave its loop. The join waits
        // out the current sleep, and must be done before the members that the thread reads are
        // destroyed.
        stop = true;
        thread.join();
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(nullptr);
#else
        // Goes back to the default actions, not to handlers that may have stood before this
        // watchdog.
        for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
            std::signal(signal, SIG_DFL);
#endif
        current = nullptr;
    }

    // Static, so that the death callback and the signal handlers can call it without an object;
    // with no watchdog alive it prints nothing.
    static void tell(const std::string& what)
    {
        if (!current)
            return;
        std::cerr << "monkey " << what << " at event " << current->event << " of seed "
                  << current->options.seed << "; its last steps:\n"
                  << current->lastSteps() << std::flush;
    }

    // Called through note() with the event number and its text. The time is renewed before the
    // lock is taken, so waiting for the lock does not count against the step before it. Once 60
    // steps are held, the oldest makes room for the new one.
    void step(int done, const QString& what)
    {
        lastStep = std::chrono::steady_clock::now();
        const std::lock_guard lock(mutex);
        event = done;
        steps.push_back(std::to_string(done) + ' ' + what.toStdString());
        if (steps.size() > stepsKept)
            steps.pop_front();
    }

    // Renews the deadline without recording a step.
    void beat()
    {
        lastStep = std::chrono::steady_clock::now();
    }

    std::string lastSteps()
    {
        // A step that hangs may hold the lock; the steps are then told without it.
        const std::unique_lock lock(mutex, std::chrono::seconds(1));
        std::string text;
        for (const std::string& step : steps)
            text += "  " + step + '\n';
        // Oldest step first, so the last line is the one that was running or had just run.
        return text;
    }

    // Holds one watchdog at a time: a second one alive would take this over, and clear it when it
    // goes.
    static inline Watchdog* current = nullptr;
    const MonkeyOptions options;
    // Atomic because the thread that runs the steps writes it while the watchdog thread reads it.
    std::atomic<std::chrono::steady_clock::time_point> lastStep{std::chrono::steady_clock::now()};
    std::atomic<bool> stop{false};
    std::atomic<int> event{0};
    // Timed, so that lastSteps() can give up after a second instead of blocking a process that is
    // about to end.
    std::timed_mutex mutex;
    std::deque<std::string> steps;
    std::thread thread;
};

// ---- The run --------------------------------------------------------------------------------------------

Monkey::Monkey(MonkeyOptions options, QDir folder, std::function<QWidget*(Monkey&)> target)
    : m_options(options), m_folder(std::move(folder)), m_target(std::move(target)), m_random(options.seed),
      m_watchdog(std::make_unique<Watchdog>(options))
{
}

// Defined here, where Watchdog is a complete type, as destroying the unique_ptr to it requires.
Monkey::~Monkey() = default;

void Monkey::run()
{
    // The user may close the last window, after which the target callback is asked for one again;
    // the application must not quit in between. The setting is global and stays after the run.
    QApplication::setQuitOnLastWindowClosed(false);
    QEventLoop loop;
    // The timers are bound to this object, so one still pending when run() returns is dropped
    // instead of calling into locals that are gone.
    QObject context;
    std::function<void()> next;
    // One pass of the run. It also fires inside the nested loops of dialogs opened by earlier
    // steps, which is how those dialogs get their input.
    next = [&] {
        // Passes that return early note no step, so the deadline is renewed here as well.
        m_watchdog->beat();
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* modal = QApplication::activeModalWidget();
        if (m_done >= m_options.events) {
            // Every dialog is closed before the loop ends, so that no exec() is left waiting.
            if (!popup && !modal)
                return loop.quit();
            // Closes one thing per pass, the popup before the dialog under it, and comes back
            // until none is left. Each exec() can then return to the step that opened it.
            QTimer::singleShot(0, &context, next);
            if (popup)
                popup->close();
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        // The next step is due before this one acts, since this one may run a dialog of its own.
        QTimer::singleShot(0, &context, next);
        // The target callback is still running, perhaps waiting for its window to appear. Acting
        // now would call it a second time from within itself. Once it shows a dialog or popup,
        // steps go on there. A skipped pass does not count as an event.
        if (m_opening && !popup && !modal)
            return;
        tick();
    };
    QTimer::singleShot(0, &context, next);
    loop.exec();
    // Covers the events since the last full burst.
    look();
}

void Monkey::tick()
{
    // Counted first, so that the notes and reports of this step carry its own number.
    ++m_done;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        workPopup(*popup);
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        // Each dialog gets a budget of steps, so that the run is not spent inside one that random
        // input fails to close.
        auto budget = std::find_if(m_budgets.begin(), m_budgets.end(),
                                   [modal](const auto& entry) { return entry.first == modal; });
        if (budget == m_budgets.end()) {
            // Entries of destroyed dialogs have turned null and are dropped before a new one is
            // added.
            m_budgets.removeIf([](const auto& entry) { return entry.first.isNull(); });
            // A file dialog gets 2: the first tick lowers it to 1 and answers, the second reaches
            // 0 and closes the dialog if the answer did not. Others get 1 to 40, and a budget of 1
            // closes at the first tick.
            m_budgets.append({modal, qobject_cast<QFileDialog*>(modal) ? 2 : pick(40) + 1});
            budget = std::prev(m_budgets.end());
        }
        if (--budget->second <= 0) {
            // Erased before the dialog is closed, because closing may run code that changes the
            // list and makes the iterator stale. A dialog that stays open gets a new budget at the
            // next tick.
            m_budgets.erase(budget);
            note("close " + where(modal));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        } else if (qobject_cast<QMessageBox*>(modal)) {
            answerMessage(*modal);
        } else if (qobject_cast<QFileDialog*>(modal)) {
            answerFile(*modal);
        } else if (qobject_cast<QInputDialog*>(modal)) {
            answerInput(*modal);
        } else {
            act(*modal, false);
        }
    } else {
        // Raised only around the callback, which may block in a dialog's exec() while nested ticks
        // work that dialog.
        m_opening = true;
        QWidget* target = m_target(*this);
        m_opening = false;
        // A null target means there is nothing left to work, as when the callback ran an editor to
        // its end. If a modal dialog came up meanwhile, input to the window behind it would be
        // wrong, so the next tick takes the dialog.
        if (target && shown(target) && !QApplication::activeModalWidget())
            act(*target, true);
    }
    // m_done may have moved on by more than one here, when ticks nested under this one worked a
    // dialog.
    if (m_done % m_options.burst == 0)
        look();
}

// Out of 100: 30 keys, 32 clicks, 8 unit lists, 6 other choices, 12 typed texts and 12 commands. A
// roll of 65 thus changes a unit. In a dialog the last 12 become clicks, as commands belong to the
// target window.
void Monkey::act(QWidget& top, bool isTarget)
{
    const int roll = pick(100);
    if (roll < 30)
        pressKey(top);
    else if (roll < 62)
        clickSomething(top);
    else if (roll < 70)
        chooseEntry(top, true);
    else if (roll < 76)
        chooseEntry(top, false);
    else if (roll < 88)
        typeToken(top);
    else if (isTarget)
        triggerCommand(top);
    else
        clickSomething(top);
}

// Steps call this before they act, so that a crash or hang leaves the step at fault as the last
// one told.
void Monkey::note(const QString& step)
{
    m_watchdog->step(m_done, step);
    if (m_options.trace)
        std::cerr << m_done << ' ' << step.toStdString() << '\n';
}

// ---- Steps ----------------------------------------------------------------------------------------------

void Monkey::pressKey(QWidget& top)
{
    // Tab stands in the table twice and so is drawn twice as often as the other keys.
    static const struct {
        Qt::Key key;
        const char* text;
    } keys[]{
        {Qt::Key_0, "0"},      {Qt::Key_1, "1"},       {Qt::Key_2, "2"},        {Qt::Key_5, "5"},
        {Qt::Key_7, "7"},      {Qt::Key_9, "9"},       {Qt::Key_Comma, ","},    {Qt::Key_Period, "."},
        {Qt::Key_Minus, "-"},  {Qt::Key_A, "a"},       {Qt::Key_E, "e"},        {Qt::Key_X, "x"},
        {Qt::Key_Space, " "},  {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},   {Qt::Key_Tab, "\t"},
        {Qt::Key_Backtab, ""}, {Qt::Key_Escape, ""},   {Qt::Key_Left, ""},      {Qt::Key_Right, ""},
        {Qt::Key_Up, ""},      {Qt::Key_Down, ""},     {Qt::Key_Backspace, ""}, {Qt::Key_Delete, ""},
        {Qt::Key_Home, ""},    {Qt::Key_End, ""},      {Qt::Key_PageDown, ""},  {Qt::Key_Tab, "\t"},
    };
    // The application's focus counts only if it lies in `top`; otherwise the key goes to the
    // widget that `top` remembers as its focus, or to `top` itself.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != &top && !top.isAncestorOf(focus)))
        focus = top.focusWidget() ? top.focusWidget() : &top;
    // Arrows or Return in the drive and folder lists could change the folder just as a click
    // would.
    if (leadsOutside(focus))
        focus = &top;
    const auto& key = keys[pick(std::size(keys))];
    note(QString("key %1 on %2").arg(QKeySequence(key.key).toString(), where(focus)));
    const Qt::KeyboardModifiers modifiers = key.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Press, focus, key.key, QString(key.text), modifiers);
    if (QPointer<QWidget> alive = focus)
        QTest::sendKeyEvent(QTest::Release, focus, key.key, QString(key.text), modifiers);
}

void Monkey::clickSomething(QWidget& top)
{
    QList<QWidget*> candidates;
    for (QWidget* widget : reachable<QWidget>(top))
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTabBar*>(widget) ||
            qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QLineEdit*>(widget))
            candidates << widget;
    if (candidates.isEmpty())
        return pressKey(top);
    QWidget* widget = candidates[pick(static_cast<int>(candidates.size()))];

    if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        QList<int> tabs;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && bar->isTabEnabled(i))
                tabs << i;
        if (tabs.isEmpty())
            return;
        const int tab = tabs[pick(static_cast<int>(tabs.size()))];
        note(QString("tab %1 of %2").arg(tab).arg(where(bar)));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        const QAbstractItemModel* model = view->model();
        if (!model || model->rowCount(view->rootIndex()) == 0 || model->columnCount(view->rootIndex()) == 0)
            return;
        const QModelIndex index =
            model->index(pick(model->rowCount(view->rootIndex())),
                         pick(model->columnCount(view->rootIndex())), view->rootIndex());
        // Scrolled first, since visualRect() is relative to the viewport and the rectangle of a
        // row out of view would lie outside it. A hidden row or column gives an empty rectangle,
        // and the step is then dropped.
        view->scrollTo(index);
        const QRect cell = view->visualRect(index);
        if (cell.isEmpty())
            return;
        const int how = pick(10);
        note(QString("%1 cell %2,%3 of %4")
                 .arg(how < 6   ? "click"
                      : how < 9 ? "double-click"
                                : "right-click")
                 .arg(index.row())
                 .arg(index.column())
                 .arg(where(view)));
        // Of ten draws, six click, three double-click and one right-clicks. The events go to the
        // viewport, because it receives the mouse and its coordinates are those of the cell
        // rectangle.
        if (how < 6)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        else if (how < 9)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        else
            QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // The list found here only selects the kind of step: chooseEntry() draws again among the
        // lists of `top` and may change a different one.
        chooseEntry(top, false);
        (void)list;
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        static constexpr QAbstractSlider::SliderAction moves[]{
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        const auto move = moves[pick(std::size(moves))];
        note(QString("slide %1 on %2").arg(move).arg(where(slider)));
        slider->triggerAction(move);
    } else {
        note("click " + where(widget) +
             (qobject_cast<QAbstractButton*>(widget)
                  ? " \"" + qobject_cast<QAbstractButton*>(widget)->text() + '"'
                  : QString()));
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
}

void Monkey::chooseEntry(QWidget& top, bool unitsOnly)
{
    static const QRegularExpression unitName("unid|^cmdun|temperatura|^cmbpn$|frequencia",
                                             QRegularExpression::CaseInsensitiveOption);
    QList<QComboBox*> lists;
    for (QComboBox* list : reachable<QComboBox>(top))
        if (list->count() > 0 && (!unitsOnly || unitName.match(list->objectName()).hasMatch()))
            lists << list;
    // With no unit list in the window, any list will do; with no list at all, the step becomes a
    // click.
    if (lists.isEmpty())
        return unitsOnly ? chooseEntry(top, false) : clickSomething(top);
    QComboBox* list = lists[pick(static_cast<int>(lists.size()))];
    const int index = pick(list->count());
    // A user cannot choose an entry that the list only shows.
    if (!(list->model()->index(index, list->modelColumn()).flags() & Qt::ItemIsEnabled))
        return;
    note(QString("choose %1 \"%2\" in %3").arg(index).arg(list->itemText(index), where(list)));
    // Takes the focus as a mouse would, so that a field being edited loses it and can commit its
    // text before the choice changes.
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so handlers
    // on that signal would miss the step. It is sent even when the entry was already the current
    // one.
    emit list->activated(index);
}

void Monkey::typeToken(QWidget& top)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* field : reachable<QLineEdit>(top))
        if (!field->isReadOnly())
            fields << field;
    if (fields.isEmpty())
        return pressKey(top);
    QLineEdit* field = fields[pick(static_cast<int>(fields.size()))];
    const QString token = chance(50) ? tokens[pick(static_cast<int>(tokens.size()))] : randomNumber(*this);
    // 0 ends with Enter, 1 with Tab, and 2 leaves the text uncommitted in the field for a later
    // step to deal with.
    const int end = pick(3);
    note(QString("type \"%1\"%2 in %3")
             .arg(token,
                  end == 0   ? " Enter"
                  : end == 1 ? " Tab"
                             : "",
                  where(field)));
    // Taken before the first key, since handling a key may destroy the field; the characters and
    // the closing key are sent only while it lives.
    const QPointer<QLineEdit> alive = field;
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // Sent as key events instead of by setText(), so that validators and edit signals work as they
    // do for a typing user. The key code does not matter, as the field inserts the event's text.
    for (const QChar c : token)
        if (alive)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    if (alive && end < 2)
        QTest::keyClick(field, end == 0 ? Qt::Key_Return : Qt::Key_Tab);
}

void Monkey::triggerCommand(QWidget& top)
{
    QList<QAction*> commands;
    // A main window offers its menu bar and visible toolbars, a ToolWindow its own menus. Any
    // other window leaves the list empty, and the step falls back to a click.
    if (auto* main = qobject_cast<QMainWindow*>(&top)) {
        collectActions(main->menuBar()->actions(), commands);
        for (const QToolBar* bar : main->findChildren<QToolBar*>())
            if (bar->isVisible())
                collectActions(bar->actions(), commands);
    } else if (auto* tool = qobject_cast<ToolWindow*>(&top)) {
        for (const QMenu* menu : tool->menus())
            if (menu->menuAction()->isVisible() && menu->menuAction()->isEnabled())
                collectActions(menu->actions(), commands);
    }
    if (commands.isEmpty())
        return clickSomething(top);
    QAction* command = commands[pick(static_cast<int>(commands.size()))];
    note("command " + command->objectName() + " \"" + command->text() + '"');
    // May not return until a dialog that the command opens is closed; the timer set beforehand
    // keeps the steps coming meanwhile.
    command->trigger();
}

// ---- Dialogs --------------------------------------------------------------------------------------------

void Monkey::answerMessage(QWidget& dialog)
{
    // The cast is sound because tick() has already tested the type; the input and file answers
    // rely on the same.
    auto& box = static_cast<QMessageBox&>(dialog);
    const QList<QAbstractButton*> buttons = box.buttons();
    if (buttons.isEmpty()) {
        note("close message \"" + box.text().left(60) + '"');
        return box.reject();
    }
    QAbstractButton* button = buttons[pick(static_cast<int>(buttons.size()))];
    note("answer \"" + button->text() + "\" to \"" + box.text().left(60) + '"');
    button->click();
}

void Monkey::answerInput(QWidget& dialog)
{
    auto& box = static_cast<QInputDialog&>(dialog);
    if (chance(30)) {
        note("cancel input " + where(&box));
        return box.reject();
    }
    const QString token = chance(50) ? tokens[pick(static_cast<int>(tokens.size()))] : randomNumber(*this);
    note("input \"" + token + "\" in " + where(&box));
    // The token serves text input only. An integer input gets its minimum plus a small random
    // offset, and any other mode is accepted with the value it already holds.
    if (box.inputMode() == QInputDialog::TextInput)
        box.setTextValue(token);
    else if (box.inputMode() == QInputDialog::IntInput)
        box.setIntValue(box.intMinimum() +
                        pick(std::max(1, std::min(box.intMaximum() - box.intMinimum(), 1000))));
    box.accept();
}

void Monkey::answerFile(QWidget& dialog)
{
    auto& chooser = static_cast<QFileDialog&>(dialog);
    // Only names in the monkey's own folder, never a path: nothing is read or written elsewhere.
    chooser.setDirectory(m_folder);
    // Sorted by name, so that a seed picks the same file whatever order the file system lists them
    // in.
    QStringList existing = m_folder.entryList(QDir::Files, QDir::Name);
    // Half the time a file of the kind asked for, so that designs are opened and calculated.
    static const QRegularExpression patterns(R"(\(([^)]*)\))");
    QStringList ofKind;
    // The text in brackets of each name filter is a list of wildcards: "(*.sp5)" yields "*.sp5",
    // which takes vazio.sp5 and leaves lixo.ip5. A file that fits two filters is listed twice and
    // drawn more often.
    for (const QString& filter : chooser.nameFilters())
        if (const QRegularExpressionMatch match = patterns.match(filter); match.hasMatch())
            for (const QString& file : existing)
                if (QDir::match(match.captured(1), file))
                    ofKind << file;
    if (!ofKind.isEmpty() && chance(50))
        existing = ofKind;
    QString name;
    if (chooser.acceptMode() == QFileDialog::AcceptOpen && !existing.isEmpty() && chance(80))
        name = existing[pick(static_cast<int>(existing.size()))];
    else
        name = QString("projeto%1").arg(pick(4));
    // Drawn after the name, so a cancelled dialog uses up those random numbers as well.
    if (chance(15)) {
        note("cancel file dialog");
        return chooser.reject();
    }
    note("file \"" + name + "\" in " + (chooser.acceptMode() == QFileDialog::AcceptOpen ? "open" : "save"));
    chooser.selectFile(m_folder.filePath(name));
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(&chooser, "accept");
}

void Monkey::workPopup(QWidget& popup)
{
    if (auto* menu = qobject_cast<QMenu*>(&popup)) {
        QList<QAction*> entries;
        // Entries that open a submenu are left out of the clicks; the arrow and Return keys below
        // can still reach them.
        for (QAction* action : menu->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !action->menu())
                entries << action;
        if (!entries.isEmpty() && chance(70)) {
            QAction* entry = entries[pick(static_cast<int>(entries.size()))];
            note("menu entry " + entry->objectName() + " \"" + entry->text() + '"');
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            return;
        }
    }
    // Serves the menus not clicked and other popups, such as the open list of a combo box.
    static constexpr Qt::Key keys[]{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape};
    const Qt::Key key = keys[pick(std::size(keys))];
    QWidget* focus = popup.focusWidget() ? popup.focusWidget() : &popup;
    note(QString("key %1 on popup %2").arg(QKeySequence(key).toString(), where(&popup)));
    QTest::keyClick(focus, key);
}

// ---- Looking --------------------------------------------------------------------------------------------

QStringList Monkey::badTexts()
{
    QStringList bad;
    const auto check = [&](const QString& text, const QString& place) {
        if (looksLikeNoNumber(text))
            bad << place + ": \"" + text.left(200) + '"';
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        TextDevice device(window->size());
        // Rendering catches text that widgets paint themselves, which no property would reveal.
        window->render(&device);
        for (const QString& text : device.texts())
            check(text, where(window));
        // The title is drawn by the window system, not by the widget, so render() does not include
        // it.
        check(window->windowTitle(), where(window) + " title");
        // Lists and grids hold more than they show at once.
        for (const QComboBox* list : window->findChildren<QComboBox*>())
            if (list->isVisible())
                for (int i = 0; i < list->count(); ++i)
                    check(list->itemText(i), where(list));
        // findChildren() leaves out the window itself, which may be a view shown on its own.
        QList<QAbstractItemView*> views = window->findChildren<QAbstractItemView*>();
        if (auto* view = qobject_cast<QAbstractItemView*>(window))
            views << view;
        for (const QAbstractItemView* view : views) {
            const QAbstractItemModel* model = view->model();
            // Headers are item views too and share the model of their table, so they would report
            // the same cells again.
            if (!view->isVisible() || !model || qobject_cast<const QHeaderView*>(view))
                continue;
            // Bounded to 500 rows, to keep a look at a large table short.
            for (int row = 0; row < std::min(model->rowCount(), 500); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    check(model->index(row, column).data().toString(),
                          QString("%1 cell %2,%3").arg(where(view)).arg(row).arg(column));
        }
    }
    return bad;
}

void Monkey::look()
{
    const QStringList bad = badTexts();
    if (bad.isEmpty())
        return;
    ADD_FAILURE() << "seed " << m_options.seed << ", event " << m_done << ": " << bad.join("\n").toStdString()
                  << "\nlast steps:\n"
                  << m_watchdog->lastSteps();
    // Raising the count to the limit makes run() close what is open and stop; max() keeps a count
    // that is already beyond it.
    m_done = std::max(m_done, m_options.events); // one report is enough to replay the run
}

} // namespace zirn::test
