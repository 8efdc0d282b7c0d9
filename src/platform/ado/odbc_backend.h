#pragma once
// A connection's answers from its ODBC driver. Its calls are defined beside what they use:
// the statements and cursors (row_cursor.cpp), the catalogue (schema_rowsets.cpp), reading
// fields ahead (describe_ahead.cpp), the driver's words (reserved_words.cpp) and the rest
// (connection.cpp).

#include "platform/ado/backend.h"
#include "platform/ado/connection_impl.h"

namespace platform::ado
{

class OdbcBackend final : public Backend
{
public:
    explicit OdbcBackend(Connection::Impl& connection) : impl_(&connection) {}

    Status catalogue(int kind, const QList<QVariant>& restrictions, Recordset* out,
                     CatalogueCache* cache) override;
    Status query(const QString& sql, Recordset* out, bool fieldsOnly) override;
    Status openCursor(const QString& sql, std::unique_ptr<RowCursor>* out) override;
    Status openCursor(const TableQuery& query, CursorReading reading,
                      std::unique_ptr<RowCursor>* out) override;
    Status openCursorAt(const TableQuery& query, qint64 first, int count,
                        std::unique_ptr<RowCursor>* out) override;
    Status countRows(const TableQuery& query, qint64* count) override;
    Status countRows(const QString& sql, qint64* count) override;
    Status describeAhead(const QStringList& queries, QHash<QString, QList<Field>>* out) override;
    QStringList ownReservedWords() override;
    void cancel() override;
    void close() override;

private:
    Connection::Impl* impl_;
};

} // namespace platform::ado
