#pragma once
// The officer grid of the list window as a Qt model over the document's table: one row per
// officer (row r is slot r), columns slot number, name (with its portrait) and appearance.
// Rebuilt as a whole from the table (ResetMflx); portraits are asked for only when a row is
// painted.

#include <QAbstractTableModel>
#include <QSize>
#include <QString>
#include <vector>

#include "core/list/officer_rows.h"

namespace kestrix::ui {

class OfficerDocument;
class PortraitShelf;

class OfficerListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { SlotColumn, NameColumn, AppearanceColumn, ColumnCount };

    // Portraits are drawn from the small libraries of `portraits`, fitted into `portraitBox`.
    OfficerListModel(const OfficerDocument& document, PortraitShelf& portraits, QSize portraitBox,
                     QObject* parent = nullptr);

    // ResetMflx: every row afresh from the table, in the document's display script, with or
    // without portraits in the name column.
    void rebuild(bool withPortraits);
    bool showsPortraits() const { return withPortraits_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    struct Row {
        QString slot;
        QString name;
        QString appearance;
        bool appearing = false;
        int portraitNumber = 0;
    };

    const OfficerDocument& document_;
    PortraitShelf& portraits_;
    QSize portraitBox_;
    std::vector<Row> rows_;
    QString titles_[ColumnCount];
    bool withPortraits_ = true;
};

}  // namespace kestrix::ui
