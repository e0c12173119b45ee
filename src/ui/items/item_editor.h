#pragma once
// Form9 "物品制作": the item editor. Lists the items of KDATA000.13T, fills in a new item or
// changes the picked one (name, description, kind, origin, level, in use, picture from kahou.n13)
// and saves the whole file on request. Closing it ends the program.

#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/items/item_file.h"
#include "core/items/item_pictures.h"
#include "ui/common/app_context.h"
#include "ui/common/game_text_edit.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class QTableWidget;

namespace kestrix::ui {

class PictureButton;

// A picture box of the chooser: shows one item picture and reports a double click.
class ItemPictureBox : public QLabel {
    Q_OBJECT
  public:
    explicit ItemPictureBox(QWidget* parent = nullptr);

  Q_SIGNALS:
    void doubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class ItemEditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ItemEditorWindow(AppContext& ctx, QWidget* parent = nullptr);

    // The header row and the item rows of the grid.
    void SetFlx();
    void RefsMFLX();

    // What a click on grid row `row` does (row 0 is the header, item rows are 1 .. itemCount).
    // Moving the grid's current row with the mouse or the keyboard picks the same way.
    void MFLX_Click(int row);

    // The item table as the window holds it, and whether it holds changes not yet saved.
    const ItemDataFile& items() const { return file_; }
    bool hasUnsavedChanges() const { return unsaved_; }

    std::int16_t selectedItemRow() const { return selectedItemRow_; }
    std::int32_t selectedItemPicture() const { return selectedItemPicture_; }
    std::int16_t chooserPage() const { return chooserPage_; }

    QLabel* Label1 = nullptr;
    QTableWidget* MFLX = nullptr;
    PictureButton* Command6 = nullptr;
    PictureButton* Command7 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Picture10 = nullptr;
    QLabel* PICBWSEL = nullptr;
    PictureButton* Command4 = nullptr;
    PictureButton* Command5 = nullptr;
    PictureButton* Command8 = nullptr;
    QLabel* Label3 = nullptr;
    GameTextEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    GameTextBlockEdit* Text2 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* COM_IO = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, kItemKindCount> Cmd_Zol{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, kItemOriginCount> CMD_CD{};
    QGroupBox* Frame4 = nullptr;
    std::array<QRadioButton*, kItemLevelCount> Cmd_LV{};
    QFrame* Picture1 = nullptr;
    std::array<ItemPictureBox*, 40> PICBW{};
    PictureButton* Command1 = nullptr;
    PictureButton* Command2 = nullptr;
    PictureButton* Command3 = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildGrid();
    void buildFields();
    void buildChooser();

    void Command4_Click();
    void Command5_Click();
    void Command8_Click();
    void Command1_Click();
    void Command2_Click();
    void Command6_Click();
    void PICBW_DblClick(int index);

    void showPage(int page);
    QPixmap itemPixmap(int index, QSize box) const;
    void drawSelected();
    bool nameIsEmpty() const;
    bool confirmTexts();
    void storeInto(ItemRecord& record) const;
    void showCurrentRow();
    void checkOption(QButtonGroup* group, int index);
    bool save();

    AppContext& ctx_;
    ItemDataFile file_;
    bool fileReadable_ = true;
    std::filesystem::path itemPath_;
    std::filesystem::path picturePath_;
    std::optional<ItemPictureLibrary> pictures_;
    ItemFileSaver saver_;
    bool unsaved_ = false;
    bool filling_ = false;  // the window, not the user, is setting the fields
    bool listing_ = false;  // the grid is being refilled
    // The slot each item row shows, in slot order: every named slot is listed, so an empty name
    // between items cannot hide the items after it.
    std::vector<std::size_t> listedSlots_;

    std::int16_t selectedItemRow_ = 0;
    std::int32_t selectedItemPicture_ = 0;
    std::int16_t chooserPage_ = 0;

    QButtonGroup* kinds_ = nullptr;
    QButtonGroup* origins_ = nullptr;
    QButtonGroup* levels_ = nullptr;
    // Stored values of the picked item that the fields cannot show exactly (a kind without an
    // option, a name whose characters do not survive the way back): until the user touches the
    // field, Add and Change write the stored value instead of what the field would give.
    std::optional<std::int32_t> keptKind_, keptOrigin_, keptLevel_, keptEnabled_;
    std::optional<std::string> keptName_, keptBiography_;
};

}  // namespace kestrix::ui
