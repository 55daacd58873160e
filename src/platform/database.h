#pragma once

#include "base/result.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

class QSqlQuery;

namespace zirn {

/// What to do when the data folder's database is damaged or is not the program's.
inline constexpr Texto bancoComoRecuperar{
    "Ponha no lugar dele o Banco de Dados do programa, ou mude o nome da pasta de dados e abra o programa de "
    "novo: ele cria outra com os dados de exemplo.",
    "Ponga en su lugar el Banco de Datos del programa, o cambie el nombre de la carpeta de datos y abra el "
    "programa de nuevo: este crea otra con los datos de ejemplo."};

/// The row that a table is being read at. Fields are named in any case. A field that is missing, holds
/// no value or does not convert gives an empty value and fails the whole read.
class Row {
public:
    QString text(std::string_view field) const;
    double number(std::string_view field) const;
    /// Rounded, a half to the even number; must fit 16 bits.
    int integer(std::string_view field) const;

    /// Empty for a Null.
    QString textOrEmpty(std::string_view field) const;
    /// Nothing for a Null or a text that is no number.
    std::optional<double> optionalNumber(std::string_view field) const;

    /// As stored.
    QVariant value(std::string_view field) const;

    /// The key by which `Database::update` and `Database::remove` find this row.
    qint64 rowId() const;

private:
    friend class Database;
    explicit Row(const QSqlQuery& query) : m_query(query) {}
    void fail(std::string_view field) const;

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    const QSqlQuery& m_query;
    mutable std::unordered_map<std::string, int, NameHash, std::equal_to<>> m_columns;
    mutable QString m_badField;
};

struct Field {
    QString name;
    QVariant value;
};
using Fields = std::vector<Field>;

/// The catalogue database at one path. Names are quoted and values bound here, so that no caller composes
/// SQL from data. The file is opened for the operations of one command of the user and let go once the
/// program waits for the user again, or at once after a failure (a transaction, with all that it runs, is
/// one operation), so that every command finds the file as it is then: one copied back in place of a
/// deleted one, or made writable again, is the one written next, with no restart. Copies share the path.
class Database {
public:
    /// Opens an existing file.
    static Result<Database> open(const QString& path);
    static Result<Database> create(const QString& path);

    /// Every row in stored order, as `convert(const Row&)` makes it.
    template <class Convert, class T = std::invoke_result_t<Convert, const Row&>>
    Result<std::vector<T>> read(const QString& table, Convert convert) const
    {
        std::vector<T> rows;
        if (Status status = forEach(table, [&](const Row& row) { rows.push_back(convert(row)); }); !status)
            return status.error();
        return rows;
    }
    Status forEach(const QString& table, const std::function<void(const Row&)>& visit) const;

    /// The names of the tables and views, in no order. A table that `forEach` is asked for and that the
    /// file lacks fails it with the table's name.
    Result<QStringList> tables() const;
    Result<QStringList> fieldNames(const QString& table) const;

    /// Gives the new row's key.
    Result<qint64> insert(const QString& table, const Fields& fields);
    /// Both fail when no row has that key.
    Status update(const QString& table, qint64 rowId, const Fields& fields);
    Status remove(const QString& table, qint64 rowId);

    /// Appends every row of `from` to `to`, in stored order, each field but `key` into the field of its
    /// name. Fails, naming it, when a field of either table is missing from the other, so that no field
    /// comes back empty or not at all.
    Status copyRows(const QString& from, const QString& to, const QString& key);

    /// A table or a field that the file lacks fails it with their names, as it fails a read.
    Status execute(const QString& sql, const QVariantList& values = {});

    /// Keeps all that `work` writes, or none of it. Transactions nest.
    Status transaction(const std::function<Status()>& work);

    static QString quoted(QString name);

private:
    struct Connection;
    class Use;
    explicit Database(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

    /// "table" or "view"; fails when the file has neither of that name.
    Result<QString> kindOf(const QString& table) const;
    Status run(QSqlQuery& query, const QString& sql, const QVariantList& values) const;
    Status changeRow(const QString& sql, QVariantList values, qint64 rowId);
    /// Marks the operation under way as failed, so that the file is let go as it ends.
    Error failed(Error error) const;

    std::shared_ptr<Connection> m_connection;
};

} // namespace zirn
