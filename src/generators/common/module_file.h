#pragma once
// emit_line: the one way a generator writes. The line goes to the open file, then CR LF
// and the line are appended to the file's preview, which yields (the page previews do not).

#include "generators/common/run_context.h"
#include "generators/common/template.h"
#include "platform/text_file.h"

#include <QStringList>

namespace generators
{

enum class IdentifierRule;

class ModuleFile
{
public:
    // `preview` is the index of the preview box that echoes the lines, or kNoPreview.
    ModuleFile(RunContext& ctx, int preview);
    ~ModuleFile();

    // Opens for output or appending. A file that cannot be opened is recorded as a
    // problem of the run; its lines still reach the preview.
    bool open(const QString& path, platform::OpenMode mode);
    // Shows the file's preview and yields, then opens pn + gnn(preview): each module file
    // of the data layer is echoed in the preview of the same index.
    bool openModule(platform::OpenMode mode);
    void emit_line(const QString& line);
    void emitLines(const QStringList& lines);
    void close();
    bool isOpen() const { return writer_.isOpen(); }
    // The file holds VB.NET code: a data-layer module or a page's code-behind.
    bool writesVbNet() const { return previewShowsVbNet(preview_); }
    // How names become identifiers in the file's language, and the run's SQL names.
    IdentifierRule identifierRule() const;
    const SqlNames& sqlNames() const { return ctx_.sqlNames(); }
    const TableIdentifiers& tableIdentifiers() const { return ctx_.tableIdentifiers(); }
    // The run's naming decisions (see run_names.h).
    RunNames& names() const { return ctx_.names(); }
    // The member names of the columns of the file's one table that are told apart (see
    // toldApartColumns): a <column> its lines name without a member of its own takes it.
    void setColumnMembers(QHash<QString, QString> members) { columnMembers_ = std::move(members); }
    const QHash<QString, QString>& columnMembers() const { return columnMembers_; }
    // Records a problem of the file's run.
    void problem(const QString& text) { ctx_.problem(text); }

private:
    RunContext& ctx_;
    int preview_;
    platform::TextFileWriter writer_;
    bool writeFailed_ = false;
    QHash<QString, QString> columnMembers_;
};

} // namespace generators
