#pragma once

#include "frame/estado_programa.h"
#include "support/sample_data.h"

namespace zirn::test {

/// A desktop that records what it is asked to do.
struct FakeDesktop : Desktop {
    bool hasBrowser() const override { return browser; }
    bool hasPdfReader() const override { return pdfReader; }
    bool open(const QUrl& url) override
    {
        return record(url.isLocalFile() ? url.toLocalFile() : url.toString());
    }
    bool start(const QString& path) override { return record(path); }
    bool install(const QString& path) override { return record(path) && installs; }
    bool startPdfReader() override { return pdfReader && record("pdf reader"); }
    bool startCalculator() override { return record("calculator"); }
    bool startSystemInformation() override { return record("system information"); }

    bool record(const QString& what)
    {
        if (works)
            opened << what;
        return works;
    }

    bool browser = true;
    bool pdfReader = true;
    bool works = true;
    bool installs = true; ///< an installer that runs ends without a fault
    QStringList opened;
};

/// The program's state on a fresh copy of the sample data, for opening one window on its own.
struct Program : SampleData {
    explicit Program(Idioma idioma = Idioma::Portugues);

    void enterServiceMode() { estado.codigoServico = estado.settings.codigoServico; }

    FakeDesktop desktop;
    EstadoPrograma estado;
};

} // namespace zirn::test
