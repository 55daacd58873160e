#pragma once

#include "base/texto.h"

#include <QObject>

class QLabel;
class QPushButton;

namespace zirn::selecao {

/// The gauge lock: while it is free, the flow suggests the gauges; a gauge set by hand locks it. Its two
/// buttons, `B_ONOFF` on the suction tab and `B_ONOFFR` on the discharge tab, show and switch it; the
/// notices `Aviso_Bloqueio_S` and `Aviso_Bloqueio_R` show while it is locked. The window places them.
class TravaBitolas : public QObject {
    Q_OBJECT

public:
    explicit TravaBitolas(Idioma idioma, QObject* parent = nullptr);

    QPushButton* botaoSuccao() const { return m_botoes[0]; }
    QPushButton* botaoRecalque() const { return m_botoes[1]; }
    QLabel* avisoSuccao() const { return m_avisos[0]; }
    QLabel* avisoRecalque() const { return m_avisos[1]; }

    bool bloqueada() const { return m_bloqueada; }
    /// A gauge set by hand, or a file opened.
    void bloquear();
    /// A change of the pumping system: no question, and no suggestion.
    void liberar();

signals:
    /// The user freed the lock: the window suggests the gauges again.
    void liberadaPeloUsuario();

private:
    void clicar(QPushButton* botao);
    void mostrar(bool bloqueada);

    Idioma m_idioma;
    bool m_bloqueada = false;
    QPushButton* m_botoes[2];
    QLabel* m_avisos[2];
};

} // namespace zirn::selecao
