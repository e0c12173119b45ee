/*
 * Builds the Zad settings window: eight path rows, each with a label, a read-only path box and a
 * status box, and six with a browse button, split between the data-file frame and the folder
 * frame. The constructor lays out every widget and then calls load, which disables both frames and
 * reports a missing ZAD.INI. readPaths fills the six stored paths from ReadZadPaths only while
 * readMode_ is kReadSettings, derives the two item-library rows from the game folders and marks
 * every row found or not found. A folder browse sets readMode_ to its row first, so the readPaths
 * it calls keeps the folder just chosen. Saving writes the texts in the boxes, not the stored
 * members, through SaveZadIni.
 */
#include "ui/settool/settool_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/config/native_path.h"
#include "core/io/messages.h"
#include "core/settool/zad_ini.h"
#include "core/settool/zad_paths.h"
#include "core/text/text.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/shell.h"
#include "ui/common/text.h"

namespace kestrix::ui {

namespace {

// Appended to a game folder to build the item-library path of rows 4 and 7, so the folder text
// must end in a backslash: "D:\Game\" gives "D:\Game\grp\kahou.n13".
constexpr const char* kItemLibrary = "grp\\kahou.n13";
// Appended to each game and extra-portrait folder (rows 2, 3, 5, 6), so that a folder is marked
// found only when it holds this large-portrait library.
constexpr const char* kLargePortraits = "grp\\kao_l.n13";

// One path row. index picks the slot in all four widget arrays. inDataFileFrame picks the parent
// frame and the label's x and width. top is the twip y inside that frame. browse says whether the
// row gets a button; rows 4 and 7 are derived, so they get none.
struct Row {
    int index;
    bool inDataFileFrame;
    int top;
    const char* labelName;
    const char* label;
    bool browse;
};

// The eight path rows: JP and TC edit-data files in dataFileFrame_, the folders and derived item
// libraries in folderFrame_.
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

// Sets base and text in the Disabled group too, so that boxes inside a frame that
// setPathsEditable(1) disabled keep these colours instead of the greyed ones.
void SetColours(QLineEdit* box, const QColor& back, const QColor& text) {
    QPalette pal = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, back);
        pal.setColor(group, QPalette::Text, text);
    }
    box->setPalette(pal);
}

}  // namespace

// Delegates with the folder pair that ZadIniFoldersOf builds from the program folder.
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
    // The background pixmap carries the tool's title and subtitle, painted into twip rectangles
    // below both frames.
    SetBackground(this, WindowBackground(
                            size(), {{QRect(360, 5520, 3900, 420),
                                      QStringLiteral("ZAD.INI 配置工具"), title, colours::kLacquer},
                                     {QRect(360, 5910, 3900, 240),
                                      QStringLiteral("为 Kestrix 指定游戏与头像库的位置"),
                                      UiFont(8.5), colours::kInk}}));

    dataFileFrame_ = new QGroupBox(this);
    dataFileFrame_->setObjectName(QStringLiteral("Frame2"));
    // Row tops are measured from the top of the frame that holds them, not from the window.
    PlaceTwips(dataFileFrame_, 120, 120, 11055, 1215);
    folderFrame_ = new QGroupBox(this);
    folderFrame_->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(folderFrame_, 120, 1920, 11055, 3375);

    folderHeading_ = new QLabel(QStringLiteral("自定义主头像，追加头像路径"), folderFrame_);
    folderHeading_->setObjectName(QStringLiteral("Label3"));
    folderHeading_->setAlignment(Qt::AlignCenter);
    folderHeading_->setFont(PartFont(QStringLiteral("宋体"), 12, true));
    PlaceTwips(folderHeading_, 2160, 240, 7215, 525);

    const QColor pathYellow(255, 255, 192);
    // Both label layouts end at twip 1800, where the path box starts: 240 + 1560 in the data-file
    // frame and 120 + 1680 in the folder frame.
    for (const Row& row : kRows) {
        QWidget* frame = row.inDataFileFrame ? dataFileFrame_ : folderFrame_;
        auto* label = new QLabel(QString::fromUtf8(row.label), frame);
        label->setFont(UiFont(8.5));
        label->setObjectName(QString::fromUtf8(row.labelName));
        PlaceTwips(label, row.inDataFileFrame ? 240 : 120, row.top,
                   row.inDataFileFrame ? 1560 : 1680, 270);
        // i is captured by value, so each browse button reports its own row.
        const int i = row.index;
        pathLabels_[i] = label;
        pathEdits_[i] = new QLineEdit(frame);
        pathEdits_[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        // Read-only: the text changes only through setPathText, when the paths are read or a row
        // is browsed.
        pathEdits_[i]->setReadOnly(true);
        SetColours(pathEdits_[i], pathYellow, colours::kInk);
        PlaceTwips(pathEdits_[i], 1800, row.top, 7215, 270);

        statusBoxes_[i] = new QLineEdit(frame);
        statusBoxes_[i]->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        statusBoxes_[i]->setReadOnly(true);
        statusBoxes_[i]->setAlignment(Qt::AlignCenter);
        statusBoxes_[i]->setFont(UiFont(8.5));
        PlaceTwips(statusBoxes_[i], 9000, row.top, 1095, 270);

        // Rows without a browse button leave their browseButtons_ slot null.
        if (row.browse) {
            browseButtons_[i] = new QPushButton(QStringLiteral("浏览"), frame);
            browseButtons_[i]->setObjectName(QStringLiteral("Command3(%1)").arg(i));
            browseButtons_[i]->setFont(UiFont(8.5));
            PlaceTwips(browseButtons_[i], 10200, row.top, 735, 270);
            connect(browseButtons_[i], &QPushButton::clicked, this,
                    [this, i] { onBrowseClicked(i); });
        }
    }

    manualPathsCheck_ = new QCheckBox(QStringLiteral("手动指定路径"), this);
    manualPathsCheck_->setObjectName(QStringLiteral("ck_NOAUTO"));
    PlaceTwips(manualPathsCheck_, 120, 1620, 1800, 285);
    // Checked gives mode 0, which enables both frames; unchecked gives mode 1, which disables
    // them. When readPaths calls setChecked and the state changes, this also fires, and readPaths
    // then sets the same mode again.
    connect(manualPathsCheck_, &QCheckBox::toggled, this,
            [this](bool checked) { setPathsEditable(checked ? 0 : 1); });

    readButton_ = new PictureButton(QStringLiteral("读取配置文件"), this);
    readButton_->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(readButton_, 4440, 5640, 1815, 495);
    connect(readButton_, &QAbstractButton::clicked, this, &SettoolWindow::readPaths);
    saveButton_ = new PictureButton(QStringLiteral("保存到ZAD.INI"), this);
    saveButton_->setObjectName(QStringLiteral("Command5"));
    PlaceTwips(saveButton_, 6480, 5640, 1695, 495);
    connect(saveButton_, &QAbstractButton::clicked, this, &SettoolWindow::onSaveClicked);

    CenterOnScreen(this);
    // Runs last because setPathsEditable needs both frames to exist. The boxes stay empty until
    // readPaths runs.
    load();
}

// Starts with the frames disabled. With the error_code, a file status that cannot be read counts
// as a missing file instead of throwing.
void SettoolWindow::load() {
    readMode_ = kReadSettings;
    setPathsEditable(1);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ZadIniToRead(folders_), ec)) {
        shell_.message(this,
                       {QString(), FromUtf8(msg::kZadIniNotFound), MsgIcon::Stop, MsgButtons::Ok});
    }
}

void SettoolWindow::setPathsEditable(int mode) {
    // Any mode other than 0 or 1 leaves both frames as they are.
    if (mode != 0 && mode != 1)
        return;
    folderFrame_->setEnabled(mode == 0);
    dataFileFrame_->setEnabled(mode == 0);
}

// Found shows green with magenta text; not found shows red with yellow text.
void SettoolWindow::markFileFound(int i, const std::string& path) {
    if (FileExists(path)) {
        statusBoxes_[i]->setText(QStringLiteral("文件已找到"));
        SetColours(statusBoxes_[i], QColor(0, 255, 100), QColor(255, 0, 255));
    } else {
        statusBoxes_[i]->setText(QStringLiteral("文件未找到"));
        SetColours(statusBoxes_[i], QColor(255, 30, 30), QColor(222, 255, 0));
    }
}

std::string SettoolWindow::iniFileName() const {
    // The file under whatever letter case it has on disk, in the folder Kestrix reads it from; the
    // name Kestrix opens otherwise, so that the warning names where it was looked for.
    return ProgramPathString(ZadIniToRead(folders_));
}

// Paths are kept, joined and saved as trimmed code-page-936 bytes. Derived paths and the existence
// check therefore use that form, not the Qt text.
std::string SettoolWindow::pathText(int i) const {
    return TrimSpaces(ToCp936(pathEdits_[i]->text()));
}

void SettoolWindow::setPathText(int i, const std::string& cp936) {
    pathEdits_[i]->setText(FromCp936(cp936));
    pathEdits_[i]->setCursorPosition(0);  // a long path shows from its drive on
}

void SettoolWindow::readPaths() {
    // Only a press of Command1 made while readMode_ is kReadSettings rereads the settings. A call
    // from a folder browse skips this and keeps the boxes as they are.
    if (readMode_ == kReadSettings) {
        const ZadPathReading reading = ReadZadPaths(iniFileName());
        for (const std::string& warning : reading.warnings)
            shell_.warning(this, ProgramTitle(), FromUtf8(warning));
        // With PathSource::None the warnings are still shown, but the boxes and stored paths keep
        // their earlier values.
        if (reading.source != PathSource::None) {
            const bool registry = reading.source == PathSource::Registry;
            // Paths taken from the registry leave manual mode off and the frames locked. Paths
            // taken from ZAD.INI turn manual mode on and unlock the frames.
            manualPathsCheck_->setChecked(!registry);
            setPathsEditable(registry ? 1 : 0);
            const ZadIniValues& v = reading.values;
            jpGame_ = v.gamePath;
            jpExtended_ = v.editKaoPath;
            tcGame_ = v.gamePathTc;
            tcExtended_ = v.editKaoPathTc;
            jpData_ = v.wjdat;
            tcData_ = v.wjdatTc;
            setPathText(2, jpGame_);
            setPathText(3, jpExtended_);
            setPathText(5, tcGame_);
            setPathText(6, tcExtended_);
            setPathText(0, jpData_);
            setPathText(1, tcData_);
        }
    }
    // Row 0 is rewritten from jpData_ on every call. A browsed JP data file survives this only
    // because onBrowseClicked copies it into jpData_.
    setPathText(0, jpData_);
    // Built from the text now in the game-folder boxes, not from jpGame_ or tcGame_, so a folder
    // just chosen by browsing is used.
    setPathText(4, pathText(2) + kItemLibrary);
    setPathText(7, pathText(5) + kItemLibrary);
    // Rows 0, 1, 4 and 7 hold file paths and are checked as they stand.
    for (int i : {0, 1, 4, 7})
        markFileFound(i, pathText(i));
    // Rows 2, 3, 5 and 6 hold folders, judged by the large-portrait library inside each.
    for (int i : {2, 3, 5, 6})
        markFileFound(i, pathText(i) + kLargePortraits);
    // Reset so that the next press of the read button rereads the settings.
    readMode_ = kReadSettings;
}

void SettoolWindow::onBrowseClicked(int row) {
    // Recorded before the dialog opens, so that readPaths at the end skips rereading the settings.
    readMode_ = static_cast<std::int16_t>(row);
    // Rows 0 and 1 take a file. If the dialog is cancelled, the box and its mark stay as they
    // were.
    if (row == 0 || row == 1) {
        const QString file = shell_.openFile(this, QStringLiteral("打开"),
                                             QStringLiteral("EDATA000.13Q(13PK) (EDATA000.13Q)"));
        if (file.isEmpty())
            return;
        setPathText(row, TrimSpaces(ToCp936(file)));
        // Only row 0 needs this copy, because readPaths rewrites row 0 from jpData_ and never
        // rewrites row 1.
        if (row == 0)
            jpData_ = pathText(0);
        markFileFound(row, pathText(row));
        return;
    }
    const QString folder = shell_.chooseFolder(this, QStringLiteral("请选择一个目录."));
    if (folder.isEmpty())
        return;
    std::string path = TrimSpaces(ToCp936(folder));
    // A trailing backslash is added so that derived names join correctly: "D:\Game" becomes
    // "D:\Game\". An empty path becomes "\".
    if (path.empty() || path.back() != '\\')
        path += '\\';
    setPathText(row, path);
    readPaths();
}

void SettoolWindow::onSaveClicked() {
    // The six saved paths come from the boxes. The derived item-library rows 4 and 7 are not
    // saved. autoReadPath is stored as the opposite of the manual check.
    ZadIniValues values;
    values.autoReadPath = !manualPathsCheck_->isChecked();
    values.wjdat = pathText(0);
    values.wjdatTc = pathText(1);
    values.gamePath = pathText(2);
    values.gamePathTc = pathText(5);
    values.editKaoPath = pathText(3);
    values.editKaoPathTc = pathText(6);
    // On success the outcome carries the path the file was written to, which the notice shows.
    const Outcome<std::filesystem::path> saved = SaveZadIni(folders_, values);
    if (saved) {
        // Where it went: the program folder, or the player's own folder when that is read-only.
        shell_.notice(this, ProgramTitle(),
                      FromUtf8(msg::kZadIniSaved) + QStringLiteral("\n") +
                          FromUtf8(msg::kZadIniSavedIn) +
                          QString::fromStdU16String(saved->u16string()));
    } else {
        shell_.problem(this, Because(msg::kZadIniNotSaved, saved.problem()), ProgramTitle());
    }
}

}  // namespace kestrix::ui
