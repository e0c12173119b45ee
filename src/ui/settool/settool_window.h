#pragma once
// Form1 of Zad: shows the six paths Kestrix needs for both editions, taken from the registry and
// My Documents or chosen by hand, marks whether the file behind each exists, and writes ZAD.INI.

#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/settool/zad_ini.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrix::ui {

class PictureButton;
class Shell;

class SettoolWindow : public QWidget {
    Q_OBJECT
  public:
    // Zad.ini of the program folder, else of the player's config folder (ZadIniFoldersOf).
    SettoolWindow(Shell& shell, const std::filesystem::path& programFolder,
                  QWidget* parent = nullptr);
    SettoolWindow(Shell& shell, ZadIniFolders folders, QWidget* parent = nullptr);

    // Lets the path rows be edited by hand (ED): 0 enables both frames, 1 disables them; other
    // values do nothing.
    void setPathsEditable(int mode);
    // Marks status box Text2(i) for whether the file at `path` (a program path string) exists
    // (CheckTF).
    void markFileFound(int i, const std::string& path);

    // Reads the paths from the registry and My Documents or from ZAD.INI, as ZAD.INI says, and
    // marks every row (Command1_Click, "读取配置文件").
    void readPaths();

    std::int16_t readMode() const { return readMode_; }

    static constexpr std::int16_t kReadSettings = 99;

  private:
    void onBrowseClicked(int row);  // Command3(row) "浏览"
    void onSaveClicked();           // Command5 "保存到ZAD.INI"

    void load();
    std::string iniFileName() const;
    std::string pathText(int i) const;  // trimmed code-page-936 text of Text1(i)
    void setPathText(int i, const std::string& cp936);

    Shell& shell_;
    ZadIniFolders folders_;
    std::int16_t readMode_ = kReadSettings;
    std::string jpData_, tcData_, jpGame_, jpExtended_, tcGame_, tcExtended_;

    QGroupBox* folderFrame_ = nullptr;             // Frame1
    QGroupBox* dataFileFrame_ = nullptr;           // Frame2
    std::array<QLabel*, 8> pathLabels_{};          // Label1(k), Label2(k), by row
    QLabel* folderHeading_ = nullptr;              // Label3
    std::array<QLineEdit*, 8> pathEdits_{};        // Text1(row)
    std::array<QLineEdit*, 8> statusBoxes_{};      // Text2(row)
    std::array<QPushButton*, 8> browseButtons_{};  // Command3(row): rows 0, 1, 2, 3, 5, 6
    QCheckBox* manualPathsCheck_ = nullptr;        // ck_NOAUTO
    PictureButton* readButton_ = nullptr;          // Command1
    PictureButton* saveButton_ = nullptr;          // Command5
};

}  // namespace kestrix::ui
