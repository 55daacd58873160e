#pragma once

#include "frame/estado_programa.h"
#include "irrigation/common/grades.h"

#include <QWidget>

class QStackedWidget;

namespace zirn {
class Grid;
class Picture;
} // namespace zirn

namespace zirn::irrigation {

/// The pumps that end an irrigation design: which pump, and behind the advert picture, where each operates.
/// A click chooses a pump for the report; the right button opens its data sheet or curve sheet.
class ResultadoBombas : public QWidget {
    Q_OBJECT

public:
    /// `anuncio` is the picture of "0GERAL" that covers the operating points.
    ResultadoBombas(const EstadoPrograma& estado, Projeto projeto, const QString& anuncio,
                    QWidget* parent = nullptr);

    /// Lists `bombas` in the design's units, or nothing, and forgets the choice.
    void mostrar(std::span<const BombaAceita> bombas, const Unidades& unidades);
    void limpar() { mostrar({}, m_unidades); }
    /// Shows again the pumps of the run on show, in `unidades`: the same pumps keep their choice, which only
    /// a click, the report's own choice or a new calculation changes.
    void mostrarDeNovo(std::span<const BombaAceita> bombas, const Unidades& unidades);
    /// Forgets the choice, as a calculation does before it runs.
    void esquecerEscolha();

    /// With nothing chosen, chooses the first two listed pumps, as a report asks.
    void garantirEscolha();
    /// The chosen pumps, in the order chosen.
    std::vector<BombaAceita> escolhidas() const;

    /// Puts the headings in the language in force.
    void retranslate();

signals:
    void escolhaMudou();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void escolher(int linha);
    void menuBomba(const QPoint& posicao);
    void preencher();

    const EstadoPrograma& m_estado;
    Projeto m_projeto;
    QString m_anuncio;
    Unidades m_unidades{};
    std::vector<BombaAceita> m_bombas;
    BombasEscolhidas m_escolha;
    std::vector<QString> m_marcas; ///< of each listed pump: a click's or the automatic choice's
    bool m_cliqueDuplo = false;    ///< the grid's press in progress is a double click

    Grid* m_selecao;
    Grid* m_total;
    Grid* m_sr;
    Picture* m_painel;
    QStackedWidget* m_pontos;
};

} // namespace zirn::irrigation
