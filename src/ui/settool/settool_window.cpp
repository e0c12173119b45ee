#include "ui/settool/settool_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/config/paths.h"
#include "core/io/messages.h"
#include "core/settool/zad_ini.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/shell.h"
#include "ui/common/text.h"

namespace kestrix::ui {

namespace {

constexpr const char* kJpKey = "Software\\KOEI\\Nobunaga13pk\\Install";
constexpr const char* kTcKey = "Software\\KOEI\\Nobunaga13pk tc\\Install";
constexpr const char* kJpDataFile = "\\KOEI\\Nobunaga13\\EDIT\\SETDATA\\EDATA000.13Q";
constexpr const char* kTcDataFile = "\\KOEI\\Nobunaga13 tc\\EDIT\\SETDATA\\EDATA000.13Q";
constexpr const char* kItemLibrary = "grp\\kahou.n13";
constexpr const char* kLargePortraits = "grp\\kao_l.n13";

struct Row {
    int index;
    bool inFrame2;
    int top;
    const char* labelName;
    const char* label;
    bool browse;
};

// The eight path rows: JP and TC edit-data files in Frame2, the folders and derived item
// libraries in Frame1.
const Row kRows[] = {
    {0, true, 360, "Label1(0)", "新武将库(日文)：", true},
    {1, true, 720, "Label1(1)", "新武将库(繁体)：", true},
    {2, false, 840, "Label2(0)", "游戏目录(日文)：", true},
    {3, false, 1200, "Label2(1)", "其它头像路径(日文)：", true},
    {4, false, 1560, "Label1(7)", "物品文件库(日文)", false},
    {5, false, 2040, "Label2(3)", "游戏目录(繁体)：", true},
    {6, false, 2400, "Label2(2)", "其它头像路径(繁体)：", true},
    {7, false, 2760, "Label1(2)", "物品文件库(繁体)", false},
};

void SetColours(QLineEdit* box, const QColor& back, const QColor& text) {
    QPalette pal = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, back);
        pal.setColor(group, QPalette::Text, text);
    }
    box->setPalette(pal);
}

}  // namespace

SettoolWindow::SettoolWindow(Shell& shell, const std::filesystem::path& programFolder,
                             QWidget* parent)
    : SettoolWindow(shell, ZadIniFoldersOf(programFolder), parent) {}

SettoolWindow::SettoolWindow(Shell& shell, ZadIniFolders folders, QWidget* parent)
    : QWidget(parent), shell_(shell), folders_(std::move(folders)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(
        QStringLiteral("Kestrix 头像编辑器 新武将编辑器 ZAD.INI 配置工具 Kestrix 制作组"));
    FixClientTwips(this, 11265, 6270);
    QFont title = PartFont(QStringLiteral("宋体"), 15, true);
    SetBackground(this, WindowBackground(
                            size(), {{QRect(360, 5520, 3900, 420),
                                      QStringLiteral("ZAD.INI 配置工具"), title, colours::kLacquer},
                                     {QRect(360, 5910, 3900, 240),
                                      QStringLiteral("为 Kestrix 指定游戏与头像库的位置"),
                                      UiFont(8.5), colours::kInk}}));

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(Frame2, 120, 120, 11055, 1215);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 120, 1920, 11055, 3375);

    Label3 = new QLabel(QStringLiteral("自定义主头像，追加头像路径"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(PartFont(QStringLiteral("宋体"), 12, true));
    PlaceTwips(Label3, 2160, 240, 7215, 525);

    const QColor pathYellow(255, 255, 192);
    for (const Row& row : kRows) {
        QWidget* frame = row.inFrame2 ? Frame2 : Frame1;
        auto* label = new QLabel(QString::fromUtf8(row.label), frame);
        label->setFont(UiFont(8.5));
        label->setObjectName(QString::fromUtf8(row.labelName));
        PlaceTwips(label, row.inFrame2 ? 240 : 120, row.top, row.inFrame2 ? 1560 : 1680, 270);
        const QString name = QString::fromUtf8(row.labelName);
        const int arrayIndex = name.mid(7, 1).toInt();
        (name.startsWith(QStringLiteral("Label1")) ? Label1[arrayIndex] : Label2[arrayIndex]) =
            label;

        const int i = row.index;
        Text1[i] = new QLineEdit(frame);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setReadOnly(true);
        SetColours(Text1[i], pathYellow, colours::kInk);
        PlaceTwips(Text1[i], 1800, row.top, 7215, 270);

        Text2[i] = new QLineEdit(frame);
        Text2[i]->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        Text2[i]->setReadOnly(true);
        Text2[i]->setAlignment(Qt::AlignCenter);
        Text2[i]->setFont(UiFont(8.5));
        PlaceTwips(Text2[i], 9000, row.top, 1095, 270);

        if (row.browse) {
            Command3[i] = new QPushButton(QStringLiteral("浏览"), frame);
            Command3[i]->setObjectName(QStringLiteral("Command3(%1)").arg(i));
            Command3[i]->setFont(UiFont(8.5));
            PlaceTwips(Command3[i], 10200, row.top, 735, 270);
            connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        }
    }

    ck_NOAUTO = new QCheckBox(QStringLiteral("手动指定路径"), this);
    ck_NOAUTO->setObjectName(QStringLiteral("ck_NOAUTO"));
    PlaceTwips(ck_NOAUTO, 120, 1620, 1800, 285);
    connect(ck_NOAUTO, &QCheckBox::toggled, this, [this](bool checked) { ED(checked ? 0 : 1); });

    Command1 = new PictureButton(QStringLiteral("读取配置文件"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(Command1, 4440, 5640, 1815, 495);
    connect(Command1, &QAbstractButton::clicked, this, &SettoolWindow::Command1_Click);
    Command5 = new PictureButton(QStringLiteral("保存到ZAD.INI"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    PlaceTwips(Command5, 6480, 5640, 1695, 495);
    connect(Command5, &QAbstractButton::clicked, this, &SettoolWindow::Command5_Click);

    CenterOnScreen(this);
    load();
}

void SettoolWindow::load() {
    readMode_ = kReadSettings;
    ED(1);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ZadIniToRead(folders_), ec)) {
        shell_.message(
            this, {QString(), QStringLiteral("没有找到ZAD.INI 文件，请将此文件放在编辑器同一目录!"),
                   MsgIcon::Stop, MsgButtons::Ok});
    }
}

void SettoolWindow::ED(int mode) {
    if (mode != 0 && mode != 1)
        return;
    Frame1->setEnabled(mode == 0);
    Frame2->setEnabled(mode == 0);
}

void SettoolWindow::CheckTF(int i, const std::string& path) {
    if (FileExists(path)) {
        Text2[i]->setText(QStringLiteral("文件已找到"));
        SetColours(Text2[i], QColor(0, 255, 100), QColor(255, 0, 255));
    } else {
        Text2[i]->setText(QStringLiteral("文件未找到"));
        SetColours(Text2[i], QColor(255, 30, 30), QColor(222, 255, 0));
    }
}

std::string SettoolWindow::iniFileName() const {
    // The file under whatever letter case it has on disk, in the folder Kestrix reads it from; the
    // name Kestrix opens otherwise, so that the warning names where it was looked for.
    return ProgramPathString(ZadIniToRead(folders_));
}

std::string SettoolWindow::readIni(const char* key) {
    const IniResult result = LoadIni(iniFileName(), key);
    if (!result.warning.empty())
        shell_.warning(this, ProgramTitle(), FromUtf8(result.warning));
    return result.value;
}

std::string SettoolWindow::text1(int i) const {
    return TrimSpaces(ToCp936(Text1[i]->text()));
}

void SettoolWindow::setText1(int i, const std::string& cp936) {
    Text1[i]->setText(FromCp936(cp936));
    Text1[i]->setCursorPosition(0);  // a long path shows from its drive on
}

void SettoolWindow::Command1_Click() {
    if (readMode_ == kReadSettings) {
        bool read = true;
        if (LeadingNumber(readIni("AUTOREADPATH")) == 1) {
            ck_NOAUTO->setChecked(false);
            ED(1);
            jpGame_ = jpExtended_ =
                TrimSpaces(ReadRegistryString(RegistryRoot::CurrentUser, kJpKey, "InstallInfo"));
            tcGame_ = tcExtended_ =
                TrimSpaces(ReadRegistryString(RegistryRoot::CurrentUser, kTcKey, "InstallInfo"));
            const std::string documents = TrimSpaces(GetMyDoc());
            jpData_ = documents + kJpDataFile;
            tcData_ = documents + kTcDataFile;
        } else if (LeadingNumber(readIni("AUTOREADPATH")) == 0) {
            ck_NOAUTO->setChecked(true);
            ED(0);
            jpGame_ = TrimSpaces(readIni("GAMEPATH"));
            jpData_ = TrimSpaces(readIni("WJDAT"));
            jpExtended_ = TrimSpaces(readIni("EDITKAOPATH"));
            tcGame_ = TrimSpaces(readIni("GAMEPATH_TC"));
            tcData_ = TrimSpaces(readIni("WJDAT_TC"));
            tcExtended_ = TrimSpaces(readIni("EDITKAOPATH_TC"));
        } else {
            read = false;
        }
        if (read) {
            setText1(2, jpGame_);
            setText1(3, jpExtended_);
            setText1(5, tcGame_);
            setText1(6, tcExtended_);
            setText1(0, jpData_);
            setText1(1, tcData_);
        }
    }
    setText1(0, jpData_);
    setText1(4, text1(2) + kItemLibrary);
    setText1(7, text1(5) + kItemLibrary);
    for (int i : {0, 1, 4, 7})
        CheckTF(i, text1(i));
    for (int i : {2, 3, 5, 6})
        CheckTF(i, text1(i) + kLargePortraits);
    readMode_ = kReadSettings;
}

void SettoolWindow::Command3_Click(int row) {
    readMode_ = static_cast<std::int16_t>(row);
    if (row == 0 || row == 1) {
        const QString file = shell_.openFile(this, QStringLiteral("打开"),
                                             QStringLiteral("EDATA000.13Q(13PK) (EDATA000.13Q)"));
        if (file.isEmpty())
            return;
        setText1(row, TrimSpaces(ToCp936(file)));
        if (row == 0)
            jpData_ = text1(0);
        CheckTF(row, text1(row));
        return;
    }
    const QString folder = shell_.chooseFolder(this, QStringLiteral("请选择一个目录."));
    if (folder.isEmpty())
        return;
    std::string path = TrimSpaces(ToCp936(folder));
    if (path.empty() || path.back() != '\\')
        path += '\\';
    setText1(row, path);
    Command1_Click();
}

void SettoolWindow::Command5_Click() {
    ZadIniValues values;
    values.autoReadPath = !ck_NOAUTO->isChecked();
    values.wjdat = text1(0);
    values.wjdatTc = text1(1);
    values.gamePath = text1(2);
    values.gamePathTc = text1(5);
    values.editKaoPath = text1(3);
    values.editKaoPathTc = text1(6);
    const Outcome<std::filesystem::path> saved = SaveZadIni(folders_, values);
    if (saved) {
        // Where it went: the program folder, or the player's own folder when that is read-only.
        shell_.notice(this, ProgramTitle(),
                      QStringLiteral("保存完成!\n") + FromUtf8(msg::kZadIniSavedIn) +
                          QString::fromStdU16String(saved->u16string()));
    } else {
        shell_.error(
            this, ProgramTitle(),
            QStringLiteral("ZAD.INI 没有保存！\n%1").arg(FromUtf8(saved.problem().Text())));
    }
}

}  // namespace kestrix::ui
