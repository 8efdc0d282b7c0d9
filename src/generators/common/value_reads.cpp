/*
 * Builds the VB.NET expressions that take each column's value from a data reader. readValue wraps
 * a reader item for GUID and time columns, and readRows adds that expression as a "read" entry to
 * the rows that fieldRows gives for the fields.
 */
#include "generators/common/value_reads.h"

#include "platform/ado/ado.h"

namespace generators
{

using namespace platform::ado;

QString readValue(int adoType, const QString& field)
{
    if (adoType == adGUID)
        return field + QStringLiteral(".ToString()");
    if (adoType == adDBTime)
        return QStringLiteral("New Date(%1.Ticks)").arg(field);
    return field;
}

RowSet readRows(const QList<platform::ado::Field>& fields, const QString& prefix, const QStringList& fixed)
{
    return readRows(fields, prefix, columnMembersOf(fields, fixed));
}

RowSet readRows(const QList<platform::ado::Field>& fields, const QString& prefix,
                const ColumnMembers& members)
{
    // The rows name each column's member as every writer does.
    RowSet rows = fieldRows(
        fields, [](int) { return QString(); }, members);
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const platform::ado::Field& field = fields.at(k);
        // rows[k] is taken as the row for fields[k]. With prefix "p_" and column Code, the item is
        // rdr("p_Code").
        rows[k].append({QStringLiteral("read"),
                        readValue(field.type, QStringLiteral("rdr(\"%1%2\")").arg(prefix, field.name))});
    }
    return rows;
}

} // namespace generators
