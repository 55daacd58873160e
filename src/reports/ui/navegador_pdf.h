#pragma once

#include "frame/estado_programa.h"

#include <QGroupBox>

class QComboBox;
class QListWidget;

namespace zirn {

/// The right half of a print dialog: a drive list, a folder list and the PDF files of the folder, which
/// the user opens, deletes and lists again.
class NavegadorPdf : public QGroupBox {
    Q_OBJECT

public:
    NavegadorPdf(EstadoPrograma& estado, const QString& pasta, const Texto& abrir, QWidget* parent = nullptr);

    const QString& pasta() const { return m_pasta; }
    void mudarPasta(const QString& pasta);

    /// Lists the folder again.
    void atualizar();
    /// Full paths of the selected files, in list order.
    QStringList selecionados() const;

    void abrirSelecionados();
    void excluirSelecionados();

private:
    void preencherDrives();
    void preencherPastas();

    EstadoPrograma& m_estado;
    QString m_pasta;
    QComboBox* m_drives;
    QListWidget* m_pastas;
    QListWidget* m_arquivos;
};

/// `pasta`, or the nearest folder above it that still exists, or the home folder.
QString pastaExistente(const QString& pasta);

} // namespace zirn
