/*
 * Builds the duty point's value-and-unit grids and handles typing in the two that accept it, flow
 * and head. Text is edited straight in the current value cell: gaining the focus or changing cell
 * sends `entrada`, keys rewrite the cell, Enter sends `enter`, and leaving tidies the figure and
 * sends `saida`. `valorDigitado` gives the figure in the base unit. Without `setEditable(true)` a
 * grid sends none of these signals and just shows what `setValor` puts there.
 */
#include "curves/ui/grades_ponto.h"

#include "base/numbers.h"
#include "base/units.h"
#include "curves/ui/textos.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace zirn::curves {

GradePonto::GradePonto(const QString& name, const QString& titulo, const QString& tituloUnidade,
                       const QStringList& unidades, std::vector<double> fatores, QWidget* parent)
    : QTableWidget(static_cast<int>(unidades.size()), 2, parent), m_fatores(std::move(fatores))
{
    setObjectName(name);
    setHorizontalHeaderLabels({titulo, tituloUnidade});
    // Qt's own cell editor stays shut; `keyPressEvent` changes the item text itself, so the grid
    // keeps the focus while a figure is typed.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    // Tab leaves for the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    for (int linha = 0; linha < rowCount(); ++linha) {
        auto* valor = new QTableWidgetItem;
        valor->setTextAlignment(Qt::AlignCenter);
        valor->setForeground(corDigitado);
        setItem(linha, 0, valor);
        auto* unidade = new QTableWidgetItem(unidades[linha]);
        unidade->setTextAlignment(Qt::AlignCenter);
        unidade->setFlags(Qt::ItemIsEnabled);
        setItem(linha, 1, unidade);
    }
    // `linha` is -1 when no cell is current, which is no entry. In the head grid, rows 0 and 1 of
    // the value column send true; row 2 (PSI) or a unit cell sends false.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int linha, int coluna) {
        if (m_editable && linha >= 0)
            emit entrada(coluna == 0 && linha <= 1);
    });
}

// The height covers the header and all rows, since the scroll bars are off and a hidden row could
// not be scrolled to. The width allows for the same long unit in each grid, so short units such as
// "%" do not make a grid narrower.
QSize GradePonto::sizeHint() const
{
    const int width = fontMetrics().horizontalAdvance(horizontalHeaderItem(0)->text()) +
                      fontMetrics().horizontalAdvance("kgf/cm²") + 40;
    return {std::max(width, 150), horizontalHeader()->sizeHint().height() +
                                      rowCount() * verticalHeader()->defaultSectionSize() + 2 * frameWidth()};
}

QString GradePonto::valor(int linha) const
{
    return item(linha, 0)->text();
}

void GradePonto::setValor(int linha, const QString& texto, const QColor& cor)
{
    QTableWidgetItem* celula = item(linha, 0);
    celula->setForeground(cor);
    celula->setText(texto);
}

void GradePonto::limpar()
{
    for (int linha = 0; linha < rowCount(); ++linha)
        setValor(linha, {}, corDigitado);
}

// Null when no cell is current or when the current one is a unit, so callers must test it before
// use.
QTableWidgetItem* GradePonto::celulaAtual() const
{
    return currentColumn() == 0 && currentRow() >= 0 ? item(currentRow(), 0) : nullptr;
}

std::optional<double> GradePonto::valorDigitado() const
{
    const QTableWidgetItem* celula = celulaAtual();
    // The factors are optional in the constructor: a grid built without them, such as NPSH, has no
    // row to convert and gives nothing.
    if (!celula || static_cast<std::size_t>(currentRow()) >= m_fatores.size())
        return std::nullopt;
    // Factors are shown units per base unit, hence the division: with about 3.28 ft to the metre,
    // 32.8 in the ft row reads as 10 m c.a.
    return parseNumber(celula->text()) / m_fatores[static_cast<std::size_t>(currentRow())];
}

void GradePonto::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // Coming back to the window, or from a menu, is no new entry.
    if (m_editable && event->reason() != Qt::ActiveWindowFocusReason &&
        event->reason() != Qt::PopupFocusReason)
        emit entrada(true);
}

void GradePonto::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    if (!m_editable)
        return;
    // Left, the figure typed shows with the window's comma, as a number field shows it once left.
    if (QTableWidgetItem* celula = celulaAtual()) {
        const QString texto = celula->text().trimmed();
        // An empty cell becomes "0". Otherwise the point that `keyPressEvent` stores is swapped
        // for a comma after the figure is normalized.
        celula->setText(texto.isEmpty() ? QString("0") : normalizarNumeroDigitado(texto).replace('.', ','));
    }
    // Sent even when a unit cell is current, and whatever the reason for losing the focus.
    emit saida();
}

void GradePonto::mousePressEvent(QMouseEvent* event)
{
    QTableWidget::mousePressEvent(event);
    if (m_editable && !hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void GradePonto::keyPressEvent(QKeyEvent* event)
{
    if (!m_editable)
        return QTableWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enter();
        return;
    // The base class moves the current cell for the arrows, and that change sends `entrada`
    // through the connection made in the constructor.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QTableWidget::keyPressEvent(event);
    default:
        break;
    }
    // Only a value cell takes keys: the unit names stay as they are.
    QTableWidgetItem* celula = celulaAtual();
    if (!celula)
        return;
    // There is no caret: digits go on the end and Backspace cuts the last character. Typing 1 2 ,
    // 5 , gives "1", "12", "12.", "12.5" and again "12.5". A comma left by `focusOutEvent` also
    // counts as the separator, so "12,5" takes no second one.
    QString texto = celula->text();
    if (event->key() == Qt::Key_Backspace)
        texto.chop(1);
    else if (event->key() == Qt::Key_Delete)
        texto.clear();
    else if (const QString typed = event->text(); typed.size() == 1 && typed[0].isDigit())
        texto += typed;
    else if (typed == "," || typed == ".") {
        // The first separator of a number that has begun becomes a point; any other is dropped.
        if (!texto.isEmpty() && !texto.contains('.') && !texto.contains(','))
            texto += '.';
    }
    celula->setText(texto);
}

GradesPonto GradesPonto::criar(Idioma idioma)
{
    using namespace units;
    const QString unidade = textos::unidade(idioma);
    const QStringList alturas{"m c.a.", "ft", "PSI", "kgf/cm²"};
    const std::vector<double> fatoresAltura{1, pesPorMetro, psiPorMca, kgfCm2PorMca};
    // The grids are created without a parent, so the caller must place them in a layout or give
    // them an owner. The factors follow the order of the unit names, row by row.
    GradesPonto grades{
        new GradePonto("Grade_Vazao", textos::vazao(idioma), unidade, {"m³/h", "gal/min"}, {1, galMinPorM3h}),
        new GradePonto("Grade_Altura", textos::altura(idioma), unidade, alturas, fatoresAltura),
        new GradePonto("Grade_NPSH", textos::npsh(idioma), unidade, alturas),
        new GradePonto("Grade_Potencia", textos::potencia(idioma), unidade, {"cv", "kW"}),
        new GradePonto("Grade_Rendimento", textos::eficiencia(idioma), unidade, {"%"}),
        new GradePonto("Grade_Rotacao", textos::rotacao(idioma), unidade, {"rpm"}),
    };
    grades.vazao->setEditable(true);
    grades.altura->setEditable(true);
    for (GradePonto* grade : {grades.vazao, grades.altura})
        grade->setFocusPolicy(Qt::StrongFocus);
    // These four keep the constructor's `NoFocus`; the different background marks them as
    // read-only.
    for (GradePonto* grade : {grades.npsh, grades.potencia, grades.rendimento, grades.rotacao}) {
        QPalette palette = grade->palette();
        palette.setColor(QPalette::Base, fundoSomenteLeitura);
        grade->setPalette(palette);
    }
    return grades;
}

} // namespace zirn::curves
