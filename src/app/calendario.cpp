#include "app/calendario.h"

#include "app/texts.h"
#include "frame/widgets.h"

#include <QCalendarWidget>
#include <QMenuBar>

namespace zirn {

namespace {
constexpr Texto arquivo{"Arquivo", "Archivo"};
constexpr Texto localeName{"pt_BR", "es"};
} // namespace

Calendario::Calendario(Idioma idioma, QWidget* parent) : QMainWindow(parent), m_idioma(idioma)
{
    setObjectName("Calendario");
    setWindowTitle(texts::calendario(idioma));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QMenu* menu = menuBar()->addMenu(arquivo(idioma));
    menu->setObjectName("mnuArquivo");
    m_anual = addCommand(menu, "mnuZG", "Anual", [this] { showMonths(3, 4); });
    m_mensal = addCommand(menu, "mnuZP", "Mensal", [this] { showMonths(1, 1); });
    menu->addSeparator();
    addCommand(menu, "mnuSair", "Sai&r", [this] { close(); });
    showMonths(1, 1);
}

void Calendario::showMonths(int rows, int columns)
{
    const int count = rows * columns;
    const QDate today = QDate::currentDate();
    const QDate first = count == 1 ? today : QDate(today.year(), 1, 1);

    auto* grid = new QGridLayout;
    QList<QCalendarWidget*> months;
    for (int i = 0; i < count; ++i) {
        auto* month = new QCalendarWidget;
        month->setLocale(QLocale(localeName(m_idioma)));
        month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        month->setHorizontalHeaderFormat(count == 1 ? QCalendarWidget::ShortDayNames
                                                    : QCalendarWidget::SingleLetterDayNames);
        month->setCurrentPage(first.addMonths(i).year(), first.addMonths(i).month());
        grid->addWidget(month, i / columns, i % columns);
        months << month;
    }
    // Turning one month's page turns them all.
    for (int i = 0; i < count; ++i)
        connect(months[i], &QCalendarWidget::currentPageChanged, months[i], [months, i](int year, int month) {
            for (int other = 0; other < months.size(); ++other) {
                const QDate page = QDate(year, month, 1).addMonths(other - i);
                const QSignalBlocker silent(months[other]);
                months[other]->setCurrentPage(page.year(), page.month());
            }
        });
    setCentralWidget(panel(grid, "MonthView1"));
    m_anual->setEnabled(count == 1);
    m_mensal->setEnabled(count > 1);
}

} // namespace zirn
