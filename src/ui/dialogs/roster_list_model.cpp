/*
 * Exposes the roster as a flat list with one display-role item per roster row. refresh rebuilds a
 * search index inside a model reset whenever the document's table, script or roster changes. The
 * proxy keeps a source row only when that index says the row matches the trimmed search text.
 */
#include "ui/dialogs/roster_list_model.h"

#include "core/text/text.h"
#include "ui/common/text.h"
#include "ui/editor/officer_document.h"

namespace kestrix::ui {

RosterListModel::RosterListModel(const OfficerDocument& document, QObject* parent)
    : QAbstractListModel(parent), document_(document) {
    // The index is built before the signals are connected, so the first view already has a usable
    // search.
    refresh();
    connect(&document, &OfficerDocument::tableChanged, this, &RosterListModel::refresh);
    connect(&document, &OfficerDocument::scriptChanged, this, &RosterListModel::refresh);
    connect(&document, &OfficerDocument::rosterChanged, this, &RosterListModel::refresh);
}

void RosterListModel::refresh() {
    // Wrapping the rebuild in a reset makes views and the proxy drop their old rows and filter
    // again.
    beginResetModel();
    index_.rebuild(document_.names().roster, &document_.table(), document_.edition());
    endResetModel();
}

int RosterListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : document_.names().roster.RowCount();
}

QVariant RosterListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const HistoricalRoster& roster = document_.names().roster;
    const int r = index.row();
    const RosterRow* row = roster.Row(r);
    if (row == nullptr)
        return {};
    if (roster.IsStandInRow(r))
        return FromCp936(roster.ShownName(r));
    return DisplayText(row->nameCopy, document_.script());
}

RosterFilterProxy::RosterFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {}

void RosterFilterProxy::setSearchText(const QString& text) {
    // The needle is trimmed, and an unchanged needle skips filtering again; for example, adding a
    // trailing space does nothing.
    const std::string needle = TrimSpaces(text.toStdString());
    if (needle == needle_)
        return;
    needle_ = needle;
    invalidateFilter();
}

bool RosterFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const auto* model = qobject_cast<const RosterListModel*>(sourceModel());
    // With a source that is not a RosterListModel, every row is kept.
    return model == nullptr || model->searchIndex().matches(sourceRow, needle_);
}

}  // namespace kestrix::ui
