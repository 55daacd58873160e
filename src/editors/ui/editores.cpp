/*
 * Builds one modal editor window for the rows of a catalogue table, whatever the record type, from
 * the controls listed in `descricao<R>()`. The public functions load the catalogue, construct an
 * `Editor<R>` and hand it to `abrir`, which waits for it to close and turns its state into a
 * `Desfecho`. Inside, `montar` creates the widgets, `mostrar` fills them from a record and
 * `coletar` reads them back on saving. Numbers live apart from their boxes: `Numero::base` holds
 * the value to store, the box shows it in the chosen unit. Changes and deletions pass through
 * `conferir`, which notices rows altered elsewhere.
 */
#include "editors/ui/editores.h"

#include "base/line_file.h"
#include "base/numbers.h"
#include "base/rounding.h"
#include "frame/choice.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/number_field.h"
#include "frame/text_field.h"
#include "frame/texts.h"
#include "frame/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUrl>

#include <cmath>
#include <map>
#include <numeric>

namespace zirn::editores {

namespace {

constexpr Texto gravar{"&Gravar", "&Grabar"};
constexpr Texto recuperar{"&Recuperar Banco de Dados Original", "&Recuperar Banco de Datos Original"};
constexpr Texto duplicar = same("&Duplicar");
constexpr Texto excluir = same("&Excluir");
constexpr Texto tituloExcluir = same("Excluir");
constexpr Texto confirmarExclusao{"Os dados serão perdidos. Deseja continuar?",
                                  "Los datos serán perdidos. ¿Desea continuar?"};
constexpr Texto cliqueNaGrade{"Clique na grade para selecionar o Gotejador desejado",
                              "Clique en la grada para seleccionar el Gotero deseado"};
constexpr Texto editar{"Editar ", "Editar "};
constexpr Texto registroAusente{"O registro escolhido não está mais no catálogo.",
                                "El registro elegido ya no está en el catálogo."};
constexpr Texto tituloRegistroMudado{"Registro alterado", "Registro modificado"};
/// A row whose figures read alike, but one of whose terms is no longer one the program knows.
constexpr Texto registroMudadoSemCampos{
    "Outra janela ou outro programa alterou este registro no Banco de Dados depois que o editor o abriu: "
    "agora ele é %1 (%2).",
    "Otra ventana u otro programa modificó este registro en el Banco de Datos después de que el editor lo "
    "abrió: ahora es %1 (%2)."};
constexpr Texto registroMudado{
    "Outra janela ou outro programa alterou este registro no Banco de Dados depois que o editor o abriu: "
    "agora ele é %1 (%2), e mudou em %3.",
    "Otra ventana u otro programa modificó este registro en el Banco de Datos después de que el editor lo "
    "abrió: ahora es %1 (%2), y cambió en %3."};
constexpr Texto gravarPorCima{
    "Gravar os dados desta janela por cima dele? Com Não, nada é gravado e o editor continua aberto com os "
    "seus dados: Duplicar os grava como um registro novo.",
    "¿Grabar los datos de esta ventana sobre él? Con No, nada se graba y el editor sigue abierto con sus "
    "datos: Duplicar los graba como un registro nuevo."};
constexpr Texto excluirMesmoAssim{
    "Excluí-lo assim mesmo? Com Não, nada é excluído e o editor continua aberto.",
    "¿Borrarlo de todos modos? Con No, nada se borra y el editor sigue abierto."};
constexpr int casasMostradas = 5; ///< of a stored number shown in another unit
constexpr Texto acimaDoLimite{"O campo %1 aceita no máximo %2.", "El campo %1 acepta como máximo %2."};

/// A list that only offers its entries: typing picks none.
class ListaFechada : public Choice<int> {
public:
    using Choice<int>::Choice;

protected:
    // Swallows keys that produce a printable character, the space included, so the combo box's
    // search by typed letter does not move the choice. Arrows, Tab and Enter carry no printable
    // text and go on to the base class.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.at(0).isPrint())
            return;
        Choice<int>::keyPressEvent(event);
    }
};

/// A name that the user types, or picks when the catalogue knows some. A typed "," shows as ".", and the
/// name left shows as it is stored: without the blanks around it, an emptied one its default.
QWidget* caixaDeNome(const QString& nome, const QStringList* conhecidos, const QString& vazio, int tamanho,
                     Idioma idioma, QLineEdit*& linha)
{
    QWidget* caixa = nullptr;
    if (conhecidos) {
        auto* lista = new QComboBox;
        lista->setObjectName(nome);
        lista->setEditable(true);
        // Any name may be typed, or one chosen: a name typed is not completed into the catalogue's name that
        // begins with it.
        lista->setCompleter(nullptr);
        // With the default policy, Enter would add the typed name to the list as a new entry.
        lista->setInsertPolicy(QComboBox::NoInsert);
        lista->addItems(*conhecidos);
        lista->setMinimumContentsLength(18);
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cutLongEntries(lista); // names of the catalogue
        fitToContent(lista);
        // The inner line edit exists only once the combo box is editable, so this has to follow
        // `setEditable(true)`.
        linha = lista->lineEdit();
        caixa = lista;
    } else
        caixa = linha = new QLineEdit;
    linha->setObjectName(nome); // where the name is typed
    soLetrasDoArquivo(linha, idioma, GuardaTexto::BancoDeDados, std::max(tamanho, 0));
    mostrarInicio(linha);
    // `textEdited` fires for the user's edits but not for `setText`, so the replacement does not
    // call this slot again. `setText` moves the cursor to the end; as one character replaces
    // another, the position saved before is still right afterwards.
    QObject::connect(linha, &QLineEdit::textEdited, linha, [linha] {
        if (const QString texto = linha->text(); texto.contains(',')) {
            const int cursor = linha->cursorPosition();
            linha->setText(QString(texto).replace(',', '.'));
            linha->setCursorPosition(cursor);
        }
    });
    QObject::connect(linha, &QLineEdit::editingFinished, linha, [linha, vazio] {
        if (const QString nome = nomeDigitado(linha->text(), vazio); nome != linha->text())
            linha->setText(nome);
    });
    return caixa;
}

/// The one editor window of every catalogue table.
template <class R>
class Editor : public Dialog {
public:
    // The order in the body matters: `mostrar` needs the widgets that `montar` creates, and
    // `montarGrade` reads the unit lists and inserts into `m_corpo`. The base class is constructed
    // before `d` is bound, hence the direct calls of `descricao<R>()` for the window title.
    Editor(QWidget* parent, EstadoPrograma& estado, Modo modo, std::vector<R> catalogo, R registro,
           UnidadesIniciais unidades, const Oferecido<R>& oferecido = {}, std::vector<R> daGrade = {},
           ComoNaGrade<R> naGrade = {})
        : Dialog(toQString(modo == Modo::Novo ? descricao<R>().janelaNovo : descricao<R>().janelaEdicao),
                 parent),
          m_estado(estado), m_modo(modo), m_catalogo(std::move(catalogo)), m_registro(std::move(registro)),
          m_daGrade(std::move(daGrade)), m_naGrade(std::move(naGrade))
    {
        montar(unidades, oferecido);
        mostrar(m_registro);
        if (d.gradeDoModelo && m_modo == Modo::Edicao)
            montarGrade();
    }

    Fim fim() const { return m_fim; }
    const std::optional<R>& escrito() const { return m_escrito; }

private:
    // One number of the record with its box and, where it has units, the list that chooses among
    // them. Several numbers may point at the same list, each with its own vector of units.
    struct Numero {
        const CampoNumero<R>* campo;
        NumberField* caixa;
        ListaFechada* lista = nullptr; ///< null for a number without units
        std::vector<UnidadeCampo> unidades;
        // The value to store, in the base unit; the box shows it times `fator()`. With a factor of
        // 1000, a base of 0.004 shows as 4.
        double base = 0;

        const UnidadeCampo* unidade() const
        {
            // The list's value is an index into `unidades`, not the row shown, so a sorted list
            // still finds the right unit. The bounds check covers no choice at all and a shared
            // list with more entries than this number has units; both give null, and `fator()`
            // then falls back to 1.
            const std::optional<int> i = lista ? lista->value() : std::nullopt;
            return i && *i >= 0 && *i < static_cast<int>(unidades.size())
                       ? &unidades[static_cast<std::size_t>(*i)]
                       : nullptr;
        }
        double fator() const { return unidade() ? unidade()->fator : 1; }

        double maior(Modo modo) const { return maiorFigura(fator(), campo->casas(modo)); }

        /// Takes `valor`, in the base unit, to the decimals kept there, and shows what will be stored, or the
        /// figure typed where the unit shown cannot say that exactly.
        void guardar(double valor, Modo modo)
        {
            // Rounding happens in the base unit, not in the one shown: with 3 decimals kept,
            // 0.0012345 is held as 0.001 whatever the unit.
            base = roundTo(valor, campo->casas(modo));
            // The box's text is compared with its points turned into commas, so a typed "1.5" that
            // already equals "1,5" is left as the user wrote it.
            if (const QString texto =
                    figuraGuardada(base, fator(), campo->casas(modo), campo->casasVisiveis, caixa->text());
                texto != QString(caixa->text()).replace('.', ','))
                caixa->setText(texto);
        }
        QString nome(Idioma idioma) const
        {
            // The name used in the message about the limit. A number with units is called by the
            // unit chosen, one without by its label, and one without a label by its control name.
            if (lista)
                return lista->currentText();
            return campo->rotulo ? (*campo->rotulo)(idioma).trimmed() : QString(campo->nome);
        }
    };

    Idioma idioma() const { return m_estado.idioma; }
    QString text(const Texto& texto) const { return texto(idioma()); }

    void montar(UnidadesIniciais unidades, const Oferecido<R>& oferecido)
    {
        // The filter narrows only the names suggested in the text fields. The closed lists further
        // down take their entries from the whole catalogue.
        std::vector<R> oferecidos;
        std::copy_if(m_catalogo.begin(), m_catalogo.end(), std::back_inserter(oferecidos),
                     [&](const R& registro) { return !oferecido || oferecido(registro); });
        auto* esquerda = new QVBoxLayout;
        auto* direita = new QVBoxLayout;
        QList<QWidget*> ordem;
        const Quadro* quadroAtual = nullptr;
        QGridLayout* grade = nullptr;
        // Keyed by control name: numbers that name the same unit list share one widget, created
        // when the first of them is reached.
        std::map<QString, ListaFechada*> listasDeUnidade;

        const auto linha = [&](const std::optional<Texto>& rotulo, QWidget* campo, const QString& nome) {
            // Taken once, before anything is added: the label makes the row count grow, and the
            // field would then land one row below it.
            const int r = grade->rowCount();
            // The label is named after the field with its first two characters exchanged: "X_Abc"
            // gets "L_Abc".
            if (rotulo)
                grade->addWidget(label(text(*rotulo), "L_" + nome.mid(2)), r, 0);
            grade->addWidget(campo, r, 1);
        };

        for (const Controle<R>& controle : d.controles) {
            const Quadro* quadro = std::visit([](const auto& c) { return c.quadro; }, controle);
            // A new box starts whenever the group differs from that of the control before, so
            // controls of one group must stand next to each other in the description; otherwise
            // the group would appear twice. The first control must have a group, as that is what
            // creates `grade`.
            if (quadro != quadroAtual) {
                quadroAtual = quadro;
                grade = new QGridLayout;
                grade->setColumnStretch(1, 1);
                // A group with at least one number goes to the right column, any other to the
                // left. All controls are searched, because the number may come later than the
                // control that opens the group.
                const bool numeros =
                    std::any_of(d.controles.begin(), d.controles.end(), [quadro](const Controle<R>& outro) {
                        const auto* numero = std::get_if<CampoNumero<R>>(&outro);
                        return numero && numero->quadro == quadro;
                    });
                (numeros ? direita : esquerda)->addWidget(group(text(quadro->titulo), grade, quadro->nome));
            }
            if (const auto* campo = std::get_if<CampoTexto<R>>(&controle)) {
                QStringList conhecidos = campo->conhecidos ? campo->conhecidos(oferecidos) : QStringList{};
                if (d.listasOrdenadas)
                    conhecidos.sort(Qt::CaseInsensitive);
                QLineEdit* texto = nullptr;
                QWidget* caixa = caixaDeNome(campo->nome, campo->conhecidos ? &conhecidos : nullptr,
                                             toQString(campo->vazio), campo->tamanhoMaximo, idioma(), texto);
                m_textos.push_back({campo, texto});
                linha(campo->rotulo, caixa, campo->nome);
                ordem << caixa;
            } else if (const auto* campo = std::get_if<CampoLista<R>>(&controle)) {
                auto* lista = new ListaFechada(campo->nome);
                int i = 0;
                // The values are mere positions: `mostrar` and `coletar` work with the caption of
                // the entry, which must therefore be distinct within the list.
                for (const QString& entrada : campo->entradas(m_catalogo, idioma()))
                    lista->add(entrada, i++);
                m_listas.push_back({campo, lista});
                linha(std::nullopt, lista, campo->nome);
                ordem << lista;
            } else {
                // Numbers are the one alternative left; with a further kind of control in the
                // variant, `std::get` would throw here.
                const auto& numero = std::get<CampoNumero<R>>(controle);
                auto* caixa = new NumberField(
                    numero.nome, {numero.inteiro ? NumberField::Keys::Integer : NumberField::Keys::Decimal,
                                  numero.casasVisiveis, true});
                caixa->setAlignment(Qt::AlignRight);
                Numero n{&numero, caixa, nullptr, numero.unidadesDe(m_modo)};
                if (numero.nomeUnidade) {
                    const QString nomeLista = numero.nomeUnidade;
                    // `operator[]` puts a null pointer in for a name not met yet. The first number
                    // with that name thus decides the list's units, their order and the starting
                    // choice.
                    auto& lista = listasDeUnidade[nomeLista];
                    if (!lista) {
                        lista = new ListaFechada(nomeLista);
                        // Sorts indices instead of the units themselves. For units "m" and "cm"
                        // the sorted order is 1, 0: the list shows "cm" first but gives it the
                        // value 1, its place in `unidades`.
                        std::vector<int> ordemUnidades(n.unidades.size());
                        std::iota(ordemUnidades.begin(), ordemUnidades.end(), 0);
                        if (d.listasOrdenadas)
                            std::stable_sort(ordemUnidades.begin(), ordemUnidades.end(), [&](int a, int b) {
                                return text(n.unidades[static_cast<std::size_t>(a)].nome)
                                           .compare(text(n.unidades[static_cast<std::size_t>(b)].nome),
                                                    Qt::CaseInsensitive) < 0;
                            });
                        for (int i : ordemUnidades)
                            lista->add(text(n.unidades[static_cast<std::size_t>(i)].nome), i);
                        lista->setValue(numero.inicial(m_modo, unidades));
                        // `lista` is a reference into the local map, but the capture copies the
                        // pointer, so the slot stays valid after `montar` returns and the map is
                        // gone.
                        lista->onChosen([this, lista](int) { trocarUnidade(lista); });
                        ordem << lista;
                        if (numero.rotuloUnidade)
                            linha(numero.rotuloUnidade, lista, nomeLista);
                    }
                    n.lista = lista;
                    // Without a label of its own, the unit list takes the place of the number's
                    // label, in the left column beside the box.
                    if (numero.rotuloUnidade)
                        linha(numero.rotulo, caixa, numero.nome);
                    else {
                        const int r = grade->rowCount();
                        grade->addWidget(lista, r, 0);
                        grade->addWidget(caixa, r, 1);
                    }
                } else
                    linha(numero.rotulo, caixa, numero.nome);
                // Needs `n.lista` to be set and to show its starting unit; before that, the factor
                // would be 1.
                caixa->setFactor(n.fator());
                ordem << caixa;
                // The slot keeps the position, not a reference: `m_numeros` still grows and may
                // move its elements. Read before the `push_back`, the size is the index that `n`
                // is about to get.
                const std::size_t indice = m_numeros.size();
                QObject::connect(caixa, &NumberField::committed, this,
                                 [this, indice](double valor) { m_numeros[indice].guardar(valor, m_modo); });
                m_numeros.push_back(std::move(n));
            }
        }
        esquerda->addStretch();
        direita->addStretch();
        // The list passed on ends with its first widget again, which closes the chain into a ring.
        // `first()` requires a list that is not empty.
        if (!ordem.isEmpty())
            chainEnter(ordem << ordem.first());

        QString titulo = text(d.titulo);
        if (d.editarTitulo && m_modo == Modo::Edicao)
            titulo = text(editar) + titulo;

        auto* botoes = new QHBoxLayout;
        botoes->addStretch();
        if (m_modo == Modo::Novo) {
            botoes->addWidget(button("cmdGravar", text(gravar), [this] { gravarRegistro(false); }));
            // The button just closes the window with `Restaurado`; the notice and the restore
            // itself follow in `abrir`, once the editor is gone.
            if (d.restauracao)
                botoes->addWidget(button("Recuperar", text(recuperar), [this] {
                    m_fim = Fim::Restaurado;
                    accept();
                }));
        } else {
            // Kept in a member so that `montarGrade` can disable them when there is no record to
            // act on. Cancel is not among them and stays usable.
            m_botoesDoRegistro = {button("cmdGravar", text(words::salvar), [this] { gravarRegistro(false); }),
                                  button("cmdDuplicar", text(duplicar), [this] { gravarRegistro(true); }),
                                  button(d.botaoExcluir, text(excluir), [this] { excluirRegistro(); })};
            for (QPushButton* botao : m_botoesDoRegistro)
                botoes->addWidget(botao);
        }
        botoes->addWidget(button(m_modo == Modo::Novo ? d.botaoCancelarNovo : d.botaoCancelarEdicao,
                                 text(words::cancelar), [this] { reject(); }));
        if (d.ajuda)
            botoes->addWidget(helpButton("SSCommand1", [this] {
                m_estado.desktop.open(QUrl::fromLocalFile(m_estado.generalFile(d.ajuda->page(idioma()))));
            }));

        // Heading first, fields second: `montarGrade` relies on this order when it inserts its
        // label and grid at positions 1 and 2, between the two.
        m_corpo = column({heading(titulo, d.painel), row({{esquerda, 0}, {direita, 1}})});
        setLayout(column({{m_corpo, 1}, botoes}));
        if (!ordem.isEmpty())
            ordem.first()->setFocus();
    }

    void montarGrade()
    {
        auto* grade = new Grid("Grade_GOT_EXT");
        QStringList cabecalhos{text(same("Fabricante")), text(same("Modelo"))};
        // Headings and cells walk `m_numeros` in the same order, so the columns match. Units are
        // read once, when the grid is built; choosing another unit later leaves the grid as it is.
        for (const Numero& n : m_numeros)
            cabecalhos << (n.lista ? n.lista->currentText() : QString(n.campo->nome));
        grade->setHeadings(cabecalhos);
        QList<QStringList> linhas;
        // A copy: membro() reaches into a record that it may change.
        for (R registro : m_daGrade) { // NOLINT(performance-for-range-copy)
            QStringList celulas;
            // Checked at compile time, since this method is compiled also for record types without
            // a maker. Maker before model, as in the headings.
            if constexpr (requires { registro.marca; })
                celulas << registro.marca << registro.modelo;
            for (const Numero& n : m_numeros)
                celulas << formatTrimmed(n.campo->membro(registro) * n.fator(), casasMostradas);
            linhas << celulas;
        }
        grade->setRows(linhas, 1);
        grade->setMinimumHeight(160);
        m_corpo->insertWidget(1, label(text(cliqueNaGrade), "Label1"));
        m_corpo->insertWidget(2, grade, 1);
        QObject::connect(grade, &QTableWidget::cellClicked, this,
                         [this, grade](int linha, int) { escolherDaGrade(grade, linha); });
        // A model without rows leaves nothing to save, duplicate or delete. Otherwise the first
        // row is selected at once, so the fields and the highlighted row agree from the start.
        if (m_daGrade.empty())
            for (QPushButton* botao : m_botoesDoRegistro)
                botao->setEnabled(false);
        else
            escolherDaGrade(grade, 0);
    }

    void escolherDaGrade(Grid* grade, int linha)
    {
        if (linha < 0 || linha >= static_cast<int>(m_daGrade.size()))
            return;
        // Grid rows and `m_daGrade` share their order. The picked row becomes the record that
        // saving and deleting refer to, and `mostrar` replaces whatever was typed for the previous
        // one without saving it.
        m_registro = m_daGrade[static_cast<std::size_t>(linha)];
        mostrar(m_registro);
        // Every row goes back to the palette's colours first, as the row selected before is not
        // remembered.
        for (int r = 0; r < grade->rowCount(); ++r)
            grade->colorRow(r, palette().color(QPalette::Text), palette().color(QPalette::Base));
        grade->colorRow(linha, Qt::white, QColor(0, 0, 255));
    }

    void mostrar(R registro)
    {
        for (auto& [campo, caixa] : m_textos) {
            const QString valor = campo->membro(registro);
            caixa->setText(valor.isEmpty() ? toQString(campo->vazio) : valor);
        }
        for (auto& [campo, lista] : m_listas) {
            // A stored text that matches no entry shows the first one, or none if the list is
            // empty. As `coletar` reads every list, saving then stores the entry shown even if the
            // user did not touch it.
            const int i = lista->findText(campo->ler(registro, idioma()));
            lista->setCurrentIndex(i >= 0 ? i : (lista->count() ? 0 : -1));
        }
        R naGrade = m_naGrade ? m_naGrade(registro) : registro;
        for (Numero& n : m_numeros) {
            // The stored value goes to `base` unrounded, while the box gets a figure cut to the
            // visible decimals: 0.123456 may show with two decimals and still be saved whole.
            n.base = n.campo->membro(registro);
            n.caixa->setFactor(n.fator());
            // Figures from `m_naGrade` are already in the unit shown, so multiplying them by the
            // factor would convert them twice.
            const double mostrado = m_naGrade ? n.campo->membro(naGrade) : n.base * n.fator();
            n.caixa->setText(formatTrimmed(mostrado, n.campo->casasVisiveis));
        }
    }

    /// The number shown is read again in the chosen unit: it is not converted.
    void trocarUnidade(ListaFechada* lista)
    {
        // Changes every number that shares the list. A box showing 5 keeps its 5 when the factor
        // goes from 1 to 1000, and its base drops from 5 to 0.005. This replaces the base also of
        // numbers the user did not type in.
        for (Numero& n : m_numeros)
            if (n.lista == lista) {
                n.caixa->commit();
                n.caixa->setFactor(n.fator());
                n.guardar(n.caixa->value(), m_modo);
            }
    }

    /// The record as the window shows it; the numbers that the user did not touch keep their stored value.
    R coletar() const
    {
        // Starts from the loaded record, so whatever has no control in the window, such as the
        // key, is carried over.
        R registro = m_registro;
        for (const auto& [campo, caixa] : m_textos) {
            QString nome = nomeDigitado(caixa->text(), toQString(campo->vazio));
            // Only a field marked as the model gets the user's suffix; other names are stored as
            // typed.
            campo->membro(registro) = campo->modelo ? comSufixoUsuario(nome, idioma()) : nome;
        }
        for (const auto& [campo, lista] : m_listas)
            campo->gravar(registro, lista->currentText(), idioma(), m_catalogo);
        for (const Numero& n : m_numeros)
            n.campo->membro(registro) = n.base;
        // Runs last, on the record with all its fields filled in. A table without this function
        // skips it.
        if (d.marcarUsuario)
            d.marcarUsuario(registro);
        return registro;
    }

    // Saves over the loaded record, or adds a new one in a `Novo` window or when `duplicar` is
    // set. Each early return leaves the window open with its data and `m_fim` unchanged, so the
    // user can correct and try again.
    void gravarRegistro(bool duplicar)
    {
        // Saving by keyboard shortcut need not move the focus out of a box, so a figure still
        // being typed has to reach `base` before the checks read it.
        NumberField::commitAll(this);
        // Stops at the first number refused and puts the focus there. `recusa` judges the base
        // value, the limit judges the figure shown: with a factor of 1000, a base of 150 is
        // compared as 150000, and its sign is ignored.
        for (const Numero& n : m_numeros)
            if (const Texto* recusa = n.campo->recusa(n.base)) {
                inform(this, text(tituloFaltaGotejo), text(*recusa));
                n.caixa->setFocus();
                return;
            } else if (const double maior = n.maior(m_modo); std::abs(n.base * n.fator()) > maior) {
                inform(
                    this, text(tituloFaltaGotejo),
                    text(acimaDoLimite).arg(n.nome(idioma()), formatTrimmed(maior, n.campo->casasVisiveis)));
                n.caixa->setFocus();
                return;
            }
        R registro = coletar();
        Database& database = m_estado.database;
        if (m_modo == Modo::Novo || duplicar) {
            const Result<qint64> chaveNova = d.inserir(database, registro);
            if (!succeeded(this, idioma(), chaveNova))
                return;
            // The copy handed back must carry the key of the new row, not that of the record it
            // was duplicated from, so that the caller can find it again.
            if constexpr (requires { registro.id; })
                registro.id = *chaveNova;
            if constexpr (std::is_same_v<R, Gotejador>)
                if (m_modo == Modo::Novo) // a trace that nothing reads: its failure costs nothing
                    (void)writeFile(m_estado.folders.workingFile("GOTEJADOR.TXT"),
                                    rastroGotejador(registro).toLocal8Bit());
        } else if (!conferir(gravarPorCima,
                             [&](const R& carregado) { return d.alterar(database, registro, carregado); }))
            return;
        // Set only after the write has succeeded; from here on `fim()` and `escrito()` describe
        // the same row.
        m_escrito = registro;
        m_fim = Fim::Gravado;
        accept();
    }

    void excluirRegistro()
    {
        if (!askYesNo(this, text(tituloExcluir), text(confirmarExclusao), QuestionIcon::None))
            return;
        // The user's first answer covers the row as the editor loaded it. `m_escrito` stays empty
        // after a deletion.
        if (!conferir(excluirMesmoAssim,
                      [&](const R& carregado) { return d.excluir(m_estado.database, carregado); }))
            return;
        m_fim = Fim::Excluido;
        accept();
    }

    /// Writes the row while it holds what the editor loaded. When another window or program changed it
    /// meanwhile, says how and asks `pergunta`: Yes writes over what it holds now, No writes nothing and
    /// keeps the window as it is. Whether it was written.
    bool conferir(const Texto& pergunta, const std::function<Conferido<R>(const R&)>& escrever)
    {
        // The row as loaded, not as typed: it is what the writer expects to find in the table.
        R carregado = m_registro;
        for (;;) {
            const Conferido<R> conferido = escrever(carregado);
            // Three outcomes: an error ends the attempt with false, an empty optional means that
            // the row was written, and a value describes how the row now differs.
            if (!succeeded(this, idioma(), conferido))
                return false;
            if (!*conferido)
                return true;
            const RegistroMudado<R>& mudado = **conferido;
            QString modelo;
            QString marca;
            if constexpr (requires { mudado.atual.modelo; }) // crops are only added
                std::tie(modelo, marca) = std::tie(mudado.atual.modelo, mudado.atual.marca);
            // `arg` with several arguments fills all places in one pass, so a model name that
            // itself contains "%2" is left as it is.
            const QString texto = (mudado.campos.isEmpty()
                                       ? text(registroMudadoSemCampos).arg(modelo, marca)
                                       : text(registroMudado).arg(modelo, marca, mudado.campos.join(", "))) +
                                  "\n\n" + text(pergunta);
            if (!askYesNo(this, text(tituloRegistroMudado), texto))
                return false;
            // Yes approves only the state just described. If the row changes again before the next
            // attempt, the writer reports a difference once more and the question is repeated.
            carregado = mudado.atual;
        }
    }

    const Descricao<R>& d = descricao<R>();
    EstadoPrograma& m_estado;
    Modo m_modo;
    std::vector<R> m_catalogo;
    // The record as read from the catalogue. Typing does not alter it; `conferir` depends on that
    // to recognise a row changed elsewhere.
    R m_registro;
    std::vector<R> m_daGrade;
    ComoNaGrade<R> m_naGrade;
    // These lists pair a control's entry in `d.controles` with its widget, so the description must
    // stay in place as long as the window lives.
    std::vector<std::pair<const CampoTexto<R>*, QLineEdit*>> m_textos;
    std::vector<std::pair<const CampoLista<R>*, ListaFechada*>> m_listas;
    std::vector<Numero> m_numeros;
    QList<QPushButton*> m_botoesDoRegistro;
    QVBoxLayout* m_corpo = nullptr;
    // Stays `Nada` when the window is cancelled.
    Fim m_fim = Fim::Nada;
    std::optional<R> m_escrito;
};

template <class R>
Desfecho<R> abrir(Editor<R>& editor, QWidget* parent, EstadoPrograma& estado)
{
    editor.exec();
    // Leaving the notice without a completed restore counts as `Nada`, so `mudouTabela()` is true
    // only if the rows were really replaced.
    if (editor.fim() == Fim::Restaurado) {
        editor.hide();
        return {restaurarTabela<R>(parent, estado) ? Fim::Restaurado : Fim::Nada, std::nullopt};
    }
    return {editor.fim(), editor.escrito()};
}

} // namespace

template <class R>
Desfecho<R> novoRegistro(QWidget* parent, EstadoPrograma& estado, UnidadesIniciais unidades,
                         const Oferecido<R>& oferecido)
{
    const Result<std::vector<R>> catalogo = descricao<R>().carregar(estado.database);
    if (!succeeded(parent, estado.idioma, catalogo))
        return {};
    // Starts from the description's `novo` record, so defaults for a new row belong there.
    Editor<R> editor(parent, estado, Modo::Novo, *catalogo, descricao<R>().novo, unidades, oferecido);
    return abrir(editor, parent, estado);
}

template <class R>
Desfecho<R> editarRegistro(QWidget* parent, EstadoPrograma& estado, qint64 id, UnidadesIniciais unidades,
                           const Oferecido<R>& oferecido, const ComoNaGrade<R>& naGrade)
{
    const Result<std::vector<R>> catalogo = descricao<R>().carregar(estado.database);
    if (!succeeded(parent, estado.idioma, catalogo))
        return {};
    const auto achado = std::find_if(catalogo->begin(), catalogo->end(),
                                     [id](const R& registro) { return registro.id == id; });
    // The key comes from the caller's own list, and the row may have been deleted since that list
    // was read.
    if (achado == catalogo->end()) {
        warn(parent, words::aviso(estado.idioma), registroAusente(estado.idioma));
        return {};
    }
    Editor<R> editor(parent, estado, Modo::Edicao, *catalogo, *achado, unidades, oferecido, {}, naGrade);
    return abrir(editor, parent, estado);
}

Desfecho<Gotejador> editarGotejadores(QWidget* parent, EstadoPrograma& estado, const QString& modelo,
                                      UnidadesIniciais unidades)
{
    const Result<std::vector<Gotejador>> catalogo = descricao<Gotejador>().carregar(estado.database);
    if (!succeeded(parent, estado.idioma, catalogo))
        return {};
    std::vector<Gotejador> doModelo = gotejadoresDoModelo(*catalogo, modelo);
    // Without any dripper of the model, the window still opens, showing an otherwise default
    // record with that model name and its record buttons disabled. The copy of the first row must
    // be made before `doModelo` is moved into the editor.
    Gotejador primeiro = doModelo.empty() ? Gotejador{.modelo = modelo} : doModelo.front();
    Editor<Gotejador> editor(parent, estado, Modo::Edicao, *catalogo, primeiro, unidades, {},
                             std::move(doModelo));
    return abrir(editor, parent, estado);
}

template <class R>
bool restaurarTabela(QWidget* parent, EstadoPrograma& estado)
{
    const Descricao<R>& d = descricao<R>();
    // The description must have a `restauracao`, as it is dereferenced unchecked; the editor
    // offers its button under that same condition.
    AvisoHTML aviso(parent, estado, *d.restauracao);
    bool restaurada = false;
    // The notice closes only when the restore has succeeded. After a failure it stays open, and
    // the user can press OK again or cancel. Capturing locals by reference works because `exec()`
    // returns before they go out of scope.
    aviso.addButton(button("cmdOK", words::ok(estado.idioma), [&] {
        if (succeeded(&aviso, estado.idioma, d.restaurar(estado.database))) {
            restaurada = true;
            aviso.accept();
        }
    }));
    aviso.addButton(button("cmdCancelar", words::cancelar(estado.idioma), [&] { aviso.reject(); }));
    aviso.exec();
    return restaurada;
}

std::optional<Cultura> novaCultura(QWidget* parent, EstadoPrograma& estado)
{
    // Yields a value only after `Gravado`; a cancelled window or a catalogue that could not be
    // loaded gives an empty optional.
    return novoRegistro<Cultura>(parent, estado).registro;
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A further table opened from a design window needs its own line below.
#define ZIRN_EDITORES(R)                                                                                     \
    template Desfecho<R> novoRegistro<R>(QWidget*, EstadoPrograma&, UnidadesIniciais, const Oferecido<R>&);  \
    template Desfecho<R> editarRegistro<R>(QWidget*, EstadoPrograma&, qint64, UnidadesIniciais,              \
                                           const Oferecido<R>&, const ComoNaGrade<R>&);                      \
    template bool restaurarTabela<R>(QWidget*, EstadoPrograma&);

ZIRN_EDITORES(Aspersor)
ZIRN_EDITORES(MicroAspersor)
ZIRN_EDITORES(Gotejador)
ZIRN_EDITORES(TuboGotejador)
ZIRN_EDITORES(TuboLateral)

#undef ZIRN_EDITORES

} // namespace zirn::editores
