/*
 * Builds a company's "other files" view. The result is a folder tree whose first row stands for
 * all files, followed by rows for the registration-number folder, the client-reference folder and
 * the optional user folder, each walked recursively, plus the two PDF copies as extra files. The
 * registration-number and client-reference folders sit under <dataFolder>/otherfiles with names
 * made by safeFolderName. filesOf picks the files for one tree row by comparing normalised folder
 * paths without regard to case. Listing errors are swallowed, so an unreadable folder simply adds
 * no rows.
 */
#include "functions/paths/company_pdf_copies.h"
#include "main/output_files/other_files_rules.h"

#include <algorithm>
#include <filesystem>

#include "functions/paths/URLENCODE.h"
#include "functions/paths/file_dates.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq::output_files {

namespace fs = std::filesystem;

namespace {

// Subfolders depth first (by upper-cased path) and files of `folder`; links
// are neither followed nor listed.
void walk(const std::string& folder, int level, OtherFiles& o) {
  std::vector<fs::directory_entry> listing;
  std::error_code ec;
  // The whole listing is gathered first; at the first iteration error, reading stops and the
  // entries read so far are kept.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) listing.push_back(*it);
  std::vector<std::string> subfolders;
  for (const fs::directory_entry& e : listing) {
    std::error_code te;
    fs::file_status st = e.symlink_status(te);
    // symlink_status reports a link as a link, so links are skipped rather than followed; entries
    // whose status cannot be read are skipped too.
    if (te || fs::is_symlink(st)) continue;
    const std::string path = e.path().string();
    if (fs::is_directory(st)) {
      subfolders.push_back(path);
    } else if (fs::is_regular_file(st)) {
      FileRow f;
      f.display = e.path().filename().string();
      std::string ext = e.path().extension().string();
      // The suffix is the extension without its dot, upper-cased: "notes.pdf" gives "PDF", and a
      // name without an extension gives "".
      f.suffix = ext.empty() ? std::string() : rt::upper(ext.substr(1));
      f.path = path;
      f.folder = folder;
      f.sizeKb = kilobytes(e.file_size(te));
      f.date = fileDate(path);
      f.time = fileTime(path);
      o.files.push_back(std::move(f));
    }
  }
  // Folders are ordered by upper-cased full path, so case does not affect their order; files are
  // not sorted here.
  std::sort(subfolders.begin(), subfolders.end(),
            [](const std::string& a, const std::string& b) { return rt::upper(a) < rt::upper(b); });
  // Each folder row is added just before its own subfolders are walked, so descendants follow
  // their parent at level + 1.
  for (const std::string& sub : subfolders) {
    o.folders.push_back({fs::path(sub).filename().string(), level + 1, sub});
    walk(sub, level + 1, o);
  }
}

void folderRow(OtherFiles& o, const std::string& path, const char* withFolder, const char* without) {
  // A missing folder becomes a placeholder row with a blank path, which filesOf matches to no
  // file.
  if (path.empty()) {
    o.folders.push_back({without, 1, ""});
    return;
  }
  o.folders.push_back({withFolder, 1, path});
  walk(path, 1, o);
}

void pdfCopy(OtherFiles& o, const std::string& path, const char* display) {
  std::error_code ec;
  // A missing path, a link or a non-regular file adds no row.
  if (path.empty() || !fs::is_regular_file(fs::symlink_status(path, ec))) return;
  // The folder is the PDF's parent directory, so the copy also appears under any tree row whose
  // path equals that directory.
  FileRow f{display, "PDF", path, fs::path(path).parent_path().string()};
  f.sizeKb = kilobytes(fs::file_size(path, ec));
  f.date = fileDate(path);
  f.time = fileTime(path);
  o.files.push_back(std::move(f));
}

std::string namedFolder(const std::string& dataFolder, std::string_view text) {
  std::string name = safeFolderName(text);
  return name.empty() ? std::string() : rt::joinPath(rt::joinPath(dataFolder, "otherfiles"), name);
}

}  // namespace

std::string safeFolderName(std::string_view text) {
  // "." and ".." are refused so a name cannot resolve to "otherfiles" itself or to its parent.
  std::string name = URLENCODE(rt::clip(text), 1);
  if (name == "." || name == "..") return {};
  return name;
}

// Adding 512 before dividing rounds half up: 511 bytes give 0 KB and 512 give 1.
int32_t kilobytes(std::uintmax_t bytes) { return static_cast<int32_t>((bytes + 512) / 1024); }

void createCompanyFolders(const std::string& dataFolder, std::string_view regNo, std::string_view clientRef) {
  std::error_code ec;
  // Blank or refused names are skipped. create_directories also makes "otherfiles" itself, and
  // errors are ignored.
  for (std::string_view text : {clientRef, regNo}) {
    std::string folder = namedFolder(dataFolder, text);
    if (!folder.empty()) fs::create_directories(folder, ec);
  }
}

OtherFiles buildOtherFiles(const std::string& dataFolder, std::string_view regNo, std::string_view clientRef,
                           std::string_view userFolder) {
  OtherFiles o;
  // The "ALL" path is what makes filesOf return every file for row 0.
  o.folders.push_back({"All files for this company", 0, "ALL"});
  folderRow(o, namedFolder(dataFolder, regNo), "Company Reg No. folder", "* No Company Reg Number *");
  folderRow(o, namedFolder(dataFolder, clientRef), "Client Reference folder", "* No Client Reference *");
  std::string user = rt::clip(userFolder);
  // The user folder is used as given, after clipping, without safeFolderName, and gets a row only
  // when set.
  if (!user.empty()) {
    o.folders.push_back({"User-defined Client folder", 1, user});
    walk(user, 1, o);
  }
  // The PDFs are added after all walks and get no tree row of their own.
  pdfCopy(o, companyPdfCopy(dataFolder, regNo, CompanyPdf::MemorandumAndArticles),
          "+ Memorandum & Articles of Association (PDF copy)");
  pdfCopy(o, companyPdfCopy(dataFolder, regNo, CompanyPdf::CertificateOfIncorporation),
          "+ Certificate of Incorporation (PDF copy)");
  return o;
}

std::vector<const FileRow*> filesOf(const OtherFiles& o, size_t row) {
  std::vector<const FileRow*> out;
  // A row beyond the tree returns no files.
  if (row >= o.folders.size()) return out;
  const FolderRow& f = o.folders[row];
  for (const FileRow& file : o.files) {
    // Only files directly in the row's folder match; files in its subfolders appear under their
    // own rows.
    if (f.path == "ALL")
      out.push_back(&file);
    else if (!f.path.empty() && rt::equalNoCase(fs::path(file.folder).lexically_normal().string(),
                                                fs::path(f.path).lexically_normal().string()))
      out.push_back(&file);
  }
  return out;
}

}  // namespace tq::output_files
