#pragma once
// Every sentence Kestrix, Zad and kestrix-cli show a player, in one place (UTF-8). The game's own
// fixed texts keep their exact wording; a window or the CLI only shows these, never builds its own.

namespace kestrix::msg {

// Saving files: one sentence for each kind of refusal. When a save says one of them, the file and
// its backup are as they were.
inline constexpr const char* kDiskFull = "磁盘已满，文件没有保存。";
inline constexpr const char* kReadOnly = "文件或磁盘是只读的，文件没有保存。";
inline constexpr const char* kFolderMissing = "文件所在的文件夹不存在，文件没有保存。";
inline constexpr const char* kNoPermission = "没有写入这个位置的权限，文件没有保存。";
inline constexpr const char* kNotPlainFile = "这不是一个普通文件，没有保存。";
inline constexpr const char* kSaveFailed = "无法保存文件，原来的文件没有改变。";

// The edit-data file.
inline constexpr const char* kOfficerCountOutOfRange = "武将数目超出 0 至 1000，未保存。";
inline constexpr const char* kStyleEndsList =
    "武将的风格为 -1，游戏会把它当作列表的结尾而丢掉它和其后的武将，未保存。";
inline constexpr const char* kEmptySlotBlockBad =
    "空白武将数据 Bk.N13 缺失或内容不对，保存后的文件无法读回全部武将，未保存。";

inline constexpr const char* kEditDataUnreadable = "无法读取新武将数据文件";
inline constexpr const char* kEditDataMissing = "新武将数据文件不存在";

// The roster of historical officers.
inline constexpr const char* kRosterUnreadable =
    "无法读取武将名表；历史武将暂以替代名（如“武将338”）显示。";
inline constexpr const char* kRosterDamaged =
    "武将名表有误；历史武将暂以替代名（如“武将338”）显示。";

// Officer commands.
inline constexpr const char* kTableFull =
    "武将数据已满 1000 人，无法再添加新武将。请先删除不需要的武将。";
inline constexpr const char* kNoOfficerSelected =
    "没有选择要修改的武将，请先在武将列表中点选一名武将。";
inline constexpr const char* kWrongRecord = "选择记录错误！";

// Exchange files.
inline constexpr const char* kExchangeUnreadable = "无法读取武将文件";
inline constexpr const char* kExportNameEmpty = "武将没有姓名，无法作为文件名导出。";
inline constexpr const char* kExportNameInvalid =
    "武将的姓名含有文件名不能使用的字符（/ \\ : * ? \" < > | 或控制字符），无法导出。";
inline constexpr const char* kExchangeNameInvalid = "不是武将文件夹中的文件";
inline constexpr const char* kExchangeDeleteFailed = "无法删除武将文件";

}  // namespace kestrix::msg
