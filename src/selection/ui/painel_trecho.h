#pragma once

#include "frame/choice.h"
#include "frame/grid.h"
#include "frame/number_field.h"
#include "hydraulics/lista_conexoes.h"
#include "selection/comprimentos.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace zirn::selecao {

struct DescricaoTrecho;

/// One pipe stretch of the selection: its material, its gauge in inches or millimetres or a typed bore,
/// its length, and its fittings list with the grid in which the user marks, deletes and groups them. The
/// same panel serves the suction (`numero` 0) and the three discharge stretches (1 to 3); they differ in
/// the kinds of fitting they take, in their controls' names and in the read-out of the gauge.
///
/// The window holds the stretch in its inputs: it shows it with `mostrar`, and reads `trecho()` back when
/// the panel reports `alterado`.
class PainelTrecho : public QWidget {
    Q_OBJECT

public:
    PainelTrecho(Idioma idioma, int numero, std::span<const PerdaConexao> tabela, QWidget* parent = nullptr);

    /// Shows a stretch anew; a new fittings list clears the marks.
    void mostrar(const zirn::Trecho& trecho);
    const zirn::Trecho& trecho() const { return m_trecho; }

    /// The gauges that the lists offer, smallest first.
    void oferecerBitolas(std::span<const Bitola> bitolas);
    /// Lengths show in the window's unit of heights: `fator` units per metre, the unit's word `nome`,
    /// and its short form `simbolo` in the length's caption.
    void mostrarUnidade(double fator, const QString& nome, const QString& simbolo);
    /// Checks a length that the user typed, m, against the heights of the installation. A correction is
    /// told to the user and kept.
    void verificarComprimento(std::function<std::optional<CorrecaoComprimento>(double)> regra);
    /// Off, under a notice, while the discharge stretch before has no length. Free at first: the
    /// window says which stretches water reaches.
    void liberar(bool livre);
    bool livre() const { return m_livre; }

    /// Asks for the quantity and appends the piece; a full list is refused with a message.
    void incluir(Peca peca);
    /// After a turn of the tabs.
    void limparMarcas();

    /// Enter in the length field leads on to the window's next field.
    NumberField* campoComprimento() const { return m_comprimento; }
    /// The fittings' equivalent length, m, as shown under the grid.
    const ComprimentosConexoes& conexoes() const { return m_conexoes; }

signals:
    /// The user changed the stretch; `trecho()` holds it.
    void alterado();
    /// The user set the gauge by hand, which locks the gauge suggestions.
    void bitolaManual();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDiametro();
    QWidget* buildConexoes();
    void connectInputs();

    void escolherBitola(Bitola bitola);
    void digitarDiametro(double diametro);
    void digitarComprimento(double comprimento);
    void clicarLinha(int linha);
    void excluir();
    void agrupar();
    void editar(const std::function<void(zirn::Trecho&)>& mudanca);
    void mostrarTrecho();
    /// The gauge lists show the stretch's gauge, and nothing while a typed bore stands or is being typed.
    void mostrarListas();
    void mostrarMarcas();
    QString textoMilimetros() const;

    Idioma m_idioma;
    int m_numero;
    const DescricaoTrecho& m_descricao;
    std::span<const PerdaConexao> m_tabela;
    zirn::Trecho m_trecho;
    ComprimentosConexoes m_conexoes;
    MarcacaoConexoes m_marcas;
    bool m_livre = true;
    double m_fator = 1;
    QString m_unidade = "metros";
    std::function<std::optional<CorrecaoComprimento>(double)> m_regraComprimento;

    Choice<TipoMaterial>* m_material;
    Choice<Bitola>* m_polegadas;
    Choice<Bitola>* m_milimetros;
    NumberField* m_digitado;
    QLabel* m_leitura = nullptr;
    NumberField* m_comprimento;
    QGroupBox* m_grupoComprimento;
    Grid* m_grade;
    QPushButton* m_excluir;
    QPushButton* m_agrupar;
    QLabel* m_equivalente;
    QLabel* m_naoContadas;
    QLabel* m_encadeamento = nullptr;
    QWidget* m_campos;
};

} // namespace zirn::selecao
