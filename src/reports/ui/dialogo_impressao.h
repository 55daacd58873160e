#pragma once

#include "base/result.h"
#include "frame/estado_programa.h"
#include "frame/widgets.h"
#include "reports/moldura.h"

#include <QImage>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace zirn {

class NavegadorPdf;

/// What the user asked for in a print dialog.
struct PedidoImpressao {
    /// The curve sheet's four charts (head, NPSH, power, efficiency), or cover and report pages.
    std::array<bool, 4> opcoes{};
    DadosProjeto projeto;
    /// The pictures of the report's one or two pumps; a null one prints "-".
    std::array<QImage, 2> fotos;
};

using GeradorRelatorio = std::function<Result<Document>(const PedidoImpressao&)>;

enum class TipoDialogo {
    Curvas,    ///< four chart boxes and a project name
    Tabela,    ///< cover and tables, project, client and phone
    Relatorio, ///< cover and report, project, client and phone, one or two pump pictures
};

/// How one report's dialog differs from the others.
struct ConfiguracaoDialogo {
    QString nome; ///< the window's object name
    TipoDialogo tipo = TipoDialogo::Relatorio;
    Texto projetoInicial;
    /// Opens at and remembers the folder last looked at, else opens at the current folder.
    bool lembraPasta = true;
    /// The curve sheet's charts that the pump has: their boxes start ticked, the others off and greyed.
    std::array<bool, 4> graficos{true, false, false, false};
    /// The picture files of the report's pumps.
    QStringList fotos;
};

/// The one print dialog of all reports: report options and project fields on the left, the saved PDF
/// files on the right. "Salvar" runs the report and writes it through the PDF printer; the dialog stays.
class DialogoImpressao : public Dialog {
    Q_OBJECT

public:
    DialogoImpressao(EstadoPrograma& estado, ConfiguracaoDialogo configuracao, GeradorRelatorio gerador,
                     QWidget* parent);
    ~DialogoImpressao() override;

    PedidoImpressao pedido() const;
    /// The path of the last PDF written; empty when none was.
    const QString& ultimoArquivo() const { return m_ultimo; }
    NavegadorPdf& navegador() { return *m_navegador; }

    void salvar();

protected:
    void done(int result) override;

private:
    QWidget* opcoes();

    EstadoPrograma& m_estado;
    ConfiguracaoDialogo m_configuracao;
    GeradorRelatorio m_gerador;
    std::array<QCheckBox*, 4> m_checks{};
    QLineEdit* m_projeto = nullptr;
    QLineEdit* m_cliente = nullptr;
    QLineEdit* m_telefone = nullptr;
    std::array<QImage, 2> m_fotos;
    NavegadorPdf* m_navegador = nullptr;
    QString m_ultimo;
};

/// Runs the dialog of a project report: each save prints `relatorio` in the user's language, with the
/// dialog's options, project fields and pump pictures and the technician's footer.
template <class Relatorio>
void mostrarDialogoRelatorio(QWidget* parent, EstadoPrograma& estado, const ConfiguracaoDialogo& configuracao,
                             const Relatorio& relatorio, Document (*gerar)(const Relatorio&))
{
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

} // namespace zirn
