#pragma once

#include "base/units.h"
#include "catalogue/cidades.h"
#include "frame/choice.h"
#include "frame/estado_programa.h"

namespace zirn {

class NumberField;

/// The state list and the city list of a design window, which places the two in its own layout.
class SitePicker : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString stateListName;
        QString cityListName;
        bool picksFirstCity = false; ///< choosing a state also chooses its first city
    };

    SitePicker(QWidget* window, EstadoPrograma& estado, const Options& options);

    QComboBox* stateList() const { return m_estados; }

    /// What reading the tables came to when the picker was made. Its window says a failure with those of
    /// its own tables, once.
    const Status& loaded() const { return m_loaded; }
    QComboBox* cityList() const { return m_cidades; }

    /// Shows a site without reporting it. One that the table lacks, as a file may name, shows too.
    void show(const QString& estado, const QString& municipio);

    /// The table's row for the site shown.
    std::optional<Cidade> cidade() const;

    /// Shows the chosen city's water temperature in °F as the table converts it, with one decimal ("77,0"):
    /// due when the city has just put its temperature `celsius` into `field`. With °C, or when `celsius`
    /// is no longer the city's, the field's own form stands.
    void showCityFahrenheit(NumberField& field, double celsius, UnidadeTemperatura unidade) const;

    /// Opens the city register and chooses the city saved there.
    void registerCity();

    /// After a question, deletes the user's city shown and chooses the generic site.
    void deleteCity();

signals:
    /// The user chose a state, and no city of it yet.
    void stateChosen(const QString& estado);
    void cityChosen(const zirn::Cidade& cidade);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Status reload();
    void choose(const Cidade& cidade);
    void chooseState(const QString& estado);

    QWidget* m_window;
    EstadoPrograma& m_estado;
    bool m_picksFirstCity;
    Choice<QString>* m_estados;
    Choice<QString>* m_cidades;
    QStringList m_nomesEstados;
    std::vector<Cidade> m_tabela;
    Status m_loaded;
};

} // namespace zirn
