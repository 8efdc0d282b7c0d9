/*
 * Turns index rows into one column text per index, plus the first index's columns, in a single
 * pass. A change of index name stores the text built so far and starts the next index.
 */
#include "generators/classmodule/index_scan.h"

namespace generators::classmodule
{

IndexLists scanIndexes(const QList<IndexRow>& rows, const SqlNames& sql)
{
    IndexLists lists;
    QString previous;
    QString text;
    QString separator;
    int n = 0; // number of the current index, from 1; rows before the first named index belong to none
    const auto store = [&] {
        if (n >= 1 && lists.indexColumns.size() < kMaxIndexEntries)
            lists.indexColumns.append(text);
    };
    for (const IndexRow& row : rows) {
        if (row.indexName != previous) {
            previous = row.indexName;
            store();
            ++n;
            text.clear();
            separator.clear();
        }
        text += separator + sql.name(row.columnName);
        separator = QStringLiteral(", ");
        if (n == 1 && lists.keyColumns.size() < kMaxIndexEntries)
            lists.keyColumns.append(row.columnName);
    }
    // The last index is followed by no change of name, so it is stored here. With no rows, n stays
    // 0 and nothing is stored.
    store();
    return lists;
}

} // namespace generators::classmodule
