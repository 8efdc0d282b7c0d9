#include "platform/staged_files.h"
#include "platform/folders.h"
#include "platform/run_owner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

// What a look at another run's lock file tells of that run.
enum class RunState { Alive, Dead, Undecided };

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString base36(quint64 value, int digits)
{
    return QString::number(value, 36).rightJustified(digits, QLatin1Char('0'));
}

// A run's name in its temporary files and its lock: 8 digits of base 36.
constexpr int kRunIdDigits = 8;
constexpr quint64 kRunIds = 2821109907456ULL; // 36^8
constexpr quint64 kFileParts = 60466176ULL;   // 36^5: the rest of the 13 digits

QString newRunId()
{
    return base36(QRandomGenerator::system()->generate64() % kRunIds, kRunIdDigits);
}

// The temporary name of `fileName` for the run `runId`: hidden, the run and a random part,
// ".part" at its end.
QString tempName(const QString& fileName, const QString& runId)
{
    return QLatin1Char('.') + fileName + QLatin1Char('.') + runId +
           base36(QRandomGenerator::system()->generate64() % kFileParts, 13 - kRunIdDigits) +
           QStringLiteral(".part");
}

// A temporary name: the final name it stands for and the run that staged it. The random part
// is 13 digits of base 36; earlier builds wrote it without leading zeros, which leaves 11 or
// more digits but for one name in thousands. A hidden ".notes.pdf.part" is no name of ours.
std::optional<std::pair<QString, QString>> splitTempName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\.(.+)\.([0-9a-z]{11,13})\.part$)"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1), match.captured(2).left(kRunIdDigits)};
}

QString lockName(const QString& runId)
{
    return QStringLiteral(".quillmere-run.") + runId + QStringLiteral(".lock");
}

std::optional<QString> lockNameRun(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\.quillmere-run\.([0-9a-z]{8})\.lock$)"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QByteArray inFolder(const QString& folder, const QString& name)
{
    return QFile::encodeName(folder + QLatin1Char('/') + name);
}

bool isRegularFile(const QByteArray& path)
{
    struct stat info = {};
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// The lock is taken on the open file description (not the process), so that two runs of one
// process keep each other's files too, and holds between processes, NFS included.
bool takeLock(int fd, short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// What `length` bytes at most of the file `fd` hold, from its start.
QByteArray readSome(int fd, qsizetype length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    const ssize_t got = ::pread(fd, bytes.data(), std::size_t(length), 0);
    bytes.resize(got > 0 ? qsizetype(got) : 0);
    return bytes;
}

// Whether the run `runId` is still alive: its lock file is there and locked. A lock file that
// cannot be looked at counts as alive, so that nothing is removed on a guess. Where the folder
// refuses locks, the record in the lock file tells on the run's own host; elsewhere the run
// is undecided, and counts as alive too. With `removeWhenDead`, the lock file of a dead run
// is removed, while this side holds its lock (where it can) and only when the name still
// stands for the file looked at.
RunState runState(const QString& folder, const QString& runId, bool removeWhenDead)
{
    const QByteArray path = inFolder(folder, lockName(runId));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? RunState::Dead : RunState::Alive;
    struct stat locked = {};
    if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
        ::close(fd);
        return RunState::Alive;
    }
    if (!takeLock(fd, F_RDLCK)) {
        const bool held = errno == EAGAIN || errno == EACCES;
        const RunOwner owner = held ? RunOwner::Alive : runOwnerOf(readSome(fd, 4096));
        if (owner != RunOwner::Gone) {
            ::close(fd);
            return owner == RunOwner::Alive ? RunState::Alive : RunState::Undecided;
        }
    }
    struct stat named = {};
    if (removeWhenDead && ::lstat(path.constData(), &named) == 0 && named.st_dev == locked.st_dev &&
        named.st_ino == locked.st_ino)
        ::unlink(path.constData());
    ::close(fd);
    return RunState::Dead;
}

// Writes the whole of `bytes` to `fd`; false when the system refuses.
bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += put;
    }
    return true;
}

// A lock file of a new run in `folder`, locked before anything of the run is staged there.
// The name must still stand for the file once it is locked: a run that took it for a dead
// one's in between may have removed it. Where the file system offers no locks the file
// stays unlocked, and the others, unable to lock it either, go by the record written in it.
int createLock(const QString& folder, QString* runId, QString* lockPath, QString* error)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString id = newRunId();
        const QString path = folder + QLatin1Char('/') + lockName(id);
        const QByteArray name = QFile::encodeName(path);
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            *error = systemReason(errno);
            return -1;
        }
        if (!takeLock(fd, F_WRLCK) && (errno == EAGAIN || errno == EACCES)) {
            ::close(fd);
            continue;
        }
        struct stat mine = {}, named = {};
        if (::fstat(fd, &mine) != 0 || ::lstat(name.constData(), &named) != 0 ||
            mine.st_dev != named.st_dev || mine.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        // A record that could not be written leaves the run undecided for others: never dead.
        writeAll(fd, runOwnerRecord());
        *runId = id;
        *lockPath = path;
        return fd;
    }
    *error = systemReason(EEXIST);
    return -1;
}

// A new temporary file beside `finalPath`, under a name no other file has: created with
// O_EXCL, so that nothing planted at that name is opened instead.
int createBeside(const QString& finalPath, const QString& runId, QString* tempPath, QString* error)
{
    const QFileInfo target(finalPath);
    const QString folder = target.path() + QLatin1Char('/');
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString candidate = folder + tempName(target.fileName(), runId);
        const QByteArray name = QFile::encodeName(candidate);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *tempPath = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            *error = systemReason(errno);
            return -1;
        }
    }
    *error = systemReason(EEXIST);
    return -1;
}

// Copies what a regular file at `finalPath` holds into `fd`, and its permissions; nothing
// when no regular file is there (a link or a pipe is not read through).
bool copyExisting(const QString& finalPath, int fd, QString* error)
{
    const QByteArray name = QFile::encodeName(finalPath);
    const int in = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return true;
    struct stat info = {};
    bool ok = true;
    if (::fstat(in, &info) == 0 && S_ISREG(info.st_mode)) {
        ::fchmod(fd, info.st_mode & 07777);
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(in, buffer, sizeof(buffer));
            if (got == 0)
                break;
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                *error = systemReason(errno);
                ok = false;
                break;
            }
            if (!writeAll(fd, QByteArray::fromRawData(buffer, qsizetype(got)))) {
                *error = systemReason(errno);
                ::close(in);
                return false;
            }
        }
    }
    ::close(in);
    return ok;
}

// The permissions of the regular file `standing` at the final name, kept by the file that
// replaces it.
void keepPermissions(const std::optional<struct stat>& standing, int fd)
{
    if (standing && S_ISREG(standing->st_mode))
        ::fchmod(fd, standing->st_mode & 07777);
}

} // namespace

StagedFiles::~StagedFiles()
{
    discard();
}

int StagedFiles::open(const QString& finalPath, OpenMode mode, QString* error)
{
    const auto known = byFinal_.constFind(finalPath);
    if (known != byFinal_.cend() && mode == OpenMode::Append) {
        const Entry& entry = entries_[*known];
        const int fd = ::open(QFile::encodeName(entry.tempPath).constData(),
                              O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            *error = systemReason(errno);
        return fd;
    }
    // What stands at the final name now, looked at once. A folder there could never be
    // replaced: told now, as opening it would.
    std::optional<struct stat> standing{std::in_place};
    if (::lstat(QFile::encodeName(finalPath).constData(), &*standing) != 0)
        standing.reset();
    if (standing && S_ISDIR(standing->st_mode)) {
        *error = systemReason(EISDIR);
        return -1;
    }
    const QString folderPath = QFileInfo(finalPath).path();
    Folder* folder = folderOf(folderPath, error);
    if (!folder)
        return -1;
    if (known == byFinal_.cend())
        removeLeftoversOf(folderPath, *folder, QFileInfo(finalPath).fileName());
    QString tempPath;
    const int fd = createBeside(finalPath, folder->runId, &tempPath, error);
    if (fd < 0)
        return -1;
    const bool filled = mode == OpenMode::Append ? copyExisting(finalPath, fd, error) : true;
    if (mode == OpenMode::Output)
        keepPermissions(standing, fd);
    if (!filled) {
        ::close(fd);
        ::unlink(QFile::encodeName(tempPath).constData());
        return -1;
    }
    if (known != byFinal_.cend()) {
        // Written afresh: what this run wrote there before is dropped.
        Entry& entry = entries_[*known];
        ::unlink(QFile::encodeName(entry.tempPath).constData());
        entry.tempPath = tempPath;
        entry.spoiled = false;
    } else {
        byFinal_.insert(finalPath, entries_.size());
        entries_.append({finalPath, tempPath, false});
    }
    return fd;
}

bool StagedFiles::open(TextFileWriter& writer, const QString& finalPath, OpenMode mode, TextEncoding encoding)
{
    QString error;
    const int fd = open(finalPath, mode, &error);
    if (fd < 0) {
        writer.failOpen(finalPath, error);
        return false;
    }
    if (writer.openDescriptor(fd, finalPath, encoding))
        return true;
    // Nothing can be written there: the earlier file stays.
    spoil(finalPath);
    return false;
}

void StagedFiles::spoil(const QString& finalPath)
{
    if (const auto known = byFinal_.constFind(finalPath); known != byFinal_.cend())
        entries_[*known].spoiled = true;
}

QStringList StagedFiles::place()
{
    QStringList problems;
    for (const Entry& entry : std::as_const(entries_)) {
        const QByteArray temp = QFile::encodeName(entry.tempPath);
        if (entry.spoiled) {
            ::unlink(temp.constData());
            continue;
        }
        if (::rename(temp.constData(), QFile::encodeName(entry.finalPath).constData()) != 0) {
            problems.append(QStringLiteral("%1: cannot be put in place (%2)")
                                .arg(QDir::toNativeSeparators(entry.finalPath), systemReason(errno)));
            ::unlink(temp.constData());
        }
    }
    entries_.clear();
    byFinal_.clear();
    problems += undecidedLeftovers();
    releaseFolders();
    return problems;
}

QStringList StagedFiles::undecidedLeftovers() const
{
    QStringList lines;
    for (auto folder = folders_.cbegin(); folder != folders_.cend(); ++folder) {
        if (folder->undecided.isEmpty())
            continue;
        QStringList names = folder->undecided;
        names.sort();
        lines.append(QStringLiteral("%1: files another run left there were not removed, since the folder "
                                    "takes no file locks and that run could not be told finished from "
                                    "this computer: %2")
                         .arg(QDir::toNativeSeparators(folder.key()), names.join(QStringLiteral(", "))));
    }
    return lines;
}

StagedFiles::Folder* StagedFiles::folderOf(const QString& folderPath, QString* error)
{
    if (const auto known = folders_.find(folderPath); known != folders_.end())
        return &*known;
    Folder folder;
    folder.lockFd = createLock(folderPath, &folder.runId, &folder.lockPath, error);
    if (folder.lockFd < 0)
        return nullptr;
    // What other runs staged here, looked at once: only regular files of the naming pattern
    // (a link, a folder or a pipe of that name stays), and the lock files of runs that
    // left nothing staged.
    QSet<QString> lockedRuns;
    if (DIR* dir = ::opendir(QFile::encodeName(folderPath).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (const auto run = lockNameRun(name)) {
                lockedRuns.insert(*run);
                continue;
            }
            const auto staged = splitTempName(name);
            if (!staged || staged->second == folder.runId || !isRegularFile(inFolder(folderPath, name)))
                continue;
            folder.leftovers[staged->first].append(name);
            ++folder.leftoversOfRun[staged->second];
        }
        ::closedir(dir);
    }
    for (const QString& run : std::as_const(lockedRuns)) {
        if (run != folder.runId && !folder.leftoversOfRun.contains(run))
            runState(folderPath, run, /*removeWhenDead=*/true);
    }
    return &*folders_.insert(folderPath, folder);
}

void StagedFiles::removeLeftoversOf(const QString& folderPath, Folder& folder, const QString& fileName)
{
    const QStringList names = folder.leftovers.take(fileName);
    for (const QString& name : names) {
        const QString run = splitTempName(name)->second;
        if (!folder.deadRuns.contains(run)) {
            const RunState state = runState(folderPath, run, /*removeWhenDead=*/false);
            if (state == RunState::Undecided)
                folder.undecided.append(name);
            if (state != RunState::Dead)
                continue;
            folder.deadRuns.insert(run);
        }
        const QByteArray path = inFolder(folderPath, name);
        if (isRegularFile(path))
            ::unlink(path.constData());
        // The last of a dead run's files here takes its lock file with it.
        if (--folder.leftoversOfRun[run] == 0)
            runState(folderPath, run, /*removeWhenDead=*/true);
    }
}

void StagedFiles::releaseFolders()
{
    // The name goes before the lock: a run that looks at it meanwhile still finds it held.
    for (const Folder& folder : std::as_const(folders_)) {
        ::unlink(QFile::encodeName(folder.lockPath).constData());
        ::close(folder.lockFd);
    }
    folders_.clear();
}

std::optional<QString> StagedFiles::cannotWriteIn(const QString& folder)
{
    QString tempPath, error;
    const int fd = createBeside(withTrailingSeparator(folder) + QStringLiteral("folder-check"), newRunId(),
                                &tempPath, &error);
    if (fd < 0)
        return error;
    ::close(fd);
    ::unlink(QFile::encodeName(tempPath).constData());
    return std::nullopt;
}

void StagedFiles::discard()
{
    for (const Entry& entry : std::as_const(entries_))
        ::unlink(QFile::encodeName(entry.tempPath).constData());
    entries_.clear();
    byFinal_.clear();
    releaseFolders();
}

} // namespace platform
