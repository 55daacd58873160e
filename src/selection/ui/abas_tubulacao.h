#pragma once

#include "frame/choice.h"
#include "frame/number_field.h"
#include "selection/ui/editor_entradas.h"

#include <QWidget>

#include <array>

class QLabel;
class QStackedWidget;
class QTabWidget;

namespace zirn {
class Picture;
}

namespace zirn::selecao {

/// Shows `conteudo`, or a notice in its place where the mode or the system takes none of it.
class ComAviso : public QWidget {
public:
    ComAviso(QWidget* conteudo, const QString& nomeAviso, QWidget* parent = nullptr);
    /// An empty text shows the content.
    void avisar(const QString& texto);

private:
    QStackedWidget* m_pilha;
    QLabel* m_aviso;
};

/// The second tab, "Sucção": the suction pipe and the suction height.
class AbaSuccao : public ComAviso {
public:
    AbaSuccao(EditorEntradas& editor, QWidget* trecho, QWidget* parent = nullptr);

    void mostrar(const Entradas& e);
    NumberField* campoAltura() const { return m_altura; }
    /// The note under the height: "SUCÇÃO POSSÍVEL" on a new calculation, a call to select once the
    /// height has been given.
    void mostrarNota(bool alturaInformada);

private:
    EditorEntradas& m_editor;
    NumberField* m_altura;
    QLabel* m_unidade;
    QLabel* m_selecionar; ///< leads on to the selection once the height is in; the results tab has the status
    Picture* m_desenho;
};

/// The third tab, "Recalque": the three discharge stretches, the discharge height, the pressure required at
/// the end and, for the submerged motor pump, the well.
class AbaRecalque : public ComAviso {
public:
    AbaRecalque(EditorEntradas& editor, std::array<QWidget*, 3> trechos, QWidget* trava,
                QWidget* parent = nullptr);

    void mostrar(const Entradas& e);
    /// The pair of the other system than `sistema` shows the one height and pressure as the system's own
    /// fields show them, with the decimals that a typed figure or its file's line gave them.
    void mostrarPar(Sistema sistema);
    QTabWidget* abasTrechos() const { return m_trechos; }
    /// The height and the pressure of the system shown, `P_Altura_R` or `Tab_REC_SUBM`, on their first tab.
    void mostrarAltura();

private:
    QWidget* buildAlturas();
    QWidget* buildPoco();
    void connectInputs();
    QString texto(const Texto& t) const { return t(m_editor.idiomaJanela()); }
    void escolherUnidadePressao(UnidadePressao unidade);

    EditorEntradas& m_editor;
    QWidget* m_conteudo;
    QTabWidget* m_trechos;
    /// For the surface pump and the well, then for the submersible pump, which show one pair each.
    std::array<QTabWidget*, 2> m_abasAltura{};
    std::array<NumberField*, 2> m_altura{};
    std::array<QLabel*, 2> m_unidadeAltura{};
    std::array<NumberField*, 2> m_pressao{};
    std::array<Choice<UnidadePressao>*, 2> m_unidadePressao{};
    Picture* m_desenho;
    QLabel* m_desnivel;
    QLabel* m_extensao;
    QWidget* m_poco;
    NumberField* m_diametroPoco;
    std::array<NumberField*, 4> m_niveis{}; ///< depth, static and dynamic level, pump depth
    std::array<QLabel*, 4> m_rotulosNiveis{};
};

} // namespace zirn::selecao
