/*
 * Keeps a state list and a city list in step with the city table and reports what is chosen by
 * signal. `reload` reads the table and the state names into members, and `show` fills the lists
 * from those members, so a reading is seen only once `show` has run after it. `choose` shows a
 * city and then emits it; it serves a registered city, the generic site after a deletion and the
 * first city of a chosen state. A city picked in its list is emitted straight from the table's
 * row.
 */
#include "frame/site_picker.h"

#include "base/numbers.h"
#include "frame/city_register.h"
#include "frame/messages.h"
#include "frame/number_field.h"

#include <QFocusEvent>

namespace zirn {

namespace {

constexpr Texto desejaExcluir{"Deseja excluir os dados da Cidade corrente?",
                              "¿Desea excluir los datos de la Ciudad señalada?"};
constexpr Texto tituloExcluir = same("Aviso Excluir");

// `names` is a copy, so a name that it lacks joins the list shown and not the caller's names: A
// and B with C shown give the entries A, B, C. An empty `shown` adds no entry.
void fill(Choice<QString>* list, QStringList names, const QString& shown)
{
    if (!shown.isEmpty() && !names.contains(shown))
        names << shown;
    list->reset();
    for (const QString& name : names)
        list->add(name, name);
    list->setValue(shown);
}

} // namespace

SitePicker::SitePicker(QWidget* window, EstadoPrograma& estado, const Options& options)
    : QObject(window), m_window(window), m_estado(estado), m_picksFirstCity(options.picksFirstCity),
      m_estados(new Choice<QString>(options.stateListName, window)),
      m_cidades(new Choice<QString>(options.cityListName, window))
{
    for (QComboBox* list : {m_estados, m_cidades}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Under this size policy the width follows a count of letters, 12 or 18, and not the
        // longest name, so refilling a list does not widen its window.
        list->setMinimumContentsLength(list == m_estados ? 12 : 18);
        cutLongEntries(list);
        list->installEventFilter(this);
    }
    m_estados->onChosen([this](const QString& name) { chooseState(name); });
    // The city chosen again puts its figures back over typed ones.
    m_cidades->onEachChoice([this](const QString&) {
        if (const auto chosen = cidade())
            emit cityChosen(*chosen);
    });
    // The reading comes before `show`, which would otherwise fill the lists from an empty table.
    m_loaded = reload();
    show(cidadeGenerica().estado, cidadeGenerica().municipio);
}

// A state that the table lacks gives no cities, and the city list then has no other entry than the
// one that `fill` adds.
void SitePicker::show(const QString& estado, const QString& municipio)
{
    QStringList municipios;
    for (const Cidade& cidade : m_tabela)
        if (cidade.estado == estado)
            municipios << cidade.municipio;
    fill(m_estados, m_nomesEstados, estado);
    fill(m_cidades, municipios, nomeEntre(municipios, municipio));
}

std::optional<Cidade> SitePicker::cidade() const
{
    const Cidade* found =
        findCidade(m_tabela, m_estados->value().value_or(QString()), m_cidades->value().value_or(QString()));
    // The row is returned as a copy, since `found` points into `m_tabela`, which the next reading
    // replaces.
    return found ? std::optional(*found) : std::nullopt;
}

void SitePicker::showCityFahrenheit(NumberField& field, double celsius, UnidadeTemperatura unidade) const
{
    const std::optional<Cidade> escolhida = cidade();
    // Read back from a file in °F, the city's figure may differ from the table's in its last binary digit.
    if (escolhida && formatNumber(escolhida->maiorTemperatura) == formatNumber(celsius) &&
        unidade == UnidadeTemperatura::Fahrenheit)
        field.setFixedValue(temperaturaNaUnidade(celsius, unidade), 1);
}

void SitePicker::registerCity()
{
    // The table is read again before `choose`, so that the new city's row is there to be found.
    // Without a saved city nothing is read or emitted.
    if (const auto saved = cadastrarCidade(m_window, m_estado);
        saved && succeeded(m_window, m_estado.idioma, reload()))
        choose(*saved);
}

void SitePicker::deleteCity()
{
    const Idioma idioma = m_estado.idioma;
    const auto shown = cidade();
    // The question comes last, so it is put only for a city marked as the user's. A failed
    // deletion then skips both the reading and the choice.
    if (!shown || !shown->doUsuario || !askYesNo(m_window, tituloExcluir(idioma), desejaExcluir(idioma)))
        return;
    if (succeeded(m_window, idioma, excluirCidade(m_estado.database, *shown)) &&
        succeeded(m_window, idioma, reload()))
        choose(cidadeGenerica());
}

bool SitePicker::eventFilter(QObject*, QEvent* event)
{
    // The register can also be opened from the main window while this list exists.
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && reload())
        show(m_estados->value().value_or(QString()), m_cidades->value().value_or(QString()));
    // False lets the list handle the event itself as well.
    return false;
}

Status SitePicker::reload()
{
    FirstError first;
    // Both readings run, even when the first one fails.
    first.take(m_tabela, carregarTabelaCidades(m_estado.database, m_estado.idioma));
    first.take(m_nomesEstados, carregarListaEstados(m_estado.database, m_estado.idioma));
    return first.status();
}

void SitePicker::choose(const Cidade& cidade)
{
    show(cidade.estado, cidade.municipio);
    // The table's own row is preferred; the city passed in is emitted when the table has none for
    // the site.
    emit cityChosen(this->cidade().value_or(cidade));
}

void SitePicker::chooseState(const QString& estado)
{
    const auto first = std::ranges::find(m_tabela, estado, &Cidade::estado);
    // The copy frees `choose` from the table's storage, which a reading replaces.
    if (m_picksFirstCity && first != m_tabela.end())
        return choose(Cidade(*first));
    // The lists change before the signal, so a receiver that asks the picker finds the new state.
    // A state without a row in the table comes here too, even with `m_picksFirstCity`.
    show(estado, {});
    emit stateChosen(estado);
}

} // namespace zirn
