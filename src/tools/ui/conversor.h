/*
 * Declares the converter window, whose state is the chosen quantity, the entered value and the
 * number of decimals shown. Most child widgets are created by the member initialisers, so they
 * exist before the constructor body lays them out. The private methods change that state or the
 * two unit lists, then redraw through mostrar.
 */
#pragma once

#include "frame/choice.h"
#include "frame/estado_programa.h"
#include "frame/number_field.h"
#include "frame/widgets.h"
#include "tools/conversao.h"

class QMenuBar;

namespace zirn::tools {

/// The unit converter, with its on-screen keypad and fold-out help.
class Conversor : public QWidget {
public:
    explicit Conversor(const EstadoPrograma& estado, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* buildMenus();
    QWidget* buildGrandezas();
    QWidget* buildTeclado();
    QLayout* buildValores();

    void escolherGrandeza(Grandeza grandeza);
    void avancarGrandeza(int passos);
    void escolherOrigem(const UnidadeConversor& origem);
    void teclar(QChar tecla);
    void apagar();
    void limparValor();
    void confirmarValorConversor();
    void alternarAjudaConversor();
    void mostrar();

    Idioma m_idioma;
    Grandeza m_grandeza = Grandeza::Area;
    // Zero is a real value here, distinct from empty, and is what a clear leaves.
    std::optional<double> m_valor; ///< empty while a number is being keyed in
    // Stays 0 only until the constructor selects the first quantity.
    int m_casas = 0;

    NumberField* m_valorAC = new NumberField("ValorAC");
    Choice<UnidadeConversor>* m_de = new Choice<UnidadeConversor>("cmdUnidadeDE");
    Choice<UnidadeConversor>* m_para = new Choice<UnidadeConversor>("cmdUnidadePARA");
    QLabel* m_valorC = figureReadout("ValorC");
    QLabel* m_simboloAC = label({}, "SimboloAC");
    QLabel* m_simboloC = label({}, "SimboloC");
    QLabel* m_nomeAC = label({}, "Un_Ext_AC");
    QLabel* m_nomeC = label({}, "Un_Ext_C");
    QLabel* m_painelGrandeza = heading({}, "PAINEL_GRANDEZA");
    QLabel* m_painelTeclado = heading({}, "P_Grandeza");
    // Position i must mean the same quantity as in grandezas, because escolherGrandeza ticks by
    // index.
    QList<QPushButton*> m_botoes; ///< these two in the order of the quantities
    QList<QAction*> m_entradas;
    // Set in the constructor, before the help commands can run.
    QWidget* m_ajuda;
};

} // namespace zirn::tools
