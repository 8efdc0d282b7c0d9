// The one place that turns a database name into what each target holds: a VB identifier,
// an identifier that starts with a letter, a name in each database's SQL; and the one
// place that names the members of a data class apart, whatever order the keys come in.

#include "generators/common/member_names.h"
#include "generators/common/sql_names.h"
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
    const dataclasses::KeyRelations keys =
        dataclasses::keyRelations(rows, table, dataclasses::relationsOf(rows, table, true), fields);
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
        const QList<dataclasses::KeyRelation> joins = dataclasses::joinKeys(rows, "Orders", {"Shipper"});
        QCOMPARE(joins.size(), 2);
        QCOMPARE(joins.at(0).member, QString("Orders_Shipper"));
        QCOMPARE(joins.at(0).fkColumns, QStringList{"ReturnVia"});
        QCOMPARE(joins.at(1).member, QString("Orders_Shipper_ShipVia"));
        QCOMPARE(joins.at(1).fkColumns, QStringList{"ShipVia"});
    }
};

QTEST_GUILESS_MAIN(NamesTest)
#include "test_names.moc"
