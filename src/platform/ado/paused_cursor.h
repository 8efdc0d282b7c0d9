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
        Rowids, // unsorted: each block goes on after the last block's rowid
        Listed, // sorted: the rowids in order, read once, each block from a part of them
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
    std::size_t next = 0;
    qint64 delivered = 0;    // rows handed on
    QList<QStringList> read; // Read: the rows not handed on yet
};

} // namespace platform::ado
