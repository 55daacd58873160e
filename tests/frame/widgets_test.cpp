#include "frame/choice.h"
#include "frame/number_field.h"
#include "frame/widgets.h"
#include "support/layout.h"

#include <QApplication>
#include <QGridLayout>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>

#include <functional>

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

TEST(Widgets, ListsKeepTheRoomOfTheirWidestEntryWhereverItStandsAmongLongerOnes)
{
    // A short entry of wide letters among many longer ones of narrow letters, first and last; and a font of
    // its own for one of the lists.
    QStringList entradas;
    for (int i = 0; i < 200; ++i)
        entradas << QString(6 + i % 5, 'i') + QString(i / 5 % 3, 'l');
    const QString larga = "WMWMW";
    const QFontMetrics medida(QComboBox().font());
    for (const QString& estreita : entradas)
        ASSERT_LT(medida.horizontalAdvance(estreita), medida.horizontalAdvance(larga))
            << estreita.toStdString();
    for (const QStringList& todas : {QStringList{larga} + entradas, entradas + QStringList{larga}}) {
        QComboBox umaSo, todasA, todasB, outraFonte, soLarga;
        QFont grande = outraFonte.font();
        grande.setPointSizeF(grande.pointSizeF() * 1.5);
        outraFonte.setFont(grande);
        QComboBox soLargaGrande;
        soLargaGrande.setFont(grande);
        roomForEntries({&todasA, &todasB, &outraFonte}, todas);
        roomForEntries({&soLarga, &soLargaGrande}, {larga});
        EXPECT_GT(soLarga.minimumWidth(), 0);
        EXPECT_EQ(todasA.minimumWidth(), soLarga.minimumWidth());
        EXPECT_EQ(todasB.minimumWidth(), soLarga.minimumWidth());
        EXPECT_EQ(outraFonte.minimumWidth(), soLargaGrande.minimumWidth());
    }
}

TEST(Widgets, ALineTooNarrowForItsTextShowsItCutAndWholeInItsToolTipAndWhileTyped)
{
    QWidget janela;
    QLineEdit* texto = readOnlyText("texto");
    auto* numero = new NumberField("numero");
    auto* outro = new NumberField("outro");
    janela.setLayout(column({texto, numero, outro}));
    janela.show();
    const QString longo = QString("1234567890").repeated(5) + " x 9";
    texto->setText(longo);
    numero->setText("123456789012345678,5");
    QApplication::processEvents();
    for (QLineEdit* line : {texto, static_cast<QLineEdit*>(numero)}) {
        const QString shown = shownText(*line);
        SCOPED_TRACE(line->objectName().toStdString());
        // A text keeps its start and its end; a figure its first digits and how many they are.
        const QString fim = line == texto ? line->text().right(3) : QString("… (18 dígitos)");
        EXPECT_TRUE(shown.startsWith("1234") && shown.contains(u'…') && shown.endsWith(fim))
            << shown.toStdString();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->width());
        QHelpEvent dica(QEvent::ToolTip, line->rect().center(), line->mapToGlobal(line->rect().center()));
        QApplication::sendEvent(line, &dica);
        EXPECT_EQ(QToolTip::text().remove('\n'), line->text()); // on lines that the screen holds
        QToolTip::hideText();
    }
    // The user who types in it sees the line as it scrolls.
    numero->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(shownText(*numero), numero->text());
    outro->setFocus();
    // A text that fits shows whole, and has no tool tip of its own.
    numero->setText("12,5");
    EXPECT_EQ(shownText(*numero), "12,5");
}

/// A catalogue name too long for the screen shows whole in its tool tip on lines no wider than half the
/// screen, broken between words and, in a word longer than a line, within it.
TEST(Widgets, AToolTipOfALongNameFitsTheScreen)
{
    QWidget janela;
    QLineEdit* texto = readOnlyText("texto");
    janela.setLayout(column({texto}));
    janela.show();
    const QString longo = QString("Abcdefghij").repeated(25) + " com um nome de " + QString("x").repeated(40);
    texto->setText(longo);
    QApplication::processEvents();
    QHelpEvent dica(QEvent::ToolTip, texto->rect().center(), texto->mapToGlobal(texto->rect().center()));
    QApplication::sendEvent(texto, &dica);
    const QStringList linhas = QToolTip::text().split('\n');
    QToolTip::hideText();
    const int metade = texto->screen()->availableGeometry().width() / 2;
    EXPECT_GT(linhas.size(), 1);
    for (const QString& linha : linhas)
        EXPECT_LE(QFontMetrics(QToolTip::font()).horizontalAdvance(linha), metade) << linha.toStdString();
    EXPECT_EQ(linhas.join(""), longo) << "every letter, in order";
}

/// A list of names and a name's label, beside each other as the emitter's model and maker stand: a long
/// name takes the room there is, up to its whole; where there is none it shows cut, whole in the tool tip
/// and the open list, and leaves them no wider than a list of names.
TEST(Widgets, ALongNameInAListOfNamesOrANameLabelShowsCutWhereItHasNoRoom)
{
    QWidget janela;
    auto* modelos = new Choice<int>("modelos");
    modelos->setMinimumContentsLength(24);
    cutLongEntries(modelos);
    QLabel* marca = nameLabel("marca");
    janela.setLayout(row({group("Modelo", row({modelos})), group("Marca", row({marca})), spare}));
    modelos->add("AB 10", 0);
    marca->setText("Q");
    janela.resize(1000, 100);
    janela.show();
    QApplication::processEvents();
    const QString longo = "Modelo \"X\" de bocal duplo e regulador de pressão 3/4 polegada";
    const QString longa = "Marca \"Q\" Sistemas de Irrigação do Brasil Indústria e Comércio";
    modelos->add(longo, 1);
    modelos->setValue(1);
    marca->setText(longa);
    const auto dica = [](QWidget* controle) {
        QHelpEvent evento(QEvent::ToolTip, controle->rect().center(),
                          controle->mapToGlobal(controle->rect().center()));
        QApplication::sendEvent(controle, &evento);
        const QString texto = QToolTip::isVisible() ? QToolTip::text().remove('\n') : QString();
        QToolTip::hideText();
        return texto;
    };
    for (const int largura : {1000, 420}) {
        SCOPED_TRACE(largura);
        janela.resize(largura, 100);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(test::layoutFaults(janela, {1024, 768}), QStringList());
        const bool cabe = largura == 1000;
        EXPECT_EQ(modelos->width() >= listWidthFor(*modelos, modelos->fontMetrics().horizontalAdvance(longo)),
                  cabe);
        EXPECT_EQ(shownText(*marca) == longa, cabe);
        EXPECT_EQ(dica(modelos), cabe ? QString() : longo);
        EXPECT_EQ(dica(marca), cabe ? QString() : longa);
        if (!cabe) {
            EXPECT_GE(modelos->width(), listWidthFor(*modelos, listMostWidth(*modelos)));
            EXPECT_TRUE(shownText(*marca).startsWith("Marca") && shownText(*marca).contains(u'…'));
        }
    }
    EXPECT_EQ(modelos->itemData(1, Qt::ToolTipRole).toString(), longo);
}

namespace {

/// A list of names that sizes itself by its entries, a list of the program that keeps the room of its
/// entries, and a maker's label told the makers it may show, as a design window holds them.
struct Nomes {
    QWidget janela;
    Choice<int>* modelos = new Choice<int>("modelos");
    Choice<int>* series = new Choice<int>("series");
    QLabel* marca = nameLabel("marca");

    Nomes(const QStringList& entradas, const QStringList& marcas, const QFont& fonte,
          const QString& folha = {})
    {
        janela.setFont(fonte);
        janela.setStyleSheet(folha);
        cutLongEntries(modelos);
        fitToContent(series);
        encher(entradas);
        roomForNames(marca, marcas);
        marca->setText(marcas.front());
        janela.setLayout(row({modelos, series, marca, spare}));
        janela.resize(1000, 100);
        janela.show();
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void encher(const QStringList& entradas)
    {
        modelos->reset();
        series->reset();
        for (int i = 0; i < entradas.size(); ++i) {
            modelos->add(entradas[i], i);
            series->add(entradas[i], i);
        }
    }

    /// The room that each asks for.
    QList<int> larguras() const
    {
        return {modelos->sizeHint().width(), modelos->minimumSizeHint().width(),
                series->minimumWidth(),      series->sizeHint().width(),
                marca->sizeHint().width(),   marca->minimumSizeHint().width()};
    }
};

} // namespace

/// A list and a name's label weigh their names once, not at every size hint: after a change of their names,
/// their font or their style they ask for the room that ones made afresh so ask for.
TEST(Widgets, AListOrANameLabelAsksForTheRoomOfItsNamesAsTheyAreAfterAChange)
{
    const QStringList curtas{"AB 10", "Série Ágil 3/4"};
    const QString longa = "Modelo de bocal duplo 3/4\" com regulador";
    const QStringList marcas{"Q", "Irrigação Sul"};
    const QStringList outrasMarcas{"Q", "Sistemas de Irrigação do Brasil Ltda."};
    QFont maior = QApplication::font();
    maior.setPixelSize(QFontInfo(maior).pixelSize() + 5); // the program's font may be given in pixels
    const QString folha = "QComboBox, QLabel { font-size: 19px; font-style: italic; }";
    struct Caso {
        const char* mudanca;
        std::function<void(Nomes&)> mudar;
        QStringList entradas; ///< the names that the change leaves
        QStringList marcas;
        QFont fonte;
        QString folha; ///< of style
    };
    const Caso casos[]{
        {"filled anew with a longer name",
         [&](Nomes& n) {
             n.encher({curtas[0], longa});
         },
         {curtas[0], longa},
         marcas,
         QApplication::font()},
        {"an entry renamed",
         [&](Nomes& n) {
             n.modelos->setItemText(1, longa);
             n.series->setItemText(1, longa);
         },
         {curtas[0], longa},
         marcas,
         QApplication::font()},
        {"the longest entry taken out",
         [&](Nomes& n) {
             n.modelos->removeItem(1);
             n.series->removeItem(1);
         },
         {curtas[0]},
         marcas,
         QApplication::font()},
        {"other makers", [&](Nomes& n) { roomForNames(n.marca, outrasMarcas); }, curtas, outrasMarcas,
         QApplication::font()},
        {"a larger font", [&](Nomes& n) { n.janela.setFont(maior); }, curtas, marcas, maior},
        {"a style that gives another font", [&](Nomes& n) { n.janela.setStyleSheet(folha); }, curtas, marcas,
         QApplication::font(), folha},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mudanca);
        Nomes mudados(curtas, marcas, QApplication::font());
        const QList<int> antes = mudados.larguras();
        caso.mudar(mudados);
        QApplication::processEvents();
        QApplication::processEvents();
        const Nomes novos(caso.entradas, caso.marcas, caso.fonte, caso.folha);
        EXPECT_EQ(mudados.larguras(), novos.larguras());
        EXPECT_NE(mudados.larguras(), antes) << "the change is one that a stale width would hide";
    }
}

} // namespace zirn
