// The foreign-key work list, the parents and children it gives a table, the data classes
// module byte for byte, and the end of the run.

#include "generators/dataclasses/fk_work_list.h"
#include "test_dataclasses_support.h"

#include <QTest>

using namespace generators;
using namespace dataclassestest;
using generators::dataclasses::relationsOf;

// Registering the row list as a meta-type lets QTest::addColumn and QFETCH carry it as a data
// column in foreignKeyScan_data.
Q_DECLARE_METATYPE(QList<generators::ForeignKeyRow>)

namespace
{

// Takes the row by value and returns the edited copy, so the one orders row can yield every
// schema-filter case below and stay unchanged itself.
ForeignKeyRow inSchemas(ForeignKeyRow row, const QString& pkSchema, const QString& fkSchema)
{
    row.pkSchema = pkSchema;
    row.fkSchema = fkSchema;
    return row;
}

// The preview text of a file: CR LF before every line.
QByteArray previewBytes(const QByteArray& file)
{
    // Each line of the file is appended after a CR LF, so if byteLines gives the lines A and B the
    // preview is "\r\nA\r\nB". The text begins with a break, and nothing follows the last line.
    QByteArray preview;
    for (const QByteArray& line : byteLines(file))
        preview += "\r\n" + line;
    return preview;
}

} // namespace

class DataClassesTest : public QObject
{
    Q_OBJECT
private slots:
    // Each case gives the rowset, the chosen tables, the schema filter, the expected work list in
    // "parent.column<child.column" form and the number of problems.
    void foreignKeyScan_data()
    {
        // The expected list is in rowset order, with a second adjacent copy of an entry whenever
        // both of its tables are chosen.
        QTest::addColumn<QList<ForeignKeyRow>>("rows");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("problems");

        const ForeignKeyRow orders = fk("CUSTOMERS", "ID", "ORDERS", "CUSTOMER_ID");
        const QString ordersEntry = "CUSTOMERS.ID<ORDERS.CUSTOMER_ID";
        const QList<ForeignKeyRow> composite{fk("L", "ORDER_NO", "S", "ORDER_NO", 1),
                                             fk("L", "LINE_NO", "S", "LINE_NO", 2)};
        ForeignKeyRow noParentColumn = fk("L", "", "S", "LINE_NO", 2);
        // Position 0 gives the scan no key column to take, so the row is dropped and one problem
        // is counted.
        ForeignKeyRow noOrdinal = fk("L", "", "S", "LINE_NO", 0);
        ForeignKeyRow noChildTable = fk("L", "ORDER_NO", "", "ORDER_NO");

        QTest::newRow("no keys") << QList<ForeignKeyRow>{} << QStringList{"ORDERS"} << "" << QStringList{}
                                 << 0;
        // The orders row has both tables chosen and is listed twice. The X-to-Y row has only its
        // child Y chosen and is listed once.
        QTest::newRow("both tables chosen: two adjacent copies")
            << QList{orders, fk("X", "a", "Y", "b")} << QStringList{"CUSTOMERS", "ORDERS", "Y"} << ""
            << QStringList{ordersEntry, ordersEntry, "X.a<Y.b"} << 0;
        QTest::newRow("only the parent chosen")
            << QList{orders} << QStringList{"CUSTOMERS"} << "" << QStringList{ordersEntry} << 0;
        QTest::newRow("only the child chosen")
            << QList{orders} << QStringList{"ORDERS"} << "" << QStringList{ordersEntry} << 0;
        QTest::newRow("neither chosen") << QList{orders} << QStringList{"DEPTS"} << "" << QStringList{} << 0;
        QTest::newRow("letter case counts")
            << QList{orders} << QStringList{"orders"} << "" << QStringList{} << 0;
        QTest::newRow("self-reference: two copies")
            << QList{fk("EMP", "ID", "EMP", "BOSS_ID")} << QStringList{"EMP"} << ""
            << QStringList{"EMP.ID<EMP.BOSS_ID", "EMP.ID<EMP.BOSS_ID"} << 0;
        // Each column pair of the two-row key gets its own entries. Both L and S are chosen, so
        // each pair appears twice, in rowset order.
        QTest::newRow("composite key: one entry per column pair")
            << composite << QStringList{"L", "S"} << ""
            << QStringList{"L.ORDER_NO<S.ORDER_NO", "L.ORDER_NO<S.ORDER_NO", "L.LINE_NO<S.LINE_NO",
                           "L.LINE_NO<S.LINE_NO"}
            << 0;
        QTest::newRow("filter passes both schemas")
            << QList{inSchemas(orders, "APP", "APP")} << QStringList{"ORDERS"} << "APP"
            << QStringList{ordersEntry} << 0;
        QTest::newRow("filter: parent in another schema")
            << QList{inSchemas(orders, "HR", "APP")} << QStringList{"ORDERS"} << "APP" << QStringList{} << 0;
        QTest::newRow("filter: child in another schema")
            << QList{inSchemas(orders, "APP", "HR")} << QStringList{"ORDERS"} << "APP" << QStringList{} << 0;
        QTest::newRow("filter is exact")
            << QList{inSchemas(orders, "app", "app")} << QStringList{"ORDERS"} << "APP" << QStringList{} << 0;
        QTest::newRow("no filter: every schema")
            << QList{inSchemas(orders, "HR", "APP")} << QStringList{"ORDERS"} << ""
            << QStringList{ordersEntry} << 0;
        QTest::newRow("missing parent column taken from the key at its position")
            << QList{noParentColumn} << QStringList{"S"} << "" << QStringList{"L.LINE_NO<S.LINE_NO"} << 0;
        // The incomplete row comes first, yet the orders row is still listed, so one bad row does
        // not stop the scan.
        QTest::newRow("missing parent column, position unknown: left out")
            << QList{noOrdinal, orders} << QStringList{"S", "ORDERS"} << "" << QStringList{ordersEntry} << 1;
        QTest::newRow("missing parent column, parent without key: left out")
            << QList{fk("NOKEY", "", "S", "X", 1)} << QStringList{"S"} << "" << QStringList{} << 1;
        QTest::newRow("missing child table: left out")
            << QList{noChildTable} << QStringList{"L"} << "" << QStringList{} << 1;
        // The same incomplete row with neither L nor S chosen counts no problem. Rows of unchosen
        // tables are passed over before they are checked for completeness.
        QTest::newRow("incomplete row of unchosen tables: silent")
            << QList{noOrdinal} << QStringList{"ORDERS"} << "" << QStringList{} << 0;
    }
    void foreignKeyScan()
    {
        QFETCH(QList<ForeignKeyRow>, rows);
        QFETCH(QStringList, chosen);
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QFETCH(int, problems);

        testsupport::ScriptedCatalogue catalogue;
        catalogue.setForeignKeys(rows);
        catalogue.setPrimaryKey("L", {"ORDER_NO", "LINE_NO"});
        testsupport::RecordingHost host;
        RunInputs in;
        in.tdn1 = chosen;
        in.schema_filter = filter;
        RunContext ctx(in, catalogue, host);
        // nbmax is set to the last index of the chosen list, e.g. 2 for three chosen tables.
        ctx.nbmax = int(chosen.size()) - 1;
        dataclasses::scanForeignKeys(ctx);
        QCOMPARE(workList(ctx.fk_rows), expected);
        // Each left-out row adds exactly one entry to ctx.problems, and a complete row adds none.
        QCOMPARE(ctx.problems.size(), problems);
        QCOMPARE(ctx.fk_rows.pk_col.size(), ctx.fk_rows.count()); // the four lists stay in step
        QCOMPARE(ctx.fk_rows.pf_col.size(), ctx.fk_rows.count());
    }

    void relations_data()
    {
        // Each case gives the asked-for table, its expected distinct parents and children in
        // first-seen order, and whether it has any relation.
        QTest::addColumn<QStringList>("entries"); // "parent<child"
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("parents");
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<bool>("linked");

        // For C, the entries P2, P1, P2, P3 give the parents P2, P1, P3, because the repeated P2
        // is kept only where first seen. C<K makes K its one child.
        QTest::newRow("distinct parents, first seen")
            << QStringList{"P2<C", "P1<C", "P2<C", "P3<C", "C<K"} << "C" << QStringList{"P2", "P1", "P3"}
            << QStringList{"K"} << true;
        QTest::newRow("adjacent copies change nothing")
            << QStringList{"P<C", "P<C"} << "P" << QStringList{} << QStringList{"C"} << true;
        QTest::newRow("no entry") << QStringList{"P<C"} << "X" << QStringList{} << QStringList{} << false;
        QTest::newRow("letter case counts")
            << QStringList{"P<C"} << "c" << QStringList{} << QStringList{} << false;
        // E<E makes E both its own parent and its own child. It takes its first-seen place before
        // D among the parents and before X among the children.
        QTest::newRow("self-reference: its own parent and child, beside the others")
            << QStringList{"E<E", "E<E", "D<E", "E<X"} << "E" << QStringList{"E", "D"}
            << QStringList{"E", "X"} << true;
        QTest::newRow("only a self-reference")
            << QStringList{"E<E", "E<E"} << "E" << QStringList{"E"} << QStringList{"E"} << true;
    }
    void relations()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, table);
        QFETCH(QStringList, parents);
        QFETCH(QStringList, children);
        QFETCH(bool, linked);
        // Each entry is split at '<'. Fixed column names are used because the relations depend
        // only on the table names.
        FkWorkList rows;
        for (const QString& entry : entries)
            rows.append(entry.section('<', 0, 0), "id", entry.section('<', 1, 1), "ref");

        // The third argument asks for children as well as parents.
        const dataclasses::Relations withChildren = relationsOf(rows, table, true);
        QCOMPARE(withChildren.parents, parents);
        QCOMPARE(withChildren.children, children);
        QCOMPARE(withChildren.linked, linked);
        // The join passes ask for parents only.
        const dataclasses::Relations parentsOnly = relationsOf(rows, table, false);
        QCOMPARE(parentsOnly.parents, parents);
        QVERIFY(parentsOnly.children.isEmpty());
        // Asked for parents only, linked follows the parents alone. The "adjacent copies" case for
        // P is therefore false here, though it is true above.
        QCOMPARE(parentsOnly.linked, !parents.isEmpty());
    }

    // C gets 101 distinct parents and 101 distinct children. The lists stop at 100, and P100 and
    // K100 come last, so only the 101st of each is dropped.
    void atMostHundredRelations()
    {
        FkWorkList rows;
        for (int k = 1; k <= 101; ++k) {
            rows.append(QStringLiteral("P%1").arg(k), "id", "C", "ref");
            rows.append("C", "id", QStringLiteral("K%1").arg(k), "ref");
        }
        const dataclasses::Relations relations = relationsOf(rows, "C", true);
        QCOMPARE(relations.parents.size(), 100);
        QCOMPARE(relations.parents.last(), QStringLiteral("P100"));
        QCOMPARE(relations.children.size(), 100);
        QCOMPARE(relations.children.last(), QStringLiteral("K100"));
    }

    // The module through the scripted shop schema, byte for byte, with and without
    // stored procedures.
    void moduleMatchesGolden_data()
    {
        QTest::addColumn<bool>("ps");
        QTest::addColumn<QString>("golden");
        QTest::newRow("plain") << false << "dataclasses/shop_classes.vb";
        QTest::newRow("stored procedures") << true << "dataclasses/shop_classes_ps.vb";
    }
    void moduleMatchesGolden()
    {
        QFETCH(bool, ps);
        QFETCH(QString, golden);
        QTemporaryDir dir;
        testsupport::ScriptedCatalogue catalogue;
        scriptShop(catalogue);
        ContGenRun run;
        run.in = shopInputs(dir.path(), {"CUSTOMERS", "EMPLOYEES", "ORDERS", "ORDER_LINES", "SHIPMENTS"});
        run.in.gn = {false, false, true};
        run.in.ps = ps;
        // The row limit is set in the stored-procedure case, so the query check below also shows
        // that the limit is not applied there.
        run.in.row_limit = ps ? QStringLiteral(" where rownum<2") : QString();
        run.catalogue = &catalogue;
        run.run();

        // Any problem fails the test, and the joined problem texts serve as the failure message.
        QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join('\n')));
        QUILLMERE_COMPARE_GOLDEN(golden, run.classes());
        // The preview must be the module's own bytes with a CR LF before each line. The comparison
        // is done in Latin-1 so it matches the written bytes.
        QCOMPARE(run.host.previews[kPreviewDataClasses].toLatin1(), previewBytes(run.classes()));
        QCOMPARE(run.host.shownPreviews, QList<int>{kPreviewDataClasses});
        // One unranked query per class, none with the row limit.
        QCOMPARE(catalogue.queries,
                 (QStringList{"data3: SELECT * from CUSTOMERS", "data3: SELECT * from EMPLOYEES",
                              "data3: SELECT * from ORDERS", "data3: SELECT * from ORDER_LINES",
                              "data3: SELECT * from SHIPMENTS"}));
        // Progress ends at 5.0 for the five chosen tables, one step per class.
        QCOMPARE(run.host.progress, 5.0);
        // The region name is written in the code page of the generated files.
        QVERIFY(run.classes().contains("#Region \"Propri\xe9t\xe9s\"\r\n"));
    }

    // A column query that fails between two good tables: that class has no columns, its
    // Init still has a head, the next class has its own columns, and the run says so.
    void failingColumnQuery()
    {
        QTemporaryDir dir;
        testsupport::ScriptedCatalogue catalogue;
        scriptShop(catalogue);
        catalogue.failQuery("SELECT * from BROKEN_VIEW");
        ContGenRun run;
        run.in = shopInputs(dir.path(), {"BROKEN_VIEW", "CUSTOMERS", "DEPTS"});
        // This order puts the failing view between two good tables, whatever order shopInputs
        // gave.
        run.in.tdn1 = {"CUSTOMERS", "BROKEN_VIEW", "DEPTS"};
        run.in.gn = {false, false, true};
        run.catalogue = &catalogue;
        run.run();

        QUILLMERE_COMPARE_GOLDEN("dataclasses/failing_query_classes.vb", run.classes());
        QCOMPARE(run.problems.size(), 1);
        QVERIFY(run.problems.first().contains("BROKEN_VIEW"));
        // The single host message is the end text, a line break, and then the problem.
        QCOMPARE(run.host.messages, QStringList{"End of Generation\n" + run.problems.first()});
    }

    void endOfRun_data()
    {
        QTest::addColumn<bool>("solution");
        QTest::addColumn<bool>("keysFail");
        QTest::addColumn<QStringList>("messages");
        // An ordinary run gives exactly one message, the end text.
        QTest::newRow("ordinary run") << false << false << QStringList{"End of Generation"};
        QTest::newRow("solution run: no message") << true << false << QStringList{};
        QTest::newRow("foreign keys unreadable: reported, run goes on")
            << false << true
            << QStringList{"End of Generation\nThe foreign keys could not be read (scripted failure)"};
    }
    void endOfRun()
    {
        QFETCH(bool, solution);
        QFETCH(bool, keysFail);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        testsupport::ScriptedCatalogue catalogue;
        scriptShop(catalogue);
        catalogue.foreignKeysFail = keysFail;
        ContGenRun run;
        run.in = shopInputs(dir.path(), {"ORDERS"});
        run.in.solutionVisible = solution;
        run.in.ppg = dir.path() + "/project/";
        run.catalogue = &catalogue;
        run.run();

        QCOMPARE(run.host.messages, messages);
        // The busy and progress flags must be cleared on every path, including the failing-keys
        // one.
        QVERIFY(!run.host.busy);
        QVERIFY(!run.host.progressVisible);
        // The module must close its last class and then the namespace, each followed by CR LF.
        QVERIFY(run.classes().endsWith("End Class\r\n\r\nEnd NameSpace\r\n"));
        QCOMPARE(run.fk_rows.count(), keysFail ? 0 : 2); // ORDERS is a child and a parent
    }
};

// The class is declared in this .cpp file, so its moc output is included at the end.
// QTEST_GUILESS_MAIN runs it with no GUI application.
QTEST_GUILESS_MAIN(DataClassesTest)
#include "test_dataclasses.moc"
