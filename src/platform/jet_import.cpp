/*
 * Converts a Jet database into a new SQLite file. importJetFile has fill build a draft in a
 * temporary folder, and fill puts one transaction around copyTables and the caller's `finish`.
 * copyTables walks the catalogue and hands the user tables to copyTable, which creates the table
 * and moves its rows through valueOf. Values are read from the handle's page buffer, so a row must
 * be located and cracked before its fields are read. The first failed Status goes straight up, and
 * the draft then never takes the target's name.
 */
#include "platform/jet_import.h"

#include "base/file_failure.h"
#include "base/numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <mdbtools.h>

#include <cerrno>

namespace zirn {

namespace {

constexpr Texto danificado{"O Banco de Dados está danificado e não pôde ser convertido.",
                           "El Banco de Datos está dañado y no pudo ser convertido."};
constexpr Texto naoCriado{"Não foi possível criar o Banco de Dados.",
                          "No fue posible crear el Banco de Datos."};

// Keeps the low 13 bits: 0x4123 becomes offset 0x0123.
constexpr int rowOffsetMask = 0x1FFF; // the higher bits of a row's offset are flags

// The release function is part of the type; unique_ptr does not call it for a null pointer, as
// after a failed open or read.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Release(pointer); })>;

// Takes over a string that the library allocated: the text is copied into the result before
// `owner` frees it.
QString takeText(char* text)
{
    const Owned<char, std::free> owner(text);
    return QString::fromUtf8(text);
}

// The column types must agree with what valueOf returns: whole numbers for INTEGER, doubles for
// REAL. Types that valueOf does not convert end up as TEXT columns.
QString sqlTypeOf(const MdbColumn& column)
{
    switch (column.col_type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return "INTEGER";
    case MDB_MONEY:
    case MDB_NUMERIC:
    case MDB_FLOAT:
    case MDB_DOUBLE:
        return "REAL";
    default:
        return "TEXT";
    }
}

/// Numbers are taken from their bytes: the library's own texts of them follow the locale and lose digits.
QVariant valueOf(MdbHandle& jet, const MdbColumn& column, const MdbField& field)
{
    // Must come before the null test below, which would otherwise turn No into an SQL NULL.
    if (column.col_type == MDB_BOOL)
        return field.is_null ? 0 : 1; // a Yes/No field lives in the Null mask
    if (field.is_null)
        return {};
    switch (column.col_type) {
    case MDB_BYTE:
        return static_cast<int>(mdb_get_byte(jet.pg_buf, field.start));
    case MDB_INT:
        // Narrowing to 16 bits restores the sign: the bytes FF FF give -1, not 65535.
        return static_cast<int>(static_cast<qint16>(mdb_get_int16(jet.pg_buf, field.start)));
    case MDB_LONGINT:
        return static_cast<qint32>(mdb_get_int32(jet.pg_buf, field.start));
    case MDB_FLOAT: // the decimal that was typed: 1.6, not 1.60000002384
        return QString::number(mdb_get_single(jet.pg_buf, field.start), 'g', 7).toDouble();
    case MDB_DOUBLE:
        return mdb_get_double(jet.pg_buf, field.start);
    case MDB_MONEY:
        return parseNumber(takeText(mdb_money_to_string(&jet, field.start)));
    case MDB_NUMERIC:
        return parseNumber(
            takeText(mdb_numeric_to_string(&jet, field.start, column.col_scale, column.col_prec)));
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_DATETIME:
        // An empty text stays apart from a null field: it gives a QString, where the null field
        // above gave an invalid QVariant.
        return field.siz == 0
                   ? QString()
                   : takeText(mdb_col_to_string(&jet, jet.pg_buf, field.start, column.col_type, field.siz));
    default:
        return {}; // embedded objects: the catalogue keeps its pictures in files
    }
}

Status createTable(Database& database, const QString& name, const std::vector<const MdbColumn*>& columns)
{
    const QString table = Database::quoted(name);
    QStringList definitions;
    QString counter;
    for (const MdbColumn* column : columns) {
        definitions << Database::quoted(column->name) + ' ' + sqlTypeOf(*column);
        // With several automatic columns the last one gets the trigger.
        if (column->is_long_auto)
            counter = Database::quoted(column->name);
    }
    // The trigger below numbers a row inserted without a counter: after a highest value of 7 it
    // gets 8, and in an empty table 1. Copied rows that bring their number do not fire it. The arg
    // overload with several texts replaces all markers in one pass, so a "%2" inside a name is
    // left alone.
    Status created = database.execute(QString("CREATE TABLE %1 (%2)").arg(table, definitions.join(", ")));
    if (!created || counter.isEmpty())
        return created;
    // As a primary key the counter would also decide the order of the rows.
    return database.execute(
        QString("CREATE TRIGGER %1 AFTER INSERT ON %2 WHEN new.%3 IS NULL BEGIN "
                "UPDATE %2 SET %3 = (SELECT IFNULL(MAX(%3), 0) + 1 FROM %2) WHERE rowid = new.rowid; END")
            .arg(Database::quoted(name + " counter"), table, counter));
}

Status copyTable(MdbHandle& jet, MdbCatalogEntry* entry, Database& database)
{
    const QString name = QString::fromUtf8(entry->object_name);
    const Error damaged{danificado, name};
    const Owned<MdbTableDef, mdb_free_tabledef> table(mdb_read_table(entry));
    if (!table || !mdb_read_columns(table.get()))
        return damaged;
    std::vector<const MdbColumn*> columns;
    // These pointers belong to `table`, which must outlive `columns`.
    for (unsigned i = 0; i < table->num_cols; ++i)
        columns.push_back(static_cast<const MdbColumn*>(g_ptr_array_index(table->columns, i)));
    if (Status created = createTable(database, name, columns); !created)
        return created;

    // Counts the inserted rows for the check at the end: 100 rows copied where the table states
    // 120 mean damage.
    unsigned copied = 0;
    std::vector<MdbField> stored(columns.size());
    for (mdb_rewind_table(table.get()); mdb_fetch_row(table.get()); ++copied) {
        int start = 0;
        std::size_t size = 0;
        // mdb_fetch_row has already stepped past the row it found, so that row is cur_row - 1:
        // after a page's first row cur_row is 1 and the row is 0.
        if (mdb_find_row(&jet, static_cast<int>(table->cur_row) - 1, &start, &size) != 0 ||
            mdb_crack_row(table.get(), start & rowOffsetMask, size, stored.data()) < 0)
            return damaged;
        Fields fields;
        for (std::size_t i = 0; i < columns.size(); ++i)
            fields.push_back({QString::fromUtf8(columns[i]->name), valueOf(jet, *columns[i], stored[i])});
        if (const auto inserted = database.insert(name, fields); !inserted)
            return inserted.error();
    }
    // The reader stops silently at a page that it cannot read.
    return copied < table->num_rows ? Status(damaged) : Status();
}

Status copyTables(const QString& jetPath, Database& database)
{
    const Owned<MdbHandle, mdb_close> jet(mdb_open(QFile::encodeName(jetPath).constData(), MDB_NOFLAGS));
    // A catalogue without entries counts as damage too, so such a file does not become an empty
    // database.
    if (!jet || !mdb_read_catalog(jet.get(), MDB_TABLE) || jet->num_catalog == 0)
        return Error{danificado, jetPath};
    for (unsigned i = 0; i < jet->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(jet->catalog, i));
        if (mdb_is_user_table(entry))
            if (Status copied = copyTable(*jet, entry, database); !copied)
                return copied;
    }
    return {};
}

Status fill(const QString& path, const QString& jetPath, const std::function<Status(Database&)>& finish)
{
    Result<Database> database = Database::create(path);
    if (!database)
        return database.error();
    return database->transaction([&] {
        // `finish` runs after the last table, inside the same transaction, and not at all when
        // copying failed.
        const Status copied = copyTables(jetPath, *database);
        return copied ? finish(*database) : copied;
    });
}

} // namespace

Status importJetFile(const QString& jetPath, const QString& sqlitePath,
                     const std::function<Status(Database&)>& finish)
{
    // Cleared so that a code left by an earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    // The folder's name extends the target's, so the draft lies beside it and the rename need not
    // cross file systems. The folder and any draft left in it are removed on return.
    const QTemporaryDir staging(sqlitePath + "-XXXXXX");
    if (!staging.isValid())
        return fileFailure(naoCriado, QFileInfo(sqlitePath).absolutePath(), FileAccess::CreateFolder, errno);
    const QString draft = staging.filePath("draft");
    if (Status filled = fill(draft, jetPath, finish); !filled)
        return filled;
    errno = 0;
    // fill has returned, so its Database object is gone before the file moves. QFile::rename does
    // not overwrite: an existing target makes the import fail.
    if (!QFile::rename(draft, sqlitePath))
        return fileFailure(naoCriado, sqlitePath, FileAccess::Write, errno);
    return {};
}

} // namespace zirn
