#pragma once
// The portrait browser Form_CGBR ("CG一览"): the 17 portrait groups, up to six pages a group and
// 40 thumbnails a page from the middle library of the group's set. The thumbnail under the cursor
// shows the preview Form_3CGBR; a click on it, or Enter on the thumbnail chosen with the arrow
// keys, picks its portrait and closes the window.

#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/io/problem.h"
#include "core/officer/portrait_numbers.h"
#include "core/text/ui_script.h"
#include "ui/common/app_context.h"

class QComboBox;
class QKeyEvent;

namespace kestrix::ui {

class PictureButton;
class PortraitPreviewWindow;

// A thumbnail place CGBR(i): dark blue when empty. It reports the mouse entering, moving over,
// pressing on and leaving it; the window decides whether an empty place reacts.
class PortraitThumbnail : public QLabel {
    Q_OBJECT
  public:
    explicit PortraitThumbnail(QWidget* parent);
    // Marks the place the keyboard is on with a gold frame.
    void setChosen(bool chosen);
    bool chosen() const { return chosen_; }

  Q_SIGNALS:
    void entered(QPoint cursor);
    void moved(QPoint cursor);
    void left();
    void pressed();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool chosen_ = false;
};

class PortraitBrowserWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kThumbnails = 40;
    static constexpr int kPageButtons = 6;

    // Builds the window; open() shows it.
    PortraitBrowserWindow(AppContext& ctx, QWidget* parent);
    ~PortraitBrowserWindow() override;

    // Form load: centred on the screen, shown, at the first page of the first group.
    void open();
    // Group change (Com_CG): shows the group's page buttons and its first page.
    void showGroup(int group);
    // Page change (Cmd_CGPG(k)); a page the group does not have is ignored.
    void showPage(int page);
    // The group names as the display script shows them.
    void showInScript(UiScript script);

    int currentGroup() const { return currentGroup_; }
    int currentPage() const { return currentPage_; }
    // The thumbnail the keyboard is on.
    int chosenThumbnail() const { return chosen_; }

    PortraitPreviewWindow& preview() { return *preview_; }
    PortraitShelf& portraits() { return portraits_; }

    // "用图片替换…" (Ctrl+R), "导出图片…" (Ctrl+E), "恢复原图" (Ctrl+Shift+R) for a thumbnail's
    // picture, in every size of its set; false when refused, cancelled or failed (the player is
    // told why). Every view shows the new picture at once.
    bool replacePicture(int thumbnail);
    bool exportPicture(int thumbnail);
    bool restorePicture(int thumbnail);

  Q_SIGNALS:
    // A portrait was picked: its portrait selection (the picture index, or 1700 + the index for
    // the extended library). The window closes right after.
    void portraitPicked(std::int32_t selection);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void drawPage();
    void showPreview(int thumbnail, QPoint cursor);
    void hidePreview();
    void pick(int thumbnail);
    void showPictureMenu(int thumbnail, QPoint global);
    // The picture of a thumbnail that an action works on, the preview hidden; none for an empty
    // place.
    std::optional<PortraitPicture> actionPicture(int thumbnail);
    // Writes the three sizes of a set with `write`, stopping at and telling the first problem;
    // every view then shows what was written.
    bool writeSet(const PortraitPicture& picture,
                  const std::function<Outcome<>(std::size_t size)>& write);
    void choose(int thumbnail);
    void reportLibraryProblems();
    // How many thumbnails of the current page hold a picture.
    int filledThumbnails() const;

    AppContext& ctx_;
    PortraitShelf& portraits_;
    QList<QAction*> pictureActions_;
    int currentGroup_ = 0;
    int currentPage_ = 0;
    int chosen_ = 0;
    int previewThumbnail_ = -1;

    QComboBox* groupList_ = nullptr;                            // Com_CG
    std::array<PictureButton*, kPageButtons> pageButtons_{};    // Cmd_CGPG(0..5)
    QWidget* thumbnailArea_ = nullptr;                          // Picture1
    std::array<PortraitThumbnail*, kThumbnails> thumbnails_{};  // CGBR(0..39)
    PortraitPreviewWindow* preview_ = nullptr;                  // Form_3CGBR
};

}  // namespace kestrix::ui
