#pragma once
// Where a connection's answers come from, chosen once when it opens: the ODBC driver
// (odbc_backend.h), or an Access file that the helper program reads (access_backend.cpp).
// No other code asks which of the two a connection has.

#include "platform/ado/ado.h"
#include "platform/ado/row_cursor.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace platform::ado
{

class Backend
{
public:
    virtual ~Backend() = default;

    // The catalogue rowsets, by kind; read through `cache` when given.
    virtual Status catalogue(int kind, const QList<QVariant>& restrictions, Recordset* out,
                             CatalogueCache* cache) = 0;
    // A statement's rows, or with fieldsOnly its fields alone.
    virtual Status query(const QString& sql, Recordset* out, bool fieldsOnly) = 0;
    virtual Status openCursor(const QString& sql, std::unique_ptr<RowCursor>* out) = 0;
    // The rows of the browser's query value, from its first row or from row `first`.
    virtual Status openCursor(const TableQuery& query, CursorReading reading,
                              std::unique_ptr<RowCursor>* out) = 0;
    virtual Status openCursorAt(const TableQuery& query, qint64 first, int count,
                                std::unique_ptr<RowCursor>* out) = 0;
    virtual Status countRows(const TableQuery& query, qint64* count) = 0;
    virtual Status countRows(const QString& sql, qint64* count) = 0;
    // The fields of many queries read ahead of their use; nothing where each is as quick
    // asked alone.
    virtual Status describeAhead(const QStringList& queries, QHash<QString, QList<Field>>* out) = 0;
    // The words the source itself says it reserves, in upper case.
    virtual QStringList ownReservedWords() = 0;
    // Called from the window's thread while a call waits: asks it to stop.
    virtual void cancel() = 0;
    virtual void close() = 0;
};

// The two sources, over the connection's state.
std::unique_ptr<Backend> odbcBackend(Connection::Impl& connection);
std::unique_ptr<Backend> accessBackend(Connection::Impl& connection);

} // namespace platform::ado
