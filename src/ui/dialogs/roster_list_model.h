#pragma once
// The historical-officer roster as a list for the picker: one item per roster row showing the name
// in the display script (a stand-in as "#338"), and a filter proxy that keeps the rows whose name,
// Simplified or Traditional form or reading holds the search text.

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <string>

#include "core/editor/roster_picker.h"

namespace kestrix::ui {

class OfficerDocument;

class RosterListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    // Follows the document: its table (new-officer rows) and its script.
    explicit RosterListModel(const OfficerDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const RosterSearchIndex& searchIndex() const { return index_; }

    // Rebuilds the list from the document's roster.
    void refresh();

  private:
    const OfficerDocument& document_;
    RosterSearchIndex index_;
};

class RosterFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit RosterFilterProxy(QObject* parent = nullptr);

    // The text rows must hold (UTF-8, trimmed); empty keeps every row.
    void setSearchText(const QString& text);
    std::string searchText() const { return needle_; }

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    std::string needle_;
};

}  // namespace kestrix::ui
