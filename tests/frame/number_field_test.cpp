#include "base/numbers.h"
#include "frame/messages.h"
#include "frame/number_field.h"
#include "frame/widgets.h"
#include "support/user.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace zirn::test {

struct NumberFieldTest : ::testing::Test {
    void open(NumberField::Options options = {})
    {
        field = new NumberField("first", options);
        auto* next = new NumberField("next");
        window.setLayout(column({field, next}));
        chainEnter({field, next});
        QObject::connect(field, &NumberField::committed,
                         [this](double value) { committed.push_back(value); });
        show(window);
    }

    std::vector<double> committed; // outlives the window, whose field commits as it goes
    QWidget window;
    NumberField* field = nullptr;
};

TEST_F(NumberFieldTest, ShowsWhatWasTypedAndMovesOn)
{
    open();
    const std::pair<QString, QString> cases[]{
        {"12", "12,0"}, {"3,250", "3,250"}, {"1.5", "1,5"}, {"1.5,2", "1,52"},
        {",5", "5,0"},  {"-4x", "4,0"},     {"7,", "7,0"},  {"", "0,0"},
    };
    for (const auto& [typed, shown] : cases) {
        type(window, "first", typed);
        EXPECT_EQ(field->text(), shown) << typed;
        EXPECT_EQ(focusOf(window), "next");
    }
}

TEST_F(NumberFieldTest, SignedFieldTakesAMinusAndCapsDecimals)
{
    open({.keys = NumberField::Keys::Signed, .maxDecimals = 2, .trimZeros = true});
    type(window, "first", "-2,499");
    EXPECT_EQ(field->text(), "-2,5");
    EXPECT_EQ(committed, std::vector{-2.5});
}

TEST_F(NumberFieldTest, ADeletedSeparatorCanBeTypedAgain)
{
    open();
    field->setFocus();
    QTest::keyClicks(field, "1234.");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "5,6");
    EXPECT_EQ(field->text(), "12345.6");
}

TEST_F(NumberFieldTest, PassingThroughDoesNotRoundTheValue)
{
    open();
    field->setFactor(0.0002778);
    field->setValue(10.5);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "0,002917");
    EXPECT_TRUE(committed.empty());
}

TEST_F(NumberFieldTest, AFigureKeepsTheFormItWasWrittenInWhileItsValueStays)
{
    open();
    field->setFactor(1.8);
    field->setFixedValue(44.07 / 1.8, 1);
    EXPECT_EQ(field->text(), "44,1");
    field->setValue(44.07 / 1.8, 2);
    EXPECT_EQ(field->text(), "44,1") << "the same value, shown again";
    type(window, "first", "44.10");
    field->setValue(44.1 / 1.8, 1);
    EXPECT_EQ(field->text(), "44,10") << "as typed";
    field->setValue(50 / 1.8, 1);
    EXPECT_EQ(field->text(), "50,0") << "another value, in the field's form";
}

TEST_F(NumberFieldTest, AGivenValueShowsItsOwnDecimalsAsATypedFigureWould)
{
    // 7.333 m typed in feet as 24.05957, then given back in metres, as a reopened design does.
    open({.maxDecimals = 5, .trimZeros = true, .shownDecimals = 5, .ownDecimals = true});
    field->setFactor(3.281);
    const std::pair<double, QString> cases[]{
        {24.05957 / 3.281, "24,05957"},
        {7.333, "24,0596"}, // 24.059573 feet: more decimals than a figure typed here, in the usual form
        {0.25, "0,82025"},
        {2, "6,562"},
    };
    for (const auto& [metres, shown] : cases) {
        field->setValue(metres);
        EXPECT_EQ(field->text(), shown) << metres;
    }
}

TEST_F(NumberFieldTest, AFigureGivenBackInAUnitWithoutAnExactBinaryFormShowsAsItWasTyped)
{
    // The selection's fields, which show every decimal typed: a figure of the file, converted to the base
    // unit and back, shows the digits it was typed with and none of the conversion's.
    open();
    const struct {
        double factor;
        const char* typed;
    } cases[]{{1000, "8000,3"},    {1000, "99999,9"},  {3.281, "45678,9"},
              {3.281, "98765,43"}, {0.0002778, "0,7"}, {1000, "123456,123456789"}};
    for (const auto& c : cases) {
        field->setFactor(c.factor);
        field->setValue(parseNumber(c.typed) / c.factor, 2);
        field->showOwnDecimals();
        EXPECT_EQ(field->text(), c.typed) << c.factor;
    }
}

TEST_F(NumberFieldTest, TakesNoMoreDigitsThanAFigureKeeps)
{
    open();
    field->setFocus();
    QTest::keyClicks(field, "123456789.12345678");
    EXPECT_EQ(field->text(), "123456789.123456");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(committed, std::vector{123456789.123456});
}

TEST_F(NumberFieldTest, AMessageFromTheSlotDoesNotCommitTwice)
{
    open();
    QObject::connect(field, &NumberField::committed, [this] {
        warn(&window, "", "too high");
        field->setValue(8);
    });
    Dialogs dialogs;
    dialogs.expectMessage("too high");
    type(window, "first", "9");
    EXPECT_EQ(committed, std::vector{9.0});
    EXPECT_EQ(field->text(), "8,0");
}

// A figure that the field's own check refuses leaves the field as it stood: a length raised to a height shown
// with three decimals in feet shows the height's "25,920", which a refused 999999999 gives back, not the
// field's usual "25,92".
TEST_F(NumberFieldTest, AFigureRefusedAsItIsTypedGivesTheFieldBackAsItStood)
{
    open();
    const double feet = 3.2808;
    field->setFactor(feet);
    const double held = 25.92 / feet; // m
    field->setFixedValue(held, 3);
    ASSERT_EQ(field->text(), "25,920");
    QObject::connect(field, &NumberField::committed, [&](double typed) {
        if (typed * feet > 99999) {
            warn(&window, "", "too long");
            field->setValue(held, 2);
        } else
            field->setValue(typed, 2);
    });
    Dialogs dialogs;
    dialogs.expectMessage("too long");
    type(window, "first", "999999999");
    EXPECT_EQ(field->text(), "25,920");
    type(window, "first", "31,4");
    EXPECT_EQ(field->text(), "31,4") << "a figure taken shows as typed";
    type(window, "first", "31,40");
    EXPECT_EQ(field->text(), "31,40") << "the same figure keeps its typed decimals";
}

/// A paste is read as the number its text begins with, 0 where it begins with none: in place of the whole
/// text when all of it is selected, as entering the field leaves it, and else where it goes in.
TEST(NumberFieldPaste, APasteTakesTheNumberItsTextBeginsWith)
{
    const struct {
        NumberField::Keys keys;
        const char* before; ///< typed, and then all selected, but for the cursor marked "|" at its end
        const char* pasted;
        const char* shown;
        double value;
        const char* tip = nullptr;
    } cases[]{
        {NumberField::Keys::Decimal, "5", "0.85 (Kc)", "0,85", 0.85},
        {NumberField::Keys::Decimal, "5", "  0,7  ", "0,7", 0.7},
        {NumberField::Keys::Decimal, "5", "abc", "0", 0},
        {NumberField::Keys::Decimal, "5", "12abc", "12", 12},
        {NumberField::Keys::Decimal, "5", "1.234,5 kg", "1234,5", 1234.5},
        {NumberField::Keys::Decimal, "5", ",25", "0,25", 0.25},
        {NumberField::Keys::Decimal, "12|", "3 x", "123", 123}, // "123 x" begins with 123
        {NumberField::Keys::Decimal, "12|", "abc", "12", 12},
        {NumberField::Keys::Decimal, "5", "-35", "5", 5, "Este campo não aceita números negativos."},
        {NumberField::Keys::Decimal, "5", "1234567890", "5", 5,
         "Este campo aceita no máximo 9 algarismos antes da vírgula."},
        {NumberField::Keys::Signed, "5", "-2,5 m", "-2,5", -2.5},
        {NumberField::Keys::Integer, "5", "12.5", "12", 12},
    };
    for (const auto& c : cases) {
        QWidget window;
        auto* field = new NumberField("first", {.keys = c.keys, .trimZeros = true});
        window.setLayout(column({field, new NumberField("next")}));
        show(window);
        const QString before = c.before;
        type(window, "first", QString(before).remove('|'));
        if (before.endsWith('|'))
            field->end(false);
        else
            field->selectAll();
        QToolTip::hideText();
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.tip ? c.tip : "") << c.pasted;
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text(), c.shown) << c.pasted;
        EXPECT_DOUBLE_EQ(field->value(), c.value) << c.pasted;
    }
}

/// The paste of the field's menu takes the same figure as the keys'.
TEST_F(NumberFieldTest, TheMenusPasteTakesTheSameFigure)
{
    open({.trimZeros = true});
    field->setFocus();
    QGuiApplication::clipboard()->setText("0.85 (Kc)");
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(field, &menuEvent);
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> acoes = menu->actions();
    const auto colar = std::ranges::find_if(acoes, [](const QAction* acao) {
        return acao->text().section('\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste");
    });
    ASSERT_NE(colar, acoes.end());
    (*colar)->trigger();
    menu->close();
    field->commit();
    EXPECT_EQ(field->text(), "0,85");
    EXPECT_EQ(committed, std::vector{0.85});
}

// The program may hand a field the focus itself: a page turned while a field of the old page had it moves it
// to the new page's first field. The point of an edit shows only once the user enters the field.
TEST_F(NumberFieldTest, AFieldThatAPageTurnHandsTheFocusShowsItsComma)
{
    QWidget janela;
    auto* paginas = new QTabWidget;
    auto* evapo = new NumberField("Evapotranspiracao");
    auto* frc = new NumberField("FRC");
    paginas->addTab(evapo, "solo");
    paginas->addTab(frc, "cultura");
    janela.setLayout(column({paginas}));
    frc->setValue(0.85, 2);
    show(janela);
    evapo->setFocus(Qt::MouseFocusReason);
    paginas->setCurrentIndex(1);
    ASSERT_TRUE(frc->hasFocus());
    EXPECT_EQ(frc->text(), "0,85");
    QTest::keyClicks(frc, "0.9"); // the figure stands selected, as on any entry
    frc->commit();
    EXPECT_EQ(frc->text(), "0,9");
}

} // namespace zirn::test
