#include "frame/number_field.h"

#include "base/numbers.h"
#include "base/rounding.h"
#include "frame/look.h"
#include "frame/widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace zirn {

namespace {

constexpr int maxCharacters = 20;

// How a computed value is shown when the window does not say.
constexpr int usualDecimals = 4;
constexpr int usualDigits = 4;

constexpr Texto semSinalAqui{"Este campo não aceita números negativos.",
                             "Este campo no acepta números negativos."};
constexpr Texto digitosDemais{"Este campo aceita no máximo %1 algarismos antes da vírgula.",
                              "Este campo acepta como máximo %1 dígitos antes de la coma."};

/// What a paste may leave in the field: `whole` digits before the separator at most.
QRegularExpression patternOf(NumberField::Keys keys, int whole)
{
    const QString digits = QString(R"(\d{0,%1})").arg(whole);
    switch (keys) {
    case NumberField::Keys::Integer:
        return QRegularExpression(digits);
    case NumberField::Keys::Signed:
        return QRegularExpression("-?" + digits + R"(([.,]\d*){0,3})");
    case NumberField::Keys::Decimal:
        break;
    }
    return QRegularExpression(digits + R"(([.,]\d*){0,3})");
}

/// The field's pattern, and no more digits than a figure keeps.
class NumberValidator : public QRegularExpressionValidator {
public:
    NumberValidator(NumberField::Keys keys, int whole, QObject* parent)
        : QRegularExpressionValidator(patternOf(keys, whole), parent)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        // A double holds fifteen significant digits, and a project file keeps as many: a figure typed with
        // more could not come back as it was typed.
        return contarDigitosSignificativos(input) > digitosSignificativos
                   ? Invalid
                   : QRegularExpressionValidator::validate(input, pos);
    }
};

/// `shown` with its own decimals, up to `decimals` and to the fifteen digits a double holds: 8000.3 l/h
/// converted to m³/h and back is "8000,3", not "8000,299999999999".
QString ownForm(double shown, int decimals)
{
    return formatTrimmed(shown, std::min(decimals, contarCasasDecimais(formatNumber(shown))));
}

} // namespace

NumberField::NumberField(const QString& name, QWidget* parent) : NumberField(name, Options{}, parent) {}

NumberField::NumberField(const QString& name, const Options& options, QWidget* parent)
    : QLineEdit("0", parent), m_options(options)
{
    setObjectName(name);
    setAlignment(Qt::AlignRight);
    setMaxLength(maxCharacters);
    setValidator(new NumberValidator(options.keys, options.wholeDigits, this));
    setMinimumWidth(56);
    setMaximumWidth(120);
    keepLeft(this);
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
}

double NumberField::value() const
{
    return inBaseUnit(parseNumber(text()), m_factor);
}

void NumberField::setValue(double value)
{
    if (m_edited || showsAgainAsBefore(value) || saysOrWasWrittenFor(value))
        return;
    const double shown = value * m_factor;
    if (m_options.keys != Keys::Integer && m_options.ownDecimals) {
        const QString own = ownForm(shown, m_options.shownDecimals);
        if (formatNumber(parseNumber(own)) == formatNumber(shown)) {
            display(own, shown);
            return;
        }
    }
    display(m_options.keys == Keys::Integer           ? formatFixed(shown, 0)
            : m_options.shownDecimals < usualDecimals ? formatTrimmed(shown, m_options.shownDecimals)
                                                      : formatSignificant(shown, usualDecimals, usualDigits),
            shown);
}

void NumberField::setValue(double value, int decimals)
{
    if (!m_edited && !showsAgainAsBefore(value) && !wasWrittenFor(value))
        display(formatTrimmed(value * m_factor, std::min(decimals, m_options.shownDecimals)),
                value * m_factor);
}

void NumberField::setFixedValue(double value, int decimals)
{
    if (!m_edited)
        write(formatFixed(value * m_factor, decimals), value * m_factor);
}

void NumberField::showOwnDecimals()
{
    if (m_edited || m_options.keys == Keys::Integer || text().isEmpty() ||
        QString(text()).replace('.', ',') != m_written)
        return;
    // To the decimals that the field takes, which is what a file keeps of it: a converted figure shows as it
    // comes back when the file is opened again.
    const QString own = ownForm(m_writtenFor, m_options.shownDecimals);
    if (contarCasasDecimais(own) > contarCasasDecimais(m_written))
        display(own, m_writtenFor);
}

void NumberField::showDecimals(int decimals, std::optional<double> figure)
{
    if (m_edited || m_options.keys == Keys::Integer || text().isEmpty())
        return;
    const double held = QString(text()).replace('.', ',') == m_written ? m_writtenFor : parseNumber(text());
    if (figure && std::abs(held - *figure) > 1e-9 * std::max(1.0, std::abs(*figure)))
        return;
    decimals = std::min(decimals, m_options.shownDecimals);
    const QString form = formatFixed(held, decimals);
    if (decimals <= contarCasasDecimais(formatNumber(held)) ||
        formatNumber(parseNumber(form)) != formatNumber(held))
        return;
    if (m_options.trimZeros)
        write(form, held); // as a table writes a figure ("77,0"), its zeros stay
    else
        display(form, held);
}

void NumberField::showAs(const NumberField& other)
{
    if (!m_edited && !other.m_edited && QString(other.text()).replace('.', ',') == other.m_written)
        write(other.m_written, other.m_writtenFor);
}

bool NumberField::wasWrittenFor(double value) const
{
    return !text().isEmpty() && QString(text()).replace('.', ',') == m_written &&
           formatNumber(m_writtenFor) == formatNumber(value * m_factor);
}

bool NumberField::showsAgainAsBefore(double value)
{
    if (!m_beforeEdit || m_beforeEdit->first.isEmpty() ||
        formatNumber(m_beforeEdit->second) != formatNumber(value * m_factor))
        return false;
    write(m_beforeEdit->first, m_beforeEdit->second);
    return true;
}

bool NumberField::saysOrWasWrittenFor(double value) const
{
    // A field that shows a decimal at least ("86,0") does not say its figure in a bare "0" or "86": that text
    // is given its form, as a typed one is.
    const bool ownForm = m_options.trimZeros || m_options.keys == Keys::Integer || text().contains(',') ||
                         text().contains('.');
    return wasWrittenFor(value) || (!text().isEmpty() && ownForm &&
                                    formatNumber(parseNumber(text())) == formatNumber(value * m_factor));
}

void NumberField::restart()
{
    m_edited = false;
    m_written.clear();
    m_writtenFor = 0;
    setText("0");
}

void NumberField::commit()
{
    // Cleared first: a message box shown by a slot takes the focus and so commits again.
    if (!std::exchange(m_edited, false))
        return;
    QString typed = normalizarNumeroDigitado(text());
    if (!m_options.emptyAs.isEmpty() && (typed.trimmed().isEmpty() || typed.trimmed() == "0"))
        typed = m_options.emptyAs;
    const int decimals = std::min(contarCasasDecimais(typed), m_options.maxDecimals);
    const double number = parseNumber(formatFixed(leadingNumber(typed), decimals));
    // The program wrote the text the edit started from: a slot that refuses another figure and shows the one
    // held again gets that text back ("7,900", not "7,9"). The same figure typed keeps its typed decimals.
    if (formatNumber(number) != formatNumber(m_writtenFor))
        m_beforeEdit.emplace(m_written, m_writtenFor);
    display(formatFixed(number, std::min(decimals, m_options.shownDecimals)), number);
    emit committed(inBaseUnit(number, m_factor));
    m_beforeEdit.reset();
}

void NumberField::commitAll(QWidget* window)
{
    for (NumberField* field : window->findChildren<NumberField*>())
        if (field->m_edited) {
            field->commit(); // only the focused field can be in an edit
            return;
        }
}

bool NumberField::event(QEvent* event)
{
    return showCutText(*this, event) || QLineEdit::event(event);
}

void NumberField::paintEvent(QPaintEvent* event)
{
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    if (!paintCutText(*this, frame))
        QLineEdit::paintEvent(event);
}

void NumberField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    m_entered = true;
    // The activation that a question's box hands back before the click's press has reached the field leaves
    // that press to select the text.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        m_selectOnPress = event->reason() == Qt::MouseFocusReason;
    if (m_edited)
        return;
    // The point of an edit shows once the user enters the field, not where the program hands it the focus
    // (a page turned under a focused field, a refusal pointing at it): there it keeps its comma until typed.
    if (event->reason() != Qt::OtherFocusReason)
        setText(text().replace(',', '.'));
    selectAll();
    emit entered(event->reason());
}

void NumberField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    m_entered = false;
    if (m_edited)
        commit();
    else
        setText(text().replace('.', ','));
}

void NumberField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste goes as Ctrl+V does. Qt names the action only from 6.5 on; before, it is known by its
    // text, which the same translation gives.
    const QString colarTexto = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* colar : menu->actions())
        if (colar->objectName() == "edit-paste" || colar->text().section('\t', 0, 0) == colarTexto) {
            disconnect(colar, &QAction::triggered, nullptr, nullptr);
            connect(colar, &QAction::triggered, this,
                    [this] { pasteFigure(QGuiApplication::clipboard()->text()); });
        }
    menu->popup(event->globalPos());
}

void NumberField::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the text selected elsewhere, where the system keeps one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFigure(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberField::dropEvent(QDropEvent* event)
{
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    pasteFigure(event->mimeData()->text());
    event->acceptProposedAction();
}

void NumberField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The click that brought the focus selects the whole text, also where a question it raised ran before the
    // press reached the field.
    if (std::exchange(m_selectOnPress, false) && window()->focusWidget() == this && !m_edited)
        selectAll();
}

void NumberField::keyPressEvent(QKeyEvent* event)
{
    m_selectOnPress = false;
    // A window that a dialog left inactive hands its keys to its focused field without telling it that it was
    // entered: the field is entered now, and the one that had the keys before was left.
    if (!m_entered && !m_edited && !isReadOnly()) {
        m_entered = true;
        commitAll(window());
        setText(text().replace(',', '.'));
        selectAll();
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFigure(QGuiApplication::clipboard()->text());
        return;
    }
    if (!isReadOnly() && refusesWholeDigits(withTyped(event->text().trimmed())))
        return;
    if (event->text() != "," && event->text() != ".")
        QLineEdit::keyPressEvent(event);
    else if (acceptsSeparator())
        insert(".");
}

void NumberField::pasteFigure(const QString& pasted)
{
    if (isReadOnly())
        return;
    const QString figure = figuraInicial(withTyped(pasted), m_options.keys == Keys::Integer);
    if (figure.startsWith('-') && m_options.keys != Keys::Signed) {
        tipUnder(*this, semSinalAqui(idiomaDoLocale()));
        return;
    }
    const QString taken = figure.isEmpty() ? "0" : figure;
    if (refusesWholeDigits(taken))
        return;
    // In one edit, which the window hears as typed, for the whole text: the figure is what the text begins
    // with once the paste is in.
    selectAll();
    insert(taken);
}

QString NumberField::withTyped(const QString& typed) const
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    return QString(text()).replace(start, selectionLength(), typed);
}

bool NumberField::refusesWholeDigits(const QString& after)
{
    if (!std::ranges::any_of(after, [](QChar c) { return c.isDigit(); }))
        return false;
    if (digitosInteiros(after) <= m_options.wholeDigits)
        return false;
    tipUnder(*this, digitosDemais(idiomaDoLocale()).arg(m_options.wholeDigits));
    return true;
}

bool NumberField::acceptsSeparator() const
{
    const QString kept = QString(text()).remove(std::max(selectionStart(), 0), selectionLength());
    if (isReadOnly() || kept.contains('.') || kept.contains(','))
        return false;
    return m_options.keys == Keys::Signed || !kept.isEmpty();
}

void NumberField::display(const QString& number, double shownValue)
{
    QString shown = number;
    if (m_options.trimZeros || m_options.keys == Keys::Integer)
        shown = removerZerosDecimais(shown);
    else if (!shown.contains(','))
        shown += ",0";
    write(shown, shownValue);
}

void NumberField::write(const QString& shown, double shownValue)
{
    m_written = shown;
    m_writtenFor = shownValue;
    if (shown == text())
        return;
    setText(shown);
    if (hasFocus())
        selectAll();
}

FigurasLidas figurasMostradas(const QWidget& window)
{
    FigurasLidas figuras;
    for (const NumberField* campo : window.findChildren<NumberField*>()) {
        const QString numero = normalizarNumeroDigitado(campo->text());
        const int decimais = contarCasasDecimais(numero);
        figuras.insert(campo->objectName(),
                       {parseNumber(numero), decimais == 1 && !campo->options().trimZeros ? 0 : decimais});
    }
    return figuras;
}

CasasMostradas casasMostradas(const QWidget& window)
{
    return casasDe(figurasMostradas(window));
}

QMap<QString, QString> textosMostrados(const QWidget& window)
{
    QMap<QString, QString> textos;
    for (const NumberField* campo : window.findChildren<NumberField*>())
        textos.insert(campo->objectName(), campo->text());
    return textos;
}

void esquecerFormas(QWidget& window, const FigurasLidas& lidas)
{
    for (const QString& nome : lidas.keys())
        for (NumberField* campo : window.findChildren<NumberField*>(nome))
            campo->restart();
}

void mostrarCasas(QWidget& window, const FigurasLidas& lidas)
{
    for (const auto& [nome, lida] : lidas.asKeyValueRange())
        if (auto* campo = window.findChild<NumberField*>(nome))
            campo->showDecimals(lida.casas, lida.figura);
}

} // namespace zirn
