#include "app/calendario.h"

#include "app/texts.h"
#include "frame/look.h"
#include "frame/widgets.h"

#include <QAbstractItemDelegate>
#include <QCalendarWidget>
#include <QMenuBar>
#include <QTableView>

namespace zirn {

namespace {
constexpr Texto arquivo{"Arquivo", "Archivo"};

/// Draws a month's days with the month's own painting, and its focus frame on the marked day alone. A turned
/// page keeps its current day on the same date of the new month, which its month and year choices start from,
/// and would frame that day beside the marked one.
class MolduraNoMarcado final : public QAbstractItemDelegate {
public:
    MolduraNoMarcado(QAbstractItemDelegate* propria, QObject* parent)
        : QAbstractItemDelegate(parent), m_propria(propria)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem dia(option);
        if (!dia.state.testFlag(QStyle::State_Selected))
            dia.state &= ~QStyle::State_HasFocus;
        m_propria->paint(painter, dia, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return m_propria->sizeHint(option, index);
    }

private:
    QAbstractItemDelegate* m_propria;
};
} // namespace

Calendario::Calendario(const EstadoPrograma& estado, QWidget* parent, std::function<QDate()> hoje)
    : QMainWindow(parent), m_estado(estado), m_hoje(std::move(hoje)), m_menu(menuBar()->addMenu(QString()))
{
    setObjectName("Calendario");
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_menu->setObjectName("mnuArquivo");
    m_anual = addCommand(m_menu, "mnuZG", "Anual", [this] { showMonths(3, 4); });
    m_mensal = addCommand(m_menu, "mnuZP", "Mensal", [this] { showMonths(1, 1); });
    m_menu->addSeparator();
    addCommand(m_menu, "mnuSair", "Sai&r", [this] { close(); });
    showMonths(1, 1);
}

void Calendario::showMonths(int rows, int columns)
{
    const Idioma idioma = m_estado.idioma;
    setWindowTitle(texts::calendario(idioma));
    m_menu->setTitle(arquivo(idioma));
    const QLocale locale = localeOf(idioma);

    const int count = rows * columns;
    const QDate today = m_hoje();
    const QDate first = count == 1 ? today : QDate(today.year(), 1, 1);

    auto* grid = new QGridLayout;
    QList<QCalendarWidget*> months;
    for (int i = 0; i < count; ++i) {
        auto* month = new QCalendarWidget;
        // The month view places its marked day when the first day of the week is set, and not when a new
        // locale moves that day: set alone, a Sunday-first locale would mark the cell before today.
        month->setFirstDayOfWeek(locale.firstDayOfWeek());
        month->setLocale(locale);
        month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        month->setHorizontalHeaderFormat(count == 1 ? QCalendarWidget::ShortDayNames
                                                    : QCalendarWidget::SingleLetterDayNames);
        month->setCurrentPage(first.addMonths(i).year(), first.addMonths(i).month());
        auto* days = month->findChild<QTableView*>();
        days->setItemDelegate(new MolduraNoMarcado(days->itemDelegate(), days));
        grid->addWidget(month, i / columns, i % columns);
        months << month;
    }
    // A page also shows the first and last days of the months beside it, and marks its selected day there
    // too: only the page of today's month selects today, the others a day that they do not show.
    const auto marcarHoje = [months, today] {
        for (QCalendarWidget* month : months) {
            const QDate page(month->yearShown(), month->monthShown(), 1);
            const bool deHoje = page.year() == today.year() && page.month() == today.month();
            const QSignalBlocker silent(month);
            month->setSelectedDate(deHoje || months.size() == 1 ? today : page.addMonths(-3));
            month->setCurrentPage(page.year(), page.month());
        }
    };
    marcarHoje();
    // Turning one month's page turns them all.
    for (int i = 0; i < count; ++i)
        connect(months[i], &QCalendarWidget::currentPageChanged, months[i],
                [months, i, marcarHoje](int year, int month) {
                    for (int other = 0; other < months.size(); ++other) {
                        const QDate page = QDate(year, month, 1).addMonths(other - i);
                        const QSignalBlocker silent(months[other]);
                        months[other]->setCurrentPage(page.year(), page.month());
                    }
                    marcarHoje();
                });
    setCentralWidget(panel(grid, "MonthView1"));
    // The focus frame lies on a day of the month that has the focus: it must be today, and no other day.
    months[count == 1 ? 0 : today.month() - 1]->setFocus();
    m_anual->setEnabled(count == 1);
    m_mensal->setEnabled(count > 1);
}

} // namespace zirn
