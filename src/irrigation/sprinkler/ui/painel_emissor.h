#pragma once

#include "editors/ui/editores.h"
#include "frame/choice.h"
#include "frame/estado_programa.h"
#include "irrigation/sprinkler/escolha_emissor.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zirn {
class Grid;
class Picture;
} // namespace zirn

namespace zirn::irrigation {

class LinhaEditada;

/// The emitter tab of the sprinkler window: the model list of the design's emitter type, the nozzle and
/// layout options, the model's records in the window's units, and the one the user marks. A double click
/// offers a row; the window checks it against the design and then confirms or drops it.
class PainelEmissor : public QWidget {
    Q_OBJECT

public:
    PainelEmissor(EstadoPrograma& estado, QWidget* parent = nullptr);

    /// The catalogue's rows, as last read; when not `lido`, as far as a failed read got them, and read
    /// again at the next command that lists them.
    void setCatalogo(std::vector<Aspersor> aspersores, std::vector<MicroAspersor> micros, bool lido = true);

    /// Follows the design's system, type and units: the model list is rebuilt, keeping the model shown, and
    /// the design's emitter, if any, is shown as chosen.
    void mostrar(const EntradasAspersao& entradas);

    /// A new design: ring nozzle, square layout, no model and no rows.
    void reiniciar();
    /// Ring nozzle and square layout, the model shown listed again with them.
    void opcoesPadrao();

    /// The model list shown.
    QWidget* listaModelos() const;
    /// The model listed, its maker and options, marked or not.
    EmissorListado listado() const;
    /// Where Enter in either model list leads: the riser height.
    void seguirPara(QWidget* campo);

    /// The catalogue row the user double-clicked, whatever the decimals its cells show.
    const std::optional<Aspersor>& aspersorOferecido() const { return m_aspersorOferecido; }
    const std::optional<MicroAspersor>& microOferecido() const { return m_microOferecido; }

    /// Marks the offered row as the design's emitter, or takes the mark away.
    void confirmar();
    void desfazer();

    /// Marks the record that a project names: by model, options and values. Whether one was found.
    bool restaurar(const Aspersor& guardado, const Unidades& unidades);
    bool restaurar(const MicroAspersor& guardado, const Unidades& unidades);

    enum class Restauro { Encontrado, Incluido, Recusado };
    /// Marks the emitter of an opened design (shown with `mostrar` first). When the catalogue lacks it, asks
    /// whether to put it back, and does so on Yes. An error when the catalogue cannot be written or read.
    /// A design with no row marked lists the model it names, if any, with none marked.
    Result<Restauro> restaurarEmissor(const EntradasAspersao& entradas, Database& database);

    /// The system of the emitter that a catalogue editor last wrote with every value the design needs above
    /// zero (sprinkler: pressure, flow, precipitation, both spacings and reach; micro: pressure, flow and
    /// wetted diameter), until `esquecerGenerico`.
    std::optional<Sistema> genericoInformado() const { return m_genericoInformado; }
    void esquecerGenerico() { m_genericoInformado.reset(); }

signals:
    /// A row was double-clicked; read it with the two getters above.
    void oferecido();
    /// A model was chosen: the design has no emitter until a row is marked.
    void modeloEscolhido();
    /// An editor wrote the catalogue; the panel has read it again.
    void catalogoAlterado();

private:
    void listarModelos();
    /// Reads the tables again when the last read failed; a failure again is told.
    void lerSeFaltou();
    void restaurarListado(const EmissorListado& listado);
    void escolherModelo(const QString& modelo);
    void listar();
    /// Offers the listed row `linha`, as a double click on it does.
    void oferecer(std::size_t linha);
    /// Marks the row of the design's emitter among those listed, if it is one of them.
    void marcarDoProjeto(const EntradasAspersao& entradas);
    void escolherBocal(Bocal bocal);
    /// The layout and its picture; the caller lists again.
    void escolherMontagem(Montagem montagem);
    void marcarLinha(std::optional<std::size_t> linha);
    void mostrarEscolhido();
    /// Opens the editor of a new record, or of the listed row's, and follows what it wrote.
    /// The sprinklers of the design's emitter type, whose names the editors offer.
    editores::Oferecido<Aspersor> doTipo() const;
    void novoEmissor();
    void editarEmissor(int linha);
    void seguirEditor(bool mudou, const std::optional<QString>& modelo);
    void lembrarGravado(const std::optional<Aspersor>& gravado);
    void lembrarGravado(const std::optional<MicroAspersor>& gravado);
    QString t(const Texto& texto) const { return texto(m_estado.idioma); }

    EstadoPrograma& m_estado;
    std::vector<Aspersor> m_aspersores;
    std::vector<MicroAspersor> m_micros;
    bool m_lido = true; ///< whether the last read of the tables succeeded
    Sistema m_sistema = Sistema::Aspersao;
    TipoEmissor m_tipo = TipoEmissor::Aspersor;
    Unidades m_unidades{};
    Bocal m_bocal = Bocal::Anel;
    Montagem m_montagem = Montagem::Quadrado;

    /// The rows the grid lists, in its order.
    std::vector<Aspersor> m_aspersoresListados;
    std::vector<MicroAspersor> m_microsListados;
    std::optional<std::size_t> m_linhaOferecida;
    std::optional<std::size_t> m_linhaMarcada;
    std::optional<Aspersor> m_aspersorOferecido;
    std::optional<MicroAspersor> m_microOferecido;
    std::optional<Aspersor> m_aspersorEscolhido;
    std::optional<MicroAspersor> m_microEscolhido;
    std::optional<Sistema> m_genericoInformado;
    /// A model that an opened design lists and the catalogue lacks: shown, not offered, until another model
    /// or a new design. Whether it is a micro-sprinkler's.
    QString m_modeloAusente;
    bool m_ausenteMicro = false;

    Choice<QString>* m_modeloAspersor;
    Choice<QString>* m_modeloMicro;
    QLabel* m_marca;
    QPushButton* m_novo;
    QPushButton* m_editar;
    LinhaEditada* m_linhaEditada;
    QWidget* m_opcoes;
    QRadioButton* m_anel;
    QRadioButton* m_conico;
    QRadioButton* m_quadrado;
    QRadioButton* m_triangulo;
    Picture* m_montagemFigura;
    Grid* m_grade;
    QLabel* m_quadro;
    QLabel* m_dados;
    Grid* m_gradeEscolhido;
    QTabWidget* m_tabela; ///< the emitter grid's one tab, captioned by the system
};

} // namespace zirn::irrigation
