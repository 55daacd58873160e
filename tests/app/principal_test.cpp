/*
 * Drives the whole program the way a user does: menu and toolbar entries are triggered by object
 * name, and the dialogs they open are answered by handlers queued beforehand. The Calendario tests
 * instead build that window alone, mostly with a fixed date for today. Within one test, files and
 * the database keep their contents from one start() to the next, which is how stored settings are
 * checked. Expectations have to be queued before the action that opens the dialog, and deferred
 * deletions are flushed before a test counts windows or asserts that one is gone.
 */
#include "app/calendario.h"
#include "app/running_program.h"
#include "app/texts.h"
#include "base/line_file.h"
#include "catalogue/cidades.h"
#include "catalogue/tecnico.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QProxyStyle>
#include <QSpinBox>
#include <QTemporaryDir>

#include <QCalendarWidget>
#include <QListWidget>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace zirn::test {

namespace {

using PrincipalTest = RunningProgram;

// Fills in the city dialog and confirms it. Altitude and temperature are fixed, so a caller that
// reads the city back expects 693 and 27.5; the temperature is typed with a decimal comma. Only
// state and name tell two registered cities apart.
void registerCity(Dialogs& dialogs, QWidget& principal, const QString& estado, const QString& municipio)
{
    // The handler is queued before the trigger that opens the dialog. It can capture the arguments
    // by reference because it runs before this function returns.
    dialogs.expect("SALOCAL", [&](QWidget& dialog) {
        choose(dialog, "G_ESTADO", estado);
        type(dialog, "G_Municipio", municipio);
        type(dialog, "G_Altitude", "693");
        type(dialog, "G_Temperatura", "27,5");
        click(dialog, "Command1");
    });
    trigger(principal, "mnuLocal");
}

// Gives the top-level captions in menu bar order, ampersands included. Callers read the first one
// to tell the language: "&Arquivo" in Portuguese, "&Archivo" in Spanish.
QStringList menuCaptions(const Principal& principal)
{
    QStringList captions;
    for (const QAction* entry : principal.menuBar()->actions())
        captions << entry->text();
    return captions;
}

/// The cells that a month of the calendar marks: the day each shows and the name over its column.
QStringList marcados(const QCalendarWidget& mes)
{
    // This is the name Qt itself gives to the table inside a QCalendarWidget. Row 0 of its model
    // holds the names of the weekdays and the days start at row 1, so the name for a cell is read
    // from row 0 of the same column.
    const auto* tabela = child<QTableView>(mes, "qt_calendar_calendarview");
    QStringList dias;
    for (const QModelIndex& celula : tabela->selectionModel()->selectedIndexes())
        dias << celula.data().toString() + " " + tabela->model()->index(0, celula.column()).data().toString();
    return dias;
}

/// The day that a cell of a month's page shows: the days before the first of the month belong to the month
/// before it, those after its last to the month after it.
QDate diaDa(const QCalendarWidget& mes, const QModelIndex& celula)
{
    // Every column is counted as a day, so the result holds only while the calendar shows no
    // column of week numbers.
    const QAbstractItemModel& dias = *child<QTableView>(mes, "qt_calendar_calendarview")->model();
    // Numbers the day cells from 0, row by row. If the 1st is at row 1, column 5, the cell at row
    // 1, column 0 lies five positions earlier: for January 2027 that is 27 December 2026.
    const auto posicao = [&](const QModelIndex& dia) {
        return (dia.row() - 1) * dias.columnCount() + dia.column();
    };
    // The scan runs in reading order and stops at the first "1". That is the 1st of the shown
    // month: the days before it are the end of the previous month, and the 1st of the next month
    // comes later.
    for (int row = 1; row < dias.rowCount(); ++row)
        for (int column = 0; column < dias.columnCount(); ++column)
            if (dias.index(row, column).data().toString() == "1")
                return QDate(mes.yearShown(), mes.monthShown(), 1)
                    .addDays(posicao(celula) - posicao(dias.index(row, column)));
    // An invalid date if no cell shows a "1"; its ISO text is empty, so a comparison with a real
    // day fails.
    return {};
}

/// Where a view draws its focus frames.
class Molduras : public QProxyStyle {
public:
    // Notes the rectangle of each focus frame and then lets the base style draw it, so the widget
    // paints as it otherwise would.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect)
            onde << option->rect;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive is const in QStyle. The rectangles are in the coordinates of
    // the painted widget, and they pile up over the life of the object.
    mutable QList<QRect> onde;
};

/// The days that a month's page marks as selected, and those it frames when it has the focus.
struct Marcas {
    // Both lists hold ISO dates rather than the numbers in the cells, so that 29 December on the
    // page of January is not taken for 29 January.
    QStringList selecionados;
    QStringList emoldurados;
};

// Reads the selection from the model, but finds the frames by painting the table once with a
// recording style, since a focus frame exists only as something drawn. It moves the keyboard focus
// to this page's table as a side effect.
Marcas marcasDe(QCalendarWidget& mes)
{
    auto* tabela = child<QTableView>(mes, "qt_calendar_calendarview");
    Marcas marcas;
    for (const QModelIndex& celula : tabela->selectionModel()->selectedIndexes())
        marcas.selecionados << diaDa(mes, celula).toString(Qt::ISODate);
    Molduras molduras;
    // setStyle does not take ownership, and molduras dies with this call. The former style has to
    // be put back before returning, or the table would keep a pointer to a destroyed object.
    QStyle* propria = tabela->style();
    tabela->setStyle(&molduras);
    // Without the focus the table draws no focus frame and the list would stay empty.
    tabela->setFocus();
    // The picture itself is thrown away; rendering into it forces a complete paint at once,
    // without waiting for a paint event.
    QImage imagem(tabela->viewport()->size(), QImage::Format_ARGB32);
    tabela->viewport()->render(&imagem);
    tabela->setStyle(propria);
    // The centre of a frame lies well inside its cell, so indexAt finds the right one even if the
    // frame is a little smaller than the cell.
    for (const QRect& moldura : molduras.onde)
        marcas.emoldurados << diaDa(mes, tabela->indexAt(moldura.center())).toString(Qt::ISODate);
    return marcas;
}

/// The open calendar marks today, under the name of its day of the week, in the month of today.
void marcaHoje(QWidget& calendario, Idioma idioma)
{
    // Finds the page of the current month among the open ones and checks its mark, the first day
    // of its week and its focus. The view is told by the number of pages, so the same call serves
    // both the month and the year view.
    const QDate hoje = QDate::currentDate();
    // The two languages differ in more than names: the week begins on Sunday for pt_BR and on
    // Monday for es, which moves the day cells to other columns.
    const QLocale lingua(idioma == Idioma::Portugues ? "pt_BR" : "es");
    const QList<QCalendarWidget*> meses = calendario.findChildren<QCalendarWidget*>();
    const auto doMes = std::ranges::find_if(meses, [&](const QCalendarWidget* mes) {
        return mes->yearShown() == hoje.year() && mes->monthShown() == hoje.month();
    });
    // A failed ASSERT leaves only this helper, before doMes is dereferenced; the calling test goes
    // on.
    ASSERT_NE(doMes, meses.end());
    const bool anual = meses.size() > 1;
    // One letter over each column in the year view.
    const QString nome =
        lingua.dayName(hoje.dayOfWeek(), anual ? QLocale::NarrowFormat : QLocale::ShortFormat);
    EXPECT_EQ(marcados(**doMes), QStringList{QString::number(hoje.day()) + " " + nome})
        << lingua.name().toStdString() << (anual ? " year" : " month");
    EXPECT_EQ((*doMes)->firstDayOfWeek(), lingua.firstDayOfWeek());
    // The focus frame is on today as well.
    EXPECT_TRUE((*doMes)->isAncestorOf(calendario.focusWidget()));
}

} // namespace

// For each language the calendar is checked as opened, in the year view, back in the month view,
// and then across a switch to the other language while it is open.
TEST_F(PrincipalTest, TheCalendarMarksTodayInEitherViewAndLanguageAndThroughASwitch)
{
    ASSERT_TRUE(start());
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        // The first round ends with the program in Spanish, so the second one opens its calendar
        // in Spanish and switches back to Portuguese.
        const Idioma outro = idioma == Idioma::Portugues ? Idioma::Espanhol : Idioma::Portugues;
        speak(idioma);
        trigger(principal(), "mnuCalendario");
        marcaHoje(window("Calendario"), idioma);
        trigger(window("Calendario"), "mnuZG");
        marcaHoje(window("Calendario"), idioma);
        trigger(window("Calendario"), "mnuZP");
        marcaHoje(window("Calendario"), idioma);

        // The switch leaves the calendar as it was built; its next view is in the new language.
        speak(outro);
        marcaHoje(window("Calendario"), idioma);
        EXPECT_EQ(window("Calendario").windowTitle(), texts::calendario(idioma));
        // Changing the view is what brings the new language in: the marks, the window title and
        // the file menu are all checked in outro from here on.
        trigger(window("Calendario"), "mnuZG");
        marcaHoje(window("Calendario"), outro);
        EXPECT_EQ(window("Calendario").windowTitle(), texts::calendario(outro));
        EXPECT_EQ(child<QMenu>(window("Calendario"), "mnuArquivo")->title(),
                  QString(outro == Idioma::Portugues ? "Arquivo" : "Archivo"));
        // Closes the calendar so that the next round opens one built in its own language.
        trigger(window("Calendario"), "mnuSair");
    }
}

TEST(Calendario, TheYearViewMarksTodayOnlyInItsOwnMonth)
{
    // Each month page also shows the first and last days of the months beside it: today may be among them.
    struct Caso {
        Idioma idioma;
        QDate hoje;
    };
    // Each date also shows on a neighbouring page: 1 December on that of November, 29 November on
    // that of December, 2 March on that of February and 31 May on that of June. A mark placed by
    // looking for the date alone would appear twice.
    for (const Caso& caso :
         {Caso{Idioma::Portugues, QDate(2026, 12, 1)}, Caso{Idioma::Portugues, QDate(2026, 11, 29)},
          Caso{Idioma::Espanhol, QDate(2026, 3, 2)}, Caso{Idioma::Espanhol, QDate(2026, 5, 31)}}) {
        // The calendar works on program.estado, so the program is declared first and destroyed
        // last.
        Program program(caso.idioma);
        // The last argument supplies the date of today, which makes the result independent of the
        // day on which the test runs.
        Calendario calendario(program.estado, nullptr, [&] { return caso.hoje; });
        show(calendario);
        trigger(calendario, "mnuZG");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the month view's page
        const std::string quando = caso.hoje.toString(Qt::ISODate).toStdString();
        const QList<QCalendarWidget*> meses = calendario.findChildren<QCalendarWidget*>();
        // The count holds only after the flush above: a month page still waiting for its deletion
        // would be found as a thirteenth calendar.
        ASSERT_EQ(meses.size(), 12);
        for (const QCalendarWidget* mes : meses) {
            const bool doMes = mes->monthShown() == caso.hoje.month();
            EXPECT_EQ(marcados(*mes).size(), doMes ? 1 : 0) << quando << " page " << mes->monthShown();
        }
        // Turning the pages keeps the mark on today, wherever its month goes.
        meses.front()->setCurrentPage(caso.hoje.year(), 2);
        // The sum covers all pages as they stand after the turn. It fails if a neighbouring page
        // gains a mark, and equally if the month of today has lost its own.
        int marcas = 0;
        for (const QCalendarWidget* mes : meses) {
            marcas += static_cast<int>(marcados(*mes).size());
            if (mes->yearShown() == caso.hoje.year() && mes->monthShown() == caso.hoje.month()) {
                EXPECT_EQ(marcados(*mes).size(), 1) << quando;
            }
        }
        EXPECT_EQ(marcas, 1) << quando;
    }
}

/// The file menu offers the view that is not shown: "Anual" under one month, "Mensal" under twelve, through
/// every switch and in both languages.
TEST(Calendario, TheMenuOffersOnlyTheOtherView)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        Calendario calendario(program.estado, nullptr);
        show(calendario);
        // Joins the names of the enabled entries, so both wrong states show: "AnualMensal" if both
        // are enabled and an empty string if neither is.
        const auto oferece = [&] {
            return QString(child<QAction>(calendario, "mnuZG")->isEnabled() ? "Anual" : "") +
                   (child<QAction>(calendario, "mnuZP")->isEnabled() ? "Mensal" : "");
        };
        EXPECT_EQ(oferece(), "Anual");
        // Each view is entered twice, so that coming back to one is tested as well as reaching it
        // for the first time.
        for (const char* vista : {"mnuZG", "mnuZP", "mnuZG", "mnuZP"}) {
            trigger(calendario, vista);
            EXPECT_EQ(oferece(), QString(QString(vista) == "mnuZG" ? "Mensal" : "Anual"))
                << vista << (idioma == Idioma::Portugues ? " pt" : " es");
        }
    }
}

// Walks through ten page turns by arrow, month menu and year field, and after each compares what
// every page selects and frames with the one fixed date of today. It does so in both languages and
// both views.
TEST(Calendario, EveryTurnedPageMarksAndFramesOnlyToday)
{
    const QDate hoje(2026, 12, 29);
    const QString dia = hoje.toString(Qt::ISODate);
    using Virada = std::function<void(QCalendarWidget&)>;
    const auto seta = [](const char* nome) {
        return [nome](QCalendarWidget& mes) { child<QToolButton>(mes, nome)->click(); };
    };
    const auto noMes = [](int numero) {
        // The menu entries carry the month number as their data, so the choice works without
        // knowing the month names of either language.
        return [numero](QCalendarWidget& mes) {
            for (QAction* entrada : child<QToolButton>(mes, "qt_calendar_monthbutton")->menu()->actions())
                if (entrada->data().toInt() == numero)
                    entrada->trigger();
        };
    };
    const auto noAno = [](int ano) {
        return [ano](QCalendarWidget& mes) {
            // The year field replaces the button only once that is clicked. Setting the value is
            // not enough: Return ends the editing, and that turns the page.
            child<QToolButton>(mes, "qt_calendar_yearbutton")->click();
            auto* campo = child<QSpinBox>(mes, "qt_calendar_yearedit");
            campo->setValue(ano);
            QTest::keyClick(campo, Qt::Key_Return);
        };
    };
    // Each turn from the page before: the pages of January 2027 and of November 2026 show the same day of
    // their own months, the first also today among the last days of December.
    const std::vector<Virada> viradas{seta("qt_calendar_nextmonth"),
                                      seta("qt_calendar_nextmonth"),
                                      seta("qt_calendar_prevmonth"),
                                      seta("qt_calendar_prevmonth"),
                                      seta("qt_calendar_prevmonth"),
                                      noMes(12),
                                      noMes(1),
                                      noAno(2027),
                                      noAno(2026),
                                      noMes(12)};
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
        for (const bool anual : {false, true}) {
            // A new program and calendar for each combination, so that the turns of one do not
            // carry over into the next.
            Program program(idioma);
            Calendario calendario(program.estado, nullptr, [&] { return hoje; });
            show(calendario);
            if (anual) {
                trigger(calendario, "mnuZG");
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the month view's page
            }
            // The check comes before the turn. Round 0 sees the calendar as opened, and the extra
            // round at the end, where no turn is left, checks the result of the last one.
            for (std::size_t virada = 0; virada <= viradas.size(); ++virada) {
                const QList<QCalendarWidget*> meses = calendario.findChildren<QCalendarWidget*>();
                for (QCalendarWidget* mes : meses) {
                    // Painting each page here moves the focus from one to the next, so the turn
                    // below does not start with the focus where the user would have left it.
                    const Marcas marcas = marcasDe(*mes);
                    // The year view marks today on the page of its month only; a month alone, wherever it
                    // shows.
                    const bool deHoje =
                        QDate(mes->yearShown(), mes->monthShown(), 1) == QDate(hoje.year(), hoje.month(), 1);
                    const QDate inicio = diaDa(*mes, mes->findChild<QTableView*>()->model()->index(1, 0));
                    // A page holds six weeks, 42 days. In Portuguese the page of January 2027 runs
                    // from 27 December to 6 February and includes the 29th; that of November 2026
                    // runs from 25 October to 5 December and does not.
                    const bool mostraHoje = inicio <= hoje && hoje < inicio.addDays(42);
                    const QStringList esperados =
                        (anual ? deHoje : mostraHoje) ? QStringList{dia} : QStringList{};
                    const std::string onde =
                        std::string(idioma == Idioma::Portugues ? "pt" : "es") +
                        (anual ? " year" : " month") + ", turn " + std::to_string(virada) + ", page " +
                        QDate(mes->yearShown(), mes->monthShown(), 1).toString(Qt::ISODate).toStdString();
                    EXPECT_EQ(marcas.selecionados, esperados) << onde;
                    // A page may have no frame at all, but a frame on any other day is an error.
                    for (const QString& emoldurado : marcas.emoldurados)
                        EXPECT_EQ(emoldurado, dia) << onde;
                    // The frame is required only before the first turn, on the page of the current
                    // month; this keeps the loop above from passing merely because nothing was
                    // framed.
                    if (deHoje && virada == 0) {
                        EXPECT_EQ(marcas.emoldurados, QStringList{dia}) << onde;
                    }
                }
                // In the year view even turns go to the last page and odd ones to the first: with
                // 12 pages the index is 11 - 0 = 11, then 11 - 11 = 0. The month view has only
                // page 0.
                if (virada < viradas.size())
                    viradas[virada](*meses[anual ? meses.size() - 1 - virada % 2 * 11 : 0]);
            }
        }
}

// Sets cities, technician, background and language in one run, then starts again and looks for
// each. The first three come back from the database and Color5.txt, while the language chosen in
// the menu is Portuguese again.
TEST_F(PrincipalTest, WhatTheUserSetsOutlivesARestartAndTheLanguageSwitchDoesNot)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(principal().windowTitle().contains("   -   Hora: ")) << principal().windowTitle();

    // The same name in two states: the second is no replacement of the first.
    registerCity(dialogs, principal(), "SP", "Campinas");
    registerCity(dialogs, principal(), "MG", "Campinas");

    dialogs.expect("Usuario", [](QWidget& dialog) {
        type(dialog, "Resp_Tecnico", "Ana Souza");
        type(dialog, "Telefone", "(19) 3333-4444");
        click(dialog, "Command1");
    });
    trigger(principal(), "mnuUsuario");

    dialogs.expect("BV_PAPEL", [](QWidget& dialog) {
        auto* files = child<QListWidget>(dialog, "File1");
        // value(0) gives a null item if the picture is not listed, where an index into the empty
        // list would be out of range.
        files->setCurrentItem(files->findItems("Campo.jpg", Qt::MatchExactly).value(0));
        click(dialog, "cmdOK");
    });
    trigger(principal(), "mnuNovaCor");

    trigger(principal(), "mnuEspanhol");
    EXPECT_EQ(menuCaptions(principal()).first(), "&Archivo");
    // The services entry is hidden in Spanish, both in the menu and on the toolbar, and is back
    // after the restart in Portuguese.
    EXPECT_FALSE(child<QAction>(principal(), "mnuServicos")->isVisible());
    EXPECT_FALSE(child<QAction>(principal(), "toolServicos")->isVisible());
    EXPECT_TRUE(child<QAction>(principal(), "mnuEspanhol")->isChecked());
    ASSERT_TRUE(dialogs.allSeen());

    ASSERT_TRUE(start());
    EXPECT_EQ(menuCaptions(principal()).first(), "&Arquivo");
    EXPECT_TRUE(child<QAction>(principal(), "mnuServicos")->isVisible());
    EXPECT_EQ(must(readLines(path("Color5.txt"))), QStringList{"Campo.jpg"});

    const Database database = must(Database::open(folders.dataFile("COEF_ABC.sqlite")));
    EXPECT_EQ(must(carregarTecnico(database)), (Tecnico{"Ana Souza", "(19) 3333-4444"}));
    const std::vector<Cidade> cidades = must(carregarTabelaCidades(database, Idioma::Portugues));
    for (const QString estado : {"SP", "MG"}) {
        // The city was typed as "Campinas"; the loaded table gives a city of the user's with "
        // (novo)" after its name, so it has to be looked up that way.
        const Cidade* registered = findCidade(cidades, estado, "Campinas (novo)");
        ASSERT_NE(registered, nullptr) << estado;
        // 27.5 shows that the comma in the typed "27,5" was read as the decimal separator.
        EXPECT_DOUBLE_EQ(registered->maiorTemperatura, 27.5);
        EXPECT_DOUBLE_EQ(registered->altitude, 693);
        EXPECT_TRUE(registered->doUsuario);
    }
}

TEST_F(PrincipalTest, EveryPageOfTheMenusAndPanelsIsThereInBothLanguages)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        ASSERT_TRUE(start());
        if (idioma == Idioma::Espanhol)
            trigger(principal(), "mnuEspanhol");
        // Emptied after the start and the switch, so that the count below covers only the pages
        // opened by this round.
        desktop.opened.clear();
        for (const QString entry : {"mnuProduto", "mnuEmpresa", "mnuConteudo"})
            trigger(principal(), entry);
        if (idioma == Idioma::Portugues)
            trigger(principal(), "mnuServicos");
        for (const QString manual : {"mnuManualBombas", "mnuManualSubmersas"}) {
            // A new expectation for each manual, because each trigger of the support entry opens
            // the panel anew.
            dialogs.expect("BV_SUPORTE", [&](QWidget& panel) { trigger(panel, manual); });
            trigger(principal(), "mnuSuporte");
        }
        dialogs.expectNotice("Aviso_RESPONSA");
        trigger(principal(), "mnuResponsabilidade");
        dialogs.expectNotice("Form4");
        trigger(principal(), "mnuSobre");
        ASSERT_TRUE(dialogs.allSeen());
        // Three pages from the menu and two manuals make 5; the services page, offered only in
        // Portuguese, makes 6.
        EXPECT_EQ(desktop.opened.size(), idioma == Idioma::Portugues ? 6 : 5);
        for (const QString& page : desktop.opened)
            EXPECT_TRUE(isReadableFile(page)) << page;
    }
}

/// Without a browser the help opens in the program's viewer, under the page's own title, not its file's name.
TEST_F(PrincipalTest, TheHelpShowsUnderItsOwnTitle)
{
    desktop.browser = false;
    for (const auto& [idioma, titulo] : {std::pair{Idioma::Portugues, QString("Ajuda do Catálogo")},
                                         std::pair{Idioma::Espanhol, QString("Ayuda del Catálogo")}}) {
        ASSERT_TRUE(start());
        if (idioma == Idioma::Espanhol)
            trigger(principal(), "mnuEspanhol");
        dialogs.expect("Visualizador", [&](QWidget& viewer) { EXPECT_EQ(viewer.windowTitle(), titulo); });
        trigger(principal(), "mnuConteudo");
        EXPECT_TRUE(dialogs.allSeen());
    }
}

// A start on a width of 800 ends with the notice and returns false; one on 1024 succeeds.
// Shrinking the window below that afterwards must not be treated like a small screen at the start.
TEST_F(PrincipalTest, ASmallScreenIsToldOnceAtStartAndResizingNeverEndsTheProgram)
{
    dialogs.expectNotice("Resolucao", "RESOLUCAO.htm");
    EXPECT_FALSE(start(800));
    ASSERT_TRUE(dialogs.allSeen());

    ASSERT_TRUE(start(1024));
    principal().resize(640, 480);
    // Lets the handlers of the resize, and below of the activation, run before the window is
    // checked.
    QApplication::processEvents();
    principal().activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(principal().isVisible());
}

// The converter and the loss calculator are each asked for twice, by different ways or the same,
// and must exist once. They then part at the language switch: the converter closes, while the
// calculator stays open in its old language.
TEST_F(PrincipalTest, TheToolsOpenOnceFromMenuAndPanelAndOnlyTheConverterClosesOnASwitch)
{
    ASSERT_TRUE(start());
    trigger(principal(), "mnuEspanhol");
    trigger(principal(), "mnuConversao");
    dialogs.expect("BV_SUPORTE", [](QWidget& panel) { click(panel, "cmdConversor"); });
    trigger(principal(), "mnuSuporte");
    EXPECT_EQ(principal().findChildren<QWidget*>("Conversor").size(), 1);
    trigger(window("Conversor"), "mnuVazao");
    // "Caudal" is the Spanish word for what the entry mnuVazao names in Portuguese, so the
    // converter was built in the language of the program.
    EXPECT_EQ(textOf(window("Conversor"), "PAINEL_GRANDEZA"), "Caudal");

    trigger(principal(), "mnuPerdas");
    trigger(principal(), "mnuPerdas");
    EXPECT_EQ(principal().findChildren<QWidget*>("Calc_Perdas").size(), 1);
    EXPECT_EQ(textOf(window("Calc_Perdas"), "cmdCalcular"), "Calcular Pérdidas");

    // Refusing the question leaves Spanish checked. The same entry is then triggered again and
    // accepted, so the refusal has not blocked a later switch.
    dialogs.expectMessage("¿Desea continuar?", QMessageBox::No);
    trigger(principal(), "mnuPortugues");
    EXPECT_TRUE(child<QAction>(principal(), "mnuEspanhol")->isChecked());
    dialogs.expectMessage("¿Desea continuar?", QMessageBox::Yes);
    trigger(principal(), "mnuPortugues");
    // The closed converter is deleted only when its deferred delete event is handled; until then
    // findChildren would still find it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal().findChildren<QWidget*>("Conversor").size(), 0);
    EXPECT_EQ(textOf(window("Calc_Perdas"), "cmdCalcular"), "Calcular Pérdidas");
    EXPECT_TRUE(child<QAction>(principal(), "mnuPortugues")->isChecked());
    EXPECT_TRUE(dialogs.allSeen());
}

TEST_F(PrincipalTest, ABackgroundChangesOnlyWhenAppliedAndAnyNameSurvivesARestart)
{
    ASSERT_TRUE(start());
    // Reads the file again at each call, so that it shows what is stored at that moment.
    const auto color5 = [this] { return must(readLines(path("Color5.txt"))); };
    const QStringList before = color5();

    dialogs.expect("BV_PAPEL", [](QWidget& dialog) {
        auto* files = child<QListWidget>(dialog, "File1");
        files->setCurrentItem(files->findItems("Lago.jpg", Qt::MatchExactly).value(0));
        click(dialog, "cmdCancel");
    });
    trigger(principal(), "mnuNovaCor");
    EXPECT_EQ(color5(), before);

    // A picture from elsewhere, whose name has a comma; then a file that only looks like one.
    QTemporaryDir elsewhere;
    const QString picture = elsewhere.filePath("Fundo, novo.jpg");
    ASSERT_TRUE(QFile::copy(folders.dataFile("parede/Campo.jpg"), picture));
    const QString fake = elsewhere.filePath("Falso.jpg");
    must(writeLines(fake, {"not a picture"}));
    dialogs.expect("BV_PAPEL", [&](QWidget& dialog) {
        // Both answers are queued before the click, in the order in which they are needed: the
        // file dialog first, then the message that refuses the file.
        dialogs.expectFile(fake);
        dialogs.expectMessage("não é uma imagem");
        click(dialog, "SSCommand1");
        EXPECT_EQ(color5(), before);
        dialogs.expectFile(picture);
        click(dialog, "SSCommand1");
        // The chosen picture is stored at once, before OK is pressed. Its name is written in
        // quotes because of the comma; a plain name such as Campo.jpg is stored without them.
        EXPECT_EQ(color5(), QStringList{"\"Fundo, novo.jpg\""});
        // The same name again: No keeps what is there.
        dialogs.expectFile(picture);
        dialogs.expectMessage("Fundo, novo.jpg", QMessageBox::No);
        click(dialog, "SSCommand1");
        click(dialog, "cmdOK");
    });
    trigger(principal(), "mnuNovaCor");
    ASSERT_TRUE(dialogs.allSeen());

    ASSERT_TRUE(start());
    EXPECT_EQ(color5(), QStringList{"\"Fundo, novo.jpg\""});
    dialogs.expect("BV_PAPEL", [](QWidget& dialog) {
        EXPECT_EQ(child<QListWidget>(dialog, "File1")->currentItem()->text(), "Fundo, novo.jpg");
    });
    trigger(principal(), "mnuNovaCor");

    trigger(principal(), "mnuRetornaCor");
    // One empty line, which is not the same as a file without lines.
    EXPECT_EQ(color5(), QStringList{""}) << "there is no Painel1.jpg in parede";
    EXPECT_TRUE(dialogs.allSeen());
}

TEST_F(PrincipalTest, TheServiceCodeIsStoredForTheNextRun)
{
    ASSERT_TRUE(start());
    dialogs.expect("CodigoSenha", [](QWidget& dialog) {
        type(dialog, "Codigo", "8162"); // Enter presses OK
    });
    trigger(principal(), "mnuCodigo");
    // Despite its extension the file is read here as plain text, with the code as its only line.
    EXPECT_EQ(must(readLines(path("IV324.DLL"))), QStringList{"8162"});
    ASSERT_TRUE(dialogs.allSeen());
}

// The language file is written between starts of the same installation. "3" gives Spanish; a
// number with no language, "7", and a text that is no number, "x", both give Portuguese.
TEST_F(PrincipalTest, TheStoredLanguageDecidesTheStartAndAnyOtherCodeMeansPortuguese)
{
    ASSERT_TRUE(start());
    EXPECT_EQ(must(readLines(path("IDIKVOR5.txt"))), QStringList{"1"});
    for (const auto& [stored, arquivo] : {std::pair{"3", "&Archivo"}, {"7", "&Arquivo"}, {"x", "&Arquivo"}}) {
        must(writeLines(path("IDIKVOR5.txt"), {stored}));
        ASSERT_TRUE(start());
        EXPECT_EQ(menuCaptions(principal()).first(), arquivo) << stored;
    }

    // A data folder without its proof of installation is refused, in the stored language.
    must(writeLines(path("IDIKVOR5.txt"), {"3"}));
    // The start depends on this picture being in the data folder: with it removed, start() returns
    // false after a message, which is in Spanish because "3" was stored just before.
    ASSERT_TRUE(QFile::remove(folders.dataFile("0GERAL/Logo_P.jpg")));
    dialogs.expectMessage("El Banco de Datos no fue instalado. Rehacer la Instalación.");
    EXPECT_FALSE(start());
    EXPECT_TRUE(dialogs.allSeen());
}

TEST_F(PrincipalTest, TheProgramsLocaleFollowsItsLanguageFromTheStartAndThroughASwitch)
{
    QTemporaryDir pasta;
    QFile figura(pasta.filePath("Campo.jpg"));
    ASSERT_TRUE(figura.open(QIODevice::WriteOnly));
    // Qt can set the time of a file only while it is open. The file stays empty: only its name and
    // date matter to the list.
    ASSERT_TRUE(
        figura.setFileTime(QDateTime(QDate(2026, 12, 29), QTime(14, 5)), QFileDevice::FileModificationTime));
    figura.close();
    // The background's file dialog lists that picture with the date of the program's language.
    const auto dataNoDialogo = [&] {
        QString data;
        dialogs.expect("BV_PAPEL", [&](QWidget& escolha) {
            dialogs.expect("dlgProcurar", [&](QWidget& dialog) {
                // The cast to a reference throws if the dialog is not Qt's own file dialog, whose
                // list is needed below.
                auto& arquivos = dynamic_cast<QFileDialog&>(dialog);
                arquivos.setViewMode(QFileDialog::Detail);
                arquivos.setDirectory(pasta.path());
                auto* lista = child<QTreeView>(arquivos, "treeView");
                (void)QTest::qWaitFor([&] {
                    // The file model fills in the background, so the rows are searched again until
                    // the picture is there or the wait runs out.
                    const QModelIndex raiz = lista->rootIndex();
                    for (int linha = 0; linha < lista->model()->rowCount(raiz); ++linha)
                        if (lista->model()->index(linha, 0, raiz).data().toString() == "Campo.jpg")
                            data = lista->model()->index(linha, 3, raiz).data().toString();
                    return !data.isEmpty();
                });
                arquivos.reject();
            });
            click(escolha, "SSCommand1");
            click(escolha, "cmdCancel");
        });
        trigger(principal(), "mnuNovaCor");
        EXPECT_TRUE(dialogs.allSeen());
        return data;
    };

    must(writeLines(path("IDIKVOR5.txt"), {"3"}));
    ASSERT_TRUE(start());
    // A default-constructed QLocale is the locale set for the whole program, the one that widgets
    // use unless given another.
    EXPECT_EQ(QLocale().name(), "es_ES");
    // The year shows the locale at work: the short date has two digits for it in Spanish and four
    // in Portuguese.
    EXPECT_EQ(dataNoDialogo(), "29/12/26 14:05");
    speak(Idioma::Portugues);
    EXPECT_EQ(QLocale().name(), "pt_BR");
    EXPECT_EQ(dataNoDialogo(), "29/12/2026 14:05");
    speak(Idioma::Espanhol);
    EXPECT_EQ(QLocale().name(), "es_ES");
}

TEST_F(PrincipalTest, AFailedWriteIsToldOnceAndTheProgramGoesOn)
{
    ASSERT_TRUE(start());
    {
        // A second connection drops the table under the running program. The block ends its life
        // before the dialog tries to write.
        Database other = must(Database::open(folders.dataFile("COEF_ABC.sqlite")));
        must(other.execute("DROP TABLE \"CADASTRO USUARIO\""));
    }
    dialogs.expect("Usuario", [this](QWidget& dialog) {
        // Queued from inside the handler because the message appears during the click below. It
        // has to name the table that could not be written.
        dialogs.expectMessage("CADASTRO USUARIO");
        type(dialog, "Resp_Tecnico", "Ana Souza");
        type(dialog, "Telefone", "1");
        click(dialog, "Command1");
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays, with what was typed";
    });
    trigger(principal(), "mnuUsuario");

    // The background's name cannot be stored: the background stays as it was.
    const QStringList before = must(readLines(path("Color5.txt")));
    ASSERT_TRUE(QFile::remove(path("Color5.txt")));
    // A folder under the name of the file makes every attempt to open it for writing fail.
    ASSERT_TRUE(QDir(root.path()).mkdir("Color5.txt"));
    dialogs.expect("BV_PAPEL", [this](QWidget& dialog) {
        auto* files = child<QListWidget>(dialog, "File1");
        files->setCurrentItem(files->findItems("Lago.jpg", Qt::MatchExactly).value(0));
        dialogs.expectMessage("Color5.txt");
        click(dialog, "cmdAplicar");
    });
    trigger(principal(), "mnuNovaCor");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(principal().isVisible());
}

} // namespace zirn::test

namespace zirn::test {

TEST_F(PrincipalTest, TheDripDesignOpensFromBothIrrigationLaunchers)
{
    ASSERT_TRUE(start());
    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    ASSERT_TRUE(dialogs.allSeen());
    // The reference is good only until the window is deleted after the switch; from there on the
    // test looks the window up by name.
    QWidget& gotejo = window("Gotejo");
    EXPECT_TRUE(gotejo.isVisible());
    screenshot(principal(), "principal_gotejo_1024");
    principal().resize(1920, 1080);
    QApplication::processEvents();
    screenshot(principal(), "principal_gotejo_1920");

    // The design launcher brings the same window to the front; a language switch closes it.
    dialogs.expect("BV_DIMENSIONAMENTO", [](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "toolCalculo");
    ASSERT_TRUE(dialogs.allSeen());
    // Agreeing to the switch closes the design without a question about saving, since nothing was
    // typed into it.
    dialogs.expectMessage("ao mudar o idioma", QMessageBox::Yes);
    trigger(principal(), "mnuEspanhol");
    ASSERT_TRUE(dialogs.allSeen());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal().findChild<QWidget*>("Gotejo"), nullptr);
}

TEST_F(PrincipalTest, ASwitchAsksToSaveADesignInTheLanguageItWasMadeIn)
{
    ASSERT_TRUE(start());
    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    QWidget& gotejo = window("Gotejo");
    turnTab(gotejo, "TabSecundario", 2);
    // An entered value is what makes the design worth saving; without it the second question below
    // would not come.
    type(gotejo, "V_Largura", "100");

    dialogs.expectMessage("Atenção, ao mudar o idioma todos os aplicativos serão fechados.",
                          QMessageBox::Yes);
    // Asked while the change to Spanish is under way, yet still in Portuguese. No discards the
    // design and lets the switch go on.
    dialogs.expectMessage("Deseja salvar o cálculo corrente", QMessageBox::No);
    trigger(principal(), "mnuEspanhol");
    ASSERT_TRUE(dialogs.allSeen());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal().findChildren<QWidget*>("Gotejo").isEmpty());
    EXPECT_EQ(menuCaptions(principal()).first(), "&Archivo");
}

/// The save question of a switch offers only Sim and Não; a user who backs out of it, by Escape or by the
/// box's close button, keeps the design, and the language stays.
TEST_F(PrincipalTest, BackingOutOfTheSaveQuestionOfASwitchKeepsTheDesignAndTheLanguage)
{
    const std::pair<const char*, std::function<void(QMessageBox&)>> recuos[] = {
        {"Escape",
         [](QMessageBox& box) {
             // The key goes to the focused widget only if that belongs to the box. The focus may
             // be nowhere or in another window, and then the box itself gets the key.
             QWidget* foco = QApplication::focusWidget();
             QTest::keyClick(foco && foco->window() == &box ? foco : &box, Qt::Key_Escape);
         }},
        {"close button", [](QMessageBox& box) { box.close(); }},
    };
    for (const auto& [recuo, responder] : recuos) {
        SCOPED_TRACE(recuo);
        ASSERT_TRUE(start());
        dialogs.expect("BV_DIMENSIONAMENTO", [](QWidget& panel) { click(panel, "SSCommand2"); });
        trigger(principal(), "toolCalculo");
        ASSERT_TRUE(dialogs.allSeen());
        QWidget& aspersao = window("Irrigacao");
        turnTabsTo(aspersao, "V_Largura");
        type(aspersao, "V_Largura", "137,5");

        dialogs.expectMessage("Deseja continuar?", QMessageBox::Yes);
        // Set only after the box has reacted. If the ASSERT in the handler fails, it leaves just
        // the handler, and the value stays false and fails the check below.
        bool fechou = false;
        dialogs.expectMessage("Deseja salvar o cálculo corrente (Arquivo_Novo.ip5) ?", [&](QMessageBox& box) {
            ASSERT_EQ(box.buttons().size(), 2); // Sim and Não
            responder(box);
            fechou = !box.isVisible();
        });
        trigger(principal(), "mnuEspanhol");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_TRUE(fechou);
        // Carries out any pending deletion first, so that a window closed by mistake is really
        // gone when the next line counts.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(principal().findChildren<QWidget*>("Irrigacao").size(), 1);
        EXPECT_TRUE(window("Irrigacao").isVisible());
        EXPECT_EQ(textOf(window("Irrigacao"), "V_Largura"), "137,5");
        EXPECT_EQ(menuCaptions(principal()).first(), "&Arquivo");
        EXPECT_TRUE(child<QAction>(principal(), "mnuPortugues")->isChecked());

        // The question stays due: the window's own Fechar asks it again.
        dialogs.expectMessage("Deseja salvar o cálculo corrente (Arquivo_Novo.ip5) ?", QMessageBox::No);
        trigger(window("Irrigacao"), "mnuFechar");
        ASSERT_TRUE(dialogs.allSeen());
        // Ends this program so that the second way of backing out starts from a new one.
        aplicacao.reset();
    }
}

// Opens both launchers and leaves each by the button that chooses no design. The switch that
// follows must go through without a question, as no design window exists.
TEST_F(PrincipalTest, ALauncherClosedWithoutAChoiceLeavesNothingForASwitchToAskAbout)
{
    ASSERT_TRUE(start());
    dialogs.expect("BV_DIMENSIONAMENTO", [](QWidget& panel) { click(panel, "SSCommand5"); });
    trigger(principal(), "toolCalculo");
    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand5"); });
    trigger(principal(), "mnuIrrigacao");
    trigger(principal(), "mnuEspanhol"); // a question here would fail the test
    EXPECT_TRUE(child<QAction>(principal(), "mnuEspanhol")->isChecked());
    EXPECT_TRUE(dialogs.allSeen());
}

} // namespace zirn::test

namespace zirn::test {

// There is no check after the last step: the test passes if the program can be taken down while
// the design window still exists.
TEST_F(PrincipalTest, TheProgramEndsCleanlyWithADesignWindowOpen)
{
    ASSERT_TRUE(start());
    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(window("Gotejo").isVisible());
    aplicacao.reset(); // as when the session ends under the program
}

} // namespace zirn::test

namespace zirn::test {

// The same window serves two systems, told apart by the text of SistemaIR. Choosing the other
// system replaces it, and choosing the drip design removes it.
TEST_F(PrincipalTest, TheSprinklerDesignOpensForEitherSystemAndGivesWayToTheDrip)
{
    ASSERT_TRUE(start());
    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand4"); });
    trigger(principal(), "mnuIrrigacao");
    ASSERT_TRUE(dialogs.allSeen());
    QWidget& micro = window("Irrigacao");
    EXPECT_TRUE(micro.isVisible());
    EXPECT_EQ(textOf(micro, "SistemaIR"), "Microaspersão");
    screenshot(principal(), "principal_irrigacao_1024");
    principal().resize(1920, 1080);
    QApplication::processEvents();
    screenshot(principal(), "principal_irrigacao_1920");

    // Another system starts a new window; the drip design takes the sprinkler window's place.
    dialogs.expect("BV_DIMENSIONAMENTO", [](QWidget& panel) { click(panel, "SSCommand2"); });
    trigger(principal(), "toolCalculo");
    ASSERT_TRUE(dialogs.allSeen());
    // Looked up again by name, because the window behind micro has been replaced.
    EXPECT_EQ(textOf(window("Irrigacao"), "SistemaIR"), "Aspersão");
    dialogs.expect("BV_DIMENSIONAMENTO", [](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "toolCalculo");
    ASSERT_TRUE(dialogs.allSeen());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(principal().findChild<QWidget*>("Irrigacao"), nullptr);
    EXPECT_TRUE(window("Gotejo").isVisible()); // and stays open as the program ends
}

} // namespace zirn::test

namespace zirn::test {

// The help button of the toolbar must open the program's own help, not that of the drip window,
// even after the toolbar was rebuilt with that window open.
TEST_F(PrincipalTest, TheToolbarKeepsToItsOwnMenusWhileADesignWindowIsOpenThroughARefusedSwitch)
{
    ASSERT_TRUE(start());
    dialogs.expect("BV_Irrigacao", [](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    // The refused switch builds the bar again while the drip window, with its own help entry, is open.
    dialogs.expectMessage("Deseja continuar?", QMessageBox::No);
    trigger(principal(), "mnuEspanhol");
    ASSERT_TRUE(dialogs.allSeen());

    trigger(principal(), "toolConteudo");
    // An ASSERT, because last() on an empty list is not allowed.
    ASSERT_FALSE(desktop.opened.isEmpty());
    EXPECT_TRUE(desktop.opened.last().endsWith("BRASIL/HTML/P_HOME.HTM")) << desktop.opened.last();

    trigger(window("Gotejo"), "mnuFechar");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desktop.opened.clear();
    trigger(principal(), "toolConteudo");
    // After the drip window is gone the button still works, and one press opens one page.
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(dialogs.allSeen());
}

} // namespace zirn::test
