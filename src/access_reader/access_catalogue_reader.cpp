// The catalogue of an Access file read with libmdb, as the program serves it in the rows of
// the ODBC catalogue functions (platform/ado/access_catalogue.h).
#include "access_reader/access_catalogue_reader.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <cstdlib>

namespace platform::ado
{

bool isCalculated(const MdbColumn& column)
{
    const char* result = mdb_col_get_prop(&column, "ResultType");
    return mdb_col_get_prop(&column, "Expression") && result && std::atoi(result) > 0;
}

int valueType(const MdbColumn& column)
{
    return isCalculated(column) ? std::atoi(mdb_col_get_prop(&column, "ResultType")) : column.col_type;
}

int accessColumnType(const MdbColumn& column)
{
    switch (valueType(column)) {
    case MDB_BOOL:
        return adBoolean;
    case MDB_BYTE:
        return adUnsignedTinyInt;
    case MDB_INT:
        return adSmallInt;
    case MDB_LONGINT:
    case MDB_COMPLEX: // an attachment or multi-valued column, held as a number
        return adInteger;
    case MDB_MONEY:
        return adCurrency;
    case MDB_FLOAT:
        return adSingle;
    case MDB_DOUBLE:
        return adDouble;
    case MDB_DATETIME:
    case kMdbExtendedDateTime:
        return adDate;
    case MDB_BINARY:
        return adVarBinary;
    case MDB_TEXT:
        return adVarWChar;
    case MDB_OLE:
        return adLongVarBinary;
    case MDB_MEMO:
        return adLongVarWChar;
    case MDB_REPID:
        return adGUID;
    case MDB_NUMERIC:
        return adNumeric;
    default:
        return adVarWChar;
    }
}

namespace
{

QString fromMdb(const char* text)
{
    return QString::fromUtf8(text);
}

template <class T> T* element(GPtrArray* array, guint index)
{
    return array && index < array->len ? static_cast<T*>(g_ptr_array_index(array, index)) : nullptr;
}

// A table definition that frees itself.
struct TableDef {
    explicit TableDef(MdbTableDef* def) : def(def) {}
    ~TableDef()
    {
        if (def)
            mdb_free_tabledef(def);
    }
    TableDef(const TableDef&) = delete;
    TableDef& operator=(const TableDef&) = delete;
    MdbTableDef* def;
};

// The column an index key names: the library numbers them from 1 in the table's order.
const MdbColumn* keyColumn(MdbTableDef* def, int keyColumnNumber)
{
    return keyColumnNumber >= 1 ? element<MdbColumn>(def->columns, guint(keyColumnNumber - 1)) : nullptr;
}

void readIndexes(MdbTableDef* def, AccessTable* table)
{
    // The library keeps what it read in the table definition (and returns nothing).
    mdb_read_indices(def);
    if (!def->indices)
        return;
    for (guint i = 0; i < def->num_idxs; ++i) {
        const MdbIndex* index = element<MdbIndex>(def->indices, i);
        // Type 2 is the hidden index Jet keeps for the child side of a relationship.
        if (!index || index->index_type == 2)
            continue;
        AccessIndex read;
        read.name = fromMdb(index->name);
        read.primary = index->index_type == 1;
        read.unique = read.primary || (index->flags & MDB_IDX_UNIQUE);
        for (unsigned k = 0; k < index->num_keys && k < MDB_MAX_IDX_COLS; ++k) {
            if (const MdbColumn* column = keyColumn(def, index->key_col_num[k]))
                read.columns.append(fromMdb(column->name));
        }
        read.unreadable = read.columns.isEmpty() || read.columns.size() != qsizetype(index->num_keys);
        table->indexes.append(read);
    }
}

// The relationships table's rows, one per column pair. A file without one has none.
QList<AccessRelation> readRelations(MdbHandle* mdb)
{
    QList<AccessRelation> relations;
    char name[] = "MSysRelationships";
    TableDef def(mdb_read_table_by_name(mdb, name, MDB_TABLE));
    if (!def.def || !mdb_read_columns(def.def))
        return relations;
    const char* names[] = {"szRelationship",     "szObject", "szColumn", "szReferencedObject",
                           "szReferencedColumn", "icolumn",  "grbit"};
    constexpr int count = int(std::size(names));
    std::vector<std::vector<char>> values(count, std::vector<char>(mdb->bind_size + 1));
    std::vector<int> lengths(count);
    for (int i = 0; i < count; ++i) {
        if (mdb_bind_column_by_name(def.def, const_cast<char*>(names[i]), values[i].data(), &lengths[i]) < 0)
            return relations;
    }
    struct Pair {
        int position;
        QString child, parent;
    };
    QHash<QString, QList<Pair>> pairs;
    mdb_rewind_table(def.def);
    while (mdb_fetch_row(def.def)) {
        const auto text = [&](int i) { return fromMdb(values[i].data()); };
        const QString relation = text(0);
        // A relationship that enforces nothing is a line in a diagram, not a foreign key.
        if (text(6).toLongLong() & 0x2)
            continue;
        auto known = std::find_if(relations.begin(), relations.end(),
                                  [&](const AccessRelation& r) { return r.name == relation; });
        if (known == relations.end()) {
            AccessRelation r;
            r.name = relation;
            r.child = text(1);
            r.parent = text(3);
            const qint64 flags = text(6).toLongLong();
            r.updateRule = flags & 0x100 ? SQL_CASCADE : SQL_NO_ACTION;
            r.deleteRule = flags & 0x1000 ? SQL_CASCADE : flags & 0x2000 ? SQL_SET_NULL : SQL_NO_ACTION;
            relations.append(r);
        }
        pairs[relation].append({text(5).toInt(), text(2), text(4)});
    }
    for (AccessRelation& r : relations) {
        QList<Pair>& list = pairs[r.name];
        std::stable_sort(list.begin(), list.end(),
                         [](const Pair& a, const Pair& b) { return a.position < b.position; });
        for (const Pair& p : list) {
            r.childColumns.append(p.child);
            r.parentColumns.append(p.parent);
        }
    }
    return relations;
}

// The file opened by the library, or why it cannot be.
Status openFile(const QString& path, MdbHandle** out)
{
    *out = nullptr;
    // A data source that keeps the file in its own settings names none in the string.
    if (path.isEmpty())
        return Status::failure(QStringLiteral("the connection string names no Access file (DBQ)"));
    const QFileInfo info(path);
    if (!info.exists())
        return Status::failure(QStringLiteral("the database file %1 does not exist").arg(path));
    if (!info.isFile() || !info.isReadable())
        return Status::failure(QStringLiteral("the database file %1 cannot be read").arg(path));
    *out = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!*out)
        return Status::failure(
            QStringLiteral("%1 is not an Access database file that can be read").arg(path));
    return {};
}

Status readFile(const QString& path, AccessCatalogue* out)
{
    MdbHandle* mdb = nullptr;
    if (const Status opened = openFile(path, &mdb); !opened.ok)
        return opened;
    const auto closing = qScopeGuard([mdb] { mdb_close(mdb); });
    GPtrArray* entries = mdb_read_catalog(mdb, MDB_TABLE);
    if (!entries)
        return Status::failure(QStringLiteral("the catalogue of %1 cannot be read").arg(path));
    for (guint i = 0; i < entries->len; ++i) {
        MdbCatalogEntry* entry = element<MdbCatalogEntry>(entries, i);
        if (!entry || entry->object_type != MDB_TABLE)
            continue;
        TableDef def(mdb_read_table(entry));
        if (!def.def || !mdb_read_columns(def.def))
            return Status::failure(
                QStringLiteral("the table %1 of %2 cannot be read").arg(fromMdb(entry->object_name), path));
        AccessTable table;
        table.name = fromMdb(entry->object_name);
        table.system =
            mdb_is_system_table(entry) || table.name.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive);
        for (guint c = 0; c < def.def->num_cols; ++c) {
            if (const MdbColumn* column = element<MdbColumn>(def.def->columns, c))
                table.columns.append({fromMdb(column->name), accessColumnType(*column)});
        }
        if (!table.system)
            readIndexes(def.def, &table);
        out->tables.append(std::move(table));
    }
    // Every Access file holds the tables of its own catalogue: a file that shows none is no
    // Access file the library can read (a header and nothing else, scrambled pages).
    if (out->tables.isEmpty())
        return Status::failure(
            QStringLiteral("%1 is not an Access database file that can be read: it holds no table")
                .arg(path));
    out->relations = readRelations(mdb);
    return {};
}

} // namespace

Status readAccessCatalogue(const QString& path, AccessCatalogue* out)
{
    *out = AccessCatalogue();
    const Status status = readFile(path, out);
    if (!status.ok)
        *out = AccessCatalogue();
    return status;
}

} // namespace platform::ado
