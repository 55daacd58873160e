#pragma once

#include "frame/choice.h"
#include "frame/estado_programa.h"
#include "irrigation/common/entradas.h"
#include "irrigation/common/ui/painel_entradas.h"

class QGroupBox;
class QLabel;

namespace zirn {
class NumberField;
}

namespace zirn::irrigation {

/// The soil page of an irrigation design: the soil, the evapotranspiration and the soil's four values with
/// their ranges. It shows and edits the design's `DadosSolo`.
class PainelSolo : public PainelEntradas {
    Q_OBJECT

public:
    struct Opcoes {
        /// The first entry of the soil list, asking for a soil, where the design needs one. Without it the
        /// generic soil is listed and stands for a design without soil.
        std::optional<Texto> pedido;
        /// Asks the texture and the stratification by which a drip design reads its wetted strip.
        bool faixaMolhada = false;
        /// The units of evapotranspiration, infiltration and density stand in the captions of their frames,
        /// rather than beside the fields.
        bool unidadesNosTitulos = false;
        /// The note under the soil list.
        Texto nota;
    };

    /// `solo` is a member of the window's inputs; the lists come from `agronomia`.
    PainelSolo(const EstadoPrograma& estado, DadosSolo& solo, const TabelasAgronomicas& agronomia,
               const Opcoes& opcoes, QWidget* parent = nullptr);

    Choice<QString>* lista() const { return m_solo; }

    void mostrar() override;

private:
    DadosSolo& m_dados;
    const TabelasAgronomicas& m_agronomia;
    Idioma m_idioma;
    bool m_pedeSolo;
    Choice<QString>* m_solo;
    NumberField* m_evapotranspiracao;
    Choice<QString>* m_fonteEvapo;
    Choice<Bilingue>* m_textura = nullptr;
    Choice<Bilingue>* m_estratificacao = nullptr;
    NumberField* m_vib;
    NumberField* m_da;
    NumberField* m_cc;
    NumberField* m_pm;
    QLabel* m_faixaVib;
    QLabel* m_faixaDa;
    QLabel* m_faixaCc;
    QLabel* m_faixaPm;
};

} // namespace zirn::irrigation
