#pragma once
// The preview of the portrait browser (Form_3CGBR): a translucent frameless window beside the
// cursor with one portrait in its three sizes and its picture index. It takes no mouse input, so
// the thumbnail under the cursor keeps the hover while the preview follows it.

#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;

namespace kestrix::ui {

class PortraitPreviewWindow : public QWidget {
    Q_OBJECT
  public:
    explicit PortraitPreviewWindow(QWidget* parent);

    // The box sizes of the large, middle and small portrait (PIC3(0..2)).
    static QSize boxSize(int k);

    // Shows picture `index` as its large, middle and small pictures ("CG:" and the index).
    void setPortrait(std::int32_t index, const std::array<QPixmap, 3>& pictures);
    // Places the window just right of and below the cursor at `cursor` (screen pixels), kept on
    // the cursor's screen.
    void follow(QPoint cursor);

    std::int32_t index() const { return index_; }

  private:
    std::array<QLabel*, 3> boxes_{};  // PIC3(0..2)
    QLabel* indexLabel_ = nullptr;    // lb_CGNUM
    std::int32_t index_ = -1;
};

}  // namespace kestrix::ui
