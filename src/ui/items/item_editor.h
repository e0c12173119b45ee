#pragma once
// Form9 "物品制作": the item editor. Lists the items of KDATA000.13T, fills in a new item or
// changes the picked one (name, description, kind, origin, level, in use, picture from kahou.n13)
// and saves the whole file on request. Closing it ends the program.
//
// The rules live in core (ItemForm, ItemWorkspace); the window shows a form, gathers it back and
// hands it to its ItemDocument.

#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/items/item_file.h"
#include "core/items/item_form.h"
#include "ui/common/app_context.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QModelIndex;
class QRadioButton;
class QTableView;

namespace kestrix {
struct Problem;
}

namespace kestrix::ui {

class GameTextBlockEdit;
class GameTextEdit;
class ItemDocument;
class ItemPictureChooser;
class ItemTableModel;
class PictureButton;

class ItemEditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ItemEditorWindow(AppContext& ctx, QWidget* parent = nullptr);

    // Lists the items again (RefsMFLX).
    void refreshGrid();
    // Picks grid row `row` and shows its item (MFLX_Click): row 0 is the header, item rows are
    // 1 .. itemCount; any other row picks nothing. Moving the grid's current row with the mouse
    // or the keyboard picks the same way, so that Change acts on the row shown.
    void pickRow(int row);

    // The item table as the window holds it, and whether it holds changes not yet saved.
    const ItemDataFile& items() const;
    bool hasUnsavedChanges() const;

    std::int16_t selectedItemRow() const { return selectedItemRow_; }
    std::int32_t selectedItemPicture() const { return selectedItemPicture_; }
    std::int16_t chooserPage() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildGrid();
    void buildFields();

    // The grid's column widths (SetFlx); the captions come from its model.
    void formatGrid();
    void onGridClicked(const QModelIndex& index);
    void onCurrentRowChanged(const QModelIndex& current);
    // After the list is filled again the grid's current row is the picked item's, wherever it
    // moved.
    void onTableChanged();
    void showCurrentRow();
    void onAddClicked();     // Command5 "<<添加新物品"
    void onChangeClicked();  // Command8 "<<修改选择物品"
    void onSaveClicked();    // Command6 "保存数据"
    void onPicturePicked(int picture);

    // The values the fields hold, and placing values into them.
    ItemForm formValues() const;
    void showForm(const ItemForm& form);
    void touch(ItemField field);
    void checkOption(QButtonGroup* group, int index);
    void drawSelected();
    void showRefusal(const Problem& problem);
    // One question naming what the game will not keep as typed in the texts about to be stored;
    // true when nothing changes or the player agrees.
    bool confirmTexts(const ItemForm& values);
    bool save();

    AppContext& ctx_;
    ItemDocument* document_ = nullptr;
    ItemTableModel* model_ = nullptr;
    bool filling_ = false;  // the window, not the user, is setting the fields
    bool listing_ = false;  // the window, not the user, is moving the grid's current row

    std::int16_t selectedItemRow_ = 0;
    std::int32_t selectedItemPicture_ = 0;
    // The slot of the item picked last, and its stored values, which stay until the user edits
    // their fields.
    std::optional<std::size_t> pickedSlot_;
    std::optional<ShownItem> shown_;

    QLabel* titleLabel_ = nullptr;                                 // Label1
    QTableView* grid_ = nullptr;                                   // MFLX
    PictureButton* saveButton_ = nullptr;                          // Command6
    PictureButton* refreshButton_ = nullptr;                       // Command7
    QGroupBox* fieldsFrame_ = nullptr;                             // Frame1
    QLabel* pictureMount_ = nullptr;                               // Picture10
    QLabel* pictureBox_ = nullptr;                                 // PICBWSEL
    PictureButton* browseButton_ = nullptr;                        // Command4
    PictureButton* addButton_ = nullptr;                           // Command5
    PictureButton* changeButton_ = nullptr;                        // Command8
    QLabel* nameLabel_ = nullptr;                                  // Label3
    GameTextEdit* nameEdit_ = nullptr;                             // Text1
    QLabel* biographyLabel_ = nullptr;                             // Label2
    GameTextBlockEdit* biographyEdit_ = nullptr;                   // Text2
    QLabel* enabledLabel_ = nullptr;                               // Label4
    QComboBox* enabledBox_ = nullptr;                              // COM_IO
    QGroupBox* kindFrame_ = nullptr;                               // Frame3
    std::array<QRadioButton*, kItemKindCount> kindOptions_{};      // Cmd_Zol
    QGroupBox* originFrame_ = nullptr;                             // Frame2
    std::array<QRadioButton*, kItemOriginCount> originOptions_{};  // CMD_CD
    QGroupBox* levelFrame_ = nullptr;                              // Frame4
    std::array<QRadioButton*, kItemLevelCount> levelOptions_{};    // Cmd_LV
    QButtonGroup* kindGroup_ = nullptr;
    QButtonGroup* originGroup_ = nullptr;
    QButtonGroup* levelGroup_ = nullptr;
    ItemPictureChooser* chooser_ = nullptr;  // Picture1
};

}  // namespace kestrix::ui
