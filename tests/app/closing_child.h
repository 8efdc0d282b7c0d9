#pragma once
// This test program run again as a child that closes its window by its frame while work
// runs, and how long the child then takes to end.

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QStringList>

#include <cstdio>

// In the child, as it closes its window: the time it does so, as the last line it writes.
inline void sayClosing()
{
    std::printf("closing %lld\n", QDateTime::currentMSecsSinceEpoch());
    std::fflush(stdout);
}

// Runs the child with `added` in its environment: the milliseconds from the close it said
// to its end, or -1 with the reason in `why` when it did not end within `waitMs`, ended with
// another code than 0 or said no close.
inline qint64 closeToEndMs(const QProcessEnvironment& added, int waitMs, QString* why)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(added);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForStarted() || !child.waitForFinished(waitMs)) {
        *why = QStringLiteral("the child did not end within %1 ms").arg(waitMs);
        child.kill();
        child.waitForFinished();
        return -1;
    }
    const qint64 ended = QDateTime::currentMSecsSinceEpoch();
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || lines.isEmpty() ||
        !lines.last().startsWith(QLatin1String("closing "))) {
        *why = QStringLiteral("the child ended with %1: %2%3")
                   .arg(child.exitCode())
                   .arg(out, QString::fromLocal8Bit(child.readAllStandardError()));
        return -1;
    }
    return ended - lines.last().mid(8).toLongLong();
}
