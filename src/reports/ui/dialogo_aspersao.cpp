/*
 * Opens the print dialog of the sprinkler report and builds the document anew at each save from
 * the dialog's request. The dialog runs modally inside the function, so the generator can refer to
 * the parameters by reference.
 */
#include "reports/ui/dialogo_aspersao.h"

#include "reports/ui/dialogo_impressao.h"
#include "reports/ui/texts.h"

namespace zirn {

void mostrarDialogoAspersao(QWidget* parent, EstadoPrograma& estado, RelatorioAspersao relatorio,
                            const QStringList& fotos)
{
    const ConfiguracaoDialogo configuracao{.nome = "Print_Irrigacao",
                                           .tipo = TipoDialogo::Relatorio,
                                           .projetoInicial = texts::projetoIrrigacao,
                                           .fotos = fotos};
    DialogoImpressao dialog(
        estado, configuracao,
        [&](const PedidoImpressao& pedido) -> Result<Document> {
            // Each save fills in a fresh copy, so a second save with other options starts from the
            // caller's data.
            RelatorioAspersao r = relatorio;
            r.moldura = {.layout = LayoutMoldura::Tabela,
                         .idioma = estado.idioma,
                         .projeto = pedido.projeto,
                         .tecnico = estado.tecnico};
            r.capa = pedido.opcoes[0];
            r.relatorio = pedido.opcoes[1];
            // The request has two picture slots, so the report may hold at most two pumps.
            for (std::size_t i = 0; i < r.bombas.size(); ++i)
                r.bombas[i].foto = pedido.fotos[i];
            return relatorioAspersao(r);
        },
        parent);
    dialog.exec();
}

} // namespace zirn
