/*
 * Links the settings store, the pages, the database connection and the form-level values. Choices
 * are read from the store into the pages at start-up and written back at Exit. A connection kind's
 * values are copied into the form and the pages, and a connect fills both generator pages with the
 * browser's tables. The VB and ASPX pages share one output folder, so each edit is copied to the
 * other page. While the run guard is busy, folder picking and the solution dialog do nothing, and
 * runSnapshot gathers what a generation run reads into one value.
 */
#include "app/session.h"

#include "browser/data_browser_page.h"
#include "connection/connection_kinds.h"
#include "connection/connection_page.h"
#include "generation_ui/aspx_generator_page.h"
#include "generation_ui/folder_picker.h"
#include "generation_ui/solution_panel.h"
#include "generation_ui/vb_generator_page.h"
#include "platform/folders.h"
#include "platform/settings_keys.h"

namespace app
{

namespace
{

using platform::settings::Key;

// Every setting is read and written under the program's own store entry, addressed by the key's
// section name and key name.
QString stored(const platform::settings::Store& store, const Key& key)
{
    return store.get(platform::settings::kProgram, key.sectionName(), key.keyName());
}

void save(platform::settings::Store& store, const Key& key, const QString& value)
{
    store.save(platform::settings::kProgram, key.sectionName(), key.keyName(), value);
}

// A stored tick: "0" unticked, "1" ticked; anything else leaves the tick as it is.
void restoreTick(bool& tick, const QString& value)
{
    bool ok = false;
    const int state = value.toInt(&ok);
    if (ok && (state == 0 || state == 1))
        tick = state == 1;
}

QString tickValue(bool tick)
{
    // Writes only the two values restoreTick accepts, so a saved tick reads back unchanged.
    return tick ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void Session::setCatalogueTimeLimit(std::chrono::milliseconds limit)
{
    connection_.setCatalogueTimeLimit(limit);
}

void Session::restoreProjectChoices()
{
    pages_.solution->setStyleSheetPath(stored(settings_, platform::settings::kStyleSheet));
    pages_.aspxGenerator->setProjectName(stored(settings_, platform::settings::kProjectName));
}

void Session::restoreConnectionChoices()
{
    // The page's current choices are taken first, so a stored tick that is not "0" or "1" leaves
    // that box as the page already has it.
    connection::ConnectionPage::KeptChoices kept = pages_.connection->keptChoices();
    restoreTick(kept.saveOraclePassword, stored(settings_, platform::settings::kKeepOraclePassword));
    restoreTick(kept.saveSqlServerPassword, stored(settings_, platform::settings::kKeepSqlServerPassword));
    kept.provider = stored(settings_, platform::settings::kProvider);
    // When the store gives an empty provider, SQLOLEDB.1 is used.
    if (kept.provider.isEmpty())
        kept.provider = QStringLiteral("SQLOLEDB.1");
    pages_.connection->restoreKeptChoices(kept);
    generation_ui::VbGeneratorPage& vb = *pages_.vbGenerator;
    vb.setOutputFolder(stored(settings_, platform::settings::kOutputFolder));
    // With no folder stored, output goes to the program's folder, written with a trailing
    // separator.
    if (vb.outputFolder().isEmpty())
        vb.setOutputFolder(platform::withTrailingSeparator(platform::programFolder()));
}

void Session::saveChoices()
{
    const connection::ConnectionPage::KeptChoices kept = pages_.connection->keptChoices();
    save(settings_, platform::settings::kKeepOraclePassword, tickValue(kept.saveOraclePassword));
    save(settings_, platform::settings::kKeepSqlServerPassword, tickValue(kept.saveSqlServerPassword));
    save(settings_, platform::settings::kProvider, kept.provider);
    save(settings_, platform::settings::kOutputFolder, pages_.vbGenerator->outputFolder());
    // The style-sheet path is not saved here: styleSheetEdited saves it each time it changes.
    save(settings_, platform::settings::kProjectName, pages_.aspxGenerator->projectName());
}

void Session::styleSheetEdited()
{
    save(settings_, platform::settings::kStyleSheet, pages_.solution->styleSheetPath());
}

void Session::showHistory(const connection::HistoryLists& lists)
{
    pages_.connection->setHistoryLists(lists);
}

connection::HistoryLists Session::historyLists() const
{
    return pages_.connection->historyLists();
}

void Session::applyConnectionKind(const connection::KindValues& values)
{
    pages_.connection->setGeneratedCodeConnection(values.cnxstr);
    pages_.vbGenerator->allowStoredProcedures(values.oracle());
    form_.net_ns = values.net_ns;
    form_.net_prefix = values.net_prefix;
    form_.from_dual = values.from_dual;
    form_.row_limit = values.row_limit;
    // The prefix changes only when the kind gives one; otherwise the page keeps the prefix it had.
    if (values.dbn)
        pages_.vbGenerator->setPrefix(*values.dbn);
    // A new connection kind starts with no schema filter, so runSnapshot never carries the last
    // connection's filter.
    form_.schema_filter.clear();
}

void Session::after_connect()
{
    // The browser's list is sorted already, so adding its items at once gives the order
    // adding them one by one would. A name in several schemas is chosen once: the run
    // reads the table the name reaches.
    QStringList tables = pages_.dataBrowser->tables();
    tables.removeDuplicates();
    pages_.aspxGenerator->listTables(tables);
    pages_.vbGenerator->startWithTables(tables);
}

void Session::showTablesToChoose()
{
    after_connect();
    pages_.vbGenerator->focusTableList();
}

void Session::showConnected(connection::Kind kind)
{
    using connection::Kind;
    // Access and other kinds go straight to the table list. SQL Server and Oracle also remember
    // the login, and Oracle then puts the focus on the schema box rather than on the table list.
    switch (kind) {
    case Kind::access:
    case Kind::other:
        showTablesToChoose();
        break;
    case Kind::sqlServer:
        after_connect();
        pages_.connection->rememberLogin(kind);
        pages_.vbGenerator->focusTableList();
        break;
    case Kind::oracle:
        after_connect();
        pages_.connection->rememberLogin(kind);
        pages_.connection->focusSchema();
        break;
    }
}

QString Session::vbOutputFolderEdited()
{
    const QString folder = pages_.vbGenerator->outputFolder();
    // The VB page's folder is copied to the ASPX page and returned to the caller.
    pages_.aspxGenerator->setOutputFolder(folder);
    return folder;
}

void Session::aspxOutputFolderEdited()
{
    pages_.vbGenerator->setOutputFolder(pages_.aspxGenerator->outputFolder());
}

void Session::pickOutputFolder()
{
    // The output boxes show where a running generator writes: they do not change under it.
    if (runGuard_.busy())
        return;
    pages_.folderPicker->openAt(pages_.vbGenerator->outputFolder());
}

void Session::takePickedFolder()
{
    // Same rule as pickOutputFolder: a choice made while a run is busy is dropped, not taken
    // later.
    if (runGuard_.busy())
        return;
    generation_ui::VbGeneratorPage& vb = *pages_.vbGenerator;
    vb.setOutputFolder(pages_.folderPicker->chosenFolder());
    // The separator is added before the copy, so both pages hold the same text.
    vb.endOutputFolderWithSeparator();
    pages_.aspxGenerator->setOutputFolder(vb.outputFolder());
    pages_.folderPicker->hide();
}

void Session::openSolutionDialog()
{
    // The dialog's Ok would start a second run inside this one, and the dialog shows the
    // steps of a solution run: neither may change while a run is under way.
    if (runGuard_.busy())
        return;
    const generation_ui::VbGeneratorPage& vb = *pages_.vbGenerator;
    pages_.solution->openFor(vb.prefix(), platform::withTrailingSeparator(vb.outputFolder()));
}

bool Session::solutionDialogVisible() const
{
    // isHidden is true only for an explicit hide, so the dialog counts as visible even while its
    // window is not shown.
    return !pages_.solution->isHidden();
}

generation_ui::RunSnapshot Session::runSnapshot() const
{
    generation_ui::RunSnapshot snapshot;
    generators::RunInputs& in = snapshot.run;
    pages_.vbGenerator->fillRunInputs(in);
    // cnxstr is the connection text written into the generated code; db_cnxstr is the string the
    // session itself is connected with.
    in.cnxstr = pages_.connection->generatedCodeConnection();
    in.db_cnxstr = connection_.string();
    in.net_ns = form_.net_ns;
    in.net_prefix = form_.net_prefix;
    in.from_dual = form_.from_dual;
    in.row_limit = form_.row_limit;
    in.schema_filter = form_.schema_filter;
    in.solutionVisible = solutionDialogVisible();
    in.ppg = pages_.solution->projectFolder();
    snapshot.editPage = pages_.aspxGenerator->editPageInputs();
    pages_.solution->fillSolutionInputs(snapshot.solution);
    // This follows allowStoredProcedures, which applyConnectionKind sets from whether the kind is
    // Oracle.
    snapshot.solution.psEnabled = pages_.vbGenerator->storedProceduresAllowed();
    // The snapshot holds a pointer to the session's type tables, not a copy, so it is good only
    // while the session lives.
    snapshot.typeTables = &form_.typeTables;
    return snapshot;
}

void Session::clearTabFrames()
{
    pages_.vbGenerator->clearTabFrames();
    pages_.dataBrowser->clearTabFrames();
}

} // namespace app
