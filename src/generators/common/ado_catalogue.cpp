/*
 * Answers catalogue questions about columns, keys, indexes and schemas from a database connection
 * and its two data controls. Once a gone connection has been recorded, every read refuses at once.
 * Most reads also refuse while the connection is not open. Schema rowsets are opened through
 * readSchema, which folds each row into a result. With a run cache, successful answers are kept
 * and served again, and the first lost-connection fault is kept in the cache, so every catalogue
 * sharing that cache stops reading. Without a cache the fault lives in ownFault_.
 */
#include "generators/common/ado_catalogue.h"

namespace generators
{

using platform::ado::Connection;
using platform::ado::Recordset;
using platform::ado::Status;

namespace
{

// A rowset read needs an open connection; without one the result says so.
template <class Result> bool refusedWithoutConnection(const Connection& connection, Result& result)
{
    if (connection.state() == platform::ado::adStateOpen)
        return false;
    result.ok = false;
    result.error = QStringLiteral("not connected");
    return true;
}

QString tableKey(const QString& table, const QString& schema)
{
    // The NUL separator keeps pairs apart that plain joining would merge. For example, schema "a"
    // with table "bc" and schema "ab" with table "c" give different keys.
    return schema + QChar(0) + table;
}

// The answer kept in `cache` under `key`, or a new one read and kept when it succeeds.
template <class Result, class Read> Result kept(QHash<QString, Result>* cache, const QString& key, Read read)
{
    // A null cache means every call reads. Only successful results are kept, so a failed read is
    // tried again on the next call.
    if (cache) {
        if (auto known = cache->constFind(key); known != cache->cend())
            return *known;
    }
    Result result = read();
    if (cache && result.ok)
        cache->insert(key, result);
    return result;
}

QVariant schemaRestriction(const QString& schema)
{
    // An empty schema becomes a null variant, which leaves the schema column unrestricted.
    return schema.isEmpty() ? QVariant() : QVariant(schema);
}

// Opens a schema rowset into `result`'s status and hands each of its rows to `readRow`;
// the status is also left in `*status`.
template <class Result, class ReadRow>
Result readSchema(Connection& connection, platform::ado::CatalogueCache* cache, int kind,
                  const QList<QVariant>& restrictions, Result result, ReadRow readRow, Status* status)
{
    Recordset rs;
    *status = connection.openSchema(kind, restrictions, &rs, cache);
    result.ok = status->ok;
    result.error = status->message;
    // Rows are walked only when the open succeeded. A failed open returns ok false with the status
    // message and no rows.
    for (rs.moveFirst(); status->ok && !rs.eof(); rs.moveNext())
        readRow(rs, result);
    return result;
}

// A rowset of one table, kept in `keptRows` under the table's name once read.
template <class Result, class ReadRow>
Result readTableSchema(Connection& connection, platform::ado::CatalogueCache* cache,
                       QHash<QString, Result>* keptRows, const QString& table, const QString& schema,
                       int kind, const QList<QVariant>& restrictions, ReadRow readRow, Status* status)
{
    Result result;
    // The connection check comes before the cache lookup, so a closed connection refuses even when
    // an answer is already kept.
    if (refusedWithoutConnection(connection, result))
        return result;
    return kept(keptRows, tableKey(table, schema),
                [&] { return readSchema(connection, cache, kind, restrictions, result, readRow, status); });
}

// What a run tells of a gone connection: what happened, and the read that found it.
QString faultText(const Status& status, const QString& where)
{
    // An unanswered status already carries its own message. Any other gone connection gets the
    // lost-connection prefix, and the read's place follows in brackets.
    const QString what =
        status.unanswered ? status.message
                          : QStringLiteral("the connection to the database was lost: %1").arg(status.message);
    return QStringLiteral("%1 (%2)").arg(what, where);
}

// A read refused after the connection was found gone.
template <class Result> Result refusedAfterFault()
{
    Result result;
    result.ok = false;
    result.error = QStringLiteral("not connected");
    return result;
}

void readKeyColumn(const Recordset& rs, KeyColumns& key)
{
    key.columns.append(rs.value(QStringLiteral("COLUMN_NAME")));
}

void readIndexColumn(const Recordset& rs, IndexRows& index)
{
    index.rows.append({rs.value(QStringLiteral("INDEX_NAME")), rs.value(QStringLiteral("COLUMN_NAME"))});
}

void readForeignKey(const Recordset& rs, ForeignKeyRows& keys)
{
    ForeignKeyRow row;
    row.pkSchema = rs.value(QStringLiteral("PK_TABLE_SCHEMA"));
    row.pkTable = rs.value(QStringLiteral("PK_TABLE_NAME"));
    row.pkColumn = rs.value(QStringLiteral("PK_COLUMN_NAME"));
    row.fkSchema = rs.value(QStringLiteral("FK_TABLE_SCHEMA"));
    row.fkTable = rs.value(QStringLiteral("FK_TABLE_NAME"));
    row.fkColumn = rs.value(QStringLiteral("FK_COLUMN_NAME"));
    row.ordinal = rs.value(QStringLiteral("ORDINAL")).toInt();
    row.name = rs.value(QStringLiteral("FK_NAME"));
    keys.rows.append(row);
}

} // namespace

AdoCatalogue::AdoCatalogue(Connection& connection, Reopen reopen, platform::ado::DataControl& data3,
                           platform::ado::DataControl& data4, RunCatalogueCache* cache)
    : connection_(connection), reopen_(std::move(reopen)), data3_(data3), data4_(data4), cache_(cache)
{
}

std::optional<QString> AdoCatalogue::connectionFault() const
{
    // With a run cache the fault is shared through it. Otherwise each catalogue keeps its own.
    return cache_ ? cache_->connectionFault : ownFault_;
}

void AdoCatalogue::noteFault(const Status& status, const QString& where)
{
    // Only the first gone connection is kept. Successes, failures that leave the connection up,
    // and faults met after one is already kept change nothing.
    if (status.ok || !status.connectionGone() || connectionFault())
        return;
    (cache_ ? cache_->connectionFault : ownFault_) = faultText(status, where);
}

ColumnList AdoCatalogue::columns(DataControlId control, const QString& query)
{
    if (connectionFault())
        return refusedAfterFault<ColumnList>();
    // Any id other than data3 picks data4.
    platform::ado::DataControl& data = control == DataControlId::data3 ? data3_ : data4_;
    // The record source is set before the cache lookup, so the control holds the query whether or
    // not it runs.
    data.setRecordSource(query);
    if (cache_) {
        // The control ends as the query would leave it: its record source and its fields.
        if (auto known = cache_->columns.constFind(query); known != cache_->columns.cend()) {
            // A known query fills the control's recordset with the kept fields without running the
            // query.
            data.recordset() = Recordset(*known, {});
            return {true, QString(), *known};
        }
    }
    // Only the fields are fetched, not the rows. A failure here may record the connection fault.
    const Status status = data.refresh(/*fieldsOnly=*/true);
    noteFault(status, QStringLiteral("running the column query \"%1\"").arg(query));
    ColumnList result;
    result.ok = status.ok;
    result.error = status.message;
    if (status.ok) {
        result.columns = data.fields();
        // Only successful column lists are kept, so a failed query runs again when asked.
        if (cache_)
            cache_->columns.insert(query, result.columns);
    }
    return result;
}

void AdoCatalogue::describeAhead(const QStringList& queries)
{
    // Reading ahead is skipped without a cache or after a fault; the columns are then read one
    // query at a time.
    if (!cache_ || connectionFault())
        return;
    QStringList unknown;
    for (const QString& query : queries) {
        if (!cache_->columns.contains(query))
            unknown.append(query);
    }
    // Queries already kept or asked twice are sent once. For example, [a, b, a] with b known sends
    // only [a].
    unknown.removeDuplicates();
    QHash<QString, QList<platform::ado::Field>> described;
    // What could not be read ahead is read when asked, and a failure is reported then.
    noteFault(data3_.describeAhead(unknown, &described),
              QStringLiteral("describing the columns of the chosen tables"));
    // Whatever was described is merged in, even when the call failed partway.
    cache_->columns.insert(described);
}

void AdoCatalogue::expectTables(const QStringList& tables)
{
    if (cache_)
        cache_->rowsets.expect(tables);
}

platform::ado::CatalogueCache* AdoCatalogue::rowsetCache() const
{
    return cache_ ? &cache_->rowsets : nullptr;
}

KeyColumns AdoCatalogue::primaryKey(const QString& table, const QString& schema)
{
    if (connectionFault())
        return refusedAfterFault<KeyColumns>();
    Status status;
    // The restrictions are catalog, schema and table; the catalog is left open.
    KeyColumns key = readTableSchema(connection_, rowsetCache(), cache_ ? &cache_->primaryKeys : nullptr,
                                     table, schema, platform::ado::adSchemaPrimaryKeys,
                                     {QVariant(), schemaRestriction(schema), table}, readKeyColumn, &status);
    noteFault(status, QStringLiteral("reading the primary key of %1").arg(table));
    return key;
}

ForeignKeyRows AdoCatalogue::foreignKeys()
{
    ForeignKeyRows result;
    if (connectionFault())
        return refusedAfterFault<ForeignKeyRows>();
    // The order is fault first, then the open connection, then the cache. A closed connection
    // therefore refuses even with a kept answer.
    if (refusedWithoutConnection(connection_, result))
        return result;
    // One foreign-key answer covers the whole database, since the rowset is read without
    // restrictions.
    if (cache_ && cache_->foreignKeys)
        return *cache_->foreignKeys;
    Status status;
    result = readSchema(connection_, rowsetCache(), platform::ado::adSchemaForeignKeys, {}, result,
                        readForeignKey, &status);
    // When the failing status names an object, the fault text names it as the table being read.
    noteFault(status, status.object.isEmpty()
                          ? QStringLiteral("reading the foreign keys")
                          : QStringLiteral("reading the foreign keys of %1").arg(status.object));
    // A failed read is not kept, so the next call reads again.
    if (cache_ && result.ok)
        cache_->foreignKeys = result;
    return result;
}

IndexRows AdoCatalogue::indexes(const QString& table, const QString& schema)
{
    if (connectionFault())
        return refusedAfterFault<IndexRows>();
    // Restrictions: catalog, schema, index name, type, table.
    Status status;
    IndexRows rows = readTableSchema(connection_, rowsetCache(), cache_ ? &cache_->indexes : nullptr, table,
                                     schema, platform::ado::adSchemaIndexes,
                                     {QVariant(), schemaRestriction(schema), QVariant(), QVariant(), table},
                                     readIndexColumn, &status);
    noteFault(status, QStringLiteral("reading the indexes of %1").arg(table));
    return rows;
}

TableSchemas AdoCatalogue::tableSchemas(const QString& table)
{
    TableSchemas result;
    if (connectionFault())
        return refusedAfterFault<TableSchemas>();
    if (refusedWithoutConnection(connection_, result))
        return result;
    // Restrictions: catalog, schema, table. The table restriction is a pattern to some
    // drivers ('_' matches any character), so the names are compared again.
    Status status;
    result = readSchema(
        connection_, rowsetCache(), platform::ado::adSchemaTables, {QVariant(), QVariant(), table}, result,
        [&table](const Recordset& rs, TableSchemas& found) {
            const QString schema = rs.value(QStringLiteral("TABLE_SCHEMA"));
            // Exact comparison drops rows the pattern matched by accident, such as "axb" for
            // "a_b". A schema that appears twice is listed once.
            if (rs.value(QStringLiteral("TABLE_NAME")) == table && !found.schemas.contains(schema))
                found.schemas.append(schema);
        },
        &status);
    noteFault(status, QStringLiteral("looking up the schemas of %1").arg(table));
    return result;
}

ReachedSchema AdoCatalogue::reachedSchema(const QString& table)
{
    ReachedSchema result;
    if (connectionFault())
        return refusedAfterFault<ReachedSchema>();
    if (refusedWithoutConnection(connection_, result))
        return result;
    // The name as the run's column query writes it.
    const Status status = connection_.reachedSchema(
        platform::ado::tableInSql(table, connection_.identifierQuote()), &result.known, &result.schema);
    result.ok = status.ok;
    result.error = status.message;
    noteFault(status, QStringLiteral("looking up the schema of %1").arg(table));
    return result;
}

QString AdoCatalogue::identifierQuote()
{
    return connection_.identifierQuote();
}

SqlDialect AdoCatalogue::sqlDialect()
{
    SqlKind kind = SqlKind::other;
    const QString dbms = connection_.dbmsName();
    // An Access file wins over any reported name. The other names compare without case, so "mysql"
    // also gives mariadb, and any unknown name gives other.
    if (connection_.readsAccessFile())
        kind = SqlKind::access;
    else if (dbms.compare(u"SQLite", Qt::CaseInsensitive) == 0)
        kind = SqlKind::sqlite;
    else if (dbms.compare(u"PostgreSQL", Qt::CaseInsensitive) == 0)
        kind = SqlKind::postgresql;
    else if (dbms.compare(u"MariaDB", Qt::CaseInsensitive) == 0 ||
             dbms.compare(u"MySQL", Qt::CaseInsensitive) == 0)
        kind = SqlKind::mariadb;
    return {kind, connection_.identifierQuote()};
}

Status AdoCatalogue::reconnect()
{
    // Opening drops the link the connection held.
    return reopen_();
}

LiteralSyntax AdoCatalogue::literalSyntax()
{
    // An Access file always takes the Access literals. Otherwise the choice follows the reported
    // database name.
    return connection_.readsAccessFile() ? LiteralSyntax::access : literalSyntaxOf(connection_.dbmsName());
}

QString AdoCatalogue::dbmsName()
{
    // Access files report "ACCESS" in place of the driver's own name.
    return connection_.readsAccessFile() ? QStringLiteral("ACCESS") : connection_.dbmsName();
}

} // namespace generators
