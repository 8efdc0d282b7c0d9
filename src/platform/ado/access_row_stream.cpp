/*
 * Runs the helper reader as a child process for each read of an Access file and turns its framed
 * answer into a status, a header, a catalogue or blocks of rows. start spawns the helper with a
 * socket for the request and pipes for the answer and for the library's warnings, caps its memory
 * and core size, sends the request and reads the first frame; open and readCatalogue check that
 * frame's kind. fetch then pulls frames on demand, buffering each row block in pending_ and
 * handing out at most count rows a call. Every read of the answer goes through readExactly, which
 * polls both pipes, counts warning lines and gives up after a stall without progress; failure
 * turns each way a wait ends into a reason, and stop kills and reaps the helper.
 */
#include "platform/ado/access_row_stream.h"
#include "platform/ado/access_helper.h"
#include "platform/ado/access_wire.h"
#include "platform/ado/odbc_support.h"
#include "platform/dropped_status.h"

#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <mutex>
#include <set>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// The process's environment, handed whole to the helper by posix_spawn.
extern char** environ;

namespace platform::ado
{

namespace
{

// Read by open when a stream starts, so a new limit holds only for streams opened after it;
// readCatalogue takes its own limit instead.
std::atomic<qint64> stallLimitMs{kAccessStallLimit.count()};

// The readers started and not yet waited for.
std::mutex readersMutex;
// Guarded by readersMutex; a pid is added once its limits are set and removed in stop or when
// failure reaps it.
std::set<pid_t> liveReaders;

// How often a wait looks at the clock (and drains the reader's warnings).
constexpr int kPollSliceMs = 100;

} // namespace

// Signals every helper still registered, without waiting: each stream still reaps its own helper
// in stop.
void endAccessReaders()
{
    std::lock_guard lock(readersMutex);
    for (const pid_t pid : liveReaders)
        ::kill(pid, SIGKILL);
}

void setAccessStallLimit(std::chrono::milliseconds limit)
{
    stallLimitMs = limit.count();
}

// On any failure `out` stays empty; a stream dropped on a failed return ends and reaps its helper
// in its destructor.
Status AccessRowStream::start(const char* ask, const RowStreamRequest& request, QString what,
                              std::chrono::milliseconds stallLimit, const void* owner,
                              std::unique_ptr<AccessRowStream>* out, QByteArray* payload, char* kind)
{
    out->reset();
    std::unique_ptr<AccessRowStream> stream(new AccessRowStream);
    stream->path_ = request.path;
    stream->table_ = request.table;
    stream->what_ = std::move(what);
    stream->countOnly_ = request.countOnly;
    stream->stallLimit_ = stallLimit;
    stream->owner_ = owner;
    const QByteArray program = QFile::encodeName(accessReaderProgram());
    // The request goes over a socket: a reader gone before reading it fails the send, where a
    // pipe would end the program with SIGPIPE.
    int asking[2] = {-1, -1}, answer[2] = {-1, -1}, errors[2] = {-1, -1};
    // Close-on-exec keeps these descriptors out of other children; the duplicates made onto the
    // helper's standard streams do not carry the flag.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, asking) != 0 || pipe2(answer, O_CLOEXEC) != 0 ||
        pipe2(errors, O_CLOEXEC) != 0) {
        const QString reason = QString::fromLocal8Bit(strerror(errno));
        // Whichever were opened are closed; the others are still -1.
        for (int fd : {asking[0], asking[1], answer[0], answer[1], errors[0], errors[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
        return Status::failure(
            QStringLiteral("the reader of Access files cannot be started: %1").arg(reason));
    }
    // Spawned without a copy of the program's memory (a fork of a large grid would copy
    // its page tables); the limits are set before the request goes, so before any read.
    const char* argv[] = {program.constData(), ask, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, asking[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answer[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
    // The parent then closes the helper's ends, so the answer pipe reaches its end when the helper
    // exits instead of being held open here.
    posix_spawn_file_actions_destroy(&actions);
    ::close(asking[0]);
    ::close(answer[1]);
    ::close(errors[1]);
    if (spawned != 0) {
        ::close(asking[1]);
        ::close(answer[0]);
        ::close(errors[0]);
        return Status::failure(QStringLiteral("the reader of Access files (%1) cannot be started: %2")
                                   .arg(accessReaderProgram(), QString::fromLocal8Bit(strerror(spawned))));
    }
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer the address-space cap is left off, as its shadow memory reserves more
    // than the cap.
    const rlimit memory{kAccessReaderMemory, kAccessReaderMemory};
    prlimit(pid, RLIMIT_AS, &memory, nullptr);
#endif
    // A crash of the library leaves no core file.
    const rlimit noCore{0, 0};
    prlimit(pid, RLIMIT_CORE, &noCore, nullptr);
    stream->pid_ = pid;
    {
        std::lock_guard lock(readersMutex);
        liveReaders.insert(pid);
    }
    stream->answer_ = answer[0];
    stream->errors_ = errors[0];
    const QByteArray message = requestMessage(request);
    // The request is far smaller than the socket holds: the send does not wait for the reader.
    const bool sent =
        ::send(asking[1], message.constData(), size_t(message.size()), MSG_NOSIGNAL) == message.size();
    ::close(asking[1]);
    // A refused send is handled like an early end: failure waits for the helper's exit and reports
    // a crash if there was one.
    if (!sent)
        return stream->failure(Wait::Ended);
    // The reader's first frame; a failure it sends is the status. Meanwhile a cancelRunning
    // of `owner` ends the reader.
    Status read;
    {
        // stopAsked_ is set before the kill so that readExactly, at its next turn, reports the
        // stop as a cancel.
        const odbc::Running running(owner, [reader = stream.get(), pid] {
            reader->stopAsked_ = true;
            ::kill(pid, SIGKILL);
        });
        read = stream->nextFrame(payload, kind);
    }
    if (!read.ok)
        return read;
    // The helper's own reason, sent as UTF-8, becomes the status.
    if (RowFrame(*kind) == RowFrame::Failure) {
        stream->stop();
        return Status::failure(QString::fromUtf8(*payload));
    }
    *out = std::move(stream);
    return {};
}

Status AccessRowStream::open(const RowStreamRequest& request, std::unique_ptr<AccessRowStream>* out,
                             const void* owner)
{
    out->reset();
    // A statement, when given, is run instead of reading the table.
    const bool statement = !request.statement.isEmpty();
    const QString what = statement ? QStringLiteral("\"%1\" on %2").arg(request.statement, request.path)
                                   : QStringLiteral("the rows of %1 in %2").arg(request.table, request.path);
    std::unique_ptr<AccessRowStream> stream;
    QByteArray payload;
    char kind = 0;
    const Status started =
        start(statement ? "--statement" : "--table", request, what,
              std::chrono::milliseconds(stallLimitMs.load()), owner, &stream, &payload, &kind);
    if (!started.ok)
        return started;
    RowStreamHeader read;
    // The first frame of a row stream has to be the header; any other kind is an unreadable
    // answer.
    if (RowFrame(kind) != RowFrame::Header || !fromHeaderPayload(payload, &read))
        return stream->unreadable();
    stream->fields_ = std::move(read.fields);
    stream->storedRows_ = read.storedRows;
    *out = std::move(stream);
    return {};
}

Status AccessRowStream::readCatalogue(const QString& path, std::chrono::milliseconds limit,
                                      AccessCatalogue* out, const void* owner)
{
    *out = AccessCatalogue();
    RowStreamRequest request;
    request.path = path;
    std::unique_ptr<AccessRowStream> stream;
    QByteArray payload;
    char kind = 0;
    const Status started = start("--catalogue", request, QStringLiteral("the catalogue of %1").arg(path),
                                 limit, owner, &stream, &payload, &kind);
    if (!started.ok)
        return started;
    if (RowFrame(kind) != RowFrame::Catalogue || !fromCataloguePayload(payload, out))
        return stream->unreadable();
    // The catalogue is one frame: the helper is ended at once rather than read to its end.
    stream->stop();
    return {};
}

Status AccessRowStream::unreadable()
{
    stop();
    return Status::failure(
        QStringLiteral("the reader of Access files gave no readable answer for %1").arg(path_));
}

AccessRowStream::~AccessRowStream()
{
    stop();
}

// Can be called any number of times: the pid, the descriptors and the warning count are reset, so
// the warnings are logged only once.
void AccessRowStream::stop()
{
    if (pid_ > 0) {
        {
            std::lock_guard lock(readersMutex);
            // Removed from the set before the kill, so endAccessReaders cannot signal a pid after
            // it has been reaped and reused.
            liveReaders.erase(pid_);
        }
        ::kill(pid_, SIGKILL);
        // Retried on EINTR so the killed helper is always reaped and never left a zombie.
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    for (int* fd : {&answer_, &errors_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    ended_ = true;
    if (warnings_ > 0)
        qCWarning(droppedStatus).noquote()
            << QStringLiteral("MDBTools' library wrote %1 warning lines reading %2 (not shown)")
                   .arg(warnings_)
                   .arg(path_);
    warnings_ = 0;
}

// Fills `out` to exactly `size` bytes over as many reads as the pipe gives, e.g. 5 then 3 for an
// 8-byte head.
AccessRowStream::Wait AccessRowStream::readExactly(qsizetype size, QByteArray* out)
{
    out->resize(size);
    qsizetype got = 0;
    QElapsedTimer quiet;
    quiet.start();
    while (got < size) {
        if (stopAsked_)
            return Wait::Stopped;
        pollfd fds[2] = {{answer_, POLLIN, 0}, {errors_, POLLIN, 0}};
        // Once the warnings pipe has ended, only the answer is polled.
        const int ready = ::poll(fds, errors_ >= 0 ? 2 : 1, kPollSliceMs);
        if (ready < 0 && errno != EINTR)
            return Wait::Ended;
        // The warnings are drained while waiting: a helper whose warnings filled the pipe would
        // block writing them and never send the answer.
        if (errors_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
            char lines[4096];
            const ssize_t n = ::read(errors_, lines, sizeof lines);
            // Counts newline bytes, so a line split across two reads is counted once.
            if (n > 0)
                warnings_ += std::count(lines, lines + n, '\n');
            else if (n == 0) {
                ::close(errors_);
                errors_ = -1;
            }
        }
        // POLLHUP is taken as readable, so an exited helper shows as a read of zero bytes.
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::read(answer_, out->data() + got, size_t(size - got));
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
                return Wait::Ended;
            if (n > 0) {
                got += n;
                quiet.restart();
            }
        }
        // Only the time without progress counts: a large table may take as long as it needs.
        if (got < size && quiet.elapsed() > stallLimit_.count())
            return Wait::Stalled;
    }
    return Wait::Read;
}

// A frame is a fixed head, which rowFrameHead reads as kind and payload length, then that many
// payload bytes; a head it cannot read ends the stream as unreadable.
Status AccessRowStream::nextFrame(QByteArray* payload, char* kind)
{
    QByteArray head;
    Wait waited = readExactly(kRowFrameHead, &head);
    if (waited != Wait::Read)
        return failure(waited);
    const auto frame = rowFrameHead(head.constData());
    if (!frame)
        return unreadable();
    waited = readExactly(qsizetype(frame->second), payload);
    if (waited != Wait::Read)
        return failure(waited);
    *kind = char(frame->first);
    return {};
}

Status AccessRowStream::failure(Wait why)
{
    const QString& where = what_;
    if (why == Wait::Stopped) {
        stop();
        Status stopped = Status::failure(QStringLiteral("reading %1 was cancelled").arg(where));
        stopped.cancelled = true;
        return stopped;
    }
    // With the limit at 15000 ms the reason says "nothing came for 15 s".
    if (why == Wait::Stalled) {
        stop();
        return Status::failure(
            QStringLiteral("reading %1 stalled: nothing came for %2 s; the file may be damaged")
                .arg(where)
                .arg(double(stallLimit_.count()) / 1000.0));
    }
    // The answer's end comes as the reader exits; a reader that closed it and lives on is
    // not waited for long.
    int status = 0;
    pid_t ended = 0;
    QElapsedTimer waited;
    waited.start();
    // Checks for the exit every 10 ms, for at most the stall limit.
    while (pid_ > 0 && ended == 0 && waited.elapsed() < stallLimit_.count()) {
        ended = waitpid(pid_, &status, WNOHANG);
        if (ended < 0 && errno == EINTR)
            ended = 0;
        else if (ended == 0)
            usleep(10000);
    }
    // Reaped here, so the stop below neither signals nor waits for it again.
    if (ended == pid_) {
        std::lock_guard lock(readersMutex);
        liveReaders.erase(pid_);
        pid_ = -1;
    }
    stop();
    // Ended by a signal, as a crash ends it; a helper that exits by itself, with any code, gets
    // the plainer reason.
    if (ended > 0 && WIFSIGNALED(status))
        return Status::failure(
            QStringLiteral("reading %1 made MDBTools' library crash or use more than %2 MB: "
                           "the file is damaged or is no Access file")
                .arg(where)
                .arg(kAccessReaderMemory / (1024 * 1024)));
    return Status::failure(
        QStringLiteral("the reader of Access files ended before the end of %1").arg(where));
}

// After stop pid_ is -1: no cancel hook is set up and only rows already buffered are handed out.
Status AccessRowStream::fetch(int count, QList<QStringList>* rows, bool* end)
{
    if (pid_ <= 0)
        return fetchFrames(count, rows, end);
    const odbc::Running running(owner_, [this, pid = pid_] {
        stopAsked_ = true;
        ::kill(pid, SIGKILL);
    });
    return fetchFrames(count, rows, end);
}

// E.g. with count 100, 250 rows buffered and 200 of them handed out, the last 50 are taken, then
// the next frame is read for the other 50.
Status AccessRowStream::fetchFrames(int count, QList<QStringList>* rows, bool* end)
{
    *end = false;
    for (int taken = 0; taken < count;) {
        if (nextPending_ < pending_.size()) {
            const qsizetype n = std::min<qsizetype>(count - taken, pending_.size() - nextPending_);
            for (qsizetype i = 0; i < n; ++i)
                rows->append(std::move(pending_[nextPending_ + i]));
            nextPending_ += n;
            taken += int(n);
            continue;
        }
        pending_.clear();
        nextPending_ = 0;
        if (ended_) {
            *end = true;
            return {};
        }
        QByteArray payload;
        char kind = 0;
        const Status status = nextFrame(&payload, &kind);
        if (!status.ok)
            return status;
        switch (RowFrame(kind)) {
        case RowFrame::Rows:
            // A count-only stream's rows carry no values.
            if (!readRowBlock(payload, countOnly_ ? 0 : int(fields_.size()), &pending_)) {
                stop();
                return Status::failure(
                    QStringLiteral("the reader of Access files gave no readable rows for %1").arg(path_));
            }
            break;
        // Progress frames carry no rows; their bytes still restart the stall clock in readExactly.
        case RowFrame::Progress:
            break;
        // stop marks the stream ended; the next turn of the loop, with nothing buffered, reports
        // the end.
        case RowFrame::End:
            stop();
            break;
        case RowFrame::Failure:
            stop();
            return Status::failure(QString::fromUtf8(payload));
        case RowFrame::Header:
        case RowFrame::Catalogue:
            stop();
            return Status::failure(
                QStringLiteral("the reader of Access files gave no readable rows for %1").arg(path_));
        }
    }
    *end = ended_ && nextPending_ >= pending_.size();
    return {};
}

} // namespace platform::ado
