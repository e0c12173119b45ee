#pragma once
// Form6 "史武将选择", the historical officer picker: the roster as a filtered list, the portrait,
// name and four abilities of the selected row, the search "查" that selects the next hit, and OK,
// which hands the pick for the field being filled (pickerMode) to whoever listens. The panel always
// shows the selected row, so OK takes the officer shown. OK and Cancel only hide the window: the
// selection and the search text survive until the next opening.

#include <QWidget>
#include <array>
#include <memory>

#include "core/editor/roster_picker.h"
#include "ui/common/app_context.h"

class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;

namespace kestrix::ui {

class OfficerDocument;
class RosterFilterProxy;
class RosterListModel;

class HistoricalPicker : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 11085;
    static constexpr int kHeightTwips = 4500;

    HistoricalPicker(AppContext& ctx, const OfficerDocument& document, QWidget* parent = nullptr);
    ~HistoricalPicker() override;

    // Shows the picker for a field: 3 .. 6 the related-officer boxes, 99 the blood clan.
    void openFor(int pickerMode);
    int pickerMode() const { return pickerMode_; }

    // The selected roster row, −1 when none.
    int selectedRow() const;
    // Selects roster row r (and shows it), as a click on it does; false when the row is not listed.
    bool selectRow(int r);

    // Command3 "查": selects the next row after the selected one holding the search text, going
    // round from the top; with no such row the selection stays.
    void searchNext();
    // Command1 "确 定" and Command2 "取 消".
    void accept();
    void cancel();

    const RosterListModel& model() const { return *model_; }

  Q_SIGNALS:
    void relatedOfficerChosen(int box, const kestrix::RelatedOfficerView& officer);
    // Label7(0), tx_XZ and Label7(2) of the editor (code-page-936 texts).
    void bloodClanChosen(const std::string& label, const std::string& value,
                         const std::string& row);
    // The player asks to import a roster table (the line about officers known by number only).
    void rosterImportRequested();

  private:
    // Fills the panel from the selected row, or empties it when none is selected.
    void showSelection();
    // The bars and numbers of a row; none for no row.
    void showAbilities(const RosterRow* row);
    // The line about stand-in rows, shown while the roster has any.
    void showStandIns();

    AppContext& ctx_;
    const OfficerDocument& document_;
    RosterListModel* model_ = nullptr;
    RosterFilterProxy* proxy_ = nullptr;
    int pickerMode_ = kAffinityPickerMode;

  public:
    QListView* list_ = nullptr;                              // List1(0)
    QLineEdit* searchEdit_ = nullptr;                        // Tx_ser
    QPushButton* searchButton_ = nullptr;                    // Command3
    QLabel* portrait_ = nullptr;                             // Picture2
    QLineEdit* nameBox_ = nullptr;                           // tx_4W(4)
    std::array<QProgressBar*, kRosterAbilityCount> bars_{};  // PB_4W(0..3)
    std::array<QLineEdit*, 4> values_{};                     // tx_4W(0..3)
    QPushButton* okButton_ = nullptr;                        // Command1
    QLabel* standInLine_ = nullptr;                          // lb_StandIns
    QPushButton* importRosterButton_ = nullptr;              // cmd_ImportRoster
    QPushButton* cancelButton_ = nullptr;                    // Command2
};

}  // namespace kestrix::ui
