#pragma once
// Form3 "能力选择", the ability dialog: five sliders with a box each for 統率, 武勇, 知略, 政治 and
// 義理. It opens on the editor's values; OK hands back the five texts (a value the player did not
// touch exactly as it was), Cancel, Escape or closing hand back nothing.

#include <QDialog>
#include <array>
#include <string>

#include "core/editor/ability_values.h"

class QLineEdit;
class QSlider;

namespace kestrix::ui {

class EditorPictureButton;

class AbilityDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 7380;
    static constexpr int kHeightTwips = 5490;

    AbilityDialog(const std::array<std::string, kAbilityCount>& stored, QWidget* parent = nullptr);

    const AbilityChoice& choice() const { return choice_; }

  Q_SIGNALS:
    // OK: the texts for the editor's five ability labels.
    void abilitiesChosen(const std::array<std::string, kAbilityCount>& abilities);

  private:
    void onSliderMoved(int k, int value);
    void onBoxEdited(int k, const QString& text);

    AbilityChoice choice_;
    bool filling_ = false;  // the dialog, not the player, is setting a control

  public:
    std::array<QSlider*, kAbilityCount> sliders_{};  // HS(0..4)
    std::array<QLineEdit*, kAbilityCount> boxes_{};  // TX_ll(0..4)
    EditorPictureButton* okButton_ = nullptr;        // Pic_YN(0)
    EditorPictureButton* cancelButton_ = nullptr;    // Pic_YN(1)
};

}  // namespace kestrix::ui
