/*
 * Builds, finds and writes the ZAD.INI configuration file. ZadIniText lays out its lines, and
 * FindZadIni matches the name in any letter case. ZadIniFoldersOf tests the program folder for
 * writing once. ZadIniToRead and the folders overload of SaveZadIni then pick the same folder from
 * that result: the program folder when it holds the file or can take a new one, else the user
 * config folder.
 */
#include "core/settool/zad_ini.h"

#include <cctype>
#include <fstream>
#include <system_error>

#include "core/config/program_folder.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/text/text.h"

namespace kestrix {

namespace fs = std::filesystem;

// Only the path values are trimmed. Both BW lines repeat the game paths, and the comment lines are
// converted to code page 936 while the keys stay ASCII.
std::string ZadIniText(const ZadIniValues& v) {
    // The comment lines are the file's own Chinese text, in code page 936 like the values.
    const std::string lines[] = {
        "[Nobunaga13]",
        Utf8ToCp936(";1为自动读取注册表"),
        "",
        v.autoReadPath ? "AUTOREADPATH=1" : "AUTOREADPATH=0",
        Utf8ToCp936(";当AUTOREADPATH=0 时下面设置有效"),
        Utf8ToCp936(";新武将数据库"),
        "WJDAT=" + TrimSpaces(v.wjdat),
        "WJDAT_TC=" + TrimSpaces(v.wjdatTc),
        Utf8ToCp936(";注：目标最后面，一定要加 \\"),
        Utf8ToCp936(";例   GAMEPATH=e:\\Nobunaga13\\"),
        Utf8ToCp936(";主头像库路径"),
        "GAMEPATH=" + TrimSpaces(v.gamePath),
        "GAMEPATH_TC=" + TrimSpaces(v.gamePathTc),
        Utf8ToCp936(";扩屏头像库路径"),
        "EDITKAOPATH=" + TrimSpaces(v.editKaoPath),
        "EDITKAOPATH_TC=" + TrimSpaces(v.editKaoPathTc),
        Utf8ToCp936(";物品库路径"),
        "BW=" + TrimSpaces(v.gamePath),
        "BW_TC=" + TrimSpaces(v.gamePathTc),
    };
    std::string text;
    // Every line, the last one included, ends with CR LF.
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::optional<fs::path> FindZadIni(const fs::path& folder) {
    // With the error_code forms, a missing or unreadable folder does not throw. The loop sees no
    // entries and the answer is nullopt.
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Only a regular file counts. When several spellings exist, the first in directory order
        // wins.
        if (name == "zad.ini" && entry.is_regular_file(ec))
            return entry.path();
    }
    return std::nullopt;
}

namespace {

// Whether a new file can be made in the folder: tried, not guessed from permission bits, so that a
// read-only mount or an access list answers too.
bool CanWriteInto(const fs::path& folder) {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec))
        return false;
    const fs::path probe = folder / ".kestrix-write-probe";
    const bool made = std::ofstream(probe, std::ios::binary).good();
    // The probe is removed whether or not it was made, and a failed removal does not change the
    // answer.
    fs::remove(probe, ec);
    return made;
}

}  // namespace

ZadIniFolders ZadIniFoldersOf(const fs::path& programFolder) {
    return {programFolder, UserConfigFolder(), CanWriteInto(programFolder)};
}

fs::path ZadIniToRead(const ZadIniFolders& folders) {
    if (auto found = FindZadIni(folders.program))
        return *found;
    if (!folders.user.empty()) {
        if (auto found = FindZadIni(folders.user))
            return *found;
        // A user path without a file is named only when the program folder cannot take a new file.
        // This matches where saving would write.
        if (!folders.programWritable)
            return folders.user / "Zad.ini";
    }
    return folders.program / "Zad.ini";
}

Outcome<fs::path> SaveZadIni(const ZadIniFolders& folders, const ZadIniValues& values) {
    fs::path folder = folders.program;
    // An existing file in the program folder is always the one overwritten, even when the folder
    // is not writable.
    if (!FindZadIni(folders.program) && !folders.user.empty() && !folders.programWritable) {
        folder = folders.user;
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec)
            return FileProblem(msg::kFolderMissing, folder, ec);
    }
    // The target is found with the same rule the folder overload uses, so the answer is the name
    // actually written: the existing spelling, else ZAD.INI.
    const fs::path target = FindZadIni(folder).value_or(folder / "ZAD.INI");
    if (Outcome<> saved = SaveZadIni(folder, values); !saved)
        return saved.problem();
    return target;
}

Outcome<> SaveZadIni(const fs::path& folder, const ZadIniValues& values) {
    const fs::path target = FindZadIni(folder).value_or(folder / "ZAD.INI");
    const std::string text = ZadIniText(values);
    return SaveReplacing(target, Bytes(text.begin(), text.end()));
}

}  // namespace kestrix
