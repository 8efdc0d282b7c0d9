#pragma once
// The catalogue of an Access file (.mdb, .accdb), read from the file itself with MDBTools'
// library: the MDBTools ODBC driver reports no keys and no relationships and crashes when
// asked for indexes. The library crashes or loops on damaged files, so only the helper
// program runs it (src/access_reader, started through access_helper.h); rows come from the
// helper too (access_cursor.h). The program neither links the library nor loads the driver.

#include "platform/ado/catalogue_rows.h"

#include <memory>

namespace platform::ado
{

struct AccessIndex {
    QString name;
    bool primary = false;
    bool unique = false;
    QStringList columns;     // in key order
    bool unreadable = false; // the file names key columns the library cannot read
};

// One relationship of the file's relationships table: the child's columns refer to the
// parent's, pair by pair.
struct AccessRelation {
    QString name;
    QString parent, child;
    QStringList parentColumns, childColumns;
    int updateRule = SQL_NO_ACTION; // ODBC's numbers
    int deleteRule = SQL_NO_ACTION;
};

struct AccessTable {
    QString name;
    bool system = false;
    QList<Field> columns; // in the file's order, with the type codes Jet's provider reports
    QList<AccessIndex> indexes;
};

// What tells a file from the same file changed or replaced since it was read.
struct AccessFileIdentity {
    quint64 inode = 0, size = 0;
    qint64 modifiedNs = 0;
    bool exists = false;
    bool operator==(const AccessFileIdentity&) const = default;
};
AccessFileIdentity accessFileIdentity(const QString& path);

struct AccessCatalogue {
    QList<AccessTable> tables; // in the file's catalogue order
    QList<AccessRelation> relations;
    AccessFileIdentity identity; // of the file as the program last had it read

    // The table of that name, exactly or else ignoring case (Jet's names ignore case).
    const AccessTable* table(const QString& name) const;
};

// The catalogue functions' rows, served from an Access file's catalogue in the shapes the
// ODBC functions give them.
class AccessRows : public CatalogueRows
{
public:
    explicit AccessRows(std::shared_ptr<const AccessCatalogue> catalogue) : catalogue_(std::move(catalogue))
    {
    }

    Status tables(const QString& name, QList<TableRef>* out) override;
    Status tableRows(TableRowset rowset, const TableRef& table, RawRows* out) override;

private:
    std::shared_ptr<const AccessCatalogue> catalogue_;
};

// The catalogue of the connection's Access file, read when it was opened (or again when the
// file changed since).
Status accessCatalogueOf(Connection::Impl& connection, std::shared_ptr<const AccessCatalogue>* out);

// Opens `connection` on the Access file that an ODBC string of the MDBTools driver names: the
// file's catalogue, read by the helper or taken from another connection that holds it for
// the file as it is now. No driver is loaded: every answer comes from the catalogue or the
// helper.
// The catalogue is read through `wait`, which gives up at the open's limit or for another
// open; `givenUp` then says so.
Status openAccessFile(Connection::Impl& connection, const QString& odbcString, const OpenWait& wait,
                      const std::function<Status()>& givenUp);

// Whether an ODBC string names the MDBTools driver, itself or through its data source; the
// Access file it names (DBQ or Database, as the driver reads it, or the data source's).
bool namesAccessDriver(const QString& odbcString);
QString accessFileOf(const QString& odbcString);

// The table of the catalogue that a statement reading all of it ("SELECT * from <table>",
// with no text after the name) reads; null for any other statement.
const AccessTable* accessTableRead(const AccessCatalogue& catalogue, const QString& sql,
                                   const QString& quote);

// The catalogue of the file at `path`, read by the helper, with the file's identity as it was
// before the read.
Status readAccessCatalogueOf(const QString& path, AccessCatalogue* out);
// The catalogue another connection holds for the file at `path` as it is now, else the one
// the helper reads now, which then serves the connections opened after.
Status sharedAccessCatalogue(const QString& path, std::shared_ptr<const AccessCatalogue>* out);

// The fields of a column-discovery statement ("SELECT * from <table>") that names a table of
// the catalogue, with no text after the name; false for any other statement.
bool accessDiscoveryFields(const AccessCatalogue& catalogue, const QString& sql, const QString& quote,
                           QList<Field>* out);

} // namespace platform::ado
