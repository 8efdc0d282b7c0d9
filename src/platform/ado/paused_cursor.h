#pragma once
// A cursor's state while it reads in pauses (paused_cursor.cpp).

#include "platform/ado/row_cursor.h"
#include "platform/ado/rowid_query.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::ado
{

struct RowCursor::Paused {
    enum class Way {
        Rowids, // unsorted: each block goes on after the last block's rowid, until a read at a place
        Listed, // the rowids in order, read once, each block from a part of them
        Offset, // no rowid (a view): each block from its place, the rows before skipped
        Read,   // rows at a place, read as the cursor opened
    };
    std::shared_ptr<Link> link;
    QString sql;
    RowidQuery query;
    Way way = Way::Rowids;
    std::optional<qint64> last; // Rowids: where the last block ended
    bool listed = false;        // Listed: rowids read into rowids, the next block from next
    std::vector<qint64> rowids;
    qint64 base = 0; // Listed: the place of rowids[0] among the cursor's rows
    std::size_t next = 0;
    // Listed: the list was cut after the last of its rows still in the table.
    bool tailChecked = false;
    qint64 delivered = 0;    // rows handed on
    QList<QStringList> read; // Read: the rows not handed on yet

    // Reads the list of rowids: the query's, or for an unsorted query, those after the
    // rows handed on so far. `*known` false when the rows have none (a view's).
    Status list(bool* known);
    // Appends the rows of rowids[from] on, `count` at most, in the list's order; one that
    // went away since the list was read comes as a row without values, at its place.
    // `fields`: the cursor's, after the rowid.
    Status readListed(const QList<Field>& fields, std::size_t from, int count, QList<QStringList>* rows);
    // Cuts the list after the last of its rows still in the table.
    Status cutAfterLastPresent();
};

} // namespace platform::ado
