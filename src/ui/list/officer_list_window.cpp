/*
 * Builds the officer list window: a menu bar and a fixed-width client area holding a banner and a
 * two-tab control. One tab holds the officer grid over OfficerListModel, the other the exchange
 * files in the document's folder; an auto-follow box, a three-lamp status panel and a configure
 * button sit below. The document drives the window through signals: a table change rebuilds the
 * grid, a slot change moves the highlighted row, and a script change rewrites captions and
 * rebuilds. User picks go the other way through pickSlot, which may ask the document to settle
 * typed work first; markingRow_ keeps the window's own row marking from counting as a pick. A
 * one-second timer refreshes the lamps, and every way to quit goes through settleBeforeQuit.
 */
#include "ui/list/officer_list_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "core/io/messages.h"
#include "core/list/officer_rows.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"
#include "ui/editor/exchange_editions.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/roster_actions.h"
#include "ui/editor/table_questions.h"
#include "ui/list/officer_list_model.h"
#include "ui/list/officer_sheet_actions.h"

namespace kestrix::ui {

namespace {

// The client area below the menu bar, in twips.
constexpr int kClientWidth = 3225;
constexpr int kClientHeight = 9870;
// Controls on a tab are laid out from the tab control's top; the page starts below the tabs.
constexpr int kTabStrip = 360;
constexpr int kLampSize = 165;

const QColor kLampPanel(36, 38, 81);
const QColor kFoundText(0, 255, 0);
const QColor kMissingText(255, 0, 0);
// Key under which the ask-before-pick check is kept in the settings file; it reads as true when
// absent.
const QString kAskBeforePickSetting = QStringLiteral("officers/askBeforePick");

QString Msg(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Tab layouts are given from the tab control's top, so the strip height is taken off: a top of 360
// lands at 0 on the page, and 4920 lands at 4560.
void PlaceOnTab(QWidget* widget, int left, int top, int width, int height) {
    PlaceTwips(widget, left, top - kTabStrip, width, height);
}

PictureButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption) {
    auto* button = new PictureButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // The caption doubles as the accessible name; showCaptionsInScript renews both together for
    // the buttons it rewrites.
    button->setAccessibleName(caption);
    return button;
}

// The banner is about as high as it is wide: the program's lacquer banner with its crest, and
// the title set below the crest instead of beside it.
QPixmap ListBanner(QSize size) {
    QPixmap picture = Banner(size, QString());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a banner 200 pixels high, the title band starts at y 116 and is 52 high; the version
    // text then runs from the band's bottom at 167 to 4 pixels above the foot, 29 high.
    const QRect lower(0, size.height() * 58 / 100, size.width(), size.height() * 26 / 100);
    painter.setFont(PartFont(QStringLiteral("宋体"), 15, true));
    // A translucent dark copy, one pixel down and right, is drawn first as a shadow under the
    // cream title.
    painter.setPen(QColor(20, 5, 5, 160));
    painter.drawText(lower.translated(1, 1), Qt::AlignCenter, QStringLiteral("新武将生成器"));
    painter.setPen(colours::kCream);
    painter.drawText(lower, Qt::AlignCenter, QStringLiteral("新武将生成器"));
    painter.setFont(UiFont(9));
    painter.setPen(colours::kGold);
    painter.drawText(QRect(0, lower.bottom(), size.width(), size.height() - lower.bottom() - 4),
                     Qt::AlignCenter, QStringLiteral("Kestrix V1.0"));
    return picture;
}

QAction* MakeAction(QMenu* menu, const char* objectName, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

}  // namespace

OfficerListWindow::OfficerListWindow(AppContext& ctx, OfficerDocument& document, QWidget* parent)
    : QWidget(parent), ctx_(ctx), document_(document) {
    setObjectName(QStringLiteral("Form2"));
    // The [*] marks where Qt shows the modified marker once setWindowModified(true) is called.
    setWindowTitle(Msg(msg::kListCaption) + Msg(msg::kAuthorCredit) + QStringLiteral("[*]"));
    // Closing hides the window without deleting it; closeEvent decides whether the program quits.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* menuBar = new QMenuBar(this);
    // The menus must exist before the grid tab, which adds the batch-edit action to the grid, and
    // before rebuildGrid reads the portraits check.
    buildMenus(menuBar);
    const int menuHeight = menuBar->sizeHint().height();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client area starts below the menu bar's preferred height, so the bar never covers
    // controls laid out from the client's top.
    client->setGeometry(0, menuHeight, Px(kClientWidth), Px(kClientHeight));
    menuBar->setGeometry(0, 0, Px(kClientWidth), menuHeight);
    SetBackground(client, WindowBackground(client->size()));
    // The width is fixed; the editor gives this window its own height when it docks it, and every
    // control stays in view down to that height.
    setFixedWidth(Px(kClientWidth));
    resize(Px(kClientWidth), menuHeight + Px(kClientHeight));

    banner_ = new QLabel(client);
    banner_->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(banner_, 120, 0, 3030, 2280);
    // The banner is drawn after PlaceTwips, so it is painted at the label's final size.
    banner_->setPixmap(ListBanner(banner_->size()));

    tabs_ = new QTabWidget(client);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // The tab control is kept inside the client area, and its buttons inside the page.
    PlaceTwips(tabs_, 0, 2400, kClientWidth, 5415);
    auto* gridPage = new QWidget;
    auto* exchangePage = new QWidget;
    tabs_->addTab(gridPage, QStringLiteral("武将库"));
    tabs_->addTab(exchangePage, QStringLiteral("单独武将文件"));
    buildGridTab(gridPage);
    buildExchangeTab(exchangePage);

    autoFollowBox_ = new QCheckBox(QStringLiteral("自动跟随"), client);
    autoFollowBox_->setObjectName(QStringLiteral("CKAuto"));
    // Auto-follow starts on; its toggles are only passed on through autoFollowChanged.
    autoFollowBox_->setChecked(true);
    PlaceTwips(autoFollowBox_, 0, 7800, 1215, 225);
    connect(autoFollowBox_, &QCheckBox::toggled, this, &OfficerListWindow::autoFollowChanged);

    buildLamps(client);

    configureButton_ = MakeButton(client, "Command4", QStringLiteral("配置Zad.ini"));
    PlaceTwips(configureButton_, 120, 8640, 3015, 375);
    connect(configureButton_, &QAbstractButton::clicked, this,
            [this] { StartZad(ctx_.shell, this, ctx_.programFolder); });

    // A table change rebuilds the whole grid, which also marks the current row again after the
    // reset.
    connect(&document_, &OfficerDocument::tableChanged, this, &OfficerListWindow::rebuildGrid);
    connect(&document_, &OfficerDocument::currentSlotChanged, this,
            &OfficerListWindow::onCurrentSlotChanged);
    connect(&document_, &OfficerDocument::scriptChanged, this, &OfficerListWindow::onScriptChanged);
    // modifiedChanged drives the [*] marker in the title.
    connect(&document_, &OfficerDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&document_, &OfficerDocument::exchangeFolderChanged, this,
            &OfficerListWindow::refreshExchangeFiles);
    connect(&document_, &OfficerDocument::exchangeImported, this,
            &OfficerListWindow::markCurrentRow);

    // Form load: the header and whatever the table holds now, the folder, the lamps. A run that
    // starts in another script (the one chosen last time) shows the captions in it.
    if (document_.script() != UiScript::GB)
        showCaptionsInScript();
    // The grid is built only after the captions are set, followed by the exchange list, the
    // modified marker and a first lamp reading; that first updateLamps only records the lamps,
    // since lampsRead_ is still false.
    rebuildGrid();
    refreshExchangeFiles();
    setWindowModified(document_.modified());
    updateLamps();
    lampTimer_ = new QTimer(this);
    lampTimer_->setObjectName(QStringLiteral("Timer1"));
    // The lamps are read again once a second, so files that appear or vanish show within about a
    // second.
    lampTimer_->setInterval(1000);
    connect(lampTimer_, &QTimer::timeout, this, &OfficerListWindow::updateLamps);
    lampTimer_->start();
}

OfficerListWindow::~OfficerListWindow() = default;

void OfficerListWindow::buildMenus(QMenuBar* menuBar) {
    QMenu* system = systemMenu_ = menuBar->addMenu(QStringLiteral("系统"));
    system->setObjectName(QStringLiteral("M_system"));
    configureAction_ = MakeAction(system, "M_set", QStringLiteral("配   置"));
    exitAction_ = MakeAction(system, "M_Exit", QStringLiteral("退   出"));
    connect(configureAction_, &QAction::triggered, this,
            [this] { StartZad(ctx_.shell, this, ctx_.programFolder); });
    connect(exitAction_, &QAction::triggered, this, &OfficerListWindow::onExitTriggered);

    QMenu* edit = editMenu_ = menuBar->addMenu(QStringLiteral("编辑"));
    edit->setObjectName(QStringLiteral("M_edit"));
    // Undo and redo come ready-made for the document and open the edit menu.
    const UndoActions history = MakeUndoActions(document_, this);
    edit->addAction(history.undo);
    edit->addAction(history.redo);
    edit->addSeparator();
    batchEditAction_ = MakeAction(edit, "M_batchEdit", Msg(msg::kBatchEditMenu));
    batchEditAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(batchEditAction_, &QAction::triggered, this,
            [this] { BatchEditOfficers(ctx_, this, document_, selectedSlots()); });
    exportSheetAction_ = MakeAction(edit, "M_exportSheet", Msg(msg::kSheetExportMenu));
    importSheetAction_ = MakeAction(edit, "M_importSheet", Msg(msg::kSheetImportMenu));
    connect(exportSheetAction_, &QAction::triggered, this,
            [this] { ExportOfficerSheet(ctx_, this, document_); });
    connect(importSheetAction_, &QAction::triggered, this,
            [this] { ImportOfficerSheet(ctx_, this, document_); });
    edit->addSeparator();
    importRosterAction_ = MakeAction(edit, "M_importRoster", Msg(msg::kRosterImportMenu));
    exportRosterAction_ = MakeAction(edit, "M_exportRoster", Msg(msg::kRosterExportMenu));
    connect(importRosterAction_, &QAction::triggered, this,
            [this] { ImportRosterTable(ctx_, this, document_); });
    connect(exportRosterAction_, &QAction::triggered, this,
            [this] { ExportRosterTable(ctx_, this, document_); });
    edit->addSeparator();
    askBeforePickAction_ = MakeAction(edit, "M_askPick", Msg(msg::kAskBeforePick));
    askBeforePickAction_->setCheckable(true);
    askBeforePickAction_->setChecked(true);
    // Without a settings file, the ask-before-pick check stays on and is never stored.
    if (ctx_.settingsFile) {
        const QSettings settings(TextOfPath(*ctx_.settingsFile), QSettings::IniFormat);
        askBeforePickAction_->setChecked(settings.value(kAskBeforePickSetting, true).toBool());
    }
    // Each toggle writes the new state at once through a fresh QSettings on the same file.
    connect(askBeforePickAction_, &QAction::toggled, this, [this](bool ask) {
        if (ctx_.settingsFile)
            QSettings(TextOfPath(*ctx_.settingsFile), QSettings::IniFormat)
                .setValue(kAskBeforePickSetting, ask);
    });

    QMenu* view = menuBar->addMenu(QStringLiteral("显示"));
    view->setObjectName(QStringLiteral("M_PIC"));
    // Only the check mark moves; the grid follows at its next rebuild.
    portraitsAction_ = MakeAction(view, "M_PIC1", QStringLiteral("名字显示头像"));
    portraitsAction_->setCheckable(true);
    portraitsAction_->setChecked(true);

    QMenu* language = languageMenu_ = menuBar->addMenu(QStringLiteral("语言"));
    language->setObjectName(QStringLiteral("M_MSG"));
    scriptGroup_ = new QActionGroup(this);
    scriptGroup_->setExclusive(true);
    // onScriptChanged checks the action whose index equals the script's numeric value, so this
    // array must list the scripts in the order of their UiScript values.
    const struct {
        const char* name;
        QString caption;
        UiScript script;
    } scripts[] = {{"M_GB", QStringLiteral("简  体"), UiScript::GB},
                   {"M_BIG", QStringLiteral("BIG码"), UiScript::BIG},
                   {"M_FT", QStringLiteral("繁  體"), UiScript::FT}};
    for (std::size_t i = 0; i < scriptActions_.size(); ++i) {
        QAction* action = MakeAction(language, scripts[i].name, scripts[i].caption);
        action->setCheckable(true);
        // Only the action for the document's current script starts checked; the exclusive group
        // then keeps one checked at a time.
        action->setChecked(scripts[i].script == document_.script());
        scriptGroup_->addAction(action);
        const UiScript script = scripts[i].script;
        // Choosing a script only tells the document; the check marks, captions and grid change
        // when its scriptChanged comes back through onScriptChanged.
        connect(action, &QAction::triggered, this, [this, script] { document_.setScript(script); });
        scriptActions_[i] = action;
    }

    QMenu* help = helpMenu_ = menuBar->addMenu(QStringLiteral("帮助"));
    help->setObjectName(QStringLiteral("M_Help"));
    tutorialAction_ = MakeAction(help, "M_MkWJ", QStringLiteral("如何建新武将"));
    aboutAction_ = MakeAction(help, "M_about", QStringLiteral("关  于"));
    connect(tutorialAction_, &QAction::triggered, this, &OfficerListWindow::tutorialRequested);
    connect(aboutAction_, &QAction::triggered, this, &OfficerListWindow::onAboutTriggered);
}

void OfficerListWindow::buildGridTab(QWidget* page) {
    // Portraits are fitted into a square box, which is also the grid's icon size, so the view
    // draws the decoration at that size.
    const QSize portraitBox(Px(kPortraitBoxTwips), Px(kPortraitBoxTwips));
    gridModel_ = new OfficerListModel(document_, ctx_.portraits(), portraitBox, this);
    officerGrid_ = new QTableView(page);
    officerGrid_->setObjectName(QStringLiteral("MFLX"));
    officerGrid_->setAccessibleName(QStringLiteral("武将库"));
    officerGrid_->setModel(gridModel_);
    officerGrid_->setFont(PartFont(QStringLiteral("宋体"), 10.5));
    officerGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows (Shift, Ctrl, or Shift with the arrow keys) for a batch edit; a single row is
    // a pick.
    officerGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    officerGrid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // With ActionsContextMenu, a right click on the grid offers the batch-edit action added here.
    officerGrid_->addAction(batchEditAction_);
    officerGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    officerGrid_->setWordWrap(false);
    officerGrid_->setIconSize(portraitBox);
    officerGrid_->verticalHeader()->hide();
    // Row heights are fixed; rebuildGrid sets their size for portrait rows or text rows.
    officerGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    officerGrid_->verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* header = officerGrid_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    // The name column takes the rest of the row, so long names get what room there is and the
    // grid never scrolls sideways; a name still cut shows whole in its tooltip.
    header->setSectionResizeMode(OfficerListModel::NameColumn, QHeaderView::Stretch);
    officerGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    officerGrid_->setColumnWidth(OfficerListModel::SlotColumn, Px(400));
    officerGrid_->setColumnWidth(OfficerListModel::AppearanceColumn, Px(600));
    PlaceOnTab(officerGrid_, 60, 360, 3015, 4335);
    // When the shelf's pictures change, only the viewport is repainted, and the repaint asks the
    // model for decorations again.
    connect(&ctx_.portraits(), &PortraitShelf::picturesChanged, officerGrid_->viewport(),
            qOverload<>(&QWidget::update));
    connect(officerGrid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OfficerListWindow::onGridSelectionChanged);
    // A click on the row that was already picked (the first row at start) shows its officer
    // again; a click that changed the pick has told it already.
    connect(officerGrid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // slotAtPress_ is recorded by eventFilter when the mouse goes down, before the selection
        // can change the current slot.
        if (index.row() == slotAtPress_)
            pickSlot(index.row());
    });
    // The filters watch presses for slotAtPress_, and releases on an empty grid or its header.
    officerGrid_->viewport()->installEventFilter(this);
    officerGrid_->horizontalHeader()->installEventFilter(this);

    saveAllButton_ = MakeButton(page, "Command1", QStringLiteral("保存数据"));
    PlaceOnTab(saveAllButton_, 0, 4920, 1050, 375);
    deleteRecordButton_ = MakeButton(page, "Command3", QStringLiteral("删除记录"));
    PlaceOnTab(deleteRecordButton_, 1065, 4920, 1050, 375);
    reloadButton_ = MakeButton(page, "Command2", QStringLiteral("重新读取"));
    PlaceOnTab(reloadButton_, 2130, 4920, 1050, 375);
    connect(saveAllButton_, &QAbstractButton::clicked, this, &OfficerListWindow::onSaveAllClicked);
    connect(deleteRecordButton_, &QAbstractButton::clicked, this,
            &OfficerListWindow::onDeleteRecordClicked);
    connect(reloadButton_, &QAbstractButton::clicked, this, &OfficerListWindow::onReloadClicked);
}

void OfficerListWindow::buildExchangeTab(QWidget* page) {
    exchangeFileList_ = new QListWidget(page);
    exchangeFileList_->setObjectName(QStringLiteral("File_13B"));
    exchangeFileList_->setAccessibleName(QStringLiteral("单独武将文件"));
    // One file at a time: selecting a file starts its import in onExchangeSelectionChanged.
    exchangeFileList_->setSelectionMode(QAbstractItemView::SingleSelection);
    PlaceOnTab(exchangeFileList_, 60, 360, 3015, 4410);
    connect(exchangeFileList_, &QListWidget::itemSelectionChanged, this,
            &OfficerListWindow::onExchangeSelectionChanged);

    deleteExchangeButton_ = MakeButton(page, "Command5", QStringLiteral("删除"));
    PlaceOnTab(deleteExchangeButton_, 120, 4920, 855, 375);
    refreshExchangeButton_ = MakeButton(page, "Command6", QStringLiteral("刷新"));
    PlaceOnTab(refreshExchangeButton_, 1200, 4920, 855, 375);
    connect(deleteExchangeButton_, &QAbstractButton::clicked, this,
            &OfficerListWindow::onDeleteExchangeClicked);
    connect(refreshExchangeButton_, &QAbstractButton::clicked, this,
            &OfficerListWindow::refreshExchangeFiles);
}

void OfficerListWindow::buildLamps(QWidget* client) {
    lampFrame_ = new QGroupBox(client);
    lampFrame_->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(lampFrame_, 30, 8040, 3165, 615);
    QPalette panel = lampFrame_->palette();
    panel.setColor(QPalette::Window, kLampPanel);
    lampFrame_->setPalette(panel);
    lampFrame_->setAutoFillBackground(true);

    // Each lamp has a green and a red picture stacked in one place; updateLamps shows one and
    // hides the other.
    const QPixmap found = Lamp(Px(kLampSize), QColor(40, 220, 60), true);
    const QPixmap missing = Lamp(Px(kLampSize), QColor(230, 40, 30), true);
    const int lampPlaces[3][2] = {{30, 120}, {1560, 120}, {30, 360}};
    for (int lamp = 0; lamp < 3; ++lamp) {
        for (int state = 0; state < 2; ++state) {
            // Pictures are stored in pairs, found then missing: lamp 1's red picture is index 3.
            const int index = lamp * 2 + state;
            auto* picture = new QLabel(lampFrame_);
            picture->setObjectName(QStringLiteral("Image1(%1)").arg(index));
            picture->setPixmap(state == 0 ? found : missing);
            PlaceTwips(picture, lampPlaces[lamp][0], lampPlaces[lamp][1], kLampSize, kLampSize);
            // Only the green pictures show until the first updateLamps.
            picture->setVisible(state == 0);
            lampPictures_[static_cast<std::size_t>(index)] = picture;
        }
    }

    QFont labelFont = UiFont();
    // The font is sized in pixels through Px so the text fits the labels' height of 180 set below.
    labelFont.setPixelSize(Px(150));
    const auto makeLabel = [&](const char* name, int left, int top, int width) {
        auto* label = new QLabel(lampFrame_);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(labelFont);
        PlaceTwips(label, left, top, width, 180);
        return label;
    };
    mainLibrariesLabel_ = makeLabel("LBMainCG", 240, 105, 1260);
    extendedLibrariesLabel_ = makeLabel("LBECG", 1800, 120, 1260);
    editDataLabel_ = makeLabel("lbWJ", 240, 360, 1080);
}

bool OfficerListWindow::autoFollow() const {
    return autoFollowBox_->isChecked();
}

void OfficerListWindow::rebuildGrid() {
    const bool withPortraits = portraitsAction_->isChecked();
    gridModel_->rebuild(withPortraits);
    // Rows are taller with portraits; the header takes the same height so it matches the rows.
    const int rowHeight = Px(RowHeightTwips(withPortraits));
    officerGrid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    officerGrid_->horizontalHeader()->setFixedHeight(rowHeight);
    // The model reset drops the selection, so the current slot's row is selected again.
    markCurrentRow();
}

void OfficerListWindow::markCurrentRow() {
    const int slot = document_.currentSlot();
    // markingRow_ makes onGridSelectionChanged ignore the selection change this causes, so marking
    // never counts as a pick and never asks to settle typed work.
    markingRow_ = true;
    if (slot >= 0 && slot < gridModel_->rowCount()) {
        const QModelIndex index = gridModel_->index(slot, OfficerListModel::NameColumn);
        officerGrid_->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        officerGrid_->selectionModel()->clear();
    }
    markingRow_ = false;
}

void OfficerListWindow::pickSlot(int slot) {
    // With asking on, a declined or failed settle puts the highlight back on the slot still held;
    // with asking off, the pick goes through at once.
    if (askBeforePickAction_->isChecked() && !document_.settleTypedWork(this)) {
        markCurrentRow();
        return;
    }
    document_.setCurrentSlot(slot);
}

void OfficerListWindow::onGridSelectionChanged() {
    if (markingRow_)
        return;
    const QModelIndexList rows = officerGrid_->selectionModel()->selectedRows();
    // Only a single selected row is a pick; a selection of several rows is kept for a batch edit
    // and leaves the current slot as it is.
    if (rows.size() == 1)
        pickSlot(rows.first().row());
}

std::vector<int> OfficerListWindow::selectedSlots() const {
    std::vector<int> slots;
    for (const QModelIndex& row : officerGrid_->selectionModel()->selectedRows())
        slots.push_back(row.row());
    // selectedRows promises no order, so the rows are sorted; row r is slot r.
    std::sort(slots.begin(), slots.end());
    return slots;
}

bool OfficerListWindow::eventFilter(QObject* watched, QEvent* event) {
    // A press on the grid records the held slot, so the clicked handler can compare it after the
    // release.
    if (event->type() == QEvent::MouseButtonPress && watched == officerGrid_->viewport())
        slotAtPress_ = document_.currentSlot();
    // A click on a grid without officers picks no officer: the editor points at none.
    if (event->type() == QEvent::MouseButtonRelease && gridModel_->rowCount() == 0 &&
        (watched == officerGrid_->viewport() || watched == officerGrid_->horizontalHeader()) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        document_.setCurrentSlot(-1);
    // The base call returns false for these events, so the grid and header still receive every
    // press and release.
    return QWidget::eventFilter(watched, event);
}

void OfficerListWindow::onCurrentSlotChanged(int /*slot*/) {
    markCurrentRow();
}

void OfficerListWindow::onScriptChanged() {
    const int shown = static_cast<int>(document_.script());
    for (std::size_t i = 0; i < scriptActions_.size(); ++i)
        scriptActions_[i]->setChecked(static_cast<int>(i) == shown);
    // Captions are rewritten before the rebuild, which takes the column titles and words in the
    // new script.
    showCaptionsInScript();
    rebuildGrid();
}

void OfficerListWindow::showCaptionsInScript() {
    const UiScript script = document_.script();
    // The captions a switch writes are not all the opening ones: "退    出" with four spaces,
    // "如何建立新武将", "删除选择记录".
    systemMenu_->setTitle(ScriptText("系统", script));
    exitAction_->setText(ScriptText("退    出", script));
    editMenu_->setTitle(ScriptText("编辑", script));
    languageMenu_->setTitle(ScriptText("语言", script));
    helpMenu_->setTitle(ScriptText("帮助", script));
    tutorialAction_->setText(ScriptText("如何建立新武将", script));
    aboutAction_->setText(ScriptText("关    于", script));
    askBeforePickAction_->setText(ScriptText(msg::kAskBeforePick, script));
    batchEditAction_->setText(ScriptText(msg::kBatchEditMenu, script));
    exportSheetAction_->setText(ScriptText(msg::kSheetExportMenu, script));
    importSheetAction_->setText(ScriptText(msg::kSheetImportMenu, script));
    importRosterAction_->setText(ScriptText(msg::kRosterImportMenu, script));
    exportRosterAction_->setText(ScriptText(msg::kRosterExportMenu, script));
    const std::pair<QAbstractButton*, const char*> captions[] = {
        {saveAllButton_, "保存数据"},
        {reloadButton_, "重新读取"},
        {deleteRecordButton_, "删除选择记录"},
        {autoFollowBox_, "自动跟随"},
    };
    for (const auto& [button, caption] : captions) {
        button->setText(ScriptText(caption, script));
        // The accessible name follows the new text, so it stays equal to the caption as MakeButton
        // set it.
        button->setAccessibleName(button->text());
    }
}

void OfficerListWindow::onSaveAllClicked() {
    // Nothing is saved unless the question is answered yes; the done message follows only a
    // successful SaveTable.
    if (!ctx_.shell.question(this, Msg(msg::kSaveAllTitle), Msg(msg::kSaveAllQuestion)))
        return;
    if (SaveTable(ctx_, this, document_))
        ctx_.shell.information(this, Msg(msg::kSaveAllDoneTitle), Msg(msg::kSaveAllDone));
}

void OfficerListWindow::onDeleteRecordClicked() {
    const QModelIndexList rows = officerGrid_->selectionModel()->selectedRows();
    // Grid rows count the header as row 0.
    const int gridRow = rows.isEmpty() ? 0 : rows.first().row() + 1;
    // With slot 4 selected, deleteRow gets 5; with nothing selected it gets 0. Any refusal comes
    // back as a problem shown in a hint box.
    const Outcome<> deleted = document_.deleteRow(gridRow);
    if (!deleted)
        ctx_.shell.problem(this, deleted.problem(), Msg(msg::kHintTitle));
}

void OfficerListWindow::onReloadClicked() {
    // A reload shows the held officer again as the file has it.
    if (!document_.settleTypedWork(this) ||
        !SettleUnsavedTable(ctx_, this, document_, msg::kUnsavedBeforeReload))
        return;
    // This is reached only after typed work, then unsaved table changes, were settled; a failed
    // load shows its message and changes nothing else here.
    const Outcome<TableLoadInfo> loaded = document_.load();
    if (!loaded) {
        ctx_.shell.problem(this, Because(msg::kReloadFailed, loaded.problem()),
                           Msg(msg::kHintTitle));
        return;
    }
    // The load succeeded but found damage; ChooseDamagedTableUse asks what to do with it.
    if (loaded->damage)
        ChooseDamagedTableUse(ctx_, this, document_, *loaded->damage);
}

bool OfficerListWindow::settleBeforeQuit() {
    // The table question is asked only if typed work was settled, so a refusal at the first step
    // asks nothing more.
    return document_.settleTypedWork(this) &&
           SettleUnsavedTable(ctx_, this, document_, msg::kUnsavedBeforeQuit);
}

void OfficerListWindow::onExitTriggered() {
    if (settleBeforeQuit())
        ctx_.shell.quit();
}

void OfficerListWindow::closeEvent(QCloseEvent* event) {
    if (!settleBeforeQuit()) {
        // Ignoring the event keeps the window open and the program running.
        event->ignore();
        return;
    }
    event->accept();
    ctx_.shell.quit();
}

void OfficerListWindow::onAboutTriggered() {
    ctx_.shell.information(this, QStringLiteral("关于"), Msg(msg::kAboutText));
}

void OfficerListWindow::refreshExchangeFiles() {
    // The blocker stops clearing and refilling the list from firing itemSelectionChanged, which
    // would start an import.
    const QSignalBlocker quiet(exchangeFileList_);
    exchangeFileList_->clear();
    for (const std::string& name : document_.exchangeFiles()) {
        auto* item = new QListWidgetItem(FromUtf8(name), exchangeFileList_);
        // The name exactly as the folder holds it, for a name that is not valid UTF-8.
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        // A file a click would refuse is marked, with the reason.
        if (const Outcome<> whole = document_.checkExchangeFile(name); !whole) {
            // A damaged file is still listed, in red with the reason as its tooltip, and still
            // carries its raw name for deletion.
            item->setText(Msg(msg::kExchangeListDamaged).arg(FromUtf8(name)));
            item->setForeground(kMissingText);
            item->setToolTip(FromUtf8(whole.problem().reason));
        }
    }
}

void OfficerListWindow::onExchangeSelectionChanged() {
    const QList<QListWidgetItem*> selected = exchangeFileList_->selectedItems();
    if (selected.isEmpty())
        return;
    const std::string name = selected.first()->data(Qt::UserRole).toByteArray().toStdString();
    // A name the workspace cannot turn into a path becomes the problem reported at the end.
    const Outcome<std::filesystem::path> path = document_.workspace().ExchangeFilePath(name);
    // A file that would be refused is told before anything is asked about the typed values.
    Outcome<> whole = path ? document_.checkExchangeFileAt(*path) : Outcome<>(path.problem());
    // Typed work is settled only for a file that passed the check. If the settle is refused, the
    // selection is cleared without signals, so picking the same file again fires anew.
    if (whole && !document_.settleTypedWork(this)) {
        const QSignalBlocker quiet(exchangeFileList_);
        exchangeFileList_->clearSelection();
        return;
    }
    if (whole) {
        // A failed import replaces the success in whole with its problem, so one report covers
        // path, check and import failures.
        if (const Outcome<bool> read = ImportExchangeAsking(ctx_.shell, this, document_, *path);
            !read)
            whole = read.problem();
    }
    if (!whole)
        ctx_.shell.problem(this, whole.problem(), Msg(msg::kHintTitle));
}

void OfficerListWindow::onDeleteExchangeClicked() {
    const QList<QListWidgetItem*> selected = exchangeFileList_->selectedItems();
    if (selected.isEmpty()) {
        ctx_.shell.notice(this, QString(), Msg(msg::kChooseExchangeFile));
        return;
    }
    // The question names the file as listed, damaged marker included, while the deletion uses the
    // raw name.
    const QString shown = selected.first()->text();
    if (!ctx_.shell.question(this, Msg(msg::kDeleteExchangeTitle),
                             Msg(msg::kDeleteExchangeQuestion).arg(shown)))
        return;
    const std::string name = selected.first()->data(Qt::UserRole).toByteArray().toStdString();
    const Outcome<> removed = document_.deleteExchangeFile(name);
    if (!removed) {
        ctx_.shell.problem(this, removed.problem(), Msg(msg::kDeleteExchangeTitle));
        // After a failed deletion the list is read again, so it shows what the folder now holds.
        refreshExchangeFiles();
        return;
    }
    ctx_.shell.information(this, QString(), Msg(msg::kDeleteExchangeDone));
}

void OfficerListWindow::updateLamps() {
    const StatusLamps now = ReadStatusLamps(ctx_.paths);
    // A library that came or went may change what the portraits can show.
    if (lampsRead_ && (now.mainLibraries != lamps_.mainLibraries ||
                       now.extendedLibraries != lamps_.extendedLibraries)) {
        ctx_.portraits().reopen();
    }
    // The first reading only records the lamps, so the shelf is not reopened at start.
    lamps_ = now;
    lampsRead_ = true;

    const struct {
        bool found;
        QLabel* label;
        const char* foundText;
        const char* missingText;
    } shown[] = {
        {now.mainLibraries, mainLibrariesLabel_, msg::kMainLibrariesFound,
         msg::kMainLibrariesMissing},
        {now.extendedLibraries, extendedLibrariesLabel_, msg::kExtendedLibrariesFound,
         msg::kExtendedLibrariesMissing},
        {now.editData, editDataLabel_, msg::kEditDataFound, msg::kEditDataNotFound},
    };
    // Lamp n's label gets green or red text and shows picture 2n or 2n+1: a missing extended
    // library shows index 3 and hides index 2.
    for (std::size_t lamp = 0; lamp < 3; ++lamp) {
        const auto& s = shown[lamp];
        s.label->setText(Msg(s.found ? s.foundText : s.missingText));
        QPalette pal = s.label->palette();
        pal.setColor(QPalette::WindowText, s.found ? kFoundText : kMissingText);
        s.label->setPalette(pal);
        lampPictures_[lamp * 2]->setVisible(s.found);
        lampPictures_[lamp * 2 + 1]->setVisible(!s.found);
    }
}

}  // namespace kestrix::ui
