/*
 * Builds the editor's picture controls and hooks option tiles into Qt's accessibility. Buttons
 * press on Enter as on Space. Option tiles rebuild their pictures from their size and caption
 * whenever they are resized. The voice drop-down is a header button with a list widget under it; a
 * QVariantAnimation slides the list's height between 0 and the open height, and any choice shuts
 * it at once. Biography lines check each key before the base game-text box sees it.
 */
#include "ui/editor/picture_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QVariantAnimation>

#include "core/editor/editor_lists.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace kestrix::ui {

namespace {

// The voice list: each picture 2625 × 225 twips, one every 240; the list 2685 wide, 2700 high.
constexpr int kVoiceHeaderWidth = 2730;
constexpr int kVoiceHeaderHeight = 360;
constexpr int kVoiceListWidth = 2685;
constexpr int kVoiceListHeight = 2700;
constexpr int kVoicePictureWidth = 2625;
constexpr int kVoicePictureHeight = 225;
constexpr int kVoiceRowStep = 240;
// Long enough to see the list slide, short enough not to wait for it.
constexpr int kSlideMilliseconds = 160;

// Uses the list's label for a known voice; any other value is shown as "声" and its number, so a
// stored value the list does not offer stays visible.
QString VoiceCaption(int value) {
    if (const auto label = VoiceLabel(value))
        return FromUtf8(*label);
    return QStringLiteral("声 %1").arg(value);
}

// The button text has no arrow, but its pictures do: the normal picture is unchosen, while the
// hover and pressed pictures are chosen.
void SetVoiceHeaderPictures(PictureButton* header, int value) {
    const QSize size = header->size();
    const QString caption = VoiceCaption(value) + QStringLiteral("  ▼");
    header->setText(VoiceCaption(value));
    header->setPictures(OptionPicture(size, caption, false), OptionPicture(size, caption, true),
                        OptionPicture(size, caption, true));
}

// What assistive tools see of an option tile: a radio button while it is checkable (a plain
// button in the voice list), named by its caption. Its actions click the tile: Qt's own toggle
// action would check it beside the chosen one without the window taking the choice.
class OptionTileAccessible : public QAccessibleWidget {
  public:
    // Naming the clicked(bool) signal ties the tile's clicks to the accessible object's changes.
    explicit OptionTileAccessible(OptionTile* tile) : QAccessibleWidget(tile) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAccessible::Role role() const override {
        return tile()->isCheckable() ? QAccessible::RadioButton : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && tile()->accessibleName().isEmpty())
            return tile()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = tile()->isCheckable();
        s.checked = tile()->isChecked();
        s.pressed = tile()->isDown();
        return s;
    }

    // Puts the tile's own action first: toggle while it is checkable, press otherwise, and only
    // while it is enabled.
    QStringList actionNames() const override {
        QStringList names;
        if (tile()->isEnabled())
            names << (tile()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    // Both actions go through click(), so the window's click handler makes the choice. A toggle on
    // a tile that is not checkable falls to the base class.
    void doAction(const QString& action) override {
        if (action == pressAction() || (action == toggleAction() && tile()->isCheckable())) {
            if (tile()->isEnabled())
                tile()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    OptionTile* tile() const { return static_cast<OptionTile*>(widget()); }
};

// The class name must equal OptionTile exactly, so a subclass with its own meta-object gets no
// interface from this factory.
QAccessibleInterface* OptionTileAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(OptionTile::staticMetaObject.className()))
        return nullptr;
    auto* tile = qobject_cast<OptionTile*>(object);
    return tile == nullptr ? nullptr : new OptionTileAccessible(tile);
}

}  // namespace

EditorPictureButton::EditorPictureButton(const QString& caption, const QString& objectName,
                                         QWidget* parent)
    : PictureButton(caption, parent) {
    setObjectName(objectName);
    setAccessibleName(caption);
    setFocusPolicy(Qt::StrongFocus);
}

// Return or Enter with no modifier animates a click, which fires clicked as a Space press does;
// other keys go to the base button.
void EditorPictureButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        animateClick();
        event->accept();
        return;
    }
    PictureButton::keyPressEvent(event);
}

OptionTile::OptionTile(const QString& caption, const QString& objectName, QWidget* parent)
    : EditorPictureButton(caption, objectName, parent) {
    setCheckable(true);
    // The static local runs only once, so the factory is installed by the first tile built and
    // never again.
    [[maybe_unused]] static const bool accessibleInstalled = [] {
        QAccessible::installFactory(OptionTileAccessibleFactory);
        return true;
    }();
}

// The pictures are drawn at the new size, so a tile is never shown with pictures of another size.
void OptionTile::resizeEvent(QResizeEvent* event) {
    // Unchosen when normal or under the mouse, chosen while pressed or checked.
    const QPixmap unchosen = OptionPicture(size(), text(), false);
    setPictures(unchosen, unchosen, OptionPicture(size(), text(), true));
    EditorPictureButton::resizeEvent(event);
}

// The open height is the list's full height in pixels, Px(2700). The list starts with height 0 and
// keeps a fixed width, so the slide changes only its height.
VoiceDropDown::VoiceDropDown(QWidget* window, int leftTwips, int topTwips)
    : QObject(window), openHeight_(Px(kVoiceListHeight)) {
    header_ = new EditorPictureButton(QString(), QStringLiteral("Pic_Sen"), window);
    PlaceTwips(header_, leftTwips, topTwips, kVoiceHeaderWidth, kVoiceHeaderHeight);
    header_->setAccessibleDescription(QStringLiteral("声"));
    connect(header_, &QAbstractButton::clicked, this, &VoiceDropDown::toggle);

    list_ = new QWidget(window);
    list_->setObjectName(QStringLiteral("Pic_sen2"));
    // Its own plain face: the window's background picture would show through shifted.
    list_->setAutoFillBackground(true);
    QPalette face = list_->palette();
    face.setColor(QPalette::Window, colours::kParchmentDark);
    face.setBrush(QPalette::Window, colours::kParchmentDark);
    list_->setPalette(face);
    PlaceTwips(list_, leftTwips, topTwips + kVoiceHeaderHeight, kVoiceListWidth, 0);
    list_->setFixedWidth(Px(kVoiceListWidth));

    for (std::size_t row = 0; row < kVoiceEntries.size(); ++row) {
        const VoiceEntry& entry = kVoiceEntries[row];
        // Object names count from 1, so voice value 0 is PIC_snd(1).
        auto* picture = new OptionTile(FromUtf8(entry.label),
                                       QStringLiteral("PIC_snd(%1)").arg(entry.value + 1), list_);
        // The list entries are plain buttons: the header shows the choice, so no entry stays
        // checked.
        picture->setCheckable(false);
        PlaceTwips(picture, 30, static_cast<int>(row) * kVoiceRowStep, kVoicePictureWidth,
                   kVoicePictureHeight);
        const int value = entry.value;
        // choose runs before chosen is emitted, so the list is already shut and the header already
        // updated when a listener runs.
        connect(picture, &QAbstractButton::clicked, this, [this, value] {
            choose(value);
            Q_EMIT chosen(value);
        });
        pictures_.push_back(picture);
    }
    list_->hide();

    slide_ = new QVariantAnimation(this);
    slide_->setDuration(kSlideMilliseconds);
    connect(slide_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& height) { list_->setFixedHeight(height.toInt()); });
    // The list is hidden only when a shutting slide ends; an opening slide leaves it shown at full
    // height.
    connect(slide_, &QVariantAnimation::finished, this, [this] {
        if (!targetOpen_)
            list_->hide();
    });
    // Draws the header for the default value 4 before any officer is shown.
    choose(value_);
}

void VoiceDropDown::choose(int value) {
    value_ = value;
    SetVoiceHeaderPictures(header_, value);
    header_->setAccessibleName(QStringLiteral("声：") + VoiceCaption(value));
    // Choosing shuts the list at once, without sliding.
    slide_->stop();
    targetOpen_ = false;
    list_->setFixedHeight(0);
    list_->hide();
}

// Depends on the target, not the current height: a click during an opening slide reverses it and
// shuts the list.
void VoiceDropDown::toggle() {
    slideTo(targetOpen_ ? 0 : openHeight_);
}

void VoiceDropDown::slideTo(int height) {
    targetOpen_ = height > 0;
    slide_->stop();
    // The list is shown and raised before it grows, so it is drawn above the controls it covers.
    if (targetOpen_) {
        list_->show();
        list_->raise();
    }
    // Starting from the current height lets a reversed slide carry on from where it stopped
    // instead of jumping.
    slide_->setStartValue(list_->height());
    slide_->setEndValue(height);
    slide_->start();
}

BiographyLine::BiographyLine(int index, GameTextRule rule, QWidget* parent)
    : GameTextEdit(rule, parent), index_(index) {
    setObjectName(QStringLiteral("Tx_Lz(%1)").arg(index));
    setMaxLength(kMaxCharacters);
}

// Enter is always consumed. Only spaces are trimmed: "  十八字 " counts 3 characters and emits
// nothing, and only exactly 18 characters emit enterOnFullLine.
void BiographyLine::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter only moves on from a full line; it never enters anything.
        QString trimmed = text();
        while (trimmed.startsWith(u' '))
            trimmed.remove(0, 1);
        while (trimmed.endsWith(u' '))
            trimmed.chop(1);
        if (trimmed.size() == kMaxCharacters)
            Q_EMIT enterOnFullLine(index_);
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool editingShortcut =
        event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Cut) || event->matches(QKeySequence::SelectAll) ||
        event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    // Backspace and the editing shortcuts pass without the check, so pasted text is not checked
    // here.
    if (!typed.isEmpty() && event->key() != Qt::Key_Backspace && !editingShortcut) {
        // Only characters of two bytes in the code page pass: the line holds double-byte text.
        for (const QChar c : typed) {
            // Control characters (Delete, Tab …) insert nothing; let the line handle them.
            const bool printable = c.unicode() >= 0x20 && c.unicode() != 0x7F;
            // One character that does not take exactly two bytes in CP936 drops the whole key
            // event. For example, "A" gives one byte and is refused, while "中" gives two and is
            // passed on.
            if (printable && ToCp936(QString(c)).size() != 2) {
                event->accept();
                return;
            }
        }
    }
    GameTextEdit::keyPressEvent(event);
}

// The check happens in event() before the base class, so the press is reported and consumed even
// while the line is disabled.
bool BiographyLine::event(QEvent* event) {
    if (!isEnabled() && event->type() == QEvent::MouseButtonPress) {
        Q_EMIT clickedWhileDisabled(index_);
        return true;
    }
    return GameTextEdit::event(event);
}

}  // namespace kestrix::ui
