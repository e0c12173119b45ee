// The officer editor window's controls: where each stands, its font and colours, and what it
// does when used.

#include "ui/editor/officer_editor_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "core/editor/ability_values.h"
#include "core/editor/editor_lists.h"
#include "core/editor/scenario_ages.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "ui/common/art.h"
#include "ui/common/game_text_edit.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"
#include "ui/common/value_label.h"
#include "ui/editor/picture_controls.h"

namespace kestrix::ui {

namespace {

// The values the 最小 and 最大 buttons of the birth-year row put into its box; the bar of that row
// takes its own range from kBarMinimum and kBarMaximum.
constexpr int kYearMinimum = 1450;
constexpr int kYearMaximum = 1650;
// The values the 最小 and 最大 buttons of the lifespan row put into its box.
constexpr int kLifespanMinimum = 16;
constexpr int kLifespanMaximum = 110;

// Text boxes of the window: white on black, as in the game's own creation screen.
const QString kDarkBox = QStringLiteral(
    "QLineEdit { background: black; color: white; border: 1px solid #c9a24a; }"
    "QLineEdit:disabled { background: #3a3a3a; color: #9a9a9a; }");
// Used by the four biography lines: a line that is disabled turns darker and gets a dimmer border,
// so a line not yet reached looks switched off.
const QString kGreyBox = QStringLiteral(
    "QLineEdit { background: #404040; color: white; border: 1px solid #c9a24a; }"
    "QLineEdit:disabled { background: #2a2a2a; color: #777777; border-color: #806a40; }");

// QLabel paints its text with the WindowText role, so a copy of the palette is changed in that
// role and set back on the label.
void SetLabelColour(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// A label that belongs to the window, so Qt deletes it with the window; name, font and text colour
// are set in one call.
QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    SetLabelColour(label, colour);
    return label;
}

// An empty combo box with its object name and its accessible name; the caller adds the entries and
// places it.
QComboBox* MakeList(QWidget* parent, const QString& objectName, const QString& accessibleName) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    return list;
}

}  // namespace

// Every picture button starts in 黑体 9 bold at the given place; a caller that wants another size
// sets the font again afterwards, as the command buttons do.
EditorPictureButton* OfficerEditorWindow::makeButton(const QString& caption,
                                                     const QString& objectName, int left, int top,
                                                     int width, int height) {
    auto* button = new EditorPictureButton(caption, objectName, this);
    button->setFont(PartFont(QStringLiteral("黑体"), 9, true));
    PlaceTwips(button, left, top, width, height);
    return button;
}

// Fixed captions are painted into the window's background picture rather than made as widgets.
// Each entry is a rectangle in the same units that PlaceTwips uses, its text and its font, and
// optionally a colour and an alignment.
void OfficerEditorWindow::buildBackground() {
    const QFont labelFont = PartFont(QStringLiteral("黑体"), 10.5, true);
    const QFont smallFont = PartFont(QStringLiteral("宋体"), 9);
    std::vector<BackgroundLabel> labels = {
        {QRect(150, 750, 400, 285), QStringLiteral("姓"), labelFont},
        {QRect(150, 1480, 400, 270), QStringLiteral("名"), labelFont},
        {QRect(2160, 470, 1500, 270), QStringLiteral("姓読"), labelFont},
        {QRect(2160, 1210, 1500, 270), QStringLiteral("名読"), labelFont},
        {QRect(760, 2460, 1500, 270), QStringLiteral("顔"), labelFont},
        {QRect(4460, 2740, 1500, 270), QStringLiteral("性別"), labelFont},
        {QRect(4440, 3550, 1500, 270), QStringLiteral("声"), labelFont},
        {QRect(4440, 4390, 1500, 270), QStringLiteral("出自"), labelFont},
        {QRect(360, 6695, 800, 330), QStringLiteral("能力"), labelFont},
        {QRect(360, 7500, 800, 330), QStringLiteral("適性"), labelFont},
        {QRect(360, 8310, 800, 330), QStringLiteral("戦法"), labelFont},
        {QRect(360, 9120, 900, 300), QStringLiteral("出場"), labelFont},
        {QRect(7675, 470, 1500, 270), QStringLiteral("身分"), labelFont},
        {QRect(11880, 390, 1150, 330), QStringLiteral("所属拠点"), labelFont},
        {QRect(7630, 4770, 1500, 270), QStringLiteral("生年"), labelFont},
        {QRect(7630, 5610, 1500, 270), QStringLiteral("寿命"), labelFont},
        {QRect(12900, 5520, 1000, 240), QStringLiteral("死亡年"), labelFont},
        {QRect(7680, 7680, 1000, 360), QStringLiteral("列伝"), labelFont},
    };
    // Tops of the captions of the four related-officer rows; each caption stands above that row's
    // name label in buildRelated.
    const std::array<int, 4> relatedTops{1380, 2200, 2990, 3790};
    for (std::size_t k = 0; k < kRelatedCaptions.size(); ++k)
        labels.push_back({QRect(9120, relatedTops[k], 1200, 270),
                          QString::fromUtf8(kRelatedCaptions[k]), labelFont});
    // The same lefts as the ability value labels in buildAbilities: each caption starts 420 to the
    // right of its label and at 7040, just above the labels at 7080. For example, the first
    // caption starts at 1080 + 420 = 1500.
    const std::array<int, kAbilityCount> abilityLefts{1080, 2520, 3840, 5280, 6600};
    for (std::size_t i = 0; i < kAbilities.size(); ++i)
        labels.push_back({QRect(abilityLefts[i] + 420, 7040, 700, 270),
                          QString::fromUtf8(kAbilities[i].caption), smallFont});
    // Each aptitude caption starts 660 right of its list's left. The lists are 615 wide, so the
    // first caption starts at 1080 + 660 = 1740, which is 45 past the end of its list at 1695.
    const std::array<const char*, 5> aptitudes{"足軽", "騎馬", "弓", "鉄砲", "兵器"};
    const std::array<int, 5> aptitudeLefts{1080, 2400, 3720, 5160, 6520};
    for (std::size_t i = 0; i < aptitudes.size(); ++i)
        labels.push_back({QRect(aptitudeLefts[i] + 660, 7880, 600, 270),
                          QString::fromUtf8(aptitudes[i]), smallFont});
    // The six scenario titles, left of their age labels.
    const std::array<QPoint, 6> scenarioPlaces{QPoint(10200, 6390), QPoint(13200, 6390),
                                               QPoint(10200, 6705), QPoint(13200, 6705),
                                               QPoint(10200, 7005), QPoint(13200, 7005)};
    // Each title is 1800 wide, starts 1850 left of its age label and is aligned right, so its text
    // ends 50 before the label. For the first one: 10200 − 1850 = 8350, and 8350 + 1800 = 10150.
    // These points must stay the same as the places of the age labels in buildYears.
    for (std::size_t i = 0; i < scenarioPlaces.size(); ++i)
        labels.push_back({QRect(scenarioPlaces[i].x() - 1850, scenarioPlaces[i].y(), 1800, 270),
                          QStringLiteral("%1年剧本").arg(kScenarioYears[i]), smallFont,
                          colours::kInk, Qt::AlignRight | Qt::AlignVCenter});
    // The picture is painted for size() as it stands when this runs, so the window has its size
    // before the background is built.
    SetBackground(this, WindowBackground(size(), labels));

    // The banner is drawn at the label's size, which is known only after PlaceTwips; so the place
    // comes before the picture.
    auto* decoration = new QLabel(this);  // Picture1
    decoration->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(decoration, 3480, 9120, 1200, 345);
    decoration->setPixmap(Banner(decoration->size(), QStringLiteral("流派")));
    // The ring lies inside the first related-officer picture, which runs from 8400 to 9015 across
    // and from 1440 to 2055 down. Its radius is half its width in pixels, so it draws a circle.
    // Because it passes mouse events through, clicks reach the controls below it.
    auto* ring = new QFrame(this);  // Shape1
    ring->setObjectName(QStringLiteral("Shape1"));
    PlaceTwips(ring, 8520, 1560, 495, 495);
    ring->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #8e2a1e; border-radius: %1px; }")
                            .arg(ring->width() / 2));
    ring->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Index 0 of each pair is the family name or reading and index 1 the given one. textRule supplies
// the typing rule of each field, and the stored edits are what the rest of the window reads and
// fills.
void OfficerEditorWindow::buildNames() {
    const QFont nameFont = PartFont(QStringLiteral("Arial Narrow"), 10.5, true);
    const QFont readingFont = PartFont(QStringLiteral("宋体"), 10.5);
    const std::array<QRect, 2> names{QRect(570, 750, 1300, 285), QRect(570, 1480, 1300, 270)};
    const std::array<QRect, 2> readings{QRect(2160, 760, 2055, 255), QRect(2160, 1500, 2055, 255)};
    const std::array<QString, 2> nameCaptions{QStringLiteral("姓"), QStringLiteral("名")};
    const std::array<QString, 2> readingCaptions{QStringLiteral("姓読"), QStringLiteral("名読")};
    // Each pass makes the name box and the reading box of one half of the name, at the rectangles
    // of the same index.
    for (std::size_t i = 0; i < 2; ++i) {
        auto* name = new GameTextEdit(
            textRule(i == 0 ? OfficerText::FamilyName : OfficerText::GivenName), this);
        name->setObjectName(QStringLiteral("tx_Name1(%1)").arg(i));
        name->setAccessibleName(nameCaptions[i]);
        name->setFont(nameFont);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(kDarkBox);
        PlaceTwips(name, names[i].x(), names[i].y(), names[i].width(), names[i].height());
        // The window has no room for a status line beside each box: it shows under the box
        // being typed in, over the background only.
        name->showStatusWhileFocused(QPoint(Px(names[i].x()), Px(names[i].bottom() + 30)));
        nameEdits_[i] = name;
        auto* reading = new GameTextEdit(
            textRule(i == 0 ? OfficerText::FamilyReading : OfficerText::GivenReading), this);
        reading->setObjectName(QStringLiteral("tx_DY(%1)").arg(i));
        reading->setAccessibleName(readingCaptions[i]);
        reading->setFont(readingFont);
        reading->setStyleSheet(kDarkBox);
        PlaceTwips(reading, readings[i].x(), readings[i].y(), readings[i].width(),
                   readings[i].height());
        reading->showStatusWhileFocused(QPoint(Px(readings[i].x()), Px(readings[i].bottom() + 30)));
        readingEdits_[i] = reading;
    }

    // Distribution and blood clan: values the officer carries that the window keeps out of sight.
    distributionList_ = MakeList(this, QStringLiteral("Com_PX"), QStringLiteral("配信"));
    PlaceTwips(distributionList_, 5400, 720, 1455, 300);
    distributionList_->hide();
    distributionValue_ = new QLineEdit(this);
    distributionValue_->setObjectName(QStringLiteral("tx_PX"));
    distributionValue_->hide();
    connect(distributionList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        distributionValue_->setText(index < 1 ? QStringLiteral("-1")
                                              : QString::number(index + 1499));
    });
    // The label shows the clan officer's name; the number itself goes into the hidden tx_XZ box
    // below.
    bloodClanText_ = new QLabel(this);
    bloodClanText_->setObjectName(QStringLiteral("Label7(0)"));
    // The blood clan is taken from an officer of the historical roster (picker mode 99).
    auto* clanCaption = MakeLabel(this, QStringLiteral("bloodClanCaption"), QStringLiteral("血族"),
                                  PartFont(QStringLiteral("黑体"), 10.5, true), colours::kInk);
    PlaceTwips(clanCaption, 5400, 470, 800, 270);
    bloodClanText_->setAccessibleName(QStringLiteral("血族"));
    PlaceTwips(bloodClanText_, 5400, 760, 1300, 255);
    auto* clanButton =
        makeButton(QStringLiteral("查"), QStringLiteral("Command1"), 6760, 730, 600, 330);
    clanButton->setAccessibleDescription(QStringLiteral("血族"));
    // Picker mode 99 marks the blood clan. The related-officer rows use modes 3 to 6, so the
    // handler can tell the two apart.
    connect(clanButton, &QAbstractButton::clicked, this,
            [this] { Q_EMIT relatedOfficerPickRequested(99); });
    bloodClanValue_ = new QLineEdit(this);
    bloodClanValue_->setObjectName(QStringLiteral("tx_XZ"));
    bloodClanValue_->hide();
}

// The portrait box is 3015 square, and its 顔変更 button stands under it.
void OfficerEditorWindow::buildPortraitAndOptions() {
    portraitBox_ = new QLabel(this);
    portraitBox_->setObjectName(QStringLiteral("CG_PIC"));
    portraitBox_->setAccessibleName(QStringLiteral("顔"));
    portraitBox_->setFrameShape(QFrame::Box);
    PlaceTwips(portraitBox_, 760, 2760, 3015, 3015);
    portraitButton_ =
        makeButton(QStringLiteral("顔変更"), QStringLiteral("Pic_CG(0)"), 1640, 5940, 1260, 330);
    // The portrait button acts on the press, not on the release.
    connect(portraitButton_, &QAbstractButton::pressed, this,
            &OfficerEditorWindow::portraitBrowserRequested);

    // Tile 1 is 男 and stands on the left, tile 0 is 女 on the right. chooseGender receives the
    // array index, not the position on screen.
    genderTiles_[1] = new OptionTile(QStringLiteral("男"), QStringLiteral("Pic_opt(1)"), this);
    PlaceTwips(genderTiles_[1], 4460, 3040, 1275, 300);
    genderTiles_[0] = new OptionTile(QStringLiteral("女"), QStringLiteral("Pic_opt(0)"), this);
    PlaceTwips(genderTiles_[0], 5850, 3040, 1275, 300);
    for (int g = 0; g < 2; ++g)
        connect(genderTiles_[static_cast<std::size_t>(g)], &QAbstractButton::clicked, this,
                [this, g] { chooseGender(g); });

    // The eight origin tiles fill two columns and four rows: i % 2 picks the column and i / 2 the
    // row. For example, i = 5 lands at column 5840 and row 5440.
    const std::array<int, 2> originColumns{4440, 5840};
    const std::array<int, 4> originRows{4680, 5080, 5440, 5800};
    for (int i = 0; i < 8; ++i) {
        auto* tile = new OptionTile(FromUtf8(kOriginLabels[static_cast<std::size_t>(i)]),
                                    QStringLiteral("Pic_opt_CZ(%1)").arg(i), this);
        PlaceTwips(tile, originColumns[static_cast<std::size_t>(i % 2)],
                   originRows[static_cast<std::size_t>(i / 2)], 1215, 255);
        connect(tile, &QAbstractButton::clicked, this, [this, i] { chooseOrigin(i); });
        originTiles_[static_cast<std::size_t>(i)] = tile;
    }

    // The lambda captures the status constant rather than the tile index, so chooseStatus receives
    // kStatusRetainer or kStatusRonin directly.
    const std::array<std::pair<const char*, int>, 2> statuses{
        {{"家臣", kStatusRetainer}, {"浪人", kStatusRonin}}};
    const std::array<int, 2> statusLefts{7675, 9050};
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        auto* tile = new OptionTile(QString::fromUtf8(statuses[i].first),
                                    QStringLiteral("Pic_opt_SF(%1)").arg(i), this);
        PlaceTwips(tile, statusLefts[i], 750, 1215, 255);
        const int status = statuses[i].second;
        connect(tile, &QAbstractButton::clicked, this, [this, status] { chooseStatus(status); });
        statusTiles_[i] = tile;
    }

    // Made last among the option pictures so that its list opens over the origin pictures.
    voice_ = new VoiceDropDown(this, 4440, 3840);
}

void OfficerEditorWindow::buildAbilities() {
    // changeButtons_ is indexed by picker mode: 0, 1 and 2 are ability, aptitude and tactic; 3 to
    // 6 are the related-officer rows; 7 is the castle. Only 0 opens a dialog from here.
    changeButtons_[0] =
        makeButton(QStringLiteral("変更"), QStringLiteral("Pic_Chang_LL(0)"), 1175, 6695, 900, 330);
    changeButtons_[0]->setAccessibleDescription(QStringLiteral("能力"));
    connect(changeButtons_[0], &QAbstractButton::clicked, this,
            &OfficerEditorWindow::abilityDialogRequested);
    // The aptitude and tactic buttons only light up; their lists are edited directly.
    changeButtons_[1] =
        makeButton(QStringLiteral("変更"), QStringLiteral("Pic_Chang_LL(1)"), 1175, 7500, 900, 330);
    changeButtons_[1]->setAccessibleDescription(QStringLiteral("適性"));
    changeButtons_[2] =
        makeButton(QStringLiteral("変更"), QStringLiteral("Pic_Chang_LL(2)"), 1175, 8310, 900, 330);
    changeButtons_[2]->setAccessibleDescription(QStringLiteral("戦法"));

    const QFont abilityFont = PartFont(QStringLiteral("宋体"), 10.5, true);
    const std::array<int, kAbilityCount> abilityLefts{1080, 2520, 3840, 5280, 6600};
    // Index 4 is painted in yellow and the others in white, each on lacquer dark. A 240-wide place
    // is widened to at least 22 pixels while its height is kept.
    for (std::size_t i = 0; i < abilityLabels_.size(); ++i) {
        auto* label = MakeLabel(this, QStringLiteral("lb4W(%1)").arg(i), QString(), abilityFont,
                                i == 4 ? QColor(255, 255, 128) : QColor(Qt::white));
        MarkValueLabel(label, QString::fromUtf8(kAbilities[i].caption));
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, colours::kLacquerDark);
        label->setPalette(pal);
        label->setAlignment(Qt::AlignCenter);
        PlaceTwips(label, abilityLefts[i], 7080, 240, 210);
        label->resize(std::max(label->width(), 22), label->height());
        abilityLabels_[i] = label;
    }

    const QFont listFont = PartFont(QStringLiteral("黑体"), 10.5, true);
    const std::array<int, 5> aptitudeLefts{1080, 2400, 3720, 5160, 6520};
    const std::array<const char*, 5> aptitudeNames{"足軽", "騎馬", "弓", "鉄砲", "兵器"};
    // Every aptitude list holds the letters of kAptitudeLetters in their order, so an entry's
    // index is its position in that array.
    for (std::size_t i = 0; i < aptitudeLists_.size(); ++i) {
        auto* list = MakeList(this, QStringLiteral("Com_SS(%1)").arg(i),
                              QString::fromUtf8(aptitudeNames[i]));
        list->setFont(listFont);
        for (const std::string_view letter : kAptitudeLetters)
            list->addItem(FromUtf8(letter));
        PlaceTwips(list, aptitudeLefts[i], 7850, 615, 330);
        aptitudeLists_[i] = list;
    }

    tacticList_ = MakeList(this, QStringLiteral("COB_ZF"), QStringLiteral("戦法"));
    tacticList_->setFont(PartFont(QStringLiteral("宋体"), 9));
    // The tactic entries are converted to CP936 and then shown in the script chosen when the list
    // is built (shownScript_).
    for (const std::string& entry : TacticEntries())
        tacticList_->addItem(DisplayText(Utf8ToCp936(entry), shownScript_));
    PlaceTwips(tacticList_, 360, 8640, 6735, 300);

    // The entries of the appearance and style lists come from fixed arrays, so an index matches
    // its position in kAppearanceEntries or kStyleEntries.
    appearanceList_ = MakeList(this, QStringLiteral("COM_INOUT"), QStringLiteral("出場"));
    for (const std::string_view entry : kAppearanceEntries)
        appearanceList_->addItem(FromUtf8(entry));
    PlaceTwips(appearanceList_, 1320, 9120, 1935, 300);
    styleList_ = MakeList(this, QStringLiteral("COMLLF"), QStringLiteral("流派"));
    for (const std::string_view entry : kStyleEntries)
        styleList_->addItem(FromUtf8(entry));
    PlaceTwips(styleList_, 4680, 9120, 1935, 300);

    // Button 7 opens the castle dialog; its result is shown in castleNameLabel_.
    changeButtons_[7] =
        makeButton(QStringLiteral("変更"), QStringLiteral("Pic_Chang_LL(7)"), 13080, 390, 900, 330);
    changeButtons_[7]->setAccessibleDescription(QStringLiteral("所属拠点"));
    connect(changeButtons_[7], &QAbstractButton::clicked, this,
            &OfficerEditorWindow::castleDialogRequested);
    castleNameLabel_ = MakeLabel(this, QStringLiteral("lb_CityName"), QString(),
                                 PartFont(QStringLiteral("隶书"), 14.25, true), Qt::white);
    MarkValueLabel(castleNameLabel_, QStringLiteral("所属拠点"));
    castleNameLabel_->setAutoFillBackground(true);
    QPalette pal = castleNameLabel_->palette();
    pal.setColor(QPalette::Window, colours::kLacquerDark);
    castleNameLabel_->setPalette(pal);
    castleNameLabel_->setAlignment(Qt::AlignCenter);
    PlaceTwips(castleNameLabel_, 11880, 720, 2100, 420);
}

// Each of the four rows has a name label, a picture, a hidden number box and a 変更 button. The
// button's picker mode is k + 3, and it is kept at that index of changeButtons_.
void OfficerEditorWindow::buildRelated() {
    const std::array<int, 4> nameTops{1680, 2520, 3300, 4095};
    const std::array<int, 4> pictureTops{1440, 2280, 3000, 3840};
    const std::array<int, 4> numberTops{1680, 2520, 3240, 4080};
    const std::array<int, 4> changeTops{1350, 2160, 2970, 3780};
    const QFont nameFont = PartFont(QStringLiteral("隶书"), 15, true);
    for (std::size_t k = 0; k < 4; ++k) {
        auto* name = MakeLabel(this, QStringLiteral("LB_XXWJ(%1)").arg(k), QString(), nameFont,
                               colours::kLacquerDark);
        MarkValueLabel(name, QString::fromUtf8(kRelatedCaptions[k]));
        PlaceTwips(name, 9120, nameTops[k], 2100, 360);
        relatedNameLabels_[k] = name;
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("PIC_SWJ(%1)").arg(k));
        picture->setFrameShape(QFrame::Box);
        PlaceTwips(picture, 8400, pictureTops[k], 615, 615);
        relatedPictures_[k] = picture;
        auto* number = new QLineEdit(this);
        number->setObjectName(QStringLiteral("tx_XXWJ(%1)").arg(k));
        PlaceTwips(number, 11040, numberTops[k], 900, 285);
        number->hide();
        relatedNumbers_[k] = number;

        // Row k = 0 is mode 3 and row k = 3 is mode 6; the same number names the button's object.
        const int mode = static_cast<int>(k) + 3;
        auto* change =
            makeButton(QStringLiteral("変更"), QStringLiteral("Pic_Chang_LL(%1)").arg(mode), 10350,
                       changeTops[k], 900, 330);
        change->setAccessibleDescription(QString::fromUtf8(kRelatedCaptions[k]));
        connect(change, &QAbstractButton::clicked, this,
                [this, mode] { Q_EMIT relatedOfficerPickRequested(mode); });
        changeButtons_[static_cast<std::size_t>(mode)] = change;
    }
    // Rows 1 .. 3 can be cleared; the number goes, the name and picture stay until the next show.
    for (std::size_t i = 0; i < clearButtons_.size(); ++i) {
        auto* clear = makeButton(QStringLiteral("削除"), QStringLiteral("Pic_cancel(%1)").arg(i),
                                 11280, changeTops[i + 1], 900, 330);
        clear->setAccessibleDescription(QString::fromUtf8(kRelatedCaptions[i + 1]));
        // Both the hidden box and related_ are set to −1, so the two agree whichever one is read
        // later.
        connect(clear, &QAbstractButton::clicked, this, [this, i] {
            relatedNumbers_[i + 1]->setText(QStringLiteral("-1"));
            related_[i + 1].number = "-1";
        });
        clearButtons_[i] = clear;
    }
    // The warning wraps over two lines in its 3255 by 495 place, to the right of the first related
    // row.
    affinityWarning_ = MakeLabel(this, QStringLiteral("Label5"), FromUtf8(msg::kAffinityNewOfficer),
                                 PartFont(QStringLiteral("宋体"), 10.5), Qt::red);
    affinityWarning_->setWordWrap(true);
    PlaceTwips(affinityWarning_, 11300, 1680, 3255, 495);
}

// Row 0 is the birth year and row 1 the lifespan. Each has a 最小 button, a bar, a 最大 button and a
// box, and the bar and box are kept in the paired members.
void OfficerEditorWindow::buildYears() {
    const QFont boxFont = PartFont(QStringLiteral("宋体"), 10.5, true);
    const std::array<int, 2> tops{5040, 5880};
    const std::array<int, 2> barTops{5100, 5930};
    const std::array<int, 2> maxTops{5070, 5880};
    const std::array<QString, 2> captions{QStringLiteral("生年"), QStringLiteral("寿命")};
    for (std::size_t i = 0; i < 2; ++i) {
        minimumButtons_[i] = makeButton(
            QStringLiteral("最小"), QStringLiteral("Pic_Min(%1)").arg(i), 7630, tops[i], 780, 330);
        minimumButtons_[i]->setAccessibleDescription(captions[i]);
        maximumButtons_[i] =
            makeButton(QStringLiteral("最大"), QStringLiteral("Pic_Max(%1)").arg(i), 11450,
                       maxTops[i], 780, 330);
        maximumButtons_[i]->setAccessibleDescription(captions[i]);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(i == 0 ? QStringLiteral("pbar_year") : QStringLiteral("pbar_age"));
        bar->setAccessibleName(captions[i]);
        // Both bars share one range; one page step moves the birth year by 5 and the lifespan by
        // 3.
        bar->setRange(kBarMinimum, kBarMaximum);
        bar->setPageStep(i == 0 ? 5 : 3);
        PlaceTwips(bar, 8430, barTops[i], 3015, 255);
        auto* box = new QLineEdit(this);
        box->setObjectName(i == 0 ? QStringLiteral("TX_year") : QStringLiteral("TX_age"));
        box->setAccessibleName(captions[i]);
        box->setFont(boxFont);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(kDarkBox);
        PlaceTwips(box, 12240, i == 0 ? 5060 : 5880, 855, 315);
        if (i == 0) {
            yearBar_ = bar;
            birthYearEdit_ = box;
        } else {
            lifespanBar_ = bar;
            lifespanEdit_ = box;
        }
    }
    // The death year and the scenario ages follow what is typed, as they follow the bars.
    for (QLineEdit* box : {birthYearEdit_, lifespanEdit_})
        connect(box, &QLineEdit::textEdited, this, &OfficerEditorWindow::recomputeScenarioAges);
    // Bar moves go to their own handlers, apart from the textEdited path above, which only
    // recomputes.
    connect(yearBar_, &QScrollBar::valueChanged, this, &OfficerEditorWindow::onYearBarMoved);
    connect(lifespanBar_, &QScrollBar::valueChanged, this,
            &OfficerEditorWindow::onLifespanBarMoved);
    // setText does not emit textEdited, which only comes from typing. So after the button puts in
    // a value, the ages are recomputed here by an explicit call.
    const auto setAndRecompute = [this](QLineEdit* box, int value) {
        box->setText(QString::number(value));
        recomputeScenarioAges();
    };
    // Each button writes its bound into its box. For example, 最大 of the lifespan row gives 110,
    // and the death year and ages follow at once.
    connect(minimumButtons_[0], &QAbstractButton::clicked, this,
            [=, this] { setAndRecompute(birthYearEdit_, kYearMinimum); });
    connect(maximumButtons_[0], &QAbstractButton::clicked, this,
            [=, this] { setAndRecompute(birthYearEdit_, kYearMaximum); });
    connect(minimumButtons_[1], &QAbstractButton::clicked, this,
            [=, this] { setAndRecompute(lifespanEdit_, kLifespanMinimum); });
    connect(maximumButtons_[1], &QAbstractButton::clicked, this,
            [=, this] { setAndRecompute(lifespanEdit_, kLifespanMaximum); });

    // yearLabels_[0] is the death year. Entries 1 to 6 are the six scenario ages, at the same
    // points as their titles in buildBackground.
    yearLabels_[0] = MakeLabel(this, QStringLiteral("lb_sm(0)"), QString(),
                               PartFont(QStringLiteral("宋体"), 12, true), colours::kInk);
    MarkValueLabel(yearLabels_[0], QStringLiteral("死亡年"));
    PlaceTwips(yearLabels_[0], 13920, 5520, 700, 240);
    const std::array<QPoint, 6> places{QPoint(10200, 6390), QPoint(13200, 6390),
                                       QPoint(10200, 6705), QPoint(13200, 6705),
                                       QPoint(10200, 7005), QPoint(13200, 7005)};
    // Age label i + 1 belongs to scenario kScenarioYears[i], which also names the label.
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto* label = MakeLabel(this, QStringLiteral("lb_sm(%1)").arg(i + 1), QString(),
                                PartFont(QStringLiteral("宋体"), 12), Qt::white);
        MarkValueLabel(label, QStringLiteral("%1年剧本").arg(kScenarioYears[i]));
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, colours::kLacquerDark);
        label->setPalette(pal);
        PlaceTwips(label, places[i].x(), places[i].y(), 1100, 270);
        yearLabels_[i + 1] = label;
    }
}

// Four BiographyLine boxes, numbered 0 to 3, each 300 tall and 300 apart.
void OfficerEditorWindow::buildBiography() {
    // One line under the other, none over its neighbour's border.
    const std::array<int, 4> tops{7680, 7980, 8280, 8580};
    for (std::size_t i = 0; i < biographyLines_.size(); ++i) {
        auto* line = new BiographyLine(static_cast<int>(i), textRule(BiographyLineText(i)), this);
        line->setAccessibleName(QStringLiteral("列伝 %1").arg(i + 1));
        line->setFont(PartFont(QStringLiteral("宋体"), 10.5));
        line->setStyleSheet(kGreyBox);
        PlaceTwips(line, 8760, tops[i], 4575, 300);
        // Under a line lies the next one: the status of the line being typed in shows above the
        // four, where the window has a free strip.
        line->showStatusWhileFocused(QPoint(Px(8760), Px(tops[0])));
        line->statusLabel()->move(Px(8760), Px(tops[0]) - line->statusLabel()->height());
        const int index = static_cast<int>(i);
        connect(line, &QLineEdit::textChanged, this, [this, index] { onBiographyChanged(index); });
        connect(line, &BiographyLine::enterOnFullLine, this, [this](int from) {
            if (from >= 3)
                return;
            BiographyLine* next = biographyLines_[static_cast<std::size_t>(from + 1)];
            next->setEnabled(true);
            next->setFocus();
            next->setCursorPosition(0);  // caret at the start, nothing selected
            next->deselect();
        });
        connect(line, &BiographyLine::clickedWhileDisabled, this, [this] {
            BiographyLine* first = biographyLines_[0];
            first->setFocus();
            first->end(false);
        });
        biographyLines_[i] = line;
    }
}

// The export button and the three command buttons stand along the bottom row at 9240, and the
// held-officer label stands just above them.
void OfficerEditorWindow::buildCommands() {
    exportButton_ = new QPushButton(QStringLiteral("导出到单个武将文件"), this);
    exportButton_->setObjectName(QStringLiteral("Command3"));
    exportButton_->setStyleSheet(QStringLiteral(
        "QPushButton { background: #f4b4a8; color: #2b1b10; border: 1px solid #8e2a1e; "
        "border-radius: 3px; } QPushButton:hover { background: #f8c8be; }"));
    PlaceTwips(exportButton_, 7080, 9240, 2055, 375);
    connect(exportButton_, &QPushButton::clicked, this, &OfficerEditorWindow::exportOfficer);

    const std::array<const char*, 3> captions{"修改武将", "增加新武将", "退出"};
    const std::array<const char*, 3> tips{"修改并保存所选择的武将", "增加新武将", "中止退出程序"};
    const std::array<int, 3> lefts{9240, 11040, 12960};
    std::array<EditorPictureButton*, 3> buttons{};
    // Pic_YN(0..2) are modify, add and quit. The font from makeButton is replaced with 10.5 bold,
    // and each gets its tooltip.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = makeButton(QString::fromUtf8(captions[i]), QStringLiteral("Pic_YN(%1)").arg(i),
                                lefts[i], 9240, 1230, 420);
        buttons[i]->setFont(PartFont(QStringLiteral("黑体"), 10.5, true));
        buttons[i]->setToolTip(QString::fromUtf8(tips[i]));
    }
    modifyButton_ = buttons[0];
    addButton_ = buttons[1];
    quitButton_ = buttons[2];

    // The label is aligned right across the width of the three command buttons.
    heldOfficerLabel_ = MakeLabel(this, QStringLiteral("lb_Held"), QString(),
                                  PartFont(QStringLiteral("黑体"), 10.5, true), colours::kInk);
    heldOfficerLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(heldOfficerLabel_, 9240, 8895, 4950, 300);
    // Modify, add and quit each go to their own slot of the window.
    connect(modifyButton_, &QAbstractButton::clicked, this,
            &OfficerEditorWindow::modifyCurrentOfficer);
    connect(addButton_, &QAbstractButton::clicked, this, &OfficerEditorWindow::addNewOfficer);
    connect(quitButton_, &QAbstractButton::clicked, this, &OfficerEditorWindow::quitEditor);
}

}  // namespace kestrix::ui
