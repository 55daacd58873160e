#pragma once

#include "catalogue/catalogo.h"
#include "platform/folders.h"

#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace zirn::test {

QString builtSampleFolder();
QString sourceFolder();

/// The sample catalogue, read once for all tests.
const Catalogo& sampleCatalogue();

/// A fresh working folder with the sample data. The database and "parede" are copies that a test may
/// change; the other folders are links to the built ones and must be left alone.
class SampleData {
    QTemporaryDir m_root;

public:
    SampleData();

    /// A path in the working folder.
    QString path(const QString& name) const { return m_root.filePath(name); }
    QString databasePath() const { return folders.dataFile("COEF_ABC.sqlite"); }

    const Folders folders;
    Database database;
};

/// The value of a result that the test relies on.
template <class T>
T must(Result<T> result)
{
    if (!result)
        throw std::runtime_error(result.error().text(Idioma::Portugues).toStdString());
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace zirn::test
