#pragma once
// The data browser's queries over a SQLite table, read a block at a time with a statement
// of its own each, so that no statement stays open (and keeps other programs from writing)
// while the grid stands idle. A block goes on from the rowid where the last one ended, or
// takes its rowids from the query's list of them, read once: no block reads the rows
// before it again, and none takes its rows from a place in the table as it is now.

#include "platform/ado/table_query.h"

#include <QString>
#include <optional>
#include <vector>

namespace platform::ado
{

struct RowidQuery {
    QString table;     // as the query writes it
    QString condition; // after " where ", empty when none
    QString order;     // after " order by ", empty when none (TableQuery::ordering)

    // The query's columns, after the rowid, without a row (nor the work of any).
    QString describing() const;
    // `count` rows, rowid first, from row `first` on, in the order every read of them uses:
    // the query's own, then the rowid's.
    QString window(qint64 first, int count) const;
    // Unsorted: `count` rows from the one after `rowid` on (from the first without one).
    QString after(std::optional<qint64> rowid, int count) const;
    // The rowids of every row in order (unsorted, with `after`: of those after that rowid).
    QString rowids(std::optional<qint64> after = std::nullopt) const;
    // The rowids of the table's rows as they are now, whatever the query, in rowid order.
    QString present() const;
    // The rows, rowid first, of the given rowids (in no order).
    QString rowsOf(const std::vector<qint64>& rowids) const;
};

// The parts of the browser's query, as its SQL writes them; nothing for a query of some
// columns only.
std::optional<RowidQuery> rowidQuery(const TableQuery& query);

} // namespace platform::ado
