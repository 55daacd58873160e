#pragma once

#include "frame/estado_programa.h"
#include "frame/widgets.h"

class QListWidget;

namespace zirn {

class Picture;

/// Previews, imports and applies background pictures. Nothing changes until one is applied.
class BackgroundChooser : public Dialog {
public:
    /// `apply` makes the picture of that name the background, and says whether it could.
    BackgroundChooser(QWidget* parent, EstadoPrograma& estado, std::function<bool(const QString&)> apply);

private:
    void list(const QString& selected);
    bool applySelected();
    void import();
    QString pathOf(const QString& name) const;

    EstadoPrograma& m_estado;
    std::function<bool(const QString&)> m_apply;
    QListWidget* m_files;
    Picture* m_preview;
    QPushButton* m_applyButton;
};

} // namespace zirn
