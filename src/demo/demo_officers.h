#pragma once
// The demo game's edit files: a handful of officers (edit-data file and exchange files) and a few
// items, with texts in the edition's encoding.

#include <filesystem>
#include "core/config/edition.h"
#include "core/io/problem.h"

namespace kestrix::demo {

// EDATA000.13q with five officers (related officers, a distributed officer, a biography of full
// lines), and one .13B and one .13P in `bushouFolder`.
Outcome<> WriteDemoOfficers(const std::filesystem::path& editData,
                            const std::filesystem::path& bushouFolder, Edition edition);

// KDATA000.13T with a few items.
Outcome<> WriteDemoItems(const std::filesystem::path& itemFile, Edition edition);

}  // namespace kestrix::demo
