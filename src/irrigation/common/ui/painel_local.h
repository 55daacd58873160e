#pragma once

#include "frame/estado_programa.h"
#include "frame/site_picker.h"
#include "irrigation/common/entradas.h"
#include "irrigation/common/ui/painel_entradas.h"

#include <functional>

class QGroupBox;
class QPlainTextEdit;

namespace zirn {
class NumberField;
}

namespace zirn::irrigation {

/// The page of an irrigation design that says where the water is pumped: site, altitude and water
/// temperature for the NPSH, winds, source and water. It shows and edits the design's `Local`.
class PainelLocal : public PainelEntradas {
    Q_OBJECT

public:
    /// The captions of the altitude and of the water temperature, in the design's units.
    struct Legendas {
        QString altitude;
        QString temperatura;
    };
    using Legendar = std::function<Legendas(const Unidades&)>;

    /// `local` and `unidades` are members of the window's inputs; the winds are listed from `agronomia`.
    PainelLocal(EstadoPrograma& estado, Local& local, const Unidades& unidades,
                const TabelasAgronomicas& agronomia, Legendar legendar, QWidget* parent = nullptr);

    SitePicker& sitio() const { return *m_sitio; }

    void mostrar() override;

    /// Due when the window has changed the temperature unit: the temperature starts again from the default,
    /// or from the chosen city's figures (its altitude too), which show as the city table writes them.
    void recomecarTemperatura();

private:
    Local& m_local;
    const Unidades& m_unidades;
    const TabelasAgronomicas& m_agronomia;
    Legendar m_legendar;
    Idioma m_idioma;
    SitePicker* m_sitio;
    NumberField* m_altitude;
    NumberField* m_temperatura;
    Choice<QString>* m_ventos;
    Choice<TipoFonte>* m_fonte;
    Choice<Agua>* m_agua;
    QPlainTextEdit* m_avisoAgua;
    QGroupBox* m_quadroAltitude;
    QGroupBox* m_quadroTemperatura;
};

} // namespace zirn::irrigation
