/*
 * Turns a generated VB.NET project into something `dotnet build` can compile, then gathers what
 * the compiler reports. readVbProject parses the project XML into a VbProject. writeMirror writes
 * an SDK-style .vbproj from it and adds the switchedDefaults properties. writeSolution groups such
 * mirrors into one .sln. build runs dotnet through runDotnet and sorts its output lines into
 * distinct errors and warnings, and messageCode takes the code out of one such line.
 */
#include "vb_build.h"

#include "platform/text_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>
#include <QXmlStreamReader>

#include <csignal>
#include <unistd.h>

namespace vbbuild
{

namespace
{

QString attribute(const QXmlStreamReader& xml, const char* name)
{
    // An absent attribute gives an empty string, which writeMirror then treats as unset and leaves
    // out.
    return xml.attributes().value(QLatin1String(name)).toString();
}

// A path as an MSBuild item: the characters MSBuild reads as its own are escaped.
QString itemPath(const QString& path)
{
    // Each of % ; $ @ ' * ? becomes % followed by two lowercase hex digits, then the whole path is
    // XML-escaped. Each character is visited once, so % is not escaped twice. For example, "a;b&c"
    // gives "a%3bb&amp;c".
    QString escaped;
    for (const QChar c : path) {
        if (QStringLiteral("%;$@'*?").contains(c))
            escaped += QStringLiteral("%%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped.toHtmlEscaped();
}

bool writeUtf8(const QString& path, const QString& text, QString* error)
{
    QFile file(path);
    // A failed open or a failed write both set the error to the path and Qt's reason. Any earlier
    // file is truncated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace

std::optional<VbProject> readVbProject(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    // Relative paths from the project are joined onto this folder, which ends in a slash.
    const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    VbProject project;
    // The whole file is decoded as Windows-1252 first, and the reader gets that text rather than
    // bytes.
    QXmlStreamReader xml(platform::fromWindows1252(file.readAll()));
    while (!xml.atEnd()) {
        // Only start elements are looked at and their nesting is not checked, so a Reference or
        // File anywhere in the document is taken.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        // A later Settings element overwrites the values of an earlier one.
        if (element == u"Settings") {
            project.assemblyName = attribute(xml, "AssemblyName");
            project.rootNamespace = attribute(xml, "RootNamespace");
            project.outputType = attribute(xml, "OutputType");
            project.optionStrict = attribute(xml, "OptionStrict");
            project.optionExplicit = attribute(xml, "OptionExplicit");
            project.optionCompare = attribute(xml, "OptionCompare");
        } else if (element == u"Reference") {
            project.references.append(attribute(xml, "AssemblyName"));
        } else if (element == u"Import") {
            project.imports.append(attribute(xml, "Namespace"));
        } else if (element == u"File") {
            // Backslashes become slashes before the join. For example, RelPath "Src\Main.vb" in
            // /p/ gives /p/Src/Main.vb.
            const QString relative = attribute(xml, "RelPath").replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QString action = attribute(xml, "BuildAction");
            // A File with any other BuildAction, or none at all, is dropped.
            if (action == u"Compile")
                project.compile.append(folder + relative);
            else if (action == u"EmbeddedResource")
                project.resources.append({folder + relative, attribute(xml, "DependentUpon")});
        }
    }
    // atEnd also turns true on a parse error, so the error is checked after the loop and reported
    // with its line.
    if (xml.hasError()) {
        *error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    // A file that parsed but has no Settings AssemblyName is still refused.
    if (project.assemblyName.isEmpty()) {
        *error = path + QStringLiteral(": no Settings element with an AssemblyName");
        return std::nullopt;
    }
    return project;
}

const QList<SwitchedDefault>& switchedDefaults()
{
    // Built once, on the first call, and returned by reference, so the reference stays valid for
    // the whole program.
    static const QList<SwitchedDefault> defaults = {
        {"OptionInfer", "Off", "the project's compiler had no Option Infer; it reads Off when unset"},
        {"Deterministic", "false",
         "deterministic builds refuse the wildcard version 1.0.* of AssemblyInfo.vb"},
        {"GenerateAssemblyInfo", "false", "AssemblyInfo.vb declares the assembly attributes itself"},
        {"EnableDefaultItems", "false", "the project lists its files; no folder globs"},
        {"DisableImplicitFrameworkReferences", "true", "the project lists its references"},
        {"CodePage", "1252",
         "the files are Windows-1252 text, read with the ANSI code page of the "
         "systems they are written for"},
    };
    return defaults;
}

bool writeMirror(const QString& folder, const QString& name, const VbProject& project, QString* error)
{
    QString text = QStringLiteral("<Project Sdk=\"Microsoft.NET.Sdk\">\n  <PropertyGroup>\n"
                                  "    <TargetFramework>net48</TargetFramework>\n");
    const auto property = [&text](const QString& key, const QString& value) {
        // Empty values are left out, so a project without, say, OptionCompare gets the SDK's
        // default for it.
        if (!value.isEmpty())
            text += QStringLiteral("    <%1>%2</%1>\n").arg(key, value.toHtmlEscaped());
    };
    property(QStringLiteral("AssemblyName"), project.assemblyName);
    property(QStringLiteral("RootNamespace"), project.rootNamespace);
    property(QStringLiteral("OutputType"), project.outputType);
    property(QStringLiteral("OptionStrict"), project.optionStrict);
    property(QStringLiteral("OptionExplicit"), project.optionExplicit);
    property(QStringLiteral("OptionCompare"), project.optionCompare);
    // Every value in the list is non-empty, so each switched default is written after the
    // project's own settings.
    for (const SwitchedDefault& off : switchedDefaults())
        property(QString::fromLatin1(off.property), QString::fromLatin1(off.value));
    // The reference assemblies come as a package, which lets the net48 target build without that
    // framework installed.
    text +=
        QStringLiteral("  </PropertyGroup>\n  <ItemGroup>\n"
                       "    <PackageReference Include=\"Microsoft.NETFramework.ReferenceAssemblies.net48\" "
                       "Version=\"1.0.3\" PrivateAssets=\"all\" />\n");
    // The SDK's own project-level imports go; the project's come in their place.
    text += QStringLiteral("    <Import Remove=\"@(Import)\" />\n");
    // The project's imports replace the SDK's, since the line just above removes the SDK's own.
    for (const QString& import : project.imports)
        text += QStringLiteral("    <Import Include=\"%1\" />\n").arg(import.toHtmlEscaped());
    for (const QString& reference : project.references)
        text += QStringLiteral("    <Reference Include=\"%1\" />\n").arg(reference.toHtmlEscaped());
    for (const QString& file : project.compile)
        text += QStringLiteral("    <Compile Include=\"%1\" />\n").arg(itemPath(file));
    for (const VbProject::Resource& resource : project.resources) {
        text += QStringLiteral("    <EmbeddedResource Include=\"%1\"").arg(itemPath(resource.path));
        if (!resource.dependentUpon.isEmpty())
            text += QStringLiteral(" DependentUpon=\"%1\"").arg(itemPath(resource.dependentUpon));
        text += QStringLiteral(" />\n");
    }
    text += QStringLiteral("  </ItemGroup>\n</Project>\n");
    // Creating the folder succeeds if it already exists. A failure here stops before anything is
    // written.
    if (!QDir().mkpath(folder)) {
        *error = folder + QStringLiteral(": cannot be made");
        return false;
    }
    return writeUtf8(folder + QLatin1Char('/') + name + QStringLiteral(".vbproj"), text, error);
}

bool writeSolution(const QString& path, const QStringList& projects, QString* error)
{
    // Projects are written relative to the solution's folder with backslashes. For example,
    // /g/all.sln with /g/a/A.vbproj gives "a\A.vbproj" and the name "A".
    const QString base = QFileInfo(path).absolutePath();
    QString text = QStringLiteral("Microsoft Visual Studio Solution File, Format Version 12.00\n");
    QStringList guids;
    for (const QString& project : projects) {
        // Each call gives each project a new upper-case GUID in braces. The same list is walked
        // below, so both loops stay in project order.
        const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        guids << guid;
        text +=
            QStringLiteral("Project(\"{778DAE3C-4631-46EA-AA77-85C1314464D9}\") = \"%1\", \"%2\", \"%3\"\n"
                           "EndProject\n")
                .arg(QFileInfo(project).completeBaseName(),
                     QDir(base).relativeFilePath(project).replace(QLatin1Char('/'), QLatin1Char('\\')), guid);
    }
    // Only Debug|Any CPU is declared, and every project is both active and built in it.
    text += QStringLiteral("Global\n\tGlobalSection(SolutionConfigurationPlatforms) = preSolution\n"
                           "\t\tDebug|Any CPU = Debug|Any CPU\n\tEndGlobalSection\n"
                           "\tGlobalSection(ProjectConfigurationPlatforms) = postSolution\n");
    for (const QString& guid : guids) {
        text += QStringLiteral("\t\t%1.Debug|Any CPU.ActiveCfg = Debug|Any CPU\n"
                               "\t\t%1.Debug|Any CPU.Build.0 = Debug|Any CPU\n")
                    .arg(guid);
    }
    text += QStringLiteral("\tEndGlobalSection\nEndGlobal\n");
    return writeUtf8(path, text, error);
}

QString dotnetProgram()
{
    // Empty when no dotnet executable is found on PATH.
    return QStandardPaths::findExecutable(QStringLiteral("dotnet"));
}

bool compileRequired()
{
    // Only the value 1 counts. Unset, 0 or non-numeric text all give 0 here, which means false.
    return qEnvironmentVariableIntValue("QUILLMERE_COMPILE_REQUIRED") == 1;
}

std::unique_ptr<QTemporaryDir> groupFolder()
{
    auto dir = std::make_unique<QTemporaryDir>();
    if (dir->isValid() && qEnvironmentVariableIntValue("QUILLMERE_COMPILE_KEEP") == 1) {
        dir->setAutoRemove(false);
        qInfo().noquote() << "kept in" << dir->path();
    }
    return dir;
}

DotnetRun runDotnet(const QStringList& arguments, const QString& folder, int timeoutMs,
                    const QList<QPair<QString, QString>>& environment)
{
    DotnetRun run;
    const QString dotnet = dotnetProgram();
    // Without dotnet, ran stays false and exitCode stays -1.
    if (dotnet.isEmpty()) {
        run.failure = QStringLiteral("no dotnet on PATH");
        return run;
    }
    QProcess process;
    // Starts from this process's environment. Telemetry, banners, first-run setup, the MSBuild
    // server, node reuse and the shared compiler are turned off, and the caller's pairs are
    // inserted last, so they override these.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DOTNET_CLI_TELEMETRY_OPTOUT"), QStringLiteral("1"));
    env.insert(QStringLiteral("DOTNET_NOLOGO"), QStringLiteral("1"));
    env.insert(QStringLiteral("DOTNET_SKIP_FIRST_TIME_EXPERIENCE"), QStringLiteral("1"));
    env.insert(QStringLiteral("DOTNET_CLI_USE_MSBUILD_SERVER"), QStringLiteral("0"));
    env.insert(QStringLiteral("MSBUILDDISABLENODEREUSE"), QStringLiteral("1"));
    env.insert(QStringLiteral("UseSharedCompilation"), QStringLiteral("false"));
    for (const auto& [name, value] : environment)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Its own process group, so that whatever it starts ends with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(dotnet, arguments);
    QElapsedTimer clock;
    clock.start();
    if (!process.waitForStarted()) {
        run.failure = dotnet + QStringLiteral(" did not start: ") + process.errorString();
        return run;
    }
    // setpgid(0, 0) made the child the leader of its own group, so its pid is also the group id
    // that kill aims at.
    const qint64 group = process.processId();
    const bool ended = process.waitForFinished(timeoutMs);
    ::kill(-pid_t(group), SIGKILL);
    if (!ended) {
        // After a timeout, the killed process gets up to 5 s to be reaped before its output is
        // read.
        process.waitForFinished(5000);
        run.failure =
            QStringLiteral("dotnet %1 did not end within %2 s").arg(arguments.value(0)).arg(timeoutMs / 1000);
    }
    run.seconds = double(clock.elapsed()) / 1000.0;
    run.output = QString::fromUtf8(process.readAll());
    run.ran = ended;
    // The exit code is read even after a timeout, while ran stays false.
    run.exitCode = process.exitCode();
    return run;
}

BuildResult build(const QString& solution, int timeoutMs)
{
    const DotnetRun run =
        runDotnet({QStringLiteral("build"), solution, QStringLiteral("-nodeReuse:false"),
                   QStringLiteral("-p:UseSharedCompilation=false"), QStringLiteral("-nologo"),
                   QStringLiteral("-v:minimal"), QStringLiteral("-clp:NoSummary")},
                  QFileInfo(solution).absolutePath(), timeoutMs);
    BuildResult result;
    result.ran = run.ran;
    result.exitCode = run.exitCode;
    result.failure = run.failure;
    result.output = run.output;
    result.seconds = run.seconds;
    // A line counts as an error when ": error CODE:" appears in it, as in "x.vb(3,5): error
    // BC30451: ...". The patterns are static, so each is compiled once.
    static const QRegularExpression error(QStringLiteral(R"(:\s+error\s+\w+:)"));
    static const QRegularExpression warning(QStringLiteral(R"(:\s+warning\s+\w+:)"));
    // Lines are trimmed before they are compared, so repeats that differ only in indentation are
    // kept once. A line matching both patterns counts only as an error.
    for (const QString& line : result.output.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.contains(error) && !result.errors.contains(trimmed))
            result.errors.append(trimmed);
        else if (trimmed.contains(warning) && !result.warnings.contains(trimmed))
            result.warnings.append(trimmed);
    }
    // A nonzero exit with no error line still leaves a failure text, so a caller that looks only
    // at errors does not miss the failed build.
    if (result.ran && result.exitCode != 0 && result.errors.isEmpty())
        result.failure = QStringLiteral("dotnet build failed without an error line");
    return result;
}

QString messageCode(const QString& line)
{
    // For example, "a.vb(1,1): warning BC42104: ..." gives BC42104. A line without a code comes
    // back whole.
    static const QRegularExpression code(QStringLiteral(R"(:\s+(?:error|warning)\s+(\w+):)"));
    const QRegularExpressionMatch match = code.match(line);
    return match.hasMatch() ? match.captured(1) : line;
}

} // namespace vbbuild
