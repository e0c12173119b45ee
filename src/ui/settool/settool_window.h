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

    // 0 enables both frames, 1 disables them; other values do nothing.
    void ED(int mode);
    // Marks status box Text2(i) for whether the file at `path` (a program path string) exists.
    void CheckTF(int i, const std::string& path);

    void Command1_Click();         // "读取配置文件"
    void Command3_Click(int row);  // "浏览"
    void Command5_Click();         // "保存到ZAD.INI"

    std::int16_t readMode() const { return readMode_; }

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QLabel*, 8> Label1{};  // 0, 1, 2, 7
    std::array<QLabel*, 4> Label2{};
    QLabel* Label3 = nullptr;
    std::array<QLineEdit*, 8> Text1{};
    std::array<QLineEdit*, 8> Text2{};
    std::array<QPushButton*, 8> Command3{};  // 0, 1, 2, 3, 5, 6
    QCheckBox* ck_NOAUTO = nullptr;
    PictureButton* Command1 = nullptr;
    PictureButton* Command5 = nullptr;

    static constexpr std::int16_t kReadSettings = 99;

  private:
    void load();
    std::string readIni(const char* key);
    std::string iniFileName() const;
    std::string text1(int i) const;  // trimmed code-page-936 text of Text1(i)
    void setText1(int i, const std::string& cp936);

    Shell& shell_;
    ZadIniFolders folders_;
    std::int16_t readMode_ = kReadSettings;
    std::string jpData_, tcData_, jpGame_, jpExtended_, tcGame_, tcExtended_;
};

}  // namespace kestrix::ui
