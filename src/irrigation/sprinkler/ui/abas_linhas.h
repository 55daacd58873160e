#pragma once

#include "frame/choice.h"
#include "frame/estado_programa.h"
#include "hydraulics/lista_conexoes.h"
#include "irrigation/sprinkler/tubulacao.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace zirn {
class Grid;
class NumberField;
} // namespace zirn

namespace zirn::irrigation {

/// The pipework tab of the sprinkler window: a tab for each line with its fittings grid, and beside them the
/// pipe of the line shown (material, class, diameter), its fittings commands, the lock of the automatic
/// diameters and the available pressure. It edits the lines of the design that the window hands it.
class AbasLinhas : public QWidget {
    Q_OBJECT

public:
    AbasLinhas(const EstadoPrograma& estado, QWidget* parent = nullptr);

    void setTabelas(const TabelasConexoes* tabelas) { m_tabelas = tabelas; }

    /// Shows (and from now on edits) that design; call again after the window changed it.
    void mostrar(EntradasAspersao* entradas);

    /// A new design: no row marked, one piece to include, no fitting chosen, the diameters free.
    void reiniciar();

    /// The assembly rows of a sprinkler design take the counts of emitters and laterals that its agronomy
    /// found.
    void ajustarMontagem(const Agronomia& agronomia);

    /// While locked, the diameters stay as the user or the project set them.
    bool travado() const { return m_travado; }
    /// Locks without asking, as applying a pipe does and as an opened project is.
    void travar();

    /// Unless locked, sizes the lines by their flows. False after the notice that no DN of a line's class
    /// carries its flow: the window then drops the emitter.
    bool trocarDiametros(VazoesLinhas vazoes);

    /// From now on the grids are not filled, until `mostrarGradesAdiadas` or until the tab shows: an opening
    /// shows the design again after each of its steps, and each grid is filled once, with what the opening
    /// came to. An opening puts the design's first tab in front, so that no grid of a line shows meanwhile.
    void adiarGrades() { m_gradesAdiadas = true; }
    /// Fills each grid, where what it shows has changed, and fills them as the design changes again.
    void mostrarGradesAdiadas();

    /// The line whose tab is shown.
    TipoLinha linhaMostrada() const;
    void mostrarLinha(TipoLinha trecho);

signals:
    /// The user changed a line or the available pressure: the design needs calculating and saving.
    void alterado();
    /// The user freed the diameters: the window sizes them from its design's flows.
    void liberado();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* painelTubo();
    QWidget* painelConexoes();
    void linhaTrocada();
    void mostrarGrade(TipoLinha trecho);
    void mostrarTuboPainel(const Tubo& tubo);
    void escolherMaterial(MaterialTubo material);
    void preencherBitolas();
    void aplicarTuboPainel();
    void alternarTrava();
    /// The lock's picture and notice. Its tool tip says what set the lock last: nothing yet, a click or a
    /// pipe applied.
    void mostrarTrava();
    void clicarGrade(TipoLinha trecho, int linha);
    void incluir();
    void excluir();
    void agrupar();
    void restaurarPadrao();
    Linha& linhaAtual();
    Grid* grade(TipoLinha trecho) const { return m_grades[static_cast<std::size_t>(trecho)]; }
    QString t(const Texto& texto) const { return texto(m_estado.idioma); }
    QString legendaLinha(TipoLinha trecho) const;

    const EstadoPrograma& m_estado;
    const TabelasConexoes* m_tabelas = nullptr;
    EntradasAspersao* m_entradas = nullptr;
    bool m_travado = false;
    Tubo m_tubo{}; ///< the pipe being chosen in the panel
    MarcacaoConexoes m_marcas;
    bool m_novaConexao = true; ///< the next include adds a row of its own

    QTabWidget* m_succaoRecalque;
    QTabWidget* m_linhasRecalque;
    std::array<Grid*, 4> m_grades{};
    /// What each grid was last given.
    struct Mostrada {
        QStringList cabecalhos;
        QList<QStringList> linhas;
        bool preenchida = false;
    };
    std::array<Mostrada, 4> m_mostradas{};
    bool m_gradesAdiadas = false;
    QGroupBox* m_painelMaterial = nullptr;
    QGroupBox* m_painelBitola = nullptr;
    QGroupBox* m_painelConexao = nullptr;
    QGroupBox* m_diamPolegadas = nullptr;
    QGroupBox* m_diamMilimetros = nullptr;
    QGroupBox* m_painelPressao = nullptr;
    Choice<MaterialTubo>* m_material;
    Choice<ClassePressao>* m_classe;
    Choice<int>* m_bitola; ///< a `Bitola`, or a `DN` on blue PVC
    Choice<Bitola>* m_bitolaMm;
    QPushButton* m_alterarBitola = nullptr;
    QPushButton* m_trava = nullptr;
    QLabel* m_avisoBloqueio = nullptr;
    Choice<QString>* m_conexoes;
    NumberField* m_quantidade;
    QPushButton* m_incluir = nullptr;
    QPushButton* m_excluir = nullptr;
    QPushButton* m_agrupar = nullptr;
    NumberField* m_pressao;
    Choice<UnidadePressao>* m_unidadePressao;
};

} // namespace zirn::irrigation
