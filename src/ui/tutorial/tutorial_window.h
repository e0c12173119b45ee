#pragma once
// The tutorial viewer Form7: a borderless window that steps through the guide help.ini of the
// program folder, one step at a time: a title, a text, a small picture and a large one, each
// picture a portrait of the game's libraries or an image file beside the program.

#include <QPixmap>
#include <QWidget>
#include <string>
#include <vector>

#include "core/help/help_ini.h"
#include "core/portrait/portrait_groups.h"
#include "ui/common/app_context.h"

class QLabel;

namespace kestrix::ui {

class TutorialWindow : public QWidget {
    Q_OBJECT
  public:
    // Reads the guide; no step is shown until a button is pressed. `owner` (may be null) keeps the
    // window, which stays a top-level window of its own.
    explicit TutorialWindow(AppContext& ctx, QWidget* owner = nullptr);

    // LoadhelpIni: reads the guide again into the step table. A missing or unreadable file and a
    // damaged step are reported; the steps before a damaged one stay.
    void loadHelpIni();
    // Play: shows step `step` (1 = the first); a step that does not exist shows nothing.
    void play(int step);

    int currentStep() const { return current_; }
    int stepCount() const { return static_cast<int>(steps_.size()); }

  private:
    void onStart();
    void onBack();
    void onNext();
    void onReload();
    // Shows a picture value in a box; false when the value is empty and the box is left alone.
    bool showPicture(QLabel* box, const std::string& value);
    QPixmap portrait(PortraitSet set, int index, QSize box);
    QWidget* messageParent();

    AppContext& ctx_;
    std::string programFolder_;  // program path string
    std::vector<HelpStep> steps_;
    int current_ = 1;

    // The step on screen, drawn again when a portrait changes on disk; 0 before the first.
    int shownStep_ = 0;

    QLabel* picCG_ = nullptr;
    QLabel* picture5_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* text_ = nullptr;
};

// The help menu's "如何建新武将": shows the tutorial viewer of `owner` (not null), made and loaded
// on first use and then only shown again, centred on the screen the first time.
void ShowTutorial(AppContext& ctx, QWidget* owner);

}  // namespace kestrix::ui
