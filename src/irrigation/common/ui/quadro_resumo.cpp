/*
 * Fills a grid with a project summary, one row per LinhaResumo, either as description and result
 * or with the unit between them. Both overloads set headings and rows first and style cells
 * afterwards, because the styling works on the items that setRows() has put in place.
 */
#include "irrigation/common/ui/quadro_resumo.h"

namespace zirn::irrigation {

QuadroResumo::QuadroResumo(QWidget* parent) : Grid("Grade_Resumo_1", parent) {}

void QuadroResumo::mostrar(const Resumo& resumo, const QString& descricao, const QString& resultado)
{
    setHeadings({descricao, resultado});
    QList<QStringList> linhas;
    for (const LinhaResumo& linha : resumo)
        linhas.push_back({linha.rotulo, linha.valor});
    setRows(linhas, 0);
    // A title row is set in bold across both columns; a cell without an item is passed over.
    for (int i = 0; i < static_cast<int>(resumo.size()); ++i)
        if (resumo[static_cast<std::size_t>(i)].titulo)
            for (int coluna = 0; coluna < 2; ++coluna)
                if (QTableWidgetItem* celula = item(i, coluna)) {
                    QFont fonte = celula->font();
                    fonte.setBold(true);
                    celula->setFont(fonte);
                }
}

void QuadroResumo::mostrar(const Resumo& resumo, const QString& descricao, const QString& unidade,
                           const QString& resultado)
{
    setHeadings({descricao, unidade, resultado});
    QList<QStringList> linhas;
    // The unit takes column 1, which moves the result to column 2, the index aligned below.
    for (const LinhaResumo& linha : resumo)
        linhas.push_back({linha.rotulo, linha.unidade, linha.valor});
    setRows(linhas, 0);
    // The unit centred, the result set left.
    for (int i = 0; i < rowCount(); ++i)
        if (QTableWidgetItem* celula = item(i, 2))
            celula->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace zirn::irrigation
