#include "app/running_program.h"
#include "base/line_file.h"

#include <QPushButton>

// A figure outside what its field takes ends alike whether it is typed or comes in a project file: the same
// corrected figure, and the same message. A line is no keystroke, though: what typing drops (digits past
// those that the field has room for) refuses the file at its line.

namespace zirn::test {

namespace {

struct Caso {
    const char* nome;
    const char* tile;
    const char* janela;
    bool pes; ///< the height unit in feet, else metres
    const char* campo;
    const char* fora; ///< a figure the field does not take, as typed
    const char*
        outro; ///< a figure typed before, which a save writes otherwise than the first: the field's line
    const char* mensagem; ///< part of the message that both roads show; none for a silent correction
    bool culturaESolo = false;
    /// What makes the field take a figure: a button pressed, or a list and the entry chosen in it.
    const char* preparar = nullptr;
    const char* entrada = nullptr;
    /// Another control that the correction changes, which both roads leave alike.
    const char* tambem = nullptr;
    /// The figure has more digits than the field has room for: typing keeps the first, and a file that holds
    /// it is refused at its line.
    bool recusada = false;
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

constexpr const char* selecao = "SSCommand1";
constexpr const char* aspersao = "SSCommand2";
constexpr const char* gotejo = "SSCommand3";

const Caso casos[]{
    {"selecao_altitude_metros", selecao, "SelecaoSR", false, "V_ARAM", "999999999", "100",
     "acima de qualquer local habitado"},
    // 35 000 ft is 10 668 m: past the atmosphere's fit, which rises again after 8 600 m
    {"selecao_altitude_pes", selecao, "SelecaoSR", true, "V_ARAM", "35000", "100",
     "acima de qualquer local habitado"},
    {"aspersao_altitude_metros", aspersao, "Irrigacao", false, "C_Altitude", "999999999", "100",
     "acima de qualquer local habitado"},
    {"aspersao_altitude_pes", aspersao, "Irrigacao", true, "C_Altitude", "35000", "100",
     "acima de qualquer local habitado"},
    // The standard figure put in the place of one out of range is no city's.
    {"aspersao_evapotranspiracao", aspersao, "Irrigacao", false, "Evapotranspiracao", "12", "6", "MAIOR que",
     false, nullptr, nullptr, "cmdEvapo"},
    {"gotejo_evapotranspiracao", gotejo, "Gotejo", false, "Evapotranspiracao", "12", "6", "MAIOR que", false,
     nullptr, nullptr, "cmdEvapo"},
    {"aspersao_cota_recalque_pes", aspersao, "Irrigacao", true, "V_Cota_Max", "700", "10", "SUPERIOR a"},
    {"aspersao_cota_succao", aspersao, "Irrigacao", false, "V_Cota_Min", "9", "2", "SUPERIOR a"},
    {"aspersao_profundidade", aspersao, "Irrigacao", false, "PSR", "999999999", "999999999", nullptr, true},
    {"aspersao_fator_f", aspersao, "Irrigacao", false, "FRC", "999999999", "999999999", nullptr, true},
    {"aspersao_densidade", aspersao, "Irrigacao", false, "DA", "999999999", "999999999", nullptr, true},
    {"aspersao_infiltracao", aspersao, "Irrigacao", false, "VIB", "999999999", "999999999", nullptr, true},
    {"aspersao_capacidade_campo", aspersao, "Irrigacao", false, "CC", "150", "150", nullptr, true},
    {"aspersao_ponto_murcha", aspersao, "Irrigacao", false, "PM", "150", "150", nullptr, true},
    // A bare "0" is an empty field's: one hour.
    {"aspersao_horas_zero", aspersao, "Irrigacao", false, "Aspersor_HorasDias", "0", "20", nullptr},
    {"gotejo_altitude_pes", gotejo, "Gotejo", true, "C_Altitude", "35000", "100",
     "acima de qualquer local habitado"},
    {"gotejo_cota_recalque", gotejo, "Gotejo", false, "V_Cota_Max", "250", "10", "SUPERIOR a"},
    {"gotejo_profundidade", gotejo, "Gotejo", false, "PSR", "999999999", "999999999", nullptr, true},
    {"gotejo_densidade", gotejo, "Gotejo", false, "DA", "999999999", "999999999", nullptr, true},
    {"gotejo_capacidade_campo", gotejo, "Gotejo", false, "CC", "150", "150", nullptr, true},
    {"gotejo_ponto_murcha", gotejo, "Gotejo", false, "PM", "150", "150", nullptr, true},
    {"gotejo_horas_vazio", gotejo, "Gotejo", false, "Aspersor_HorasDias", "", "20", nullptr},
    {"gotejo_espacamento_plantas", gotejo, "Gotejo", false, "Esp_Plantas", "0", "3", nullptr, true},
    {"gotejo_espacamento_plantas_pes", gotejo, "Gotejo", true, "Esp_Plantas", "0", "3", nullptr, true},
    {"gotejo_espacamento_ruas", gotejo, "Gotejo", false, "Esp_Ruas", "0", "3", nullptr, true},
    {"gotejo_espacamento_ruas_pes", gotejo, "Gotejo", true, "Esp_Ruas", "0", "3", nullptr, true},
    {"gotejo_diametro_sombra", gotejo, "Gotejo", false, "DiamSombra", "0", "3"},
    {"gotejo_diametro_sombra_pes", gotejo, "Gotejo", true, "DiamSombra", "0", "3"},
    {"gotejo_intervalo_zero", gotejo, "Gotejo", false, "Intervalo", "0", "6"},
    {"gotejo_intervalo", gotejo, "Gotejo", false, "Intervalo", "999999999", "6", "MAIOR que 366"},
    {"gotejo_espacamento_gotejadores", gotejo, "Gotejo", false, "Espacamento_GOT", "0", "3", nullptr, false,
     "TIPO_GOTEJADOR", "Externo"},
    {"gotejo_espacamento_gotejadores_pes", gotejo, "Gotejo", true, "Espacamento_GOT", "0", "3", nullptr,
     false, "TIPO_GOTEJADOR", "Externo"},
    {"aspersao_laterais_zero", aspersao, "Irrigacao", false, "NLL", "0", "3", nullptr, false, "Montagem_ECP"},
    // Water below freezing: 0 °F is −17,8 °C, at which the vapour pressure's fit is already negative.
    {"selecao_temperatura_fahrenheit", selecao, "SelecaoSR", false, "V_MTADA", "0", "50",
     "abaixo do ponto de congelamento", false, "Temperatura", "°Farenhait"},
    {"aspersao_temperatura_fahrenheit", aspersao, "Irrigacao", true, "C_Temperatura", "31,9", "50",
     "abaixo do ponto de congelamento", false, "Temperatura", "°Farenhait"},
    {"gotejo_temperatura_fahrenheit", gotejo, "Gotejo", false, "C_Temperatura", "0", "50",
     "abaixo do ponto de congelamento", false, "Temperatura", "°Farenhait"},
    {"selecao_altura_succao_metros", selecao, "SelecaoSR", false, "AlturaS", "8", "3", "maior ou igual 8"},
    {"selecao_altura_succao_pes", selecao, "SelecaoSR", true, "AlturaS", "26.2479", "3",
     "maior ou igual 26,25"},
    // Typing keeps the first digits that a field takes: four of a bore, nine of any other figure; a line that
    // holds more is refused.
    {"selecao_diametro_digitado", selecao, "SelecaoSR", false, "Bitola_SMMD", "12345", "50", nullptr, false,
     nullptr, nullptr, nullptr, true},
    {"selecao_pressao_16_digitos", selecao, "SelecaoSR", false, "Pressao_Requerida", "1234567890123456", "5",
     nullptr, false, nullptr, nullptr, nullptr, true},
    {"aspersao_largura_12_digitos", aspersao, "Irrigacao", false, "V_Largura", "123456789012", "50", nullptr,
     false, nullptr, nullptr, nullptr, true},
    {"gotejo_intervalo_12_digitos", gotejo, "Gotejo", false, "Intervalo", "123456789012", "6", nullptr, false,
     nullptr, nullptr, nullptr, true},
};

struct LimitesTest : RunningProgram, ::testing::WithParamInterface<Caso> {
    QStringList mensagens;

    /// Every other question taken as it proposes; the messages kept.
    void responder()
    {
        dialogs.otherwise([this](QWidget& d) {
            auto* caixa = qobject_cast<QMessageBox*>(&d);
            if (!caixa) {
                for (const char* nome : {"SSCommand1", "cmdOK", "B_OK"})
                    if (auto* botao = d.findChild<QPushButton*>(nome); botao && botao->isEnabled()) {
                        botao->click();
                        return;
                    }
                return;
            }
            mensagens << caixa->text();
            for (QMessageBox::StandardButton botao : {QMessageBox::Ok, QMessageBox::Yes})
                if (caixa->button(botao)) {
                    caixa->button(botao)->click();
                    return;
                }
            caixa->buttons().value(0)->click();
        });
    }

    /// The first entry of a list that is a real crop or soil.
    void escolherPrimeiro(QWidget& janela, const QString& lista)
    {
        turnTabsTo(janela, lista);
        for (const QString& entrada : entriesOf(janela, lista))
            if (!entrada.startsWith("Selecione") && !entrada.startsWith("GENÉRIC")) {
                choose(janela, lista, entrada);
                return;
            }
        FAIL() << "no entry in " << lista.toStdString();
    }

    QStringList salvar(QWidget& janela, const QString& nome)
    {
        const QString arquivo = path(nome);
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        EXPECT_TRUE(dialogs.allSeen()) << nome.toStdString();
        const Result<QStringList> linhas = readLines(arquivo);
        return linhas ? *linhas : QStringList{};
    }

    bool disse(const char* mensagem) const
    {
        return std::ranges::any_of(mensagens,
                                   [&](const QString& m) { return m.contains(QString(mensagem)); });
    }
};

} // namespace

TEST_P(LimitesTest, AFigureOutsideItsFieldEndsAlikeTypedAndRead)
{
    const Caso& caso = GetParam();
    ASSERT_TRUE(start());
    responder();
    QWidget& janela = openDesign(caso.tile, caso.janela);
    if (caso.pes) {
        turnTabsTo(janela, "cmbUnidadeAltura");
        choose(janela, "cmbUnidadeAltura", "pés");
    }
    if (caso.culturaESolo) {
        escolherPrimeiro(janela, "Cultura");
        escolherPrimeiro(janela, "Solo");
    }
    if (caso.preparar) {
        turnTabsTo(janela, caso.preparar);
        if (caso.entrada)
            choose(janela, caso.preparar, caso.entrada);
        else
            click(janela, caso.preparar);
    }

    // The field's line is the one that two saves of other figures tell apart.
    turnTabsTo(janela, caso.campo);
    const QStringList primeiro = salvar(janela, "primeiro");
    turnTabsTo(janela, caso.campo);
    type(janela, caso.campo, caso.outro);
    const QStringList segundo = salvar(janela, "segundo");
    ASSERT_EQ(primeiro.size(), segundo.size());
    std::vector<qsizetype> diferentes;
    for (qsizetype i = 0; i < primeiro.size(); ++i)
        if (primeiro[i] != segundo[i])
            diferentes.push_back(i);
    // More than one line may follow the field (the evapotranspiration's source, the suction pipe that
    // reaches the suction height): the field's lines hold its figure.
    if (diferentes.size() > 1)
        std::erase_if(diferentes, [&](qsizetype i) { return segundo[i].trimmed() != QString(caso.outro); });
    ASSERT_FALSE(diferentes.empty()) << "the field's line";

    // Typed.
    mensagens.clear();
    turnTabsTo(janela, caso.campo);
    type(janela, caso.campo, caso.fora);
    const QString digitado = textOf(janela, caso.campo);
    const QString tambemDigitado = caso.tambem ? textOf(janela, caso.tambem) : QString();
    EXPECT_NE(digitado, QString(caso.fora)) << "the field corrects the figure";
    if (caso.mensagem) {
        EXPECT_TRUE(disse(caso.mensagem)) << mensagens.join('|').toStdString();
    }

    // Written into a file, and opened.
    QStringList linhas = segundo; // the window holds the second figure when the first is typed over it
    for (qsizetype i : diferentes)
        linhas[i] = caso.fora;
    ASSERT_TRUE(writeLines(path("fora.txt"), linhas));
    mensagens.clear();
    if (caso.recusada) {
        dialogs.expectMessage("Deseja salvar o cálculo corrente", QMessageBox::No);
        dialogs.expectFile(path("fora.txt"));
        dialogs.expectMessage(
            QString("O arquivo está danificado ou é de outro tipo. Linha com valor inválido:\n\n%1: \"%2\"")
                .arg(diferentes.front() + 1)
                .arg(caso.fora));
        click(janela, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_FALSE(janela.windowTitle().contains("fora.txt")) << janela.windowTitle().toStdString();
        return;
    }
    // A silent correction to the figure last saved leaves nothing to save.
    if (caso.mensagem || std::string_view(caso.fora) != caso.outro)
        dialogs.expectMessage("Deseja salvar o cálculo corrente", QMessageBox::No);
    dialogs.expectFile(path("fora.txt"));
    click(janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(janela.windowTitle().contains("fora.txt")) << janela.windowTitle().toStdString();
    turnTabsTo(janela, caso.campo);
    EXPECT_EQ(textOf(janela, caso.campo), digitado);
    if (caso.tambem) {
        EXPECT_EQ(textOf(janela, caso.tambem), tambemDigitado) << caso.tambem;
    }
    if (caso.mensagem) {
        EXPECT_TRUE(disse(caso.mensagem)) << mensagens.join('|').toStdString();
    }
    // The file no longer holds the design that its opening corrected.
    if (caso.mensagem) {
        dialogs.expectMessage("Deseja salvar o cálculo corrente", QMessageBox::No);
        click(janela, "cmdFechar");
        EXPECT_TRUE(dialogs.allSeen());
    }
}

INSTANTIATE_TEST_SUITE_P(CadaCampo, LimitesTest, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace zirn::test

namespace zirn::test {

// The flow that the first selection of an opened file lowers to the catalogue's is a correction, as one that
// the field's check makes on reading is: opening another asks to save it, and answered No, the user's file is
// not written over.
TEST_F(LimitesTest, AFlowCorrectedOnOpeningAsksToBeSaved)
{
    ASSERT_TRUE(start());
    responder();
    QWidget& janela = openDesign(selecao, "SelecaoSR");
    type(janela, "Vazao", "10");
    QStringList linhas = salvar(janela, "vazao.sp5");
    const qsizetype vazao = linhas.indexOf(" 10");
    ASSERT_GE(vazao, 0);
    linhas[vazao] = "999999999";
    ASSERT_TRUE(writeLines(path("vazao.sp5"), linhas));

    dialogs.expectFile(path("vazao.sp5"));
    click(janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(janela, "Vazao"), "174");

    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    dialogs.expectFile({});
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen()) << "the question before the file dialog";
    const Result<QStringList> depois = readLines(path("vazao.sp5"));
    ASSERT_TRUE(depois);
    EXPECT_EQ(depois->value(vazao), "999999999");
}

} // namespace zirn::test

namespace zirn::test {

// A pipe longer than its field takes is refused in the unit the field shows, typed or read, and the message
// names that unit: the stretch keeps a new selection's length.
TEST_F(LimitesTest, APipeLongerThanItsFieldTakesIsRefusedInTheUnitShown)
{
    const struct {
        bool pes;
        const char* campo;
        const char* mensagem;
    } casos[]{{false, "CompCanalizacao_S", "entre 0 e 99999 metros."},
              {true, "CompCanalizacao_R1", "entre 0 e 99999 pés."}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        ASSERT_TRUE(start());
        responder();
        QWidget& janela = openDesign(selecao, "SelecaoSR");
        if (caso.pes)
            choose(janela, "cmbUnidadeAltura", "pés");
        turnTabsTo(janela, caso.campo);
        type(janela, caso.campo, "99999");
        EXPECT_EQ(textOf(janela, caso.campo), "99999,0") << "the limit itself is taken";
        QStringList linhas = salvar(janela, "comprimento.sp5");
        const qsizetype linha = linhas.indexOf("99999");
        ASSERT_GE(linha, 0);

        mensagens.clear();
        type(janela, caso.campo, "100000");
        EXPECT_TRUE(disse(caso.mensagem)) << mensagens.join('|').toStdString();
        EXPECT_EQ(textOf(janela, caso.campo), "99999,0");

        linhas[linha] = "100000";
        ASSERT_TRUE(writeLines(path("comprimento.sp5"), linhas));
        ASSERT_TRUE(start());
        responder();
        QWidget& aberta = openDesign(selecao, "SelecaoSR");
        mensagens.clear();
        dialogs.expectFile(path("comprimento.sp5"));
        click(aberta, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_TRUE(disse(caso.mensagem)) << mensagens.join('|').toStdString();
        turnTabsTo(aberta, caso.campo);
        EXPECT_EQ(textOf(aberta, caso.campo), "0,0");
    }
}

} // namespace zirn::test
