#pragma once

#include "app/abertura.h"
#include "app/principal.h"

#include <chrono>

namespace zirn {

/// One run of the program: it owns the program state, and goes from the start-up window to the main one.
class Aplicacao {
public:
    struct Options {
        QString sampleData = sampleDataFolder(); ///< copied to a working folder that has no data
        std::chrono::milliseconds splashTime{2000};
        int screenWidth = 0; ///< pixels
    };

    /// Checks the installation, loads the tables and shows the start-up window. When it cannot, it says why
    /// and gives false.
    bool start(const Folders& folders, Desktop& desktop, const Options& options);

    /// Null until the start-up window has handed over.
    Principal* principal() const { return m_principal.get(); }

private:
    void passarParaPrincipal();

    std::unique_ptr<EstadoPrograma> m_estado;
    std::unique_ptr<Abertura> m_abertura;
    std::unique_ptr<Principal> m_principal;
};

} // namespace zirn
