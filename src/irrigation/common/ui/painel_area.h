#pragma once

#include "frame/estado_programa.h"
#include "irrigation/common/entradas.h"
#include "irrigation/common/ui/painel_entradas.h"

class QLabel;
class QPushButton;

namespace zirn {
class NumberField;
class Picture;
} // namespace zirn

namespace zirn::irrigation {

/// The plot of an irrigation design and where its pump stands: the area, its two sides, the main and
/// suction lines and their heights, beside a sketch that follows the field being typed. It shows and edits
/// the design's `Area`.
class PainelArea : public PainelEntradas {
    Q_OBJECT

public:
    struct Opcoes {
        int colunas = 1; ///< of the fields
        /// How a length unit is written beside the fields; the area's stands beside the area.
        Texto LinhaUnidadeAltura::*unidade = &LinhaUnidadeAltura::name;
        /// The sketches' file name before the field's number, in each language.
        Texto esquema;
        /// The help pages' names begin with it.
        QString ajuda;
    };

    /// `area` and `unidades` are members of the window's inputs.
    PainelArea(const EstadoPrograma& estado, Area& area, const Unidades& unidades, const Opcoes& opcoes,
               QWidget* parent = nullptr);
    /// Lets go of the application's focus changes first: the toolkit still reports some while it takes the
    /// widget down, when this panel is no more.
    ~PainelArea() override;

    void mostrar() override;
    /// The area shows its sides' product again, rather than what was typed, as in a new or opened design.
    void esquecerDigitada() { m_areaDigitada.reset(); }

    /// Shows the sketch of one field, with the help button beside it: 0 the whole area, then the sides and
    /// lines in their order. The button keeps opening the help of the field that last had the focus.
    void mostrarEsquema(int campo);

signals:
    /// The user changed the width, the lateral length of a design, also by typing the area; `alterado`
    /// follows.
    void larguraAlterada();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The field takes the focus: it stands out, with its sketch and help; the one that stood out before is
    /// left.
    void entrar(int indice, Qt::FocusReason razao);
    /// The field is left: it takes the window's colour again.
    void sair(int indice);
    void focoMudou(QWidget* agora);

    const EstadoPrograma& m_estado;
    Area& m_area;
    const Unidades& m_unidades;
    Opcoes m_opcoes;
    /// In the order of the sketches and help pages: the area, width, length, main line, its height,
    /// suction line, its height.
    std::array<NumberField*, 7> m_campos;
    std::array<QLabel*, 7> m_unidadesCampos;
    Picture* m_esquema;
    QPushButton* m_ajudaArea;
    std::array<QWidget*, 7> m_lugaresAjuda; ///< the help button's room beside each field
    int m_campoAtivo = 0;                   ///< which field the sketch and its help explain
    std::optional<int> m_destacado;         ///< the field in light blue, the one last entered
    std::optional<double> m_areaDigitada; ///< m², while the area shows what was typed rather than its sides
    QMetaObject::Connection m_focoAplicacao;
    double m_areaAoEntrar = 0; ///< m², what the area showed when it last took the focus
};

} // namespace zirn::irrigation
