/*
 * Checks the line-table engine that every generator writes its text through. `allLineTables`
 * gathers the tables of all modules, so that each template is tested to use only the tags and
 * placeholders it declares. `kSample` drives the checks of row sets, tag negation and nesting, and
 * of when a fetched row set is read. The remaining tests cover several things: undeclared names
 * become problems of the run through a `ModuleFile`; `expandLineTable` must give the same text as
 * `expand()`; its cache must notice text changed in place; and VB keywords are bracketed only
 * under `NameSyntax::vbNet`, which the VB.NET previews choose.
 */
#include "generators/classmodule/class_module_writers.h"
#include "generators/common/dal_command.h"
#include "generators/common/dal_reader.h"
#include "generators/common/line_table.h"
#include "generators/dataclasses/data_class_properties.h"
#include "generators/dataclasses/data_class_relations.h"
#include "generators/dataclasses/data_classes_writer.h"
#include "generators/dataclasses/join_classes_writer.h"
#include "generators/dataclasses/join_managers_writer.h"
#include "generators/dataclasses/join_readers_writer.h"
#include "generators/dataclasses/web_config_writer.h"
#include "generators/oracle/package_access_writer.h"
#include "generators/oracle/package_body_writer.h"
#include "generators/oracle/package_header_writer.h"
#include "generators/vbnet/data_access_writer.h"
#include "generators/vbnet/data_manager_writer.h"
#include "generators/web/edit_page_code_handlers.h"
#include "generators/web/edit_page_code_setup.h"
#include "generators/web/edit_page_markup.h"
#include "generators/web/solution_templates.h"
#include "support/recording_host.h"
#include "support/scripted_catalogue.h"

#include <QTest>

using namespace generators;

// QTest data columns and QFETCH need a registered metatype, so the pointer type is declared here
// before any column holds it.
Q_DECLARE_METATYPE(const generators::LineTable*)

namespace
{

// Every line table of every generator module.
QList<const LineTable*> allLineTables()
{
    // Each writer module returns its own list, and they are joined in the order listed. A table
    // whose module is left out of this list is never checked by templatesNameOnlyWhatTheyDeclare.
    QList<const LineTable*> tables;
    for (const auto& writerTables : {dalCommandLineTables(),
                                     dalReaderLineTables(),
                                     vbnet::dataAccessLineTables(),
                                     vbnet::dataManagerLineTables(),
                                     dataclasses::dataClassLineTables(),
                                     dataclasses::propertyLineTables(),
                                     dataclasses::relationLineTables(),
                                     dataclasses::webConfigLineTables(),
                                     dataclasses::joinClassLineTables(),
                                     dataclasses::joinManagerLineTables(),
                                     dataclasses::joinReaderLineTables(),
                                     oracle::packageAccessLineTables(),
                                     oracle::packageSpecLineTables(),
                                     oracle::packageBodyLineTables(),
                                     classmodule::headerLineTables(),
                                     classmodule::privateProcedureLineTables(),
                                     classmodule::finderLineTables(),
                                     classmodule::statementLineTables(),
                                     web::markupLineTables(),
                                     web::codeSetupLineTables(),
                                     web::codeHandlerLineTables(),
                                     web::templates::solutionLineTables()})
        tables += writerTables;
    return tables;
}

// The sample declares the placeholders table, column and comma, and the row sets column, ps and
// key. Trace with ps false, columns A and B, and key empty: "GetT"; then the [column] line once
// per row, giving "  A," and "  B"; the [ps] lines are dropped; [!ps] gives "  no rowid"; and
// [!key] gives "  no key". The expected lists begin with "GetT", so the break after the opening
// delimiter makes no line.
const LineTable kSample{u"sample", {u"table", u"column", u"comma"}, {u"column", u"ps", u"key"}, uR"(
Get<table>
[column]  <column><comma>
[ps]  rowid
[!ps]  no rowid
[ps][column]  ps <column>
[!key]  no key
)"};

} // namespace

class LineTablesTest : public QObject
{
    Q_OBJECT
private slots:
    // Every template of every module names only the tags and placeholders declared with it.
    void templatesNameOnlyWhatTheyDeclare_data()
    {
        // Each table becomes one data row named by its id. A repeated id fails in the data
        // function itself, before any row runs.
        QTest::addColumn<const LineTable*>("table");
        QSet<QString> ids;
        for (const LineTable* table : allLineTables()) {
            const QString id = table->id.toString();
            QVERIFY2(!ids.contains(id), qPrintable(id + " names two tables"));
            ids.insert(id);
            QTest::newRow(qPrintable(id)) << table;
        }
    }
    void templatesNameOnlyWhatTheyDeclare()
    {
        QFETCH(const LineTable*, table);
        // An empty line list would let the loop below pass with nothing checked, so the list is
        // asserted to be non-empty first.
        QVERIFY(!templateLines(table->text).isEmpty());
        // Lines are counted from 1 in the order templateLines returns them; the count only labels
        // the failure messages.
        int number = 0;
        for (const QString& line : templateLines(table->text)) {
            ++number;
            const LineNames names = namesOf(line);
            for (QStringView tag : names.tags) {
                // A negated tag such as [!ps] is declared under its bare name, so the '!' is
                // stripped before the lookup.
                if (tag.startsWith(QLatin1Char('!')))
                    tag = tag.sliced(1);
                QVERIFY2(
                    table->rowSets.contains(tag),
                    qPrintable(QStringLiteral("line %1: tag [%2] is not declared").arg(number).arg(tag)));
            }
            for (const QStringView name : names.placeholders)
                QVERIFY2(table->placeholders.contains(name),
                         qPrintable(QStringLiteral("line %1: <%2> is not declared").arg(number).arg(name)));
        }
    }

    void rowSetsWriteTheirLines_data()
    {
        QTest::addColumn<bool>("ps");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("expected");
        // With ps false, neither the [ps] line nor the nested [ps][column] lines are written.
        // withListComma puts the comma after each row but the last, giving "  A," then "  B".
        QTest::newRow("two columns") << false << QStringList{"A", "B"}
                                     << QStringList{"GetT", "  A,", "  B", "  no rowid", "  no key"};
        // With no column rows, the [column] line writes nothing, and the lines around it are still
        // written.
        QTest::newRow("no column") << false << QStringList{} << QStringList{"GetT", "  no rowid", "  no key"};
        // With ps true, "  rowid" is written in place of "  no rowid", and the nested [ps][column]
        // line runs once per column row. That line has no <comma>, so it gives "  ps A" and "  ps
        // B".
        QTest::newRow("condition and nested rows")
            << true << QStringList{"A", "B"}
            << QStringList{"GetT", "  A,", "  B", "  rowid", "  ps A", "  ps B", "  no key"};
    }
    void rowSetsWriteTheirLines()
    {
        QFETCH(bool, ps);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, expected);
        QStringList errors;
        // when(ps) gives a row set that writes its lines only when ps is true. An empty set for
        // key makes the [!key] line write.
        const QStringList lines = expandLineTable(
            kSample, {{"table", "T"}},
            {{"column", withListComma(rowsOf("column", columns))}, {"ps", when(ps)}, {"key", {}}}, errors);
        QCOMPARE(lines, expected);
        QVERIFY(errors.isEmpty());
    }

    // A fetched row set is asked for when its first line is due, and once only.
    void fetchedRowSetIsReadWhenDueAndOnce()
    {
        QStringList events;
        // The fetch lambda logs "fetch", so the event list shows the moment the row set was read
        // against the lines around it.
        const RowSets rows = RowSets{{"ps", when(true)}, {"key", {}}}.addFetched("column", [&] {
            events.append("fetch");
            return rowsOf("column", {"A"});
        });
        // This overload streams each line and each error to callbacks instead of returning a list.
        // comma is bound at table level to "", so "  A" has no comma.
        expandLineTable(
            kSample, {{"table", "T"}, {"comma", ""}}, rows, [&](const QString& line) { events.append(line); },
            [&](const QString& error) { events.append(error); });
        // "fetch" comes after "GetT" and before the first [column] line. It appears once, although
        // both the [column] line and the [ps][column] line use that row set.
        QCOMPARE(events, (QStringList{"GetT", "fetch", "  A", "  rowid", "  ps A", "  no key"}));
    }

    // An undeclared name is an error in every build: the line is left out and the run
    // reports it, while the other lines are written.
    void unknownTagOrPlaceholderIsAProblemOfTheRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        // Problems read "<table id>, line N: ...", with N counting the template's lines from 1;
        // here the bad line is the second of three.
        QTest::newRow("misspelt placeholder") << "a\n<tabel>\nb"
                                              << "sample, line 2: <tabel> has no value";
        QTest::newRow("missing row set") << "a\n[colum]<table>\nb"
                                         << "sample, line 2: [colum] has no row set";
        // The negated tag is reported under its bare name, without the '!'.
        QTest::newRow("negated missing row set") << "a\n[!colum]x\nb"
                                                 << "sample, line 2: [colum] has no row set";
    }
    void unknownTagOrPlaceholderIsAProblemOfTheRun()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        RunInputs in;
        testsupport::ScriptedCatalogue catalogue;
        testsupport::RecordingHost host;
        RunContext ctx(in, catalogue, host);
        // The ModuleFile writes into the data-access preview. A bad line goes into ctx.problems
        // and is left out, so "a" and "b" are still written, each preceded by "\r\n".
        ModuleFile file(ctx, kPreviewDataAccess);
        writeLineTable(file, {u"sample", {}, {}, text}, {{"table", "T"}});
        QCOMPARE(host.previews[kPreviewDataAccess], QStringLiteral("\r\na\r\nb"));
        QCOMPARE(ctx.problems, QStringList{problem});
    }

    // A table writes each untagged line as expand() makes it, brackets that overlap, stray
    // ones and built-ins included, and writes it the same the second time.
    void linesAreWrittenAsExpandMakesThem_data()
    {
        QTest::addColumn<QString>("line");
        // The lines put placeholders against stray, doubled or overlapping angle brackets, against
        // built-ins such as <dq> and <lt>, and against unknown names. The expansion is expected to
        // match expand() line by line whatever it does with them.
        for (const char* line : {"<<table>>", "<table<table>>", "<<dq>>", "<lt>table>", "a > <table> <",
                                 "<table", "x<>y<<>>", "<Table> <table> <system.web>", "<dq><lt><table><dq>",
                                 "<table><table>z", "<a b><table>", "<table> <comma> <column>"})
            QTest::newRow(line) << QString::fromLatin1(line);
    }
    void linesAreWrittenAsExpandMakesThem()
    {
        QFETCH(QString, line);
        // The values themselves hold bracket text. Any difference between the two expansions in
        // how substituted text is treated would therefore change the output.
        const Placeholders values{{"table", "T<dq>"}, {"column", ">c<"}, {"comma", ""}};
        const LineTable table{u"tricky", {}, {}, line};
        // The second pass repeats the same table, so text from a parse made on the first pass must
        // match expand() just as the first did.
        for (int pass = 0; pass < 2; ++pass) {
            QStringList errors;
            QCOMPARE(expandLineTable(table, values, {}, errors), QStringList{expand(line, values)});
            QVERIFY(errors.isEmpty());
        }
    }

    // A table's lines are read once, yet a text changed where it lies is read again.
    void aTextChangedInPlaceIsReadAgain()
    {
        // Index 9 is the 'b', since "a<table>\n" takes indexes 0 to 8.
        QString text = QString::fromLatin1("a<table>\nb<table>");
        const QChar* where = text.constData();
        QStringList errors;
        QCOMPARE(expandLineTable({u"changing", {}, {}, text}, {{"table", "T"}}, {}, errors),
                 (QStringList{"aT", "bT"}));
        text[0] = QLatin1Char('z');
        text[9] = QLatin1Char('y');
        // The buffer is edited in place, so its address does not change. A cache keyed on the
        // address alone would still return "aT" and "bT".
        QCOMPARE(text.constData(), where);
        QCOMPARE(expandLineTable({u"changing", {}, {}, text}, {{"table", "T"}}, {}, errors),
                 (QStringList{"zT", "yT"}));
        QVERIFY(errors.isEmpty());
    }

    // In a VB.NET file a table or column name that is a VB keyword is written in brackets
    // where it makes a word of the code; joined to other text, after a member dot, in a
    // string or a comment, and in every other file, it stays as it is.
    void vbKeywordNamesInBrackets_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("vbNet");
        QTest::addColumn<QString>("asWritten");
        // Each row gives the template line, its expected output under VB.NET syntax, and its
        // expected output under the default syntax.
        const auto row = [](const char* name, const char* line, const char* vbNet, const char* asWritten) {
            QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(vbNet)
                                << QString::fromUtf8(asWritten);
        };
        // Option and Date are bracketed as whole words of VB code. Orders, in a later row, is not
        // a keyword and stays bare.
        row("class", "Public Class <table>", "Public Class [Option]", "Public Class Option");
        row("type and New", "Dim y_<table> As New <table>()", "Dim y_Option As New [Option]()",
            "Dim y_Option As New Option()");
        row("parameter and property", "Public Property <column>(ByVal <column> As <type>)",
            "Public Property [Date](ByVal [Date] As Date)", "Public Property Date(ByVal Date As Date)");
        // After z_ or Get, the name is part of a longer identifier, so it is written unbracketed.
        row("joined to text", "Private z_<column> As String: Get<table>",
            "Private z_Date As String: GetOption", "Private z_Date As String: GetOption");
        row("member after a dot", "z_bool.<column> = True", "z_bool.Date = True", "z_bool.Date = True");
        row("string", "cmd.CommandText = \"select <column> from <table>\" & x",
            "cmd.CommandText = \"select Date from Option\" & x",
            "cmd.CommandText = \"select Date from Option\" & x");
        row("after a string", "x = \"a\" & <column>", "x = \"a\" & [Date]", "x = \"a\" & Date");
        // <dq> expands to a double quote, so the first <column> lands inside a string literal and
        // stays bare. The one after & is code and is bracketed.
        row("string of <dq>", "<dq><column><dq> & <column>", "\"Date\" & [Date]", "\"Date\" & Date");
        row("comment", "x = 1 ' the <table> <column>", "x = 1 ' the Option Date", "x = 1 ' the Option Date");
        row("not a keyword", "Public Class <parent>", "Public Class Orders", "Public Class Orders");
        row("two placeholders joined", "Public Class <table><column>", "Public Class OptionDate",
            "Public Class OptionDate");
    }
    void vbKeywordNamesInBrackets()
    {
        QFETCH(QString, line);
        QFETCH(QString, vbNet);
        QFETCH(QString, asWritten);
        const Placeholders values{
            {"table", "Option"}, {"column", "Date"}, {"type", "Date"}, {"parent", "Orders"}};
        const LineTable table{u"keywords", {}, {}, line};
        QStringList errors;
        // The same table is expanded twice with one errors list: first with VB.NET syntax, then
        // with the default. Neither pass may add an error.
        QCOMPARE(expandLineTable(table, values, {}, errors, NameSyntax::vbNet), QStringList{vbNet});
        QCOMPARE(expandLineTable(table, values, {}, errors), QStringList{asWritten});
        QVERIFY(errors.isEmpty());
    }

    // The files of VB.NET code write names in its syntax, the others as they are.
    void vbNetFilesEscapeKeywords_data()
    {
        // The preview is held as an int because ModuleFile takes the number. The four VB.NET
        // previews bracket Step; the Oracle package, the class module and the page write it bare.
        QTest::addColumn<int>("preview");
        QTest::addColumn<QString>("written");
        QTest::newRow("data access") << int(kPreviewDataAccess) << "Dim x As [Step]";
        QTest::newRow("data manager") << int(kPreviewDataManager) << "Dim x As [Step]";
        QTest::newRow("data classes") << int(kPreviewDataClasses) << "Dim x As [Step]";
        QTest::newRow("code-behind") << int(kPreviewAspxVb) << "Dim x As [Step]";
        QTest::newRow("Oracle package") << int(kPreviewOracle) << "Dim x As Step";
        QTest::newRow("class module") << int(kPreviewVb6) << "Dim x As Step";
        QTest::newRow("page") << int(kPreviewAspx) << "Dim x As Step";
    }
    void vbNetFilesEscapeKeywords()
    {
        QFETCH(int, preview);
        QFETCH(QString, written);
        RunInputs in;
        testsupport::ScriptedCatalogue catalogue;
        testsupport::RecordingHost host;
        RunContext ctx(in, catalogue, host);
        ModuleFile file(ctx, preview);
        // No syntax is passed here, so the bracketing can only come from the preview the
        // ModuleFile was opened on.
        writeLineTable(file, {u"sample", {}, {}, u"Dim x As <table>"}, {{"table", "Step"}});
        QCOMPARE(host.previews[preview], QStringLiteral("\r\n") + written);
    }

    void markupAndCommentsStayLiteral()
    {
        QStringList errors;
        // <lt> gives '<' and <dq> gives a double quote. <Table> and <system.web> are written as
        // they stand, and since errors stays empty they are not reported even with no placeholders
        // bound.
        const QStringList lines = expandLineTable(
            {u"markup", {}, {}, u"<lt>title><Table> <system.web> <dq>x<dq></title>"}, {}, {}, errors);
        QCOMPARE(lines, QStringList{"<title><Table> <system.web> \"x\"</title>"});
        QVERIFY(errors.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LineTablesTest)
#include "test_line_tables.moc"
