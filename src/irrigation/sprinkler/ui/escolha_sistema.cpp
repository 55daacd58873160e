/*
 * Three lists and three groups of checkable menu entries are filled here from one stored copy of
 * the design's inputs, and a choice made in a list or in its menu leaves as the same signal. The
 * choice is not written into the copy: that changes only through mostrar, so the emitter types
 * follow a newly chosen system only once the owner hands the inputs back. The constructor,
 * adicionarEntradas, mostrar and retranslate all end in preencher, which redraws lists and entries
 * together.
 */
#include "irrigation/sprinkler/ui/escolha_sistema.h"

#include "frame/widgets.h"
#include "irrigation/sprinkler/sistema.h"

#include <QMenu>

namespace zirn::irrigation {

namespace {

constexpr Texto rotuloSistema{"Sistema", "Sistema"};
constexpr Texto rotuloTipo{"Tipo", "Tipo"};
constexpr Texto rotuloCaracteristica{"Característica", "Característica"};

// The strings here and in the next two tables become the object names of the menu actions; the
// text the user reads comes from the name tables, in preencher.
const std::pair<Sistema, const char*> nomesSistema[]{{Sistema::Aspersao, "mnuConvencional"},
                                                     {Sistema::Microaspersao, "mnuMicro"}};
const std::pair<TipoEmissor, const char*> nomesTipo[]{{TipoEmissor::Aspersor, "mnuAspersor"},
                                                      {TipoEmissor::Canhao, "mnuCanhao"},
                                                      {TipoEmissor::MiniCanhao, "mnuMiniCanhao"},
                                                      {TipoEmissor::Microaspersor, "mnuMicroAspersor"}};
const std::pair<Caracteristica, const char*> nomesCaracteristica[]{
    {Caracteristica::Portatil, "mnuPortatil"},
    {Caracteristica::SemiPortatil, "mnuSemiPortatil"},
    {Caracteristica::Fixo, "mnuFixo"},
    {Caracteristica::SemiFixo, "mnuSemiFixo"}};

// The list is emptied first, so that filling it again on each redraw does not repeat its entries,
// and the value is set last, when its entry is there to be selected.
template <class T, class Table>
void preencherLista(Choice<T>& lista, const Table& table, Idioma idioma, T valor)
{
    lista.reset();
    for (const auto& entrada : table)
        lista.add(entrada.name(idioma), entrada.value);
    lista.setValue(valor);
}

} // namespace

EscolhaSistema::EscolhaSistema(Idioma idioma, QWidget* parent)
    : QWidget(parent), m_idioma(idioma), m_sistema(new Choice<Sistema>("SistemaIR")),
      m_tipo(new Choice<TipoEmissor>("TipoIR")),
      m_caracteristica(new Choice<Caracteristica>("CaracteristicaIR"))
{
    auto* layout =
        column({label(rotuloSistema(idioma), "L_SistemaIR"), m_sistema, label(rotuloTipo(idioma), "L_TipoIR"),
                m_tipo, label(rotuloCaracteristica(idioma), "L_CaracteristicaIR"), m_caracteristica});
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    refuseTyping({m_sistema, m_tipo, m_caracteristica});
    onEnterFocus(m_sistema, [this] { return m_tipo; });
    onEnterFocus(m_tipo, [this] { return m_caracteristica; });
    m_sistema->onChosen([this](Sistema sistema) { emit sistemaEscolhido(sistema); });
    m_tipo->onChosen([this](TipoEmissor tipo) { emit tipoEscolhido(tipo); });
    m_caracteristica->onChosen([this](Caracteristica c) { emit caracteristicaEscolhida(c); });
    // Fills the lists from the default inputs, before the first mostrar. The menu loops in
    // preencher do nothing yet, since no entry has been added.
    preencher();
}

// The characteristics' menu comes before the types' one, and as all three parameters have the same
// type the compiler does not notice a swap. Inside this method the parameters `sistemas` and
// `caracteristicas` hide the tables of those names. Each call appends its entries to the lists, so
// it is meant for one call.
void EscolhaSistema::adicionarEntradas(QMenu* sistemas, QMenu* caracteristicas, QMenu* tipos)
{
    const auto entrada = [this](QMenu* menu, const char* nome, auto valor, auto& lista, auto sinal) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(nome);
        action->setCheckable(true);
        lista.emplace_back(action, valor);
        // Qt emits triggered when the user activates the entry but not on setChecked, so preencher
        // can set the checks without reporting a choice. A click flips the entry's own check, even
        // on the one already checked; the next preencher sets it again from the inputs.
        connect(action, &QAction::triggered, this, [this, valor, sinal] { emit(this->*sinal)(valor); });
    };
    for (const auto& [valor, nome] : nomesSistema)
        entrada(sistemas, nome, valor, m_entradasSistema, &EscolhaSistema::sistemaEscolhido);
    for (const auto& [valor, nome] : nomesCaracteristica)
        entrada(caracteristicas, nome, valor, m_entradasCaracteristica,
                &EscolhaSistema::caracteristicaEscolhida);
    for (const auto& [valor, nome] : nomesTipo)
        entrada(tipos, nome, valor, m_entradasTipo, &EscolhaSistema::tipoEscolhido);
    preencher();
}

void EscolhaSistema::seguirCom(QWidget* nll, QWidget* frequencia)
{
    // The target is given as a function, so whether `nll` is enabled is read when the function
    // runs and not when the link is made.
    onEnterFocus(m_caracteristica, [nll, frequencia] { return nll->isEnabled() ? nll : frequencia; });
}

void EscolhaSistema::mostrar(const EntradasAspersao& entradas)
{
    // The copy lets retranslate and adicionarEntradas redraw without asking the owner for the
    // inputs.
    m_mostradas = entradas;
    preencher();
}

void EscolhaSistema::retranslate(Idioma idioma)
{
    m_idioma = idioma;
    // These names must stay equal to those given to the labels in the constructor: findChild
    // returns null for a name it does not find.
    findChild<QLabel*>("L_SistemaIR")->setText(rotuloSistema(idioma));
    findChild<QLabel*>("L_TipoIR")->setText(rotuloTipo(idioma));
    findChild<QLabel*>("L_CaracteristicaIR")->setText(rotuloCaracteristica(idioma));
    preencher();
}

void EscolhaSistema::preencher()
{
    const EntradasAspersao& e = m_mostradas;
    preencherLista(*m_sistema, sistemas, m_idioma, e.sistema);
    // The list holds only the types of the current system, while the menu keeps an entry for each
    // type and disables those that the system does not offer.
    preencherLista(*m_tipo, tiposDoSistema(e.sistema), m_idioma, e.tipoEmissor);
    preencherLista(*m_caracteristica, caracteristicas, m_idioma, e.caracteristica);

    const auto oferecido = [&](TipoEmissor tipo) {
        return std::ranges::any_of(tiposDoSistema(e.sistema),
                                   [tipo](const Named<TipoEmissor>& n) { return n.value == tipo; });
    };
    for (const auto& [action, valor] : m_entradasSistema) {
        action->setText(entryOf(sistemas, valor).name(m_idioma));
        action->setChecked(valor == e.sistema);
    }
    for (const auto& [action, valor] : m_entradasCaracteristica) {
        action->setText(entryOf(caracteristicas, valor).name(m_idioma));
        action->setChecked(valor == e.caracteristica);
    }
    for (const auto& [action, valor] : m_entradasTipo) {
        // The name is looked up in tiposEmissor and not in the system's own types, because a
        // disabled entry needs its text too.
        action->setText(entryOf(tiposEmissor, valor).name(m_idioma));
        action->setEnabled(oferecido(valor));
        action->setChecked(valor == e.tipoEmissor);
    }
}

} // namespace zirn::irrigation
