/*
 * Builds the main window and routes its actions. The constructor stacks the four pages in one grid
 * cell inside a scroller and puts the folder picker and solution panel on the client area above
 * it. It also adds the menu column, the top bar, the help box, the three-panel status bar and the
 * clock timer, then wires every signal in connectHandlers. Most handlers pass straight on to
 * Session or to the generation_ui run functions. Connect, Select Schema, Close and look switches
 * share the session's run guard; a Connect asked during another Connect abandons the running one
 * and is queued to follow it.
 */
#include "app/main_window.h"

#include "app/help_text.h"
#include "app/program.h"
#include "app/screen_fit.h"
#include "browser/data_browser_page.h"
#include "connection/connection_kinds.h"
#include "connection/connection_page.h"
#include "cssbuilder/css_builder_window.h"
#include "generation_ui/aspx_generator_page.h"
#include "generation_ui/caption_links.h"
#include "generation_ui/folder_picker.h"
#include "generation_ui/generator_steps.h"
#include "generation_ui/solution_panel.h"
#include "generation_ui/vb_generator_page.h"
#include "kit/action_guard.h"
#include "kit/controls.h"
#include "kit/look/look_rules.h"
#include "platform/colours.h"
#include "platform/settings_keys.h"
#include "platform/user_feedback.h"
#include "platform/yielding_call.h"

#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace app
{

namespace
{

// Menu buttons from the top: Connection, VB Generator, ASPX Generator, Data Browser, Css Builder.
constexpr int kMenuOrder[5] = {2, 1, 3, 0, 4};
// Indexed by button number, not screen position; kMenuOrder maps positions to numbers, so the top
// button is Command[2], "Connection", whose page is pt[2], the connection page.
const char* const kMenuCaptions[5] = {"Data Browser", "VB Generator", "Connection", "ASPX Generator",
                                      "Css Builder"};

// Hides the help box when its text is clicked.
class HelpClickFilter : public QObject
{
public:
    // Parented to the help box at installation, so Qt deletes the filter with that box.
    HelpClickFilter(MainWindow* window, QObject* parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Installed on the viewport, where the clicks land; returning true swallows the press, so
        // the click only hides the box and never moves a caret or starts a selection.
        if (event->type() == QEvent::MouseButtonPress) {
            window_->help_Click();
            return true;
        }
        // Every other event goes on to the viewport untouched.
        return false;
    }

private:
    MainWindow* window_;
};

} // namespace

// Order matters: pt must hold all six widgets before connectHandlers runs, because it connects
// each entry as a kit::Panel.
MainWindow::MainWindow(Session& session, Program& program)
    : QMainWindow(nullptr), session_(session), program_(program)
{
    setObjectName(QStringLiteral("fbrowse"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    setCentralWidget(central);

    // The pages scroll inside the window when the screen cannot hold them; the panels that
    // float over them stay on the client area, in view.
    auto* clientLayout = new QVBoxLayout(central);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    // The scroller owns the page area, while the floating panels are children of central, so they
    // are not scrolled with the pages.
    pageScroller_ = new PageScroller(central);
    auto* area = new QWidget(pageScroller_);
    auto* outer = new QHBoxLayout(area);
    buildMenu(area);
    auto* menuColumn = new QVBoxLayout();
    for (int index : kMenuOrder)
        menuColumn->addWidget(Command[std::size_t(index)]);
    menuColumn->addStretch();
    outer->addLayout(menuColumn);
    // Tab goes down the menu as it is shown.
    for (std::size_t k = 1; k < std::size(kMenuOrder); ++k)
        setTabOrder(Command[std::size_t(kMenuOrder[k - 1])], Command[std::size_t(kMenuOrder[k])]);

    auto* right = new QVBoxLayout();
    auto* topBar = new QHBoxLayout();
    topBar->addStretch();
    // Both look buttons go to look_Click with their index, which becomes the saved look setting.
    look[0] = kit::pictureButton(kit::element("look", 0), QStyle::SP_DesktopIcon,
                                 QStringLiteral("System colours"), area);
    look[1] = kit::pictureButton(kit::element("look", 1), QStyle::SP_DriveNetIcon,
                                 QStringLiteral("Designed colours"), area);
    Command16 = kit::pictureButton(QStringLiteral("Command16"), QStyle::SP_MessageBoxQuestion,
                                   QStringLiteral("Help"), area);
    fin_0 = kit::pictureButton(kit::element("fin", 0), QStyle::SP_DialogCloseButton, QStringLiteral("Exit"),
                               area);
    for (QPushButton* button : {look[0], look[1], Command16, fin_0})
        topBar->addWidget(button);
    right->addLayout(topBar);

    dataBrowser = new browser::DataBrowserPage(session_.messages(), area);
    dataBrowser->attachDataControl(&connection().browserData());
    dataBrowser->attachRunGuard(&session_.runGuard());
    vbGenerator = new generation_ui::VbGeneratorPage(session_.runGuard(), area);
    connectionPage = new connection::ConnectionPage(session_.fileChooser(), session_.settings(), area);
    aspxGenerator = new generation_ui::AspxGeneratorPage(area);
    auto* pages = new QGridLayout();
    // Entries 4 and 5 stay null until the floating panels exist further down, which is why the
    // colour-and-place loop stops at four.
    pt = {dataBrowser, vbGenerator, connectionPage, aspxGenerator, nullptr, nullptr};
    for (int k = 0; k < 4; ++k) {
        platform::setBackColor(pt[std::size_t(k)], kPageColour);
        // All four pages share cell (0, 0); Command_Click hides the others so only one shows.
        pages->addWidget(pt[std::size_t(k)], 0, 0);
    }
    right->addLayout(pages, 1);
    outer->addLayout(right, 1);
    pageScroller_->setWidget(area);
    // The scroll area paints the page area itself; the window's own colour should show.
    area->setAutoFillBackground(false);
    clientLayout->addWidget(pageScroller_);

    // Panels that float over the pages.
    folderPicker = new generation_ui::FolderPicker(central);
    solution = new generation_ui::SolutionPanel(central);
    pt[4] = folderPicker;
    pt[5] = solution;
    // The session gets the same six widgets in pt order and reaches the pages through them.
    session_.attach({dataBrowser, vbGenerator, connectionPage, aspxGenerator, folderPicker, solution});

    help = new QPlainTextEdit(central);
    help->setObjectName(QStringLiteral("help"));
    help->setReadOnly(true);
    help->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Line ends are made "\n" so the box does not show stray carriage returns.
    help->setPlainText(QString(helpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    help->viewport()->installEventFilter(new HelpClickFilter(this, help));
    help->hide();

    st1 = new QStatusBar(this);
    st1->setObjectName(QStringLiteral("st1"));
    st1->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        panels_[std::size_t(i)] = new QLabel(st1);
        panels_[std::size_t(i)]->setObjectName(QStringLiteral("st1_%1").arg(i + 1));
        panels_[std::size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Only the third panel gets a stretch factor, so it takes the bar's spare width while the
        // first two keep their minimum widths.
        st1->addWidget(panels_[std::size_t(i)], i == 2 ? 1 : 0);
    }
    panels_[0]->setMinimumWidth(280);
    panels_[1]->setMinimumWidth(140);
    // Shown while a call waits on a server that is slow to answer; beside the panels, so
    // that the clock stays in view.
    serverWait_ = new QLabel(QStringLiteral("waiting for the database server\u2026"), st1);
    serverWait_->setObjectName(QStringLiteral("serverWait"));
    serverWait_->hide();
    st1->addPermanentWidget(serverWait_);
    // The notice is kept beyond this window; the QPointer makes a call after the window is
    // destroyed (for example by reloadWindow) do nothing.
    platform::setLongWaitNotice([window = QPointer<MainWindow>(this)](bool waiting) {
        if (window)
            window->serverWait_->setVisible(waiting);
    });
    setStatusBar(st1);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // kTimerInterval is 500 ms, so the clock panel and the arrow animation update twice a second.
    Timer2->setInterval(kTimerInterval);

    // No page is hidden yet, so the hint covers the widest and tallest of them: a later
    // page switch never has to grow the window away from where the start-up centred it.
    designedSize_ = QSize(1010, 740).expandedTo(sizeHint());
    // The window starts at 1010×740 unless the size hint asks for more in either direction.
    resize(designedSize_);

    connectHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu(QWidget* central)
{
    for (int i = 0; i < 5; ++i) {
        Command[std::size_t(i)] =
            kit::commandButton(kit::element("Command", i), QString::fromLatin1(kMenuCaptions[i]), central);
        Command[std::size_t(i)]->setMinimumSize(120, 40);
        platform::setBackColor(Command[std::size_t(i)], kMenuColour);
    }
}

void MainWindow::connectHandlers()
{
    // Each menu button passes its own number, so Command[2] calls Command_Click(2) wherever it
    // sits in the column.
    for (int i = 0; i < 5; ++i)
        connect(Command[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command_Click(i); });
    // Exit goes through fin_Click with index 0.
    connect(fin_0, &QPushButton::clicked, this, [this] { fin_Click(0); });
    connect(Command16, &QPushButton::clicked, this, &MainWindow::Command16_Click);
    // The four pages, the folder picker and the solution dialog.
    for (QWidget* panel : pt)
        connect(static_cast<kit::Panel*>(panel), &kit::Panel::mouseMoved, this, &MainWindow::pt_MouseMove);

    // The VB page's folder edit goes through pn_Change, which puts the session's answer in status
    // panel 3; the ASPX edit at pn2_Change updates no panel.
    connect(vbGenerator, &generation_ui::VbGeneratorPage::outputFolderEdited, this, &MainWindow::pn_Change);
    connect(aspxGenerator, &generation_ui::AspxGeneratorPage::outputFolderEdited, this,
            &MainWindow::pn2_Change);
    // The ASPX page asks with 0 and the VB page with 1, but chpth_Click ignores the index and both
    // open the same folder pick.
    connect(aspxGenerator, &generation_ui::AspxGeneratorPage::folderPickRequested, this,
            [this] { chpth_Click(0); });
    connect(vbGenerator, &generation_ui::VbGeneratorPage::folderPickRequested, this,
            [this] { chpth_Click(1); });
    connect(folderPicker, &generation_ui::FolderPicker::okClicked, this, &MainWindow::Command9_Click);
    connect(solution, &generation_ui::SolutionPanel::styleSheetEdited, this, &MainWindow::stcss_Change);
    connect(Timer2, &QTimer::timeout, this, &MainWindow::Timer2_Timer);
    // A browser query the database refused is named in the status bar until the next
    // one runs.
    connect(dataBrowser, &browser::DataBrowserPage::queryFailed, st1,
            [this](const QString& reason) { st1->showMessage(reason); });
    // A query that shows its rows clears a reason left by an earlier refused one.
    connect(dataBrowser, &browser::DataBrowserPage::queryShown, st1, &QStatusBar::clearMessage);
    connect(dataBrowser, &browser::DataBrowserPage::notice, st1,
            [this](const QString& text) { st1->showMessage(text); });
    // A long read of rows is named while it lasts, over whatever the bar showed.
    connect(dataBrowser, &browser::DataBrowserPage::waitingText, st1,
            [this, shown = QString()](const QString& text) mutable {
                // `shown` remembers the last waiting text; an empty text clears the bar only while
                // it still shows that text. So a refusal reason shown after "reading rows…" stays
                // when the wait ends.
                if (!text.isEmpty())
                    st1->showMessage(shown = text);
                else if (st1->currentMessage() == shown)
                    st1->clearMessage();
            });

    // The Connection page's three requests each enter under the run guard below.
    connect(connectionPage, &connection::ConnectionPage::connectRequested, this, &MainWindow::connectKind);
    connect(connectionPage, &connection::ConnectionPage::schemaSelectionRequested, this,
            &MainWindow::Command1_Click);
    connect(connectionPage, &connection::ConnectionPage::closeRequested, this, &MainWindow::Command6_Click);

    for (int i = 0; i < int(look.size()); ++i)
        connect(look[std::size_t(i)], &QPushButton::clicked, this, [this, i] { look_Click(i); });

    // The generate buttons and the caption links (Etiquette6_Click) reach the same four run
    // handlers.
    connect(vbGenerator, &generation_ui::VbGeneratorPage::generateRequested, this,
            &MainWindow::Command11_Click);
    connect(vbGenerator, &generation_ui::VbGeneratorPage::classModulesRequested, this,
            &MainWindow::Command18_Click);
    connect(aspxGenerator, &generation_ui::AspxGeneratorPage::generateRequested, this,
            &MainWindow::Command8_Click);
    connect(vbGenerator, &generation_ui::VbGeneratorPage::solutionRequested, this,
            &MainWindow::Command19_Click);
    // Typing a solution name sets the VB page's class prefix directly.
    connect(solution, &generation_ui::SolutionPanel::solutionNameEdited, vbGenerator,
            &generation_ui::VbGeneratorPage::setPrefix);
    connect(solution, &generation_ui::SolutionPanel::okClicked, this, &MainWindow::Command21_Click);
    for (kit::Panel* page : {static_cast<kit::Panel*>(vbGenerator), static_cast<kit::Panel*>(aspxGenerator)})
        connect(page, &kit::Panel::captionLinkClicked, this, &MainWindow::Etiquette6_Click);
}

void MainWindow::Command_Click(int index)
{
    // Button 4 opens the separate CSS builder window and leaves the shown page and the menu
    // colours as they are.
    if (index == 4) {
        cssbuilder::CssBuilderWindow::showBuilder(session_.builderWindow(), session_.messages());
        return;
    }
    // Any index outside 0..4 is ignored. Index 4 never gets here, so the loops below only show
    // pages 0 to 3.
    if (index < 0 || index > 4)
        return;
    // Hiding pt[0..4] also hides the folder picker (pt[4]); the solution panel (pt[5]) is left as
    // it is.
    for (int k = 0; k < 5; ++k) {
        platform::setBackColor(Command[std::size_t(k)], kMenuColour);
        pt[std::size_t(k)]->hide();
    }
    platform::setBackColor(Command[std::size_t(index)], kChosenMenuColour);
    pt[std::size_t(index)]->show();
    // Run on every page switch, whichever page is chosen.
    dataBrowser->chdbc_Click(0);
}

void MainWindow::showConnectionPage()
{
    Command_Click(2);
    // Command_Click(2) shows the connection page; only then can its first box take focus.
    connectionPage->focusFirstBox();
}

void MainWindow::vvbg_Click(int index)
{
    vbGenerator->vvbg_Click(index);
}

void MainWindow::pt_MouseMove()
{
    session_.clearTabFrames();
}

void MainWindow::pn_Change()
{
    setStatusPanel(3, session_.vbOutputFolderEdited());
}

void MainWindow::pn2_Change()
{
    session_.aspxOutputFolderEdited();
}

void MainWindow::chpth_Click(int)
{
    session_.pickOutputFolder();
}

void MainWindow::Command9_Click()
{
    session_.takePickedFolder();
}

void MainWindow::Timer2_Timer()
{
    vbGenerator->animateArrows();
    // Panel 2 is the clock: day-month-year and seconds, rewritten on every tick.
    setStatusPanel(2, QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")));
    // A click handled inside the tick would run its whole action there, and the clock
    // would stand still until it ended.
    platform::yieldWithoutInput();
}

void MainWindow::stopClock()
{
    Timer2->stop();
}

void MainWindow::look_Click(int index)
{
    // Rebuilding the window under a running action would pull its controls away from it.
    kit::ActionGuard guard(session_.runGuard());
    // A refused guard means another guarded action is running; the click is dropped.
    if (!guard)
        return;
    // decideLookSwitch weighs the index against the current look and whether a connection is open.
    // It may do nothing, refuse with a message, or switch.
    switch (kit::look::decideLookSwitch(index, form().look_style, !showsNotConnected())) {
    case kit::look::LookSwitch::Nothing:
        return;
    case kit::look::LookSwitch::Refuse:
        showMessage(QString::fromLatin1(kit::look::refusalText));
        return;
    case kit::look::LookSwitch::Switch:
        // The choice is saved before the reload, so the rebuilt window starts with the new look.
        session_.settings().save(platform::settings::kProgram, platform::settings::kLook.sectionName(),
                                 platform::settings::kLook.keyName(), QString::number(index));
        reloadWindow();
        return;
    }
}

void MainWindow::connectKind(const connection::KindValues& values)
{
    // The catalogue read yields, so a second Connect, Select Schema, Close Connexion or
    // look switch could run in the middle of it: they are refused until it ends.
    kit::ActionGuard guard(session_.runGuard());
    // A refused Connect is not lost outright: connectAfterBusyAction may queue it behind the
    // action that holds the guard.
    if (!guard) {
        connectAfterBusyAction(values);
        return;
    }
    const QPointer<MainWindow> alive(this);
    // Tells connectAfterBusyAction that a Connect holds the guard, so a second Connect abandons
    // this one instead of being dropped.
    connecting_ = true;
    connection().setString(values.db_cnxstr);
    setStatusPanel(1, values.panel);
    connect_db();
    // The catalogue read yields to the event loop, so the window may have been reloaded and
    // destroyed meanwhile; nothing of it may be touched then.
    if (!alive)
        return;
    connecting_ = false;
    // Given up for a new Connect: that one runs once this one has let go of the guard.
    if (pendingConnect_) {
        // std::exchange empties pendingConnect_, so the queued Connect runs once. The zero delay
        // runs it after this call returns and the guard is released, so its own guard succeeds.
        QTimer::singleShot(0, this, std::exchange(pendingConnect_, {}));
        return;
    }

    session_.applyConnectionKind(values);
    if (!connection().connected())
        return;
    // Only non-Oracle kinds switch to the VB Generator page after connecting.
    if (values.kind != connection::Kind::oracle)
        Command_Click(1);
    session_.showConnected(values.kind);
}

void MainWindow::connectAfterBusyAction(const connection::KindValues& values)
{
    // Only two cases are kept: a Connect waiting on its server is abandoned and replaced, and a
    // browser action being cancelled is followed. In any other case the request is dropped.
    if (connecting_) {
        pendingConnect_ = [this, values] { connectKind(values); };
        connection().abandonConnect();
    } else if (dataBrowser->cancelling()) {
        dataBrowser->followCancelledAction([this, values] { connectKind(values); });
    }
}

void MainWindow::connect_db()
{
    const QPointer<MainWindow> alive(this);
    // Only NotOpened writes "Not connected". A cancelled open also returns NotOpened, so the panel
    // says so until the queued Connect runs.
    if (session_.readCatalogue() == Session::CatalogueRead::NotOpened && alive)
        showNotConnected();
}

void MainWindow::Command1_Click()
{
    kit::ActionGuard guard(session_.runGuard());
    if (!guard)
        return;
    const QPointer<MainWindow> alive(this);
    // readSchemaTables leaves the wait cursor on when it succeeds; that is why it is turned off
    // here, after the page switch.
    if (!session_.readSchemaTables() || !alive)
        return;
    Command_Click(1);
    session_.showTablesToChoose();
    platform::setWaitCursor(false);
}

void MainWindow::Command6_Click()
{
    kit::ActionGuard guard(session_.runGuard());
    if (!guard)
        return;
    // The connection state is read from status panel 1, not from the connection itself.
    if (showsNotConnected()) {
        showMessage(QStringLiteral("Not connected"));
        return;
    }
    connection().close();
    // Closing rebuilds the whole window, with the start-up running anew.
    reloadWindow();
}

void MainWindow::Command11_Click()
{
    generation_ui::generateVbNetFiles(*this);
}

void MainWindow::Command18_Click()
{
    generation_ui::generateClassModules(*this);
}

void MainWindow::Command8_Click()
{
    generation_ui::generateEditPage(*this);
}

void MainWindow::Command19_Click()
{
    session_.openSolutionDialog();
}

void MainWindow::Command21_Click()
{
    generation_ui::generateSolution(*this);
}

void MainWindow::Etiquette6_Click(int index)
{
    const std::optional<generation_ui::CaptionLink> link = generation_ui::captionLink(index);
    // An index that names no caption link is ignored.
    if (!link)
        return;
    switch (*link) {
    case generation_ui::CaptionLink::VbNetRun:
        Command11_Click();
        return;
    case generation_ui::CaptionLink::ClassModules:
        Command18_Click();
        return;
    case generation_ui::CaptionLink::AspxPage:
        Command8_Click();
        return;
    case generation_ui::CaptionLink::SolutionDialog:
        Command19_Click();
        return;
    }
}

QString MainWindow::statusPanel(int panel) const
{
    // Panels are numbered from 1: panel 1 is panels_[0]. Any other number gives an empty string.
    return panel >= 1 && panel <= 3 ? panels_[std::size_t(panel - 1)]->text() : QString();
}

bool MainWindow::waitingOnServerShown() const
{
    return !serverWait_->isHidden();
}

void MainWindow::setStatusPanel(int panel, const QString& text)
{
    // Numbers outside 1..3 are ignored.
    if (panel >= 1 && panel <= 3)
        panels_[std::size_t(panel - 1)]->setText(text);
}

bool MainWindow::showsNotConnected() const
{
    // Any other text in panel 1, such as the kind's text set at Connect, counts as connected.
    return statusPanel(1) == QLatin1String(kNotConnected);
}

void MainWindow::showNotConnected()
{
    setStatusPanel(1, QString::fromLatin1(kNotConnected));
}

void MainWindow::reloadWindow()
{
    program_.reloadMainWindow();
}

} // namespace app
