// The one place that turns a database name into what each target holds: a VB identifier,
// an identifier that starts with a letter, a name in each database's SQL; and the one
// place that names the members of a data class apart, whatever order the keys come in.

#include "generators/common/line_table.h"
#include "generators/common/member_names.h"
#include "generators/common/sql_names.h"
#include "generators/common/table_names.h"
#include "generators/common/vb_names.h"
#include "generators/dataclasses/fk_work_list.h"

#include <QTest>

using namespace generators;

namespace
{

// The members of `table`'s class, "parent:other:member" and "child:other:member" in order.
QStringList membersOf(const FkWorkList& rows, const QString& table, const QStringList& columns)
{
    QList<platform::ado::Field> fields;
    for (const QString& column : columns)
        fields.append({column, 0});
    const dataclasses::KeyRelations keys = dataclasses::keyRelations(
        rows, table, dataclasses::relationsOf(rows, table, true), fields, fixedMembers());
    QStringList members;
    for (const dataclasses::KeyRelation& key : keys.parents)
        members << "parent:" + key.other + ":" + key.member;
    for (const dataclasses::KeyRelation& key : keys.children)
        members << "child:" + key.other + ":" + key.member;
    return members;
}

} // namespace

class NamesTest : public QObject
{
    Q_OBJECT
private slots:
    void identifiers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vb");
        QTest::addColumn<QString>("letterFirst");
        QTest::newRow("plain") << "OrderID"
                               << "OrderID"
                               << "OrderID";
        QTest::newRow("keyword stays") << "Date"
                                       << "Date"
                                       << "Date";
        QTest::newRow("blank") << "Order Details"
                               << "Order_Details"
                               << "Order_Details";
        QTest::newRow("hyphen") << "memo-data"
                                << "memo_data"
                                << "memo_data";
        QTest::newRow("slash") << "Price/Unit"
                               << "Price_Unit"
                               << "Price_Unit";
        QTest::newRow("leading digit") << "1st Choice"
                                       << "_1st_Choice"
                                       << "n1st_Choice";
        QTest::newRow("letter beyond ASCII") << "Größe"
                                             << "Größe"
                                             << "Größe";
        QTest::newRow("apostrophe") << "O'Brien"
                                    << "O_Brien"
                                    << "O_Brien";
        QTest::newRow("leading underscore") << "_x"
                                            << "_x"
                                            << "n_x";
        QTest::newRow("file name as prefix") << "Asset Register_Web"
                                             << "Asset_Register_Web"
                                             << "Asset_Register_Web";
    }
    void identifiers()
    {
        QFETCH(QString, name);
        QFETCH(QString, vb);
        QFETCH(QString, letterFirst);
        QCOMPARE(vbIdentifier(name), vb);
        QCOMPARE(letterFirstIdentifier(name), letterFirst);
    }

    // A name is quoted only where the database would not read it bare as that name.
    void sqlNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inSql");
        const auto row = [](const char* what, SqlKind kind, const char* quote, const char* name,
                            const char* inSql) {
            QTest::newRow(what) << int(kind) << QString(quote) << QString::fromUtf8(name)
                                << QString::fromUtf8(inSql);
        };
        row("sqlite plain", SqlKind::sqlite, "\"", "Orders", "Orders");
        row("sqlite blank", SqlKind::sqlite, "\"", "Order Details", "\"Order Details\"");
        row("sqlite leading digit", SqlKind::sqlite, "\"", "1st", "\"1st\"");
        row("sqlite reserved", SqlKind::sqlite, "\"", "Select", "\"Select\"");
        row("sqlite keyword it reads as a name", SqlKind::sqlite, "\"", "key", "key");
        row("sqlite beyond ASCII", SqlKind::sqlite, "\"", "Größe", "\"Größe\"");
        row("sqlite quote inside", SqlKind::sqlite, "\"", "a\"b", "\"a\"\"b\"");
        row("postgresql lower case", SqlKind::postgresql, "\"", "order_id", "order_id");
        row("postgresql capital", SqlKind::postgresql, "\"", "OrderID", "\"OrderID\"");
        row("postgresql reserved", SqlKind::postgresql, "\"", "user", "\"user\"");
        row("postgresql unreserved word", SqlKind::postgresql, "\"", "date", "date");
        row("mariadb mixed case", SqlKind::mariadb, "`", "OrderID", "OrderID");
        row("mariadb hyphen", SqlKind::mariadb, "`", "Ref-No", "`Ref-No`");
        row("mariadb reserved", SqlKind::mariadb, "`", "Order", "`Order`");
        row("mariadb slash", SqlKind::mariadb, "`", "Price/Unit", "`Price/Unit`");
        row("access blank", SqlKind::access, "`", "Order Date", "[Order Date]");
        row("access reserved", SqlKind::access, "`", "Date", "[Date]");
        row("access plain", SqlKind::access, "`", "Customer", "Customer");
        row("other: characters only", SqlKind::other, "\"", "select", "select");
    }
    void sqlNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, quote);
        QFETCH(QString, name);
        QFETCH(QString, inSql);
        const SqlNames sql(SqlDialect{SqlKind(kind), quote});
        QCOMPARE(sql.name(name), inSql);
        QCOMPARE(SqlNames().name(name), name);
    }

    void aliases()
    {
        const SqlNames pg(SqlDialect{SqlKind::postgresql, "\""});
        // Bare as before where the column is; the prefix's capital is no reason to quote.
        QCOMPARE(pg.alias("A_", "store_id"), QString("A_store_id"));
        QCOMPARE(pg.alias("B_", "Order Date"), QString("\"B_Order Date\""));
    }

    // Columns whose identifiers clash, in VB's case-insensitive sense, with an earlier
    // column's or with a member every data class holds.
    void columnMembers()
    {
        QList<platform::ado::Field> columns;
        for (const char* name : {"Order Date", "Order_Date", "ID", "id", "IsDirty", "Init", "bool", "Größe"})
            columns.append({QString::fromUtf8(name)});
        QCOMPARE(generators::columnMembers(columns),
                 (QStringList{"Order_Date", "Order_Date_2", "ID", "id_2", "IsDirty_2", "Init_2", "bool_2",
                              QString::fromUtf8("Größe")}));
    }

    // Names that give one identifier only where a name must start with a letter (VB6, PL/SQL:
    // 1st is n1st there) are told apart by the member rule in every language, so that the
    // class modules and packages hold them apart as VB.NET does.
    void letterRuleMembers_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QStringList>("letterFirst"); // as a VB6 module or a package writes them
        QTest::newRow("digit first, then its letter form")
            << QStringList{"1st", "n1st"} << QStringList{"_1st", "n1st_2"} << QStringList{"n1st", "n1st_2"};
        QTest::newRow("letter form first")
            << QStringList{"n1st", "1st"} << QStringList{"n1st", "_1st_2"} << QStringList{"n1st", "n_1st_2"};
        QTest::newRow("case only") << QStringList{"N1ST", "1st"} << QStringList{"N1ST", "_1st_2"}
                                   << QStringList{"N1ST", "n_1st_2"};
        QTest::newRow("hyphen beside underscore") << QStringList{"Order-Details", "Order_Details"}
                                                  << QStringList{"Order_Details", "Order_Details_2"}
                                                  << QStringList{"Order_Details", "Order_Details_2"};
        QTest::newRow("leading underscore beside n")
            << QStringList{"_x", "n_x"} << QStringList{"_x", "n_x_2"} << QStringList{"n_x", "n_x_2"};
        QTest::newRow("no clash") << QStringList{"1st", "2nd"} << QStringList{"_1st", "_2nd"}
                                  << QStringList{"n1st", "n2nd"};
    }
    void letterRuleMembers()
    {
        QFETCH(QStringList, columns);
        QFETCH(QStringList, members);
        QFETCH(QStringList, letterFirst);
        QList<platform::ado::Field> fields;
        for (const QString& name : columns)
            fields.append({name});
        QCOMPARE(generators::columnMembers(fields, {}), members);
        // A VB6 module's members, as its lines write them.
        const LineTable line{u"letter rule", {u"column"}, {u"column"}, u"\n[column]zi_<column>\n"};
        QStringList errors;
        QStringList written = expandLineTable(line, {}, {{"column", columnNameRows(columns, {})}}, errors,
                                              NameForms{IdentifierRule::vb6});
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QStringList expected;
        for (const QString& member : letterFirst)
            expected << "zi_" + member;
        QCOMPARE(written, expected);
        // Tables of these names: each class module and package of its own.
        const TableIdentifiers tables(columns);
        QStringList packages;
        for (const QString& table : columns) {
            const LineTable package{u"package", {u"table"}, {}, u"\n<table:ora>_PKG\n"};
            packages += expandLineTable(package, {{"table", table}}, {}, errors,
                                        NameForms{IdentifierRule::oracle, nullptr, &tables});
        }
        QCOMPARE(QSet<QString>(packages.cbegin(), packages.cend()).size(), columns.size());
    }

    // With stored procedures every class holds rowid too: a column of that name is told apart.
    void rowidColumn()
    {
        const QList<platform::ado::Field> columns{{"TagID"}, {"ROWID"}, {"Label"}};
        QCOMPARE(generators::columnMembers(columns), (QStringList{"TagID", "ROWID", "Label"}));
        QCOMPARE(generators::columnMembers(columns, fixedMembers(/*storedProcedures=*/true)),
                 (QStringList{"TagID", "ROWID_2", "Label"}));
        QCOMPARE(toldApartColumns(columns, fixedMembers(true)),
                 (QHash<QString, QString>{{"ROWID", "ROWID_2"}}));
    }

    // Tables whose names give one identifier: a name that is its own identifier keeps it, the
    // others follow by name; the order the database lists them in changes nothing.
    void tableIdentifiers_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("identifiers"); // of each of `tables`, in its order
        QTest::newRow("blank beside underscore") << QStringList{"Order Details", "Order_Details"}
                                                 << QStringList{"Order_Details_2", "Order_Details"};
        QTest::newRow("case only") << QStringList{"ab", "AB"} << QStringList{"ab_2", "AB"};
        QTest::newRow("three, one already numbered")
            << QStringList{"Order-Details", "Order_Details_2", "Order Details", "Order_Details"}
            << QStringList{"Order_Details_4", "Order_Details_2", "Order_Details_3", "Order_Details"};
        QTest::newRow("leading digit beside its identifier")
            << QStringList{"1st", "_1st"} << QStringList{"_1st_2", "_1st"};
        QTest::newRow("no clash") << QStringList{"Order Details", "Orders", "Date"}
                                  << QStringList{"Order_Details", "Orders", "Date"};
    }
    void tableIdentifiers()
    {
        QFETCH(QStringList, tables);
        QFETCH(QStringList, identifiers);
        QStringList reversed = tables;
        std::reverse(reversed.begin(), reversed.end());
        for (const QStringList& listed : {tables, reversed}) {
            const TableIdentifiers names(listed);
            QStringList given;
            for (const QString& table : tables)
                given << names.of(table);
            QCOMPARE(given, identifiers);
        }
        QCOMPARE(TableIdentifiers(tables).of("not listed"), QString("not_listed"));
    }

    // Every kind of file names a table told apart by its identifier; text and SQL keep the name.
    void tableIdentifiersInLines_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        const auto row = [](const char* what, IdentifierRule rule, const char* line, const char* written) {
            QTest::newRow(what) << int(rule) << QString(line) << QString(written);
        };
        row("VB.NET class", IdentifierRule::vbNet, "Public Class <table>", "Public Class Order_Details_2");
        row("VB.NET method", IdentifierRule::vbNet, "Function Get<table>Reader()",
            "Function GetOrder_Details_2Reader()");
        row("parent and child", IdentifierRule::vbNet, "Dim y_<child> As <parent>",
            "Dim y_Order_Details_2 As ab_2");
        row("join owner", IdentifierRule::vbNet, "z_<owner>_x", "z_Order_Details_2_x");
        row("page markup", IdentifierRule::vbMarkup, "<form id=\"Edit_<table>\">",
            "<form id=\"Edit_Order_Details_2\">");
        row("grid id", IdentifierRule::vbMarkup, "Dtg<grid>", "DtgOrder_Details_2");
        row("VB6 module", IdentifierRule::vb6, "Attribute VB_Name = \"c_<table>\"",
            "Attribute VB_Name = \"c_Order_Details_2\"");
        row("Oracle", IdentifierRule::oracle, "PACKAGE <table:ora>", "PACKAGE Order_Details_2");
        row("forced identifier", IdentifierRule::vbNet, "<table:id>", "Order_Details_2");
        row("name as it is", IdentifierRule::vbNet, "\"<table:text>\"", "\"Order Details\"");
        row("SQL", IdentifierRule::vbNet, "\"select * from <table:sql>\"", "\"select * from Order Details\"");
        row("a column of that name", IdentifierRule::vbNet, "z_<column>", "z_Order_Details");
        row("a file name", IdentifierRule::asWritten, "<table>.aspx", "Order Details.aspx");
    }
    void tableIdentifiersInLines()
    {
        QFETCH(int, rule);
        QFETCH(QString, line);
        QFETCH(QString, written);
        const QString text = "\n" + line + "\n";
        const LineTable table{
            u"told apart", {u"table", u"parent", u"child", u"owner", u"grid", u"column"}, {}, text};
        const TableIdentifiers tables({"Order_Details", "Order Details", "AB", "ab"});
        QStringList errors;
        const QStringList lines =
            expandLineTable(table,
                            {{"table", "Order Details"},
                             {"child", "Order Details"},
                             {"owner", "Order Details"},
                             {"grid", "Order Details"},
                             {"parent", "ab"},
                             {"column", "Order Details"}},
                            {}, errors, NameForms{IdentifierRule(rule), nullptr, &tables});
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(lines, QStringList{written});
    }

    // A join class is named apart from every table's class and from every other join class
    // of the run, whatever order the keys come in.
    void joinClassNames_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("keys in one order") << false;
        QTest::newRow("keys in the other") << true;
    }
    void joinClassNames()
    {
        QFETCH(bool, reversed);
        struct Key {
            const char *parent, *parentColumn, *child, *childColumn;
        };
        QList<Key> keys = {
            {"B", "BID", "A", "BID"},   // A_B, the name of a table too
            {"B_C", "ID", "A", "BCID"}, // A_B_C
            {"C", "CID", "A_B", "CID"}, // A_B_C as well
            {"Shipper", "ID", "Orders", "ShipVia"},
        };
        if (reversed)
            std::reverse(keys.begin(), keys.end());
        FkWorkList rows;
        for (const Key& key : keys)
            rows.append(key.parent, key.parentColumn, key.child, key.childColumn,
                        QString(key.child) + "/" + key.parent);
        const QStringList tables{"A", "B", "A_B", "B_C", "C", "Orders", "Shipper"};
        const QHash<QString, QString> names =
            dataclasses::joinClassNames(rows, tables, TableIdentifiers(tables));
        QCOMPARE(names.value("A/B"), QString("A_B_BID"));
        QCOMPARE(names.value("A/B_C"), QString("A_B_C"));
        QCOMPARE(names.value("A_B/C"), QString("A_B_C_CID"));
        QCOMPARE(names.value("Orders/Shipper"), QString("Orders_Shipper"));
        // Tables told apart join under their identifiers.
        FkWorkList told;
        told.append("Orders", "OrderID", "Order Details", "OrderID", "k1");
        told.append("Orders", "OrderID", "Order_Details", "OrderID", "k2");
        const QStringList two{"Orders", "Order Details", "Order_Details"};
        const QHash<QString, QString> apart = dataclasses::joinClassNames(told, two, TableIdentifiers(two));
        QCOMPARE(apart.value("k1"), QString("Order_Details_2_Orders"));
        QCOMPARE(apart.value("k2"), QString("Order_Details_Orders"));
    }

    // Clash kinds: each later member takes its key's child columns, whatever order the
    // keys come in.
    void members_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("keys in one order") << false;
        QTest::newRow("keys in the other") << true;
    }
    void members()
    {
        QFETCH(bool, reversed);
        struct Key {
            const char *parent, *parentColumn, *child, *childColumn, *name;
        };
        QList<Key> keys = {
            {"Store", "StoreID", "Staff", "StoreID", "fk1"},      // a cycle: Staff -> Store
            {"Staff", "StaffID", "Store", "Manager", "fk2"},      //          Store -> Staff
            {"Store", "StoreID", "Orders", "Store", "fk3"},       // a column named like its parent
            {"Shipper", "ShipperID", "Orders", "ShipVia", "fk4"}, // two keys to one parent
            {"Shipper", "ShipperID", "Orders", "ReturnVia", "fk5"},
            {"Shipper", "ShipperID", "Phone", "ShipperID", "fk6"}, // a child named like a column
        };
        if (reversed)
            std::reverse(keys.begin(), keys.end());
        FkWorkList rows;
        for (const Key& key : keys)
            rows.append(key.parent, key.parentColumn, key.child, key.childColumn,
                        QString(key.child) + "/" + key.name);
        QCOMPARE(membersOf(rows, "Staff", {"StaffID", "StoreID", "Name"}),
                 (QStringList{"parent:Store:Store", "child:Store:Store_Manager"}));
        QStringList orders = membersOf(rows, "Orders", {"OrderID", "Store", "ShipVia", "ReturnVia"});
        QCOMPARE(orders.size(), 3);
        QVERIFY(orders.contains("parent:Store:Store_Store"));
        QVERIFY(orders.contains("parent:Shipper:Shipper"));         // by ReturnVia, first by name
        QVERIFY(orders.contains("parent:Shipper:Shipper_ShipVia")); // by ShipVia
        const QStringList shipper = membersOf(rows, "Shipper", {"ShipperID", "Name", "Phone"});
        QVERIFY(shipper.contains("child:Phone:Phone_ShipperID"));
        QVERIFY(shipper.contains("child:Orders:Orders"));
        QVERIFY(shipper.contains("child:Orders:Orders_ShipVia"));
        // The same names, keyed by column, for a second key whose name sorts first.
        const QList<dataclasses::KeyRelation> joins = dataclasses::joinKeys(
            rows, "Orders", {"Shipper"},
            dataclasses::joinClassNames(rows, {"Orders"}, TableIdentifiers({"Orders", "Shipper"})));
        QCOMPARE(joins.size(), 2);
        QCOMPARE(joins.at(0).member, QString("Orders_Shipper"));
        QCOMPARE(joins.at(0).fkColumns, QStringList{"ReturnVia"});
        QCOMPARE(joins.at(1).member, QString("Orders_Shipper_ShipVia"));
        QCOMPARE(joins.at(1).fkColumns, QStringList{"ShipVia"});
    }
};

QTEST_GUILESS_MAIN(NamesTest)
#include "test_names.moc"
