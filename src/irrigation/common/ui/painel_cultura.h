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

/// The crop page of an irrigation design: the crop, which a user may add to the catalogue, its root depth in
/// a unit of the user's and its crop factor, with their ranges. It shows and edits the design's
/// `DadosCultura`; the design's own fields stand under the crop's.
class PainelCultura : public PainelEntradas {
    Q_OBJECT

public:
    struct Opcoes {
        /// The first entry of the crop list, asking for a crop, where the design needs one. Without it the
        /// generic crop is listed and stands for a design without crop.
        std::optional<Texto> pedido;
        /// The factor's unit stands in the caption of its frame, rather than beside the field.
        bool unidadesNosTitulos = false;
        /// A note under the crop list.
        std::optional<Texto> nota;
        /// The design's own fields, under the crop's.
        QWidget* proprios = nullptr;
    };

    /// `cultura` is a member of the window's inputs; the crops are listed from `agronomia`, whose crops a
    /// new one reloads.
    PainelCultura(EstadoPrograma& estado, DadosCultura& cultura, TabelasAgronomicas& agronomia,
                  const Opcoes& opcoes, QWidget* parent = nullptr);

    Choice<QString>* lista() const { return m_cultura; }
    NumberField* profundidade() const { return m_psr; }

    void mostrar() override;

signals:
    /// The user chose a crop, or added one; `alterado` follows.
    void culturaEscolhida();

private:
    void listar();
    void escolher(const QString& nome);
    void novaCultura();

    EstadoPrograma& m_estado;
    DadosCultura& m_dados;
    TabelasAgronomicas& m_agronomia;
    std::optional<Texto> m_pedido;
    bool m_unidadesNosTitulos;
    Choice<QString>* m_cultura;
    NumberField* m_psr;
    Choice<UnidadeProfundidade>* m_unidadePsr;
    QLabel* m_faixaPsr;
    NumberField* m_frc;
    QLabel* m_faixaFrc1;
    QLabel* m_faixaFrc2;
    QGroupBox* m_quadroPsr;
    QGroupBox* m_quadroFrc;
};

} // namespace zirn::irrigation
