/*
 * Presents the item editor's listed slots as a read-only table that reads every value from the
 * document on each call and keeps no copy of its own. Row r maps through listedSlots() to a slot
 * in the document's items. A tableChanged signal resets the whole model, so views ask again.
 */
#include "ui/items/item_table_model.h"

#include <QBrush>
#include <QColor>

#include "ui/common/text.h"
#include "ui/items/item_document.h"

namespace kestrix::ui {

namespace {

const QColor kFixedColour = QColor(140, 190, 235).lighter(115);

}  // namespace

ItemTableModel::ItemTableModel(const ItemDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    connect(&document_, &ItemDocument::tableChanged, this, &ItemTableModel::refresh);
}

int ItemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(document_.listedSlots().size());
}

int ItemTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ItemTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::BackgroundRole)
        return QBrush(index.column() == FixedColumn ? kFixedColour : QColor(Qt::white));
    if (role != Qt::DisplayRole)
        return {};
    const std::size_t slot = document_.listedSlots()[static_cast<std::size_t>(index.row())];
    const ItemRecord& r = document_.file().items[slot];
    switch (index.column()) {
        case NumberColumn:
            // Slots are shown counting from 1: slot 0 shows 1.
            return QString::number(slot + 1);
        case NameColumn:
            return FromCp936(ShowItemText(r.itemName, document_.edition()));
        case KindColumn: {
            // A kind without a caption shows its number.
            const std::string& kind = ItemKindCaption(r.itemKind);
            return kind.empty() ? QString::number(r.itemKind) : FromCp936(kind);
        }
        case EnabledColumn:
            // Only an enabled value of exactly 1 counts as in use; any other value shows the other
            // caption.
            return r.enabled == 1 ? QStringLiteral("启用") : QStringLiteral("未启用");
        default:
            return QString();
    }
}

QVariant ItemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The first caption is empty; it heads the fixed column.
    static const char16_t* const captions[ColumnCount] = {u"", u"编号", u"名称", u"种类", u"启用"};
    if (section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf16(captions[section]);
}

void ItemTableModel::refresh() {
    // Nothing happens between begin and end because the model holds no rows; the reset alone makes
    // views read rowCount and data again.
    beginResetModel();
    endResetModel();
}

}  // namespace kestrix::ui
