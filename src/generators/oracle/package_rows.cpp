/*
 * Builds the row sets that the Oracle package templates fill, and writes any template whose only
 * row set is the table's columns.
 */
#include "generators/oracle/package_rows.h"

#include "generators/oracle/ora_types.h"

namespace generators::oracle
{

RowSet packageColumnRows(ModuleFile& file, const QString& table, const QList<platform::ado::Field>& columns)
{
    return withListComma(fieldRows(columns, ora_types, file.names().columns(table, columns)));
}

void writeTableColumns(ModuleFile& file, const LineTable& lines, const QString& table,
                       const QList<platform::ado::Field>& columns)
{
    writeLineTable(file, lines, {{QStringLiteral("table"), table}},
                   {{QStringLiteral("column"), packageColumnRows(file, table, columns)}});
}

RowSet keyColumnRows(const QStringList& keyColumns)
{
    // Keys {ID, CODE} give rows ID/" where " and CODE/" and ". An empty list gives no rows, so no
    // key lines are written.
    RowSet rows = rowsOf(QStringLiteral("key_column"), keyColumns);
    for (qsizetype j = 0; j < rows.size(); ++j)
        rows[j].append(
            {QStringLiteral("key_joiner"), j == 0 ? QStringLiteral(" where ") : QStringLiteral(" and ")});
    return rows;
}

} // namespace generators::oracle
