// Reads of a large Access table against mdb-export, the floor for reading it whole, measured
// in the same run: the first screen of the open table, the record count, a sort, a value
// filter, a range search and the spreadsheet export, each through the cursors the browser
// uses. Named by its path (a table of a million rows: ../shared/data/access/large's
// wide1000000.mdb, unpacked outside the tree):
//
//     bench_access_wide /tmp/wide1000000.mdb [table] [sort column] [filter column] [value]
//
// For each: the seconds to the first screen (500 rows), the seconds to the last row and the
// ratio of that to mdb-export's time just before; the export beside the workbook's writing
// alone (of rows made at no cost); then the peak memory of the program and of its readers.

#include "browser/grid_export.h"
#include "platform/ado/row_cursor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

using namespace platform::ado;

namespace
{

double exportSeconds(const QString& path, const QString& table)
{
    QElapsedTimer clock;
    clock.start();
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.start(QStringLiteral("mdb-export"), {path, table});
    if (!tool.waitForFinished(-1) || tool.exitCode() != 0)
        return -1;
    return double(clock.elapsed()) / 1000.0;
}

long peakMegabytes(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss / 1024;
}

struct Timing {
    double firstScreen = -1, whole = -1;
    qint64 rows = 0;
};

Timing readAll(Connection& db, const TableQuery& query)
{
    const QString sql = query.sql();
    Timing t;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<RowCursor> cursor;
    Status status = db.openCursor(query, &cursor);
    if (!status.ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(status.message));
        return t;
    }
    while (status.ok && !cursor->atEnd()) {
        QList<QStringList> rows;
        status = cursor->fetch(500, &rows);
        t.rows += rows.size();
        if (t.firstScreen < 0)
            t.firstScreen = double(clock.elapsed()) / 1000.0;
    }
    t.whole = double(clock.elapsed()) / 1000.0;
    if (!status.ok)
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(status.message));
    return t;
}

// Rows of the shape of the large sample's table, made here at no cost: exporting them measures
// the writing of the workbook alone.
class MadeRows : public RowCursor::RowSource
{
public:
    MadeRows(qint64 rows, int columns) : rows_(rows), columns_(columns) {}
    Status fetch(int count, QList<QStringList>* rows, bool* end) override
    {
        for (int i = 0; i < count && next_ < rows_; ++i, ++next_) {
            QStringList row;
            row.reserve(columns_);
            row.append(QString::number(next_ + 1));
            for (int c = 1; c < columns_; ++c)
                row.append(c % 2 ? QString::number(next_ + 1 + c)
                                 : QString::number(double(next_ + 1) * 0.5 + c));
            rows->append(std::move(row));
        }
        *end = next_ >= rows_;
        return {};
    }

private:
    qint64 rows_, next_ = 0;
    int columns_;
};

double exportTime(std::unique_ptr<RowCursor> rows, const QString& sheet, QString* failure)
{
    QTemporaryDir folder;
    QElapsedTimer clock;
    clock.start();
    browser::ExportProblem problem;
    const auto outcome = browser::exportRows(
        rows.get(), sheet, folder.path(), [](const QString&) { return true; }, nullptr, &problem);
    if (outcome != browser::ExportOutcome::Shown)
        *failure = problem.reason;
    return double(clock.elapsed()) / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s FILE.mdb [table] [sort column] [filter column] [value]\n", argv[0]);
        return 2;
    }
    const QString path = args[1], table = args.value(2, "Wide"), sortBy = args.value(3, "C1"),
                  filterBy = args.value(4, "C2"), value = args.value(5, "500002");
    const double floorBefore = exportSeconds(path, table);
    Connection db;
    QElapsedTimer clock;
    clock.start();
    const Status opened = db.open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path);
    if (!opened.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.message));
        return 1;
    }
    std::printf("connect                      %7.2f s\n", double(clock.elapsed()) / 1000.0);
    // The browser's queries, as it makes them.
    const auto name = [](const QString& name) { return SqlName(name, "[" + name + "]"); };
    TableQuery from;
    from.table = name(table);
    TableQuery sorted = from, filtered = from, ranged = from;
    sorted.order = TableQuery::Order{name(sortBy), true};
    filtered.filter = TableQuery::Filter{name(filterBy), false, value};
    ranged.range = TableQuery::Range{name(filterBy), RangeKind::Number, "1000", "200000"};
    const std::pair<const char*, TableQuery> actions[] = {
        {"open", from},
        {"sort, descending", sorted},
        {"filter, equal", filtered},
        {"range search", ranged},
    };
    // Each read is set against mdb-export run just before it: a busy machine slows both alike.
    double floor = floorBefore, wholeRead = 0;
    for (const auto& [action, query] : actions) {
        if (wholeRead > 0)
            floor = exportSeconds(path, table);
        const Timing t = readAll(db, query);
        if (wholeRead == 0)
            wholeRead = t.whole;
        std::printf("%-28s first screen %6.2f s, whole %6.2f s (%lld rows), %.2f x mdb-export\n", action,
                    t.firstScreen, t.whole, qlonglong(t.rows), t.whole / floor);
        std::fflush(stdout);
    }
    // The grid's far read: the last rows, from their place.
    clock.restart();
    std::unique_ptr<RowCursor> last;
    QList<QStringList> lastRows;
    if (db.openCursorAt(from, 999500, 500, &last).ok)
        (void)last->fetch(500, &lastRows);
    std::printf("%-28s %6.2f s (%lld rows)\n", "the last 500 rows", double(clock.elapsed()) / 1000.0,
                qlonglong(lastRows.size()));
    floor = exportSeconds(path, table);
    clock.restart();
    qint64 count = 0;
    const Status counted = db.countRows(from, &count);
    const double countTime = double(clock.elapsed()) / 1000.0;
    std::printf("%-28s %6.2f s (%lld rows%s), %.2f x mdb-export\n", "record count", countTime,
                qlonglong(count), counted.ok ? "" : ", failed", countTime / floor);
    std::unique_ptr<RowCursor> rows;
    QString failure;
    double exported = -1;
    if (db.openCursor(from, &rows).ok)
        exported = exportTime(std::move(rows), table, &failure);
    QList<Field> fields;
    for (int c = 0; c < 40; ++c)
        fields.append({QStringLiteral("C%1").arg(c), c % 2 ? adInteger : adDouble});
    const double writing =
        exportTime(RowCursor::fromSource(std::make_unique<MadeRows>(count, 40), fields), table, &failure);
    std::printf("%-28s %6.2f s; the workbook's writing alone %.2f s, reading and writing %.2f s%s\n",
                "export", exported, writing, wholeRead + writing,
                qPrintable(failure.isEmpty() ? "" : " failed: " + failure));
    const double floorAfter = exportSeconds(path, table);
    std::printf(
        "mdb-export                   %6.2f s first, %6.2f s last (each ratio is to a run just before)\n",
        floorBefore, floorAfter);
    std::printf("peak memory                  program %ld MB, readers %ld MB\n", peakMegabytes(RUSAGE_SELF),
                peakMegabytes(RUSAGE_CHILDREN));
    return 0;
}
