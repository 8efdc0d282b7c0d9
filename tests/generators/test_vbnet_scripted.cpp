// The data access and data manager modules through a scripted catalogue: the cases no
// real database gives (Oracle-only SQL words, a key rowset that cannot be read).

#include "generators/vbnet/generation_run.h"
#include "support/golden.h"
#include "support/recording_host.h"
#include "support/scripted_catalogue.h"

#include <QTemporaryDir>
#include <QTest>

using namespace generators;
using namespace platform::ado;

namespace
{

// A catalogue whose key rowset of one table cannot be read.
class FailingKeyCatalogue : public testsupport::ScriptedCatalogue
{
public:
    QString failingTable;
    KeyColumns primaryKey(const QString& table, const QString& schema) override
    {
        KeyColumns result = ScriptedCatalogue::primaryKey(table, schema);
        if (table == failingTable) {
            result.ok = false;
            result.error = QStringLiteral("scripted failure");
            result.columns.clear();
        }
        return result;
    }
};

RunInputs oracleInputs(const QString& folder)
{
    RunInputs in;
    in.pn = folder + QLatin1Char('/');
    in.dbn = QStringLiteral("HR_");
    in.gn = {true, true, false};
    in.gnn = {QStringLiteral("HR_Access.vb"), QStringLiteral("HR_Manager.vb"),
              QStringLiteral("HR_Classes.vb")};
    in.cnxstr = QStringLiteral("Provider=MSDAORA;Data Source=ORCL;User ID=hr;Password=secret;");
    in.net_ns = QStringLiteral("OracleClient");
    in.net_prefix = QStringLiteral("Oracle");
    in.from_dual = QStringLiteral(" from dual");
    in.row_limit = QStringLiteral(" where rownum<2");
    in.schema_filter = QStringLiteral("HR");
    in.tdn1 = QStringList{QStringLiteral("DEPT"), QStringLiteral("EMP")};
    return in;
}

// A catalogue of a named database, whose long binary columns some cannot compare.
class NamedDatabaseCatalogue : public testsupport::ScriptedCatalogue
{
public:
    QString dbms;
    QString dbmsName() override { return dbms; }
    LiteralSyntax literalSyntax() override { return literalSyntaxOf(dbms); }
};

// The lines of `file` that hold `part`, each trimmed.
QList<QByteArray> linesWith(const QByteArray& file, const QByteArray& part)
{
    QList<QByteArray> found;
    for (const QByteArray& line : file.split('\n')) {
        if (line.contains(part))
            found.append(line.trimmed());
    }
    return found;
}

// The criteria lines of the filters on `member` (those joined by " and ").
QList<QByteArray> criteriaOn(const QByteArray& file, const QByteArray& member)
{
    QList<QByteArray> found;
    for (const QByteArray& line : linesWith(file, member + " then z_sql")) {
        if (line.endsWith("z_sep = \" and \""))
            found.append(line);
    }
    return found;
}

// The data access module of a run with joins over two tables of `catalogue`, each with
// the key `keys` gives it.
QByteArray joinedAccess(const QTemporaryDir& dir, testsupport::ScriptedCatalogue& catalogue,
                        const QStringList& tables, const QStringList& keys, const ForeignKeyRow& key)
{
    RunInputs in = oracleInputs(dir.path());
    in.net_ns = in.net_prefix = QStringLiteral("OleDb");
    in.from_dual.clear();
    in.row_limit.clear();
    in.schema_filter.clear();
    in.gcfk = true;
    in.tdn1 = tables;
    for (qsizetype k = 0; k < tables.size(); ++k)
        catalogue.setPrimaryKey(tables.at(k), {keys.at(k)});
    catalogue.setForeignKeys({key});
    testsupport::RecordingHost host;
    RunContext ctx(in, catalogue, host);
    vbnet::runGeneration(ctx);
    return testsupport::readFileBytes(dir.filePath("HR_Access.vb"));
}

} // namespace

class VbnetScriptedTest : public QObject
{
    Q_OBJECT
private slots:
    void oracleWords()
    {
        QTemporaryDir dir;
        const RunInputs in = oracleInputs(dir.path());
        FailingKeyCatalogue catalogue;
        catalogue.setColumns("SELECT * from DEPT where rownum<2",
                             {{"DEPTNO", adNumeric}, {"DNAME", adVarChar}});
        catalogue.setColumns("SELECT * from DEPT", {{"DEPTNO", adNumeric}, {"DNAME", adVarChar}});
        catalogue.setColumns("SELECT * from EMP where rownum<2",
                             {{"EMPNO", adNumeric}, {"ENAME", adVarChar}, {"DEPTNO", adNumeric}});
        catalogue.setColumns("SELECT * from EMP",
                             {{"EMPNO", adNumeric}, {"ENAME", adVarChar}, {"DEPTNO", adNumeric}});
        catalogue.setPrimaryKey("DEPT", {"DEPTNO"});
        catalogue.setPrimaryKey("EMP", {"EMPNO"});
        catalogue.failingTable = "EMP";
        testsupport::RecordingHost host;
        RunContext ctx(in, catalogue, host);
        vbnet::runGeneration(ctx);

        // The names are checked first, with the row limit. The insert and list queries
        // carry no row limit; the others do.
        QStringList expectedQueries{"data3: SELECT * from DEPT where rownum<2",
                                    "data3: SELECT * from EMP where rownum<2"};
        for (const QString table : {"DEPT", "EMP"}) {
            const QString limited = "data3: SELECT * from " + table + " where rownum<2";
            const QString plain = "data3: SELECT * from " + table;
            expectedQueries << limited << limited << limited << plain;
        }
        for (const QString table : {"DEPT", "EMP"}) {
            const QString limited = "data3: SELECT * from " + table + " where rownum<2";
            const QString plain = "data3: SELECT * from " + table;
            expectedQueries << limited << plain;
        }
        QCOMPARE(catalogue.queries, expectedQueries);
        // The key rowset is restricted to the chosen schema.
        QCOMPARE(catalogue.keyRequests, (QStringList{"HR.DEPT", "HR.EMP"}));

        QUILLMERE_COMPARE_GOLDEN("vbnet/oracle_words_Access.vb",
                                 testsupport::readFileBytes(dir.filePath("HR_Access.vb")));
        QUILLMERE_COMPARE_GOLDEN("vbnet/oracle_words_Manager.vb",
                                 testsupport::readFileBytes(dir.filePath("HR_Manager.vb")));
        QCOMPARE(
            host.messages,
            QStringList{"End of Generation\nEMP: primary key rowset could not be read (scripted failure)"});
    }
    void storedProcedureManager()
    {
        QTemporaryDir dir;
        RunInputs in = oracleInputs(dir.path());
        in.ps = true;
        in.gn = {false, true, false};
        testsupport::ScriptedCatalogue catalogue;
        catalogue.setTableColumns("DEPT", {{"DEPTNO", adNumeric}, {"DNAME", adVarChar}});
        catalogue.setTableColumns("EMP", {{"EMPNO", adNumeric}, {"ENAME", adVarChar}, {"DEPTNO", adNumeric}});
        testsupport::RecordingHost host;
        RunContext ctx(in, catalogue, host);
        vbnet::runGeneration(ctx);
        // Stored-procedure mode saves by rowid: the key rowset is not read.
        QVERIFY(catalogue.keyRequests.isEmpty());
        QCOMPARE(catalogue.queries,
                 (QStringList{"data3: SELECT * from DEPT where rownum<2",
                              "data3: SELECT * from EMP where rownum<2",
                              "data3: SELECT * from DEPT where rownum<2", "data3: SELECT * from DEPT",
                              "data3: SELECT * from EMP where rownum<2", "data3: SELECT * from EMP"}));
        QUILLMERE_COMPARE_GOLDEN("vbnet/oracle_ps_Manager.vb",
                                 testsupport::readFileBytes(dir.filePath("HR_Manager.vb")));
        QCOMPARE(host.messages, QStringList{"End of Generation"});
    }

    // A table whose discovery fails between two good ones: its members lose their
    // per-column lines (never borrowing another table's), and each failed query is reported.
    void failingQueryBetweenGoodTables()
    {
        QTemporaryDir dir;
        RunInputs in = oracleInputs(dir.path());
        in.tdn1 = QStringList{"A", "B", "C"};
        testsupport::ScriptedCatalogue catalogue;
        catalogue.setTableColumns("A", {{"Id", adInteger}});
        catalogue.setTableColumns("C", {{"Code", adVarChar}, {"Label", adVarChar}});
        catalogue.setPrimaryKey("A", {"Id"});
        catalogue.setPrimaryKey("B", {"Id"});
        catalogue.setPrimaryKey("C", {"Code"});
        testsupport::RecordingHost host;
        RunContext ctx(in, catalogue, host);
        vbnet::runGeneration(ctx);
        QUILLMERE_COMPARE_GOLDEN("vbnet/failing_query_Access.vb",
                                 testsupport::readFileBytes(dir.filePath("HR_Access.vb")));
        QUILLMERE_COMPARE_GOLDEN("vbnet/failing_query_Manager.vb",
                                 testsupport::readFileBytes(dir.filePath("HR_Manager.vb")));
        QCOMPARE(host.messages.size(), 1);
        const QStringList lines = host.messages.first().split('\n');
        // "End of Generation" and the two queries of B (with and without the row limit), each
        // told once though each ran three times.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1],
                 QStringLiteral("B: column query \"SELECT * from B where rownum<2\" failed (no such table)"));
        QCOMPARE(lines[2], QStringLiteral("B: column query \"SELECT * from B\" failed (no such table)"));
    }

    // A binary criterion: compared with the database's literal, or, where the database has
    // no equality for the type, refused with an error naming the column before the member
    // opens a connection, in the reader, the delete, the update's where and the join reader.
    void binaryCriterion_data()
    {
        QTest::addColumn<QString>("dbms");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QByteArray>("literal");
        QTest::newRow("SQL Server image") << "Microsoft SQL Server" << true << QByteArray();
        QTest::newRow("Oracle BLOB") << "Oracle" << true << QByteArray();
        QTest::newRow("Access OLE Object") << "ACCESS" << true << QByteArray();
        QTest::newRow("PostgreSQL bytea") << "PostgreSQL" << false << QByteArray("=decode('");
        QTest::newRow("MariaDB blob") << "MariaDB" << false << QByteArray("=X'");
    }
    void binaryCriterion()
    {
        QFETCH(QString, dbms);
        QFETCH(bool, refused);
        QFETCH(QByteArray, literal);
        QTemporaryDir dir;
        NamedDatabaseCatalogue catalogue;
        catalogue.dbms = dbms;
        catalogue.setTableColumns("STAFF",
                                  {{"ID", adInteger}, {"STORE_ID", adInteger}, {"PIC", adLongVarBinary}});
        catalogue.setTableColumns("STORE", {{"ID", adInteger}, {"LOGO", adLongVarBinary}});
        const QByteArray access =
            joinedAccess(dir, catalogue, {"STAFF", "STORE"}, {"ID", "ID"},
                         {{}, "STORE", "ID", {}, "STAFF", "STORE_ID", 1, "FK_STAFF_STORE"});
        QVERIFY(!access.isEmpty());

        const QByteArray thrown =
            "Throw New NotSupportedException(\"STAFF.PIC cannot be a criterion: the database has no "
            "equality for its type\")";
        const QList<QByteArray> throws = linesWith(access, "cannot be a criterion");
        const QList<QByteArray> filters = criteriaOn(access, "PIC");
        if (refused) {
            // GetSTAFFReader, DelSTAFF, UpdateSTAFF and the join reader STAFF_STORE for
            // PIC, and the same four for STORE.LOGO (the join's parent half).
            QCOMPARE(linesWith(access, thrown).size(), 4);
            QCOMPARE(throws.size(), 8);
            QVERIFY(filters.isEmpty());
            // Each stands before its member's connection is opened.
            const qsizetype reader = access.indexOf("Function GetSTAFFReader");
            QVERIFY(access.indexOf(thrown, reader) < access.indexOf("Get_Connection()", reader));
        } else {
            QVERIFY(throws.isEmpty());
            QCOMPARE(filters.size(), 4);
            for (const QByteArray& line : filters)
                QVERIFY2(line.contains("PIC\" & IIf(") && line.contains(literal) &&
                             line.contains("\" IS NULL\""),
                         line.constData());
        }
    }

    // A text criterion holding Nothing finds the NULLs in every filter of the data access:
    // the reader, the delete, the update's where and the join reader's two halves.
    void textNothingIsNull()
    {
        QTemporaryDir dir;
        testsupport::ScriptedCatalogue catalogue;
        catalogue.setTableColumns("DEPT", {{"DEPTNO", adInteger}, {"DNAME", adVarChar}});
        catalogue.setTableColumns("EMP",
                                  {{"EMPNO", adInteger}, {"ENAME", adVarWChar}, {"DEPTNO", adInteger}});
        const QByteArray access = joinedAccess(dir, catalogue, {"DEPT", "EMP"}, {"DEPTNO", "EMPNO"},
                                               {{}, "DEPT", "DEPTNO", {}, "EMP", "DEPTNO", 1, "FK_EMP_DEPT"});
        const QList<QByteArray> text = criteriaOn(access, "NAME");
        // DEPT and EMP: reader, delete, update; the join reader: EMP.ENAME and DEPT.DNAME.
        QCOMPARE(text.size(), 8);
        for (const QByteArray& line : text)
            QVERIFY2(line.contains("NAME\" & IIf(") &&
                         line.contains("Is Nothing, \" IS NULL\", \"='\" & Replace("),
                     line.constData());
        QVERIFY(!access.contains("NAME='"));
    }
};

QTEST_GUILESS_MAIN(VbnetScriptedTest)
#include "test_vbnet_scripted.moc"
