#pragma once

#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <random>

// A seeded random user: keys, clicks, list choices, typed numbers and menu commands on a window and on the
// dialogs that it opens, with a look at every text on screen after each burst. The same seed gives the same
// run, so that a fault can be replayed and cut down to the steps that matter.

namespace zirn::test {

struct MonkeyOptions {
    quint64 seed = 1;
    int events = 300;
    int burst = 20;                 ///< events between two looks at the screen
    std::chrono::seconds hang{120}; ///< a step that takes longer ends the run as a hang
    bool trace = false;             ///< every step to standard error
};

/// MONKEY_SEED, MONKEY_EVENTS and MONKEY_TRACE=1 override the defaults.
MonkeyOptions monkeyOptions(int defaultEvents);

class Monkey {
public:
    /// `target` gives the window under test, opening it again when the user has closed it; it may also
    /// run a modal dialog to the end, which the monkey then works from inside. File dialogs only ever see
    /// names in `folder`.
    Monkey(MonkeyOptions options, QDir folder, std::function<QWidget*(Monkey&)> target);
    ~Monkey();

    /// Runs the events. Each text on screen that shows a number that is not one is a failure.
    void run();

    std::mt19937_64& random() { return m_random; }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }

    /// Texts shown on screen that hold "nan", "inf" or "∞" as a number would: each with where it is.
    static QStringList badTexts();

private:
    void tick();
    void act(QWidget& top, bool isTarget);
    void answerMessage(QWidget& box);
    void answerFile(QWidget& dialog);
    void answerInput(QWidget& dialog);
    void workPopup(QWidget& popup);

    void pressKey(QWidget& top);
    void clickSomething(QWidget& top);
    void chooseEntry(QWidget& top, bool unitsOnly);
    void typeToken(QWidget& top);
    void triggerCommand(QWidget& top);
    void look();

    void note(const QString& step);

    MonkeyOptions m_options;
    QDir m_folder;
    std::function<QWidget*(Monkey&)> m_target;
    std::mt19937_64 m_random;
    int m_done = 0;
    bool m_opening = false;
    bool m_finished = false;
    QList<QPair<QPointer<QWidget>, int>> m_budgets; ///< events left for each open dialog
    struct Watchdog;
    std::unique_ptr<Watchdog> m_watchdog;
};

} // namespace zirn::test
