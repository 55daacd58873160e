// Builds the sample data folder from the sources beside this folder.

#include "bombas.h"
#include "catalogue/cidades.h"
#include "fichas.h"
#include "files.h"
#include "folhas.h"
#include "resumo.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

using namespace zirn;

namespace {

/// A statement ends with a semicolon at the end of a line.
Status runScript(Database& database, const QString& path)
{
    QFile script(path);
    script.open(QIODevice::ReadOnly);
    for (const QString& statement : QString::fromUtf8(script.readAll()).split(";\n"))
        if (!statement.trimmed().isEmpty())
            if (Status status = database.execute(statement); !status)
                return Error{status.error().message, path + ": " + status.error().detail};
    return {};
}

Status writeTables(const QDir& sources, const QDir& target, Database& database)
{
    for (const QFileInfo& script :
         QDir(sources.filePath("tabelas")).entryInfoList({"*.sql"}, QDir::Files, QDir::Name))
        if (Status status = runScript(database, script.filePath()); !status)
            return status;
    if (Status status = criarConsultasEstados(database); !status)
        return status;
    if (Status status = sample::writePumps(database); !status)
        return status;
    const Result<std::vector<ModeloBomba>> bombas = carregarBombas(database);
    if (!bombas)
        return bombas.error();
    // The catalogue page gives each series' figures as this table has them.
    if (Status status = sample::writePages(sources, target, sample::resumoSeries(*bombas)); !status)
        return status;
    if (Status status = sample::writeDataSheets(*bombas, target); !status)
        return status;
    return sample::writeCurveSheets(*bombas, target);
}

/// The database comes last: the build takes it as the proof that the folder is whole.
Status writeFolder(const QDir& sources, const QDir& target)
{
    if (Status status = sample::writePictures(sources, target); !status)
        return status;
    // The stored service code of a new installation: one that leaves the service mode off.
    if (Status status = sample::writeFile(target, "IV324.DLL", "0000\r\n"); !status)
        return status;
    Result<Database> database = Database::create(target.filePath("COEF_ABC.sqlite"));
    return database ? database->transaction([&] { return writeTables(sources, target, *database); })
                    : database.error();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QDir sources(QCoreApplication::arguments().value(1));
    const QDir target(QCoreApplication::arguments().value(2));
    target.mkpath(".");

    const Status status = writeFolder(sources, target);
    if (!status)
        std::cerr << status.error().text(Idioma::Portugues).toStdString() << '\n';
    return status ? 0 : 1;
}
