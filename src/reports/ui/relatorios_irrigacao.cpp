#include "reports/ui/relatorios_irrigacao.h"

#include "reports/ui/dialogo_impressao.h"
#include "reports/ui/texts.h"

namespace zirn {

namespace {

/// Runs the dialog `nome`; each save prints `relatorio` with the dialog's options, fields and photos.
template <class Relatorio>
void mostrarDialogo(QWidget* parent, EstadoPrograma& estado, const QString& nome, const Relatorio& relatorio,
                    const QStringList& fotos, Document (*gerar)(const Relatorio&))
{
    const ConfiguracaoDialogo configuracao{.nome = nome,
                                           .tipo = TipoDialogo::Relatorio,
                                           .projetoInicial = texts::projetoIrrigacao,
                                           .fotos = fotos};
    DialogoImpressao dialog(
        estado, configuracao,
        [&](const PedidoImpressao& pedido) -> Result<Document> {
            Relatorio r = relatorio;
            r.moldura.idioma = estado.idioma;
            r.moldura.projeto = pedido.projeto;
            r.moldura.tecnico = estado.tecnico;
            r.capa = pedido.opcoes[0];
            r.relatorio = pedido.opcoes[1];
            for (std::size_t i = 0; i < r.bombas.size(); ++i)
                r.bombas[i].foto = pedido.fotos[i];
            return gerar(r);
        },
        parent);
    dialog.exec();
}

} // namespace

void mostrarDialogoAspersao(QWidget* parent, EstadoPrograma& estado, RelatorioAspersao relatorio,
                            const QStringList& fotos)
{
    relatorio.moldura.layout = LayoutMoldura::Tabela;
    mostrarDialogo(parent, estado, "Print_Irrigacao", relatorio, fotos, &relatorioAspersao);
}

void mostrarDialogoGotejo(QWidget* parent, EstadoPrograma& estado, RelatorioGotejo relatorio,
                          const QStringList& fotos)
{
    relatorio.moldura.layout = LayoutMoldura::Gotejo;
    mostrarDialogo(parent, estado, "Print_Gotejo", relatorio, fotos, &relatorioGotejo);
}

} // namespace zirn
