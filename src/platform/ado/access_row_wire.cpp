/*
 * Turns requests and the reader's answers into bytes and back. requestMessage and
 * fromRequestMessage carry a RowStreamRequest through a QDataStream; rowFrame puts a kind byte and
 * a little-endian length before any payload, and rowFrameHead checks such a head before the
 * payload is read. A header payload holds the stored row count, then each column's name and type.
 * A row block, built by RowBlockWriter and split by readRowBlock, holds a row count, then every
 * value as a length and its UTF-8 bytes. The request and header decoders fill a local value and
 * write `out` only when everything was read and nothing is left over.
 */
#include "platform/ado/access_row_wire.h"

#include <QDataStream>
#include <QtEndian>
#include <cstring>

namespace platform::ado
{

QByteArray requestMessage(const RowStreamRequest& request)
{
    QByteArray message;
    QDataStream s(&message, QIODevice::WriteOnly);
    // The fields go out in the order fromRequestMessage reads them, and the condition count comes
    // before the conditions so the reader knows how many to read.
    s << request.path << request.table << request.countOnly << qint32(request.sortColumn)
      << qint32(request.sortType) << request.descending << qint64(request.first)
      << quint32(request.conditions.size());
    for (const AccessCondition& c : request.conditions)
        s << qint32(c.column) << qint32(c.type) << qint32(c.comparison) << qint32(c.literalKind) << c.literal;
    return message;
}

bool fromRequestMessage(const QByteArray& message, RowStreamRequest* out)
{
    QDataStream s(message);
    RowStreamRequest request;
    qint32 column = -1, type = adEmpty;
    qint64 first = 0;
    quint32 conditions = 0;
    s >> request.path >> request.table >> request.countOnly >> column >> type >> request.descending >>
        first >> conditions;
    // The loop stops once the stream fails, so a count that claims more conditions than the
    // message holds reads no further than its end; the status check after the loop then refuses
    // the message.
    for (quint32 i = 0; i < conditions && s.status() == QDataStream::Ok; ++i) {
        qint32 at = -1, columnType = adEmpty, comparison = 0, kind = 0;
        AccessCondition c;
        s >> at >> columnType >> comparison >> kind >> c.literal;
        // A comparison or literal kind outside its enum's range refuses the whole request, rather
        // than being cast into a value the enum does not have.
        if (comparison < AccessCondition::Like || comparison > AccessCondition::AtMost ||
            kind < AccessCondition::String || kind > AccessCondition::Timestamp)
            return false;
        c.column = at;
        c.type = columnType;
        c.comparison = AccessCondition::Comparison(comparison);
        c.literalKind = AccessCondition::LiteralKind(kind);
        request.conditions.append(std::move(c));
    }
    // A message cut short, or followed by extra bytes, is refused whole, and `out` keeps what it
    // held.
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return false;
    request.sortColumn = column;
    request.sortType = type;
    // A negative first row counts as the first: -5 becomes 0.
    request.first = std::max<qint64>(first, 0);
    *out = std::move(request);
    return true;
}

QByteArray rowFrame(RowFrame kind, const QByteArray& payload)
{
    QByteArray frame;
    frame.reserve(kRowFrameHead + payload.size());
    frame.append(char(kind));
    // The length is little-endian whatever the machine, so both ends of the pipe read the same
    // number: a 3-byte payload gives the kind, then 3 as four bytes, then the payload, 8 bytes in
    // all.
    const quint32 length = qToLittleEndian(quint32(payload.size()));
    frame.append(reinterpret_cast<const char*>(&length), sizeof length);
    frame.append(payload);
    return frame;
}

std::optional<std::pair<RowFrame, quint32>> rowFrameHead(const char* head)
{
    // `head` must point at kRowFrameHead bytes. An unknown kind, or a length above
    // kLargestRowFrame, means the bytes are not a frame, so the caller never has to make room for
    // a larger claimed payload.
    const auto kind = RowFrame(head[0]);
    if (kind != RowFrame::Header && kind != RowFrame::Rows && kind != RowFrame::Progress &&
        kind != RowFrame::End && kind != RowFrame::Failure)
        return std::nullopt;
    const quint32 length = qFromLittleEndian<quint32>(head + 1);
    if (length > kLargestRowFrame)
        return std::nullopt;
    return std::pair{kind, length};
}

QByteArray headerPayload(const RowStreamHeader& header)
{
    QByteArray payload;
    QDataStream s(&payload, QIODevice::WriteOnly);
    s << quint64(header.storedRows) << quint32(header.fields.size());
    for (const Field& f : header.fields)
        s << f.name << qint32(f.type);
    return payload;
}

bool fromHeaderPayload(const QByteArray& payload, RowStreamHeader* out)
{
    QDataStream s(payload);
    quint64 stored = 0;
    quint32 count = 0;
    s >> stored >> count;
    RowStreamHeader header;
    header.storedRows = stored;
    // A field count larger than the fields present stops at the stream's failure, and the check
    // below refuses the payload.
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        Field f;
        qint32 type = 0;
        s >> f.name >> type;
        f.type = type;
        header.fields.append(f);
    }
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return false;
    *out = std::move(header);
    return true;
}

void RowBlockWriter::addValue(const char* utf8, quint32 length)
{
    // Values carry no row marks: a row is as many values as readRowBlock is told there are
    // columns, so each beginRow must be followed by one addValue per column. An empty value adds
    // only its four length bytes.
    const quint32 le = qToLittleEndian(length);
    values_.append(reinterpret_cast<const char*>(&le), sizeof le);
    values_.append(utf8, length);
}

QByteArray RowBlockWriter::take()
{
    QByteArray payload;
    payload.reserve(4 + values_.size());
    const quint32 rows = qToLittleEndian(quint32(rows_));
    payload.append(reinterpret_cast<const char*>(&rows), sizeof rows);
    payload.append(values_);
    // Cleared once copied, so the same writer builds the next block from zero rows.
    values_.clear();
    rows_ = 0;
    return payload;
}

bool readRowBlock(const QByteArray& payload, int columns, QList<QStringList>* rows)
{
    // Fewer than four bytes cannot hold the row count.
    if (payload.size() < 4)
        return false;
    const char* at = payload.constData();
    const char* const end = at + payload.size();
    const quint32 count = qFromLittleEndian<quint32>(at);
    at += 4;
    rows->reserve(rows->size() + qsizetype(count));
    for (quint32 r = 0; r < count; ++r) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            // Each length is checked against the bytes left before it is read or skipped, so a
            // value that would run past the payload fails the block. With values "a" and "", a
            // two-column row takes 4+1+4+0 = 9 bytes.
            if (end - at < 4)
                return false;
            const quint32 length = qFromLittleEndian<quint32>(at);
            at += 4;
            if (quint64(end - at) < length)
                return false;
            row.append(QString::fromUtf8(at, qsizetype(length)));
            at += length;
        }
        rows->append(std::move(row));
    }
    // Bytes left after the counted rows also fail the block; the rows already appended stay in
    // `rows`.
    return at == end;
}

} // namespace platform::ado
