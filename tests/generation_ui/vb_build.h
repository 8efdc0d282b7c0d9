#pragma once
// The generated VB.NET through the real VB compiler: a generated project file read as its
// tools read it, mirrored into an SDK-style project for `dotnet build`, and the compiler's
// messages gathered from one MSBuild call over a solution of such mirrors.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace vbbuild
{

// What a generated .vbproj asks of the compiler.
struct VbProject {
    QString assemblyName;
    QString rootNamespace;
    QString outputType;
    QString optionStrict, optionExplicit, optionCompare;
    QStringList references; // assembly names
    QStringList imports;    // project-level imports
    QStringList compile;    // absolute paths, in the project's order
    struct Resource {
        QString path;          // absolute
        QString dependentUpon; // file name, as the project gives it
    };
    QList<Resource> resources;
};

// Reads a generated project file (Windows-1252 text without an encoding declaration).
// Paths in it are relative to its folder, with backslashes.
std::optional<VbProject> readVbProject(const QString& path, QString* error);

// The SDK's defaults that the generated project's own tools did not have, switched off in
// every mirror: each entry is a property and its value, with why.
struct SwitchedDefault {
    const char* property;
    const char* value;
    const char* why;
};
const QList<SwitchedDefault>& switchedDefaults();

// Writes `<folder>/<name>.vbproj`, an SDK-style project that builds what `project` asks.
bool writeMirror(const QString& folder, const QString& name, const VbProject& project, QString* error);

// Writes a solution file holding the given mirror projects (paths of .vbproj files).
bool writeSolution(const QString& path, const QStringList& projects, QString* error);

// What one build said.
struct BuildResult {
    bool ran = false; // the SDK started and ended within the time limit
    int exitCode = -1;
    QString failure;      // why it did not run, or ended without its messages
    QStringList errors;   // distinct error lines
    QStringList warnings; // distinct warning lines
    QString output;       // everything it printed
    double seconds = 0;
};

// The `dotnet` program on PATH, or an empty text.
QString dotnetProgram();

// Whether a test fails, instead of skipping, without the SDK (QUILLMERE_COMPILE_REQUIRED=1,
// as CI sets it).
bool compileRequired();

// A fresh temporary folder for one group of builds; with QUILLMERE_COMPILE_KEEP=1 it stays
// for a look at what failed, and its path is told.
std::unique_ptr<QTemporaryDir> groupFolder();

// What one run of `dotnet` did.
struct DotnetRun {
    bool ran = false; // it started and ended within the time limit
    int exitCode = -1;
    QString failure; // why it did not run or end
    QString output;  // everything it printed
    double seconds = 0;
};

// Runs `dotnet arguments` in `folder`, without node reuse or a compiler server and in a
// process group of its own that ends with it; killed with all its children after
// `timeoutMs`. `environment` adds to the process's own.
DotnetRun runDotnet(const QStringList& arguments, const QString& folder, int timeoutMs,
                    const QList<QPair<QString, QString>>& environment = {});

// One `dotnet build` of `solution`, without node reuse or a compiler server, so that no
// process outlives it; killed with all its children after `timeoutMs`.
BuildResult build(const QString& solution, int timeoutMs);

// The code of a compiler message line ("BC42104"), or the line when it has none.
QString messageCode(const QString& line);

} // namespace vbbuild
