/*
 * Builds the frameless ability dialog: one slider and one text box per ability, kept in step
 * through choice_, which holds the values. Slider moves go through onSliderMoved and rewrite the
 * box; typed text goes through onBoxEdited and, when choice_ accepts it, moves the slider. OK
 * emits abilitiesChosen with choice_.result() and then accepts, while Cancel rejects without
 * emitting.
 */
#include "ui/dialogs/ability_dialog.h"

#include <QLineEdit>
#include <QSlider>
#include <QValidator>

#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/editor/picture_controls.h"

namespace kestrix::ui {

namespace {

// Lets through only what can become a whole number within the slider's range.
class AbilityValidator : public QValidator {
  public:
    AbilityValidator(int k, QObject* parent) : QValidator(parent), k_(k) {}

    // Each outcome of CheckTypedAbility for this ability maps to the QValidator state of the same
    // name; Intermediate lets a partial entry stay in the box while the user is typing.
    State validate(QString& input, int&) const override {
        switch (CheckTypedAbility(input.toStdString(), k_)) {
            case TypedAbility::Acceptable:
                return Acceptable;
            case TypedAbility::Intermediate:
                return Intermediate;
            case TypedAbility::Invalid:
                break;
        }
        return Invalid;
    }

  private:
    int k_;
};

}  // namespace

AbilityDialog::AbilityDialog(const std::array<std::string, kAbilityCount>& stored, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), choice_(stored) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("能力选择"));
    setFixedSize(Px(kWidthTwips), Px(kHeightTwips));

    // Slider and box tops in twips for each ability row; each caption sits 40 twips above its
    // slider.
    const std::array<int, kAbilityCount> sliderTops{720, 1460, 2220, 2980, 3720};
    const std::array<int, kAbilityCount> boxTops{680, 1440, 2160, 2880, 3650};
    std::vector<BackgroundLabel> labels;
    labels.push_back({QRect(0, 150, kWidthTwips, 400), QStringLiteral("能力选择"),
                      PartFont(QStringLiteral("隶书"), 15, true), colours::kLacquerDark,
                      Qt::AlignCenter});
    for (std::size_t k = 0; k < kAbilities.size(); ++k) {
        labels.push_back({QRect(300, sliderTops[k] - 40, 720, 330),
                          QString::fromUtf8(kAbilities[k].caption),
                          PartFont(QStringLiteral("黑体"), 12, true)});
    }
    // The title and captions are drawn into the background picture rather than made into widgets.
    SetBackground(this, WindowBackground(size(), labels));

    const QFont boxFont = PartFont(QStringLiteral("宋体"), 12, true);
    for (int k = 0; k < kAbilityCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const Ability& range = kAbilities[i];
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("HS(%1)").arg(k));
        slider->setAccessibleName(QString::fromUtf8(range.caption));
        slider->setRange(range.minimum, range.maximum);
        slider->setSingleStep(1);
        // With a page step of 1, a track click or Page key moves the slider by one, like the arrow
        // keys.
        slider->setPageStep(1);
        // The starting value is set before valueChanged is connected, so building the dialog runs
        // no onSliderMoved.
        slider->setValue(choice_.slider(k));
        PlaceTwips(slider, 1060, sliderTops[i], 3330, 255);
        connect(slider, &QSlider::valueChanged, this,
                [this, k](int value) { onSliderMoved(k, value); });
        sliders_[i] = slider;

        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TX_ll(%1)").arg(k));
        box->setAccessibleName(QString::fromUtf8(range.caption));
        box->setFont(boxFont);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, QColor(35, 50, 67));
        pal.setColor(QPalette::Text, Qt::white);
        box->setPalette(pal);
        box->setAlignment(Qt::AlignCenter);
        // A stored value outside the range is shown as it is; the validator judges only typing.
        box->setText(QString::fromStdString(choice_.boxText(k)));
        // The validator is parented to the box, so it is destroyed with it.
        box->setValidator(new AbilityValidator(k, box));
        PlaceTwips(box, 5200, boxTops[i], 750, 360);
        connect(box, &QLineEdit::textEdited, this,
                [this, k](const QString& text) { onBoxEdited(k, text); });
        // Leaving an emptied box shows the value the slider holds again.
        connect(box, &QLineEdit::editingFinished, this, [this, k, box] {
            if (box->text().isEmpty())
                box->setText(QString::fromStdString(choice_.boxText(k)));
        });
        boxes_[i] = box;
    }

    okButton_ = new EditorPictureButton(QStringLiteral("确定"), QStringLiteral("Pic_YN(0)"), this);
    okButton_->setToolTip(QStringLiteral("增加新武将"));
    PlaceTwips(okButton_, 2400, 4800, 1230, 420);
    connect(okButton_, &QAbstractButton::clicked, this, [this] {
        // Emitted before accept, so listeners receive the result while the dialog is still open.
        Q_EMIT abilitiesChosen(choice_.result());
        accept();
    });
    cancelButton_ =
        new EditorPictureButton(QStringLiteral("取消"), QStringLiteral("Pic_YN(1)"), this);
    cancelButton_->setToolTip(QStringLiteral("中止退出程序"));
    PlaceTwips(cancelButton_, 3720, 4800, 1230, 420);
    connect(cancelButton_, &QAbstractButton::clicked, this, &QDialog::reject);
}

void AbilityDialog::onSliderMoved(int k, int value) {
    if (filling_)
        return;
    choice_.slide(k, value);
    boxes_[static_cast<std::size_t>(k)]->setText(QString::fromStdString(choice_.boxText(k)));
}

void AbilityDialog::onBoxEdited(int k, const QString& text) {
    // Text that choice_.type rejects leaves the slider where it was.
    if (!choice_.type(k, text.toStdString()))
        return;
    // setValue emits valueChanged only when the value changes, and filling_ silences onSliderMoved
    // for that echo.
    filling_ = true;
    sliders_[static_cast<std::size_t>(k)]->setValue(choice_.slider(k));
    filling_ = false;
}

}  // namespace kestrix::ui
