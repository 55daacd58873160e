// Builds the sample data folder from the sources beside this folder.

#include "bombas.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>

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

Status writeTables(const QDir& sources, Database& database)
{
    for (const QFileInfo& script :
         QDir(sources.filePath("tabelas")).entryInfoList({"*.sql"}, QDir::Files, QDir::Name))
        if (Status status = runScript(database, script.filePath()); !status)
            return status;
    return sample::writePumps(database);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QDir sources(QCoreApplication::arguments().value(1));
    const QDir target(QCoreApplication::arguments().value(2));
    target.mkpath(".");

    Result<Database> database = Database::create(target.filePath("COEF_ABC.sqlite"));
    const Status status =
        database ? database->transaction([&] { return writeTables(sources, *database); }) : database.error();
    if (!status)
        std::cerr << status.error().text(Idioma::Portugues).toStdString() << '\n';
    return status ? 0 : 1;
}
