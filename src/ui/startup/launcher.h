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
    // Zad.ini.
    void LoadPath();

    std::array<QLabel*, 2> Label1{};
    std::array<QRadioButton*, 2> OP{};
    QGroupBox* Frame1 = nullptr;
    QLabel* LB = nullptr;
    PictureButton* Command1 = nullptr;
    PictureButton* Command2 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void OP_Click(int index);
    void Command1_Click();
    void Command2_Click();
    bool load();

    AppContext& ctx_;
    StartupHooks hooks_;
    bool loaded_ = false;
    bool chosen_ = false;  // hidden after a choice: never shown again
};

}  // namespace kestrix::ui
