/*
 * Creates a file that only gets a name in its folder once it is kept. create first asks for an
 * O_TMPFILE descriptor in the template's folder, and uses it only if its /proc/self/fd path can be
 * reached, since other writers open the file through that path. Otherwise it creates a named file
 * under a random name at once. keep links a nameless file into the folder under a random name, or
 * just marks a named one as kept. The destructor unlinks any name of a file not kept, then closes
 * the descriptor.
 */
#include "platform/unnamed_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform
{

namespace
{

// Only its last occurrence in the template is replaced, by six letters or digits.
constexpr char kPlaceholder[] = "XXXXXX";
// Names tried before a folder full of them is given up.
constexpr int kAttempts = 64;

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString randomName(const QString& nameTemplate)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof(letters) - 1))]);
    QString name = nameTemplate;
    return name.replace(name.lastIndexOf(QLatin1String(kPlaceholder)), 6, part);
}

QString descriptorPath(int fd)
{
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

bool descriptorPathWorks(int fd)
{
    return ::access(QFile::encodeName(descriptorPath(fd)).constData(), F_OK) == 0;
}

} // namespace

UnnamedFile::~UnnamedFile()
{
    if (!kept_)
        drop();
    if (fd_ >= 0)
        ::close(fd_);
}

bool UnnamedFile::create(const QString& nameTemplate, QString* error)
{
    nameTemplate_ = nameTemplate;
    const QByteArray folder = QFile::encodeName(QFileInfo(nameTemplate).path());
    // O_TMPFILE takes the folder, not a file name: the file has no name in it.
    fd_ = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ >= 0 && descriptorPathWorks(fd_))
        return true;
    // A descriptor whose /proc path cannot be reached is closed, and the named way is taken
    // instead.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // The folder itself refuses (missing, not a folder, not writable).
        *error = reasonOf(errno);
        return false;
    }
    // A file system without files that have no name.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString candidate = randomName(nameTemplate);
        fd_ = ::open(QFile::encodeName(candidate).constData(),
                     O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            path_ = candidate;
            return true;
        }
        // Only a name already taken leads to another try; after 64 of them the reason given is
        // that of the last collision.
        if (errno != EEXIST)
            break;
    }
    *error = reasonOf(errno);
    return false;
}

QString UnnamedFile::writePath() const
{
    // Even once the file is kept, the descriptor's path is given as long as it can be reached.
    if (fd_ >= 0 && descriptorPathWorks(fd_))
        return descriptorPath(fd_);
    return path_;
}

bool UnnamedFile::keep(QString* path, QString* error)
{
    // A file named when it was created already lies under its final name.
    if (!path_.isEmpty()) {
        kept_ = true;
        *path = path_;
        return true;
    }
    const QByteArray from = QFile::encodeName(descriptorPath(fd_));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString candidate = randomName(nameTemplate_);
        // Following the /proc link gives the nameless file itself a name; a name already taken
        // means another random one is tried.
        if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(candidate).constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            path_ = candidate;
            kept_ = true;
            *path = candidate;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    *error = reasonOf(errno);
    return false;
}

void UnnamedFile::drop()
{
    // A nameless file has no path to remove: it goes when its last descriptor closes.
    if (!path_.isEmpty())
        ::unlink(QFile::encodeName(path_).constData());
}

} // namespace platform
