#pragma once
// The running program connected to a database and showing its Data Browser page, with the
// strip that names long work and offers Cancel, for the tests of long browser work.

#include "app/window_fixture.h"
#include "browser/data_browser_page.h"
#include "support/page_controls.h"

#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <optional>

// Runs `sql` on a connection of its own.
inline bool execOn(const QString& cnx, const QString& sql)
{
    platform::ado::Connection db;
    platform::ado::Recordset none;
    return db.open(cnx).ok && db.query(sql, &none).ok;
}

struct BrowserWindow {
    WindowFixture fixture;
    browser::DataBrowserPage* page = nullptr;
    std::optional<testsupport::BrowserPageControls> ui;
    QStatusBar* bar = nullptr;

    // Shows the window, connects it to `cnx` through "Other Connections" and goes to the
    // browser; false when any of it fails.
    bool connectTo(const QString& cnx)
    {
        fixture.start();
        fixture.window().show();
        if (!QTest::qWaitForWindowExposed(&fixture.window()))
            return false;
        fixture.find<QComboBox>(QStringLiteral("ocnx"))->setEditText(cnx);
        fixture.find<QPushButton>(QStringLiteral("Command13"))->click();
        fixture.find<QPushButton>(QStringLiteral("Command_0"))->click();
        page = fixture.find<browser::DataBrowserPage>(QStringLiteral("pt_0"));
        bar = fixture.find<QStatusBar>(QStringLiteral("st1"));
        if (!page || !bar || !fixture.window().connection().connected())
            return false;
        ui.emplace(page);
        return true;
    }
    // Selects `table` in the list, adding it where the list lacks it (a view, say).
    void choose(const QString& table)
    {
        if (ui->t->findItems(table, Qt::MatchExactly).isEmpty())
            ui->t->addItem(table);
        ui->t->setCurrentItem(ui->t->findItems(table, Qt::MatchExactly).first());
    }
    QWidget* strip() const { return page->findChild<QWidget*>(QStringLiteral("workProgress")); }
    QPushButton* cancel() const { return page->findChild<QPushButton*>(QStringLiteral("workCancel")); }
    bool busy() { return fixture.program().session().runGuard().busy(); }
};
