// A connection's answers from an Access file: its catalogue was read when the connection
// opened (access_catalogue.h), and every statement, cursor and count goes to the reader
// program (access_cursor.h), never through a driver in the program's process: the MDBTools
// driver knows no keys, crashes on indexes, cannot sort, filters wrongly and cannot be trusted
// with a damaged file.
#include "platform/ado/access_catalogue.h"
#include "platform/ado/access_cursor.h"
#include "platform/ado/backend.h"

namespace platform::ado
{

namespace
{

Status notOpen()
{
    return Status::failure(QStringLiteral("the connection is not open"));
}

class AccessBackend final : public Backend
{
public:
    explicit AccessBackend(Connection::Impl& connection) : impl_(&connection) {}

    Status catalogue(int kind, const QList<QVariant>& restrictions, Recordset* out, CatalogueCache*) override
    {
        std::shared_ptr<const AccessCatalogue> catalogue;
        const Status read = accessCatalogueOf(*impl_, &catalogue);
        if (!read.ok)
            return read;
        AccessRows rows(catalogue);
        return catalogueRowset(rows, impl_->traits, kind, restrictions, out);
    }
    Status query(const QString& sql, Recordset* out, bool fieldsOnly) override
    {
        if (!impl_->open())
            return notOpen();
        return queryAccessFile(*impl_, sql, out, fieldsOnly);
    }
    Status openCursor(const QString& sql, std::unique_ptr<RowCursor>* out) override
    {
        out->reset();
        if (!impl_->open())
            return notOpen();
        return openAccessCursor(*impl_, sql, out);
    }
    Status openCursor(const TableQuery& query, CursorReading, std::unique_ptr<RowCursor>* out) override
    {
        out->reset();
        if (!impl_->open())
            return notOpen();
        return openAccessCursor(*impl_, query, out);
    }
    Status openCursorAt(const TableQuery& query, qint64 first, int, std::unique_ptr<RowCursor>* out) override
    {
        out->reset();
        if (!impl_->open())
            return notOpen();
        // The reader passes over the rows before `first` without their values.
        const Status opened = openAccessCursor(*impl_, query, out, &first);
        return passOver(opened, first, out);
    }
    Status countRows(const TableQuery& query, qint64* count) override
    {
        return countAccessRows(*impl_, query, count);
    }
    Status countRows(const QString& sql, qint64* count) override
    {
        return countAccessRows(*impl_, sql, count);
    }
    // The columns of each table come from the catalogue at once.
    Status describeAhead(const QStringList&, QHash<QString, QList<Field>>*) override { return {}; }
    // The reader is asked for no words of its own.
    QStringList ownReservedWords() override { return {}; }
    // The reader a call of this connection waits on is ended.
    void cancel() override { odbc::cancelRunning(accessStopKey(*impl_)); }
    void close() override { impl_->release(); }

private:
    Connection::Impl* impl_;
};

} // namespace

std::unique_ptr<Backend> accessBackend(Connection::Impl& connection)
{
    return std::make_unique<AccessBackend>(connection);
}

} // namespace platform::ado
