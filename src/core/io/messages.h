#pragma once
// Every sentence Kestrix, Zad and kestrix-cli show a player, in one place (UTF-8). The game's own
// fixed texts keep their exact wording; a window or the CLI only shows these, never builds its own.
// A sentence with %1, %2 … is filled by Fill in core and the CLI, by QString::arg in the windows.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kestrix::msg {

// `pattern` with each %n (1..9) replaced by the n-th of `values`; a %n without a value stays.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Files in general.
inline constexpr const char* kFileUnreadable = "无法读取文件";
inline constexpr const char* kFileTooLarge = "文件过大";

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

// The reasons that go with the two refusals above.
inline constexpr const char* kOfficerCount = "武将数目 %1";
inline constexpr const char* kOfficerOrdinal = "第 %1 个武将";

inline constexpr const char* kEditDataUnreadable = "无法读取新武将数据文件";
inline constexpr const char* kEditDataMissing = "新武将数据文件不存在";
// A file that ends too early: what the player is told, then why (one line each).
inline constexpr const char* kEditDataDamaged = "新武将数据文件不完整，可能已损坏：";
inline constexpr const char* kEditDataEndsInHeader = "文件在文件头中间结束";
inline constexpr const char* kEditDataEndsInOfficer = "文件在第 %1 个武将中间结束";
inline constexpr const char* kEditDataEndsUnmarked =
    "文件在第 %1 个武将之后结束，没有武将列表的结尾";
inline constexpr const char* kEditDataReadable = "文件大小 %1 字节，可以读出 %2 个武将";
// The choice for a damaged file (%1: the officers read; %2: the name of the copy).
inline constexpr const char* kEditDataDamagedChoice = "请选择如何打开：";
inline constexpr const char* kEditDataOpenRecover =
    "恢复：使用可读出的 %1 个武将，第一次保存前把损坏的原文件另存为 %2";
inline constexpr const char* kEditDataOpenReadOnly = "只读：只查看可读出的 %1 个武将，不能保存";
inline constexpr const char* kEditDataReadOnly =
    "新武将数据文件已损坏，以只读方式打开，不能保存。要保存可读出的武将，请点“重新读取”并选择恢复"
    "。";
inline constexpr const char* kEditDataDamagedCopyFailed =
    "无法另存损坏的原文件，为免丢失其中的数据，没有保存：";

// The roster of historical officers.
inline constexpr const char* kRosterUnreadable =
    "无法读取武将名表；历史武将暂以武将编号（如“#338”）显示。";
inline constexpr const char* kRosterDamaged =
    "武将名表有误；历史武将暂以武将编号（如“#338”）显示。";
inline constexpr const char* kRosterImportRefused = "武将名表文件有误，未安装任何内容。";
inline constexpr const char* kRosterNoUserFolder =
    "找不到用户数据文件夹（XDG_DATA_HOME 或 HOME 未设置），无法安装武将名表。";
inline constexpr const char* kRosterInstalled = "武将名表已安装，Kestrix 下次启动时使用：";
inline constexpr const char* kRosterExported = "武将名表已导出：";
// Why an imported roster table is refused, one line each.
inline constexpr const char* kRosterLine = "第 %1 行：%2";
inline constexpr const char* kRosterMoreProblems = "……另有 %1 处问题";
inline constexpr const char* kRosterTooManyRows = "行数多于 %1 行（第 0 .. %2 行）";
inline constexpr const char* kRosterTooFewRows = "只有 %1 行，应为 %2 行";
inline constexpr const char* kRosterNotUtf8 = "不是 UTF-8 文本";
inline constexpr const char* kRosterQuoteOpen = "引号未闭合";
inline constexpr const char* kRosterColumnCount = "有 %1 栏，应为 %2 栏";
inline constexpr const char* kRosterRowProblem = "（第 %1 行）%2";
inline constexpr const char* kRosterTitleRow =
    "第一行（第 0 行）应为栏目标题：无 CG 統率 武勇 知略 政治 无 血族";
inline constexpr const char* kRosterNameNotGbk = "姓名“%1”含有 GBK（代码页 936）无法表示的字符";
inline constexpr const char* kRosterNameControl = "姓名含有控制字符";
inline constexpr const char* kRosterNameHash = "姓名不能以 # 开头（以 # 开头的行是注释）";
inline constexpr const char* kRosterNameCopy = "第 7 栏（nameCopy）应与第 1 栏（name）相同";
inline constexpr const char* kRosterPortraitOutside =
    "头像编号“%1”不在 0..1191、4000..4022、5001..5012、6000..6094、7000..7015 之内";
inline constexpr const char* kRosterAbilityOutside = "%1“%2”应为 1..120 的整数";
inline constexpr const char* kRosterClanOutside = "血族“%1”应为 0..999 的整数或空白";
// kestrix-cli roster row / officer.
inline constexpr const char* kRosterNoRow = "武将名表没有第 %1 行（共 %2 行）";
inline constexpr const char* kRosterNoOfficer = "武将编号 %1 不对应武将名表的任何一行";
// The historical officer picker: the affinity officer cannot be left empty.
inline constexpr const char* kAffinityOfficerRequired = "相性武将必须选择";

// Officer commands.
inline constexpr const char* kTableFull =
    "武将数据已满 1000 人，无法再添加新武将。请先删除不需要的武将。";
inline constexpr const char* kNoOfficerSelected =
    "没有选择要修改的武将，请先在武将列表中点选一名武将。";
inline constexpr const char* kWrongRecord = "选择记录错误！";
// The editor's own warning beside the affinity officer, also the refusal when one is stored.
inline constexpr const char* kAffinityNewOfficer =
    "注：此项不能选择新武将为相性武将，否则跳出游戏！";
// The editor's questions before Modify, Add and its quit button.
inline constexpr const char* kModifyQuestion = "你确定要修改并保存所选择的武将数据吗？";
// Under the Modify question: the officer it overwrites (%1: "0 山田太郎").
inline constexpr const char* kModifyOverwrites = "将覆盖列表中的武将：%1";
// Before the editor's values are replaced or dropped (Yes / No / Cancel); %1: the officer.
inline constexpr const char* kTypedOfficerNotAdded =
    "新武将“%"
    "1”还没有加入武将列表，继续会丢掉输入的内容。\n是：先加入列表　否：丢掉输入　取消：返回编辑";
inline constexpr const char* kTypedChangesUnstored =
    "对武将“%"
    "1”的修改还没有保存到武将列表，继续会丢掉这些修改。\n是：先修改保存　否：丢掉修改　取消：返回编"
    "辑";
// What the editor holds when it is no officer of the table.
inline constexpr const char* kHeldNewOfficer = "新武将（未加入）";
inline constexpr const char* kAddQuestion = "你确定要保存此新武将数据吗？";
inline constexpr const char* kQuitEditorQuestion = "你确定要退出编辑器吗？";
// The tooltip of a list holding a stored value it has no item for (%1: the value).
inline constexpr const char* kKeptListValue = "存储的值 %1 不在列表中；不改动则保持原值。";
// Before storing values that the game's own screens never offer; the findings follow, one a line.
inline constexpr const char* kValuesOutsideGame =
    "以下数值超出游戏画面可选的范围，游戏可能显示错误：";
inline constexpr const char* kStoreAnyway = "仍要保存吗？";
// The findings: a value outside the game's choices, the voice without a picture, the years.
inline constexpr const char* kFindingOutside = "%1 %2（游戏可选 %3 至 %4）";
inline constexpr const char* kFindingAffinity = "相性武将 %1：%2";
inline constexpr const char* kFindingVoiceSix = "声 6（游戏没有这个声音）";
inline constexpr const char* kFindingDeathYear = "死亡年 %1 不在生年 %2 之后";
// The edit-data file could not be read when the editor opened: saving would replace it.
inline constexpr const char* kEditDataNotRead =
    "打开编辑器时无法读取新武将数据文件，为免覆盖其中的武将，不能保存。请先修复或移走该文件，再点“"
    "重新读取”。";
// Asked before a close or quit would lose changes of the officer table (Yes / No / Cancel).
inline constexpr const char* kOfficerChangesUnsaved =
    "武将数据已修改，尚未保存。\n是：保存后继续　否：不保存　取消：返回编辑";

// Exchange files.
inline constexpr const char* kExchangeUnreadable = "无法读取武将文件";
inline constexpr const char* kExchangeDamaged = "这不是完整的单个武将文件，没有读入：";
// Why: %1 the file's size, %2 the size a whole file needs or may have.
inline constexpr const char* kExchangeTooShort = "文件只有 %1 字节，完整的武将文件需要 %2 字节";
inline constexpr const char* kExchangeNoTag = "文件开头不是 NOBU13EDIT_V7";
inline constexpr const char* kExchangeTooLong =
    "文件超过单个武将文件的 %1 字节，多出的内容不是这名武将的";
// The exchange list marks a file it would refuse (%1: the file's name).
inline constexpr const char* kExchangeListDamaged = "%1（已损坏）";
inline constexpr const char* kExportNameEmpty = "武将没有姓名，无法作为文件名导出。";
inline constexpr const char* kExportNameInvalid =
    "武将的姓名含有文件名不能使用的字符（/ \\ : * ? \" < > | 或控制字符），无法导出。";
inline constexpr const char* kExportQuestion = kAddQuestion;  // the same words as Add
inline constexpr const char* kExportGameNameQuestion = "需要保存为日文码文件名吗？";
// The same question for the Traditional-Chinese edition, whose game code is BIG5.
inline constexpr const char* kExportGameNameQuestionTc = "需要保存为BIG5码文件名吗？";
inline constexpr const char* kExportReplaceQuestion =
    "武将文件[%1]已经存在，要用这名武将替换它吗？";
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
// What is wrong with an item picture library (kahou.n13).
inline constexpr const char* kItemPicturesMissing = "物品图片库不存在或不是普通文件";
inline constexpr const char* kItemPicturesFileUnreadable = "无法读取物品图片库";
inline constexpr const char* kItemPicturesTooShort = "物品图片库太短，没有完整的文件头";
inline constexpr const char* kItemPicturesEmpty = "物品图片库中没有图片";
inline constexpr const char* kItemPictureSizesOutside = "物品图片尺寸表超出文件范围";
inline constexpr const char* kItemPictureBankOutside = "物品图片库的图片区超出文件范围";
inline constexpr const char* kItemPictureOffsetsOutside = "物品图片库的图片位置表超出文件范围";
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
// The edit menu's switch for the typed-work question before a grid pick.
inline constexpr const char* kAskBeforePick = "点选武将前询问未保存的输入";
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

// The code tables beside the program: the sentence, the folder, then one line a table file.
inline constexpr const char* kCodeTablesNotLoaded =
    "程序文件夹中的码表文件缺失或不完整，无法转换游戏的文字。";
inline constexpr const char* kCodeTableMissing = "找不到码表文件 ";
inline constexpr const char* kCodeTableUnreadable = "无法读取码表文件 ";
// %1 the file, %2 its bytes, %3 the bytes a complete table has.
inline constexpr const char* kCodeTableShort = "码表文件不完整：%1（%2 / %3 字节）";

// Opening a portrait library: the game's own sentence, then what is wrong with the file.
inline constexpr const char* kPortraitLibraryNotOpened =
    "打开CG文件错误!!请确认你所指向的游戏目录是否正确!!请查看ZAD.INI文件！";
inline constexpr const char* kLibraryMissing = "文件不存在或不是普通文件";
inline constexpr const char* kLibraryTooShort = "文件太短，没有完整的文件头";
inline constexpr const char* kLibraryEmpty = "图片数小于1";
inline constexpr const char* kLibraryOffsetsOutside = "偏移表超出文件范围";
inline constexpr const char* kLibrarySizesOutside = "尺寸表超出文件范围";

// Drawing one picture of a portrait or item picture library.
inline constexpr const char* kPictureNotDrawn = "无法绘制图片";
inline constexpr const char* kPictureIndexOutside = "图片索引超出范围";
inline constexpr const char* kPicturePositionInvalid = "图片位置无效";
inline constexpr const char* kPictureWidthWithoutSide = "图片宽度无效，且之前没有绘制过图片";
inline constexpr const char* kPictureSizeEmpty = "图片尺寸为空";
inline constexpr const char* kItemPictureTooLarge = "图片尺寸无效（宽和高须在0到2048之间）";

// Putting a player's own picture into a portrait library, and taking it back.
inline constexpr const char* kPictureNotReplaced = "无法替换头像库中的图片，头像库没有改变。";
inline constexpr const char* kPictureNotRestored = "无法恢复原图，头像库没有改变。";
inline constexpr const char* kPictureNoTexture = "该图片在文件中没有完整的图像数据";
// %1 the picture's width, %2 its height.
inline constexpr const char* kPictureImageSizeWrong = "图像的尺寸应为 %1×%2";
inline constexpr const char* kPictureBackupMissing = "没有找到备份文件（.bak），原图无从恢复";
inline constexpr const char* kPictureBackupDiffers =
    "备份文件与头像库的结构不同，无法从中恢复该图片";
// The portrait browser's picture actions and the import dialog.
inline constexpr const char* kPictureMenuButton = "图片…";
inline constexpr const char* kReplacePictureAction = "用图片替换…";
inline constexpr const char* kExportPictureAction = "导出图片…";
inline constexpr const char* kRestorePictureAction = "恢复原图";
inline constexpr const char* kReplacePictureTitle = "用图片替换";
inline constexpr const char* kExportPictureTitle = "导出图片";
inline constexpr const char* kImageFilesFilter = "图片 (%1)";
// %1 the picture's index.
inline constexpr const char* kRestorePictureQuestion =
    "图片 %1 将恢复为替换前的原图（大、中、小三种尺寸）。确定吗？";
inline constexpr const char* kImportFrameHint = "拖动或用方向键移动取景框，滚轮或 +/− 缩放。";
inline constexpr const char* kImageUnreadable = "不是可以读取的图像文件（或文件不完整）";
inline constexpr const char* kImageTooLarge = "图像过大：每边最多 16384 像素，解码后最多 256 MB";
inline constexpr const char* kImageCropOutside = "裁剪区域为空或超出图像范围";

// The officer table as a spreadsheet file.
inline constexpr const char* kSheetQuoteOpen = "第 %1 行开始的引号没有结束";
inline constexpr const char* kSheetNotText = "第 %1 行不是 UTF-8 或 GBK 文字：请用 UTF-8 保存表格";
inline constexpr const char* kSheetRefused = "表格没有导入，武将表没有改变。";
inline constexpr const char* kSheetEmpty = "表格是空的：第一行应是各列的标题。";
inline constexpr const char* kSheetCellError = "第 %1 行「%2」：%3";
inline constexpr const char* kSheetMoreErrors = "……另有 %1 处错误";
inline constexpr const char* kSheetUnknownColumn = "没有这一列（标题应与导出的表格相同）";
inline constexpr const char* kSheetColumnTwice = "这一列出现了两次";
inline constexpr const char* kSheetSlotColumnMissing = "缺少这一列：按编号对应武将";
inline constexpr const char* kSheetBadSlot = "编号应是 0 或更大的整数";
inline constexpr const char* kSheetSlotTwice = "这个编号已在前面的行中出现";
inline constexpr const char* kSheetSlotPastEnd = "编号超出武将表：新武将应从编号 %1 起连续排列";
inline constexpr const char* kSheetTooManyOfficers =
    "导入后将有 %1 名武将，超过 %2 名的上限。表格没有导入。";
inline constexpr const char* kSheetOutsideRange = "应是 %1 至 %2 的整数";
inline constexpr const char* kSheetNotANumber = "应是整数";
inline constexpr const char* kSheetNotAnOption = "不是这一项可选的内容（可填写名称或数字）";
inline constexpr const char* kSheetNoPortrait = "没有这个编号的头像";
inline constexpr const char* kSheetDistribution = "应是 -1（不配信）或 1500 至 1599";
inline constexpr const char* kSheetDeathYear = "死亡年（生年＋寿命）超过 9999";
inline constexpr const char* kSheetLineBreak = "这一项只能有一行";
inline constexpr const char* kSheetTextTooLong = "文字太长：需要 %1 字节，最多 %2 字节";
inline constexpr const char* kSheetCharacterDropped = "（删去）";
inline constexpr const char* kSheetSummary = "将修改 %1 名武将，添加 %2 名武将。";
inline constexpr const char* kSheetNewOfficerAsBlank = "：新武将（各项为默认值）";
inline constexpr const char* kSheetGameGets = "游戏中：";
inline constexpr const char* kBatchEditMenu = "批量修改…";
inline constexpr const char* kBatchEditTitle = "批量修改";
inline constexpr const char* kBatchEditNothingSelected =
    "请先在列表中选择要修改的武将（按住 Shift 或 Ctrl 可选择多名）。";
inline constexpr const char* kBatchEditWhichField = "修改所选 %1 名武将的哪一项？";
inline constexpr const char* kBatchEditValue =
    "将所选 %1 名武将的「%2」改为：\n（数值也可写 +5 或 -5，超出范围的取范围的边界）";
inline constexpr const char* kSheetExportMenu = "导出表格…";
inline constexpr const char* kSheetImportMenu = "导入表格…";
inline constexpr const char* kSheetExportTitle = "导出表格";
inline constexpr const char* kSheetImportTitle = "导入表格";
inline constexpr const char* kSheetFilesFilter = "表格文件 (*.csv *.tsv);;所有文件 (*)";
inline constexpr const char* kSheetSuggestedName = "武将表.csv";
inline constexpr const char* kSheetExported = "已将 %1 名武将写入\n%2";
inline constexpr const char* kSheetHowQuestion = "表格中的各行如何导入？";
inline constexpr const char* kSheetMatchBySlot =
    "按编号对应：修改同编号的武将，接续的新编号添加为新武将";
inline constexpr const char* kSheetAppendAll =
    "全部作为新武将，添加在现有武将之后（从另一个游戏或版本带来的武将）";
inline constexpr const char* kSheetNoChanges = "表格与武将表相同，没有需要修改的内容。";
inline constexpr const char* kSheetMoreChanges = "……另有 %1 项修改";
inline constexpr const char* kSheetApplyQuestion = "应用这些修改吗？（可以撤销，保存后才写入文件）";

// The roster table from the windows.
inline constexpr const char* kRosterImportMenu = "导入武将名表…";
inline constexpr const char* kRosterExportMenu = "导出武将名表…";
inline constexpr const char* kRosterImportTitle = "导入武将名表";
inline constexpr const char* kRosterExportTitle = "导出武将名表";
inline constexpr const char* kRosterFilesFilter = "武将名表 (*.tsv *.csv *.txt);;所有文件 (*)";
inline constexpr const char* kRosterSuggestedName = "roster.tsv";
inline constexpr const char* kRosterInstalledAt = "武将名表已安装，立即生效：\n%1";
inline constexpr const char* kRosterExportedTo = "武将名表已写入\n%1";
inline constexpr const char* kRosterStandIns = "名表中 %1 名武将只有编号";

// Exchange files of the other edition.
inline constexpr const char* kExchangeEditionTitle = "其他版本的武将文件";
inline constexpr const char* kExchangeEditionQuestion =
    "无法从文字判断这个武将文件是哪个版本写的。它是：";
inline constexpr const char* kExchangeWrittenBy = "%1写的武将文件";
inline constexpr const char* kExchangeCarried =
    "这个武将文件是%1写的，其中的文字已转换为%2的文字。";
inline constexpr const char* kExchangeEditionUnknown =
    "无法从文字判断这个武将文件是哪个版本写的（可用 --from jp 或 --from tc 指明）";

// The demo game of kestrix-cli: what is refused, and where it went with how to run it.
inline constexpr const char* kDemoFileNotWritten = "无法写入演示文件";
inline constexpr const char* kDemoNotAFolder = "不是文件夹";
inline constexpr const char* kDemoFolderNotDemo =
    "文件夹不是空的，也不是以前生成的演示游戏，不会覆盖";
inline constexpr const char* kDemoOldFileNotRemoved = "无法删除旧的演示文件";
inline constexpr const char* kDemoFolderNotCreated = "无法建立文件夹";
inline constexpr const char* kDemoLinkNotCreated = "无法建立 dosdevices/c: 链接";
inline constexpr const char* kDemoWritten = "演示游戏已写入 ";        // then the folder
inline constexpr const char* kDemoRunWith = "使用方法：WINEPREFIX=";  // then the folder
inline constexpr const char* kDemoRegistryMode =
    "，程序文件夹中的 Zad.ini 设为注册表模式（AUTOREADPATH=1）。";

// kestrix-cli writing a decoded picture as PNG.
inline constexpr const char* kPngTooLarge = "图片太大，无法建立";
inline constexpr const char* kPngNotWritten = "无法写入文件";

// A ZAD.INI lookup whose file cannot be read (the file's name follows).
inline constexpr const char* kIniNotLoaded = "无法加载配置文件！";

// Starting the configuration tool Zad (its path follows).
inline constexpr const char* kZadMissing = "没有找到配置工具 Zad，无法启动：";
inline constexpr const char* kZadNotStarted = "配置工具 Zad 无法启动：";

// ZAD.INI.
inline constexpr const char* kZadIniSavedIn = "已保存到：";
inline constexpr const char* kZadIniSaved = "保存完成!";
inline constexpr const char* kZadIniNotSaved = "ZAD.INI 没有保存！";
inline constexpr const char* kZadIniNotFound =
    "没有找到ZAD.INI 文件，请将此文件放在编辑器同一目录!";
// A portrait library is missing when the officer editor opens: Zad is started instead.
inline constexpr const char* kLibrariesMissingStartingZad = "主头像库没有找到,准备启动配置工具！";

// The tutorial viewer and its guide help.ini.
inline constexpr const char* kHelpIniMalformed = "读取INI文件错误,,请检查设置!";
inline constexpr const char* kHelpIniMissing = "找不到教程文件 help.ini，查找的位置是：";
inline constexpr const char* kHelpIniUnreadable = "无法读取教程文件 help.ini：";
inline constexpr const char* kHelpIniTooLarge = "文件过大，不是教程文件";
inline constexpr const char* kHelpPictureMissing = "找不到图片：";

}  // namespace kestrix::msg
