#pragma once
// What Zad's "读取配置文件" reads: the six paths of both editions, from the install keys and My
// Documents (AUTOREADPATH=1) or from ZAD.INI's own lines (AUTOREADPATH=0), with the pieces LoadPath
// reads one edition's paths with.

#include <string>
#include <string_view>
#include <vector>

#include "core/config/load_path.h"
#include "core/config/path_reading.h"
#include "core/settool/zad_ini.h"

namespace kestrix {

struct ZadPathReading {
    PathSource source = PathSource::None;  // None: AUTOREADPATH is another number; nothing read
    ZadIniValues values;                   // the paths read, trimmed; empty when nothing was read
    std::vector<std::string> warnings;     // one per failed lookup in the file, in order
};

// Reads the paths from `iniFile` (a program path string), the registry and My Documents.
ZadPathReading ReadZadPaths(std::string_view iniFile, const PathEnvironment& environment = {});

}  // namespace kestrix
