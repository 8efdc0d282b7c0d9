#include "platform/run_owner.h"

#include <QFile>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <optional>

#include <signal.h>
#include <unistd.h>

namespace platform
{

namespace
{

QByteArray hostName()
{
    return QSysInfo::machineHostName().toUtf8();
}

// When the process `pid` started, in clock ticks since the boot (field 22 of its stat
// line, after the name in parentheses, which may hold spaces); none without /proc.
std::optional<QByteArray> startOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    // The fields after the name start at the third (the state).
    constexpr int kStartTime = 22 - 3;
    if (fields.size() <= kStartTime)
        return std::nullopt;
    return fields.at(kStartTime);
}

// The value of "key value" in the record's lines.
QByteArray valueOf(const QByteArray& record, const QByteArray& key)
{
    for (const QByteArray& line : record.split('\n')) {
        if (line.startsWith(key + ' '))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

} // namespace

QByteArray runOwnerRecord()
{
    const qint64 pid = ::getpid();
    return "host " + hostName() + "\npid " + QByteArray::number(pid) + "\nstarted " +
           startOf(pid).value_or(QByteArray()) + '\n';
}

RunOwner runOwnerOf(const QByteArray& record)
{
    const QByteArray host = valueOf(record, "host");
    bool number = false;
    const qint64 pid = valueOf(record, "pid").toLongLong(&number);
    if (host.isEmpty() || host != hostName() || !number || pid <= 0)
        return RunOwner::Unknown;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return RunOwner::Gone;
    // The id may have gone to another process since: the start time tells.
    const QByteArray started = valueOf(record, "started");
    const std::optional<QByteArray> now = startOf(pid);
    if (!started.isEmpty() && now && *now != started)
        return RunOwner::Gone;
    return RunOwner::Alive;
}

} // namespace platform
