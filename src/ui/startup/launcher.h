#pragma once
// Form10 "启动程序选择": the first window of Kestrix. Loads the code tables, lets the user pick the
// game edition and one of the two editors, resolves the paths once and hides itself for good.

#include <QWidget>
#include <array>

#include "ui/common/app_context.h"
#include "ui/startup/hooks.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace kestrix::ui {

class PictureButton;
class SplashWindow;

class LauncherWindow : public QWidget {
    Q_OBJECT
  public:
    LauncherWindow(AppContext& ctx, StartupHooks hooks, QWidget* parent = nullptr);

    // False when the code tables could not be loaded; the user was told which file and the
    // program was ended.
    bool loaded() const { return loaded_; }

    // When neither WINEPREFIX nor ~/.wine holds the game: takes the prefix chosen before, or the
    // only one found on this machine (and says which), or lets the player choose among those
    // found; the prefix taken becomes WINEPREFIX of this run and of the Zad it starts, and is
    // remembered for the next starts.
    void OfferGamePrefix();

    // Resolves ctx.paths for ctx.edition, once for the run; shows each warning of the reading of
    // Zad.ini (LoadPath).
    void resolvePaths();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void onEditionClicked(int index);  // OP(index)
    void onOfficerEditorClicked();     // Command1 "新武将编辑"
    void onItemEditorClicked();        // Command2 "新物品编辑"
    bool load();

    AppContext& ctx_;
    StartupHooks hooks_;
    bool loaded_ = false;
    bool chosen_ = false;  // hidden after a choice: never shown again

    std::array<QLabel*, 2> headingLabels_{};         // Label1(0), Label1(1)
    std::array<QRadioButton*, 2> editionOptions_{};  // OP(0) Japanese, OP(1) Chinese
    QGroupBox* hintFrame_ = nullptr;                 // Frame1
    QLabel* hintLabel_ = nullptr;                    // LB
    PictureButton* officerEditorButton_ = nullptr;   // Command1
    PictureButton* itemEditorButton_ = nullptr;      // Command2
};

}  // namespace kestrix::ui
