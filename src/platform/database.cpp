/*
 * Gives the program its access to one SQLite file: reading tables row by row, inserting, changing
 * and copying records, and grouping work in transactions. Operations first take a Use, which opens
 * the shared connection if it is closed and counts how deep the operations are nested; the file is
 * released when the program returns to its event loop, or at once after a failure. Statements pass
 * through run, and failures through failed, which marks the connection for that early release.
 * Errors are worded in the user's languages from SQLite's result code, from its message for a
 * missing table or field, and from the state of the file and folder.
 */
#include "platform/database.h"

#include "base/numbers.h"
#include "base/rounding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>

#include <cerrno>
#include <cmath>

#include <unistd.h>

namespace zirn {

namespace {

constexpr Texto naoAberto{"Não foi possível abrir o Banco de Dados.",
                          "No fue posible abrir el Banco de Datos."};
constexpr Texto falhou{"Erro ao acessar o Banco de Dados.", "Error al acceder al Banco de Datos."};
constexpr Texto campoInvalido{"Um campo do Banco de Dados está ausente, vazio ou inválido.",
                              "Un campo del Banco de Datos está ausente, vacío o no es válido."};
constexpr Texto semRegistro{"O registro não existe mais no Banco de Dados.",
                            "El registro ya no existe en el Banco de Datos."};
constexpr Texto semTabela{"Falta no Banco de Dados uma tabela que o programa lê.",
                          "Falta en el Banco de Datos una tabla que el programa lee."};
constexpr Texto comoCorrigirCampo{
    "Corrija o registro no editor da sua tabela, ou ponha no lugar do Banco de Dados o do programa.",
    "Corrija el registro en el editor de su tabla, o ponga en lugar del Banco de Datos el del programa."};
constexpr Texto comoReverRegistros{
    "Outra janela ou outro programa o apagou: feche o editor e abra-o de novo para ver os registros que "
    "ficaram.",
    "Otra ventana u otro programa lo borró: cierre el editor y ábralo de nuevo para ver los registros que "
    "quedaron."};

/// A cause that the state of the database's file, its folder or its disk tells, and what to do about it.
struct CausaNoCaminho {
    // What is wrong and what the user can do travel together, so that an error never pairs the
    // cause of one case with the remedy of another.
    Texto cause;
    Texto remedy;
};
constexpr Texto ehPasta{"O nome do Banco de Dados é de uma pasta, não de um arquivo.",
                        "El nombre del Banco de Datos es de una carpeta, no de un archivo."};
constexpr CausaNoCaminho arquivoAusente{
    {"O arquivo do Banco de Dados não existe.", "El archivo del Banco de Datos no existe."},
    bancoComoRecuperar};
constexpr CausaNoCaminho pastaAusente{
    {"A pasta do Banco de Dados não existe.", "La carpeta del Banco de Datos no existe."},
    {"Abra o programa de novo: ele cria a pasta de dados com os dados de exemplo.",
     "Abra el programa de nuevo: este crea la carpeta de datos con los datos de ejemplo."}};
constexpr CausaNoCaminho discoSomenteLeitura{
    {"O disco do Banco de Dados é somente para leitura.", "El disco del Banco de Datos es solo de lectura."},
    {"Use o programa com a pasta de trabalho num disco que aceite gravação.",
     "Use el programa con la carpeta de trabajo en un disco que acepte grabación."}};
constexpr CausaNoCaminho arquivoSomenteLeitura{
    {"O arquivo do Banco de Dados é somente para leitura.",
     "El archivo del Banco de Datos es solo de lectura."},
    {"Tire do arquivo a marca de somente leitura, ou dê ao usuário permissão de gravação nele, e tente outra "
     "vez.",
     "Quite del archivo la marca de solo lectura, o dé al usuario permiso de grabación en él, e intente otra "
     "vez."}};
constexpr CausaNoCaminho pastaSomenteLeitura{
    {"A pasta do Banco de Dados não permite gravação, e cada alteração do Banco de Dados grava nela um "
     "arquivo de apoio.",
     "La carpeta del Banco de Datos no permite grabación, y cada modificación del Banco de Datos graba en "
     "ella un archivo de apoyo."},
    {"Dê ao usuário permissão de gravação na pasta e tente outra vez.",
     "Dé al usuario permiso de grabación en la carpeta e intente otra vez."}};

/// Whether the system lets `path` be written, and if not, why: its error number, or 0.
int writeDenial(const QString& path)
{
    // A successful call need not reset errno, so it is cleared to keep an old error out of the
    // answer.
    errno = 0;
    // Asks the system for write permission without opening or altering the file. The name is
    // encoded as the file system expects it, so accented paths are found.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0 ? 0 : errno;
}

/// What keeps the database at `path` from being opened or changed, as the file system tells it: the
/// library says only that it could not open a file (its journal, beside it) or that the file is read-only.
std::optional<CausaNoCaminho> causaNoCaminho(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    // Tested from the outside in: without the folder the file is missing too, and reporting the
    // file would send the user to the wrong remedy.
    if (!QFileInfo(folder).isDir())
        return pastaAusente;
    if (!file.exists())
        return arquivoAusente;
    const int fileDenial = writeDenial(path);
    const int folderDenial = writeDenial(folder);
    // Comes before the permission cases because a read-only disk also denies the file and the
    // folder, and changing permissions there would not help.
    if (fileDenial == EROFS || folderDenial == EROFS)
        return discoSomenteLeitura;
    if (fileDenial != 0)
        return arquivoSomenteLeitura;
    // A writable file is not enough: SQLite creates its journal beside the database, so a locked
    // folder blocks changes too.
    if (folderDenial != 0)
        return pastaSomenteLeitura;
    // Nothing in the path explains the failure; failure() then falls back to the general cause for
    // the code.
    return std::nullopt;
}

/// What the commonest failures of the database library mean to the user, by their primary result code, and
/// what the user can do about them.
constexpr struct {
    // SQLite's primary result code. Extended codes never match here, so the caller must mask them
    // first.
    int value;
    Texto name;
    Texto remedy;
} causas[]{
    {5,
     {"O Banco de Dados está em uso por outro programa.", "El Banco de Datos está en uso por otro programa."},
     {"Feche o outro programa, ou a outra janela deste, e tente outra vez.",
      "Cierre el otro programa, o la otra ventana de este, e intente otra vez."}},
    {8,
     {"O Banco de Dados não pode ser alterado: o arquivo ou a pasta de trabalho é somente para leitura.",
      "El Banco de Datos no puede ser modificado: el archivo o la carpeta de trabajo es solo de lectura."},
     {"Dê ao usuário permissão de gravação no arquivo e na sua pasta e tente outra vez.",
      "Dé al usuario permiso de grabación en el archivo y en su carpeta e intente otra vez."}},
    {10,
     {"Houve uma falha de leitura ou gravação no disco.",
      "Hubo una falla de lectura o grabación en el disco."},
     {"Verifique o disco e tente outra vez.", "Verifique el disco e intente otra vez."}},
    {11,
     {"O arquivo do Banco de Dados está danificado.", "El archivo del Banco de Datos está dañado."},
     bancoComoRecuperar},
    {13,
     {"O disco está cheio.", "El disco está lleno."},
     {"Libere espaço no disco e tente outra vez.", "Libere espacio en el disco e intente otra vez."}},
    {14,
     {"O arquivo do Banco de Dados ou a sua pasta não pode ser aberto.",
      "El archivo del Banco de Datos o su carpeta no puede ser abierto."},
     {"Verifique se eles existem e se o usuário pode ler e gravar neles.",
      "Verifique si existen y si el usuario puede leer y grabar en ellos."}},
    {26, {"O arquivo não é um Banco de Dados.", "El archivo no es un Banco de Datos."}, bancoComoRecuperar},
};

/// A table that the file lacks, as every operation says it, reading or writing.
Error tabelaAusente(const QString& path, const QString& table)
{
    return {falhou, path + "\n" + table, semTabela, bancoComoRecuperar};
}

/// A field that a table lacks, as every operation says it.
Error campoAusente(const QString& path, const QString& table, const QString& field)
{
    // The message for an unknown column may name no table; the field then stands alone, without a
    // leading colon.
    const QString where = table.isEmpty() ? field : table + ": " + field;
    return {campoInvalido, path + "\n" + where, std::nullopt, comoCorrigirCampo};
}

/// The table or the field that the library's failure says the file lacks, in its own English words, which
/// have stood unchanged for decades: told as the reads tell them.
std::optional<Error> faltaNoArquivo(const QSqlError& error, const QString& path)
{
    // The anchors make a pattern cover the whole message, so a longer sentence that merely
    // contains these words is not taken for a missing table. The optional schema prefix is dropped
    // from the name told to the user. Being static, the patterns are compiled once.
    static const QRegularExpression tabela("^no such table: (?:main\\.)?(.+)$");
    static const QRegularExpression campoDaTabela("^table (.+) has no column named (.+)$");
    static const QRegularExpression campo("^no such column: (.+)$");
    const QString said = error.databaseText();
    if (const QRegularExpressionMatch m = tabela.match(said); m.hasMatch())
        return tabelaAusente(path, m.captured(1));
    if (const QRegularExpressionMatch m = campoDaTabela.match(said); m.hasMatch())
        return campoAusente(path, m.captured(1), m.captured(2));
    if (const QRegularExpressionMatch m = campo.match(said); m.hasMatch()) {
        // Splits at the last dot: Solo.Nome gives table Solo and field Nome. Without a dot the
        // position is -1, the table stays empty, and mid(0) keeps the whole name.
        const QString nome = m.captured(1);
        const qsizetype ponto = nome.lastIndexOf('.');
        return campoAusente(path, ponto < 0 ? QString() : nome.left(ponto), nome.mid(ponto + 1));
    }
    return std::nullopt;
}

/// The library's own words are English: a failure is said in the user's language, a known one with its
/// cause and what to do, and keeps only the path of the database and the failure's code.
Error failure(Texto message, const QSqlError& error, const QString& path)
{
    // Qt hands the code over as text, empty when the failure has none. The conversion then clears
    // number, which keeps the zero from being taken for a real code below.
    const QString code = error.nativeErrorCode();
    bool number = false;
    // For example, 1034 is 4 * 256 + 10, so it is treated as 10, a disk failure.
    const int primary = code.toInt(&number) & 0xff; // an extended code keeps the primary one in its low byte
    // Code 1 is SQLite's generic error and says nothing by itself, so only its message can tell a
    // missing table or field. If the message fits no pattern, the error goes out without a cause.
    constexpr int semCausa = 1;
    if (number && primary == semCausa)
        if (std::optional<Error> falta = faltaNoArquivo(error, path))
            return *std::move(falta);
    // The detail keeps the full extended code, not the masked one, since it tells more to whoever
    // investigates.
    const QString detail = code.isEmpty() ? path : path + "\nSQLite " + code;
    constexpr int somenteLeitura = 8;
    constexpr int naoAbriu = 14;
    // These two codes do not say whether the file, the folder or the disk is to blame, so the file
    // system is asked first. When it finds nothing, the broader entry in the table below is used.
    if (number && (primary == somenteLeitura || primary == naoAbriu))
        if (const std::optional<CausaNoCaminho> causa = causaNoCaminho(path))
            return {message, detail, causa->cause, causa->remedy};
    for (const auto& causa : causas)
        if (number && causa.value == primary)
            return {message, detail, causa.name, causa.remedy};
    return {message, detail};
}

// SQLite can hold text in a numeric column, so the stored type decides: text must pass the strict
// parser, and other values are converted directly. Null, unreadable text and non-finite numbers
// all come back as no number.
std::optional<double> asNumber(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return strictNumber(value.toString());
    const double number = value.toDouble();
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString asText(const QVariant& value)
{
    // Doubles go through the program's own formatting. The null test matters because a null of
    // type double would convert to 0 and appear as a value; it becomes empty text instead.
    return value.typeId() == QMetaType::Double && !value.isNull() ? formatNumber(value.toDouble())
                                                                  : value.toString();
}

} // namespace

QVariant Row::value(std::string_view field) const
{
    // The column position is looked up once per query and kept, a missing one included as -1, so
    // reading thousands of rows does not search the record for the same name again.
    auto column = m_columns.find(field);
    if (column == m_columns.end())
        column = m_columns.emplace(field, m_query.record().indexOf(toQString(field))).first;
    if (column->second >= 0)
        return m_query.value(column->second);
    // A missing column is noted and a null value returned, so the visitor runs on to its end;
    // forEach turns the note into an error after the visit.
    fail(field);
    return {};
}

// A Null is an error here, unlike in textOrEmpty. For a missing column fail runs twice with the
// same name, which is harmless because only the first is kept.
QString Row::text(std::string_view field) const
{
    const QVariant stored = value(field);
    if (stored.isNull())
        fail(field);
    return asText(stored);
}

QString Row::textOrEmpty(std::string_view field) const
{
    // Accepts a Null as empty text, yet a column that the table lacks is still recorded by value()
    // and stops the reading.
    return asText(value(field));
}

std::optional<double> Row::optionalNumber(std::string_view field) const
{
    // An unreadable text gives no number just as a Null does, without marking the row as bad; only
    // a missing column does that.
    return asNumber(value(field));
}

double Row::number(std::string_view field) const
{
    const std::optional<double> stored = optionalNumber(field);
    if (!stored)
        fail(field);
    // The 0 is a placeholder that lets the visitor finish. The field is already noted, so the
    // reading ends in an error and the 0 must not be kept.
    return stored.value_or(0);
}

int Row::integer(std::string_view field) const
{
    const int whole = toInteger(number(field));
    // Accepts what fits in 16 signed bits, -32768 to 32767. A stored 40000 is noted as a bad
    // field, though it is still returned to the visitor.
    if (!std::in_range<qint16>(whole))
        fail(field);
    return whole;
}

qint64 Row::rowId() const
{
    // Column 0 is the _key that forEach puts first in its SELECT: the rowid for a table and a
    // constant 0 for a view, whose rows therefore cannot be addressed for a change.
    return m_query.value(0).toLongLong();
}

void Row::fail(std::string_view field) const
{
    // Keeps the first bad field, which is the one named to the user. It is never cleared, as
    // forEach stops at the row that set it.
    if (m_badField.isEmpty())
        m_badField = toQString(field);
}

// Shared by the Database objects and the operations under way, so the count, the failure mark and
// the open file are common to them.
struct Database::Connection {
    explicit Connection(QString path) : path(std::move(path)) {}
    Q_DISABLE_COPY_MOVE(Connection)
    ~Connection()
    {
        // The order matters: Qt expects no handle to a connection to remain when it is removed, so
        // the member is replaced by an empty one before the name is withdrawn.
        sql.close();
        sql = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    const QString path;
    // Qt keeps connections in a registry by name, where a repeated name would replace the earlier
    // connection; a fresh UUID keeps them apart. It must be declared before sql, whose initializer
    // uses it.
    const QString name = QUuid::createUuid().toString();
    QSqlDatabase sql = QSqlDatabase::addDatabase("QSQLITE", name);
    int uses = 0;             ///< operations under way: the outermost one opens the file
    bool failed = false;      ///< an operation under way has failed
    bool closeQueued = false; ///< the file is let go once the program waits for the user again
};

/// The file open for one operation and those that it runs inside it. It is let go once the program waits
/// for the user again, so that the operations that one command of the user runs (a window's opening reads
/// a dozen tables) share one opening, and at once after a failure, so that the next operation finds the file
/// as it is then.
class Database::Use {
public:
    explicit Use(std::shared_ptr<Connection> connection) : m_connection(std::move(connection))
    {
        Connection& c = *m_connection;
        // The count rises even if opening fails, so the destructor always has one to take back.
        // Only an outermost operation opens, and it reuses a file still open from an earlier
        // operation of the same command.
        if (c.uses++ == 0 && !c.sql.isOpen() && !c.sql.open()) {
            c.failed = true;
            m_opened = failure(naoAberto, c.sql.lastError(), c.path);
        }
    }
    ~Use()
    {
        Connection& c = *m_connection;
        // An inner operation leaves both the file and the failure mark alone, so a failure inside
        // a transaction does not close the connection before the rollback has run.
        if (--c.uses > 0)
            return;
        // Without an application object there is no event loop to run a delayed closing, so the
        // file is closed here, as it is after a failure.
        if (c.failed || !QCoreApplication::instance()) {
            c.sql.close();
            c.failed = false;
        } else if (!c.closeQueued) {
            // One pending call is enough for a dozen operations in a row; the mark keeps the
            // others from queuing their own.
            c.closeQueued = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weak = std::weak_ptr<Connection>(m_connection)] {
                    // The call holds only a weak pointer, so a connection dropped meanwhile is
                    // destroyed on time and the call does nothing.
                    if (const std::shared_ptr<Connection> queued = weak.lock()) {
                        // Cleared even when the file stays open below: if an operation is running
                        // inside a nested event loop, its own end then queues the closing again.
                        queued->closeQueued = false;
                        if (queued->uses == 0)
                            queued->sql.close();
                    }
                },
                Qt::QueuedConnection);
        }
    }
    Q_DISABLE_COPY_MOVE(Use)

    /// Whether the file could be opened.
    const Status& opened() const { return m_opened; }

private:
    // Keeps the connection alive until the operation ends, even if the Database that began it is
    // destroyed first.
    std::shared_ptr<Connection> m_connection;
    Status m_opened;
};

Result<Database> Database::open(const QString& path)
{
    // Checked before SQLite is involved, which lets a folder and a missing file be told apart with
    // their own remedies.
    if (!QFileInfo(path).isFile()) {
        if (QFileInfo(path).isDir())
            return Error{naoAberto, path, ehPasta, bancoComoRecuperar};
        const std::optional<CausaNoCaminho> causa = causaNoCaminho(path);
        // The path can exist and still be neither a file nor a folder; when no cause is found, the
        // error carries the path alone.
        return causa ? Error{naoAberto, path, causa->cause, causa->remedy} : Error{naoAberto, path};
    }
    auto connection = std::make_shared<Connection>(path);
    // Never again made anew: an operation on a file deleted since finds it missing and says so.
    connection->sql.setDatabaseName(
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) + "?mode=rw");
    // Without this option the driver would take the file URL and its mode as a literal file name.
    // The mode rw opens for reading and writing but refuses to create.
    connection->sql.setConnectOptions("QSQLITE_OPEN_URI");
    // Opens the file once to prove that it can be opened. The Use ends with this statement, so the
    // file is then released by the usual rule.
    if (const Use use(connection); !use.opened())
        return use.opened().error();
    return Database(std::move(connection));
}

Result<Database> Database::create(const QString& path)
{
    {
        // Bypasses Use and the no-create mode: given a plain path, SQLite makes the file when it
        // is absent. An existing file is opened as it is, not emptied. The block destroys this
        // connection before open() makes the lasting one.
        const auto making = std::make_shared<Connection>(path);
        making->sql.setDatabaseName(path);
        if (!making->sql.open())
            return failure(naoAberto, making->sql.lastError(), path);
    }
    return open(path);
}

Status Database::forEach(const QString& table, const std::function<void(const Row&)>& visit) const
{
    const Use use(m_connection);
    if (!use.opened())
        return use.opened().error();
    // Finding the kind first also catches a missing table, with a message in the user's language,
    // and tells whether there is a rowid to select.
    const Result<QString> kind = kindOf(table);
    if (!kind)
        return kind.error();
    // A view has no stored order: it brings its own.
    const QString sql =
        *kind == "view" ? "SELECT 0 AS _key, * FROM %1" : "SELECT rowid AS _key, * FROM %1 ORDER BY rowid";
    QSqlQuery query(m_connection->sql);
    // Rows are read once and in order, so Qt need not keep those already passed in memory.
    query.setForwardOnly(true);
    if (Status status = run(query, sql.arg(quoted(table)), {}); !status)
        return status;

    // One Row serves the whole reading: it follows the query's current record and keeps the column
    // positions found at the first one. A visitor must not keep a reference to it after the
    // reading.
    const Row row(query);
    // Counts from 1 for the error text: a bad field Nome in the third row of Solo is told as Solo
    // (3): Nome.
    for (int count = 1; query.next(); ++count) {
        // The visit comes before the check, since only reading the fields reveals a bad one. The
        // visitor may thus have taken in placeholder values from the last row, and a caller should
        // discard what it collected when the status is an error.
        visit(row);
        if (!row.m_badField.isEmpty())
            return failed(Error{campoInvalido,
                                QString("%1\n%2 (%3): %4")
                                    .arg(m_connection->path, table, QString::number(count), row.m_badField),
                                std::nullopt, comoCorrigirCampo});
    }
    // next() returns false both at the end and on a read failure, so without this test a reading
    // cut short would pass for a complete one.
    if (query.lastError().isValid())
        return failed(failure(falhou, query.lastError(), m_connection->path));
    return {};
}

Result<QStringList> Database::tables() const
{
    const Use use(m_connection);
    if (!use.opened())
        return use.opened().error();
    QSqlQuery query(m_connection->sql);
    query.setForwardOnly(true);
    // Views are listed along with tables, in whatever order SQLite returns them.
    if (Status status = run(query, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view')", {});
        !status)
        return status.error();
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    if (query.lastError().isValid())
        return failed(failure(falhou, query.lastError(), m_connection->path));
    return names;
}

Result<QStringList> Database::fieldNames(const QString& table) const
{
    const Use use(m_connection);
    if (!use.opened())
        return use.opened().error();
    // Asked only for its error: a missing table is reported by name before the SELECT can fail on
    // it.
    if (const Result<QString> kind = kindOf(table); !kind)
        return kind.error();
    QSqlQuery query(m_connection->sql);
    // LIMIT 0 fetches no rows but still describes the columns, so this works on an empty table
    // too.
    if (Status status = run(query, QString("SELECT * FROM %1 LIMIT 0").arg(quoted(table)), {}); !status)
        return status.error();
    const QSqlRecord record = query.record();
    QStringList names;
    for (int column = 0; column < record.count(); ++column)
        names << record.fieldName(column);
    return names;
}

Result<qint64> Database::insert(const QString& table, const Fields& fields)
{
    const Use use(m_connection);
    if (!use.opened())
        return use.opened().error();
    QStringList names;
    QVariantList values;
    for (const Field& field : fields) {
        names << quoted(field.name);
        values << field.value;
    }
    // One mark per field: for fields A and B the statement ends in ("A", "B") VALUES (?, ?). Names
    // are quoted into the text because SQL cannot bind them; the values are bound in the same
    // order.
    const QString marks = QStringList(names.size(), "?").join(", ");
    const QString sql =
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(table), names.join(", "), marks);
    QSqlQuery query(m_connection->sql);
    if (Status status = run(query, sql, values); !status)
        return status.error();
    // This is the new row's rowid, the key that update and remove expect.
    return query.lastInsertId().toLongLong();
}

Status Database::update(const QString& table, qint64 rowId, const Fields& fields)
{
    QStringList assignments;
    QVariantList values;
    for (const Field& field : fields) {
        assignments << quoted(field.name) + " = ?";
        values << field.value;
    }
    // Needs no Use of its own, as changeRow takes one. The assignments come first, so their values
    // precede the row's key among the bound ones.
    return changeRow(QString("UPDATE %1 SET %2").arg(quoted(table), assignments.join(", ")), values, rowId);
}

Status Database::remove(const QString& table, qint64 rowId)
{
    // The text alone would empty the table; changeRow adds the condition that limits it to one
    // row.
    return changeRow("DELETE FROM " + quoted(table), {}, rowId);
}

Status Database::copyRows(const QString& from, const QString& to, const QString& key)
{
    const Use use(m_connection);
    if (!use.opened())
        return use.opened().error();
    // fieldNames takes its own Use, nested in the one above, so both tables are examined and
    // copied within one opening of the file.
    const Result<QStringList> source = fieldNames(from);
    if (!source)
        return source.error();
    const Result<QStringList> target = fieldNames(to);
    if (!target)
        return target.error();
    // Returns the first name that the other list lacks, ignoring case as SQLite does for column
    // names. The key is exempt because it is not copied, so either table may lack it.
    const auto lacking = [&](const QStringList& names, const QStringList& in, const QString& table) {
        for (const QString& name : names)
            if (!sameText(name, key) && !in.contains(name, Qt::CaseInsensitive))
                return std::optional(campoAusente(m_connection->path, table, name));
        return std::optional<Error>();
    };
    // A field that either table lacks would come back empty, or not at all.
    if (std::optional<Error> falta = lacking(*target, *source, from))
        return failed(*std::move(falta));
    if (std::optional<Error> falta = lacking(*source, *target, to))
        return failed(*std::move(falta));
    QStringList fields;
    // Leaves the key to the target, which fills it by its own numbering or default, so keys of
    // copied rows cannot clash with existing ones through this statement.
    for (const QString& name : *target)
        if (!sameText(name, key))
            fields << quoted(name);
    // The field list appears twice under the same mark, which pairs columns by name even when the
    // tables order them differently. All three texts are put in by one call, so a percent sign
    // inside a name is not taken for another mark.
    return execute(QString("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY rowid")
                       .arg(quoted(to), fields.join(", "), quoted(from)));
}

Status Database::execute(const QString& sql, const QVariantList& values)
{
    const Use use(m_connection);
    if (!use.opened())
        return use.opened().error();
    QSqlQuery query(m_connection->sql);
    // Rows that the statement produces are not handed back; the caller learns only whether it ran.
    return run(query, sql, values);
}

Status Database::transaction(const std::function<Status()>& work)
{
    // Held until the end so that the savepoint, the work and its release or rollback share one
    // connection; closing it midway would abandon the changes.
    const Use use(m_connection);
    if (!use.opened())
        return use.opened().error();
    // A savepoint, unlike BEGIN, can be nested. SQLite resolves the repeated name to the innermost
    // one, so an inner transaction that fails undoes only its own changes.
    if (Status begun = execute("SAVEPOINT work"); !begun)
        return begun;
    // An error status from the work leads to a rollback whatever its origin, and so does a failing
    // RELEASE. Rolling back to a savepoint leaves it in place, so it must then be released as
    // well; if that fails, a full ROLLBACK ends the transaction.
    Status status = work();
    if (status)
        status = execute("RELEASE work");
    // After some failures SQLite has rolled back by itself; the first error is the one to report.
    if (!status && execute("ROLLBACK TO work") && !execute("RELEASE work"))
        (void)execute("ROLLBACK");
    return status;
}

Error Database::failed(Error error) const
{
    // Makes the outermost Use close the file as soon as it ends. Passing the error through lets
    // callers mark and return in one statement.
    m_connection->failed = true;
    return error;
}

QString Database::quoted(QString name)
{
    // Doubles any quote inside the name, so a"b becomes "a""b" and stays a single identifier, as
    // do names with spaces or reserved words.
    return '"' + name.replace('"', "\"\"") + '"';
}

Result<QString> Database::kindOf(const QString& table) const
{
    QSqlQuery query(m_connection->sql);
    query.setForwardOnly(true);
    // Compares without case because SQLite resolves table names that way; an exact comparison
    // would report a table as missing that the next statement could read. The caller must already
    // hold a Use.
    if (Status status = run(query,
                            "SELECT type FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? "
                            "COLLATE NOCASE",
                            {table});
        !status)
        return status.error();
    if (query.next())
        return query.value(0).toString();
    // No row may mean a failed read as well as an absent table, so the read failure is ruled out
    // before the table is declared missing.
    if (query.lastError().isValid())
        return failed(failure(falhou, query.lastError(), m_connection->path));
    // The library would name the table in English.
    return failed(tabelaAusente(m_connection->path, table));
}

Status Database::run(QSqlQuery& query, const QString& sql, const QVariantList& values) const
{
    // SQLite resolves tables and columns while preparing, so a missing one usually shows up here,
    // before any value is bound.
    if (!query.prepare(sql))
        return failed(failure(falhou, query.lastError(), m_connection->path));
    for (const QVariant& value : values) {
        // Qt would store a default-constructed QString as a Null.
        const bool emptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
        // Binds by position, so the values must follow the order of the marks. Empty text is
        // stored as text and not as a Null, which Row::text would refuse when the record is read
        // again.
        query.addBindValue(emptyText ? QVariant(QString("")) : value);
    }
    if (!query.exec())
        return failed(failure(falhou, query.lastError(), m_connection->path));
    return {};
}

Status Database::changeRow(const QString& sql, QVariantList values, qint64 rowId)
{
    const Use use(m_connection);
    if (!use.opened())
        return use.opened().error();
    QSqlQuery query(m_connection->sql);
    // The key is appended last to match the last mark in the statement. values is this method's
    // own copy, so the caller's list is unchanged.
    if (Status status = run(query, sql + " WHERE rowid = ?", values << rowId); !status)
        return status;
    // Changing a row that is gone is no error to SQLite, so the count is the only sign of it.
    // SQLite counts matched rows, so an update that writes the same values again still passes.
    if (query.numRowsAffected() == 0)
        return failed(Error{semRegistro, m_connection->path, std::nullopt, comoReverRegistros});
    return {};
}

} // namespace zirn
