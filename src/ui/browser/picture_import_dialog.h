#pragma once
// "用图片替换…": the player's image with a frame of the picture's shape, moved with the mouse or
// the arrow keys and zoomed with the wheel or + and −, and beside it the picture in the three sizes
// as the game will draw it (encoded and decoded again, not the scaled image).

#include <QDialog>
#include <QImage>
#include <array>

#include "core/portrait/picture_import.h"

class QLabel;
class QTimer;

namespace kestrix::ui {

class ImportFrameView;

class PictureImportDialog : public QDialog {
    Q_OBJECT
  public:
    // `where`: the picture in the large, middle and small library of its set.
    PictureImportDialog(QImage image, const std::array<PictureTexture, 3>& where,
                        QWidget* parent = nullptr);

    // The frame chosen, in image pixels.
    QRect frame() const;
    void setFrame(QRect frame);
    // The chosen frame scaled to each size, as the import writes it.
    std::array<RgbaImage, 3> pictures() const;

  private:
    // While the frame moves the preview uses the quicker block fit; once it rests, the fit the
    // import writes.
    void updatePreviews(BlockFit fit);

    QImage image_;
    std::array<PictureTexture, 3> where_;
    ImportFrameView* view_ = nullptr;
    std::array<QLabel*, 3> previews_{};
    QTimer* settle_ = nullptr;
};

}  // namespace kestrix::ui
