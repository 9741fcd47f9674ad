/*
 * Lists a folder depth first, recursing into each sub-folder after adding its FOLDERQ entry. Each
 * regular file becomes a DOCFILES row with its name, suffix, rounded size and date.
 */
#include "functions/paths/ADDOTHERFILESSUBFOLDERS.h"

#include <filesystem>
#include <vector>

#include "dictionary/queues/folder_q.h"
#include "dictionary/tables/events/docfiles.h"
#include "functions/paths/file_dates.h"
#include "runtime/core/text.h"

namespace tq {

void ADDOTHERFILESSUBFOLDERS(std::string_view startFolder, int32_t treeLevel) {
  std::string start = rt::clip(startFolder);
  if (start.empty()) return;
  // This level's own listing, taken whole before recursing.
  std::vector<std::filesystem::directory_entry> listing;
  std::error_code ec;
  // An error opening or advancing the listing ends it quietly, so an unreadable folder adds
  // nothing.
  for (std::filesystem::directory_iterator it(start, ec), end; !ec && it != end; it.increment(ec))
    listing.push_back(*it);
  for (auto& entry : listing) {
    std::string name = entry.path().filename().string();
    if (name == "." || name == "..") continue;
    std::string path = start + "/" + name;
    std::error_code typeError;
    if (entry.is_directory(typeError)) {
      FOLDERQ.clear();
      FOLDERQ.DISPLAYNAME = name;
      FOLDERQ.ICON = 1;
      FOLDERQ.TREELEVEL = treeLevel + 1;
      FOLDERQ.PATH = path;
      // The sort key is the upper-cased path, so folders sort regardless of case.
      FOLDERQ.SORTFIELD = rt::upper(path);
      FOLDERQ.add();
      // Recursion follows the folder's own entry, so its contents come after it.
      ADDOTHERFILESSUBFOLDERS(path, treeLevel + 1);
    } else if (entry.is_regular_file(typeError)) {
      DOCFILES.clear();
      DF.DOCNAME = rt::cut(path, 200);
      DF.DISPLAYNAME = rt::cut(name, 200);
      std::string docName = DF.DOCNAME.clip();
      auto dot = docName.rfind('.');
      // The suffix is the text after the last dot, in upper case; for example, "report.final.pdf"
      // gives "PDF".
      DF.SUFFIX = dot == std::string::npos ? std::string() : rt::upper(docName.substr(dot + 1));
      auto bytes = entry.file_size(typeError);
      // The size is rounded to the nearest kilobyte, so 1536 bytes give 2 and 500 bytes give 0.
      DF.DOCSIZE = static_cast<int32_t>((bytes + 512) / 1024);
      DF.DOCDATE = fileDate(path);
      DF.DOCTIME = fileTime(path);
      DOCFILES.add();
    }
  }
}

}  // namespace tq
