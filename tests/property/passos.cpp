#include "property/passos.h"

#include "frame/number_field.h"
#include "hydraulics/tipos_conexao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cmath>

#include <iostream>

namespace zirn::test::propriedades {

QString Passo::descricao() const
{
    switch (tipo) {
    case Digitar:
        return QString("type \"%1\" in %2").arg(texto, controle);
    case Escolher:
        return QString("choose \"%1\" in %2").arg(texto, controle);
    case Marcar:
        return QString("click %1").arg(controle);
    case Emissor:
        return QString("take row #%1 of %2").arg(sorte).arg(controle);
    case Calcular:
        return QString("calculate");
    case Bomba:
        return QString("accept pump #%1 of %2").arg(sorte).arg(controle);
    case Menu:
        return QString("menu %1").arg(controle);
    case Conexao:
        return QString("fitting %1 in %2, %3 of them").arg(controle, texto).arg(sorte);
    case Botao:
        return QString("press %1").arg(controle);
    case Escrever:
        return QString("write \"%1\" in %2").arg(texto, controle);
    case Celula:
        return QString("work row #%1 of %2").arg(sorte).arg(controle);
    }
    return {};
}

QString Passo::codigo() const
{
    switch (tipo) {
    case Digitar: {
        static const char* const saidas[]{"", "|tab", "|click", "|pending"};
        return "type|" + controle + '|' + texto + saidas[saida];
    }
    case Escolher:
        return "choose|" + controle + '|' + texto;
    case Marcar:
        return "click|" + controle;
    case Emissor:
        return QString("take|%1|%2").arg(controle).arg(sorte);
    case Calcular:
        return sorte ? QString("calculate|%1").arg(sorte) : QString("calculate");
    case Bomba:
        return QString("pump|%1|%2").arg(controle).arg(sorte);
    case Menu:
        return "menu|" + controle;
    case Conexao:
        return QString("fitting|%1|%2|%3").arg(controle, texto).arg(sorte);
    case Botao:
        return "press|" + controle;
    case Escrever:
        return "write|" + controle + '|' + texto;
    case Celula:
        return QString("cell|%1|%2").arg(controle).arg(sorte);
    }
    return {};
}

QList<Passo> passosDe(const QString& codigos)
{
    QList<Passo> passos;
    for (const QString& codigo : codigos.split(';', Qt::SkipEmptyParts)) {
        const QStringList partes = codigo.split('|');
        const QString tipo = partes.value(0).trimmed();
        Passo passo{tipo == "type"      ? Passo::Digitar
                    : tipo == "choose"  ? Passo::Escolher
                    : tipo == "click"   ? Passo::Marcar
                    : tipo == "take"    ? Passo::Emissor
                    : tipo == "pump"    ? Passo::Bomba
                    : tipo == "menu"    ? Passo::Menu
                    : tipo == "fitting" ? Passo::Conexao
                    : tipo == "press"   ? Passo::Botao
                    : tipo == "write"   ? Passo::Escrever
                    : tipo == "cell"    ? Passo::Celula
                                        : Passo::Calcular,
                    partes.value(1), partes.value(2)};
        if (passo.tipo == Passo::Emissor || passo.tipo == Passo::Bomba || passo.tipo == Passo::Celula)
            passo.sorte = partes.value(2).toUInt();
        if (passo.tipo == Passo::Conexao)
            passo.sorte = partes.value(3).toUInt();
        if (passo.tipo == Passo::Calcular)
            passo.sorte = partes.value(1).toUInt();
        if (passo.tipo == Passo::Digitar) {
            const QString saida = partes.value(3).trimmed();
            passo.saida = saida == "tab"       ? Passo::Tab
                          : saida == "click"   ? Passo::Clique
                          : saida == "pending" ? Passo::Pendente
                                               : Passo::Enter;
        }
        passo.numero = static_cast<int>(passos.size() + 1);
        passos << passo;
    }
    return passos;
}

QString Plano::descricao() const
{
    QStringList linhas{
        QString("seed %1, %2%3")
            .arg(semente)
            .arg(idioma == Idioma::Espanhol ? "es" : "pt", conclui ? ", a finished design" : "")};
    for (const Passo& passo : passos)
        if (passo.feito)
            linhas << QString("  %1. %2").arg(passo.numero).arg(passo.descricao());
    return linhas.join('\n');
}

QString codigos(const QList<Passo>& passos)
{
    QStringList feitos;
    for (const Passo& passo : passos)
        if (passo.feito && passo.numero >= 0)
            feitos << passo.codigo();
    return feitos.join(';');
}

QList<quint64> sementes(int padrao)
{
    if (const QByteArray uma = qgetenv("PROPERTY_SEED"); !uma.isEmpty())
        return {uma.toULongLong()};
    const QByteArray quantas = qgetenv("PROPERTY_SEEDS");
    const int n = quantas.isEmpty() ? padrao : quantas.toInt();
    const QByteArray primeira = qgetenv("PROPERTY_FIRST_SEED");
    const quint64 desde = primeira.isEmpty() ? 1 : primeira.toULongLong();
    QList<quint64> lista;
    for (int i = 0; i < n; ++i)
        lista << desde + static_cast<quint64>(i);
    return lista;
}

bool rastrear()
{
    return qgetenv("PROPERTY_TRACE") == "1";
}

namespace {

int sorteio(std::mt19937_64& sorte, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(sorte);
}

bool chance(std::mt19937_64& sorte, int porcento)
{
    return sorteio(sorte, 100) < porcento;
}

QString digitos(std::mt19937_64& sorte, int n, bool primeiroNaoZero)
{
    QString texto;
    for (int i = 0; i < n; ++i)
        texto += QChar('0' + (i == 0 && primeiroNaoZero ? 1 + sorteio(sorte, 9) : sorteio(sorte, 10)));
    return texto;
}

} // namespace

int casasDaParte(const NumberField& campo)
{
    if (campo.options().keys == NumberField::Keys::Integer)
        return 0;
    // The selection keeps what is typed; no figure typed here has more than the program's ten.
    constexpr int todas = 10;
    for (const QObject* o = &campo; o; o = o->parent()) {
        // A typed bore keeps five, which the report's narrow column of the fittings lists prints whole.
        if (o->objectName() == "SelecaoSR")
            return campo.objectName().startsWith("Bitola_") ? 5 : todas;
        if (o->objectName() == "Gotejo")
            return campo.objectName() == "Espacamento_GOT" ? 2 : 5;
        if (o->objectName() == "Irrigacao")
            return 5;
    }
    return todas;
}

QString arredondadoAsCasas(const QString& texto, int casas)
{
    QString t = texto.trimmed().replace('.', ',');
    const bool negativo = t.startsWith('-');
    if (negativo)
        t.remove(0, 1);
    QString inteiros = t.section(',', 0, 0);
    const QString decimais = t.contains(',') ? t.section(',', 1) : QString();
    if (decimais.size() <= casas || !QRegularExpression("^\\d*$").match(inteiros + decimais).hasMatch())
        return texto.trimmed();
    QString digitos = (inteiros.isEmpty() ? "0" : inteiros) + decimais.left(casas);
    if (decimais[casas] >= '5') {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0 && digitos[i] == '9'; --i)
            digitos[i] = '0';
        if (i < 0)
            digitos.prepend('1');
        else
            digitos[i] = QChar(digitos[i].unicode() + 1);
    }
    inteiros = digitos.left(digitos.size() - casas);
    return (negativo ? "-" : "") + inteiros + (casas > 0 ? ',' + digitos.right(casas) : QString());
}

QString figura(std::mt19937_64& sorte, const NumberField& campo)
{
    const NumberField::Options& o = campo.options();
    const bool inteiro = o.keys == NumberField::Keys::Integer;
    // One figure in five has more decimals than the field keeps, where it keeps few.
    const int guardadas = casasDaParte(campo);
    const int casas =
        inteiro ? 0
                : std::min(guardadas, 6) + (guardadas < 6 && chance(sorte, 20) ? 1 + sorteio(sorte, 3) : 0);
    // The edges of the ranges that the fields have.
    static const char* const bordas[] = {"0",     "0,0",   "1",      "3",     "8",     "7,999",
                                         "24",    "24,5",  "25",     "26,25", "32",    "100",
                                         "101,6", "150",   "366",    "367",   "999",   "6000",
                                         "6001",  "99999", "100000", "12345", "0,001", "999999999"};
    QString texto;
    switch (sorteio(sorte, 10)) {
    case 0:
    case 1:
    case 2:
        texto = bordas[sorteio(sorte, static_cast<int>(std::size(bordas)))];
        break;
    case 3:
    case 4:
    case 5:
    case 6: { // a usual figure: up to three whole digits and the decimals the field takes
        texto = QString::number(sorteio(sorte, 1000 / (1 + 9 * sorteio(sorte, 2))));
        const int n = casas ? sorteio(sorte, casas + 1) : 0;
        if (n)
            texto += ',' + digitos(sorte, n, false);
        // At times with a zero after its last decimal, as "12,50", which a field that keeps zeros shows.
        if (n && n < casas && chance(sorte, 30))
            texto += '0';
        break;
    }
    case 7: { // more whole digits than the field takes, as a file may hold them
        texto = digitos(sorte, o.wholeDigits + 1 + sorteio(sorte, 15 - std::min(o.wholeDigits, 14)), true);
        break;
    }
    default: { // any size the field takes
        const int inteiros = 1 + sorteio(sorte, std::min(o.wholeDigits, 9));
        texto = digitos(sorte, inteiros, inteiros > 1);
        const int n = casas ? sorteio(sorte, casas + 1) : 0;
        if (n)
            texto += ',' + digitos(sorte, n, false);
    }
    }
    if (inteiro && texto.contains(','))
        texto = texto.section(',', 0, 0);
    if (o.keys == NumberField::Keys::Signed && chance(sorte, 15))
        texto.prepend('-');
    if (chance(sorte, 20))
        texto.replace(',', '.');
    return texto;
}

QString normal(QString texto)
{
    texto = texto.trimmed().replace('.', ',');
    if (texto.contains(',')) {
        while (texto.endsWith('0'))
            texto.chop(1);
        if (texto.endsWith(','))
            texto.chop(1);
    }
    if (texto == "-0")
        texto = "0";
    return texto;
}

QStringList camposNumericos(const QWidget& janela)
{
    QStringList nomes;
    for (const NumberField* campo : janela.findChildren<NumberField*>())
        if (!campo->objectName().isEmpty() && !campo->isReadOnly() && !nomes.contains(campo->objectName()))
            nomes << campo->objectName();
    return nomes;
}

bool alcancavel(const QWidget& janela, const QWidget& controle)
{
    return controle.isEnabled() && visivel(janela, controle);
}

bool visivel(const QWidget& janela, const QWidget& controle)
{
    for (const QWidget* w = &controle; w && w != &janela; w = w->parentWidget()) {
        if (!w->isHidden())
            continue;
        const QWidget* pilha = w->parentWidget();
        const auto* abas = pilha ? qobject_cast<const QTabWidget*>(pilha->parentWidget()) : nullptr;
        const int aba = abas ? abas->indexOf(const_cast<QWidget*>(w)) : -1;
        if (aba < 0 || !abas->isTabVisible(aba) || !abas->isTabEnabled(aba))
            return false;
    }
    return true;
}

namespace {

template <class T>
QStringList alcancaveis(const QWidget& janela, const QStringList& nomes)
{
    QStringList achados;
    for (const QString& nome : nomes)
        for (const T* controle : janela.findChildren<T*>(nome))
            if (alcancavel(janela, *controle)) {
                achados << nome;
                break;
            }
    return achados;
}

QStringList listas(const QWidget& janela)
{
    QStringList nomes;
    for (const QComboBox* lista : janela.findChildren<QComboBox*>())
        if (!lista->objectName().isEmpty() && !lista->objectName().startsWith("qt_") &&
            !nomes.contains(lista->objectName()))
            nomes << lista->objectName();
    return nomes;
}

/// The options: radio buttons, boxes to tick and buttons that stay pressed.
QStringList opcoes(const QWidget& janela)
{
    QStringList nomes;
    for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>())
        if ((qobject_cast<const QRadioButton*>(botao) || qobject_cast<const QCheckBox*>(botao) ||
             botao->isCheckable()) &&
            !botao->objectName().isEmpty() && !botao->objectName().startsWith("qt_") &&
            !nomes.contains(botao->objectName()))
            nomes << botao->objectName();
    return nomes;
}

/// The commands of the file menu that leave the window open: a new design, an opening and a save whose file
/// dialog the user cancels, the report.
const QStringList comandosArquivo{"mnuNovo", "mnuAbrir", "mnuSalvar", "mnuImprimir"};

/// The menu entries that choose a state (a mode, a system, a frequency), and the file menu's commands, which
/// a user may take now.
QStringList acoes(const QWidget& janela)
{
    QStringList nomes;
    for (const QAction* acao : janela.findChildren<QAction*>())
        if ((acao->isCheckable() || comandosArquivo.contains(acao->objectName())) &&
            acao->objectName().startsWith("mnu") && acao->isEnabled() && acao->isVisible() &&
            !nomes.contains(acao->objectName()))
            nomes << acao->objectName();
    return nomes;
}

/// The entries of the selection's tuning menu, which service mode opens from the selection button.
QStringList entradasDeServico(const QWidget& janela)
{
    QStringList nomes;
    const auto* menu = janela.findChild<QMenu*>("mnuAlterar");
    const auto* selecionar = janela.findChild<QAbstractButton*>("cmdSelecionar");
    if (!menu || !selecionar || !alcancavel(janela, *selecionar))
        return nomes;
    for (const QAction* acao : menu->actions())
        if (!acao->objectName().isEmpty() && acao->isEnabled() && acao->isVisible())
            nomes << acao->objectName();
    return nomes;
}

/// The buttons of the fittings palette that the stretch in front takes.
QStringList conexoes(const QWidget& janela)
{
    QStringList nomes;
    for (const QToolButton* botao : janela.findChildren<QToolButton*>())
        if (botao->objectName().startsWith("Conexao_") && alcancavel(janela, *botao) && botao->isVisible())
            nomes << botao->objectName();
    return nomes;
}

/// The plain buttons that a designer presses, other than those that save, open, close or run the design,
/// which the steps take of their own: fittings deleted or grouped, a pipe editor, decimals, Novo, Relatório.
QStringList botoes(const QWidget& janela)
{
    static const QStringList proprios{"cmdSalvar", "cmdAbrir", "cmdFechar", "cmdSelecionar", "CMDPROJETO"};
    QStringList nomes;
    for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>())
        if (!botao->isCheckable() && !qobject_cast<const QRadioButton*>(botao) &&
            !qobject_cast<const QCheckBox*>(botao) && !botao->objectName().isEmpty() &&
            !botao->objectName().startsWith("qt_") && !botao->objectName().startsWith("Conexao_") &&
            !proprios.contains(botao->objectName()) && !qobject_cast<const QTabBar*>(botao->parentWidget()) &&
            alcancavel(janela, *botao) && !nomes.contains(botao->objectName()))
            nomes << botao->objectName();
    return nomes;
}

/// The text fields: names, places, notes.
QStringList textos(const QWidget& janela)
{
    QStringList nomes;
    for (const QLineEdit* campo : janela.findChildren<QLineEdit*>())
        if (!qobject_cast<const NumberField*>(campo) && !campo->isReadOnly() &&
            !campo->objectName().isEmpty() && !campo->objectName().startsWith("qt_") &&
            !qobject_cast<const QComboBox*>(campo->parentWidget()) && alcancavel(janela, *campo) &&
            !nomes.contains(campo->objectName()))
            nomes << campo->objectName();
    return nomes;
}

/// A text as a user types it into a text field: a name, with letters that the files cannot hold among
/// them, blanks, signs, a long one, none.
QString texto(quint32 sorte)
{
    static const char* const textos[] = {"Fazenda Boa Vista",
                                         "José da Silva & Cia. Ltda.",
                                         "Sítio Ñandú \u6771 \u03bc \u20ac",
                                         "  com brancos  ",
                                         "aspas \"x\"; barra | e ponto-e-vírgula",
                                         "",
                                         "Cooperativa Agroindustrial dos Produtores de Frutas do Vale do "
                                         "Rio São Francisco, unidade de Petrolina"};
    return QString::fromUtf8(textos[sorte % std::size(textos)]);
}

const DescricaoConexao* descricaoConexao(const QString& botao)
{
    for (const DescricaoConexao& d : tiposConexao)
        if ("Conexao_" + toQString(d.codigo) == botao)
            return &d;
    return nullptr;
}

/// The grids whose rows a step works: the fittings lists, whose row it marks and at times deletes, and the
/// drip pipes, whose row it opens to choose the pipe.
const QStringList gradesDeLinhas{"Grade_S",  "Grade_R1", "Grade_R2", "Grade_R3",     "Grade_SUC",
                                 "Grade_LA", "Grade_LP", "Grade_LL", "Grade_MAT_DIA"};

/// Those of `gradesDeLinhas` that the user reaches now with a row to work.
QStringList gradesComLinhas(const QWidget& janela)
{
    QStringList nomes;
    for (const QString& nome : gradesDeLinhas)
        if (const auto* grade = janela.findChild<QTableView*>(nome);
            grade && alcancavel(janela, *grade) && grade->model() && grade->model()->rowCount() > 0 &&
            !grade->model()->index(0, 1).data().toString().trimmed().isEmpty())
            nomes << nome;
    return nomes;
}

/// The delete button beside a fittings list.
QString excluirDe(const QString& grade)
{
    if (grade == "Grade_S")
        return "cmdExcluir";
    if (grade.startsWith("Grade_R"))
        return "cmdExcluir_" + grade.mid(6);
    return "cmdExcluir";
}

/// The grids of emitters and of pumps, and what a step takes of them.
QString gradeDe(Passo::Tipo tipo)
{
    return tipo == Passo::Emissor ? "GradeAspersor" : "Grade_Selecao";
}

} // namespace

void Cobertura::alcancar(const QWidget& janela)
{
    for (const QString& nome : alcancaveis<NumberField>(janela, camposNumericos(janela))) {
        naRodada.insert(nome);
        campos.insert(nome);
    }
    for (const QString& nome : alcancaveis<QComboBox>(janela, listas(janela)))
        if (janela.findChild<QComboBox*>(nome)->count() > 1)
            naRodada.insert(nome);
    for (const QString& nome : alcancaveis<QAbstractButton>(janela, opcoes(janela)))
        naRodada.insert(nome);
    for (const QString& nome : acoes(janela))
        naRodada.insert(nome);
    for (const QString& nome : botoes(janela))
        naRodada.insert(nome);
    for (const QString& nome : textos(janela))
        naRodada.insert(nome);
    if (!conexoes(janela).isEmpty())
        naRodada.insert("Toolbar1");
    for (const QString& nome : gradesComLinhas(janela))
        naRodada.insert(nome);
    alcancados |= naRodada;
}

void Cobertura::novaRodada()
{
    for (const QString& nome : std::as_const(naRodada))
        ++rodadasAlcancado[nome];
    naRodada.clear();
    ++rodadas;
}

QSet<QString> Cobertura::devidos()
{
    for (const QString& nome : std::as_const(naRodada))
        ++rodadasAlcancado[nome];
    naRodada.clear();
    QSet<QString> nomes;
    for (auto i = rodadasAlcancado.cbegin(); i != rodadasAlcancado.cend(); ++i)
        if (4 * i.value() >= rodadas)
            nomes.insert(i.key());
    return nomes;
}

QString Cobertura::relatorio() const
{
    QStringList linhas{QString("%1 runs").arg(rodadas)};
    for (auto i = classes.begin(); i != classes.end(); ++i)
        linhas << QString("  %1: %2 runs").arg(i.key()).arg(i.value());
    QStringList feitos = trabalhados.values();
    feitos.sort();
    linhas << QString("  worked (%1): %2").arg(feitos.size()).arg(feitos.join(' '));
    QStringList faltam;
    for (const QString& nome : alcancados - trabalhados)
        faltam << QString("%1 (in %2 runs)")
                      .arg(nome)
                      .arg(rodadasAlcancado.value(nome) + naRodada.contains(nome));
    faltam.sort();
    linhas << QString("  reached, never worked (%1): %2").arg(faltam.size()).arg(faltam.join(' '));
    return linhas.join('\n');
}

void Usuario::novasRespostas(quint64 semente)
{
    respostas.seed(semente * 15485863 + 17);
    respondidas.clear();
    aceitas.clear();
}

void Usuario::responder()
{
    dialogs.otherwise([this](QWidget& d) {
        if (auto* escolha = qobject_cast<QFileDialog*>(&d)) {
            mensagens << "[file dialog]";
            child<QLineEdit>(*escolha, "fileNameEdit")->setText(arquivoPedido);
            if (!arquivoPedido.isEmpty())
                static_cast<QDialog*>(escolha)->accept();
            arquivoPedido.clear();
            return;
        }
        if (auto* pedido = qobject_cast<QInputDialog*>(&d)) {
            // A figure of the service mode's tuning: one in range, at its edges, past them, or none.
            static const char* const respostas[]{"", "0", "1", "3", "7", "12", "2,5", "-1", "99999", "x"};
            mensagens << "[" + pedido->windowTitle().trimmed() + "]";
            pedido->setTextValue(QString::fromUtf8(respostas[sorteDialogo / 3 % std::size(respostas)]));
            pedido->accept();
            return;
        }
        if (auto* caixa = qobject_cast<QMessageBox*>(&d)) {
            mensagens << caixa->text();
            // Within a step, a design's save question is answered Yes one time in four (and its file dialog
            // cancelled), Cancel one in four; any other question that offers Cancel takes it one in four.
            const bool salvar =
                caixa->text().contains("Deseja salvar") || caixa->text().contains("Desea salvar");
            const quint64 resposta =
                emPasso && (salvar || caixa->button(QMessageBox::Cancel)) ? respostas() % 4 : 2;
            if (resposta == 1 && caixa->button(QMessageBox::Cancel)) {
                caixa->button(QMessageBox::Cancel)->click();
                return;
            }
            if (salvar && resposta == 0 && caixa->button(QMessageBox::Yes)) {
                caixa->button(QMessageBox::Yes)->click();
                return;
            }
            if (salvar && caixa->button(QMessageBox::No)) {
                caixa->button(QMessageBox::No)->click();
                return;
            }
            if (caixa->button(QMessageBox::Yes) && caixa->button(QMessageBox::No)) {
                if (!respondidas.contains(caixa->text()))
                    respondidas[caixa->text()] = respostas() % 2 == 0;
                const bool sim = respondidas.value(caixa->text());
                if (sim)
                    aceitas << caixa->text();
                caixa->button(sim ? QMessageBox::Yes : QMessageBox::No)->click();
                return;
            }
            confirm(d);
            return;
        }
        mensagens << "[" + d.objectName() + "]";
        if (d.objectName() == "SelecaoSetores") {
            const QStringList setores = entriesOf(d, "NumSetores");
            if (!emPasso || (!sorteDialogo && !setoresOferecidos))
                ++setoresOferecidos; // an opening's run, or a save's, takes the count proposed
            else
                // A step's run draws the count; one for which no pump is found is followed by another.
                choose(d, "NumSetores",
                       setores[static_cast<int>((sorteDialogo + setoresOferecidos++) % setores.size())]);
        }
        if (d.objectName() == "SALOCAL") {
            // The city register: a city of the user's, its name with letters that the database cannot hold.
            if (const QStringList estados = entriesOf(d, "G_ESTADO"); !estados.isEmpty())
                choose(d, "G_ESTADO", estados[static_cast<int>(sorteDialogo % estados.size())]);
            auto* nome = child<QLineEdit>(d, "G_Municipio");
            nome->setFocus();
            for (const QChar c : QString::fromUtf8("Vila Ñandú \u6771 %1").arg(sorteDialogo % 1000))
                QTest::sendKeyEvent(QTest::Click, nome, Qt::Key_unknown, QString(c), Qt::NoModifier);
            type(d, "G_Altitude", QString::number(sorteDialogo % 1500));
            type(d, "G_Temperatura", QString::number(15 + sorteDialogo % 20));
            click(d, "Command1");
            return;
        }
        if (d.objectName() == "Preenche_CON") {
            type(d, "V_Quantidade", QString::number(1 + sorteDialogo % 3));
            click(d, "B_OK");
            return;
        }
        confirm(d);
    });
}

QWidget& Usuario::abrir(const Desenho& desenho)
{
    return openDesign(desenho.tile, desenho.objeto);
}

namespace {

/// The entry of `lista` that holds one of `textos`, else one drawn.
QString entrada(std::mt19937_64& sorte, const QWidget& janela, const QString& lista,
                const QStringList& textos)
{
    const QStringList entradas = entriesOf(janela, lista);
    for (const QString& texto : textos)
        for (const QString& e : entradas)
            if (e.contains(texto, Qt::CaseInsensitive))
                return e;
    return entradas.value(sorteio(sorte, static_cast<int>(std::max<qsizetype>(1, entradas.size()))));
}

/// A figure between `de` and `ate` with up to `casas` decimals, as a user types it.
QString entre(std::mt19937_64& sorte, double de, double ate, int casas = 0)
{
    const double passo = std::pow(10.0, -casas);
    const int n = static_cast<int>(std::lround((ate - de) / passo));
    return QString::number(de + passo * sorteio(sorte, n + 1), 'f', casas).replace('.', ',');
}

} // namespace

QList<Passo> Usuario::concluir(quint64 semente, std::mt19937_64& sorte, QWidget& janela,
                               const Desenho& desenho, bool cadaUnidade)
{
    QList<Passo> passos;
    const auto digitar = [&](const QString& campo, const QString& figura) {
        passos << Passo{Passo::Digitar, campo, figura};
    };
    const auto escolher = [&](const QString& lista, const QString& texto) {
        passos << Passo{Passo::Escolher, lista, texto};
    };
    const auto conexao = [&](const char* botao) {
        const DescricaoConexao* d = descricaoConexao(botao);
        passos << Passo{Passo::Conexao, botao, d && d->pvc && chance(sorte, 50) ? "mnuPVC" : "mnuMetal",
                        static_cast<quint32>(1 + sorteio(sorte, 2))};
    };
    if (desenho.janela == Janela::Selecao) {
        // The duties of the sample's pumps, in each system and mode.
        const int caso = static_cast<int>(semente % 5);
        const QStringList sistemas = entriesOf(janela, "Sistema");
        const QStringList modos = entriesOf(janela, "Selecao");
        switch (caso) {
        case 0: { // a horizontal pump, its pipes described
            // Half of them pump another water, chosen after the heights were typed; leachate is lifted 3 m at
            // most.
            const bool outraAgua = chance(sorte, 50);
            const int agua = sorteio(sorte, 3);
            digitar("Vazao", entre(sorte, 8, 25, 1));
            digitar("AlturaS", entre(sorte, 1, outraAgua ? 2 : 5, 2));
            digitar("CompCanalizacao_S", entre(sorte, 3, 12, 1));
            conexao("Conexao_VPC");
            digitar("AlturaRecalque1", entre(sorte, 10, 30, 2));
            digitar("CompCanalizacao_R1", entre(sorte, 20, 80));
            conexao("Conexao_C90");
            if (outraAgua)
                escolher("Tipo_Agua", entriesOf(janela, "Tipo_Agua").value(agua));
            break;
        }
        case 1: // a submersible pump in a tank, three discharge stretches
            escolher("Sistema", sistemas.value(1));
            digitar("Vazao", entre(sorte, 4, 8, 1));
            digitar("AlturaRecalque2", entre(sorte, 6.5, 9, 1)); // lower heads are below the sample's pumps
            digitar("CompCanalizacao_R1", entre(sorte, 8, 15));
            conexao("Conexao_VRH");
            digitar("CompCanalizacao_R2", entre(sorte, 3, 8));
            conexao("Conexao_RGL");
            digitar("CompCanalizacao_R3", entre(sorte, 2, 5));
            break;
        case 2: // a well
            // A look at the horizontal pump first, whose figures the choice of the well then clears.
            if (chance(sorte, 30))
                digitar("Vazao", entre(sorte, 13, 16, 1));
            escolher("Sistema", sistemas.value(2));
            digitar("V_MTADA", entre(sorte, 20, 30, 1));
            digitar("Vazao_Poco", entre(sorte, 9, 12, 1));
            digitar("Vazao", entre(sorte, 7, 14, 1)); // at times above the well's
            digitar("AlturaRecalque1", entre(sorte, 30, 50, 1));
            digitar("CompCanalizacao_R1", entre(sorte, 40, 60));
            conexao("Conexao_VRV");
            digitar("CompCanalizacao_R2", entre(sorte, 10, 15));
            digitar("V_PP", entre(sorte, 55, 65, 1));
            digitar("V_PB", "50");
            digitar("V_NE", entre(sorte, 15, 22));
            digitar("V_ND", entre(sorte, 25, 32, 1));
            digitar("V_DIP", "152,4");
            break;
        case 3: // a horizontal pump by its heads
            escolher("Selecao", modos.value(1));
            digitar("Vazao", entre(sorte, 15, 25));
            digitar("A_M_S", entre(sorte, 1, 3, 2));
            digitar("A_M_T", entre(sorte, 25, 35, 1));
            break;
        default: // a submersible pump by its head
            escolher("Selecao", modos.value(1));
            escolher("Sistema", sistemas.value(1));
            digitar("Vazao", entre(sorte, 8, 12, 1));
            digitar("A_M_T", entre(sorte, 15, 25, 1));
        }
        passos << Passo{Passo::Calcular};
    } else if (desenho.janela == Janela::Gotejo) {
        // Half of the designs show their flows in another unit; no flow is typed. Where a test checks how
        // figures are written, the designs show their flows in each unit in turn, those saved as they were
        // finished too, so that the system's flow is written after conversions that leave tails.
        const QStringList unidades = entriesOf(janela, "cmbUnidades");
        const bool outra = chance(sorte, 50);
        const int sorteada = outra ? sorteio(sorte, 4) : 0;
        const int unidade = cadaUnidade ? static_cast<int>(semente * 3 / 2) : outra ? sorteada : 0;
        if (outra || cadaUnidade)
            escolher("cmbUnidades", unidades.value(unidade % static_cast<int>(unidades.size())));
        // Orchards of like depths and spacings.
        static const QStringList pomares[]{{"Abacate", "Aguacate"}, {"Citros", "Cítricos"}};
        escolher("Cultura", entrada(sorte, janela, "Cultura", pomares[sorteio(sorte, 2)]));
        digitar("DiamSombra", entre(sorte, 3, 4, 1));
        escolher("Solo", entriesOf(janela, "Solo").value(1));
        digitar("V_Largura", entre(sorte, 60, 150));
        digitar("V_Comprimento", entre(sorte, 100, 250));
        digitar("V_Distancia_Bomba_Area", entre(sorte, 20, 80));
        digitar("V_Cota_Max", entre(sorte, 2, 8, 1));
        digitar("V_Distancia_Bomba_Captacao", entre(sorte, 5, 15));
        digitar("V_Cota_Min", entre(sorte, 1, 3, 1));
        escolher("ASPERSOR", entrada(sorte, janela, "ASPERSOR", {"Linha 16/2"}));
        passos << Passo{Passo::Emissor, "GradeAspersor", {}, 2};
        digitar("Intervalo", "1");
        digitar("Aspersor_HorasDias", entre(sorte, 20, 22));
        passos << Passo{Passo::Calcular, {}, {}, static_cast<quint32>(1 + sorteio(sorte, 1000))};
        // A count taken at the notice that no pump serves the sectors leaves the pumps to the next run.
        passos << Passo{Passo::Calcular};
    } else {
        const bool micro = desenho.janela == Janela::Microaspersao;
        passos << Passo{Passo::Marcar, "Montagem_ESP"};
        digitar("NLL", QString::number((micro ? 2 : 1) + sorteio(sorte, micro ? 2 : 3)));
        // Field crops of like depths and coefficients.
        static const QStringList lavouras[]{
            {"Milho", "Maíz"}, {"Algodão", "Algodón"}, {"Girassol", "Girasol"}};
        escolher("Cultura", entrada(sorte, janela, "Cultura", lavouras[sorteio(sorte, 3)]));
        if (micro) {
            digitar("Diam_Copa", entre(sorte, 2, 4, 1));
            digitar("DistanciaEntreLinhas", entre(sorte, 3, 5, 1));
        }
        escolher("Solo", entriesOf(janela, "Solo").value(1 + sorteio(sorte, 2)));
        digitar("V_Largura",
                entre(sorte, micro ? 55 : 40, 90)); // a narrower micro field wants less than any pump
        digitar("V_Comprimento", entre(sorte, 60, 150));
        digitar("V_Distancia_Bomba_Area", entre(sorte, 20, 80));
        digitar("V_Cota_Max", entre(sorte, 3, 15, 1));
        digitar("V_Distancia_Bomba_Captacao", entre(sorte, 3, 10));
        digitar("V_Cota_Min", entre(sorte, 0, 3, 1));
        digitar("Aspersor_HorasDias", entre(sorte, 16, 22));
        const QString lista = micro ? "MICROASPERSOR" : "ASPERSOR";
        escolher(lista, entriesOf(janela, lista).value(0));
        passos << Passo{Passo::Emissor, "GradeAspersor", {}, static_cast<quint32>(sorteio(sorte, 2))};
        passos << Passo{Passo::Calcular};
    }
    passos << Passo{Passo::Bomba, "Grade_Selecao", {}, static_cast<quint32>(sorteio(sorte, 3))};
    if (chance(sorte, 30))
        passos << Passo{Passo::Bomba, "Grade_Selecao", {}, static_cast<quint32>(sorteio(sorte, 5))};
    return passos;
}

namespace {

/// One group of steps that work what a random step seldom reaches: the third stretch's gauge, material and
/// pressure unit (a system with three stretches), fittings grouped, a pipe's class (a PVC pipe), the conical
/// nozzle and the triangle layout, the ring or square ticked back (a model that offers them), the
/// micro-sprinkler and the sprinkler or mini-gun (offered in their own systems only), the flow's decimals, a
/// stretch's available pressure (on every stretch but the suction), the lock of the gauges, a dripper with
/// its spacing, the drip sectors changed, its pipe and emitter editors, the help buttons and the crop editor.
QList<Passo> raros(std::mt19937_64& sorte, const QWidget& janela, const Desenho& desenho)
{
    const quint32 s = static_cast<quint32>(sorte());
    QList<QList<Passo>> grupos;
    switch (desenho.janela) {
    case Janela::Selecao: {
        // Two curves put into a stretch, whose page its length's field turns to, and grouped.
        const QString trecho = QStringList{"S", "R1", "R2", "R3"}[static_cast<int>(s % 4)];
        grupos = {{{Passo::Escolher, "Bitola_R3", {}, s},
                   {Passo::Escolher, "TipoMaterial_Tubos_R3", {}, s / 3},
                   {Passo::Escolher, "UnidadePressao2", {}, s / 5}},
                  {{Passo::Digitar, "CompCanalizacao_" + trecho, entre(sorte, 10, 40)},
                   {Passo::Conexao, "Conexao_C90", "mnuMetal", 1},
                   {Passo::Conexao, "Conexao_C90", "mnuMetal", 1},
                   {Passo::Botao, "cmdAgrupar_" + trecho}},
                  {{Passo::Botao, "Cadastrar"}, {Passo::Botao, "cmdDELMUN"}}};
        break;
    }
    case Janela::Aspersao:
    case Janela::Microaspersao:
        grupos = {
            {{Passo::Escolher, "cmbMaterial", entrada(sorte, janela, "cmbMaterial", {"PVC"})},
             {Passo::Escolher, "cmbPN", {}, s}},
            // A model that offers the conical nozzle and the triangle, each option ticked, and one of the
            // first two ticked back, before an emitter is taken.
            {{Passo::Escolher, "ASPERSOR", entrada(sorte, janela, "ASPERSOR", {"AG-30", "OR-55", "MC-100"})},
             {Passo::Marcar, s % 2 ? "Op_Triangulo" : "Op_Conico"},
             {Passo::Marcar, s % 2 ? "Op_Conico" : "Op_Triangulo"},
             {Passo::Marcar, s % 3 ? "Op_Quadrado" : "Op_Anel"},
             {Passo::Emissor, "GradeAspersor", {}, s}},
            {{Passo::Menu, "mnuMicro"},
             {Passo::Menu, "mnuMicroAspersor"},
             {Passo::Digitar, "Diam_Copa", entre(sorte, 2, 4, 1)},
             {Passo::Escolher, "MICROASPERSOR", {}, s},
             {Passo::Emissor, "GradeAspersor", {}, s}},
            {{Passo::Menu, "mnuConvencional"},
             {Passo::Menu, s % 3 ? "mnuAspersor" : "mnuMiniCanhao"},
             {Passo::Escolher, "ASPERSOR", {}, s},
             {Passo::Emissor, "GradeAspersor", {}, s}},
            {{Passo::Botao, "UpDown1Acima"},
             {Passo::Digitar, "Pressao_DISP", entre(sorte, 0, 20, 1)},
             {Passo::Escolher, "UnidadePressao", {}, s}},
            {{Passo::Escolher, "REL_CONEXOES_IR", {}, s},
             {Passo::Botao, "cmdIncluir"},
             {Passo::Botao, "Editar_ASP_MICRO"}},
            {{Passo::Marcar, "B_ONOFF"}},
            {{Passo::Botao, "cmdAumentar"}, {Passo::Botao, "cmdAumentar"}, {Passo::Botao, "cmdDiminuir"}},
            {{Passo::Botao, "cmdAjudaVIB"},
             {Passo::Botao, "cmdAjudaDA"},
             {Passo::Botao, "cmdAjudaCC"},
             {Passo::Botao, "cmdAjudaPM"},
             {Passo::Botao, "Cultura_Novo"}}};
        break;
    case Janela::Gotejo:
        grupos = {
            {{Passo::Escolher, "TIPO_GOTEJADOR", entriesOf(janela, "TIPO_GOTEJADOR").value(0)},
             {Passo::Escolher, "Gotejador", {}, s},
             {Passo::Digitar, "Espacamento_GOT", entre(sorte, 0.2, 1.5, 2)}},
            {{Passo::Marcar, "B_ONOFF"}},
            {{Passo::Botao, "cmdAumentar"}, {Passo::Botao, "cmdAumentar"}, {Passo::Botao, "cmdDiminuir"}},
            {{Passo::Botao, "Alterar_NS"}, {Passo::Botao, "cmdAlterar_diam"}},
            {{Passo::Escolher, "TIPO_GOTEJADOR", entriesOf(janela, "TIPO_GOTEJADOR").value(0)},
             {Passo::Escolher, "Gotejador", {}, s},
             {Passo::Botao, "Editar_GOT"},
             {Passo::Botao, "Novo_Tubo_GOT"}}};
        break;
    }
    return grupos.value(sorteio(sorte, static_cast<int>(grupos.size())));
}

} // namespace

Plano Usuario::planejar(quint64 semente, quint64 sal, QWidget& janela, const Desenho& desenho, int passosMin,
                        int passosMax, bool calcula)
{
    std::mt19937_64 sorte(semente * 7919 + static_cast<quint64>(desenho.janela) + sal * 104729);
    Plano plano;
    plano.semente = semente;
    const QStringList todasListas = listas(janela);
    const auto escolher = [&](const QString& lista, int porcento) {
        if (todasListas.contains(lista) && chance(sorte, porcento))
            plano.passos << Passo{Passo::Escolher, lista, {}, static_cast<quint32>(sorte())};
    };
    // Two runs of three finish a design first, and one in ten saves it as it was finished.
    const bool salvaConcluido = semente % 10 == 1;
    plano.conclui = semente % 3 != 0 || salvaConcluido;
    if (plano.conclui) {
        plano.passos = concluir(semente, sorte, janela, desenho, sal == 2);
        plano.passosConclusao = static_cast<int>(plano.passos.size());
    } else {
        // The units, the system and the mode, the crop and the soil first, most often.
        for (const char* unidade : {"cmbUnidades", "cmbUnidadeAltura", "Temperatura"})
            escolher(unidade, 60);
        if (desenho.janela == Janela::Selecao) {
            escolher("Sistema", 70);
            escolher("Selecao", 50);
        } else {
            escolher("TipoIR", 40);
            escolher("Cultura", 80);
            escolher("Solo", 80);
        }
    }
    // One finished design in two is saved after a few steps, most as it was finished.
    const int passos = salvaConcluido                 ? 0
                       : plano.conclui && semente % 2 ? sorteio(sorte, 3)
                                                      : passosMin + sorteio(sorte, passosMax - passosMin + 1);
    bool calculou = plano.conclui;
    for (int i = 0; i < passos; ++i) {
        const int tipo = sorteio(sorte, 100);
        const quint32 sorteDoPasso = static_cast<quint32>(sorte());
        // A button one step in ten, so that a set of a hundred seeds presses each one that its runs reach.
        if (tipo < 40)
            plano.passos << Passo{Passo::Digitar, {}, {}, sorteDoPasso};
        else if (tipo < 43)
            plano.passos << Passo{Passo::Escrever, {}, {}, sorteDoPasso};
        else if (tipo < 53)
            plano.passos << Passo{Passo::Botao, {}, {}, sorteDoPasso};
        else if (tipo < 69)
            plano.passos << Passo{Passo::Escolher, {}, {}, sorteDoPasso};
        else if (tipo < 72)
            plano.passos << Passo{Passo::Celula, {}, {}, sorteDoPasso};
        else if (tipo < 80)
            plano.passos << Passo{Passo::Marcar, {}, {}, sorteDoPasso};
        else if (tipo < 85)
            plano.passos << Passo{Passo::Menu, {}, {}, sorteDoPasso};
        else if (tipo < 89)
            plano.passos << Passo{Passo::Conexao, {}, {}, sorteDoPasso};
        else if (tipo < 93)
            plano.passos << Passo{Passo::Emissor, {}, {}, sorteDoPasso};
        else if (tipo < 96)
            plano.passos << Passo{Passo::Bomba, {}, {}, sorteDoPasso};
        else if (calcula) {
            plano.passos << Passo{Passo::Calcular};
            calculou = true;
        } else {
            plano.passos << Passo{Passo::Digitar, {}, {}, sorteDoPasso};
        }
    }
    // A design that was calculated ends calculated (most often), so that what it shows is what its
    // inputs give; some are saved after a change, or after a run that stopped.
    // Controls that the random steps seldom find in a state where they work: half of the finished designs
    // work one group of them last, drawn from a source of their own so that the rest of the plan stays as
    // the seed draws it.
    std::mt19937_64 rara(semente * 6007 + static_cast<quint64>(desenho.janela) + sal * 31);
    if (plano.conclui && chance(rara, 50))
        plano.passos << raros(rara, janela, desenho);
    // A unit changed once the figures are typed. A height unit in the drip window starts a new design.
    QStringList unidades;
    for (const char* lista : {"cmbUnidades", "cmbUnidadeAltura", "Temperatura", "CmdUN_PSR"})
        if (todasListas.contains(lista) &&
            (desenho.janela != Janela::Gotejo || QString(lista) != "cmbUnidadeAltura"))
            unidades << lista;
    if (!unidades.isEmpty() && chance(rara, 40))
        plano.passos << Passo{Passo::Escolher, unidades[sorteio(rara, static_cast<int>(unidades.size()))],
                              "*", static_cast<quint32>(rara())};
    if (calcula && (calculou ? chance(sorte, 80) : chance(sorte, 50))) {
        // An emitter taken again for the last run, which the steps before may have dropped.
        if (desenho.janela != Janela::Selecao && chance(rara, 40))
            plano.passos << Passo{Passo::Emissor, "GradeAspersor", {}, static_cast<quint32>(rara())};
        plano.passos << Passo{Passo::Calcular};
        // Most often a designer who runs the design last takes a pump of its list before saving it.
        if (chance(rara, 90))
            plano.passos << Passo{Passo::Bomba, "Grade_Selecao", {}, static_cast<quint32>(rara())};
    }
    for (qsizetype i = 0; i < plano.passos.size(); ++i)
        plano.passos[i].numero = static_cast<int>(i + 1);
    return plano;
}

namespace {

/// The kinds that a step drawn is tried as, its own first.
QList<Passo::Tipo> tiposTentados(Passo::Tipo proprio, quint32 sorte)
{
    QList<Passo::Tipo> tipos{Passo::Digitar, Passo::Escolher, Passo::Marcar, Passo::Menu,     Passo::Conexao,
                             Passo::Emissor, Passo::Bomba,    Passo::Botao,  Passo::Escrever, Passo::Celula};
    tipos.removeOne(proprio);
    std::mt19937_64 outra(sorte);
    std::shuffle(tipos.begin(), tipos.end(), outra);
    tipos.prepend(proprio);
    return tipos;
}

} // namespace

Efeito Usuario::executar(QWidget& janela, const Desenho& desenho, Passo& passo)
{
    Efeito efeito;
    mensagens.clear();
    passo.feito = false;
    sorteDialogo = passo.sorte;
    setoresOferecidos = 0;
    emPasso = true;
    const auto fimDoPasso = qScopeGuard([this] { emPasso = false; });
    if (cobertura)
        cobertura->alcancar(janela);
    if (passo.controle.isEmpty() && passo.tipo != Passo::Calcular) {
        // A drawn step: the first kind that finds something to do here.
        for (const Passo::Tipo tipo : tiposTentados(passo.tipo, passo.sorte)) {
            QStringList nomes;
            switch (tipo) {
            case Passo::Digitar:
                nomes = alcancaveis<NumberField>(janela, camposNumericos(janela));
                break;
            case Passo::Escolher:
                for (const QString& nome : alcancaveis<QComboBox>(janela, listas(janela)))
                    if (janela.findChild<QComboBox*>(nome)->count() > 0)
                        nomes << nome;
                break;
            case Passo::Marcar:
                nomes = alcancaveis<QAbstractButton>(janela, opcoes(janela));
                break;
            case Passo::Menu:
                nomes = acoes(janela);
                // In service mode one menu step in two tunes the selection.
                if (const QStringList ajustes = entradasDeServico(janela);
                    servico && !ajustes.isEmpty() && passo.sorte / 7 % 2 == 0)
                    nomes = ajustes;
                break;
            case Passo::Conexao:
                nomes = conexoes(janela);
                break;
            case Passo::Botao:
                nomes = botoes(janela);
                break;
            case Passo::Escrever:
                nomes = textos(janela);
                break;
            case Passo::Emissor:
            case Passo::Bomba:
                if (const auto* grade = janela.findChild<QTableView*>(gradeDe(tipo));
                    grade && alcancavel(janela, *grade) && grade->model() && grade->model()->rowCount() > 0)
                    nomes << gradeDe(tipo);
                break;
            case Passo::Celula:
                nomes = gradesComLinhas(janela);
                break;
            case Passo::Calcular:
                break;
            }
            if (nomes.isEmpty())
                continue;
            passo.tipo = tipo;
            passo.controle = nomes[static_cast<int>(passo.sorte % nomes.size())];
            if (tipo == Passo::Digitar) {
                std::mt19937_64 sorte(passo.sorte);
                passo.texto = figura(sorte, *janela.findChild<NumberField*>(passo.controle));
                // One field in four is left by Tab, by a click elsewhere, or not left at all; one in twenty
                // is emptied, and one in twenty gets a letter among its digits, which its keys drop.
                const quint32 jeito = passo.sorte / 13;
                passo.saida = jeito % 8 == 0   ? Passo::Tab
                              : jeito % 8 == 1 ? Passo::Clique
                              : jeito % 8 == 2 ? Passo::Pendente
                                               : Passo::Enter;
                if (jeito / 8 % 20 == 0)
                    passo.texto.clear();
                else if (jeito / 8 % 20 == 1)
                    passo.texto.insert(static_cast<int>(passo.texto.size() / 2), 'a');
            }
            if (tipo == Passo::Escrever)
                passo.texto = texto(passo.sorte / 7);
            if (tipo == Passo::Conexao) {
                const DescricaoConexao* d = descricaoConexao(passo.controle);
                passo.texto = d && d->pvc && passo.sorte % 2 ? "mnuPVC" : "mnuMetal";
                passo.sorte = 1 + passo.sorte % 3;
            }
            break;
        }
        if (passo.controle.isEmpty())
            return efeito;
    }
    try {
        // The available pressure is greyed while the pipe page shows the suction: the user turns to the
        // delivery lines first.
        if ((passo.controle == "Pressao_DISP" || passo.controle == "UnidadePressao") &&
            janela.findChild<QTabWidget*>("Tab_SUC_REC")) {
            turnTabsTo(janela, "Tab_SUC_REC");
            turnTab(janela, "Tab_SUC_REC", 1);
        }
        switch (passo.tipo) {
        case Passo::Digitar: {
            turnTabsTo(janela, passo.controle);
            efeito.antes = textOf(janela, passo.controle);
            digitar(janela, passo.controle, passo.texto, passo.saida);
            efeito.mostrado = textOf(janela, passo.controle);
            efeito.pendente = passo.saida == Passo::Pendente;
            break;
        }
        case Passo::Escolher: {
            turnTabsTo(janela, passo.controle);
            const QStringList entradas = entriesOf(janela, passo.controle);
            if (entradas.isEmpty())
                return efeito;
            const auto* lista = janela.findChild<QComboBox*>(passo.controle);
            if (passo.texto == "*") // another entry than the one in force
                for (qsizetype i = 0; i < entradas.size(); ++i) {
                    passo.texto = entradas[static_cast<int>((passo.sorte + i) % entradas.size())];
                    if (!lista || lista->currentText().trimmed() != passo.texto.trimmed())
                        break;
                }
            if (passo.texto.isEmpty())
                passo.texto = entradas[static_cast<int>(passo.sorte % entradas.size())];
            // Choosing the entry in force changes nothing.
            // A city or its evapotranspiration chosen again puts the row's figures back over typed ones; a
            // fitting taken again starts a new row of it, of one piece.
            static const QStringList repoem{"V_Municipio", "V_MunicipioIR", "cmdEvapo", "REL_CONEXOES_IR"};
            const bool emVigor = lista && lista->currentText().trimmed() == passo.texto.trimmed() &&
                                 !repoem.contains(passo.controle);
            efeito.emVigor = lista && lista->currentText().trimmed() == passo.texto.trimmed();
            // The click on the list takes the focus first, which ends an edit left pending.
            if (emVigor && lista) {
                const_cast<QComboBox*>(lista)->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
            }
            const Snapshot antes = emVigor ? snapshotOf(janela) : Snapshot();
            choose(janela, passo.controle, passo.texto);
            if (emVigor)
                for (const QString& d : differences(antes, snapshotOf(janela)))
                    efeito.mudancas << "choosing the entry in force of " + passo.controle + " changed " + d;
            break;
        }
        case Passo::Marcar:
            turnTabsTo(janela, passo.controle);
            click(janela, passo.controle);
            break;
        case Passo::Menu:
            if (entradasDeServico(janela).contains(passo.controle)) {
                // The tuning menu is the selection button's, opened by a right click.
                auto* selecionar = child<QAbstractButton>(janela, "cmdSelecionar");
                dialogs.expectMenu(passo.controle);
                const QPoint centro = selecionar->rect().center();
                QContextMenuEvent clique(QContextMenuEvent::Mouse, centro, selecionar->mapToGlobal(centro));
                QApplication::sendEvent(selecionar, &clique);
                if (!QTest::qWaitFor([&] { return dialogs.allSeen(); }, 2000)) {
                    dialogs.forgetExpected();
                    throw std::runtime_error("no tuning menu");
                }
            } else {
                trigger(janela, passo.controle);
            }
            break;
        case Passo::Botao:
            turnTabsTo(janela, passo.controle);
            click(janela, passo.controle);
            break;
        case Passo::Escrever: {
            turnTabsTo(janela, passo.controle);
            auto* campo = child<QLineEdit>(janela, passo.controle);
            QTest::mouseClick(campo, Qt::LeftButton);
            campo->selectAll();
            QTest::keyClick(campo, Qt::Key_Backspace);
            for (const QChar c : passo.texto)
                QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::keyClick(campo, Qt::Key_Tab);
            efeito.mostrado = campo->text();
            break;
        }
        case Passo::Conexao:
            turnTabsTo(janela, passo.controle);
            // A greyed one shows no menu to expect.
            if (const auto* botao = janela.findChild<QAbstractButton*>(passo.controle);
                !botao || !botao->isVisible() || !botao->isEnabled())
                throw std::runtime_error(passo.controle.toStdString() + " is hidden or disabled");
            dialogs.expectMenu(passo.texto);
            click(janela, passo.controle);
            if (!dialogs.allSeen())
                throw std::runtime_error("no menu of materials");
            break;
        case Passo::Emissor:
        case Passo::Bomba: {
            turnTabsTo(janela, passo.controle);
            const QList<QStringList> linhas = cellsOf(janela, passo.controle);
            if (linhas.isEmpty())
                return efeito;
            const int linha = static_cast<int>(passo.sorte % linhas.size());
            if (passo.tipo == Passo::Bomba && desenho.janela == Janela::Selecao && passo.sorte / 5 % 4 == 3) {
                // The row's menu: its data sheet or its curve sheet.
                auto* grade = child<QTableView>(janela, passo.controle);
                grade->setCurrentIndex(grade->model()->index(linha, 1));
                emit grade->customContextMenuRequested(
                    grade->visualRect(grade->model()->index(linha, 1)).center());
                // The data sheets are offered at 60 Hz only.
                const auto* ficha = janela.findChild<QAction*>("mnuVCTecnico");
                const QString comando =
                    passo.sorte / 20 % 2 || !ficha || !ficha->isVisible() ? "mnuCurva" : "mnuVCTecnico";
                dialogs.expectMenu(comando);
                if (!QTest::qWaitFor([&] { return dialogs.allSeen(); }, 2000)) {
                    dialogs.forgetExpected();
                    throw std::runtime_error("no menu of the row");
                }
                if (cobertura)
                    cobertura->trabalhados.insert(comando);
            } else if (passo.tipo == Passo::Bomba && desenho.janela == Janela::Selecao)
                doubleClickCell(janela, passo.controle, linha, 1);
            else if (passo.tipo == Passo::Bomba)
                clickCell(janela, passo.controle, linha, 1);
            else
                doubleClickCell(janela, passo.controle, linha, desenho.janela == Janela::Gotejo ? 0 : 1);
            break;
        }
        case Passo::Celula: {
            turnTabsTo(janela, passo.controle);
            const QList<QStringList> linhas = cellsOf(janela, passo.controle);
            if (linhas.isEmpty())
                return efeito;
            const int linha = static_cast<int>(passo.sorte % linhas.size());
            if (passo.controle == "Grade_MAT_DIA") {
                doubleClickCell(janela, passo.controle, linha, 1);
                break;
            }
            clickCell(janela, passo.controle, linha, 1);
            // One marked row in two is deleted at once.
            if (passo.sorte / 7 % 2 == 0)
                if (const auto* excluir = janela.findChild<QAbstractButton*>(excluirDe(passo.controle));
                    excluir && alcancavel(janela, *excluir)) {
                    click(janela, excluirDe(passo.controle));
                    if (cobertura)
                        cobertura->trabalhados.insert(excluirDe(passo.controle));
                }
            break;
        }
        case Passo::Calcular:
            calcular(janela, desenho);
            break;
        }
        efeito.feito = true;
    } catch (const std::exception& motivo) {
        if (rastrear())
            std::cerr << "    skipped: " << motivo.what() << '\n';
    }
    passo.feito = efeito.feito;
    sorteDialogo = 0;
    setoresOferecidos = 0;
    if (cobertura && efeito.feito && passo.tipo != Passo::Calcular)
        cobertura->trabalhados.insert(passo.tipo == Passo::Conexao ? QString("Toolbar1") : passo.controle);
    if (cobertura && efeito.feito && passo.tipo == Passo::Calcular)
        cobertura->trabalhados.insert(desenho.janela == Janela::Selecao ? "cmdSelecionar" : "CMDPROJETO");
    efeito.mensagens = mensagens;
    if (rastrear()) {
        std::cerr << "  " << passo.descricao().toStdString();
        if (passo.tipo == Passo::Digitar)
            std::cerr << " -> \"" << efeito.mostrado.toStdString() << '"';
        for (const QString& m : efeito.mensagens)
            std::cerr << "\n    message: " << m.simplified().toStdString();
        std::cerr << '\n';
    }
    return efeito;
}

void Usuario::digitar(QWidget& janela, const QString& campo, const QString& texto, Passo::Saida saida)
{
    auto* linha = janela.findChild<QLineEdit*>(campo);
    if (linha && linha->isVisible() && linha->isEnabled()) {
        QTest::mouseClick(linha, Qt::LeftButton);
        QApplication::processEvents();
    }
    if (saida == Passo::Enter || !linha || !linha->isVisible() || !linha->isEnabled())
        return type(janela, campo, texto);
    const QPointer<QLineEdit> campoVivo(linha);
    linha->setFocus();
    linha->selectAll();
    QTest::keyClick(linha, Qt::Key_Backspace);
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, linha, Qt::Key_unknown, QString(c), Qt::NoModifier);
    if (saida == Passo::Tab && campoVivo) {
        QTest::keyClick(linha, Qt::Key_Tab);
    } else if (saida == Passo::Clique && campoVivo) {
        // Into another field of the page shown, or the window where there is none.
        QWidget* outro = &janela;
        for (NumberField* f : janela.findChildren<NumberField*>())
            if (f != linha && f->isVisible() && f->isEnabled() && !f->isReadOnly()) {
                outro = f;
                break;
            }
        QTest::mouseClick(outro, Qt::LeftButton);
        if (outro == &janela)
            janela.setFocus(Qt::MouseFocusReason);
    }
    QApplication::processEvents();
}

void Usuario::calcular(QWidget& janela, const Desenho& desenho)
{
    click(janela, desenho.janela == Janela::Selecao ? "cmdSelecionar" : "CMDPROJETO");
}

bool Usuario::salvar(QWidget& janela, const QString& arquivo, const QByteArray& antigo)
{
    QFile::remove(arquivo);
    if (!antigo.isEmpty()) {
        QFile velho(arquivo);
        if (!velho.open(QIODevice::WriteOnly) || velho.write(antigo) != antigo.size())
            throw std::runtime_error("the old file could not be written");
    }
    arquivoPedido = arquivo;
    click(janela, "cmdSalvar");
    arquivoPedido.clear();
    QFile escrito(arquivo);
    return escrito.open(QIODevice::ReadOnly) && (antigo.isEmpty() || escrito.readAll() != antigo);
}

void Usuario::abrirArquivo(QWidget& janela, const QString& arquivo)
{
    setoresOferecidos = 0;
    arquivoPedido = arquivo;
    click(janela, "cmdAbrir");
    arquivoPedido.clear();
}

} // namespace zirn::test::propriedades
