/*
 * Keeps appended rows as batches, each holding its values end to end in one text plus each value's
 * end offset. reset must come first, since it sets the column count every batch packs by. value
 * finds the batch holding a row by its first row number, then cuts the value out between two
 * offsets.
 */
#include "browser/packed_rows.h"

#include <algorithm>

namespace browser
{

void PackedRows::reset(int columns)
{
    batches_.clear();
    gone_.clear();
    columns_ = columns;
    rowCount_ = 0;
}

void PackedRows::append(const QList<QStringList>& rows)
{
    if (rows.isEmpty())
        return;
    Batch batch;
    // Numbering goes on from the count so far, keeping batches ordered by firstRow, which value's
    // search needs.
    batch.firstRow = rowCount_;
    qsizetype length = 0;
    for (const QStringList& row : rows) {
        for (int column = 0; column < columns_ && column < row.size(); ++column)
            length += row.at(column).size();
    }
    batch.text.reserve(length);
    batch.ends.reserve(rows.size() * columns_);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows.at(i);
        if (row.isEmpty())
            gone_.append(rowCount_ + int(i));
        for (int column = 0; column < columns_; ++column) {
            if (column < row.size())
                batch.text += row.at(column);
            // Every column gets an end, so a missing value has length zero; for 2 columns, rows
            // ["ab","c"],["d"] give text "abcd", ends 2,3,4,4.
            batch.ends.append(batch.text.size());
        }
    }
    rowCount_ += int(rows.size());
    batches_.append(std::move(batch));
}

bool PackedRows::gone(int row) const
{
    return std::binary_search(gone_.cbegin(), gone_.cend(), row);
}

QString PackedRows::value(int row, int column) const
{
    // The last batch that starts at or before the row.
    const auto after = std::upper_bound(batches_.cbegin(), batches_.cend(), row,
                                        [](int r, const Batch& batch) { return r < batch.firstRow; });
    const Batch& batch = *std::prev(after);
    const qsizetype index = qsizetype(row - batch.firstRow) * columns_ + column;
    // In that example, row 1 column 1 is index 3: start ends[2]=4, length 4-4=0, so "".
    const qsizetype start = index == 0 ? 0 : batch.ends.at(index - 1);
    return batch.text.mid(start, batch.ends.at(index) - start);
}

} // namespace browser
