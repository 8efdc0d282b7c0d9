#pragma once
// The one format between the program and the reader of Access files (src/access_reader),
// for the catalogue and the rows alike. The program asks once, on the reader's standard
// input: a request led by the format's version. The reader answers in frames, each a kind
// byte and a payload led by its length:
//   the catalogue:  one catalogue frame (the tables, their columns, keys and indexes, and the
//                   relationships), or a failure;
//   rows:           the header (the columns as the grid shows them, and the row count the
//                   file stores), blocks of rows as they are read, then an end or a failure
//                   with its reason.
// A reader of another version refuses the request with a failure frame.

#include "platform/ado/access_catalogue.h"

#include <QByteArray>
#include <optional>

namespace platform::ado
{

// The version of the format; a change to a request or a frame makes it the next number.
inline constexpr quint32 kAccessWireVersion = 4;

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

// What the program asks of the reader: the file's catalogue (only `path` counts); every row of a table that
// meets the conditions, in the file's order or by one column's values (the column's catalogue type says how
// they compare), or only how many rows there are; or what a statement gives.
struct RowStreamRequest {
    QString path, table;
    bool countOnly = false;
    int sortColumn = -1; // none
    int sortType = adEmpty;
    bool descending = false;
    qint64 first = 0; // the rows before it (of those kept) are passed over, without their values
    QList<AccessCondition> conditions;
    // A statement of any other form, run by MDBTools' SQL engine in the reader instead of the
    // table read: its columns (their types as the catalogue gives them), and its rows unless
    // only the columns are asked for.
    QString statement;
    bool columnsOnly = false;
};
QByteArray requestMessage(const RowStreamRequest& request);
// False for a request cut short, not of this form or of another version.
bool fromRequestMessage(const QByteArray& message, RowStreamRequest* out);

// Progress carries nothing: the reader is at work (putting rows in order) and sends no row yet.
enum class RowFrame : char {
    Catalogue = 'C',
    Header = 'H',
    Rows = 'R',
    Progress = 'P',
    End = 'E',
    Failure = 'F'
};

// The bytes before a frame's payload: its kind, then the payload's length.
inline constexpr int kRowFrameHead = 5;
// More than any block of rows or catalogue the reader sends: a frame that claims more is not
// the reader's.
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

QByteArray cataloguePayload(const AccessCatalogue& catalogue);
// False for a payload cut short or not of this form.
bool fromCataloguePayload(const QByteArray& payload, AccessCatalogue* out);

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
