/*
 * Encodes and decodes all that crosses between the program and the Access reader: the request, the
 * frames of the answer, the row header, the catalogue and blocks of rows. Every QDataStream here
 * is set to one stream version, so that both processes lay out Qt's types alike. The request is
 * led by a magic number and kAccessWireVersion, so that a reader built for another layout refuses
 * it instead of misreading it. The catalogue's types have stream operators of their own, which
 * QList's streaming applies to each element. Each decoder fills a local value and writes `out`
 * only when all was read and nothing is left over.
 */
#include "platform/ado/access_wire.h"

#include <QDataStream>
#include <QtEndian>
#include <cstring>

namespace platform::ado
{

namespace
{
constexpr quint32 kRequestMagic = 0x51415231; // "QAR1"
// Qt's encoding of its types may differ between stream versions, so both sides must name the same
// one.
constexpr auto kStreamVersion = QDataStream::Qt_6_0;
} // namespace

// Static, yet in the types' own namespace, where QList's operators find them.

static QDataStream& operator<<(QDataStream& s, const Field& f)
{
    // The type goes out as a qint32 so its size does not depend on int; the reader below takes it
    // into a qint32 first for the same reason.
    return s << f.name << qint32(f.type) << f.unreadable;
}
static QDataStream& operator>>(QDataStream& s, Field& f)
{
    qint32 type = 0;
    s >> f.name >> type >> f.unreadable;
    f.type = type;
    return s;
}
static QDataStream& operator<<(QDataStream& s, const AccessIndex& i)
{
    // Each pair of operators writes and reads the same fields in the same order; a field added on
    // one side must be added on the other, with the next kAccessWireVersion.
    return s << i.name << i.primary << i.unique << i.unreadable << i.columns;
}
static QDataStream& operator>>(QDataStream& s, AccessIndex& i)
{
    return s >> i.name >> i.primary >> i.unique >> i.unreadable >> i.columns;
}
static QDataStream& operator<<(QDataStream& s, const AccessTable& t)
{
    return s << t.name << t.system << t.columns << t.indexes;
}
static QDataStream& operator>>(QDataStream& s, AccessTable& t)
{
    return s >> t.name >> t.system >> t.columns >> t.indexes;
}
static QDataStream& operator<<(QDataStream& s, const AccessRelation& r)
{
    return s << r.name << r.parent << r.child << r.parentColumns << r.childColumns << qint32(r.updateRule)
             << qint32(r.deleteRule);
}
static QDataStream& operator>>(QDataStream& s, AccessRelation& r)
{
    // The rules cross as fixed-size integers and are then stored in the relation's fields.
    qint32 update = 0, remove = 0;
    s >> r.name >> r.parent >> r.child >> r.parentColumns >> r.childColumns >> update >> remove;
    r.updateRule = update;
    r.deleteRule = remove;
    return s;
}

QByteArray requestMessage(const RowStreamRequest& request)
{
    QByteArray message;
    QDataStream s(&message, QIODevice::WriteOnly);
    s.setVersion(kStreamVersion);
    // The magic and version come first so the decoder can refuse a request before reading anything
    // else. The statement and columnsOnly come between `first` and the condition count, and
    // fromRequestMessage reads them at the same place.
    s << kRequestMagic << kAccessWireVersion << request.path << request.table << request.countOnly
      << qint32(request.sortColumn) << qint32(request.sortType) << request.descending << qint64(request.first)
      << request.statement << request.columnsOnly << quint32(request.conditions.size());
    for (const AccessCondition& c : request.conditions)
        s << qint32(c.column) << qint32(c.type) << qint32(c.comparison) << qint32(c.literalKind) << c.literal;
    return message;
}

bool fromRequestMessage(const QByteArray& message, RowStreamRequest* out)
{
    QDataStream s(message);
    s.setVersion(kStreamVersion);
    quint32 magic = 0, version = 0;
    // A request of another build is refused here: with version 3 against kAccessWireVersion 4,
    // nothing further is read.
    s >> magic >> version;
    if (magic != kRequestMagic || version != kAccessWireVersion)
        return false;
    RowStreamRequest request;
    qint32 column = -1, type = adEmpty;
    qint64 first = 0;
    quint32 conditions = 0;
    s >> request.path >> request.table >> request.countOnly >> column >> type >> request.descending >>
        first >> request.statement >> request.columnsOnly >> conditions;
    // The loop stops once the stream fails, so a condition count larger than the message holds
    // reads no further than its end.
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
    const quint32 length = qToLittleEndian(quint32(payload.size()));
    frame.append(reinterpret_cast<const char*>(&length), sizeof length);
    frame.append(payload);
    return frame;
}

std::optional<std::pair<RowFrame, quint32>> rowFrameHead(const char* head)
{
    const auto kind = RowFrame(head[0]);
    // The catalogue kind counts as a frame too, so the same head check serves a catalogue read and
    // a row stream.
    if (kind != RowFrame::Catalogue && kind != RowFrame::Header && kind != RowFrame::Rows &&
        kind != RowFrame::Progress && kind != RowFrame::End && kind != RowFrame::Failure)
        return std::nullopt;
    const quint32 length = qFromLittleEndian<quint32>(head + 1);
    // A claimed length over 64 MiB marks the bytes as not a frame before the caller makes room for
    // the payload.
    if (length > kLargestRowFrame)
        return std::nullopt;
    return std::pair{kind, length};
}

QByteArray headerPayload(const RowStreamHeader& header)
{
    QByteArray payload;
    QDataStream s(&payload, QIODevice::WriteOnly);
    s.setVersion(kStreamVersion);
    // The fields go through Field's operator above, so each carries its `unreadable` reason as
    // well as its name and type.
    s << quint64(header.storedRows) << header.fields;
    return payload;
}

bool fromHeaderPayload(const QByteArray& payload, RowStreamHeader* out)
{
    QDataStream s(payload);
    s.setVersion(kStreamVersion);
    quint64 stored = 0;
    RowStreamHeader header;
    // A field count larger than the fields present leaves the stream failed, and the check below
    // refuses the payload.
    s >> stored >> header.fields;
    header.storedRows = stored;
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return false;
    *out = std::move(header);
    return true;
}

QByteArray cataloguePayload(const AccessCatalogue& catalogue)
{
    QByteArray payload;
    QDataStream s(&payload, QIODevice::WriteOnly);
    s.setVersion(kStreamVersion);
    // Tables carry their columns and indexes through the nested operators; the relations follow
    // all the tables.
    s << catalogue.tables << catalogue.relations;
    return payload;
}

bool fromCataloguePayload(const QByteArray& payload, AccessCatalogue* out)
{
    QDataStream s(payload);
    s.setVersion(kStreamVersion);
    AccessCatalogue read;
    // A payload cut short, or with bytes left over, leaves `out` as it was.
    s >> read.tables >> read.relations;
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return false;
    *out = std::move(read);
    return true;
}

void RowBlockWriter::addValue(const char* utf8, quint32 length)
{
    // Each value is its length as four little-endian bytes, then its bytes; rows are told apart
    // only by the column count readRowBlock is given.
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
            // Each length is checked against the bytes left before it is read or skipped: with
            // values "a" and "", a two-column row takes 4+1+4+0 = 9 bytes, and a length running
            // past the end fails the block.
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
