/*
 * Shows one pipe stretch and turns the user's input into changes of it. `m_trecho` is the state
 * that all the controls are drawn from: a handler works out the new stretch, `editar` applies it,
 * `mostrarTrecho` redraws everything from it, and `alterado` then tells the window. The window's
 * own calls, such as `mostrar`, `oferecerBitolas` and `mostrarUnidade`, redraw through the same
 * method but emit nothing. Lengths stay in metres throughout; `m_fator` converts them just for
 * display and for the limit on typed lengths. The marks of the grid live apart in `m_marcas` and
 * are drawn last, over the finished rows.
 */
#include "selection/ui/painel_trecho.h"

#include "base/numbers.h"
#include "base/rounding.h"
#include "frame/messages.h"
#include "frame/widgets.h"
#include "selection/ui/quantidade_conexao.h"
#include "selection/ui/textos_tubos.h"

#include <QEvent>

namespace zirn::selecao {

/// What tells the four stretches apart: their side, their controls' names and their notices.
struct DescricaoTrecho {
    LadoTrecho lado;
    const char* painel;
    const char* material;
    const char* polegadas;
    const char* milimetros;
    const char* digitado;
    const char* leitura; ///< of the gauge; only the suction and the first discharge stretch have one
    const char* comprimento;
    const char* grade;
    const char* excluir;
    const char* agrupar;
    const char* equivalente;
    const char* naoContadas;
    const char* encadeamento; ///< the notice shown while the stretch before has no length
    // Read only when `encadeamento` is set, so the rows of the first two stretches leave it out.
    Texto avisoEncadeamento = same("");
};

namespace {

/// Rows of every fittings grid: as many as a list holds.
constexpr int linhasGrade = static_cast<int>(maximoConexoes);
constexpr int decimaisComprimento = 3;
/// A typed bore is held in the millimetres typed: it shows every decimal typed, also when a file gives it.
constexpr int decimaisDiametro = casasDiametroDigitado;
const QColor fundoGrade{192, 255, 192};

// Text of the mark column. `Nenhuma` gives the same two blanks that `mostrarMarcas` writes in
// unmarked rows.
QString marca(MarcacaoConexoes::Marca marca)
{
    switch (marca) {
    case MarcacaoConexoes::Marca::Peca:
        return " P";
    case MarcacaoConexoes::Marca::Linha:
        return " T";
    case MarcacaoConexoes::Marca::Nenhuma:
        break;
    }
    return "  ";
}

// Indexed by the panel's `numero`, so the order of the rows matters: 0 is the suction, 1 to 3 the
// discharge stretches. `textos::equivalenteConexoes` is read with the same number and has to keep
// the same order.
const DescricaoTrecho descricoesTrechos[]{
    {LadoTrecho::Succao, "Trecho_S", "TipoMaterial_Tubos_S", "Bitola_S", "Bitola_SMM", "Bitola_SMMD",
     "Diam_Succao", "CompCanalizacao_S", "Grade_S", "cmdExcluir", "cmdAgrupar_S", "CEC_SUC",
     "Aviso_Conexoes_S", nullptr},
    {LadoTrecho::Recalque, "Trecho_R1", "TipoMaterial_Tubos_R1", "Bitola_R1", "Bitola_RMM_1", "Bitola_RMMD1",
     "Diam_Recalque", "CompCanalizacao_R1", "Grade_R1", "cmdExcluir_R1", "cmdAgrupar_R1", "CEC_REC1",
     "Aviso_Conexoes_R1", nullptr},
    {LadoTrecho::Recalque, "Trecho_R2", "TipoMaterial_Tubos_R2", "Bitola_R2", "Bitola_RMM_2", "Bitola_RMMD2",
     nullptr, "CompCanalizacao_R2", "Grade_R2", "cmdExcluir_R2", "cmdAgrupar_R2", "CEC_REC2",
     "Aviso_Conexoes_R2", "P_T2", textos::encadeamento2},
    {LadoTrecho::Recalque, "Trecho_R3", "TipoMaterial_Tubos_R3", "Bitola_R3", "Bitola_RMM_3", "Bitola_RMMD3",
     nullptr, "CompCanalizacao_R3", "Grade_R3", "cmdExcluir_R3", "cmdAgrupar_R3", "CEC_REC3",
     "Aviso_Conexoes_R3", "P_T3", textos::encadeamento3},
};

} // namespace

// `numero` must be 0 to 3, as it indexes the table of descriptions. The initialisers rely on the
// order of the members in the class: `m_descricao` comes before the controls that take their names
// from it, and `m_comprimento` before the group that holds it. `tabela` is kept as a span, so its
// rows must outlive the panel.
PainelTrecho::PainelTrecho(Idioma idioma, int numero, std::span<const PerdaConexao> tabela, QWidget* parent)
    : QWidget(parent), m_idioma(idioma), m_numero(numero),
      m_descricao(descricoesTrechos[static_cast<std::size_t>(numero)]), m_tabela(tabela),
      m_material(new Choice<TipoMaterial>(m_descricao.material, tiposMaterial, idioma)),
      m_polegadas(new Choice<Bitola>(m_descricao.polegadas)),
      m_milimetros(new Choice<Bitola>(m_descricao.milimetros)),
      m_digitado(new NumberField(m_descricao.digitado, {.maxDecimals = casasDiametroDigitado,
                                                        .wholeDigits = digitosDiametroDigitado})),
      m_comprimento(new NumberField(m_descricao.comprimento)),
      m_grupoComprimento(group(textos::comprimentoLinear(idioma) + " (m)", column({m_comprimento, spare}))),
      m_grade(new Grid(m_descricao.grade)),
      m_excluir(button(m_descricao.excluir, textos::excluir(idioma), [this] { excluir(); })),
      m_agrupar(button(m_descricao.agrupar, textos::agrupar(idioma), [this] { agrupar(); })),
      m_equivalente(label({}, m_descricao.equivalente)), m_naoContadas(label({}, m_descricao.naoContadas))
{
    setObjectName(m_descricao.painel);
    // Made before `buildDiametro`, which adds the read-out to its row only if it exists by then.
    if (m_descricao.leitura)
        m_leitura = readout(m_descricao.leitura);
    m_naoContadas->setWordWrap(true);
    m_naoContadas->setStyleSheet("color: #C01010");

    QWidget* conexoes = buildConexoes();
    // Holds every input but not the notice, so that `liberar` can disable the inputs as a whole
    // while the notice above them stays readable.
    m_campos = panel(column({buildDiametro(), {conexoes, 1}}));
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_descricao.encadeamento) {
        m_encadeamento = heading(m_descricao.avisoEncadeamento(idioma), m_descricao.encadeamento);
        m_encadeamento->setStyleSheet("color: #C01010; font-weight: bold");
        layout->addWidget(m_encadeamento);
    }
    layout->addWidget(m_campos, 1);
    setLayout(layout);
    // The remaining calls need the controls built above: `liberar` hides the notice and enables
    // `m_campos`, and `mostrar` fills the controls and the grid from the default stretch.
    connectInputs();
    liberar(true);
    mostrar(m_trecho);
}

QWidget* PainelTrecho::buildDiametro()
{
    m_digitado->setFactor(1); // typed in mm, held in mm
    QBoxLayout* comercial = row({m_polegadas, m_milimetros});
    for (QWidget* lista : std::initializer_list<QWidget*>{m_polegadas, m_milimetros})
        lista->setFixedWidth(110);
    if (m_leitura) {
        m_leitura->setMaximumWidth(90);
        comercial->addWidget(m_leitura);
    }
    comercial->addStretch();
    m_comprimento->setMaximumWidth(100);
    return panel(row(
        {group(textos::tipoMaterial(m_idioma), column({m_material, spare})),
         {group(textos::diametroComercial(m_idioma),
                column({label(textos::polegadasMilimetros(m_idioma)), comercial})),
          1},
         group(textos::diametroEspecial(m_idioma), column({label(textos::milimetros(m_idioma)), m_digitado})),
         m_grupoComprimento}));
}

QWidget* PainelTrecho::buildConexoes()
{
    // Five columns, to match the five cells of each row that `mostrarTrecho` builds. The first has
    // no heading, as it holds the mark.
    m_grade->setHeadings({QString(), textos::descricao(m_idioma), textos::diametro(m_idioma),
                          textos::quantidadeColuna(m_idioma), textos::comprimentoEquivalente(m_idioma)});
    m_grade->setToolTip(textos::dicaGrade(m_idioma));
    QPalette verde = m_grade->palette();
    verde.setColor(QPalette::Base, fundoGrade);
    m_grade->setPalette(verde);
    m_grade->setMinimumHeight(140);
    m_excluir->setEnabled(false);
    return panel(column({{m_grade, 1}, row({m_excluir, m_agrupar, {m_equivalente, 1}}), m_naoContadas}));
}

void PainelTrecho::connectInputs()
{
    m_material->onChosen(
        [this](TipoMaterial material) { editar([=](zirn::Trecho& trecho) { trecho.material = material; }); });
    // Both lists offer the same gauges and share one handler; the redraw that follows a choice
    // brings the other list into step.
    for (Choice<Bitola>* lista : {m_polegadas, m_milimetros})
        lista->onChosen([this](Bitola bitola) { escolherBitola(bitola); });
    connect(m_digitado, &NumberField::committed, this, &PainelTrecho::digitarDiametro);
    connect(m_comprimento, &NumberField::committed, this, &PainelTrecho::digitarComprimento);
    connect(m_grade, &QTableWidget::cellClicked, this, [this](int linha, int) { clicarLinha(linha); });
    chainEnter({m_material, m_polegadas, m_milimetros, m_digitado, m_comprimento});
    // Lets `eventFilter` see the focus enter and leave the typed bore, which no `committed` signal
    // reports on entry.
    m_digitado->installEventFilter(this);
}

// Only watches: the event goes on to the base class, so the field still handles its own focus. It
// redraws the two lists and not the whole stretch, because `mostrarTrecho` would also rewrite the
// field that is being entered.
bool PainelTrecho::eventFilter(QObject* watched, QEvent* event)
{
    // The gauge lists empty as the typed bore is entered, and show the gauge again once it is left with none.
    if (watched == m_digitado && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        mostrarListas();
    return QWidget::eventFilter(watched, event);
}

void PainelTrecho::mostrar(const zirn::Trecho& trecho)
{
    // The window shows all its inputs after every edit: a mark stays while its list does.
    if (trecho.conexoes != m_trecho.conexoes)
        m_marcas.limpar();
    // Assigned after the comparison above, which needs the old list. No `alterado` is emitted
    // here, since the stretch comes from the window.
    m_trecho = trecho;
    mostrarTrecho();
}

// Fills both lists with the same gauges in the same order, one in inches and one in millimetres.
// Refilling loses the selection, so the closing redraw selects the stretch's gauge again.
void PainelTrecho::oferecerBitolas(std::span<const Bitola> bitolas)
{
    m_polegadas->reset();
    m_milimetros->reset();
    for (Bitola bitola : bitolas) {
        m_polegadas->add(textoPolegadas(bitola), bitola);
        m_milimetros->add(zirn::textoMilimetros(bitola), bitola);
    }
    mostrarTrecho();
}

void PainelTrecho::mostrarUnidade(double fator, const QString& nome, const QString& simbolo)
{
    // Set before the early return, because the symbol is not part of the comparison below.
    m_grupoComprimento->setTitle(textos::comprimentoLinear(m_idioma) + " (" + simbolo + ')');
    if (fator == m_fator && nome == m_unidade)
        return;
    m_fator = fator;
    m_unidade = nome;
    m_comprimento->setFactor(fator);
    // Drops the text written in the former unit; the redraw then writes the length, the grid's
    // lengths and the total with the new factor. The stored metres do not change.
    m_comprimento->setText({});
    mostrarTrecho();
}

// Replaces the rule set before. With an empty function, `digitarComprimento` takes a typed length
// without this check.
void PainelTrecho::verificarComprimento(std::function<std::optional<CorrecaoComprimento>(double)> regra)
{
    m_regraComprimento = std::move(regra);
}

void PainelTrecho::liberar(bool livre)
{
    m_livre = livre;
    if (m_encadeamento)
        m_encadeamento->setVisible(!livre);
    m_campos->setEnabled(livre);
}

// Works on a copy, so a full list or a cancelled question leaves the stretch as it was. The piece
// goes in first with quantity 0, to learn whether it fits before the user is asked; the answer
// then replaces that 0.
void PainelTrecho::incluir(Peca peca)
{
    zirn::Trecho novo = m_trecho;
    if (Status cabe = incluirConexao(novo.conexoes, {peca, 0}); !cabe) {
        inform(this, textos::tituloConexoes(m_idioma), cabe.error().message(m_idioma));
        return;
    }
    const DescricaoConexao& descricao = entryOf(tiposConexao, peca.tipo);
    const std::optional<int> quantidade =
        pedirQuantidadeConexao(this, m_idioma, descricao.name(m_idioma),
                               entryOf(tiposMaterial, peca.material).name(m_idioma), textoMilimetros());
    if (!quantidade)
        return;
    novo.conexoes.back().quantidade = *quantidade;
    // Cleared here because `editar` stores the new list in `m_trecho` at once: when the window
    // shows the same list again, `mostrar` finds no difference and keeps the marks.
    m_marcas.limpar();
    editar([&](zirn::Trecho& trecho) { trecho = novo; });
}

void PainelTrecho::limparMarcas()
{
    m_marcas.limpar();
    mostrarMarcas();
}

// Sets the typed bore back to 0, because a typed bore takes precedence over the gauge wherever the
// diameter is shown. `bitolaManual` follows `alterado`, and goes out even if the gauge equals the
// former one.
void PainelTrecho::escolherBitola(Bitola bitola)
{
    editar([=](zirn::Trecho& trecho) {
        trecho.bitola = bitola;
        trecho.diametroDigitado = 0;
    });
    emit bitolaManual();
}

// A negative bore is stored as 0. The comparison uses the stored value and not the typed one: with
// 0 stored before, typing -5 stores 0 again and emits `alterado` but not `bitolaManual`.
void PainelTrecho::digitarDiametro(double diametro)
{
    const double anterior = m_trecho.diametroDigitado;
    editar([=](zirn::Trecho& trecho) { trecho.diametroDigitado = std::max(diametro, 0.0); });
    if (m_trecho.diametroDigitado != anterior)
        emit bitolaManual();
}

// Checks in three steps: the limit in the shown unit, the general rule of a stretch, and the
// window's rule on heights. The first two refuse the length, and the redraw puts the former one
// back without `alterado`. The third corrects the length and goes on.
void PainelTrecho::digitarComprimento(double comprimento)
{
    zirn::Trecho novo = m_trecho;
    novo.comprimento = comprimento;
    // The limit is the unit's shown: 99999 feet, not metres.
    if (!(comprimento * m_fator >= 0 && comprimento * m_fator <= comprimentoMaximoMostrado)) {
        inform(this, tituloComprimento(m_idioma), comprimentoForaDoLimite(m_idioma) + ' ' + m_unidade + '.');
        mostrarTrecho();
        return;
    }
    if (Status aceito = verificarTrecho(novo, 0); !aceito) {
        inform(this, tituloComprimento(m_idioma), aceito.error().message(m_idioma));
        mostrarTrecho();
        return;
    }
    if (const auto correcao = m_regraComprimento ? m_regraComprimento(novo.comprimento) : std::nullopt) {
        inform(this, tituloComprimento(m_idioma), correcao->mensagem(m_idioma));
        // A height beyond any pipe leaves the pipe at the longest its field takes.
        novo.comprimento = std::min(correcao->comprimento, comprimentoMaximoMostrado / m_fator);
    }
    editar([&](zirn::Trecho& trecho) { trecho.comprimento = novo.comprimento; });
}

void PainelTrecho::clicarLinha(int linha)
{
    // The grid has blank rows below the fittings, so the length of the list goes along with the
    // row clicked.
    m_marcas.clicar(static_cast<std::size_t>(linha), m_trecho.conexoes.size());
    mostrarMarcas();
}

// Lets `m_marcas` delete from a copy and reports an edit only if it did. The marks are redrawn in
// either case, so the mark column and the button follow `m_marcas` even when the list stays as it
// was.
void PainelTrecho::excluir()
{
    zirn::Trecho novo = m_trecho;
    if (m_marcas.excluir(novo.conexoes))
        editar([&](zirn::Trecho& trecho) { trecho = novo; });
    mostrarMarcas();
}

// Groups a copy, so that `alterado` goes out only if the list really changed.
void PainelTrecho::agrupar()
{
    zirn::Trecho novo = m_trecho;
    if (agruparConexoes(novo.conexoes))
        editar([&](zirn::Trecho& trecho) { trecho = novo; });
}

// The way that every change by the user takes. The redraw comes before the signal because it also
// recomputes `m_conexoes`: a receiver of `alterado` then finds `trecho()` and `conexoes()` in
// agreement.
void PainelTrecho::editar(const std::function<void(zirn::Trecho&)>& mudanca)
{
    mudanca(m_trecho);
    mostrarTrecho();
    emit alterado();
}

// The diameter for the grid and for the quantity question: the typed bore if there is one, else
// the gauge. The free function needs its `zirn::` here, as this member hides it.
QString PainelTrecho::textoMilimetros() const
{
    return m_trecho.temDiametroDigitado() ? formatNumber(m_trecho.diametroDigitado)
                                          : zirn::textoMilimetros(m_trecho.bitola);
}

void PainelTrecho::mostrarTrecho()
{
    // Comes first, as the grid, the total and the list of uncounted fittings below all read it.
    m_conexoes = comprimentosConexoes(m_trecho, m_descricao.lado, m_tabela);

    m_material->setValue(m_trecho.material);
    const bool digitado = m_trecho.temDiametroDigitado();
    mostrarListas();
    m_digitado->setValue(m_trecho.diametroDigitado, decimaisDiametro);
    if (m_leitura)
        m_leitura->setText(digitado ? "-" : textoPolegadas(m_trecho.bitola));
    m_comprimento->setValue(m_trecho.comprimento, decimaisComprimento);

    QList<QStringList> linhas;
    const QString diametro = textoMilimetros();
    // `m_conexoes.itens` runs parallel to the fittings, in metres. The first cell stays blank for
    // `mostrarMarcas`, and every row repeats the stretch's one diameter.
    for (std::size_t i = 0; i < m_trecho.conexoes.size(); ++i) {
        const ItemConexao& item = m_trecho.conexoes[i];
        linhas.append({"  ", item.peca.nome(m_idioma), diametro, formatNumber(item.quantidade),
                       formatFixed(m_conexoes.itens[i] * m_fator, 2)});
    }
    // Fills up with blank rows of five cells, so the grid keeps its height in rows: 3 fittings
    // leave `linhasGrade` - 3 blank ones.
    while (linhas.size() < linhasGrade)
        linhas.append(QStringList(5, QString()));
    m_grade->setRows(linhas, 1);
    mostrarMarcas();
    m_agrupar->setEnabled(m_trecho.conexoes.size() > 1);

    m_equivalente->setText(textos::equivalenteConexoes[m_numero](m_idioma) + ' ' +
                           removerZerosDecimais(formatFixed(m_conexoes.total() * m_fator, 2)) + "  " +
                           m_unidade);

    // `naoContados` holds positions in the fittings list, turned into names here. The label is
    // hidden when there are none.
    QStringList naoContadas;
    for (std::size_t i : m_conexoes.naoContados)
        naoContadas << m_trecho.conexoes[i].peca.nome(m_idioma);
    m_naoContadas->setText(naoContadas.isEmpty() ? QString()
                                                 : textos::naoContadas(m_idioma).arg(naoContadas.join("; ")));
    m_naoContadas->setVisible(!naoContadas.isEmpty());
}

void PainelTrecho::mostrarListas()
{
    const bool vazias = m_trecho.temDiametroDigitado() || m_digitado->hasFocus();
    for (Choice<Bitola>* lista : {m_polegadas, m_milimetros})
        if (vazias)
            lista->setCurrentIndex(-1);
        else
            lista->setValue(m_trecho.bitola);
}

// Rewrites the first cell of every row, which also wipes a mark from the row that had it before.
// Deleting is enabled only while a row is marked.
void PainelTrecho::mostrarMarcas()
{
    const std::optional<std::size_t> marcada = m_marcas.linha();
    for (int linha = 0; linha < m_grade->rowCount(); ++linha)
        if (QTableWidgetItem* celula = m_grade->item(linha, 0))
            celula->setText(marcada && static_cast<int>(*marcada) == linha ? marca(m_marcas.marca()) : "  ");
    m_excluir->setEnabled(marcada.has_value());
}

} // namespace zirn::selecao
