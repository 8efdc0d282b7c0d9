#pragma once
// Who holds a run's lock file, written in it: the host, the process and when the process
// started. Where a folder refuses file locks (a network file system without its lock
// service), a run on the same host can still tell a run whose process is gone from a live
// one; on another host, or without a record, it cannot.

#include <QByteArray>

namespace platform
{

// The record of this process.
QByteArray runOwnerRecord();

enum class RunOwner {
    Alive,   // the process of the record is running on this host
    Gone,    // this host, and no such process (or another one under its id)
    Unknown, // another host, or no record that can be read
};
RunOwner runOwnerOf(const QByteArray& record);

} // namespace platform
