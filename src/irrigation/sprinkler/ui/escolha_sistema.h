#pragma once

#include "frame/choice.h"
#include "irrigation/sprinkler/entradas.h"

#include <QWidget>

class QAction;
class QMenu;

namespace zirn::irrigation {

/// The three lists that say what a sprinkler design is: system kind, emitter type and characteristic, with
/// the menu entries that choose the same. It only reports the user's choice; the window applies it to its
/// inputs and shows them again.
class EscolhaSistema : public QWidget {
    Q_OBJECT

public:
    explicit EscolhaSistema(Idioma idioma, QWidget* parent = nullptr);

    /// The entries of the three lists, each list's in its own menu.
    void adicionarEntradas(QMenu* sistemas, QMenu* caracteristicas, QMenu* tipos);

    /// Enter walks the lists, then goes to `nll` while it is enabled, else to `frequencia`.
    void seguirCom(QWidget* nll, QWidget* frequencia);

    /// Lists, checks and enabled entries as the inputs have them.
    void mostrar(const EntradasAspersao& entradas);
    void retranslate(Idioma idioma);

    Choice<Sistema>& sistema() { return *m_sistema; }
    Choice<TipoEmissor>& tipo() { return *m_tipo; }
    Choice<Caracteristica>& caracteristica() { return *m_caracteristica; }

signals:
    void sistemaEscolhido(Sistema sistema);
    void tipoEscolhido(TipoEmissor tipo);
    void caracteristicaEscolhida(Caracteristica caracteristica);

private:
    void preencher();

    Idioma m_idioma;
    EntradasAspersao m_mostradas{};
    Choice<Sistema>* m_sistema;
    Choice<TipoEmissor>* m_tipo;
    Choice<Caracteristica>* m_caracteristica;
    std::vector<std::pair<QAction*, Sistema>> m_entradasSistema;
    std::vector<std::pair<QAction*, TipoEmissor>> m_entradasTipo;
    std::vector<std::pair<QAction*, Caracteristica>> m_entradasCaracteristica;
};

} // namespace zirn::irrigation
