#include "platform/ado/access_cursor.h"
#include "platform/ado/access_catalogue.h"
#include "platform/ado/access_queries.h"
#include "platform/ado/access_row_stream.h"
#include "platform/yielding_call.h"

namespace platform::ado
{

namespace
{

// The rows of a statement are taken from the reader this many at a time.
constexpr int kStatementBlock = 2000;
// Rows (without values) a count takes from the reader at a time.
constexpr int kCountedAtOnce = 65536;

// Before any read of rows: when the file is no longer the one the catalogue was read from
// (changed in place, or replaced), the reader reads it again, and the connection keeps the
// new catalogue; a file it cannot read gives the reason, naming it.
Status recheckChangedFile(Connection::Impl& connection, std::shared_ptr<const AccessCatalogue>* catalogue)
{
    const Status known = accessCatalogueOf(connection, catalogue);
    if (!known.ok)
        return known;
    const QString path = accessFileOf(connection.odbcString);
    if (accessFileIdentity(path) == (*catalogue)->identity)
        return {};
    auto fresh = std::make_shared<std::shared_ptr<const AccessCatalogue>>();
    auto status = std::make_shared<Status>();
    runWhileYielding([fresh, status, path] { *status = sharedAccessCatalogue(path, fresh.get()); });
    if (!status->ok)
        return Status::failure(QStringLiteral("%1 changed since it was opened and cannot be read: %2")
                                   .arg(path, status->message));
    connection.accessCatalogue = *fresh;
    *catalogue = *fresh;
    return {};
}

class StreamedRows : public RowCursor::RowSource
{
public:
    explicit StreamedRows(std::unique_ptr<AccessRowStream> stream) : stream_(std::move(stream)) {}
    Status fetch(int count, QList<QStringList>* rows, bool* end) override
    {
        return stream_->fetch(count, rows, end);
    }

private:
    std::unique_ptr<AccessRowStream> stream_;
};

// The reader started on `request`, its rows as a cursor; the connection owns the reader, so
// that a Cancel on it ends the reader.
Status openStream(const Connection::Impl& connection, RowStreamRequest request,
                  std::unique_ptr<RowCursor>* out)
{
    out->reset();
    request.path = accessFileOf(connection.odbcString);
    auto stream = std::make_shared<std::unique_ptr<AccessRowStream>>();
    auto status = std::make_shared<Status>();
    const void* owner = accessStopKey(connection);
    runWhileYielding(
        [stream, status, request, owner] { *status = AccessRowStream::open(request, stream.get(), owner); });
    if (!status->ok)
        return *status;
    QList<Field> fields = (*stream)->fields();
    *out = RowCursor::fromSource(std::make_unique<StreamedRows>(std::move(*stream)), std::move(fields));
    return {};
}

// The reader's request for the rows of the browser's query over a table of the file; a query
// of no table of the file, or of some columns only, is refused with the reason, naming the file.
Status requestFor(Connection::Impl& connection, const TableQuery& query, RowStreamRequest* request)
{
    std::shared_ptr<const AccessCatalogue> before;
    const Status known = accessCatalogueOf(connection, &before);
    if (!known.ok)
        return known;
    std::shared_ptr<const AccessCatalogue> catalogue;
    const Status checked = recheckChangedFile(connection, &catalogue);
    if (!checked.ok)
        return checked;
    const QString path = accessFileOf(connection.odbcString);
    const AccessTable* table = catalogue->table(query.table.name);
    if (!table && catalogue != before)
        return Status::failure(
            QStringLiteral("%1 changed since it was opened: it holds no table that \"%2\" reads")
                .arg(path, query.sql()));
    if (!table || !query.columns.isEmpty())
        return Status::failure(QStringLiteral("the rows of \"%1\" cannot be read from the Access file %2")
                                   .arg(query.sql(), path));
    AccessQueryPlan plan;
    if (const Status planned = planAccessQuery(*table, query, &plan); !planned.ok)
        return planned;
    request->path = path;
    request->table = table->name;
    request->sortColumn = plan.sortColumn;
    request->sortType = plan.sortType;
    request->descending = plan.descending;
    request->conditions = std::move(plan.conditions);
    return {};
}

} // namespace

const void* accessStopKey(const Connection::Impl& connection)
{
    return &connection;
}

Status openAccessCursor(Connection::Impl& connection, const TableQuery& query,
                        std::unique_ptr<RowCursor>* out, qint64* first)
{
    out->reset();
    RowStreamRequest request;
    const Status asked = requestFor(connection, query, &request);
    if (!asked.ok)
        return asked;
    // The reader filters and orders the rows itself, and passes over those before `first`.
    if (first) {
        request.first = *first;
        *first = 0;
    }
    return openStream(connection, request, out);
}

Status countAccessRows(Connection::Impl& connection, const TableQuery& query, qint64* count)
{
    *count = 0;
    RowStreamRequest request;
    const Status asked = requestFor(connection, query, &request);
    if (!asked.ok)
        return asked;
    // The order changes no count: the reader counts the rows a filter keeps, without values.
    request.countOnly = true;
    request.sortColumn = -1;
    // One wait for the whole count: rows without values come faster than the window would
    // be served between the waits for each block of them.
    auto status = std::make_shared<Status>();
    auto counted = std::make_shared<qint64>(0);
    const void* owner = accessStopKey(connection);
    runWhileYielding([request, status, counted, owner] {
        std::unique_ptr<AccessRowStream> stream;
        *status = AccessRowStream::open(request, &stream, owner);
        for (bool end = false; status->ok && !end;) {
            QList<QStringList> rows;
            *status = stream->fetch(kCountedAtOnce, &rows, &end);
            *counted += rows.size();
        }
    });
    if (status->ok)
        *count = *counted;
    return *status;
}

namespace
{

// A statement that reads a whole table of the file ("SELECT * from <table>") as the browser's
// query of it; nothing for any other.
std::optional<TableQuery> wholeTable(Connection::Impl& connection, const QString& sql)
{
    std::shared_ptr<const AccessCatalogue> catalogue;
    if (!accessCatalogueOf(connection, &catalogue).ok)
        return std::nullopt;
    const AccessTable* table = accessTableRead(*catalogue, sql, connection.identifierQuote);
    if (!table)
        return std::nullopt;
    TableQuery query;
    query.table = SqlName(table->name, tableInSql(table->name, connection.identifierQuote,
                                                  connection.unquotedCase, connection.kind));
    return query;
}

// Any other statement's rows, as the reader runs it.
Status openStatement(Connection::Impl& connection, const QString& sql, bool columnsOnly,
                     std::unique_ptr<RowCursor>* out)
{
    std::shared_ptr<const AccessCatalogue> catalogue;
    const Status checked = recheckChangedFile(connection, &catalogue);
    if (!checked.ok)
        return checked;
    RowStreamRequest request;
    request.statement = sql;
    request.columnsOnly = columnsOnly;
    return openStream(connection, request, out);
}

} // namespace

Status openAccessCursor(Connection::Impl& connection, const QString& sql, std::unique_ptr<RowCursor>* out)
{
    if (const std::optional<TableQuery> query = wholeTable(connection, sql))
        return openAccessCursor(connection, *query, out);
    return openStatement(connection, sql, false, out);
}

Status countAccessRows(Connection::Impl& connection, const QString& sql, qint64* count)
{
    *count = 0;
    if (const std::optional<TableQuery> query = wholeTable(connection, sql))
        return countAccessRows(connection, *query, count);
    std::unique_ptr<RowCursor> rows;
    const Status opened = openStatement(connection, sql, false, &rows);
    return opened.ok ? rows->readToEnd(count) : opened;
}

Status queryAccessFile(Connection::Impl& connection, const QString& sql, Recordset* out, bool fieldsOnly)
{
    *out = Recordset();
    std::shared_ptr<const AccessCatalogue> catalogue;
    const Status checked = recheckChangedFile(connection, &catalogue);
    if (!checked.ok)
        return checked;
    QList<Field> fields;
    if (fieldsOnly && accessDiscoveryFields(*catalogue, sql, connection.identifierQuote, &fields)) {
        *out = Recordset(std::move(fields), {});
        return {};
    }
    std::unique_ptr<RowCursor> rows;
    const Status opened = openStatement(connection, sql, fieldsOnly, &rows);
    if (!opened.ok)
        return opened;
    QList<QStringList> read;
    while (!fieldsOnly && !rows->atEnd()) {
        const Status fetched = rows->fetch(kStatementBlock, &read);
        if (!fetched.ok)
            return fetched;
    }
    *out = Recordset(rows->fields(), std::move(read));
    return {};
}

} // namespace platform::ado
