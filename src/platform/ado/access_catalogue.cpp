// The catalogue of an Access file, read by the reader of Access files and served as the rows of
// the ODBC catalogue functions, so that the schema rowsets are built from it as from any
// driver's answers; and the connection to the file, which opens no driver.
#include "platform/ado/access_catalogue.h"
#include "platform/ado/access_helper.h"
#include "platform/ado/access_row_stream.h"
#include "platform/ado/connection_attributes.h"
#include "platform/yielding_call.h"

#include <QHash>
#include <QRegularExpression>

#include <mutex>
#include <odbcinst.h>
#include <sys/stat.h>

namespace platform::ado
{

namespace
{

QList<Field> textFields(std::initializer_list<const char*> names)
{
    QList<Field> fields;
    for (const char* name : names)
        fields.append({QString::fromLatin1(name), adVarWChar});
    return fields;
}

bool isFileKey(QStringView key)
{
    return key.compare(QLatin1String("dbq"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("database"), Qt::CaseInsensitive) == 0;
}

// A setting of an ODBC data source, as unixODBC reads it (ODBCINI and the system's file).
QString dataSourceSetting(const QString& dataSource, const char* key)
{
    char value[4096] = {};
    const QByteArray name = dataSource.toUtf8();
    const int length =
        SQLGetPrivateProfileString(name.constData(), key, "", value, int(sizeof(value)), "odbc.ini");
    return length > 0 ? QString::fromUtf8(value, std::min<int>(length, int(sizeof(value)) - 1)) : QString();
}

QString dataSourceOf(const QString& odbcString)
{
    for (const ConnectionAttribute& a : connectionAttributes(odbcString)) {
        if (a.keyIn(odbcString).compare(QLatin1String("dsn"), Qt::CaseInsensitive) == 0)
            return a.value;
    }
    return {};
}

bool isMdbToolsDriver(const QString& driver)
{
    return platform::kinds::kindOfConfiguredDriver(driver) == &platform::kinds::accessKind();
}

} // namespace

// The file's identity is taken first: a change during the read shows at the next check.
Status readAccessCatalogueOf(const QString& path, AccessCatalogue* out)
{
    const AccessFileIdentity identity = accessFileIdentity(path);
    const Status read = AccessRowStream::readCatalogue(path, kAccessReadLimit, out);
    out->identity = identity;
    return read;
}

namespace
{

// The catalogues the connections hold, by file: a connection opened on a file another one
// holds, unchanged since, takes that one instead of reading the file again.
struct HeldCatalogues {
    std::mutex mutex;
    QHash<QString, std::weak_ptr<const AccessCatalogue>> byFile;
};

HeldCatalogues& heldCatalogues()
{
    static HeldCatalogues held;
    return held;
}

} // namespace

Status sharedAccessCatalogue(const QString& path, std::shared_ptr<const AccessCatalogue>* out)
{
    out->reset();
    HeldCatalogues& held = heldCatalogues();
    const AccessFileIdentity now = accessFileIdentity(path);
    {
        const std::lock_guard lock(held.mutex);
        const std::shared_ptr<const AccessCatalogue> known = held.byFile.value(path).lock();
        if (known && now.exists && known->identity == now) {
            *out = known;
            return {};
        }
    }
    auto read = std::make_shared<AccessCatalogue>();
    const Status status = readAccessCatalogueOf(path, read.get());
    if (!status.ok)
        return status;
    {
        const std::lock_guard lock(held.mutex);
        // Entries of catalogues nobody holds any more go as new ones come.
        held.byFile.removeIf([](const auto& entry) { return entry.value().expired(); });
        held.byFile.insert(path, read);
    }
    *out = std::move(read);
    return {};
}

bool namesAccessDriver(const QString& odbcString)
{
    for (const ConnectionAttribute& a : connectionAttributes(odbcString)) {
        if (a.keyIn(odbcString).compare(QLatin1String("driver"), Qt::CaseInsensitive) == 0)
            return isMdbToolsDriver(a.value);
    }
    const QString dataSource = dataSourceOf(odbcString);
    return !dataSource.isEmpty() && isMdbToolsDriver(dataSourceSetting(dataSource, "Driver"));
}

// The file named by the connection's ODBC string (DBQ or Database, as the driver reads it),
// or by the settings of the data source it names.
QString accessFileOf(const QString& odbcString)
{
    for (const ConnectionAttribute& a : connectionAttributes(odbcString)) {
        if (isFileKey(a.keyIn(odbcString)))
            return a.value;
    }
    const QString dataSource = dataSourceOf(odbcString);
    if (dataSource.isEmpty())
        return {};
    for (const char* key : {"DBQ", "Database"}) {
        const QString file = dataSourceSetting(dataSource, key);
        if (!file.isEmpty())
            return file;
    }
    return {};
}

const AccessTable* AccessCatalogue::table(const QString& name) const
{
    for (const AccessTable& t : tables) {
        if (t.name == name)
            return &t;
    }
    for (const AccessTable& t : tables) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

Status AccessRows::tables(const QString& name, QList<TableRef>* out)
{
    for (const AccessTable& t : catalogue_->tables) {
        if (name.isEmpty() || t.name == name)
            out->append({QString(), QString(), t.name,
                         t.system ? QStringLiteral("SYSTEM TABLE") : QStringLiteral("TABLE")});
    }
    return {};
}

Status AccessRows::tableRows(TableRowset rowset, const TableRef& ref, RawRows* out)
{
    *out = RawRows();
    const AccessTable* table = catalogue_->table(ref.name);
    switch (rowset) {
    case TableRowset::primaryKey:
        out->columns =
            textFields({"TABLE_CAT", "TABLE_SCHEM", "TABLE_NAME", "COLUMN_NAME", "KEY_SEQ", "PK_NAME"});
        for (const AccessIndex& index : table ? table->indexes : QList<AccessIndex>()) {
            if (!index.primary)
                continue;
            // A key read in part is no key: code written on it would update the wrong rows.
            if (index.unreadable)
                return Status::failure(
                    QStringLiteral("the file holds a primary key of %1 (%2) whose columns cannot be read")
                        .arg(table->name, index.name));
            for (qsizetype k = 0; k < index.columns.size(); ++k)
                out->rows.append({QString(), QString(), table->name, index.columns[k], QString::number(k + 1),
                                  index.name});
        }
        return {};
    case TableRowset::foreignKeys:
        out->columns = textFields({"PKTABLE_CAT", "PKTABLE_SCHEM", "PKTABLE_NAME", "PKCOLUMN_NAME",
                                   "FKTABLE_CAT", "FKTABLE_SCHEM", "FKTABLE_NAME", "FKCOLUMN_NAME", "KEY_SEQ",
                                   "UPDATE_RULE", "DELETE_RULE", "FK_NAME", "PK_NAME"});
        if (!table)
            return {};
        for (const AccessRelation& r : catalogue_->relations) {
            if (r.child.compare(table->name, Qt::CaseInsensitive) != 0)
                continue;
            const AccessTable* parent = catalogue_->table(r.parent);
            const QString parentName = parent ? parent->name : r.parent;
            QString parentKey;
            for (const AccessIndex& index : parent ? parent->indexes : QList<AccessIndex>()) {
                if (index.primary)
                    parentKey = index.name;
            }
            for (qsizetype k = 0; k < r.childColumns.size(); ++k)
                out->rows.append({QString(), QString(), parentName, r.parentColumns[k], QString(), QString(),
                                  table->name, r.childColumns[k], QString::number(k + 1),
                                  QString::number(r.updateRule), QString::number(r.deleteRule), r.name,
                                  parentKey});
        }
        return {};
    case TableRowset::statistics:
        out->columns = textFields({"TABLE_CAT", "TABLE_SCHEM", "TABLE_NAME", "NON_UNIQUE", "INDEX_QUALIFIER",
                                   "INDEX_NAME", "TYPE", "ORDINAL_POSITION", "COLUMN_NAME"});
        for (const AccessIndex& index : table ? table->indexes : QList<AccessIndex>()) {
            if (index.unreadable)
                continue; // its columns in part would make another index
            for (qsizetype k = 0; k < index.columns.size(); ++k)
                out->rows.append({QString(), QString(), table->name, index.unique ? "0" : "1", QString(),
                                  index.name, QString::number(SQL_INDEX_OTHER), QString::number(k + 1),
                                  index.columns[k]});
        }
        return {};
    case TableRowset::tableInfo:
        break;
    }
    return Status::failure(QStringLiteral("this catalogue request is not supported on Access files"));
}

Status accessCatalogueOf(Connection::Impl& connection, std::shared_ptr<const AccessCatalogue>* out)
{
    *out = connection.accessCatalogue;
    if (*out)
        return {};
    return Status::failure(QStringLiteral("the connection holds no catalogue of an Access file"));
}

Status openAccessFile(Connection::Impl& connection, const QString& odbcString, const OpenWait& wait,
                      const std::function<Status()>& givenUp)
{
    // Owned by the read: one given up goes on by itself until the reader ends.
    struct Reading {
        std::shared_ptr<const AccessCatalogue> catalogue;
        Status status;
    };
    auto reading = std::make_shared<Reading>();
    if (!wait([reading, path = accessFileOf(odbcString)] {
            reading->status = sharedAccessCatalogue(path, &reading->catalogue);
        }))
        return givenUp();
    if (!reading->status.ok)
        return reading->status;
    std::shared_ptr<const AccessCatalogue> catalogue = std::move(reading->catalogue);
    // What the MDBTools driver reports of itself, which the rest of the program goes by.
    connection.identifierQuote = QStringLiteral("\"");
    connection.unquotedCase = UnquotedCase::AsWritten;
    connection.kind = &platform::kinds::accessKind();
    connection.dbmsName = connection.kind->recognition.dbmsNames.first();
    connection.traits = connection.kind->traits;
    connection.odbcString = odbcString;
    connection.accessCatalogue = std::move(catalogue);
    connection.accessOpen = true;
    return {};
}

const AccessTable* accessTableRead(const AccessCatalogue& catalogue, const QString& sql, const QString& quote)
{
    static const QRegularExpression discovery(QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+(.+?)\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = discovery.match(sql);
    if (!match.hasMatch())
        return nullptr;
    QString written = match.captured(1);
    // A name in the driver's quotes (inner quotes doubled) or in brackets, else as written.
    if (!quote.isEmpty() && written.size() >= 2 * quote.size() && written.startsWith(quote) &&
        written.endsWith(quote))
        written = written.mid(quote.size(), written.size() - 2 * quote.size()).replace(quote + quote, quote);
    else if (written.size() >= 2 && written.startsWith(QLatin1Char('[')) &&
             written.endsWith(QLatin1Char(']')))
        written = written.mid(1, written.size() - 2);
    for (const AccessTable& t : catalogue.tables) {
        if (written == t.name)
            return &t;
    }
    return nullptr;
}

AccessFileIdentity accessFileIdentity(const QString& path)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {quint64(info.st_ino), quint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, true};
}

bool accessDiscoveryFields(const AccessCatalogue& catalogue, const QString& sql, const QString& quote,
                           QList<Field>* out)
{
    const AccessTable* table = accessTableRead(catalogue, sql, quote);
    if (table)
        *out = table->columns;
    return table;
}

} // namespace platform::ado
