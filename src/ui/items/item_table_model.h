#pragma once
// The grid of the item editor (MFLX): one row for each item, in slot order, with a narrow fixed
// column, the slot's number, the name, the kind and whether it is in use.

#include <QAbstractTableModel>

namespace kestrix::ui {

class ItemDocument;

class ItemTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { FixedColumn, NumberColumn, NameColumn, KindColumn, EnabledColumn, ColumnCount };

    explicit ItemTableModel(const ItemDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Lists the items again (RefsMFLX).
    void refresh();

  private:
    const ItemDocument& document_;
};

}  // namespace kestrix::ui
