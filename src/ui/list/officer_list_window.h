#pragma once
// Form2, the officer list window that stands to the left of the officer editor: the grid of the
// table's officers, the store commands (save all, delete record, reload), the exchange files of
// the exchange folder, the status lamps, the docking switch and the program's menus. It works
// through the document only; the editor learns of a pick from currentSlotChanged and of an
// exchange file from exchangeImported.

#include <QWidget>
#include <array>
#include <vector>

#include "core/list/status_lamps.h"
#include "ui/common/app_context.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QGroupBox;
class QItemSelection;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTableView;
class QTimer;

namespace kestrix::ui {

class OfficerDocument;
class OfficerListModel;
class PictureButton;

class OfficerListWindow : public QWidget {
    Q_OBJECT

  public:
    OfficerListWindow(AppContext& ctx, OfficerDocument& document, QWidget* parent = nullptr);
    ~OfficerListWindow() override;

    // "自动跟随": whether the editor keeps this window docked to its left edge.
    bool autoFollow() const;

    // ResetMflx: rebuilds the grid from the table, with portraits when "名字显示头像" is checked.
    void rebuildGrid();

    // The status lamps as the last tick found them.
    const StatusLamps& lamps() const { return lamps_; }

    OfficerListModel& gridModel() { return *gridModel_; }

  Q_SIGNALS:
    // "如何建新武将": the player asks for the tutorial.
    void tutorialRequested();
    // "自动跟随" was checked or unchecked.
    void autoFollowChanged(bool follow);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus(QMenuBar* menuBar);
    void buildGridTab(QWidget* page);
    void buildExchangeTab(QWidget* page);
    void buildLamps(QWidget* client);

    void onSaveAllClicked();
    void onDeleteRecordClicked();
    void onReloadClicked();
    void onDeleteExchangeClicked();
    void onExitTriggered();
    void onAboutTriggered();
    void onGridSelectionChanged();
    void onExchangeSelectionChanged();
    void onCurrentSlotChanged(int slot);
    void onScriptChanged();
    // The fixed captions that follow the display script: menus, store buttons, the follow box.
    void showCaptionsInScript();
    void refreshExchangeFiles();
    void updateLamps();

    // Before the program ends: the editor's typed work, then the table's unsaved changes.
    bool settleBeforeQuit();
    // A pick of the grid: the editor's typed work is settled first (unless the player turned the
    // question off for picks); a pick the player takes back leaves the mark where it was.
    void pickSlot(int slot);
    // Marks the row of currentSlot in the grid without reporting it back as a pick; no row when
    // the editor holds an officer that is not in the table.
    void markCurrentRow();
    // The slots of the rows selected in the grid, in order.
    std::vector<int> selectedSlots() const;

    AppContext& ctx_;
    OfficerDocument& document_;
    OfficerListModel* gridModel_ = nullptr;
    bool markingRow_ = false;  // the window, not the player, is selecting a grid row
    StatusLamps lamps_;
    bool lampsRead_ = false;

    QLabel* banner_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableView* officerGrid_ = nullptr;
    PictureButton* saveAllButton_ = nullptr;
    PictureButton* deleteRecordButton_ = nullptr;
    PictureButton* reloadButton_ = nullptr;
    QListWidget* exchangeFileList_ = nullptr;
    PictureButton* deleteExchangeButton_ = nullptr;
    PictureButton* refreshExchangeButton_ = nullptr;
    QCheckBox* autoFollowBox_ = nullptr;
    QGroupBox* lampFrame_ = nullptr;
    std::array<QLabel*, 6> lampPictures_{};  // found, missing for each of the three lamps
    QLabel* mainLibrariesLabel_ = nullptr;
    QLabel* extendedLibrariesLabel_ = nullptr;
    QLabel* editDataLabel_ = nullptr;
    PictureButton* configureButton_ = nullptr;
    QTimer* lampTimer_ = nullptr;

    QMenu* systemMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* configureAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* portraitsAction_ = nullptr;
    QAction* importRosterAction_ = nullptr;   // 导入武将名表…
    QAction* exportRosterAction_ = nullptr;   // 导出武将名表…
    QAction* batchEditAction_ = nullptr;      // 批量修改…
    QAction* exportSheetAction_ = nullptr;    // 导出表格…
    QAction* importSheetAction_ = nullptr;    // 导入表格…
    QAction* askBeforePickAction_ = nullptr;  // ask about typed work before a grid pick
    QActionGroup* scriptGroup_ = nullptr;
    std::array<QAction*, 3> scriptActions_{};  // GB, BIG, FT
    QAction* tutorialAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    int slotAtPress_ = -2;  // the picked slot when the last mouse press on the grid came
};

}  // namespace kestrix::ui
