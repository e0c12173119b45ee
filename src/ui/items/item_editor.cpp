#include "ui/items/item_editor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "core/config/paths.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace kestrix::ui {

namespace {

// The chooser offers the pictures 0 .. 72 of kahou.n13, 40 a page.
constexpr int kChooserPictures = 73;
constexpr int kPagePictures = 40;

const QColor kHeaderColour(140, 190, 235);
const QColor kPanelColour(36, 38, 81);

// The colour of a kind's caption, by the ability named in its parentheses.
QColor AbilityColour(const QString& caption) {
    struct Ability {
        QChar name;
        QColor colour;
    };
    static const Ability abilities[] = {
        {QChar(u'政'), QColor(112, 169, 211)}, {QChar(u'武'), QColor(255, 128, 128)},
        {QChar(u'统'), QColor(255, 128, 0)},   {QChar(u'适'), QColor(128, 128, 255)},
        {QChar(u'知'), QColor(0, 192, 0)},     {QChar(u'寿'), QColor(0, 0, 255)},
        {QChar(u'忠'), QColor(0, 192, 192)},
    };
    const qsizetype open = caption.indexOf(u'(');
    if (open >= 0 && open + 1 < caption.size()) {
        for (const Ability& a : abilities) {
            if (caption[open + 1] == a.name)
                return a.colour;
        }
    }
    return colours::kCream;
}

// A dark lacquer panel for the option frames and picture boxes; texts on it in cream.
void MakePanel(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kPanelColour);
    pal.setColor(QPalette::WindowText, colours::kCream);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The decoration behind the current picture: a lacquer mount with a gold rule.
QPixmap MountPicture(QSize size) {
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pix.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient lacquer(r.topLeft(), r.bottomRight());
    lacquer.setColorAt(0.0, colours::kLacquer);
    lacquer.setColorAt(1.0, colours::kLacquerDark);
    p.setPen(QPen(colours::kLacquerDark, 1));
    p.setBrush(lacquer);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(colours::kGold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    return pix;
}

QString NativeText(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace

ItemPictureBox::ItemPictureBox(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void ItemPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

ItemEditorWindow::ItemEditorWindow(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("物品制作"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    FixClientTwips(this, 15105, 10170);
    SetBackground(this, WindowBackground(size()));

    buildGrid();
    buildFields();
    buildChooser();
    CenterOnScreen(this);

    // Form load.
    chooserPage_ = 0;
    itemPath_ = NativePath(ctx_.paths.KDataPath);
    picturePath_ = NativePath(TrimSpaces(ctx_.paths.GamePath) + "grp\\kahou.n13");

    ItemLoadResult loaded = LoadItemFile(itemPath_, ctx_.edition);
    if (loaded.ok) {
        file_ = std::move(loaded.file);
    } else {
        // A later save would replace the unread file with empty items.
        fileReadable_ = false;
        for (QWidget* w : {static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command8),
                           static_cast<QWidget*>(Command6)})
            w->setEnabled(false);
        ctx_.shell.error(this, QString(),
                         FromUtf8(loaded.reason) +
                             QStringLiteral("\n为免覆盖该文件，本次不能添加、修改或保存物品。"));
    }

    OpenItemPicturesResult opened = OpenItemPictureLibrary(picturePath_);
    if (opened.library) {
        pictures_ = std::move(opened.library);
    } else {
        const QString where = NativeText(picturePath_);
        QString reason = FromUtf8(opened.reason);
        if (!reason.contains(where))
            reason = where + QStringLiteral("\n") + reason;
        ctx_.shell.error(this, QString(),
                         QStringLiteral("无法读取物品图片库 kahou.n13：\n%1\n物品图片不会显示，"
                                        "其余功能照常使用。")
                             .arg(reason));
    }

    SetFlx();
    RefsMFLX();
}

void ItemEditorWindow::buildGrid() {
    Label1 = new QLabel(QStringLiteral("宝物列表"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(UiFont(11.0));
    QFont heading = Label1->font();
    heading.setBold(true);
    Label1->setFont(heading);
    PlaceTwips(Label1, 0, 120, 3855, 330);

    MFLX = new QTableWidget(this);
    MFLX->setObjectName(QStringLiteral("MFLX"));
    PlaceTwips(MFLX, 0, 480, 3855, 8895);
    MFLX->verticalHeader()->hide();
    MFLX->verticalHeader()->setDefaultSectionSize(Px(300));
    MFLX->horizontalHeader()->setHighlightSections(false);
    MFLX->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MFLX->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MFLX->setSelectionBehavior(QAbstractItemView::SelectRows);
    MFLX->setSelectionMode(QAbstractItemView::SingleSelection);
    MFLX->setTextElideMode(Qt::ElideNone);
    MFLX->setFont(UiFont(9.0));
    MFLX->horizontalHeader()->setMinimumSectionSize(Px(120));
    MFLX->setWordWrap(false);
    MFLX->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(140, 190, 235); color: "
                       "rgb(43, 27, 16); border: 0px; border-right: 1px solid rgb(110, 150, 190); "
                       "border-bottom: 1px solid rgb(110, 150, 190); padding: 2px; }"));
    connect(MFLX, &QTableWidget::cellClicked, this, [this](int row, int) { MFLX_Click(row + 1); });
    connect(MFLX->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int) { MFLX_Click(0); });

    Command6 = new PictureButton(QStringLiteral("保存数据"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    PlaceTwips(Command6, 120, 9480, 1335, 375);
    connect(Command6, &QAbstractButton::clicked, this, &ItemEditorWindow::Command6_Click);
    Command7 = new PictureButton(QStringLiteral("刷新"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    PlaceTwips(Command7, 2520, 9480, 1335, 375);
    connect(Command7, &QAbstractButton::clicked, this, &ItemEditorWindow::RefsMFLX);
}

void ItemEditorWindow::buildFields() {
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 3960, 360, 11055, 9495);

    Picture10 = new QLabel(Frame1);
    Picture10->setObjectName(QStringLiteral("Picture10"));
    PlaceTwips(Picture10, 180, 280, 1560, 1600);
    Picture10->setPixmap(MountPicture(Picture10->size()));
    PICBWSEL = new QLabel(Frame1);
    PICBWSEL->setObjectName(QStringLiteral("PICBWSEL"));
    PlaceTwips(PICBWSEL, 240, 360, 1440, 1440);
    MakePanel(PICBWSEL);

    auto button = [this](const QString& name, const QString& text, QRect twips) {
        auto* b = new PictureButton(text, Frame1);
        b->setObjectName(name);
        PlaceTwips(b, twips.x(), twips.y(), twips.width(), twips.height());
        return b;
    };
    Command4 =
        button(QStringLiteral("Command4"), QStringLiteral("图片浏览"), QRect(360, 1920, 1200, 375));
    connect(Command4, &QAbstractButton::clicked, this, &ItemEditorWindow::Command4_Click);
    Command5 = button(QStringLiteral("Command5"), QStringLiteral("<<添加新物品"),
                      QRect(360, 5280, 1695, 495));
    connect(Command5, &QAbstractButton::clicked, this, &ItemEditorWindow::Command5_Click);
    Command8 = button(QStringLiteral("Command8"), QStringLiteral("<<修改选择物品"),
                      QRect(360, 6000, 1695, 495));
    for (PictureButton* b : {Command5, Command8})
        b->setFont(UiFont(9.0));
    connect(Command8, &QAbstractButton::clicked, this, &ItemEditorWindow::Command8_Click);

    auto label = [this](const QString& name, const QString& text, int left, int top) {
        auto* l = new QLabel(text, Frame1);
        l->setObjectName(name);
        PlaceTwips(l, left, top, 600, 315);
        return l;
    };
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("名："), 1800, 360);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(Text1, 2400, 360, 2295, 315);
    connect(Text1, &QLineEdit::textEdited, this, [this] { keptName_.reset(); });

    Label2 = label(QStringLiteral("Label2"), QStringLiteral("列传："), 1800, 720);
    Text2 = new QPlainTextEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    PlaceTwips(Text2, 2400, 720, 4095, 1695);
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            keptBiography_.reset();
    });

    Label4 = label(QStringLiteral("Label4"), QStringLiteral("启用"), 6840, 720);
    COM_IO = new QComboBox(Frame1);
    COM_IO->setObjectName(QStringLiteral("COM_IO"));
    COM_IO->addItems({QStringLiteral("未启用"), QStringLiteral("启用")});
    COM_IO->setCurrentIndex(-1);
    PlaceTwips(COM_IO, 7440, 720, 1215, 315);
    connect(COM_IO, &QComboBox::activated, this, [this] { keptEnabled_.reset(); });

    auto optionFrame = [this](const QString& name, const QString& title, QRect twips) {
        auto* f = new QGroupBox(title, Frame1);
        f->setObjectName(name);
        PlaceTwips(f, twips.x(), twips.y(), twips.width(), twips.height());
        MakePanel(f);
        return f;
    };
    auto option = [](QGroupBox* frame, QButtonGroup* group, const QString& name, int index,
                     const QString& text, QRect twips) {
        auto* o = new QRadioButton(text, frame);
        o->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
        PlaceTwips(o, twips.x(), twips.y(), twips.width(), twips.height());
        group->addButton(o, index);
        return o;
    };

    // Kinds run down four columns of nine, so that the kinds of one ability stay together.
    Frame3 = optionFrame(QStringLiteral("Frame3"), QStringLiteral("種類"),
                         QRect(2400, 2520, 6615, 3975));
    kinds_ = new QButtonGroup(this);
    for (int i = 0; i < kItemKindCount; ++i) {
        const QString caption = FromCp936(ItemKindCaption(i));
        Cmd_Zol[i] = option(Frame3, kinds_, QStringLiteral("Cmd_Zol"), i, caption,
                            QRect(180 + 1600 * (i / 9), 300 + 400 * (i % 9), 1500, 360));
        const QColor colour = AbilityColour(caption);
        QPalette pal = Cmd_Zol[i]->palette();
        pal.setColor(QPalette::WindowText, colour);
        Cmd_Zol[i]->setPalette(pal);
        if (0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF() < 0.2) {
            // A dark ability colour stays readable on a pale tablet of its own.
            pal.setColor(QPalette::Window, QColor(214, 218, 240));
            Cmd_Zol[i]->setPalette(pal);
            Cmd_Zol[i]->setAutoFillBackground(true);
            Cmd_Zol[i]->resize(Cmd_Zol[i]->sizeHint().width() + Px(60), Cmd_Zol[i]->height());
        }
    }
    Cmd_Zol[0]->setChecked(true);
    connect(kinds_, &QButtonGroup::idClicked, this, [this] { keptKind_.reset(); });

    Frame2 = optionFrame(QStringLiteral("Frame2"), QStringLiteral("產地"),
                         QRect(2400, 6480, 6615, 1215));
    origins_ = new QButtonGroup(this);
    for (int i = 0; i < kItemOriginCount; ++i) {
        CMD_CD[i] = option(Frame2, origins_, QStringLiteral("CMD_CD"), i,
                           FromCp936(ItemOriginCaption(i)), QRect(180 + 1600 * i, 540, 1500, 360));
    }
    CMD_CD[0]->setChecked(true);
    connect(origins_, &QButtonGroup::idClicked, this, [this] { keptOrigin_.reset(); });

    Frame4 = optionFrame(QStringLiteral("Frame4"), QStringLiteral("等级"),
                         QRect(2400, 7800, 6615, 1455));
    levels_ = new QButtonGroup(this);
    for (int i = 0; i < kItemLevelCount; ++i) {
        Cmd_LV[i] = option(Frame4, levels_, QStringLiteral("Cmd_LV"), i,
                           FromCp936(ItemLevelOptionCaption(i)),
                           QRect(180 + 1280 * (i % 5), 360 + 480 * (i / 5), 1200, 360));
    }
    Cmd_LV[0]->setChecked(true);
    connect(levels_, &QButtonGroup::idClicked, this, [this] { keptLevel_.reset(); });
}

void ItemEditorWindow::buildChooser() {
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(Picture1, 1440, 240, 12615, 8775);
    MakePanel(Picture1);
    // A gold rule around the panel, which lies over the window.
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture1->setLineWidth(2);
    QPalette rule = Picture1->palette();
    rule.setColor(QPalette::WindowText, colours::kGold);
    Picture1->setPalette(rule);
    Picture1->hide();

    for (int i = 0; i < kPagePictures; ++i) {
        PICBW[i] = new ItemPictureBox(Picture1);
        PICBW[i]->setObjectName(QStringLiteral("PICBW(%1)").arg(i));
        PlaceTwips(PICBW[i], 120 + 1560 * (i % 8), 120 + 1560 * (i / 8), 1440, 1440);
        PICBW[i]->hide();
        connect(PICBW[i], &ItemPictureBox::doubleClicked, this, [this, i] { PICBW_DblClick(i); });
    }

    auto button = [this](const QString& name, const QString& text, int left) {
        auto* b = new PictureButton(text, Picture1);
        b->setObjectName(name);
        PlaceTwips(b, left, 8040, 1335, 495);
        return b;
    };
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("第一页"), 240);
    connect(Command1, &QAbstractButton::clicked, this, &ItemEditorWindow::Command1_Click);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("第二页"), 1800);
    connect(Command2, &QAbstractButton::clicked, this, &ItemEditorWindow::Command2_Click);
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("退出选择"), 11160);
    connect(Command3, &QAbstractButton::clicked, Picture1, &QWidget::hide);
}

void ItemEditorWindow::SetFlx() {
    MFLX->setColumnCount(5);
    MFLX->setHorizontalHeaderLabels({QString(), QStringLiteral("编号"), QStringLiteral("名称"),
                                     QStringLiteral("种类"), QStringLiteral("启用")});
    const int widths[5] = {120, 600, 1800, 1200, 600};
    for (int c = 0; c < 5; ++c)
        MFLX->setColumnWidth(c, Px(widths[c]));
    // The name column gives up what the grid lacks, so that every column is in view without
    // scrolling sideways.
    MFLX->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
}

void ItemEditorWindow::RefsMFLX() {
    MFLX->setUpdatesEnabled(false);
    MFLX->setRowCount(0);
    MFLX->setRowCount(file_.itemCount);
    const QBrush white(Qt::white);
    const QBrush fixed(kHeaderColour.lighter(115));
    auto cell = [&](int row, int column, const QString& text, const QBrush& back) {
        auto* item = new QTableWidgetItem(text);
        item->setBackground(back);
        MFLX->setItem(row, column, item);
    };
    for (int s = 0; s < file_.itemCount; ++s) {
        const ItemRecord& r = file_.items[static_cast<std::size_t>(s)];
        cell(s, 4, r.enabled == 1 ? QStringLiteral("启用") : QStringLiteral("未启用"), white);
        cell(s, 1, QString::number(s + 1), white);
        cell(s, 2, FromCp936(ShowItemText(r.itemName, ctx_.edition)), white);
        const std::string& kind = ItemKindCaption(r.itemKind);
        cell(s, 3, kind.empty() ? QString::number(r.itemKind) : FromCp936(kind), white);
        cell(s, 0, QString(), fixed);
    }
    MFLX->setUpdatesEnabled(true);
}

void ItemEditorWindow::checkOption(QButtonGroup* group, int index) {
    if (QAbstractButton* b = group->button(index)) {
        b->setChecked(true);
        return;
    }
    // No option for this value: none is checked.
    group->setExclusive(false);
    if (QAbstractButton* checked = group->checkedButton())
        checked->setChecked(false);
    group->setExclusive(true);
}

void ItemEditorWindow::MFLX_Click(int row) {
    selectedItemRow_ = static_cast<std::int16_t>(row);
    if (row < 1 || row > file_.itemCount) {
        selectedItemRow_ = -1;
        return;
    }
    const ItemRecord& r = file_.items[static_cast<std::size_t>(row - 1)];
    selectedItemPicture_ = r.itemPicture;
    drawSelected();

    filling_ = true;
    Text1->setText(FromCp936(ShowItemText(r.itemName, ctx_.edition)));
    Text2->setPlainText(FromCp936(ShowItemText(r.itemBiography, ctx_.edition)));
    filling_ = false;
    keptName_ = r.itemName;
    keptBiography_ = r.itemBiography;

    const int levelOption =
        r.itemLevel >= 1 && r.itemLevel <= kItemLevelCount ? ItemLevelToOption(r.itemLevel) : -1;
    checkOption(kinds_, r.itemKind);
    checkOption(origins_, r.itemOrigin);
    checkOption(levels_, levelOption);
    COM_IO->setCurrentIndex(r.enabled == 0 || r.enabled == 1 ? r.enabled : -1);
    keptKind_ = kinds_->button(r.itemKind) ? std::nullopt : std::optional(r.itemKind);
    keptOrigin_ = origins_->button(r.itemOrigin) ? std::nullopt : std::optional(r.itemOrigin);
    keptLevel_ = levelOption >= 0 ? std::nullopt : std::optional(r.itemLevel);
    keptEnabled_ = r.enabled >= -1 && r.enabled <= 1 ? std::nullopt : std::optional(r.enabled);
}

bool ItemEditorWindow::nameIsEmpty() const {
    return TrimSpaces(ToCp936(Text1->text())).empty();
}

void ItemEditorWindow::storeInto(ItemRecord& r) const {
    r.itemName = keptName_ ? *keptName_
                           : StoreItemText(ToCp936(Text1->text()), kItemNameBytes, ctx_.edition);
    r.itemBiography = keptBiography_ ? *keptBiography_
                                     : StoreItemText(ToCp936(Text2->toPlainText()),
                                                     kItemBiographyBytes, ctx_.edition);
    r.itemPicture = selectedItemPicture_;
    r.itemKind = keptKind_ ? *keptKind_ : kinds_->checkedId();
    r.itemOrigin = keptOrigin_ ? *keptOrigin_ : origins_->checkedId();
    r.itemLevel = keptLevel_ ? *keptLevel_ : OptionToItemLevel(levels_->checkedId());
    r.enabled = keptEnabled_ ? *keptEnabled_ : COM_IO->currentIndex();
}

void ItemEditorWindow::Command5_Click() {
    if (nameIsEmpty()) {
        ctx_.shell.error(this, QString(), QStringLiteral("请输入名字!"));
        return;
    }
    // The new item goes into the first empty slot: that is slot itemCount when the items lie
    // together, and an item that lies after a gap is never overwritten.
    std::size_t slot = kItemSlots;
    if (file_.itemCount < static_cast<int>(kItemSlots)) {
        for (std::size_t s = 0; s < kItemSlots; ++s) {
            if (IsItemNameEmpty(file_.items[s], ctx_.edition)) {
                slot = s;
                break;
            }
        }
    }
    if (slot == kItemSlots) {
        ctx_.shell.information(this, QString(), QStringLiteral("物品库已经满!!!!"));
        return;
    }
    ++file_.itemCount;
    storeInto(file_.items[slot]);
    unsaved_ = true;
    ctx_.shell.information(this, QString(), QStringLiteral("新宝物到位!!"));
    RefsMFLX();
}

void ItemEditorWindow::Command8_Click() {
    if (selectedItemRow_ < 1 || selectedItemRow_ > file_.itemCount) {
        ctx_.shell.error(this, QStringLiteral("提示"), QStringLiteral("选择错误"));
        return;
    }
    if (nameIsEmpty()) {
        ctx_.shell.error(this, QString(), QStringLiteral("请输入名字!"));
        return;
    }
    storeInto(file_.items[static_cast<std::size_t>(selectedItemRow_ - 1)]);
    unsaved_ = true;
    ctx_.shell.information(this, QString(), QStringLiteral("新宝物到位!!"));
    RefsMFLX();
}

QPixmap ItemEditorWindow::itemPixmap(int index, QSize box) const {
    if (!pictures_)
        return {};
    const RgbImage picture = DrawItemPicture(*pictures_, index);
    if (picture.empty())
        return {};
    const QImage image(picture.pixels.data(), picture.width, picture.height, picture.width * 3,
                       QImage::Format_RGB888);
    return QPixmap::fromImage(image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ItemEditorWindow::drawSelected() {
    PICBWSEL->setPixmap(itemPixmap(selectedItemPicture_, PICBWSEL->size()));
}

void ItemEditorWindow::Command4_Click() {
    if (!Picture1->isHidden())
        return;
    Picture1->move(Px(1440), Px(240));
    Picture1->raise();
    Picture1->show();
    Command1_Click();
}

void ItemEditorWindow::showPage(int page) {
    PictureButton* pageButton = page == 0 ? Command1 : Command2;
    pageButton->setEnabled(false);
    for (ItemPictureBox* box : PICBW)
        box->hide();
    // Decoding a page takes milliseconds: it runs in one go, so no other draw can come between.
    if (pictures_) {
        const int first = kPagePictures * page;
        const int count = std::min(kPagePictures, kChooserPictures - first);
        for (int i = 0; i < count; ++i) {
            PICBW[i]->setPixmap(itemPixmap(first + i, PICBW[i]->size()));
            PICBW[i]->setToolTip(QStringLiteral("图片 %1（双击选用）").arg(first + i));
            PICBW[i]->show();
        }
    }
    chooserPage_ = static_cast<std::int16_t>(page);
    pageButton->setEnabled(true);
}

void ItemEditorWindow::Command1_Click() {
    showPage(0);
}

void ItemEditorWindow::Command2_Click() {
    showPage(1);
}

void ItemEditorWindow::PICBW_DblClick(int index) {
    selectedItemPicture_ = kPagePictures * chooserPage_ + index;
    drawSelected();
    Picture1->hide();
}

bool ItemEditorWindow::save() {
    const Outcome<> result = saver_.Save(itemPath_, file_);
    if (!result) {
        ctx_.shell.error(this, QString(),
                         QStringLiteral("物品文件没有保存，所做的修改仍保留在编辑器中：\n%1")
                             .arg(FromUtf8(result.problem().Text())));
        return false;
    }
    unsaved_ = false;
    ctx_.shell.warning(this, QString(), FromUtf8(kItemSaveDoneMessage));
    return true;
}

void ItemEditorWindow::Command6_Click() {
    save();
}

void ItemEditorWindow::closeEvent(QCloseEvent* event) {
    if (unsaved_) {
        const MsgAnswer answer = ctx_.shell.message(
            this, {QStringLiteral("提示"),
                   QStringLiteral("物品数据已修改，尚未保存。\n是否保存后退出？\n"
                                  "（是：保存并退出；否：不保存退出；取消：继续编辑）"),
                   MsgIcon::Question, MsgButtons::YesNoCancel});
        if (answer == MsgAnswer::Cancel || (answer == MsgAnswer::Yes && !save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
    ctx_.shell.quit();
}

}  // namespace kestrix::ui
