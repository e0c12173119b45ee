#pragma once
// Form4 "城市选择", the city dialog: the map with the 66 castles. It opens on the editor's castle;
// a click on a castle picks it, "确定" hands the pick back (nothing when no castle was clicked, so
// the editor keeps its own), closing the window hands back nothing.

#include <QDialog>
#include <array>
#include <cstdint>

#include "core/editor/name_tables.h"
#include "core/text/ui_script.h"

class QLabel;
class QPushButton;

namespace kestrix::ui {

class PictureButton;

class CityDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 14730;
    static constexpr int kHeightTwips = 6195;

    // `castle` is the editor's selectedCastle and `castleName` the name its label shows.
    CityDialog(std::int32_t castle, const QString& castleName, UiScript script,
               QWidget* parent = nullptr);

    // Clicking icon i: the castle the dialog holds now.
    void pickCastle(int i);
    std::int32_t castle() const { return castle_; }

  Q_SIGNALS:
    // "确定" after a click: the castle index and its name in the script's bytes.
    void castleChosen(std::int32_t castle, const std::string& name);

  private:
    UiScript script_;
    std::int32_t castle_;
    bool picked_ = false;

  public:
    std::array<PictureButton*, kCastleCount> icons_{};  // Pic_ico(0..65)
    QLabel* nameLabel_ = nullptr;                       // lb_CityName
    QPushButton* okButton_ = nullptr;                   // Command1
};

}  // namespace kestrix::ui
