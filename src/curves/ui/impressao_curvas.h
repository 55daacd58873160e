#pragma once

#include "curves/sessao.h"
#include "curves/ui/grades_ponto.h"
#include "frame/estado_programa.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace zirn::curves {

/// What the curves window shows when the user asks for a printed sheet.
struct ContextoImpressao {
    const SessaoCurvas* sessao = nullptr;
    QString serie;
    QString potencia; ///< cv, as the list shows it
};

/// The curves window's printing buttons: curve sheet, curve tables, point sheet and capture. The first,
/// second and fourth need a chosen pump, the point sheet a duty point as well.
class BotoesImpressaoCurvas : public QWidget {
public:
    BotoesImpressaoCurvas(EstadoPrograma& estado, GradesPonto grades,
                          std::function<ContextoImpressao()> contexto, QWidget* parent = nullptr);

    /// Follows the window's pump and duty point.
    void atualizar(const SessaoCurvas* sessao);

    void imprimirFolha();
    void imprimirTabelas();
    void imprimirPontos();
    void capturar();

private:
    EstadoPrograma& m_estado;
    GradesPonto m_grades;
    std::function<ContextoImpressao()> m_contexto;
    QPushButton* m_folha;
    QPushButton* m_tabelas;
    QPushButton* m_pontos;
    QPushButton* m_captura;
};

} // namespace zirn::curves
