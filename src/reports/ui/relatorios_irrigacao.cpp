/*
 * Opens the print dialogs of the sprinkler and drip irrigation reports. Both share one
 * configuration and the generic report dialog, and differ in window name, page layout and
 * generator.
 */
#include "reports/ui/relatorios_irrigacao.h"

#include "reports/ui/dialogo_impressao.h"
#include "reports/ui/texts.h"

namespace zirn {

namespace {

// Leaves `lembraPasta` at its default, so both dialogs open at the remembered report folder and
// update it.
ConfiguracaoDialogo configuracao(const QString& nome, const QStringList& fotos)
{
    return {.nome = nome,
            .tipo = TipoDialogo::Relatorio,
            .projetoInicial = texts::projetoIrrigacao,
            .fotos = fotos};
}

} // namespace

void mostrarDialogoAspersao(QWidget* parent, EstadoPrograma& estado, RelatorioAspersao relatorio,
                            const QStringList& fotos)
{
    // Set beforehand, because mostrarDialogoRelatorio() fills in language, project and technician
    // but not the layout.
    relatorio.moldura.layout = LayoutMoldura::Tabela;
    mostrarDialogoRelatorio(parent, estado, configuracao("Print_Irrigacao", fotos), relatorio,
                            &relatorioAspersao);
}

void mostrarDialogoGotejo(QWidget* parent, EstadoPrograma& estado, RelatorioGotejo relatorio,
                          const QStringList& fotos)
{
    relatorio.moldura.layout = LayoutMoldura::Gotejo;
    mostrarDialogoRelatorio(parent, estado, configuracao("Print_Gotejo", fotos), relatorio, &relatorioGotejo);
}

} // namespace zirn
