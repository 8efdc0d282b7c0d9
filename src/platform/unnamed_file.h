#pragma once
// A new file in a folder that gets its name only once it is kept: however the program stops
// before (killed included), nothing of it is left in the folder. Where the file system holds
// no file without a name, it is named at once, and the name goes when the file is dropped.

#include <QString>

namespace platform
{

class UnnamedFile
{
public:
    UnnamedFile() = default;
    // Drops the file unless it was kept.
    ~UnnamedFile();
    UnnamedFile(const UnnamedFile&) = delete;
    UnnamedFile& operator=(const UnnamedFile&) = delete;

    // Creates the file in the folder of `nameTemplate`, whose "XXXXXX" stands for a random
    // part of its name; false with the system's reason when the folder takes no new file.
    bool create(const QString& nameTemplate, QString* error);
    // The path another writer opens to write the file (while it has no name, the path of
    // this side's descriptor on it): opened there, the file never gets a name on its own.
    QString writePath() const;
    // Gives the file its name, under the template, and keeps it; false with the reason
    // when it cannot.
    bool keep(QString* path, QString* error);
    // The file is not kept: a name it has goes now, and what it holds with the last
    // descriptor on it. May be called from any thread, more than once.
    void drop();

private:
    QString nameTemplate_;
    QString path_; // its name, once it has one
    int fd_ = -1;
    bool kept_ = false;
};

} // namespace platform
