#pragma once
// Every sentence Kestrix, Zad and kestrix-cli show a player, in one place (UTF-8). The game's own
// fixed texts keep their exact wording; a window or the CLI only shows these, never builds its own.

namespace kestrix::msg {

// Saving and reading files.
inline constexpr const char* kFolderMissing = "文件夹不存在";
inline constexpr const char* kNotPlainFile = "不是普通文件";
inline constexpr const char* kFileReadOnly = "文件是只读的";
inline constexpr const char* kWriteFailed = "写入失败";
inline constexpr const char* kReplaceFailed = "无法替换文件";
inline constexpr const char* kBackupFailed = "无法建立备份";
inline constexpr const char* kReadOriginalFailed = "无法读取原文件";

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

// The game's Wine prefix.
inline constexpr const char* kPrefixNotRemembered =
    "无法记住所选的 Wine 前缀，下次启动时需要重新选择。";
inline constexpr const char* kPrefixFound = "在本机找到了游戏所在的 Wine 前缀，将使用它：";
inline constexpr const char* kPrefixChoiceTitle = "选择游戏的 Wine 前缀";
inline constexpr const char* kPrefixChoiceLabel =
    "本机有几个 Wine 前缀装有游戏，请选择要编辑的那一个：";
inline constexpr const char* kJapaneseEdition = "日文版";
inline constexpr const char* kTraditionalChineseEdition = "繁体中文版";

// ZAD.INI.
inline constexpr const char* kZadIniSavedIn = "已保存到：";

}  // namespace kestrix::msg
