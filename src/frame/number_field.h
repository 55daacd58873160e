#pragma once

#include "base/line_file.h"
#include "base/numbers.h"

#include <QLineEdit>

#include <optional>
#include <utility>

namespace zirn {

/// The text box in which every number is typed. It takes a comma or a point, holds a point while it is
/// edited, and shows a comma and the decimals that were typed once it is left.
///
/// Left with a figure longer than its room, it shows the figure cut in the middle, and whole in its tool tip.
///
/// Only an edit is reported: passing through a field never feeds its rounded text back into the design.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    enum class Keys { Decimal, Signed, Integer };

    struct Options {
        Keys keys = Keys::Decimal;
        /// More typed decimals are rounded off. Ten keep a figure's decimals on one line of the narrowest
        /// report cell that prints a typed figure, at the smallest size a report sets.
        int maxDecimals = casasCampo;
        bool trimZeros = false; ///< "12" and "2,5" in place of "12,0" and "2,50"
        int shownDecimals = 10; ///< more are kept in the value but not shown
        /// When set, the text that a field left empty or holding a bare "0" takes; "0,0" is a typed zero.
        QString emptyAs = {};
        /// A value given by `setValue` that has no more than `shownDecimals` decimals shows them all, as a
        /// figure typed with them would: "24,05957" where the usual form is "24,0596".
        bool ownDecimals = false;
        int wholeDigits = digitosInteirosCampo; ///< before the separator
    };

    explicit NumberField(const QString& name, QWidget* parent = nullptr);
    NumberField(const QString& name, const Options& options, QWidget* parent = nullptr);

    /// Shown units per base unit. It does not change the text: follow it with `setValue`.
    void setFactor(double factor) { m_factor = factor; }

    /// The shown number in the base unit.
    double value() const;
    /// What the field takes and how it shows it.
    const Options& options() const { return m_options; }

    /// Shows a value given in the base unit in the field's form. An edit in progress is kept, and so is a
    /// text that already says the value or was written for it: its form follows what put it there (the
    /// decimals typed, a table's figure, a conversion).
    void setValue(double value);
    /// The same with at most `decimals` decimals; a text that says the value in other decimals is rewritten
    /// unless this field wrote it for that value.
    void setValue(double value, int decimals);
    /// Shows `decimals` decimals exactly, trimmed or not, whatever the text was: a figure as a table writes
    /// it, or a converted one. Later calls of `setValue` for the same value keep it.
    void setFixedValue(double value, int decimals);

    /// Shows the value last given to the field with every decimal it holds, up to `shownDecimals`, where
    /// that says more than the text does: a figure read from a file shows as it was typed there, and a
    /// converted one as a file gives it back.
    void showOwnDecimals();

    /// Shows the figure that the field holds with `decimals` decimals, as a figure typed with them shows,
    /// where those are zeros past its own: "7,900" for a rule's 7.9, or a file's line "12.50". Otherwise, and
    /// while an edit is in progress, the text stands; so it does where `figure` is given and the field holds
    /// another figure.
    void showDecimals(int decimals, std::optional<double> figure = std::nullopt);

    /// Shows what `other`, a field of the same value and unit, shows, unless this one is being edited.
    void showAs(const NumberField& other);

    /// Shows "0" as a new field does and forgets the form its text was written in, so that the next
    /// `setValue` writes its value in the field's own form: a new project's, or the one a file is read into.
    void restart();

    /// Ends an edit in progress, as leaving the field does.
    void commit();

    /// Commits every field of `window`: due before it calculates, saves, closes or turns a tab.
    static void commitAll(QWidget* window);

signals:
    /// The field took the focus, for `reason`; `enteredByUser` tells whether the user brought it there.
    void entered(Qt::FocusReason reason);
    /// The user changed the number; `value` is in the base unit. A slot may show a message box.
    void committed(double value);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// Puts `pasted` in place of the selection, and then the figure that the text begins with in place of the
    /// text, or 0 where it begins with none: "0.85 (Kc)" pasted over the text gives 0,85, "abc" 0. A minus
    /// where the field takes none, or more whole digits than it takes, leaves the field as it was and says
    /// so.
    void pasteFigure(const QString& pasted);
    /// The text with `typed` in place of the selection.
    QString withTyped(const QString& typed) const;
    bool acceptsSeparator() const;
    /// Whether the text `after` an edit would have more whole digits than the field takes, which it then
    /// says, naming its limit.
    bool refusesWholeDigits(const QString& after);
    bool wasWrittenFor(double value) const;
    bool saysOrWasWrittenFor(double value) const;
    /// Whether the text the field showed before the edit being committed was written for `value`, which it
    /// then shows again: a figure refused as it is typed gives back the field as it stood.
    bool showsAgainAsBefore(double value);
    void display(const QString& number, double shownValue);
    void write(const QString& shown, double shownValue);

    Options m_options;
    double m_factor = 1;
    bool m_edited = false;
    bool m_entered = false;       ///< told of the focus it has
    bool m_selectOnPress = false; ///< the focus came with a click not yet pressed through
    QString m_written;            ///< the text last written, with a comma
    double m_writtenFor = 0;      ///< and the shown number it was written for
    /// While an edit is committed, what the field showed before it.
    std::optional<std::pair<QString, double>> m_beforeEdit;
};

/// The decimals that each number field of `window` shows, for its project file: the one decimal that a field
/// which keeps its zeros shows for a whole figure ("8,0") says nothing.
CasasMostradas casasMostradas(const QWidget& window);

/// The text that each number field of `window` shows, by the field's name: a typed figure as it reads.
QMap<QString, QString> textosMostrados(const QWidget& window);

/// Forgets the form of each field of `window` that `lidas` names (`restart`), before the window shows the
/// design read: each then shows its file's figure as a fresh opening shows it, whatever was typed in it
/// before.
void esquecerFormas(QWidget& window, const FigurasLidas& lidas);
/// Shows each field of `window` that `lidas` names with the decimals of its file's line (`showDecimals`),
/// while it holds the figure of that line.
void mostrarCasas(QWidget& window, const FigurasLidas& lidas);
/// What each number field of `window` shows, its figure with its decimals, as an opening would read it: shown
/// again by `mostrarCasas` once the window has shown its inputs anew, each figure that stayed keeps its
/// zeros.
FigurasLidas figurasMostradas(const QWidget& window);

/// Whether a field took the focus as the user moved it there: a click, Tab, a shortcut, or Enter in the field
/// before it. The program's own moves (a refusal pointing at a field, a page turned, the window taking the
/// focus back from a dialog) are not the user's.
inline bool enteredByUser(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace zirn
