/*
 * Turns the document's officer table into rows of ready-made strings in rebuild(), inside a model
 * reset, and answers data() and headerData() from that copy. The view therefore sees a changed
 * table only after a rebuild. Column titles and words are taken in the document's display script
 * at rebuild time. Portraits are not stored: the name column's decoration is fetched from the
 * portrait shelf each time the view asks, and only while portraits are on.
 */
#include "ui/list/officer_list_model.h"

#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <algorithm>

#include "core/officer/portrait_numbers.h"
#include "ui/common/portrait_shelf.h"
#include "ui/common/text.h"
#include "ui/editor/officer_document.h"

namespace kestrix::ui {

namespace {

QColor ToQColor(RgbColour c) {
    return QColor(c.red, c.green, c.blue);
}

}  // namespace

OfficerListModel::OfficerListModel(const OfficerDocument& document, PortraitShelf& portraits,
                                   QSize portraitBox, QObject* parent)
    : QAbstractTableModel(parent),
      document_(document),
      portraits_(portraits),
      portraitBox_(portraitBox) {}

void OfficerListModel::rebuild(bool withPortraits) {
    beginResetModel();
    // withPortraits_ is set inside the reset, so data() answers the decoration role by the new
    // setting for every row.
    withPortraits_ = withPortraits;
    const UiScript script = document_.script();
    titles_[SlotColumn] = ScriptText(kSlotTitle, script);
    titles_[NameColumn] = ScriptText(kNameTitle, script);
    titles_[AppearanceColumn] = ScriptText(kAppearanceTitle, script);
    const QString appearing = ScriptText(kAppearingWord, script);
    const QString waiting = ScriptText(kWaitingWord, script);
    // Five spaces keep a name clear of a portrait painted over the cell; the view sets a portrait
    // beside the text instead, so the spaces stand only without portraits.
    const QString indent = withPortraits ? QString() : QString::fromUtf8(kNameIndent);
    const QString suffix = QString::fromUtf8(kDistributedSuffix);

    const OfficerTable& table = document_.table();
    rows_.clear();
    // A negative officer count reserves nothing, and the loop below then adds no rows.
    rows_.reserve(static_cast<std::size_t>(std::max<int>(table.officerCount, 0)));
    for (int slot = 0; slot < table.officerCount; ++slot) {
        const OfficerSlot& officer = table.slots[static_cast<std::size_t>(slot)];
        const OfficerRow row = OfficerRowOf(officer, slot, document_.edition());
        // Each row keeps its portrait number, so the picture can be looked up later when the row
        // is painted.
        rows_.push_back(
            {QString::fromLatin1(row.slotText),
             indent + DisplayText(row.name, script) + (row.distributed ? suffix : QString()),
             row.appearing ? appearing : waiting, row.appearing, officer.record.portraitNumber});
    }
    endResetModel();
}

int OfficerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OfficerListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OfficerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            // Any column other than slot and name, that is the appearance column, shows the
            // appearance word.
            if (column == SlotColumn)
                return row.slot;
            if (column == NameColumn)
                return row.name;
            return row.appearance;
        case Qt::ToolTipRole:
            // A long name is cut at the column's edge.
            return column == NameColumn ? row.name.trimmed() : QVariant();
        case Qt::BackgroundRole:
            // The appearance cell is coloured by whether the officer appears; the slot and name
            // cells take the header colour.
            return QBrush(ToQColor(column == AppearanceColumn ? AppearanceColour(row.appearing)
                                                              : kListHeaderColour));
        case Qt::ForegroundRole:
            return QBrush(Qt::black);
        case Qt::DecorationRole:
            if (column == NameColumn && withPortraits_) {
                // A stored number that names no picture, or a null pixmap from the shelf, gives no
                // decoration.
                const std::optional<ShownPortrait> shown = ShowStoredPortrait(row.portraitNumber);
                const QPixmap portrait =
                    shown ? portraits_.picture(shown->picture, PortraitSize::Small, portraitBox_,
                                               PictureFit::KeepAspect)
                          : QPixmap();
                if (!portrait.isNull())
                    return portrait;
            }
            return {};
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant OfficerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the three columns fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
        case Qt::DisplayRole:
            return titles_[section];
        case Qt::BackgroundRole:
            return QBrush(ToQColor(kListHeaderColour));
        case Qt::ForegroundRole:
            return QBrush(Qt::black);
        default:
            return {};
    }
}

}  // namespace kestrix::ui
