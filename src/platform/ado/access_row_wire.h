#pragma once
// What the reader of Access files sends while it streams a table's rows: frames, each a kind
// byte and a payload led by its length. First the header (the table's columns as the grid
// shows them, and the row count the file stores), then blocks of rows as they are read, then
// an end or a failure with its reason.

#include "platform/ado/ado.h"

#include <QByteArray>
#include <optional>

namespace platform::ado
{

// One condition of a filter or range search on a column of the catalogue's `type`, as the
// program asks it of the reader: the column, how it compares and the literal as written.
struct AccessCondition {
    enum Comparison : qint32 { Like, Equal, AtLeast, AtMost };
    enum LiteralKind : qint32 { String, Number, Date, Time, Timestamp };
    int column = -1;
    int type = adEmpty;
    Comparison comparison = Equal;
    LiteralKind literalKind = String;
    QString literal;
};

// What the program asks of the reader: every row of a table that meets the conditions, in
// the file's order or by one column's values (the column's catalogue type says how they
// compare), or only how many rows there are.
struct RowStreamRequest {
    QString path, table;
    bool countOnly = false;
    int sortColumn = -1; // none
    int sortType = adEmpty;
    bool descending = false;
    qint64 first = 0; // the rows before it (of those kept) are passed over, without their values
    QList<AccessCondition> conditions;
};
QByteArray requestMessage(const RowStreamRequest& request);
bool fromRequestMessage(const QByteArray& message, RowStreamRequest* out);

// Progress carries nothing: the reader is at work (putting rows in order) and sends no row yet.
enum class RowFrame : char { Header = 'H', Rows = 'R', Progress = 'P', End = 'E', Failure = 'F' };

// The bytes before a frame's payload: its kind, then the payload's length.
inline constexpr int kRowFrameHead = 5;
// More than any block of rows the reader sends: a frame that claims more is not the reader's.
inline constexpr quint32 kLargestRowFrame = 64u * 1024 * 1024;

QByteArray rowFrame(RowFrame kind, const QByteArray& payload);
// The kind and length of the frame whose head is `head`; nothing when it is not a frame.
std::optional<std::pair<RowFrame, quint32>> rowFrameHead(const char* head);

struct RowStreamHeader {
    QList<Field> fields;
    quint64 storedRows = 0;
};
QByteArray headerPayload(const RowStreamHeader& header);
bool fromHeaderPayload(const QByteArray& payload, RowStreamHeader* out);

// A block of rows: each value as UTF-8 led by its length. A null travels as "". A count
// alone sends rows without values.
class RowBlockWriter
{
public:
    void beginRow() { ++rows_; }
    void addValue(const char* utf8, quint32 length);
    int rows() const { return rows_; }
    qsizetype size() const { return values_.size(); }
    // The payload of the block, and an empty block after it.
    QByteArray take();

private:
    int rows_ = 0;
    QByteArray values_;
};
// The rows of a block of `columns` values each, appended to `rows`; false when the payload
// does not hold whole rows.
bool readRowBlock(const QByteArray& payload, int columns, QList<QStringList>* rows);

} // namespace platform::ado
