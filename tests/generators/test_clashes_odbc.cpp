// Names that clash once they are identifiers, through the real database layer on a SQLite
// fixture: two tables of one identifier, a table named like a join class, columns of one
// identifier (one of them a foreign key) and a column rowid with stored procedures. Each
// kind of file names every member apart and refers to it by that name.

#include "generators/classmodule/class_module_run.h"
#include "generators/common/ado_catalogue.h"
#include "generators/vbnet/generation_run.h"
#include "generators/web/edit_page_run.h"
#include "platform/text_file.h"
#include "support/fixture_catalogue.h"
#include "support/fixture_db.h"
#include "support/recording_host.h"

#include <QTemporaryDir>
#include <QTest>

using namespace generators;

namespace
{

const QStringList kTables{"Orders", "Order Details", "Order_Details", "B", "A", "A_B", "Tagged"};

QString fileText(const QString& path)
{
    return platform::readTextLines(path, platform::TextEncoding::Windows1252).lines.join(u'\n');
}

} // namespace

class ClashesOdbcTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString cnx;
    // Each file the runs wrote, by its name in the output folder.
    QHash<QString, QString> files;
    QStringList messages;

private slots:
    void initTestCase()
    {
        cnx = testsupport::sqliteFixture(QStringLiteral("compile/clashes_sqlite.sql"), dir.path());
        QVERIFY2(!cnx.isEmpty(), "the fixture database could not be built");
        testsupport::FixtureCatalogue database(cnx);
        QVERIFY2(database.opened.ok, qPrintable(database.opened.message));
        const QString out = dir.filePath("out/");

        RunInputs in;
        in.pn = out;
        in.dbn = QStringLiteral("c_");
        in.gn = {true, true, true};
        in.gnn = {"Access.vb", "Manager.vb", "Classes.vb"};
        in.gcfk = true;
        in.ps = true;
        in.tdn1 = kTables;
        in.net_ns = in.net_prefix = QStringLiteral("OleDB");
        testsupport::RecordingHost host;
        {
            RunContext ctx(in, database.catalogue, host);
            vbnet::runGeneration(ctx);
        }
        {
            RunInputs vb6 = in;
            vb6.pn = out + "vb6_";
            RunContext ctx(vb6, database.catalogue, host);
            classmodule::runClassModules(ctx, standardTypeTables());
        }
        for (const QString& table : {QStringLiteral("Order Details"), QStringLiteral("Order_Details")}) {
            web::EditPageInputs page;
            page.tableBox = table;
            page.pageFile = "edit_" + table + ".aspx";
            page.codeFile = "edit_" + table + ".aspx.vb";
            page.project = "Web";
            page.folder = out;
            RunInputs pages;
            pages.tables = kTables;
            RunContext ctx(pages, database.catalogue, host);
            web::runEditPage(ctx, page, [](const QString&) {});
        }
        for (const QString& name : QDir(out).entryList(QDir::Files))
            files.insert(name, fileText(out + name));
        messages = host.messages;
    }

    void namedApart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("holds");
        const auto row = [](const char* what, const char* file, const char* holds) {
            QTest::newRow(what) << QString(file) << QString(holds);
        };
        // Two tables of one identifier: the one whose name is its identifier keeps it.
        row("class kept", "Classes.vb", "Public Class Order_Details\n");
        row("class told apart", "Classes.vb", "Public Class Order_Details_2\n");
        row("reader told apart", "Access.vb", "Function GetOrder_Details_2Reader(");
        row("manager told apart", "Manager.vb", "Public Function GetOrder_Details_2(");
        row("child list of the class told apart", "Classes.vb", "y_Order_Details_2 = New Order_Details_2");
        row("join of the class told apart", "Classes.vb", "Public Class Order_Details_2_Orders\n");
        row("VB6 module told apart", "vb6_c_Order Details.cls", "Attribute VB_Name = \"c_Order_Details_2\"");
        row("page class told apart", "edit_Order Details.aspx.vb", "Public Class Edit_Order_Details_2\n");
        row("page told apart", "edit_Order Details.aspx", "Inherits=\"Web.Edit_Order_Details_2\"");
        row("page data class told apart", "edit_Order Details.aspx.vb",
            "Dim z_Order_Details_2 As New Order_Details_2()");
        // A join class named like a table's class.
        row("table A_B", "Classes.vb", "Public Class A_B\n");
        row("join A to B", "Classes.vb", "Public Class A_B_BID\n");
        // Columns of one identifier: the later one numbered, wherever it stands.
        row("column told apart", "Classes.vb", "Private z_Order_ID_2 As");
        row("key line of the relation", "Classes.vb", "z_Orders.OrderID = z_Order_ID_2");
        row("key line of the parent's child list", "Classes.vb", "y_Order_Details.Order_ID_2 = z_OrderID");
        row("VB6 member", "vb6_c_Order_Details.cls", "Private zi_Order_ID_2 As");
        row("VB6 property", "vb6_c_Order_Details.cls", "Public Property Let i_Line_Note_2(");
        row("page text box", "edit_Order_Details.aspx", "<asp:TextBox id=\"TxtOrder_ID_2\"");
        row("page code text box", "edit_Order_Details.aspx.vb",
            "TxtOrder_ID_2.Text = z_Order_Details.Order_ID_2");
        row("page grid column", "edit_Order_Details.aspx", "DataField=\"Line_Note_2\"");
        // A column rowid with stored procedures.
        row("rowid member", "Classes.vb", "Private z_rowid_2 As");
        row("rowid kept for the row", "Classes.vb", "Private z_rowid As String");
        row("rowid column read", "Manager.vb", "y_Tagged.rowid_2=rdr(\"rowid\")");
    }
    void namedApart()
    {
        QFETCH(QString, file);
        QFETCH(QString, holds);
        QVERIFY2(files.contains(file), qPrintable(file + " was not written: " + files.keys().join(", ")));
        QVERIFY2(files.value(file).contains(holds), qPrintable(file + " lacks: " + holds));
    }

    // The end message names each table told apart.
    void toldInTheEndMessage()
    {
        for (const char* told :
             {"Order Details: the table's name holds a blank, so the generated code, told apart from the "
              "table "
              "Order_Details, names it Order_Details_2.",
              "A: the join class of its key to B by BID is A_B_BID, as a table's class is A_B"})
            QVERIFY2(messages.first().contains(told), qPrintable(messages.first()));
    }
};

QTEST_GUILESS_MAIN(ClashesOdbcTest)
#include "test_clashes_odbc.moc"
