/*
 * Flattens a window into a sorted map from control names to shown text, so that two moments can be
 * compared as plain strings. snapshotOf() walks the child widgets and files each through add(),
 * which keeps names unique; only() narrows a map to some controls, and differences() turns two
 * maps into readable lines.
 */
#include "support/snapshot.h"

#include "frame/number_field.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTextEdit>

namespace zirn::test {

namespace {

void add(Snapshot& snapshot, const QString& name, const QString& value)
{
    // Numbering starts at 2: three controls named "Label1" become "Label1", "Label1#2" and
    // "Label1#3", in the order findChildren() meets them.
    QString key = name;
    for (int n = 2; snapshot.contains(key); ++n)
        key = name + '#' + QString::number(n);
    snapshot.insert(key, value);
}

} // namespace

Snapshot snapshotOf(const QWidget& window, Enabling enabling)
{
    Snapshot snapshot;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith("qt_"))
            continue;
        // The mark is an entry of its own with an empty value, so a control that becomes greyed
        // shows up in differences() as "name (off): (none) -> ".
        if (enabling == Enabling::Recorded && !control->isEnabled())
            add(snapshot, name + " (off)", {});
        // Tested before QLineEdit, which would also match a number field and keep its point: "2.5"
        // must read "2,5".
        if (const auto* number = qobject_cast<const NumberField*>(control))
            add(snapshot, name, number->text().replace('.', ','));
        else if (const auto* field = qobject_cast<const QLineEdit*>(control))
            add(snapshot, name, field->text());
        else if (const auto* list = qobject_cast<const QComboBox*>(control))
            add(snapshot, name, list->currentText());
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            add(snapshot, name, label->text());
        else if (const auto* text = qobject_cast<const QTextEdit*>(control))
            add(snapshot, name, text->toPlainText());
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
            add(snapshot, name, plain->toPlainText());
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            add(snapshot, name, frame->title());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            // A plain push button has no state to record, so it leaves no entry.
            if (button->isCheckable())
                add(snapshot, name, button->isChecked() ? "checked" : "unchecked");
        } else if (const auto* grid = qobject_cast<const QTableView*>(control)) {
            const QAbstractItemModel* model = grid->model();
            if (!model)
                continue;
            add(snapshot, name, QString("%1 x %2").arg(model->rowCount()).arg(model->columnCount()));
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    add(snapshot, QString("%1[%2,%3]").arg(name).arg(row).arg(column),
                        model->index(row, column).data().toString());
        }
    }
    return snapshot;
}

Snapshot only(const Snapshot& snapshot, const QStringList& names)
{
    Snapshot kept;
    // Cutting the key at the first "[" or "#" gives back the control's name: "Grid1[0,2]" and
    // "Grid1#2" both count as "Grid1".
    for (auto entry = snapshot.begin(); entry != snapshot.end(); ++entry)
        if (names.contains(entry.key().section(QRegularExpression("[[#]"), 0, 0)))
            kept.insert(entry.key(), entry.value());
    return kept;
}

QStringList differences(const Snapshot& before, const Snapshot& after)
{
    QStringList found;
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    names.sort();
    for (const QString& name : names) {
        // An entry present on one side alone is reported against "(none)", so an added grid row
        // appears cell by cell.
        const auto was = before.constFind(name);
        const auto is = after.constFind(name);
        const QString a = was == before.constEnd() ? "(none)" : *was;
        const QString b = is == after.constEnd() ? "(none)" : *is;
        if (a != b)
            found << name + ": " + a + " -> " + b;
    }
    return found;
}

} // namespace zirn::test
