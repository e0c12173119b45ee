/*
 * Builds the item editor from fixed twip positions, loads the item table and picture library
 * through an ItemDocument, and keeps grid, picked item and form fields in step. A grid click, a
 * keyboard move, a header click and a click on empty grid space all go through pickRow, which
 * records the picked slot and the item's stored values (shown_) and fills the fields. Add and
 * Change gather the fields with formValues, let the document check them, confirm texts the game
 * will alter, then run the command. The document's tableChanged then brings the grid selection
 * back to the picked slot.
 */
#include "ui/items/item_editor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTableView>
#include <utility>
#include <vector>

#include "core/config/native_path.h"
#include "core/io/messages.h"
#include "core/text/text.h"
#include "ui/common/art.h"
#include "ui/common/game_text_edit.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"
#include "ui/items/item_document.h"
#include "ui/items/item_picture_chooser.h"
#include "ui/items/item_table_model.h"

namespace kestrix::ui {

namespace {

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
    // Only the ASCII parenthesis is searched, and only its first occurrence; a caption without one
    // gets the cream default.
    const qsizetype open = caption.indexOf(u'(');
    // The bound check makes sure a character follows the parenthesis before it is read; a caption
    // ending in '(' or naming no listed ability falls through to cream.
    if (open >= 0 && open + 1 < caption.size()) {
        for (const Ability& a : abilities) {
            if (caption[open + 1] == a.name)
                return a.colour;
        }
    }
    return colours::kCream;
}

// The decoration behind the current picture: a lacquer mount with a gold rule.
QPixmap MountPicture(QSize size) {
    QPixmap pix(size);
    // Transparent first, so the corners outside the rounded rectangles stay see-through over the
    // window background.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel pen lands on whole pixels instead of blurring across
    // two.
    const QRectF r = QRectF(pix.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient lacquer(r.topLeft(), r.bottomRight());
    lacquer.setColorAt(0.0, colours::kLacquer);
    lacquer.setColorAt(1.0, colours::kLacquerDark);
    p.setPen(QPen(colours::kLacquerDark, 1));
    p.setBrush(lacquer);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(colours::kGold, 1.2));
    p.setBrush(Qt::NoBrush);
    // The gold rule sits 2.5 pixels inside the outer edge, with a smaller radius so its corners
    // follow the outer curve.
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    return pix;
}

}  // namespace

ItemEditorWindow::ItemEditorWindow(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("物品制作"));
    // The window is not deleted when closed; closeEvent decides whether to close and then ends the
    // program through the shell.
    setAttribute(Qt::WA_DeleteOnClose, false);
    FixClientTwips(this, 15105, 10170);
    SetBackground(this, WindowBackground(size()));

    // The data file comes from KDataPath and the pictures from grp\kahou.n13 appended to the
    // trimmed game path with no separator added, so GamePath must already end in one. The document
    // is parented to the window.
    document_ = new ItemDocument(ctx_.edition,
                                 {NativePath(ctx_.paths.KDataPath),
                                  NativePath(TrimSpaces(ctx_.paths.GamePath) + "grp\\kahou.n13")},
                                 this);
    // buildGrid creates the model over the document, and buildFields creates the buttons the
    // failed-load branch disables, so both must run before load.
    buildGrid();
    buildFields();
    chooser_ = new ItemPictureChooser(this);
    connect(chooser_, &ItemPictureChooser::picked, this, &ItemEditorWindow::onPicturePicked);
    CenterOnScreen(this);
    // Connected before load, so the load's own tableChanged already runs onTableChanged.
    connect(document_, &ItemDocument::tableChanged, this, &ItemEditorWindow::onTableChanged);

    // Form load.
    if (const Outcome<> loaded = document_->load(); !loaded) {
        // A failed load leaves Add, Change and Save disabled, so nothing can be stored or saved
        // against a table that did not load; Refresh and the picture browser stay enabled.
        for (QWidget* w : {static_cast<QWidget*>(addButton_), static_cast<QWidget*>(changeButton_),
                           static_cast<QWidget*>(saveButton_)})
            w->setEnabled(false);
        ctx_.shell.error(this, QString(),
                         FromUtf8(loaded.problem().Text() + "\n" + msg::kItemEditingLocked));
    }
    // Missing pictures are reported but lock nothing: items stay editable without their pictures.
    if (const Outcome<> opened = document_->openPictures(); !opened) {
        ctx_.shell.error(this, QString(),
                         FromUtf8(opened.problem().Text() + "\n" + msg::kItemPicturesNotShown));
    }
    // Set after the open attempt, so the chooser receives whatever pictures() holds then, whether
    // or not opening worked.
    chooser_->setLibrary(document_->pictures());

    // Widths are set per model column, so formatting must follow the model's creation in
    // buildGrid.
    formatGrid();
    refreshGrid();
}

const ItemDataFile& ItemEditorWindow::items() const {
    return document_->file();
}

bool ItemEditorWindow::hasUnsavedChanges() const {
    return document_->modified();
}

std::int16_t ItemEditorWindow::chooserPage() const {
    return static_cast<std::int16_t>(chooser_->page());
}

void ItemEditorWindow::buildGrid() {
    titleLabel_ = new QLabel(QStringLiteral("宝物列表"), this);
    titleLabel_->setObjectName(QStringLiteral("Label1"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setFont(UiFont(11.0));
    QFont heading = titleLabel_->font();
    heading.setBold(true);
    titleLabel_->setFont(heading);
    PlaceTwips(titleLabel_, 0, 120, 3855, 330);

    model_ = new ItemTableModel(*document_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("MFLX"));
    grid_->setModel(model_);
    PlaceTwips(grid_, 0, 480, 3855, 8895);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(Px(300));
    grid_->horizontalHeader()->setHighlightSections(false);
    // Fixed here; formatGrid later sets each width and lets only the name column stretch.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // No editing in the grid and one row at a time: values change only through the fields, and
    // Change acts on a single picked row.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->setFont(UiFont(9.0));
    grid_->horizontalHeader()->setMinimumSectionSize(Px(120));
    grid_->setWordWrap(false);
    grid_->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(140, 190, 235); color: "
                       "rgb(43, 27, 16); border: 0px; border-right: 1px solid rgb(110, 150, 190); "
                       "border-bottom: 1px solid rgb(110, 150, 190); padding: 2px; }"));
    // The grid tells which row the user points at: the current row, moved by the mouse or the
    // keyboard, and a click, which shows the row already picked again.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ItemEditorWindow::onCurrentRowChanged);
    connect(grid_, &QAbstractItemView::clicked, this, &ItemEditorWindow::onGridClicked);
    // A click below the items, where the view has no row, is a click outside the items too.
    grid_->viewport()->installEventFilter(this);
    // A header click picks row 0, the header, which pickRow treats as picking nothing.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int) { pickRow(0); });

    saveButton_ = new PictureButton(QStringLiteral("保存数据"), this);
    saveButton_->setObjectName(QStringLiteral("Command6"));
    PlaceTwips(saveButton_, 120, 9480, 1335, 375);
    connect(saveButton_, &QAbstractButton::clicked, this, &ItemEditorWindow::onSaveClicked);
    refreshButton_ = new PictureButton(QStringLiteral("刷新"), this);
    refreshButton_->setObjectName(QStringLiteral("Command7"));
    PlaceTwips(refreshButton_, 2520, 9480, 1335, 375);
    // Refresh goes straight to the model; the document is not asked to load again.
    connect(refreshButton_, &QAbstractButton::clicked, this, &ItemEditorWindow::refreshGrid);
}

void ItemEditorWindow::buildFields() {
    fieldsFrame_ = new QGroupBox(this);
    fieldsFrame_->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(fieldsFrame_, 3960, 360, 11055, 9495);

    pictureMount_ = new QLabel(fieldsFrame_);
    pictureMount_->setObjectName(QStringLiteral("Picture10"));
    PlaceTwips(pictureMount_, 180, 280, 1560, 1600);
    // Drawn once at the size PlaceTwips just gave the label, so the placement must come first.
    pictureMount_->setPixmap(MountPicture(pictureMount_->size()));
    pictureBox_ = new QLabel(fieldsFrame_);
    pictureBox_->setObjectName(QStringLiteral("PICBWSEL"));
    // The box lies inside the mount, 60 twips in on the left and right and 80 at top and bottom:
    // mount 180..1740 by 280..1880, box 240..1680 by 360..1800.
    PlaceTwips(pictureBox_, 240, 360, 1440, 1440);
    MakeItemPanel(pictureBox_);

    auto button = [this](const QString& name, const QString& text, QRect twips) {
        auto* b = new PictureButton(text, fieldsFrame_);
        b->setObjectName(name);
        PlaceTwips(b, twips.x(), twips.y(), twips.width(), twips.height());
        return b;
    };
    browseButton_ =
        button(QStringLiteral("Command4"), QStringLiteral("图片浏览"), QRect(360, 1920, 1200, 375));
    // The chooser is only opened here; its choice comes back through picked and onPicturePicked.
    connect(browseButton_, &QAbstractButton::clicked, this, [this] { chooser_->open(); });
    addButton_ = button(QStringLiteral("Command5"), QStringLiteral("<<添加新物品"),
                        QRect(360, 5280, 1695, 495));
    connect(addButton_, &QAbstractButton::clicked, this, &ItemEditorWindow::onAddClicked);
    changeButton_ = button(QStringLiteral("Command8"), QStringLiteral("<<修改选择物品"),
                           QRect(360, 6000, 1695, 495));
    for (PictureButton* b : {addButton_, changeButton_})
        b->setFont(UiFont(9.0));
    connect(changeButton_, &QAbstractButton::clicked, this, &ItemEditorWindow::onChangeClicked);

    auto label = [this](const QString& name, const QString& text, int left, int top) {
        auto* l = new QLabel(text, fieldsFrame_);
        l->setObjectName(name);
        PlaceTwips(l, left, top, 600, 315);
        return l;
    };
    nameLabel_ = label(QStringLiteral("Label3"), QStringLiteral("名："), 1800, 360);
    // The boxes show beside them what the game will show and the bytes left, and take no more
    // than the field holds.
    nameEdit_ = new GameTextEdit({{kItemNameBytes, true}, document_->edition(), UiScript::GB},
                                 fieldsFrame_);
    nameEdit_->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(nameEdit_, 2400, 360, 2295, 315);
    PlaceTwips(nameEdit_->statusLabel(), 4800, 360, 6135, 315);
    // textEdited fires only for the user's typing, not for setText, so showForm filling the name
    // never marks it touched.
    connect(nameEdit_, &QLineEdit::textEdited, this, [this] { touch(ItemField::Name); });

    biographyLabel_ = label(QStringLiteral("Label2"), QStringLiteral("列传："), 1800, 720);
    biographyEdit_ = new GameTextBlockEdit(
        {{kItemBiographyBytes, true}, document_->edition(), UiScript::GB}, fieldsFrame_);
    biographyEdit_->setObjectName(QStringLiteral("Text2"));
    PlaceTwips(biographyEdit_, 2400, 720, 4095, 1695);
    PlaceTwips(biographyEdit_->statusLabel(), 6600, 1140, 4335, 1275);
    // textChanged also fires when the window sets the text, so the filling_ guard keeps showForm's
    // fill from counting as an edit.
    connect(biographyEdit_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            touch(ItemField::Biography);
    });

    enabledLabel_ = label(QStringLiteral("Label4"), QStringLiteral("启用"), 6840, 720);
    enabledBox_ = new QComboBox(fieldsFrame_);
    enabledBox_->setObjectName(QStringLiteral("COM_IO"));
    enabledBox_->addItems({QStringLiteral("未启用"), QStringLiteral("启用")});
    // Starts with nothing chosen until an item is shown.
    enabledBox_->setCurrentIndex(-1);
    PlaceTwips(enabledBox_, 7440, 720, 1215, 315);
    // activated fires only on a user's choice, not on setCurrentIndex, so showForm's fill touches
    // nothing.
    connect(enabledBox_, &QComboBox::activated, this, [this] { touch(ItemField::Enabled); });

    auto optionFrame = [this](const QString& name, const QString& title, QRect twips) {
        auto* f = new QGroupBox(title, fieldsFrame_);
        f->setObjectName(name);
        PlaceTwips(f, twips.x(), twips.y(), twips.width(), twips.height());
        MakeItemPanel(f);
        return f;
    };
    auto option = [](QGroupBox* frame, QButtonGroup* group, const QString& name, int index,
                     const QString& text, QRect twips) {
        auto* o = new QRadioButton(text, frame);
        // Object names take the form name(index), for example Cmd_Zol(3).
        o->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
        PlaceTwips(o, twips.x(), twips.y(), twips.width(), twips.height());
        // The button's id is its index, so checkedId and button(index) map straight to the form's
        // option numbers.
        group->addButton(o, index);
        return o;
    };

    // Kinds run down four columns of nine, so that the kinds of one ability stay together.
    kindFrame_ = optionFrame(QStringLiteral("Frame3"), QStringLiteral("種類"),
                             QRect(2400, 2520, 6615, 3975));
    kindGroup_ = new QButtonGroup(this);
    for (int i = 0; i < kItemKindCount; ++i) {
        const QString caption = FromCp936(ItemKindCaption(i));
        // Column i / 9, row i % 9: kind 10 lands in column 1, row 1, at left 180 + 1600 = 1780 and
        // top 300 + 400 = 700 twips.
        QRadioButton* o = option(kindFrame_, kindGroup_, QStringLiteral("Cmd_Zol"), i, caption,
                                 QRect(180 + 1600 * (i / 9), 300 + 400 * (i % 9), 1500, 360));
        kindOptions_[static_cast<std::size_t>(i)] = o;
        const QColor colour = AbilityColour(caption);
        QPalette pal = o->palette();
        pal.setColor(QPalette::WindowText, colour);
        o->setPalette(pal);
        // Relative luminance from the colour's channels; under 0.2 counts as dark. Blue (0, 0,
        // 255) gives 0.0722 and gets the tablet; orange (255, 128, 0) gives about 0.57 and does
        // not.
        if (0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF() < 0.2) {
            // A dark ability colour stays readable on a pale tablet of its own.
            pal.setColor(QPalette::Window, QColor(214, 218, 240));
            o->setPalette(pal);
            o->setAutoFillBackground(true);
            // Shrinks the button to its text plus Px(60), so the filled tablet hugs the caption
            // instead of spanning the whole placed width.
            o->resize(o->sizeHint().width() + Px(60), o->height());
        }
    }
    // Each group starts with its first option checked; showForm may later leave a group with none.
    kindOptions_[0]->setChecked(true);
    connect(kindGroup_, &QButtonGroup::idClicked, this, [this] { touch(ItemField::Kind); });

    originFrame_ = optionFrame(QStringLiteral("Frame2"), QStringLiteral("產地"),
                               QRect(2400, 6480, 6615, 1215));
    originGroup_ = new QButtonGroup(this);
    for (int i = 0; i < kItemOriginCount; ++i) {
        originOptions_[static_cast<std::size_t>(i)] =
            option(originFrame_, originGroup_, QStringLiteral("CMD_CD"), i,
                   FromCp936(ItemOriginCaption(i)), QRect(180 + 1600 * i, 540, 1500, 360));
    }
    originOptions_[0]->setChecked(true);
    connect(originGroup_, &QButtonGroup::idClicked, this, [this] { touch(ItemField::Origin); });

    levelFrame_ = optionFrame(QStringLiteral("Frame4"), QStringLiteral("等级"),
                              QRect(2400, 7800, 6615, 1455));
    levelGroup_ = new QButtonGroup(this);
    for (int i = 0; i < kItemLevelCount; ++i) {
        // Levels run five to a row: level 7 is column 2, row 1, at left 180 + 2560 = 2740 and top
        // 360 + 480 = 840 twips.
        levelOptions_[static_cast<std::size_t>(i)] =
            option(levelFrame_, levelGroup_, QStringLiteral("Cmd_LV"), i,
                   FromCp936(ItemLevelOptionCaption(i)),
                   QRect(180 + 1280 * (i % 5), 360 + 480 * (i / 5), 1200, 360));
    }
    levelOptions_[0]->setChecked(true);
    connect(levelGroup_, &QButtonGroup::idClicked, this, [this] { touch(ItemField::Level); });
}

void ItemEditorWindow::formatGrid() {
    // Twips, one per model column, turned into pixels by Px.
    const int widths[ItemTableModel::ColumnCount] = {120, 600, 1800, 1200, 600};
    for (int c = 0; c < ItemTableModel::ColumnCount; ++c)
        grid_->setColumnWidth(c, Px(widths[c]));
    // The name column gives up what the grid lacks, so that every column is in view without
    // scrolling sideways.
    grid_->horizontalHeader()->setSectionResizeMode(ItemTableModel::NameColumn,
                                                    QHeaderView::Stretch);
}

void ItemEditorWindow::refreshGrid() {
    model_->refresh();
}

void ItemEditorWindow::onGridClicked(const QModelIndex& index) {
    // View rows count from 0 and pickRow's rows from 1, row 0 being the header, so the first item,
    // view row 0, is pickRow(1). clicked fires even on the current row, where currentRowChanged
    // stays silent.
    pickRow(index.row() + 1);
}

bool ItemEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a press on the viewport that hits no cell picks nothing; the base class's answer is
    // returned, so the view still handles the press as usual.
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress &&
        !grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
        pickRow(-1);
    return QWidget::eventFilter(watched, event);
}

void ItemEditorWindow::onCurrentRowChanged(const QModelIndex& current) {
    // listing_ is set while showCurrentRow moves the current row itself; without this check that
    // move would call pickRow again and refill the fields over the user's edits.
    if (!listing_ && current.isValid())
        pickRow(current.row() + 1);
}

void ItemEditorWindow::onTableChanged() {
    // The picked item is found again by slot, since an add or change can move it to another row.
    if (pickedSlot_) {
        const int row = document_->rowOfSlot(*pickedSlot_);
        // A negative row is stored as is, so showCurrentRow clears the selection, and the pick and
        // its stored values are dropped.
        selectedItemRow_ = static_cast<std::int16_t>(row);
        if (row < 0) {
            pickedSlot_.reset();
            shown_.reset();
        }
    }
    showCurrentRow();
}

void ItemEditorWindow::showCurrentRow() {
    listing_ = true;
    QItemSelectionModel* selection = grid_->selectionModel();
    // selectedItemRow_ counts from 1, hence the - 1 for the model index; the name column holds the
    // current index while the whole row is selected.
    if (selectedItemRow_ >= 1 && selectedItemRow_ <= model_->rowCount()) {
        selection->setCurrentIndex(model_->index(selectedItemRow_ - 1, ItemTableModel::NameColumn),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        // No row stays highlighted that Change would not act on.
        selection->clear();
    }
    listing_ = false;
}

void ItemEditorWindow::touch(ItemField field) {
    // With nothing shown there are no stored values to mark against, so edits made then are not
    // recorded.
    if (shown_)
        shown_->Touch(field);
}

void ItemEditorWindow::checkOption(QButtonGroup* group, int index) {
    // With a button for the index, the exclusive group unchecks the previous option by itself.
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

void ItemEditorWindow::pickRow(int row) {
    // Stored first, then replaced by -1 for any row outside 1..listed count, including the
    // header's 0.
    selectedItemRow_ = static_cast<std::int16_t>(row);
    const std::vector<std::size_t>& slots = document_->listedSlots();
    // With 12 items listed, rows 1 to 12 pick an item; 0, -1 and 13 pick nothing.
    if (row < 1 || row > static_cast<int>(slots.size())) {
        selectedItemRow_ = -1;
        // Add from here stores what the fields show: no value kept from the item picked before,
        // and an option group left empty by that item starts again from its default.
        pickedSlot_.reset();
        shown_.reset();
        const ItemForm defaults;
        // The name, biography, picture and in-use box are left as they are; only a group with no
        // checked option is touched.
        for (const auto& [group, option] : {std::pair{kindGroup_, defaults.kindOption},
                                            std::pair{originGroup_, defaults.originOption},
                                            std::pair{levelGroup_, defaults.levelOption}}) {
            if (!group->checkedButton())
                checkOption(group, option);
        }
        showCurrentRow();
        return;
    }
    // Row n maps to listedSlots[n - 1], the item's slot in the file.
    pickedSlot_ = slots[static_cast<std::size_t>(row - 1)];
    // The selection moves before the fields are filled; listing_ keeps that move from re-entering
    // pickRow.
    showCurrentRow();
    ItemForm form;
    // ShowItem fills form from the item in that slot, and its result becomes shown_, against which
    // touch later marks the edited fields.
    shown_ = ShowItem(document_->file().items[*pickedSlot_], document_->edition(), form);
    showForm(form);
}

void ItemEditorWindow::showForm(const ItemForm& form) {
    // The picture has no field widget; it is set and drawn directly and never marked touched here.
    selectedItemPicture_ = form.picture;
    drawSelected();
    // filling_ covers only the two text boxes: setChecked and setCurrentIndex below emit neither
    // idClicked nor activated, so they need no guard.
    filling_ = true;
    nameEdit_->setText(FromCp936(form.name));
    biographyEdit_->setText(FromCp936(form.biography));
    filling_ = false;
    checkOption(kindGroup_, form.kindOption);
    checkOption(originGroup_, form.originOption);
    checkOption(levelGroup_, form.levelOption);
    // An index of -1 leaves the box showing nothing.
    enabledBox_->setCurrentIndex(form.enabledIndex);
}

ItemForm ItemEditorWindow::formValues() const {
    ItemForm form;
    form.name = nameEdit_->screenText();
    form.biography = biographyEdit_->screenText();
    form.picture = selectedItemPicture_;
    // checkedId is -1 for a group with no checked option, as after checkOption with an index that
    // has no button.
    form.kindOption = kindGroup_->checkedId();
    form.originOption = originGroup_->checkedId();
    form.levelOption = levelGroup_->checkedId();
    form.enabledIndex = enabledBox_->currentIndex();
    return form;
}

void ItemEditorWindow::showRefusal(const Problem& problem) {
    // A refusal is a hint on what to choose first; a full table is news, not an error.
    ctx_.shell.problem(
        this, problem,
        problem.kind == ProblemKind::Refused ? FromUtf8(msg::kHintTitle) : QString());
}

bool ItemEditorWindow::confirmTexts(const ItemForm& values) {
    // Points into shown_ while an item is shown, null otherwise.
    const ShownItem* shown = shown_ ? &*shown_ : nullptr;
    // A text kept as it was stored is not stored again, so it changes nothing.
    std::vector<GameTextCheck> checks;
    // Only a text that will be written adds its check; with both kept, the list is empty.
    if (!KeepsStoredValue(values, shown, ItemField::Name))
        checks.push_back(nameEdit_->check());
    if (!KeepsStoredValue(values, shown, ItemField::Biography))
        checks.push_back(biographyEdit_->check());
    return ConfirmGameText(ctx_.shell, this, checks);
}

void ItemEditorWindow::onAddClicked() {
    const ItemForm values = formValues();
    const ShownItem* shown = shown_ ? &*shown_ : nullptr;
    // The check runs before the text question, so a refused add never asks about its texts; add
    // itself can still fail and is reported the same way.
    if (const Outcome<std::size_t> possible = document_->checkAdd(values, shown); !possible) {
        showRefusal(possible.problem());
        return;
    }
    if (!confirmTexts(values))
        return;
    const Outcome<std::size_t> added = document_->add(values, shown);
    if (!added) {
        showRefusal(added.problem());
        return;
    }
    // Only a stored add is announced; the grid follows through tableChanged.
    ctx_.shell.information(this, QString(), FromUtf8(msg::kItemStored));
}

void ItemEditorWindow::onChangeClicked() {
    const ItemForm values = formValues();
    const ShownItem* shown = shown_ ? &*shown_ : nullptr;
    // selectedItemRow_ goes in as is, -1 when nothing is picked; the check decides whether that
    // row can be changed.
    if (const Outcome<std::size_t> possible =
            document_->checkChange(selectedItemRow_, values, shown);
        !possible) {
        showRefusal(possible.problem());
        return;
    }
    if (!confirmTexts(values))
        return;
    // change emits tableChanged before it returns, so onTableChanged has already moved
    // selectedItemRow_ to the slot's current row.
    const Outcome<> changed = document_->change(selectedItemRow_, values, shown);
    if (!changed) {
        showRefusal(changed.problem());
        return;
    }
    ctx_.shell.information(this, QString(), FromUtf8(msg::kItemStored));
    // The fields show the item as stored: what the game will show.
    pickRow(selectedItemRow_);
}

void ItemEditorWindow::drawSelected() {
    // Redrawn from the picture number whenever showForm or a chooser pick changes it.
    pictureBox_->setPixmap(
        ItemPixmap(document_->pictures(), selectedItemPicture_, pictureBox_->size()));
}

void ItemEditorWindow::onPicturePicked(int picture) {
    // Kept in the window until the next Add or Change gathers it through formValues.
    selectedItemPicture_ = picture;
    drawSelected();
}

bool ItemEditorWindow::save() {
    // The document emits modifiedChanged when the save flips the mark.
    const Outcome<> result = document_->save();
    if (!result) {
        ctx_.shell.problem(this, Because(msg::kItemSaveFailed, result.problem()));
        return false;
    }
    ctx_.shell.warning(this, QString(), FromUtf8(msg::kItemSaveDone));
    return true;
}

void ItemEditorWindow::onSaveClicked() {
    // Only closeEvent uses the result; the button ignores it.
    save();
}

void ItemEditorWindow::closeEvent(QCloseEvent* event) {
    // Only a modified table asks. Yes closes only if the save works, No closes without saving, and
    // Cancel keeps the window.
    if (document_->modified()) {
        const MsgAnswer answer =
            ctx_.shell.message(this, {FromUtf8(msg::kHintTitle), FromUtf8(msg::kItemCloseUnsaved),
                                      MsgIcon::Question, MsgButtons::YesNoCancel});
        // save() has already reported a failure; the window stays open with its changes.
        if (answer == MsgAnswer::Cancel || (answer == MsgAnswer::Yes && !save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // quit follows accept, so it runs only once the close is final.
    ctx_.shell.quit();
}

}  // namespace kestrix::ui
