#include "platform/ado/access_cursor.h"
#include "platform/ado/access_catalogue.h"
#include "platform/ado/access_queries.h"
#include "platform/ado/access_row_stream.h"
#include "platform/yielding_call.h"

namespace platform::ado
{

namespace
{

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
    auto fresh = std::make_shared<AccessCatalogue>();
    auto status = std::make_shared<Status>();
    const QString odbcString = connection.odbcString;
    runWhileYielding([fresh, status, odbcString, path] {
        *status = readAccessCatalogueOf(odbcString, path, fresh.get());
    });
    if (!status->ok)
        return Status::failure(QStringLiteral("%1 changed since it was opened and cannot be read: %2")
                                   .arg(path, status->message));
    connection.accessCatalogue = fresh;
    *catalogue = fresh;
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
Status openStream(const Connection::Impl& connection, const RowStreamRequest& request,
                  std::unique_ptr<RowCursor>* out)
{
    out->reset();
    auto stream = std::make_shared<std::unique_ptr<AccessRowStream>>();
    auto status = std::make_shared<Status>();
    void* owner = connection.link ? connection.link->dbc : nullptr;
    runWhileYielding(
        [stream, status, request, owner] { *status = AccessRowStream::open(request, stream.get(), owner); });
    if (!status->ok)
        return *status;
    QList<Field> fields = (*stream)->fields();
    *out = RowCursor::fromSource(std::make_unique<StreamedRows>(std::move(*stream)), std::move(fields));
    return {};
}

// The reader's request for the rows of `sql` (one of the browser's forms over a table of the
// file); a statement of any other form is refused with the reason, naming the file.
Status requestFor(Connection::Impl& connection, const QString& sql, RowStreamRequest* request)
{
    std::shared_ptr<const AccessCatalogue> before;
    const Status known = accessCatalogueOf(connection, &before);
    if (!known.ok)
        return known;
    std::shared_ptr<const AccessCatalogue> catalogue;
    const Status checked = recheckChangedFile(connection, &catalogue);
    if (!checked.ok)
        return checked;
    AccessQueryPlan plan;
    Status refused;
    const AccessTable* table = nullptr;
    if (planAccessQuery(*catalogue, sql, connection.identifierQuote, &plan, &refused))
        table = accessTableRead(*catalogue, plan.source, connection.identifierQuote);
    else if (!refused.ok)
        return refused;
    else
        table = accessTableRead(*catalogue, sql, connection.identifierQuote);
    const QString path = accessFileOf(connection.odbcString);
    if (!table && catalogue != before)
        return Status::failure(
            QStringLiteral("%1 changed since it was opened: it holds no table that \"%2\" reads")
                .arg(path, sql));
    if (!table)
        return Status::failure(
            QStringLiteral("the rows of \"%1\" cannot be read from the Access file %2").arg(sql, path));
    request->path = path;
    request->table = table->name;
    request->sortColumn = plan.sortColumn;
    request->sortType = plan.sortType;
    request->descending = plan.descending;
    request->conditions = plan.conditions;
    return {};
}

} // namespace

Status openAccessCursor(Connection::Impl& connection, const QString& sql, std::unique_ptr<RowCursor>* out,
                        qint64* first)
{
    out->reset();
    RowStreamRequest request;
    const Status asked = requestFor(connection, sql, &request);
    if (!asked.ok)
        return asked;
    // The reader filters and orders the rows itself, and passes over those before `first`.
    if (first) {
        request.first = *first;
        *first = 0;
    }
    return openStream(connection, request, out);
}

Status countAccessRows(Connection::Impl& connection, const QString& sql, qint64* count)
{
    *count = 0;
    RowStreamRequest request;
    const Status asked = requestFor(connection, sql, &request);
    if (!asked.ok)
        return asked;
    // The order changes no count: the reader counts the rows a filter keeps, without values.
    request.countOnly = true;
    request.sortColumn = -1;
    // One wait for the whole count: rows without values come faster than the window would
    // be served between the waits for each block of them.
    auto status = std::make_shared<Status>();
    auto counted = std::make_shared<qint64>(0);
    void* owner = connection.link ? connection.link->dbc : nullptr;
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

} // namespace platform::ado
