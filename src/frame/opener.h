#pragma once

#include "frame/estado_programa.h"

#include <QStringList>

#include <optional>

class QWidget;

// Opening pages, documents and other programs. Each of these tells the user when it cannot.

namespace zirn {

/// Opens a page or PDF of the data folder in the desktop's browser or reader, else in the program's viewer.
void abrirPaginaWeb(QWidget* parent, const EstadoPrograma& estado, const QString& pagina);

/// The same for a file given by its full path; a text file always goes to the program's viewer.
void abrirArquivo(QWidget* parent, const EstadoPrograma& estado, const QString& path);

void abrirEnderecoWeb(QWidget* parent, const EstadoPrograma& estado);

/// Offers the PDF reader of the data folder, when there is one and the desktop has none. True when its
/// installer was started.
bool perguntarInstalarAcrobat(QWidget* parent, const EstadoPrograma& estado);

/// Every PDF the user asks for comes here. The data folder's reader is offered first, once, when the desktop
/// has none; then each document opens in the desktop's reader, else in the program's own viewer. With no
/// document the reader is started alone, and the user is told when there is none to start.
void abrirPdf(QWidget* parent, const EstadoPrograma& estado, const QStringList& documentos = {});

/// A model's data sheet or curve sheet, a PDF of the data folder. The reader is offered first, whatever
/// follows, as the sheet commands of every window ask; then a missing sheet is said, and a sheet opens as
/// `abrirPdf` opens it, without a second offer.
void abrirFolhaModelo(QWidget* parent, const EstadoPrograma& estado, const QString& pagina);

/// The same for a model that may have no sheet: then, after the offer, its notice `semFolha` under `titulo`.
void abrirFolhaModelo(QWidget* parent, const EstadoPrograma& estado, const std::optional<QString>& pagina,
                      const Texto& titulo, const Texto& semFolha);

/// Installs the PDF printer from the data folder: its converter first, then, once that has succeeded, the
/// printer itself. For a printer list that lacks the program's own.
void instalarImpressoraPDF(QWidget* parent, const EstadoPrograma& estado);

/// The data folder's calculator, else the desktop's.
void abrirCalculadora(QWidget* parent, const EstadoPrograma& estado);

/// Starts a program of the data folder.
bool executarPrograma(QWidget* parent, const EstadoPrograma& estado, const QString& relative);

/// The demonstration films, for `executarDemo`.
namespace demos {
inline constexpr Texto cbh{"DEMOCBH.exe", "DEMOCBHE.exe"};
inline constexpr Texto cbs{"DEMOCBS.exe", "DEMOCBSE.exe"};
inline constexpr Texto cms{"DEMOCMS.exe", "DEMOCMSE.exe"};
inline constexpr Texto dbh{"DEMODBH.exe", "DEMODBHE.exe"};
inline constexpr Texto dbs{"DEMODBS.exe", "DEMODBSE.exe"};
inline constexpr Texto aspersao{"DEMOASP.exe", "DEMOASPE.exe"};
inline constexpr Texto micro{"DEMOMICRO.exe", "DEMOMICROE.exe"};
inline constexpr Texto gotejamento{"ZOVUDIR.exe", "ZOVUDIRE.exe"};
inline constexpr Texto recurso = same("DEMOVARNFLUX.exe");
inline constexpr Texto resolucao = same("RESOL.exe");
} // namespace demos

void executarDemo(QWidget* parent, const EstadoPrograma& estado, Texto film);

} // namespace zirn
