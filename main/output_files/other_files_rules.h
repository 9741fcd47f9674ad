#pragma once
// A company's other files: the folders named after its registration number
// and client reference under the data folder's "otherfiles" (names made safe,
// "." and ".." refused), its own chosen folder, the PDF copies in "pdfdocs",
// walked without following links into a folder tree and a file list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::output_files {

struct FolderRow {
  std::string display;
  int level = 0;
  std::string path;  // "ALL" for all files; blank for a row without a folder
};

struct FileRow {
  std::string display, suffix, path, folder;
  int32_t sizeKb = 0, date = 0, time = 0;
};

struct OtherFiles {
  std::vector<FolderRow> folders;
  std::vector<FileRow> files;
};

// The folder name made of a registration number or client reference:
// reserved and non-printing characters become "_"; blank when nothing is
// left or the name is "." or "..".
std::string safeFolderName(std::string_view text);

// Creates "otherfiles" and the two named folders that apply (errors ignored).
void createCompanyFolders(const std::string& dataFolder, std::string_view regNo, std::string_view clientRef);

// The tree and the files, as at this moment.
OtherFiles buildOtherFiles(const std::string& dataFolder, std::string_view regNo, std::string_view clientRef,
                           std::string_view userFolder);

// The files listed under tree row `row`: all for the first row, else those
// directly in its folder.
std::vector<const FileRow*> filesOf(const OtherFiles& o, size_t row);

// Kilobytes rounded to whole: 1535 bytes are 1, 1536 are 2.
int32_t kilobytes(std::uintmax_t bytes);

}  // namespace tq::output_files
