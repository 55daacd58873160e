#include "frame/choice.h"
#include "frame/number_field.h"
#include "frame/widgets.h"
#include "support/layout.h"

#include <QApplication>
#include <QGridLayout>

#include <gtest/gtest.h>

namespace zirn {

namespace {

/// A page put together as the windows do: two lists lined up in a grid column, one of them told to size
/// itself by a few letters; a row of lists named by one caption of blanks; read-outs and a number field,
/// each alone in a titled frame.
struct Pagina {
    QWidget janela;
    Choice<int>* curta = new Choice<int>("curta");
    Choice<int>* serie = new Choice<int>("serie");
    Choice<int>* estado = new Choice<int>("estado");
    Choice<int>* cidade = new Choice<int>("cidade");
    QLabel* leitura = readout("leitura");
    QLineEdit* texto = readOnlyText("texto");
    NumberField* numero = new NumberField("numero");

    Pagina()
    {
        serie->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        serie->setMinimumContentsLength(8);
        curta->add("60 Hz", 0);
        auto* grade = new QGridLayout;
        grade->addWidget(label("Frequência"), 0, 0);
        grade->addWidget(curta, 0, 1);
        grade->addWidget(label("Série"), 1, 0);
        grade->addWidget(serie, 1, 1);
        grade->setColumnStretch(1, 1);
        estado->add("República Dominicana", 0);
        cidade->add("GENÉRICA", 0);
        janela.setLayout(column({panel(grade),
                                 namedFields("       Estado / País                             Cidade",
                                             {{estado, 1}, {cidade, 2}, button("cadastrar", "...", [] {})}),
                                 row({group("Kc(f)", column({leitura})), group("Setores", row({texto}))}),
                                 group("Altitude do local", row({numero})), spare}));
    }
};

} // namespace

TEST(Widgets, ListsReadOutsAndTheirCaptionsKeepTheirContentsWidthAndPlaceOnEveryScreen)
{
    for (const QSize tela : {QSize(1024, 768), QSize(1920, 1080)}) {
        Pagina p;
        p.janela.resize(tela);
        p.janela.show();
        QApplication::processEvents();
        // Filled once shown, as a choice above it fills it: a longer entry widens the list and its column.
        p.serie->add("CR Monobloco Rosqueada", 0);
        p.serie->setValue(0);
        p.leitura->setText("10 - 18");
        p.texto->setText("67 x 32");
        EXPECT_EQ(test::layoutFaults(p.janela, tela), QStringList()) << tela.width();
        EXPECT_EQ(p.curta->width(), p.serie->width()) << "one column, one width";

        // A shorter refill gives the room back.
        const int larga = p.serie->width();
        p.serie->reset();
        p.serie->add("AE", 0);
        QApplication::processEvents();
        EXPECT_LT(p.serie->width(), larga);
        EXPECT_EQ(test::layoutFaults(p.janela, tela), QStringList()) << tela.width();
    }
}

} // namespace zirn
