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

// Storing a typed text into a game field.
inline constexpr const char* kTextWillChange = "以下文字存入游戏后会改变：";
inline constexpr const char* kTextWillChangeAsk = "仍然保存吗？";
inline constexpr const char* kCharacterDropped = "（删去）";
inline constexpr const char* kCharacterDoesNotFit = "（超出长度，不保存）";

}  // namespace kestrix::msg
