// An opening replaces no figure of a selection file without a word: each line edited as a text editor
// would, the window either refuses the file, or saves it back as it holds it, or says what it replaced.

#include "selection/arquivo.h"
#include "selection/ui/selecao_sr.h"

#include "base/line_file.h"
#include "base/numbers.h"
#include "base/rounding.h"
#include "support/program.h"
#include "support/user.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zirn::test {
namespace {

using selecao::SelecaoSR;

/// A line's value as the reader takes it: a figure (an empty line is 0) or a text.
std::optional<double> figuraDaLinha(const QString& linha)
{
    const QString valor = linha.trimmed();
    if (valor.isEmpty())
        return 0.0;
    bool ok = false;
    const double figura = valor.toDouble(&ok);
    return ok ? std::optional(figura) : std::nullopt;
}

bool mesmoValor(const QString& escrita, const QString& salva)
{
    const auto a = figuraDaLinha(escrita);
    const auto b = figuraDaLinha(salva);
    if (a && b)
        return std::abs(*a - *b) <= 1e-9 * std::max(1.0, std::abs(*a));
    return escrita.trimmed() == salva.trimmed();
}

/// What an opening of `linhas` came to.
struct Abertura {
    bool aberta = false;
    QStringList mensagens; ///< the texts of the message boxes shown while it opened
    QStringList salvas;    ///< the lines that a save then writes
};

Abertura abrir(EstadoPrograma& estado, const QStringList& linhas, const QString& pasta)
{
    const QString caminho = pasta + "/editado.sp5";
    const QString salvo = pasta + "/salvo.sp5";
    QFile::remove(salvo);
    EXPECT_TRUE(writeLines(caminho, linhas));
    Abertura abertura;
    SelecaoSR window(estado);
    show(window);
    {
        Dialogs dialogs;
        dialogs.otherwise([&](QWidget& dialogo) {
            const auto* caixa = qobject_cast<QMessageBox*>(&dialogo);
            abertura.mensagens << (caixa ? caixa->text() : dialogo.objectName());
        });
        dialogs.expectFile(caminho);
        click(window, "cmdAbrir");
        EXPECT_TRUE(dialogs.allSeen());
    }
    abertura.aberta = window.windowTitle() == "Sistemas Convencionais (" + caminho + ")";
    if (!abertura.aberta)
        return abertura;
    Dialogs dialogs;
    dialogs.otherwise([](QWidget&) {});
    dialogs.expectFile(salvo);
    click(window, "cmdSalvar");
    EXPECT_TRUE(dialogs.allSeen());
    abertura.salvas = must(readLines(salvo));
    return abertura;
}

selecao::Entradas horizontal()
{
    selecao::Entradas e;
    e.local.aplicarCidade({"AC", "Rio Branco", 31, 153});
    e.vazao = 10;
    e.succao = {
        .bitola = Bitola::Mm75, .comprimento = 6.25, .conexoes = {{{Conexao::VPC, TipoMaterial::Metal}, 1}}};
    e.alturaSuccao = 2.5;
    e.recalque = {zirn::Trecho{.material = TipoMaterial::Metal,
                               .bitola = Bitola::Mm50,
                               .comprimento = 40,
                               .conexoes = {{{Conexao::C90, TipoMaterial::PVC}, 2}}},
                  zirn::Trecho{.bitola = Bitola::Mm50, .comprimento = 20},
                  zirn::Trecho{.bitola = Bitola::Mm50, .comprimento = 10}};
    e.alturaRecalque = 30;
    return e;
}

selecao::Entradas submersa()
{
    selecao::Entradas e = selecao::escolherSistema({}, selecao::Modo::Calculada, selecao::Sistema::Submersa);
    e.vazao = 8;
    e.poco = {.vazao = 9,
              .diametro = 152.4,
              .profundidade = 60,
              .nivelEstatico = 20,
              .nivelDinamico = 30,
              .profundidadeBomba = 50};
    e.alturaRecalque = 45;
    e.recalque[0].comprimento = 50;
    e.recalque[0].conexoes = {{{Conexao::VRV, TipoMaterial::Metal}, 1}};
    e.recalque[1].comprimento = 12.3;
    return e;
}

/// The well of a submerged motor pump in gal/min and feet, with no fittings: its lines 30 to 34 hold the
/// well's bore, depth, static and dynamic levels and the pump's depth.
selecao::Entradas pocoEmPes()
{
    selecao::Entradas e = selecao::escolherSistema({}, selecao::Modo::Calculada, selecao::Sistema::Submersa);
    e.unidades.vazao = selecao::UnidadeVazao::GaloesMinuto;
    e.unidades.altura = selecao::UnidadeAltura::Pes;
    const double pe = 3.281;    // ft a metre
    const double galao = 4.403; // gal/min a m³/h
    e.vazao = inBaseUnit(48.7, galao);
    e.poco = {.vazao = inBaseUnit(55.3, galao),
              .diametro = 152.4,
              .profundidade = inBaseUnit(230.5, pe),
              .nivelEstatico = inBaseUnit(60.2, pe),
              .nivelDinamico = inBaseUnit(95.7, pe),
              .profundidadeBomba = inBaseUnit(180.4, pe)};
    e.alturaRecalque = inBaseUnit(96.4, pe);
    e.recalque[0].comprimento = inBaseUnit(165.1, pe);
    e.recalque[1].comprimento = inBaseUnit(70.3, pe);
    return e;
}

} // namespace

/// Each line of a surface pump's and a well's file emptied or given a fraction: the window refuses
/// the file, or saves back what the file holds, or says what it replaced. The discharge height and the
/// pressure are held twice, once for each system's field; the other system's line shows the system's own.
TEST(SelecaoAberturaLinhas, EveryLineEditedOpensAsWrittenOrIsRefusedOrSaysWhatItReplaced)
{
    Program program;
    QTemporaryDir pasta;
    for (const selecao::Entradas& entradas : {horizontal(), submersa()}) {
        const QStringList base = selecao::linhasArquivo(entradas, program.estado.catalogo, Idioma::Portugues);
        const bool poco = entradas.sistema == selecao::Sistema::Submersa;
        const Abertura intacta = abrir(program.estado, base, pasta.path());
        ASSERT_TRUE(intacta.aberta);
        ASSERT_TRUE(intacta.mensagens.isEmpty()) << intacta.mensagens.join(" | ").toStdString();
        ASSERT_EQ(intacta.salvas, base);
        const QList<qsizetype> pares = poco ? QList<qsizetype>{} : QList<qsizetype>{25, 27};
        for (qsizetype i = 0; i < base.size(); ++i)
            for (const QString& edicao : {QString(), QString("2.5")}) {
                if (base[i].trimmed() == edicao)
                    continue;
                QStringList editadas = base;
                editadas[i] = edicao;
                const Abertura abertura = abrir(program.estado, editadas, pasta.path());
                if (!abertura.aberta || !abertura.mensagens.isEmpty())
                    continue;
                QStringList trocadas;
                if (abertura.salvas.size() != editadas.size())
                    trocadas << "the line count";
                for (qsizetype j = 0; j < std::min(abertura.salvas.size(), editadas.size()); ++j)
                    if (!mesmoValor(editadas[j], abertura.salvas[j]) && !pares.contains(j))
                        trocadas << QString("line %1 \"%2\" as \"%3\"")
                                        .arg(j + 1)
                                        .arg(editadas[j], abertura.salvas[j]);
                EXPECT_TRUE(trocadas.isEmpty())
                    << base[4].toStdString() << ": line " << i + 1 << " edited to \"" << edicao.toStdString()
                    << "\" saves " << trocadas.join("; ").toStdString() << " with no word";
            }
    }
}

/// A figure that the opening replaces is told with the line that held it, and the close then asks: the
/// suction pipe lengthened to its height, a stretch past an empty one emptied, a fraction of a fitting
/// rounded off, a stretch's bore put back.
TEST(SelecaoAberturaLinhas, AReplacedFigureIsToldWithItsLineAndTheCloseAsks)
{
    struct Caso {
        Idioma idioma;
        selecao::Entradas (*entradas)();
        int linha; ///< from 1
        QString edicao;
        QString mensagem; ///< the start of the message
        QString nomeada;  ///< the line it names, as the file holds it
        const char* campo;
        QString mostrado;
    };
    const QString curto = "O Comprimento do Tubo é MENOR QUE a Altura de Sucção. Verifique.";
    const QString semAgua = "Um trecho de recalque depois de um trecho sem comprimento não recebe água";
    const QString inteira =
        "A quantidade de uma conexão é um número inteiro: a quantidade do arquivo passa a ser 2.";
    const Caso casos[]{
        {Idioma::Portugues, horizontal, 19, "0", curto, "19: \"0\" → 2,5", "CompCanalizacao_S", "2,5"},
        // Past the field's limit, refused as typing refuses it: a new selection's length, then the height.
        {Idioma::Portugues, horizontal, 19, "999999999",
         "O comprimento do tubo deve estar entre 0 e 99999 metros.", "19: \"999999999\" → 2,5",
         "CompCanalizacao_S", "2,5"},
        // A height below the water reaches the pump as far: 7 m of pipe for 6,25.
        {Idioma::Portugues, horizontal, 21, "-7", curto, "19: \"6.25\" → 7", "CompCanalizacao_S", "7,0"},
        {Idioma::Espanhol, horizontal, 19, "0", "El largo de la tubería es MENOR que la Altura de Succión.",
         "19: \"0\" → 2,5", "CompCanalizacao_S", "2,5"},
        {Idioma::Portugues, submersa, 24, "0", semAgua, "25: \"12.3\" → 0", "CompCanalizacao_R2", "0,0"},
        {Idioma::Espanhol, horizontal, 40, "0",
         "Un tramo de descarga después de un tramo sin largo no recibe agua", "41: \"20\" → 0",
         "CompCanalizacao_R2", "0,0"},
        {Idioma::Portugues, submersa, 29, "2.5", inteira, "29: \"2.5\" → 2", nullptr, {}},
        {Idioma::Portugues, horizontal, 24, "2,5", inteira, "24: \"2,5\" → 2", nullptr, {}},
        {Idioma::Portugues, horizontal, 17, "",
         "O arquivo não dá a este trecho Diâmetro Comercial nem Diâmetro Especial: ele toma o Diâmetro "
         "Comercial de uma nova seleção, 3/4.",
         "17: \"\" → 3/4", "Diam_Succao", "3/4"},
        {Idioma::Portugues, horizontal, 32, "52.5",
         "O arquivo dá a este trecho um Diâmetro Comercial e um Diâmetro Especial: vale o Diâmetro "
         "Comercial.",
         "32: \"52.5\" → 1 1/2", "Diam_Recalque", "1 1/2"},
        // The well's figures that its rules replace show as many decimals as the line held, one at least,
        // and the figure shown is the one held, on the side of the limit that the rule holds it to. The pump
        // 3 m (9,843 ft) above the bottom of a well of 230,5 ft at most: 220,657 ft, shown and held as 220,6;
        // to two decimals 220,65.
        {Idioma::Portugues, pocoEmPes, 34, "99999999",
         "A profundidade da bomba não pode ser maior que profundidade do poço menos 9,8 pés.",
         "34: \"99999999\" → 220,6", "V_PB", "220,6"},
        {Idioma::Espanhol, pocoEmPes, 34, "250.55",
         "La profundidad de la bomba no puede ser mayor que la profundidad del pozo menos 9,8 pies.",
         "34: \"250.55\" → 220,65", "V_PB", "220,65"},
        // A well 3 m below the pump at least; read before the pump's depth, it meets a new selection's 0:
        // 9,843 ft, shown and held as 9,9 (and the pump then raised to it).
        {Idioma::Portugues, pocoEmPes, 31, "2",
         "A profundidade do poço não pode ser menor que profundidade da bomba mais 9,8 pés.",
         "31: \"2\" → 9,9", "V_PP", "9,9"},
        // In metres: the pump at 60 − 3 = 57 m, with the two decimals of its line.
        {Idioma::Portugues, submersa, 36, "58.25",
         "A profundidade da bomba não pode ser maior que profundidade do poço menos 3,0 metros.",
         "36: \"58.25\" → 57,00", "V_PB", "57,00"},
        {Idioma::Espanhol, pocoEmPes, 30, "50.25",
         "El diámetro interno del pozo no puede ser MENOR que 101,6 mm.", "30: \"50.25\" → 101,60", "V_DIP",
         "101,60"},
        // The altitude and the temperature, each followed by its unit's line.
        {Idioma::Portugues,
         horizontal,
         11,
         "999999999",
         "A altitude informada está acima de qualquer local habitado.",
         "11: \"999999999\" → 6000",
         nullptr,
         {}},
    };
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("editado.sp5");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QString("line %1 as \"%2\"").arg(caso.linha).arg(caso.edicao).toStdString());
        Program program(caso.idioma);
        QStringList linhas = selecao::linhasArquivo(caso.entradas(), program.estado.catalogo, caso.idioma);
        linhas[caso.linha - 1] = caso.edicao;
        ASSERT_TRUE(writeLines(caminho, linhas));
        SelecaoSR window(program.estado);
        show(window);
        QStringList mensagens;
        {
            Dialogs dialogs;
            dialogs.otherwise([&](QWidget& dialogo) {
                if (const auto* caixa = qobject_cast<QMessageBox*>(&dialogo))
                    mensagens << caixa->text();
            });
            dialogs.expectFile(caminho);
            click(window, "cmdAbrir");
            ASSERT_TRUE(dialogs.allSeen());
        }
        const auto dita =
            std::ranges::find_if(mensagens, [&](const QString& m) { return m.startsWith(caso.mensagem); });
        ASSERT_NE(dita, mensagens.end()) << mensagens.join(" | ").toStdString();
        EXPECT_TRUE(dita->endsWith("\n\n" + caso.nomeada)) << dita->toStdString();
        // A length refused is not then said to be shorter than the height that a new selection's takes.
        if (caso.mensagem != curto && caso.campo == QString("CompCanalizacao_S")) {
            EXPECT_FALSE(std::ranges::any_of(mensagens, [&](const QString& m) {
                return m.startsWith(curto);
            })) << mensagens.join(" | ").toStdString();
        }
        if (caso.campo) {
            EXPECT_EQ(textOf(window, caso.campo), caso.mostrado);
        }
        {
            Dialogs dialogs;
            dialogs.expectMessage(caso.idioma == Idioma::Portugues ? "Deseja salvar" : "Desea salvar",
                                  QMessageBox::No);
            click(window, "cmdFechar");
            EXPECT_TRUE(dialogs.allSeen()) << "the close asks";
        }
        // Saved, the design opens again as it showed, with no word.
        const QString salvo = pasta.filePath("salvo.sp5");
        QFile::remove(salvo);
        {
            SelecaoSR aberta(program.estado);
            show(aberta);
            {
                Dialogs dialogs;
                dialogs.otherwise([](QWidget&) {});
                dialogs.expectFile(caminho);
                click(aberta, "cmdAbrir");
                ASSERT_TRUE(dialogs.allSeen());
            }
            Dialogs dialogs;
            dialogs.otherwise([](QWidget&) {});
            dialogs.expectFile(salvo);
            click(aberta, "cmdSalvar");
            ASSERT_TRUE(dialogs.allSeen());
        }
        {
            SelecaoSR reaberta(program.estado);
            show(reaberta);
            QStringList ditas;
            Dialogs dialogs;
            dialogs.otherwise([&](QWidget& dialogo) {
                if (const auto* caixa = qobject_cast<QMessageBox*>(&dialogo); caixa && caixa->text() == *dita)
                    ditas << caixa->text();
            });
            dialogs.expectFile(salvo);
            click(reaberta, "cmdAbrir");
            ASSERT_TRUE(dialogs.allSeen());
            EXPECT_TRUE(ditas.isEmpty()) << "the saved file is told again";
            if (caso.campo) {
                EXPECT_EQ(textOf(reaberta, caso.campo), caso.mostrado) << "reopened";
            }
        }
    }
}

} // namespace zirn::test

namespace zirn::test {

/// What the opening's first run changes is told once, with the line it changed, its text and the figure now
/// held: a flow above every pump of the catalogue, 6000 m³/h, is held at 174 m³/h, with the flow's notice
/// once; the close then asks.
TEST(SelecaoAberturaLinhas, WhatTheFirstRunChangesIsToldOnceWithItsLine)
{
    const struct {
        Idioma idioma;
        const char* mensagem;
    } casos[]{
        {Idioma::Portugues,
         "O cálculo feito ao abrir o arquivo mudou o valor desta linha: o projeto aberto usa o "
         "valor que o campo mostra.\n\n13: \" 6000\" → 174"},
        {Idioma::Espanhol, "El cálculo hecho al abrir el archivo cambió el valor de esta línea: el proyecto "
                           "abierto usa el valor que el campo muestra.\n\n13: \" 6000\" → 174"},
    };
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("vazao.sp5");
    for (const auto& caso : casos) {
        Program program(caso.idioma);
        QStringList linhas = selecao::linhasArquivo(horizontal(), program.estado.catalogo, caso.idioma);
        ASSERT_EQ(linhas.value(12), " 10");
        linhas[12] = " 6000";
        ASSERT_TRUE(writeLines(caminho, linhas));
        SelecaoSR window(program.estado);
        show(window);
        QStringList avisos;
        QStringList mensagens;
        {
            Dialogs dialogs;
            dialogs.otherwise([&](QWidget& dialogo) {
                if (const auto* caixa = qobject_cast<QMessageBox*>(&dialogo))
                    mensagens << caixa->text();
                else
                    avisos << dialogo.objectName();
                confirm(dialogo);
            });
            dialogs.expectFile(caminho);
            click(window, "cmdAbrir");
            ASSERT_TRUE(dialogs.allSeen());
        }
        EXPECT_EQ(avisos.count("AvisoVAZMAIOR"), 1) << avisos.join(" | ").toStdString();
        EXPECT_EQ(mensagens.count(QString::fromUtf8(caso.mensagem)), 1)
            << mensagens.join(" | ").toStdString();
        EXPECT_EQ(window.entradas().vazao, 174);
        EXPECT_EQ(textOf(window, "Vazao"), "174");
        Dialogs dialogs;
        dialogs.expectMessage(caso.idioma == Idioma::Portugues ? "Deseja salvar" : "Desea salvar",
                              QMessageBox::No);
        click(window, "cmdFechar");
        EXPECT_TRUE(dialogs.allSeen()) << "the close asks";
    }
}

} // namespace zirn::test
