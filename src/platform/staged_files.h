#pragma once
// The files of one run, written beside their final names and put in place together when
// the run ends: a run that stops half-way, or is killed, leaves the files of the earlier
// run as they were (a killed run may leave a temporary file beside them).
//
// A temporary file is named ".<final name>.<run><random>.part". While a run has files
// staged in a folder it holds a lock on a file of its own there, ".quillmere-run.<run>.lock"
// (one descriptor a folder, however many files it stages), so that another run, in this
// process or another, can tell its files from those a killed run left: a run removes the
// leftovers of the names it writes, and only those whose run holds no lock. Where the folder
// refuses locks, the lock file's record of host and process tells a run of this computer
// whose process is gone; leftovers of a run that cannot be judged stay, and are named.

#include "platform/text_file.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform
{

class StagedFiles
{
public:
    StagedFiles() = default;
    ~StagedFiles(); // removes what was not put in place
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // A descriptor open for writing on the temporary file that stands for `finalPath`:
    // for Output a new one (whatever this run wrote to that name before is dropped); for
    // Append the one this run wrote, or a new one holding a copy of the file now at that
    // name. Temporary files are created new and exclusive, never through a link. -1 with
    // the system's reason in `error` when it cannot be opened.
    int open(const QString& finalPath, OpenMode mode, QString* error);
    // Opens `writer` on open(finalPath, mode), its messages naming the final path.
    bool open(TextFileWriter& writer, const QString& finalPath, OpenMode mode, TextEncoding encoding);
    // A file whose writing failed: it is not put in place, the earlier file stays.
    void spoil(const QString& finalPath);

    // Renames every temporary file to its final name, in the order they were first
    // opened; the name is replaced as a name (a link or a pipe there is replaced, never
    // written through). One problem line for each file that could not be put in place, and
    // one a folder naming the leftovers of other runs kept since their run could not be
    // judged (a folder without file locks, a run of another computer).
    QStringList place();
    // Removes every temporary file not yet put in place.
    void discard();
    bool isEmpty() const { return entries_.isEmpty(); }
    // Whether a temporary file can be made in `folder` (it is made and removed again): the
    // system's reason when it cannot.
    static std::optional<QString> cannotWriteIn(const QString& folder);

private:
    struct Entry {
        QString finalPath;
        QString tempPath;
        bool spoiled = false;
    };
    // A folder this run stages files in: its lock, and the temporary files of other runs
    // found there when the run first wrote into it, by the final name they stand for.
    struct Folder {
        QString runId;
        QString lockPath;
        int lockFd = -1;
        QHash<QString, QStringList> leftovers;
        QHash<QString, int> leftoversOfRun;
        QSet<QString> deadRuns;
        // Leftovers kept because their run could be told neither alive nor dead.
        QStringList undecided;
    };

    Folder* folderOf(const QString& folder, QString* error);
    // Removes the files that runs no longer alive staged for `fileName` in `folder`.
    void removeLeftoversOf(const QString& folderPath, Folder& folder, const QString& fileName);
    // One problem line a folder naming the leftovers kept as undecided.
    QStringList undecidedLeftovers() const;
    // Lets go of the lock of every folder: called once nothing of the run is staged.
    void releaseFolders();

    QList<Entry> entries_;
    QHash<QString, qsizetype> byFinal_;
    QHash<QString, Folder> folders_;
};

} // namespace platform
