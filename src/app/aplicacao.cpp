/*
 * Takes the program from launch to its main window. `start` prepares the look, the folders and the
 * language, checks the installation, loads the shared state and shows the splash; any failure on
 * the way tells the user and returns false. A single-shot timer then calls `passarParaPrincipal`,
 * which swaps the splash for the main window. Both windows are built from the state in `m_estado`,
 * so it must be loaded before either.
 */
#include "app/aplicacao.h"

#include "app/small_dialogs.h"
#include "app/working_files.h"
#include "frame/icons.h"
#include "frame/look.h"
#include "frame/messages.h"
#include "frame/opener.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

namespace zirn {

namespace {

constexpr Texto tituloIncompleto = same("Aviso de Programa Incompleto");
constexpr Texto naoInstalado{"O Banco de Dados não foi instalado. Refazer a instalação.",
                             "El Banco de Datos no fue instalado. Rehacer la Instalación."};

constexpr int minScreenWidth = 1024; // pixels

bool verificarInstalacao(const Folders& folders)
{
    // One picture in the data folder stands for the whole installation; the other files are not
    // looked at here.
    return isReadableFile(folders.dataFile("0GERAL/Logo_P.jpg"));
}

Result<std::unique_ptr<EstadoPrograma>> carregarEstado(const Folders& folders, Desktop& desktop,
                                                       Idioma idioma)
{
    const Result<Database> database = abrirBancoDeDados(folders);
    if (!database)
        return database.error();
    Tecnico tecnico;
    Catalogo catalogo;
    FirstError first;
    // Both loads run even if the first one fails, and `first` decides at the end between the error
    // and the state.
    first.take(tecnico, carregarTecnico(*database));
    first.take(catalogo, carregarTabelas(*database));
    // The state is built before `orValue` is entered, so settings, service code and wallpaper are
    // read even when a load has failed.
    return first.orValue(
        std::unique_ptr<EstadoPrograma>(new EstadoPrograma{.folders = folders,
                                                           .database = *database,
                                                           .catalogo = std::move(catalogo),
                                                           .desktop = desktop,
                                                           .settings = Settings::load(folders),
                                                           .idioma = idioma,
                                                           .tecnico = tecnico,
                                                           .codigoServico = lerCodigoServico(folders),
                                                           .papelParede = garantirPapelParede(folders),
                                                           .pastaRelatorios = folders.pastaTrabalho()}));
}

} // namespace

bool Aplicacao::start(const Folders& folders, Desktop& desktop, const Options& options)
{
    applyLook();
    keepActivationAfterDialogs();
    QApplication::setWindowIcon(icon(Icon::Pump));

    const Status installed = folders.install(options.sampleData);
    keepToolkitSettingsIn(folders);
    const Result<Idioma> stored = lerIdioma(folders);
    // An unreadable language falls back to Portuguese only so that the messages have a language;
    // the check below still ends the start.
    const Idioma idioma = stored ? *stored : Idioma::Portugues;
    applyStockLanguage(idioma);
    // The installation's result is held until the language is known, so that its message can be
    // shown in it. If both failed, only the installation is reported.
    if (!succeeded(nullptr, idioma, installed) || !succeeded(nullptr, idioma, stored))
        return false;
    if (!verificarInstalacao(folders)) {
        warn(nullptr, tituloIncompleto(idioma), naoInstalado(idioma));
        return false;
    }
    m_estado = valueOrReport(nullptr, idioma, carregarEstado(folders, desktop, idioma));
    if (!m_estado)
        return false;
    // Comes after loading because the dialog needs the state.
    if (options.screenWidth < minScreenWidth) {
        showResolucao(nullptr, *m_estado);
        return false;
    }

    m_abertura = std::make_unique<Abertura>(*m_estado);
    m_abertura->show();
    // The splash is the timer's context object, so the call is dropped if that window is destroyed
    // first.
    QTimer::singleShot(options.splashTime, m_abertura.get(), [this] { passarParaPrincipal(); });
    return true;
}

void Aplicacao::passarParaPrincipal()
{
    // The splash stays up while the main window is built, and goes only once that one is shown, so
    // there is no moment without a window.
    m_principal = std::make_unique<Principal>(*m_estado);
    // Where no window manager maximises it, the window still takes the whole screen.
    m_principal->setGeometry(m_principal->screen()->availableGeometry());
    m_principal->showMaximized();
    // This runs in a callback bound to the splash, so its deletion is left to the event loop.
    m_abertura.release()->deleteLater();
    perguntarInstalarAcrobat(m_principal.get(), *m_estado);
}

} // namespace zirn
