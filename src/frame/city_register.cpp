/*
 * Runs a modal form in which the user enters a city with its state, altitude and temperature, and
 * writes it to the database held by the shared program state. Saving commits the number fields,
 * builds the city from the widgets, checks it, asks before replacing a city already found, and
 * closes the dialog only once the write succeeds. The caller then gets the city built again from
 * the same widgets, or nothing after a cancel.
 */
#include "frame/city_register.h"

#include "frame/choice.h"
#include "frame/messages.h"
#include "frame/number_field.h"
#include "frame/text_field.h"
#include "frame/texts.h"
#include "frame/widgets.h"

#include <QFormLayout>

namespace zirn {

namespace {

constexpr Texto titulo{"Cadastro de Cidades", "Catastro de Ciudades"};
constexpr Texto estadoPais{"Estado/País", "País"};
constexpr Texto cidade{"Cidade", "Ciudad"};
constexpr Texto sufixoNovo{" (novo)", ""};
constexpr Texto incompleto{"Dados incompletos. É necessário preencher todos os campos do formulário.",
                           "Datos incompletos. Es necesario rellenar todos los campos del formulario."};
constexpr Texto jaExiste{"Cidade já existe. Deseja substituir os dados?",
                         "Esta ciudad ya existe. ¿Desea substituir los datos?"};
constexpr Texto tituloSubstituir{"Aviso Substituir dados", "Aviso Sustituir Datos"};

class CityRegister : public Dialog {
public:
    CityRegister(QWidget* parent, EstadoPrograma& estado) : Dialog("SALOCAL", parent), m_estado(estado)
    {
        const Idioma idioma = estado.idioma;
        for (const QString& name :
             valueOrReport(parent, idioma, carregarEstadosCadastro(estado.database, idioma)))
            m_estados->add(name, name);
        // A combo box selects its first entry as it is filled; clearing that makes the user choose
        // a state, and `salvar` turns down an empty one.
        m_estados->setCurrentIndex(-1);
        cutLongEntries(m_estados);
        m_municipio->setObjectName("G_Municipio");
        soLetrasDoArquivo(m_municipio, idioma, GuardaTexto::BancoDeDados);
        m_municipio->setMinimumWidth(200);

        auto* form = new QFormLayout;
        form->addRow(label(estadoPais(idioma), "P_Estado"), m_estados);
        form->addRow(label(cidade(idioma), "P_Municipio"), m_municipio);
        form->addRow(label(words::altitude(idioma).trimmed(), "P_Altitude"),
                     row({m_altitude, label("m"), spare}));
        form->addRow(label(words::temperatura(idioma).trimmed(), "P_Temperatura"),
                     row({m_temperatura, label("°C"), spare}));

        QPushButton* save = button("Command1", words::salvar(idioma), [this] { salvar(); });
        QPushButton* cancel = button("Command2", words::cancelar(idioma), [this] { reject(); });
        setLayout(column({heading(titulo(idioma)), form, spare, row({spare, save, cancel})}));
        chainEnter({m_estados, m_municipio, m_altitude, m_temperatura, save});
        // `altitude` is the handler's own copy: when `limitarAltitude` returns true, the field is
        // rewritten from it before the warning shows.
        connect(m_altitude, &NumberField::committed, this, [this](double altitude) {
            if (!limitarAltitude(altitude))
                return;
            m_altitude->setValue(altitude);
            warn(this, tituloAltitude(m_estado.idioma), altitudeExcessiva(m_estado.idioma));
        });
        connect(m_temperatura, &NumberField::committed, this, [this](double temperatura) {
            if (!limitarTemperatura(temperatura))
                return;
            m_temperatura->setValue(temperatura);
            warn(this, tituloTemperaturaAgua(m_estado.idioma), temperaturaCongelada(m_estado.idioma));
        });
    }

    // Reads the widgets at each call, so it also works after `exec` returns, while the dialog
    // still exists. In Portuguese, " Campinas " gives "Campinas (novo)". Temperature goes before
    // altitude here, the reverse of the form's order.
    Cidade cidadeDigitada() const
    {
        return {m_estados->value().value_or(QString()),
                m_municipio->text().trimmed() + sufixoNovo(m_estado.idioma), m_temperatura->value(),
                m_altitude->value(), true};
    }

private:
    void salvar()
    {
        const Idioma idioma = m_estado.idioma;
        // Must come before `cidadeDigitada`, which reads the number fields' values.
        NumberField::commitAll(this);
        const Cidade nova = cidadeDigitada();
        // Tests the typed name, not `nova.municipio`: the suffix would make a blank name look
        // filled in.
        if (nova.estado.isEmpty() || m_municipio->text().trimmed().isEmpty())
            return warn(this, words::aviso(idioma), incompleto(idioma));

        // The Portuguese table has every row.
        const auto cidades = carregarTabelaCidades(m_estado.database, Idioma::Portugues);
        if (!succeeded(this, idioma, cidades))
            return;
        // The lookup takes the name with its suffix, just as it will be written. Answering no
        // leaves the form open with its entries.
        if (findCidade(*cidades, nova.estado, nova.municipio) &&
            !askYesNo(this, tituloSubstituir(idioma), jaExiste(idioma)))
            return;
        if (succeeded(this, idioma, gravarCidade(m_estado.database, nova, idioma)))
            accept();
    }

    EstadoPrograma& m_estado;
    // These widgets start without a parent; `setLayout` hands them to the dialog, which then
    // deletes them.
    Choice<QString>* m_estados = new Choice<QString>("G_ESTADO");
    QLineEdit* m_municipio = new QLineEdit;
    NumberField* m_altitude = new NumberField("G_Altitude");
    NumberField* m_temperatura = new NumberField("G_Temperatura");
};

} // namespace

std::optional<Cidade> cadastrarCidade(QWidget* parent, EstadoPrograma& estado)
{
    CityRegister dialog(parent, estado);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.cidadeDigitada()) : std::nullopt;
}

} // namespace zirn
