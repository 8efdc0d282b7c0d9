/*
 * Writes one generated file in Windows-1252, through the run's staged output when there is one,
 * and echoes each line in the preview box of its index. A write or close failure is recorded once
 * per opened file and spoils the staged copy, so the earlier file stays in place. Opening closes
 * the previous file first, then clears the failure flag for the new one.
 */
#include "generators/common/module_file.h"

#include "generators/common/line_table.h"

#include <QDir>

namespace generators
{

ModuleFile::ModuleFile(RunContext& ctx, int preview) : ctx_(ctx), preview_(preview) {}

ModuleFile::~ModuleFile()
{
    close();
}

IdentifierRule ModuleFile::identifierRule() const
{
    switch (preview_) {
    case kPreviewDataAccess:
    case kPreviewDataManager:
    case kPreviewDataClasses:
    case kPreviewAspxVb:
        return IdentifierRule::vbNet;
    case kPreviewAspx:
        return IdentifierRule::vbMarkup;
    case kPreviewVb6:
        return IdentifierRule::vb6;
    case kPreviewOracle:
        return IdentifierRule::oracle;
    default:
        return IdentifierRule::asWritten;
    }
}

bool ModuleFile::open(const QString& path, platform::OpenMode mode)
{
    // Closing first reports a failure of the file still open, before the flag is reset.
    close();
    writeFailed_ = false;
    const bool opened = ctx_.output
                            ? ctx_.output->open(writer_, path, mode, platform::TextEncoding::Windows1252)
                            : writer_.open(path, mode, platform::TextEncoding::Windows1252);
    if (!opened) {
        ctx_.problem(QStringLiteral("%1: cannot be opened (%2)")
                         .arg(QDir::toNativeSeparators(path), writer_.errorString()));
        return false;
    }
    return true;
}

bool ModuleFile::openModule(platform::OpenMode mode)
{
    ctx_.host.showPreview(preview_);
    ctx_.host.yield();
    return open(ctx_.in.pn + ctx_.in.gnn[preview_], mode);
}

void ModuleFile::emit_line(const QString& line)
{
    // Only the first failed line of a file is reported; later ones fail without a word. The line
    // still reaches the preview when no file is open.
    if (writer_.isOpen() && !writer_.writeLine(line) && !writeFailed_) {
        writeFailed_ = true;
        // A file cut short is not put in place: the earlier one stays whole.
        if (ctx_.output)
            ctx_.output->spoil(writer_.path());
        ctx_.problem(QStringLiteral("%1: cannot be written (%2)").arg(writer_.path(), writer_.errorString()));
    }
    if (preview_ != kNoPreview) {
        ctx_.host.appendPreviewLine(preview_, line);
        if (previewYields(preview_))
            ctx_.host.yield();
    }
}

void ModuleFile::emitLines(const QStringList& lines)
{
    for (const QString& line : lines)
        emit_line(line);
}

void ModuleFile::close()
{
    if (!writer_.isOpen())
        return;
    // The path is read before closing, so the problem line and spoil name the file just closed.
    const QString path = writer_.path();
    // A close failure after an already reported write failure adds no second problem.
    if (!writer_.close() && !writeFailed_) {
        writeFailed_ = true;
        if (ctx_.output)
            ctx_.output->spoil(path);
        ctx_.problem(QStringLiteral("%1: cannot be written (%2)").arg(path, writer_.errorString()));
    }
}

} // namespace generators
