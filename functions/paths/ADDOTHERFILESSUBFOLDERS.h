#pragma once
// ADDOTHERFILESSUBFOLDERS: lists a company's other-files folder, depth first:
// each sub-folder becomes a FOLDERQ entry one level deeper, each file a row of
// the calling thread's DOCFILES (which the caller keeps open).
#include <cstdint>
#include <string_view>

namespace tq {

void ADDOTHERFILESSUBFOLDERS(std::string_view startFolder, int32_t treeLevel);

}  // namespace tq
