#pragma once
// An Access file through the window, clicked as a user clicks: the Access box's Connect, and
// the runs of the VB Generator and ASPX Generator pages.

#include "app/window_fixture.h"
#include "support/page_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Connects the window to the Access file at `path`; whether it connected.
inline bool connectToAccessFile(WindowFixture& fixture, const QString& path)
{
    fixture.find<QComboBox>("adb")->setEditText(path);
    fixture.find<QPushButton>("Command12")->click();
    return fixture.window().connection().connected();
}

// Chooses `tables` on the VB Generator page, then runs into `out`: the VB.NET run with every
// module, its joins and Web.config, the class modules, and the edit page of the first table
// (in out/web/, project "AccessWeb").
inline void runEveryGenerator(WindowFixture& fixture, const QStringList& tables, const QString& out)
{
    const testsupport::VbPageControls page(&fixture.window());
    for (const QString& table : tables) {
        page.tdn->setCurrentItem(page.tdn->findItems(table, Qt::MatchExactly).first());
        page.tadd[1]->click();
    }
    page.pn->setText(out);
    for (QCheckBox* box : {page.gn[0], page.gn[1], page.gn[2], page.gcfk, page.gwcf})
        box->setChecked(true);
    page.Command11->click();
    page.Command18->click();
    fixture.find<QLineEdit>("tb2_0")->setText(tables.first());
    fixture.find<QLineEdit>("tb2_3")->setText("AccessWeb");
    fixture.find<QLineEdit>("pn2")->setText(out + "web/");
    fixture.find<QPushButton>("Command8")->click();
}
