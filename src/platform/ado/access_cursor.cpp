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

// The reader started on `request` (its file filled in), its rows as a cursor.
Status openStream(const Connection::Impl& connection, RowStreamRequest request,
                  std::unique_ptr<RowCursor>* out)
{
    out->reset();
    request.path = accessFileOf(connection.odbcString);
    auto stream = std::make_shared<std::unique_ptr<AccessRowStream>>();
    auto status = std::make_shared<Status>();
    void* owner = accessStopKey(connection);
    runWhileYielding(
        [stream, status, request, owner] { *status = AccessRowStream::open(request, stream.get(), owner); });
    if (!status->ok)
        return *status;
    QList<Field> fields = (*stream)->fields();
    *out = RowCursor::fromSource(std::make_unique<StreamedRows>(std::move(*stream)), std::move(fields));
    return {};
}

} // namespace

void* accessStopKey(const Connection::Impl& connection)
{
    return const_cast<Connection::Impl*>(&connection);
}

Status openAccessCursor(Connection::Impl& connection, const TableQuery& query,
                        std::unique_ptr<RowCursor>* out, qint64* first)
{
    out->reset();
    std::shared_ptr<const AccessCatalogue> catalogue;
    const Status checked = recheckChangedFile(connection, &catalogue);
    if (!checked.ok)
        return checked;
    const AccessTable* table = catalogue->table(query.table.name);
    if (!table || !query.columns.isEmpty())
        return Status::failure(
            QStringLiteral("the rows of \"%1\" cannot be read from an Access file").arg(query.sql()));
    AccessQueryPlan plan;
    if (const Status planned = planAccessQuery(*table, query, &plan); !planned.ok)
        return planned;
    RowStreamRequest request;
    request.table = table->name;
    request.sortColumn = plan.sortColumn;
    request.sortType = plan.sortType;
    request.descending = plan.descending;
    // Which rows a filter keeps is known here only: the reader passes over rows unfiltered.
    if (first && !plan.keep) {
        request.first = *first;
        *first = 0;
    }
    std::unique_ptr<RowCursor> rows;
    const Status opened = openStream(connection, request, &rows);
    if (!opened.ok)
        return opened;
    // The reader has put the rows in order; the filter keeps it.
    *out = plan.keep ? RowCursor::derived(std::move(rows), std::move(plan.keep), {}) : std::move(rows);
    return {};
}

Status countAccessRows(Connection::Impl& connection, const TableQuery& query, qint64* count)
{
    *count = 0;
    std::unique_ptr<RowCursor> rows;
    Status opened;
    if (!query.filter && !query.range) {
        std::shared_ptr<const AccessCatalogue> catalogue;
        const Status checked = recheckChangedFile(connection, &catalogue);
        if (!checked.ok)
            return checked;
        const AccessTable* table = catalogue->table(query.table.name);
        if (!table)
            return Status::failure(
                QStringLiteral("the rows of \"%1\" cannot be read from an Access file").arg(query.sql()));
        RowStreamRequest request;
        request.table = table->name;
        request.countOnly = true;
        opened = openStream(connection, request, &rows);
    } else {
        opened = openAccessCursor(connection, query.unordered(), &rows);
    }
    if (!opened.ok)
        return opened;
    return rows->readToEnd(count);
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
    query.table =
        SqlName(table->name, tableInSql(table->name, connection.identifierQuote, connection.unquotedCase));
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
