#include "property/passos.h"

#include "frame/number_field.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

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
    }
    return {};
}

QString Passo::codigo() const
{
    switch (tipo) {
    case Digitar:
        return "type|" + controle + '|' + texto;
    case Escolher:
        return "choose|" + controle + '|' + texto;
    case Marcar:
        return "click|" + controle;
    case Emissor:
        return QString("take|%1|%2").arg(controle).arg(sorte);
    case Calcular:
        return "calculate";
    }
    return {};
}

QList<Passo> passosDe(const QString& codigos)
{
    QList<Passo> passos;
    for (const QString& codigo : codigos.split(';', Qt::SkipEmptyParts)) {
        const QStringList partes = codigo.split('|');
        const QString tipo = partes.value(0).trimmed();
        Passo passo{tipo == "type"     ? Passo::Digitar
                    : tipo == "choose" ? Passo::Escolher
                    : tipo == "click"  ? Passo::Marcar
                    : tipo == "take"   ? Passo::Emissor
                                       : Passo::Calcular,
                    partes.value(1), partes.value(2)};
        if (passo.tipo == Passo::Emissor)
            passo.sorte = partes.value(2).toUInt();
        passo.numero = static_cast<int>(passos.size() + 1);
        passos << passo;
    }
    return passos;
}

QString Plano::descricao() const
{
    QStringList linhas{QString("seed %1, %2").arg(semente).arg(idioma == Idioma::Espanhol ? "es" : "pt")};
    for (qsizetype i = 0; i < passos.size(); ++i)
        linhas << QString("  %1. %2").arg(passos[i].numero).arg(passos[i].descricao());
    return linhas.join('\n');
}

QList<quint64> sementes(int padrao)
{
    if (const QByteArray uma = qgetenv("PROPERTY_SEED"); !uma.isEmpty())
        return {uma.toULongLong()};
    const QByteArray quantas = qgetenv("PROPERTY_SEEDS");
    const int n = quantas.isEmpty() ? padrao : quantas.toInt();
    QList<quint64> lista;
    for (int i = 1; i <= n; ++i)
        lista << static_cast<quint64>(i);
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

QString figura(std::mt19937_64& sorte, const NumberField& campo)
{
    const NumberField::Options& o = campo.options();
    const bool inteiro = o.keys == NumberField::Keys::Integer;
    const int casas = inteiro ? 0 : std::min({o.maxDecimals, o.shownDecimals, 6});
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
    if (!controle.isEnabled())
        return false;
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

QStringList opcoes(const QWidget& janela)
{
    QStringList nomes;
    for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>())
        if ((qobject_cast<const QRadioButton*>(botao) || qobject_cast<const QCheckBox*>(botao)) &&
            !botao->objectName().isEmpty() && !nomes.contains(botao->objectName()))
            nomes << botao->objectName();
    return nomes;
}

} // namespace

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
        if (auto* caixa = qobject_cast<QMessageBox*>(&d)) {
            mensagens << caixa->text();
            if ((caixa->text().contains("Deseja salvar") || caixa->text().contains("Desea salvar")) &&
                caixa->button(QMessageBox::No)) {
                caixa->button(QMessageBox::No)->click();
                return;
            }
            confirm(d);
            return;
        }
        mensagens << "[" + d.objectName() + "]";
        if (d.objectName() == "SelecaoSetores")
            choose(d, "NumSetores", entriesOf(d, "NumSetores").last());
        confirm(d);
    });
}

QWidget& Usuario::abrir(const Desenho& desenho)
{
    return openDesign(desenho.tile, desenho.objeto);
}

Plano Usuario::planejar(quint64 semente, QWidget& janela, const Desenho& desenho, int passosMin,
                        int passosMax, bool calcula)
{
    std::mt19937_64 sorte(semente * 7919 + static_cast<quint64>(desenho.janela));
    sorte.discard(1); // the language was drawn from the seed alone
    Plano plano;
    plano.semente = semente;
    const QStringList campos = camposNumericos(janela);
    const QStringList todasListas = listas(janela);
    const QStringList todasOpcoes = opcoes(janela);
    const auto escolher = [&](const QString& lista, int porcento) {
        if (todasListas.contains(lista) && chance(sorte, porcento))
            plano.passos << Passo{Passo::Escolher, lista, {}, static_cast<quint32>(sorte())};
    };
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
    const bool gotejo = desenho.janela == Janela::Gotejo;
    const int passos = passosMin + sorteio(sorte, passosMax - passosMin + 1);
    bool calculou = false;
    for (int i = 0; i < passos; ++i) {
        const int tipo = sorteio(sorte, 100);
        if (tipo < 60 && !campos.isEmpty())
            plano.passos << Passo{Passo::Digitar, {}, {}, static_cast<quint32>(sorte())};
        else if (tipo < 82)
            plano.passos << Passo{Passo::Escolher, {}, {}, static_cast<quint32>(sorte())};
        else if (tipo < 88 && !todasOpcoes.isEmpty())
            plano.passos << Passo{Passo::Marcar, {}, {}, static_cast<quint32>(sorte())};
        else if (tipo < 95 && desenho.janela != Janela::Selecao) {
            if (gotejo)
                escolher("TIPO_GOTEJADOR", 30);
            plano.passos << Passo{Passo::Emissor, "GradeAspersor", {}, static_cast<quint32>(sorte())};
        } else if (calcula) {
            plano.passos << Passo{Passo::Calcular};
            calculou = true;
        }
    }
    // A design that was calculated ends calculated, so that what it shows is what its inputs give.
    if (calcula && (calculou || chance(sorte, 50)))
        plano.passos << Passo{Passo::Calcular};
    for (qsizetype i = 0; i < plano.passos.size(); ++i)
        plano.passos[i].numero = static_cast<int>(i + 1);
    return plano;
}

Efeito Usuario::executar(QWidget& janela, const Desenho& desenho, Passo& passo)
{
    Efeito efeito;
    mensagens.clear();
    if (passo.controle.isEmpty() && passo.tipo != Passo::Calcular) {
        const QStringList nomes =
            passo.tipo == Passo::Digitar    ? alcancaveis<NumberField>(janela, camposNumericos(janela))
            : passo.tipo == Passo::Escolher ? alcancaveis<QComboBox>(janela, listas(janela))
                                            : alcancaveis<QAbstractButton>(janela, opcoes(janela));
        if (nomes.isEmpty())
            return efeito;
        passo.controle = nomes[static_cast<int>(passo.sorte % nomes.size())];
        if (passo.tipo == Passo::Digitar) {
            std::mt19937_64 sorte(passo.sorte);
            passo.texto = figura(sorte, *janela.findChild<NumberField*>(passo.controle));
        }
    }
    try {
        switch (passo.tipo) {
        case Passo::Digitar: {
            turnTabsTo(janela, passo.controle);
            type(janela, passo.controle, passo.texto);
            efeito.mostrado = textOf(janela, passo.controle);
            break;
        }
        case Passo::Escolher: {
            turnTabsTo(janela, passo.controle);
            const QStringList entradas = entriesOf(janela, passo.controle);
            if (entradas.isEmpty())
                return efeito;
            if (passo.texto.isEmpty())
                passo.texto = entradas[static_cast<int>(passo.sorte % entradas.size())];
            choose(janela, passo.controle, passo.texto);
            break;
        }
        case Passo::Marcar:
            turnTabsTo(janela, passo.controle);
            click(janela, passo.controle);
            break;
        case Passo::Emissor: {
            turnTabsTo(janela, passo.controle);
            const QList<QStringList> linhas = cellsOf(janela, passo.controle);
            if (linhas.isEmpty())
                return efeito;
            doubleClickCell(janela, passo.controle, static_cast<int>(passo.sorte % linhas.size()),
                            desenho.janela == Janela::Gotejo ? 0 : 1);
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

void Usuario::calcular(QWidget& janela, const Desenho& desenho)
{
    click(janela, desenho.janela == Janela::Selecao ? "cmdSelecionar" : "CMDPROJETO");
}

bool Usuario::salvar(QWidget& janela, const QString& arquivo)
{
    QFile::remove(arquivo);
    arquivoPedido = arquivo;
    click(janela, "cmdSalvar");
    arquivoPedido.clear();
    return QFile::exists(arquivo);
}

void Usuario::abrirArquivo(QWidget& janela, const QString& arquivo)
{
    arquivoPedido = arquivo;
    click(janela, "cmdAbrir");
    arquivoPedido.clear();
}

} // namespace zirn::test::propriedades
