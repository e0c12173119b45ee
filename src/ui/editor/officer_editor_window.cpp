#include "ui/editor/officer_editor_window.h"
#include "ui/common/picture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/config/paths.h"
#include "core/editor/editor_lists.h"
#include "core/editor/officer_checks.h"
#include "core/editor/scenario_ages.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/officer/officer_text.h"
#include "ui/common/art.h"
#include "ui/common/game_text_edit.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"
#include "ui/common/value_label.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/picture_controls.h"
#include "ui/editor/table_questions.h"

namespace kestrix::ui {

namespace {

const QString kPromptTitle = FromUtf8(msg::kHintTitle);
// A file the editor takes when dropped: an exchange file, .13B of the game or .13P of ours.
bool IsExchangeFilePath(const QString& path) {
    return path.endsWith(QStringLiteral(".13b"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".13p"), Qt::CaseInsensitive);
}

// The game texts of the window, each in its own box.
constexpr std::array<OfficerText, 8> kEditorTexts{
    OfficerText::FamilyName,   OfficerText::GivenName,  OfficerText::FamilyReading,
    OfficerText::GivenReading, OfficerText::Biography1, OfficerText::Biography2,
    OfficerText::Biography3,   OfficerText::Biography4};

// The property of a list that holds the stored value it has no item for.
const char* const kKeptValue = "keptValue";

constexpr int kYearMinimum = 1450;
constexpr int kYearMaximum = 1650;
constexpr int kLifespanMinimum = 16;
constexpr int kLifespanMaximum = 110;
constexpr int kBarMinimum = 1;
constexpr int kBarMaximum = 9999;

// Text boxes of the window: white on black, as in the game's own creation screen.
const QString kDarkBox = QStringLiteral(
    "QLineEdit { background: black; color: white; border: 1px solid #c9a24a; }"
    "QLineEdit:disabled { background: #3a3a3a; color: #9a9a9a; }");
const QString kGreyBox = QStringLiteral(
    "QLineEdit { background: #404040; color: white; border: 1px solid #c9a24a; }"
    "QLineEdit:disabled { background: #2a2a2a; color: #777777; border-color: #806a40; }");

QString Number(std::string_view text) {
    return QString::fromStdString(std::string(text));
}

void SetLabelColour(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(font);
    SetLabelColour(label, colour);
    return label;
}

QComboBox* MakeList(QWidget* parent, const QString& objectName, const QString& accessibleName) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    return list;
}

}  // namespace

OfficerEditorWindow::OfficerEditorWindow(AppContext& ctx, OfficerDocument& document,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ctx_(ctx),
      document_(document),
      shownScript_(document.script()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kestrix 新武将编辑"));
    FixClientTwips(this, kWidthTwips, kHeightTwips);
    openPortraitLibraries();

    buildBackground();
    buildNames();
    buildPortraitAndOptions();
    buildAbilities();
    buildRelated();
    buildYears();
    buildBiography();
    buildCommands();
    fillDistributionList();

    connect(&document_, &OfficerDocument::tableChanged, this, [this] {
        fillDistributionList();
        showHeldOfficer();
    });
    connect(&document_, &OfficerDocument::currentSlotChanged, this, [this](int slot) {
        const OfficerTable& table = document_.table();
        if (slot >= 0 && slot < table.officerCount)
            showSlot(table.slots[static_cast<std::size_t>(slot)]);
        showHeldOfficer();
    });
    connect(&document_, &OfficerDocument::exchangeImported, this, [this] {
        showSlot(document_.workspace().exchangeBuffer().slot);
        showHeldOfficer();
    });
    connect(&document_, &OfficerDocument::scriptChanged, this, &OfficerEditorWindow::switchScript);
    document_.setTypedWorkGuard([this](QWidget* asking) { return settleTypedWork(asking); });

    showForm(document_.workspace().DefaultForm());
    showHeldOfficer();

    // Ctrl+Z / Ctrl+Y undo and redo table edits from this window too; a text box keeps the keys
    // for its own text while it has the focus.
    const UndoActions history = MakeUndoActions(document_, this);
    addAction(history.undo);
    addAction(history.redo);
    setAcceptDrops(true);
}

OfficerEditorWindow::~OfficerEditorWindow() {
    document_.setTypedWorkGuard({});
    if (list_)
        list_->removeEventFilter(this);
}

void OfficerEditorWindow::openPortraitLibraries() {
    const auto open = [this](const std::string& path) -> std::optional<PortraitLibrary> {
        Outcome<PortraitLibrary> opened = OpenPortraitLibrary(NativePath(path));
        if (!opened)
            libraryProblems_.push_back(opened.problem());
        return std::move(opened).take();
    };
    const auto main = ctx_.paths.KaoLibPaths();          // large, middle, small
    const auto extended = ctx_.paths.EditKaoLibPaths();  // large, middle, small
    largeMain_ = open(main[0]);
    smallMain_ = open(main[2]);
    largeExtended_ = open(extended[0]);
    smallExtended_ = open(extended[2]);
}

QPixmap OfficerEditorWindow::portraitPixmap(const std::optional<PortraitPicture>& picture,
                                            bool large, QSize box) {
    if (!picture)
        return {};
    const bool extended = picture->set == PortraitSet::Extended;
    const std::optional<PortraitLibrary>& library =
        large ? (extended ? largeExtended_ : largeMain_) : (extended ? smallExtended_ : smallMain_);
    if (!library)
        return {};
    const Outcome<RgbImage> image = drawer_.Draw(*library, picture->index);
    return image ? PixmapOfPicture(*image, box) : QPixmap();
}

EditorPictureButton* OfficerEditorWindow::makeButton(const QString& caption,
                                                     const QString& objectName, int left, int top,
                                                     int width, int height) {
    auto* button = new EditorPictureButton(caption, objectName, this);
    button->setFont(PartFont(QStringLiteral("黑体"), 9, true));
    PlaceTwips(button, left, top, width, height);
    return button;
}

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
    const std::array<const char*, 4> related{"相性武将", "親愛武将", "嫌悪武将", "実父武将"};
    const std::array<int, 4> relatedTops{1380, 2200, 2990, 3790};
    for (std::size_t k = 0; k < related.size(); ++k)
        labels.push_back(
            {QRect(9120, relatedTops[k], 1200, 270), QString::fromUtf8(related[k]), labelFont});
    const std::array<const char*, 5> abilities{"統率", "武勇", "知略", "政治", "義理"};
    const std::array<int, 5> abilityLefts{1080, 2520, 3840, 5280, 6600};
    for (std::size_t i = 0; i < abilities.size(); ++i)
        labels.push_back({QRect(abilityLefts[i] + 420, 7040, 700, 270),
                          QString::fromUtf8(abilities[i]), smallFont});
    const std::array<const char*, 5> aptitudes{"足軽", "騎馬", "弓", "鉄砲", "兵器"};
    const std::array<int, 5> aptitudeLefts{1080, 2400, 3720, 5160, 6520};
    for (std::size_t i = 0; i < aptitudes.size(); ++i)
        labels.push_back({QRect(aptitudeLefts[i] + 660, 7880, 600, 270),
                          QString::fromUtf8(aptitudes[i]), smallFont});
    // The six scenario titles, left of their age labels.
    const std::array<QPoint, 6> scenarioPlaces{QPoint(10200, 6390), QPoint(13200, 6390),
                                               QPoint(10200, 6705), QPoint(13200, 6705),
                                               QPoint(10200, 7005), QPoint(13200, 7005)};
    for (std::size_t i = 0; i < scenarioPlaces.size(); ++i)
        labels.push_back({QRect(scenarioPlaces[i].x() - 1850, scenarioPlaces[i].y(), 1800, 270),
                          QStringLiteral("%1年剧本").arg(kScenarioYears[i]), smallFont,
                          colours::kInk, Qt::AlignRight | Qt::AlignVCenter});
    SetBackground(this, WindowBackground(size(), labels));

    auto* decoration = new QLabel(this);  // Picture1
    decoration->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(decoration, 3480, 9120, 1200, 345);
    decoration->setPixmap(Banner(decoration->size(), QStringLiteral("流派")));
    auto* ring = new QFrame(this);  // Shape1
    ring->setObjectName(QStringLiteral("Shape1"));
    PlaceTwips(ring, 8520, 1560, 495, 495);
    ring->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #8e2a1e; border-radius: %1px; }")
                            .arg(ring->width() / 2));
    ring->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OfficerEditorWindow::buildNames() {
    const QFont nameFont = PartFont(QStringLiteral("Arial Narrow"), 10.5, true);
    const QFont readingFont = PartFont(QStringLiteral("宋体"), 10.5);
    const std::array<QRect, 2> names{QRect(570, 750, 1300, 285), QRect(570, 1480, 1300, 270)};
    const std::array<QRect, 2> readings{QRect(2160, 760, 2055, 255), QRect(2160, 1500, 2055, 255)};
    const std::array<QString, 2> nameCaptions{QStringLiteral("姓"), QStringLiteral("名")};
    const std::array<QString, 2> readingCaptions{QStringLiteral("姓読"), QStringLiteral("名読")};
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
    connect(clanButton, &QAbstractButton::clicked, this,
            [this] { Q_EMIT relatedOfficerPickRequested(99); });
    bloodClanValue_ = new QLineEdit(this);
    bloodClanValue_->setObjectName(QStringLiteral("tx_XZ"));
    bloodClanValue_->hide();
}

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

    genderTiles_[1] = new OptionTile(QStringLiteral("男"), QStringLiteral("Pic_opt(1)"), this);
    PlaceTwips(genderTiles_[1], 4460, 3040, 1275, 300);
    genderTiles_[0] = new OptionTile(QStringLiteral("女"), QStringLiteral("Pic_opt(0)"), this);
    PlaceTwips(genderTiles_[0], 5850, 3040, 1275, 300);
    for (int g = 0; g < 2; ++g)
        connect(genderTiles_[static_cast<std::size_t>(g)], &QAbstractButton::clicked, this,
                [this, g] { chooseGender(g); });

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
    const std::array<int, 5> abilityLefts{1080, 2520, 3840, 5280, 6600};
    const std::array<const char*, 5> abilityNames{"統率", "武勇", "知略", "政治", "義理"};
    for (std::size_t i = 0; i < abilityLabels_.size(); ++i) {
        auto* label = MakeLabel(this, QStringLiteral("lb4W(%1)").arg(i), QString(), abilityFont,
                                i == 4 ? QColor(255, 255, 128) : QColor(Qt::white));
        MarkValueLabel(label, QString::fromUtf8(abilityNames[i]));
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
    for (const std::string& entry : TacticEntries())
        tacticList_->addItem(DisplayText(Utf8ToCp936(entry), shownScript_));
    PlaceTwips(tacticList_, 360, 8640, 6735, 300);

    appearanceList_ = MakeList(this, QStringLiteral("COM_INOUT"), QStringLiteral("出場"));
    for (const std::string_view entry : kAppearanceEntries)
        appearanceList_->addItem(FromUtf8(entry));
    PlaceTwips(appearanceList_, 1320, 9120, 1935, 300);
    styleList_ = MakeList(this, QStringLiteral("COMLLF"), QStringLiteral("流派"));
    for (const std::string_view entry : kStyleEntries)
        styleList_->addItem(FromUtf8(entry));
    PlaceTwips(styleList_, 4680, 9120, 1935, 300);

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

void OfficerEditorWindow::buildRelated() {
    const std::array<int, 4> nameTops{1680, 2520, 3300, 4095};
    const std::array<int, 4> pictureTops{1440, 2280, 3000, 3840};
    const std::array<int, 4> numberTops{1680, 2520, 3240, 4080};
    const std::array<int, 4> changeTops{1350, 2160, 2970, 3780};
    const std::array<const char*, 4> captions{"相性武将", "親愛武将", "嫌悪武将", "実父武将"};
    const QFont nameFont = PartFont(QStringLiteral("隶书"), 15, true);
    for (std::size_t k = 0; k < 4; ++k) {
        auto* name = MakeLabel(this, QStringLiteral("LB_XXWJ(%1)").arg(k), QString(), nameFont,
                               colours::kLacquerDark);
        MarkValueLabel(name, QString::fromUtf8(captions[k]));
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

        const int mode = static_cast<int>(k) + 3;
        auto* change =
            makeButton(QStringLiteral("変更"), QStringLiteral("Pic_Chang_LL(%1)").arg(mode), 10350,
                       changeTops[k], 900, 330);
        change->setAccessibleDescription(QString::fromUtf8(captions[k]));
        connect(change, &QAbstractButton::clicked, this,
                [this, mode] { Q_EMIT relatedOfficerPickRequested(mode); });
        changeButtons_[static_cast<std::size_t>(mode)] = change;
    }
    // Rows 1 .. 3 can be cleared; the number goes, the name and picture stay until the next show.
    for (std::size_t i = 0; i < clearButtons_.size(); ++i) {
        auto* clear = makeButton(QStringLiteral("削除"), QStringLiteral("Pic_cancel(%1)").arg(i),
                                 11280, changeTops[i + 1], 900, 330);
        clear->setAccessibleDescription(QString::fromUtf8(captions[i + 1]));
        connect(clear, &QAbstractButton::clicked, this, [this, i] {
            relatedNumbers_[i + 1]->setText(QStringLiteral("-1"));
            related_[i + 1].number = "-1";
        });
        clearButtons_[i] = clear;
    }
    affinityWarning_ = MakeLabel(this, QStringLiteral("Label5"), FromUtf8(msg::kAffinityNewOfficer),
                                 PartFont(QStringLiteral("宋体"), 10.5), Qt::red);
    affinityWarning_->setWordWrap(true);
    PlaceTwips(affinityWarning_, 11300, 1680, 3255, 495);
}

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
    connect(yearBar_, &QScrollBar::valueChanged, this, &OfficerEditorWindow::onYearBarMoved);
    connect(lifespanBar_, &QScrollBar::valueChanged, this,
            &OfficerEditorWindow::onLifespanBarMoved);
    const auto setAndRecompute = [this](QLineEdit* box, int value) {
        box->setText(QString::number(value));
        recomputeScenarioAges();
    };
    connect(minimumButtons_[0], &QAbstractButton::clicked, this,
            [=, this] { setAndRecompute(birthYearEdit_, kYearMinimum); });
    connect(maximumButtons_[0], &QAbstractButton::clicked, this,
            [=, this] { setAndRecompute(birthYearEdit_, kYearMaximum); });
    connect(minimumButtons_[1], &QAbstractButton::clicked, this,
            [=, this] { setAndRecompute(lifespanEdit_, kLifespanMinimum); });
    connect(maximumButtons_[1], &QAbstractButton::clicked, this,
            [=, this] { setAndRecompute(lifespanEdit_, kLifespanMaximum); });

    yearLabels_[0] = MakeLabel(this, QStringLiteral("lb_sm(0)"), QString(),
                               PartFont(QStringLiteral("宋体"), 12, true), colours::kInk);
    MarkValueLabel(yearLabels_[0], QStringLiteral("死亡年"));
    PlaceTwips(yearLabels_[0], 13920, 5520, 700, 240);
    const std::array<QPoint, 6> places{QPoint(10200, 6390), QPoint(13200, 6390),
                                       QPoint(10200, 6705), QPoint(13200, 6705),
                                       QPoint(10200, 7005), QPoint(13200, 7005)};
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
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = makeButton(QString::fromUtf8(captions[i]), QStringLiteral("Pic_YN(%1)").arg(i),
                                lefts[i], 9240, 1230, 420);
        buttons[i]->setFont(PartFont(QStringLiteral("黑体"), 10.5, true));
        buttons[i]->setToolTip(QString::fromUtf8(tips[i]));
    }
    modifyButton_ = buttons[0];
    addButton_ = buttons[1];
    quitButton_ = buttons[2];

    heldOfficerLabel_ = MakeLabel(this, QStringLiteral("lb_Held"), QString(),
                                  PartFont(QStringLiteral("黑体"), 10.5, true), colours::kInk);
    heldOfficerLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(heldOfficerLabel_, 9240, 8895, 4950, 300);
    connect(modifyButton_, &QAbstractButton::clicked, this,
            &OfficerEditorWindow::modifyCurrentOfficer);
    connect(addButton_, &QAbstractButton::clicked, this, &OfficerEditorWindow::addNewOfficer);
    connect(quitButton_, &QAbstractButton::clicked, this, &OfficerEditorWindow::quitEditor);
}

void OfficerEditorWindow::fillDistributionList() {
    const QSignalBlocker block(distributionList_);
    const int index = std::max(0, distributionList_->currentIndex());
    distributionList_->clear();
    for (const std::string& item : document_.names().distributed.Items())
        distributionList_->addItem(DisplayText(item, document_.script()));
    distributionList_->setCurrentIndex(index);
}

OfficerForm OfficerEditorWindow::form() const {
    const UiScript script = shownScript_;
    OfficerForm f;
    f.script = script;
    for (const OfficerText text : kEditorTexts)
        TextOf(f, text) = textBytes(text);
    for (std::size_t i = 0; i < 4; ++i)
        f.biographyEnabled[i] = biographyLines_[i]->isEnabled();
    f.selectedGender = selectedGender_;
    f.selectedPortrait = selectedPortrait_;
    f.portraitPicture = portraitPicture_;
    f.birthYear = ToCp936(birthYearEdit_->text());
    f.deathYear = ToCp936(yearLabels_[0]->text());
    f.lifespan = ToCp936(lifespanEdit_->text());
    f.yearBar = yearBar_->value();
    f.lifespanBar = lifespanBar_->value();
    f.selectedOrigin = selectedOrigin_;
    for (std::size_t k = 0; k < 4; ++k) {
        f.related[k] = related_[k];
        f.related[k].number = ToCp936(relatedNumbers_[k]->text());
    }
    for (std::size_t i = 0; i < 5; ++i)
        f.abilities[i] = ToCp936(abilityLabels_[i]->text());
    for (std::size_t i = 0; i < f.aptitudes.size(); ++i)
        f.aptitudes[i] = listValue(aptitudeLists_[i]);
    f.selectedCastle = selectedCastle_;
    f.castleName = TextToScriptBytes(castleNameLabel_->text(), script);
    f.selectedStatus = selectedStatus_;
    f.appearance = listValue(appearanceList_);
    f.selectedVoice = selectedVoice();
    f.tactic = listValue(tacticList_);
    f.distributionItem = distributionList_->currentIndex();
    f.distribution = ToCp936(distributionValue_->text());
    f.bloodClan = ToCp936(bloodClanValue_->text());
    f.bloodClanLabel = TextToScriptBytes(bloodClanText_->text(), script);
    f.style = listValue(styleList_);
    return f;
}

void OfficerEditorWindow::showForm(const OfficerForm& values) {
    filling_ = true;
    placed_ = values;
    const UiScript script = values.script;
    for (std::size_t i = 0; i < 2; ++i) {
        nameEdits_[i]->setText(ScriptBytesToText(values.names[i], script));
        readingEdits_[i]->setText(ScriptBytesToText(values.readings[i], script));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        biographyLines_[i]->setText(ScriptBytesToText(values.biography[i], script));
        biographyLines_[i]->setEnabled(values.biographyEnabled[i]);
    }
    chooseGender(values.selectedGender);
    selectedPortrait_ = values.selectedPortrait;
    portraitPicture_ = values.portraitPicture;
    portraitBox_->setPixmap(portraitPixmap(portraitPicture_, true, portraitBox_->size()));

    birthYearEdit_->setText(Number(values.birthYear));
    lifespanEdit_->setText(Number(values.lifespan));
    yearBar_->setValue(std::clamp(values.yearBar, kBarMinimum, kBarMaximum));
    lifespanBar_->setValue(std::clamp(values.lifespanBar, kBarMinimum, kBarMaximum));
    // The death year is the form's; the scenario labels follow the birth and death years shown.
    yearLabels_[0]->setText(Number(values.deathYear));
    const std::int64_t lived =
        static_cast<std::int64_t>(NumberOfText(values.deathYear)) - NumberOfText(values.birthYear);
    const ScenarioAges ages = ComputeScenarioAges(values.birthYear, std::to_string(lived));
    for (std::size_t i = 0; i < ages.ages.size(); ++i)
        yearLabels_[i + 1]->setText(DisplayText(ages.ages[i], document_.script()));

    chooseOrigin(values.selectedOrigin);
    for (int k = 0; k < 4; ++k)
        setRelatedOfficer(k, values.related[static_cast<std::size_t>(k)]);
    for (std::size_t i = 0; i < 5; ++i)
        abilityLabels_[i]->setText(Number(values.abilities[i]));
    for (std::size_t i = 0; i < aptitudeLists_.size(); ++i)
        showListValue(aptitudeLists_[i], values.aptitudes[i]);
    selectedCastle_ = values.selectedCastle;
    castleNameLabel_->setText(ScriptBytesToText(values.castleName, script));
    chooseStatus(values.selectedStatus);
    showListValue(appearanceList_, values.appearance);
    chooseVoice(values.selectedVoice);
    showListValue(tacticList_, values.tactic);
    distributionList_->setCurrentIndex(values.distributionItem);
    distributionValue_->setText(Number(values.distribution));
    bloodClanValue_->setText(Number(values.bloodClan));
    bloodClanText_->setText(ScriptBytesToText(values.bloodClanLabel, script));
    showListValue(styleList_, values.style);
    filling_ = false;
    untyped_ = form();
    typedBeforeSwitch_ = false;
}

bool OfficerEditorWindow::hasTypedWork() const {
    return typedBeforeSwitch_ || form() != untyped_;
}

void OfficerEditorWindow::showHeldOfficer() {
    const QString held = DisplayText(document_.workspace().HeldOfficerText(), document_.script());
    heldOfficerLabel_->setText(held);
    heldOfficerLabel_->setAccessibleName(held);
    modifyButton_->setEnabled(document_.heldSlot().has_value());
}

void OfficerEditorWindow::showSlot(const OfficerSlot& slot) {
    OfficerForm values = form();
    shown_ =
        ShowSlot(slot, document_.edition(), document_.script(), document_.names().roster, values);
    showForm(values);
}

void OfficerEditorWindow::switchScript(UiScript script) {
    if (script == shownScript_)
        return;
    const bool typed = hasTypedWork();
    // A text the player typed follows character by character: the script's own bytes cannot
    // carry every character (BIG5 lacks 両), and the switch must change nothing the game gets.
    std::vector<std::pair<GameTextEdit*, QString>> typedTexts;
    for (const OfficerText text : kEditorTexts) {
        if (!showsPlacedText(text)) {
            GameTextEdit* box = textBox(text);
            typedTexts.emplace_back(
                box, FromUtf8(TypedInScript(box->text().toStdString(), shownScript_, script)));
        }
    }
    const OfficerForm values =
        SwitchFormScript(form(), script, document_.edition(), document_.names().roster, shown_);
    shownScript_ = script;
    for (const OfficerText text : kEditorTexts)
        textBox(text)->setRule(textRule(text));
    const std::vector<std::string>& tactics = TacticEntries();
    for (int i = 0; i < tacticList_->count() && i < static_cast<int>(tactics.size()); ++i)
        tacticList_->setItemText(
            i, DisplayText(Utf8ToCp936(tactics[static_cast<std::size_t>(i)]), script));
    fillDistributionList();
    showForm(values);
    filling_ = true;
    for (const auto& [box, text] : typedTexts)
        box->setText(text);
    filling_ = false;
    typedBeforeSwitch_ = typed;
    showHeldOfficer();
}

void OfficerEditorWindow::recomputeScenarioAges() {
    const ScenarioAges ages =
        ComputeScenarioAges(ToCp936(birthYearEdit_->text()), ToCp936(lifespanEdit_->text()));
    yearLabels_[0]->setText(Number(ages.deathYear));
    for (std::size_t i = 0; i < ages.ages.size(); ++i)
        yearLabels_[i + 1]->setText(DisplayText(ages.ages[i], document_.script()));
}

void OfficerEditorWindow::onYearBarMoved(int value) {
    if (filling_)
        return;
    birthYearEdit_->setText(QString::number(value));
    recomputeScenarioAges();
}

void OfficerEditorWindow::onLifespanBarMoved(int value) {
    if (filling_)
        return;
    lifespanEdit_->setText(QString::number(value));
    recomputeScenarioAges();
}

void OfficerEditorWindow::onBiographyChanged(int index) {
    if (filling_)
        return;
    const auto i = static_cast<std::size_t>(index);
    const std::string trimmed = TrimSpaces(ToCp936(biographyLines_[i]->text()));
    if (trimmed.size() == 2 * BiographyLine::kMaxCharacters && index < 3) {
        biographyLines_[i + 1]->setEnabled(true);
    } else if (trimmed.empty() && index > 0) {
        biographyLines_[i]->setEnabled(false);
        BiographyLine* previous = biographyLines_[i - 1];
        previous->setFocus();
        previous->end(false);
    }
}

void OfficerEditorWindow::chooseGender(int gender) {
    selectedGender_ = gender;
    for (int g = 0; g < 2; ++g)
        genderTiles_[static_cast<std::size_t>(g)]->setChecked(g == gender);
}

void OfficerEditorWindow::chooseOrigin(int origin) {
    selectedOrigin_ = origin;
    for (int i = 0; i < 8; ++i)
        originTiles_[static_cast<std::size_t>(i)]->setChecked(i == origin);
}

void OfficerEditorWindow::chooseStatus(int status) {
    selectedStatus_ = status;
    statusTiles_[0]->setChecked(status == kStatusRetainer);
    statusTiles_[1]->setChecked(status == kStatusRonin);
}

void OfficerEditorWindow::chooseVoice(int voice) {
    voice_->choose(voice);
}

int OfficerEditorWindow::selectedVoice() const {
    return voice_->value();
}

void OfficerEditorWindow::setRelatedOfficer(int box, const RelatedOfficerView& officer) {
    if (box < 0 || box > 3)
        return;
    const auto k = static_cast<std::size_t>(box);
    related_[k] = officer;
    relatedNumbers_[k]->setText(Number(officer.number));
    relatedNameLabels_[k]->setText(ScriptBytesToText(officer.name, document_.script()));
    relatedPictures_[k]->setPixmap(
        portraitPixmap(officer.picture, false, relatedPictures_[k]->size()));
}

void OfficerEditorWindow::setPortrait(std::int32_t selection) {
    selectedPortrait_ = selection;
    portraitPicture_ = PictureOfSelection(selection);
    portraitBox_->setPixmap(portraitPixmap(portraitPicture_, true, portraitBox_->size()));
}

void OfficerEditorWindow::setAbilities(const std::array<std::string, 5>& abilities) {
    for (std::size_t i = 0; i < abilityLabels_.size(); ++i)
        abilityLabels_[i]->setText(Number(abilities[i]));
}

void OfficerEditorWindow::setCastle(std::int32_t castle, const std::string& name) {
    selectedCastle_ = castle;
    castleNameLabel_->setText(ScriptBytesToText(name, document_.script()));
}

void OfficerEditorWindow::setBloodClan(const std::string& label, const std::string& value) {
    bloodClanText_->setText(ScriptBytesToText(label, document_.script()));
    bloodClanValue_->setText(Number(value));
}

void OfficerEditorWindow::reportProblem(const Problem& problem) {
    ctx_.shell.error(this, kPromptTitle, FromUtf8(problem.Text()));
}

void OfficerEditorWindow::showListValue(QComboBox* list, int value) {
    if (value >= 0 && value < list->count()) {
        list->setProperty(kKeptValue, QVariant());
        list->setToolTip(QString());
        list->setCurrentIndex(value);
        return;
    }
    list->setProperty(kKeptValue, value);
    list->setCurrentIndex(-1);
    list->setPlaceholderText(QStringLiteral("(%1)").arg(value));
    list->setToolTip(FromUtf8(msg::kKeptListValue).arg(value));
}

int OfficerEditorWindow::listValue(const QComboBox* list) {
    if (list->currentIndex() < 0) {
        if (const QVariant kept = list->property(kKeptValue); kept.isValid())
            return kept.toInt();
    }
    return list->currentIndex();
}

GameTextEdit* OfficerEditorWindow::textBox(OfficerText text) const {
    switch (text) {
        case OfficerText::FamilyName:
            return nameEdits_[0];
        case OfficerText::GivenName:
            return nameEdits_[1];
        case OfficerText::FamilyReading:
            return readingEdits_[0];
        case OfficerText::GivenReading:
            return readingEdits_[1];
        default:
            return biographyLines_[static_cast<std::size_t>(text) -
                                   static_cast<std::size_t>(OfficerText::Biography1)];
    }
}

GameTextRule OfficerEditorWindow::textRule(OfficerText text) const {
    return {FieldOf(text), document_.edition(), shownScript_};
}

bool OfficerEditorWindow::showsPlacedText(OfficerText text) const {
    return placed_.script == shownScript_ &&
           textBox(text)->text() == ScriptBytesToText(TextOf(placed_, text), shownScript_);
}

std::string OfficerEditorWindow::textBytes(OfficerText text) const {
    // Bytes that do not survive the way to the screen and back (a stored name the screen cannot
    // show exactly) still reach Build as placed, so that it keeps an untouched text's stored bytes.
    if (showsPlacedText(text))
        return TextOf(placed_, text);
    return ToUiScript(textBox(text)->screenText(), shownScript_);
}

OfficerForm OfficerEditorWindow::storeValues(std::optional<ShownOfficer>& shown) const {
    shown = shown_;
    OfficerForm values = SwitchFormScript(form(), UiScript::GB, document_.edition(),
                                          document_.names().roster, shown);
    for (const OfficerText text : kEditorTexts) {
        if (!KeepsStoredText(values, shown ? &*shown : nullptr, text))
            TextOf(values, text) = textBox(text)->screenText();
    }
    return values;
}

bool OfficerEditorWindow::confirmStore(const OfficerForm& values, const ShownOfficer* shown,
                                       const QString& question, bool checkValues) {
    // The name rule holds for what would be stored: a name of characters that all vanish on the
    // way to the game is as empty as one never typed.
    if (StoresEmptyName(values, document_.edition(), shown)) {
        ctx_.shell.error(this, kPromptTitle, FromUtf8(msg::kItemNameMissing));
        return false;
    }
    QStringList outside;
    if (checkValues) {
        const OfficerSlot built = BuildSlot(values, OfficerSlot{}, 0, document_.edition(), shown);
        for (const OfficerFinding& finding : CheckOfficer(built)) {
            if (finding.refused) {
                ctx_.shell.error(this, kPromptTitle, FromUtf8(finding.text));
                return false;
            }
            outside << FromUtf8(finding.text);
        }
    }
    // One question: the store's own, then what the store would change in the texts typed (a text
    // whose stored bytes are kept changes nothing), then the values outside the game's screens.
    QString text = question;
    std::vector<GameTextCheck> checks;
    for (const OfficerText box : kEditorTexts) {
        if (!KeepsStoredText(values, shown, box))
            checks.push_back(textBox(box)->check());
    }
    if (QString changes = GameTextChangeList(checks); !changes.isEmpty()) {
        if (changes.endsWith(QLatin1Char('\n')))
            changes.chop(1);
        text += QStringLiteral("\n\n") + changes;
    }
    if (!outside.isEmpty())
        text += QStringLiteral("\n\n") + FromUtf8(msg::kValuesOutsideGame) + QStringLiteral("\n") +
                outside.join(QLatin1Char('\n'));
    return ctx_.shell.question(this, kPromptTitle, text);
}

bool OfficerEditorWindow::modifyCurrentOfficer() {
    // Only an officer of the table can be overwritten, and the question names it.
    if (!document_.heldSlot()) {
        ctx_.shell.error(this, kPromptTitle, FromUtf8(msg::kNoOfficerSelected));
        return false;
    }
    std::optional<ShownOfficer> shown;
    const OfficerForm values = storeValues(shown);
    const ShownOfficer* keep = shown ? &*shown : nullptr;
    const QString question =
        FromUtf8(msg::kModifyQuestion) + QStringLiteral("\n") +
        FromUtf8(msg::kModifyOverwrites)
            .arg(DisplayText(document_.workspace().HeldOfficerText(), document_.script()));
    if (!confirmStore(values, keep, question, true))
        return false;
    if (const Outcome<> done = document_.modify(values, keep); !done) {
        reportProblem(done.problem());
        return false;
    }
    // The officer as stored, in the forms the game keeps (値段Ｍａｓ for 值段Mas typed).
    showSlot(document_.table().slots[static_cast<std::size_t>(document_.currentSlot())]);
    return true;
}

bool OfficerEditorWindow::addNewOfficer() {
    std::optional<ShownOfficer> shown;
    const OfficerForm values = storeValues(shown);
    const ShownOfficer* keep = shown ? &*shown : nullptr;
    if (!confirmStore(values, keep, FromUtf8(msg::kAddQuestion), true))
        return false;
    if (const Outcome<> done = document_.add(values, keep); !done) {
        reportProblem(done.problem());
        return false;
    }
    // The editor now holds the added officer, shown as stored.
    showSlot(document_.table().slots[static_cast<std::size_t>(document_.currentSlot())]);
    return true;
}

bool OfficerEditorWindow::settleTypedWork(QWidget* asking) {
    if (!hasTypedWork())
        return true;
    const std::optional<int> held = document_.heldSlot();
    const QString name =
        held ? DisplayText(document_.workspace().HeldOfficerText(), document_.script())
             : (nameEdits_[0]->text().trimmed() + nameEdits_[1]->text().trimmed());
    const QString text =
        FromUtf8(held ? msg::kTypedChangesUnstored : msg::kTypedOfficerNotAdded).arg(name);
    const MsgAnswer answer = ctx_.shell.message(
        asking, {kPromptTitle, text, MsgIcon::Question, MsgButtons::YesNoCancel});
    if (answer == MsgAnswer::No)
        return true;
    if (answer != MsgAnswer::Yes)
        return false;
    return held ? modifyCurrentOfficer() : addNewOfficer();
}

void OfficerEditorWindow::exportOfficer() {
    // The exchange file carries the typed texts as a store does: the same name rule, and the
    // changes named in the export's own question.
    std::optional<ShownOfficer> shown;
    const OfficerForm values = storeValues(shown);
    const ShownOfficer* keep = shown ? &*shown : nullptr;
    if (!confirmStore(values, keep, FromUtf8(msg::kExportQuestion), false))
        return;
    const bool gameName = ctx_.shell.question(
        this, kPromptTitle, FromUtf8(ExportGameNameQuestion(document_.edition())));
    const Outcome<std::filesystem::path> path = document_.exportPath(values, gameName);
    if (!path) {
        reportProblem(path.problem());
        return;
    }
    std::error_code ec;
    if (std::filesystem::exists(*path, ec)) {
        if (!ctx_.shell.question(
                this, kPromptTitle,
                FromUtf8(msg::kExportReplaceQuestion).arg(TextOfPath(path->filename()))))
            return;
    }
    const Outcome<> written = document_.exportTo(values, *path, keep);
    if (!written) {
        ctx_.shell.error(this, kPromptTitle,
                         FromUtf8(msg::kExportFailed) + QStringLiteral("\n") +
                             FromUtf8(written.problem().Text()));
        return;
    }
    ctx_.shell.warning(this, ProgramTitle(), FromUtf8(msg::kExportDone));
}

bool OfficerEditorWindow::showDroppedFile(const QString& localPath) {
    if (!IsExchangeFilePath(localPath))
        return false;
    // A file that would be refused is told before anything is asked about the typed values.
    const std::filesystem::path path = PathOfText(localPath);
    if (const Outcome<> whole = document_.checkExchangeFileAt(path); !whole) {
        reportProblem(whole.problem());
        return false;
    }
    if (!document_.settleTypedWork(this))
        return false;
    const Outcome<> read = document_.importExchangeFile(path);
    if (!read)
        reportProblem(read.problem());
    return read.ok();
}

void OfficerEditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile() &&
        IsExchangeFilePath(urls.first().toLocalFile()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OfficerEditorWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile() &&
        showDroppedFile(urls.first().toLocalFile()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OfficerEditorWindow::quitEditor() {
    // A three-way question about what would be lost is the confirmation; with nothing to lose,
    // the plain one.
    const bool typed = hasTypedWork();
    if (!settleTypedWork(this))
        return;
    if (document_.modified()) {
        if (!SettleUnsavedTable(ctx_, this, document_, msg::kOfficerChangesUnsaved))
            return;
    } else if (!typed &&
               !ctx_.shell.question(this, kPromptTitle, FromUtf8(msg::kQuitEditorQuestion))) {
        return;
    }
    ctx_.shell.quit();
}

void OfficerEditorWindow::closeEvent(QCloseEvent* event) {
    if (!settleTypedWork(this) ||
        !SettleUnsavedTable(ctx_, this, document_, msg::kOfficerChangesUnsaved)) {
        event->ignore();
        return;
    }
    event->accept();
    ctx_.shell.quit();
}

void OfficerEditorWindow::setDockedWindow(QWidget* list, std::function<bool()> autoFollow) {
    if (list_)
        list_->removeEventFilter(this);
    list_ = list;
    autoFollow_ = std::move(autoFollow);
    if (list_)
        list_->installEventFilter(this);
}

void OfficerEditorWindow::dockListWindow() {
    if (!list_ || !autoFollow_ || !autoFollow_())
        return;
    QPoint target(frameGeometry().left() - list_->frameGeometry().width(), frameGeometry().top());
    // On a screen too narrow for both, the list window stays reachable at the screen's edge.
    if (const QScreen* screen = this->screen())
        target.setX(std::max(target.x(), screen->availableGeometry().left()));
    if (list_->frameGeometry().topLeft() != target)
        list_->move(target);
}

void OfficerEditorWindow::placeOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(std::max(area.left(), area.right() + 1 - frameGeometry().width()), area.top());
    }
    if (list_) {
        // Same height as this window, whatever the follow box says.
        list_->resize(list_->width(), height());
        const QPoint target(frameGeometry().left() - list_->frameGeometry().width(),
                            frameGeometry().top());
        const int left =
            screen ? std::max(target.x(), screen->availableGeometry().left()) : target.x();
        list_->move(left, target.y());
    }
}

void OfficerEditorWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    dockListWindow();
}

bool OfficerEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The list window moved on its own while it follows: put it back, as the follow box says.
    if (watched == list_ && (event->type() == QEvent::Move || event->type() == QEvent::Show))
        dockListWindow();
    return QWidget::eventFilter(watched, event);
}

void OfficerEditorWindow::mousePressEvent(QMouseEvent* event) {
    // Only presses on the background reach the window: drag it like a title bar.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    manualDragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void OfficerEditorWindow::mouseMoveEvent(QMouseEvent* event) {
    if (manualDragOffset_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *manualDragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void OfficerEditorWindow::mouseReleaseEvent(QMouseEvent* event) {
    manualDragOffset_.reset();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace kestrix::ui
