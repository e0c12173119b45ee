#include "ui/dialogs/historical_picker.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "core/io/messages.h"
#include "core/text/text.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"
#include "ui/dialogs/roster_list_model.h"
#include "ui/editor/officer_document.h"

namespace kestrix::ui {

namespace {

// Title of the error box shown when OK is refused.
const QString kPromptTitle = QStringLiteral("提示");

// A read-only box in bold red for a value of the shown row; the player cannot type into it.
QLineEdit* ValueBox(QWidget* parent, const QString& objectName) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setFont(PartFont(QStringLiteral("宋体"), 10.5, true));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, Qt::red);
    box->setPalette(pal);
    return box;
}

}  // namespace

HistoricalPicker::HistoricalPicker(AppContext& ctx, const OfficerDocument& document,
                                   QWidget* parent)
    : QWidget(parent, Qt::Tool), ctx_(ctx), document_(document) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("史武将选择"));
    resize(Px(kWidthTwips), Px(kHeightTwips));
    SetBackground(this, WindowBackground(size()));

    model_ = new RosterListModel(document, this);
    proxy_ = new RosterFilterProxy(this);
    proxy_->setSourceModel(model_);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("List1(0)"));
    list_->setModel(proxy_);
    // With single selection, the first selected row is the only one, which selectedRow relies on.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    PlaceTwips(list_, 0, 0, 1575, 4140);
    // The panel follows the selection wherever it changes: a click, a key, a search, or the
    // filter and a rebuilt roster dropping the selected row (a reset drops it without a signal).
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoricalPicker::showSelection);
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, &HistoricalPicker::showSelection);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &HistoricalPicker::showSelection);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &HistoricalPicker::showSelection);
    // New portrait pictures redraw the shown row's face.
    connect(&ctx_.portraits(), &PortraitShelf::picturesChanged, this,
            &HistoricalPicker::showSelection);
    // A double-click acts as OK, including a refusal message when the row cannot be taken.
    connect(list_, &QListView::doubleClicked, this, [this] { accept(); });

    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("Tx_ser"));
    searchEdit_->setAccessibleName(QStringLiteral("查找武将"));
    PlaceTwips(searchEdit_, 0, 4200, 1575, 270);
    // The filter follows every keystroke; Enter and the button then step through the rows that
    // remain.
    connect(searchEdit_, &QLineEdit::textChanged, proxy_, &RosterFilterProxy::setSearchText);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &HistoricalPicker::searchNext);
    searchButton_ = new QPushButton(QStringLiteral("查"), this);
    searchButton_->setObjectName(QStringLiteral("Command3"));
    PlaceTwips(searchButton_, 1680, 4200, 855, 255);
    connect(searchButton_, &QPushButton::clicked, this, &HistoricalPicker::searchNext);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(panel, 1560, 0, 9525, 4110);
    // Twip tops of the four ability rows, shared by the painted captions, the bars and the number
    // boxes so each row lines up.
    const std::array<int, kRosterAbilityCount> tops{1040, 1500, 2000, 2460};
    std::vector<BackgroundLabel> labels;
    for (std::size_t k = 0; k < tops.size(); ++k) {
        // Captions are painted into the panel's background, not made as labels.
        labels.push_back({QRect(4200, tops[k], 800, 255), QString::fromUtf8(kAbilities[k].caption),
                          PartFont(QStringLiteral("黑体"), 10.5, true)});
    }
    labels.push_back({QRect(4200, 480, 800, 315), QStringLiteral("姓名"),
                      PartFont(QStringLiteral("黑体"), 10.5, true)});
    SetBackground(panel, WindowBackground(panel->size(), labels));

    portrait_ = new QLabel(panel);
    portrait_->setObjectName(QStringLiteral("Picture2"));
    portrait_->setAutoFillBackground(true);
    QPalette pal = portrait_->palette();
    pal.setColor(QPalette::Window, QColor(35, 50, 67));
    portrait_->setPalette(pal);
    portrait_->setAlignment(Qt::AlignCenter);
    PlaceTwips(portrait_, 240, 240, 3615, 3615);

    nameBox_ = ValueBox(panel, QStringLiteral("tx_4W(4)"));
    PlaceTwips(nameBox_, 5040, 480, 1695, 315);
    // Each bar takes its ability's range and starts at the minimum, which reads as empty.
    for (std::size_t k = 0; k < bars_.size(); ++k) {
        auto* bar = new QProgressBar(panel);
        bar->setObjectName(QStringLiteral("PB_4W(%1)").arg(k));
        bar->setAccessibleName(QString::fromUtf8(kAbilities[k].caption));
        bar->setRange(kAbilities[k].minimum, kAbilities[k].maximum);
        bar->setTextVisible(false);
        bar->setValue(kAbilities[k].minimum);
        PlaceTwips(bar, 5040, tops[k], 3255, 255);
        bars_[k] = bar;
        values_[k] = ValueBox(panel, QStringLiteral("tx_4W(%1)").arg(k));
        PlaceTwips(values_[k], 8400, tops[k], 855, 315);
    }

    okButton_ = new QPushButton(QStringLiteral("确 定"), panel);
    okButton_->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(okButton_, 5280, 3360, 1095, 375);
    connect(okButton_, &QPushButton::clicked, this, &HistoricalPicker::accept);
    cancelButton_ = new QPushButton(QStringLiteral("取 消"), panel);
    cancelButton_->setObjectName(QStringLiteral("Command2"));
    PlaceTwips(cancelButton_, 7080, 3360, 1095, 375);
    connect(cancelButton_, &QPushButton::clicked, this, &HistoricalPicker::cancel);

    // While the roster knows officers by number only, one line says so and offers the import.
    standInLine_ = new QLabel(panel);
    standInLine_->setObjectName(QStringLiteral("lb_StandIns"));
    PlaceTwips(standInLine_, 4200, 2880, 3600, 375);
    importRosterButton_ = new QPushButton(FromUtf8(msg::kRosterImportMenu), panel);
    importRosterButton_->setObjectName(QStringLiteral("cmd_ImportRoster"));
    PlaceTwips(importRosterButton_, 7800, 2850, 1500, 375);
    // The click is forwarded as the picker's own signal; the import itself is done by whoever
    // listens.
    connect(importRosterButton_, &QPushButton::clicked, this,
            &HistoricalPicker::rosterImportRequested);
    connect(&document_, &OfficerDocument::rosterChanged, this, &HistoricalPicker::showStandIns);
    // Sets the line once at construction; rosterChanged keeps it current after that.
    showStandIns();
}

void HistoricalPicker::showStandIns() {
    const int standIns = document_.names().roster.StandInCount();
    standInLine_->setText(FromUtf8(msg::kRosterStandIns).arg(standIns));
    standInLine_->setVisible(standIns > 0);
    importRosterButton_->setVisible(standIns > 0);
}

HistoricalPicker::~HistoricalPicker() = default;

// Showing and centring happen only when the window is hidden, so a picker that is already open
// keeps its place. Every call still brings it forward and gives the list the keyboard.
void HistoricalPicker::openFor(int pickerMode) {
    pickerMode_ = pickerMode;
    if (!isVisible()) {
        show();
        CenterOnScreen(this);
    }
    raise();
    activateWindow();
    list_->setFocus();
}

int HistoricalPicker::selectedRow() const {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    // The selection lives in proxy rows, so it is mapped back to the roster row the document uses.
    return proxy_->mapToSource(rows.front()).row();
}

bool HistoricalPicker::selectRow(int r) {
    // The mapped index is invalid when the filter hides row r or the model has no such row, and
    // then nothing is selected.
    const QModelIndex index = proxy_->mapFromSource(model_->index(r, 0));
    if (!index.isValid())
        return false;
    // Setting the current index emits selectionChanged, which refills the panel through
    // showSelection.
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(index);
    return true;
}

void HistoricalPicker::showSelection() {
    const int r = selectedRow();
    const RosterRow* row = document_.names().roster.Row(r);
    // When the roster has no row for r (such as when nothing is selected), the portrait, name and
    // abilities are all emptied, so the panel never shows a row that is no longer selected.
    if (row == nullptr) {
        portrait_->clear();
        nameBox_->clear();
        showAbilities(nullptr);
        return;
    }
    // A stand-in or placeholder row has no face: the preview shows none rather than picture 0.
    portrait_->setPixmap(
        ctx_.portraits().picture(RosterPicture(r, *row), PortraitSize::Large, portrait_->size()));
    nameBox_->setText(model_->data(model_->index(r, 0), Qt::DisplayRole).toString());
    // "无" is no officer: it shows no abilities rather than those of the row shown before.
    showAbilities(r == 0 ? nullptr : row);
}

void HistoricalPicker::showAbilities(const RosterRow* row) {
    // With no row, every bar drops to its minimum and every number box is emptied.
    if (row == nullptr) {
        for (std::size_t k = 0; k < bars_.size(); ++k) {
            bars_[k]->setValue(kAbilities[k].minimum);
            values_[k]->clear();
        }
        return;
    }
    for (std::size_t k = 0; k < bars_.size(); ++k) {
        const int ability = static_cast<int>(k);
        const std::int32_t value =
            NumberOfText(row->*kRosterColumns[RosterAbilityColumn(ability)].cell);
        // The bars reach the ability's range; the number beside them shows a value outside as it
        // is.
        bars_[k]->setValue(std::clamp(value, kAbilities[k].minimum, kAbilities[k].maximum));
        values_[k]->setText(QString::number(value));
    }
}

void HistoricalPicker::searchNext() {
    const std::optional<int> hit =
        NextRosterHit(model_->searchIndex(), searchEdit_->text().toStdString(), selectedRow());
    if (hit)
        selectRow(*hit);
}

void HistoricalPicker::accept() {
    const PickerOutcome outcome = PickerOk(pickerMode_, selectedRow(), document_.names().roster);
    // A refused pick keeps the window open on the same selection and only shows the message.
    if (const auto* refused = std::get_if<PickRefused>(&outcome)) {
        ctx_.shell.error(this, kPromptTitle, FromUtf8(refused->message));
        return;
    }
    // The window hides before the signal, so the editor's slot runs with the picker already
    // hidden. An outcome that is neither kind still hides the window but emits nothing.
    hide();
    if (const auto* related = std::get_if<PickRelatedOfficer>(&outcome))
        Q_EMIT relatedOfficerChosen(related->box, related->officer);
    else if (const auto* clan = std::get_if<PickBloodClan>(&outcome))
        Q_EMIT bloodClanChosen(clan->label, clan->value, clan->row);
}

void HistoricalPicker::cancel() {
    // Hiding keeps the selection, the search text and the filter for the next opening.
    hide();
}

}  // namespace kestrix::ui
