#pragma once
// Where the game's files are, all in one include: ZAD.INI, the registry (user.reg of the Wine
// prefix off Windows), My Documents, program path strings and their native paths, the paths of an
// edition and the library check. Include the single header when only one topic is needed.

#include "core/config/documents_folder.h"
#include "core/config/ini.h"
#include "core/config/library_check.h"
#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/config/program_folder.h"
#include "core/config/registry.h"
#include "core/text/text.h"
