#pragma once
// The reader program (quillmere-access-reader) started, bounded and heard, the one way: every
// read of an Access file, its catalogue and its rows, goes through here, in the format of
// access_wire.h. A table's rows stream over a pipe as they are asked for: the program itself
// never reads the file. The reader runs under the memory limit of access_helper.h; a read
// that goes without progress for the stall limit, a reader that dies or gives more rows than
// the table stores ends the stream with the reason, naming the file.

#include "platform/ado/access_wire.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace platform::ado
{

// How long a read may go without receiving anything before the reader counts as stalled.
inline constexpr std::chrono::milliseconds kAccessStallLimit{10000};
// The stall limit of the streams opened from now on (tests make it short).
void setAccessStallLimit(std::chrono::milliseconds limit);

// Ends every reader the program has started and not yet ended, without waiting: the
// program is about to end, and a reader busy sorting would otherwise go on without it.
void endAccessReaders();

class AccessRowStream
{
public:
    // Starts the reader on the request and reads the table's (or the statement's) columns.
    // While it waits for the reader, a cancelRunning of `owner` (the connection the rows are
    // read for) ends the reader, and the wait fails at once, marked cancelled.
    static Status open(const RowStreamRequest& request, std::unique_ptr<AccessRowStream>* out,
                       const void* owner = nullptr);
    // The catalogue of the file at `path`, read by the reader within `limit` (`owner` as for
    // open).
    static Status readCatalogue(const QString& path, std::chrono::milliseconds limit, AccessCatalogue* out,
                                const void* owner = nullptr);
    // Ends the reader, wherever it is.
    ~AccessRowStream();
    AccessRowStream(const AccessRowStream&) = delete;
    AccessRowStream& operator=(const AccessRowStream&) = delete;

    // The columns as the grid shows them, and the row count the file stores.
    const QList<Field>& fields() const { return fields_; }
    quint64 storedRows() const { return storedRows_; }

    // Appends up to `count` more rows to `rows`; `end` once the last has come. Waits for the
    // reader while it makes progress; a failure ends the stream and keeps the rows before it.
    Status fetch(int count, QList<QStringList>* rows, bool* end);

private:
    AccessRowStream() = default;
    // Starts the reader with the argument `ask`, sends it the request and reads its first
    // frame (a failure frame is the status); `what` names what is read in the messages.
    static Status start(const char* ask, const RowStreamRequest& request, QString what,
                        std::chrono::milliseconds stallLimit, const void* owner,
                        std::unique_ptr<AccessRowStream>* out, QByteArray* payload, char* kind);
    enum class Wait { Read, Ended, Stalled, Stopped };
    // Reads exactly `size` bytes of the reader's answer into `out`.
    Wait readExactly(qsizetype size, QByteArray* out);
    // Reads the next frame; a failure when the stream ended other than by its end frame.
    Status nextFrame(QByteArray* payload, char* kind);
    Status failure(Wait why);
    Status unreadable();
    void stop();
    Status fetchFrames(int count, QList<QStringList>* rows, bool* end);

    QString path_, table_, what_;
    bool countOnly_ = false;
    QList<Field> fields_;
    quint64 storedRows_ = 0;
    QList<QStringList> pending_;
    qsizetype nextPending_ = 0;
    bool ended_ = false;
    int pid_ = -1, answer_ = -1, errors_ = -1;
    qint64 warnings_ = 0;
    std::chrono::milliseconds stallLimit_{kAccessStallLimit};
    const void* owner_ = nullptr;
    std::atomic<bool> stopAsked_{false};
};

} // namespace platform::ado
