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
// The editor's own warning beside the affinity officer, also the refusal when one is stored.
inline constexpr const char* kAffinityNewOfficer =
    "注：此项不能选择新武将为相性武将，否则跳出游戏！";
// Before storing values that the game's own screens never offer; the findings follow, one a line.
inline constexpr const char* kValuesOutsideGame =
    "以下数值超出游戏画面可选的范围，游戏可能显示错误：";
inline constexpr const char* kStoreAnyway = "仍要保存吗？";
// The edit-data file could not be read when the editor opened: saving would replace it.
inline constexpr const char* kEditDataNotRead =
    "打开编辑器时无法读取新武将数据文件，为免覆盖其中的武将，不能保存。请先修复或移走该文件，再点“"
    "重新读取”。";
// Asked before a close or quit would lose changes of the officer table (Yes / No / Cancel).
inline constexpr const char* kOfficerChangesUnsaved =
    "武将数据已修改，尚未保存。\n是：保存后继续　否：不保存　取消：返回编辑";

// Exchange files.
inline constexpr const char* kExchangeUnreadable = "无法读取武将文件";
inline constexpr const char* kExportNameEmpty = "武将没有姓名，无法作为文件名导出。";
inline constexpr const char* kExportNameInvalid =
    "武将的姓名含有文件名不能使用的字符（/ \\ : * ? \" < > | 或控制字符），无法导出。";
inline constexpr const char* kExportQuestion = "你确定要保存此新武将数据吗？";
inline constexpr const char* kExportGameNameQuestion = "需要保存为日文码文件名吗？";
inline constexpr const char* kExportReplaceQuestion = "武将文件[%1]已经存在，要用这名武将替换它吗？";
inline constexpr const char* kExportDone = "导出完成";
inline constexpr const char* kExportFailed = "武将文件没有导出：";
inline constexpr const char* kExchangeNameInvalid = "不是武将文件夹中的文件";
inline constexpr const char* kExchangeDeleteFailed = "无法删除武将文件";

// The item editor.
inline constexpr const char* kHintTitle = "提示";
inline constexpr const char* kItemNameMissing = "请输入名字!";
inline constexpr const char* kItemTableFull = "物品库已经满!!!!";
inline constexpr const char* kItemNotSelected = "选择错误";
inline constexpr const char* kItemStored = "新宝物到位!!";
inline constexpr const char* kItemSaveDone = "保存完成!!";
inline constexpr const char* kItemSaveFailed = "物品文件没有保存，所做的修改仍保留在编辑器中：";
inline constexpr const char* kItemFileUnreadable = "无法读取物品文件";
inline constexpr const char* kItemEditingLocked = "为免覆盖该文件，本次不能添加、修改或保存物品。";
inline constexpr const char* kItemPicturesUnreadable = "无法读取物品图片库 kahou.n13：";
inline constexpr const char* kItemPicturesNotShown = "物品图片不会显示，其余功能照常使用。";
inline constexpr const char* kItemCloseUnsaved =
    "物品数据已修改，尚未保存。\n是否保存后退出？\n"
    "（是：保存并退出；否：不保存退出；取消：继续编辑）";

// The officer list window.
inline constexpr const char* kListCaption = "Kestrix新武将生成器V1.0";
inline constexpr const char* kAuthorCredit = " —— Kestrix 开发组";
inline constexpr const char* kAboutText =
    "Kestrix新武将生成器V1.0\n新武将与宝物编辑器\n作者：Kestrix 开发组";
inline constexpr const char* kSaveAllTitle = "保存数据";
inline constexpr const char* kSaveAllQuestion = "你确定要保存所有数据吗？";
inline constexpr const char* kSaveAllDoneTitle = "完成提示！";
inline constexpr const char* kSaveAllDone = "写入完成！";
inline constexpr const char* kSaveAllFailed = "数据没有保存，所做的修改仍保留在编辑器中：";
inline constexpr const char* kReloadFailed = "没有重新读取，列表中的武将数据保持不变：";
inline constexpr const char* kUnsavedBeforeQuit =
    "武将数据已修改，尚未保存。\n是否保存后退出？\n"
    "（是：保存并退出；否：不保存退出；取消：继续编辑）";
inline constexpr const char* kUnsavedBeforeReload =
    "武将数据已修改，尚未保存，重新读取会丢掉这些修改。\n是否先保存？\n"
    "（是：保存后重新读取；否：不保存，重新读取；取消：不重新读取）";
inline constexpr const char* kChooseExchangeFile = "请选择要删除的武将";
inline constexpr const char* kDeleteExchangeTitle = "删除武将";
// %1: the file's name.
inline constexpr const char* kDeleteExchangeQuestion = "你确定要删除[%1]武将吗？";
inline constexpr const char* kDeleteExchangeDone = "删除完成!";
inline constexpr const char* kMainLibrariesFound = "主头像库正常";
inline constexpr const char* kMainLibrariesMissing = "主头像库没有找到";
inline constexpr const char* kExtendedLibrariesFound = "扩展头像库正常";
inline constexpr const char* kExtendedLibrariesMissing = "扩展头像库没有找到";
inline constexpr const char* kEditDataFound = "新武将库正常";
inline constexpr const char* kEditDataNotFound = "新武将库未找到";

// Storing a typed text into a game field.
inline constexpr const char* kTextWillChange = "以下文字存入游戏后会改变：";
inline constexpr const char* kTextWillChangeAsk = "仍然保存吗？";
inline constexpr const char* kCharacterDropped = "（删去）";
inline constexpr const char* kCharacterDoesNotFit = "（超出长度，不保存）";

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
