// EXPORTDATA: the maintainer's catalogue written as one export table. The rows
// go to a work file beside the export's name, which replaces the export only
// once every row was written, so a failed export never leaves a partial
// catalogue under the name that is published.
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_standard_export.h"
#include "forms/forms_merge.h"
#include "runtime/core/date.h"
#include "runtime/core/guid.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"

namespace tq::forms {

namespace {

// The export's path as the export table names it, as found on disk (names
// are matched without case).
std::string exportPath() {
  std::string path = FORMS_STANDARD_EXPORT_DECL().currentFileName();
  for (char& c : path)
    if (c == '\\') c = '/';
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) path = rt::joinPath(rt::currentFolder(), path);
  const std::string folder = path.substr(0, path.find_last_of('/'));
  const std::string name = path.substr(path.find_last_of('/') + 1);
  if (auto found = rt::findFileNoCase(folder, name)) return rt::joinPath(folder, *found);
  return path;
}

// A new name beside `target` for the file being written.
std::string workPath(const std::string& target) {
  std::string id;
  for (char c : rt::createGuid())
    if (std::isxdigit(static_cast<unsigned char>(c))) id += c;
  return target.substr(0, target.find_last_of('/') + 1) + "~" + id + ".tps";
}

void exportFailed(const std::string& target, const std::string& why) {
  rt::message("The forms database could not be written to \"" + target + "\": " + why +
                  "||The export has not been made.",
              "Export Data", rt::Icon::Exclamation, rt::BUTTON_OK);
}

// The export table over the work file. It takes the callback that watches the
// thread's export table, so whatever watches the export sees these writes too.
class WorkExport {
 public:
  explicit WorkExport(const std::string& path) : decl_(FORMS_STANDARD_EXPORT_DECL()), table_(declFor(path)) {
    table_.setCallback(FORMS_STANDARD_EXPORT.callback());
  }
  ~WorkExport() {
    table_.close();
    if (!kept_) {
      std::error_code ec;
      std::filesystem::remove(path_, ec);
    }
  }
  WorkExport(const WorkExport&) = delete;
  WorkExport& operator=(const WorkExport&) = delete;

  tq::TableOf<FORMS_STANDARD_EXPORT_RECORD>& table() { return table_; }
  // Closes the work file and renames it over `target`; false (the work file
  // removed) when that fails.
  bool replace(const std::string& target, std::string& why) {
    table_.close();
    std::error_code ec;
    std::filesystem::rename(path_, target, ec);
    if (ec) {
      why = ec.message() + ".";
      return false;
    }
    kept_ = true;
    return true;
  }

 private:
  const rt::TableDecl& declFor(const std::string& path) {
    path_ = path;
    decl_.fileNameOf = nullptr;
    decl_.fileName = path;
    return decl_;
  }

  std::string path_;
  rt::TableDecl decl_;
  tq::TableOf<FORMS_STANDARD_EXPORT_RECORD> table_;
  bool kept_ = false;
};

// Fills the cleared row of identifier `id`: the form, or a deletion marker
// when there is none. False when the form could not be read.
bool fillRow(int32_t id, int32_t today, FORMS_STANDARD_EXPORT_RECORD& row) {
  FORMS_STANDARD.clear();
  FOR.ID = id;
  const int rc = FORMS_STANDARD.get(FOR.IDKEY);
  if (rc != rt::kNoError && rc != rt::kRecordNotFound) return false;
  row.ID = id;
  if (rc == rt::kRecordNotFound) {
    row.DESCRIPTION = kDeletedMarker;
    row.DATE = today;
    return true;
  }
  row.TYPE = FOR.TYPE;
  row.CATEGORY = FOR.CATEGORY;
  row.DESCRIPTION = FOR.DESCRIPTION;
  row.FORMNUMBER = FOR.FORMNUMBER;
  row.URL = FOR.URL;
  row.LOCALFILENAME = FOR.LOCALFILENAME;
  row.DATE = FOR.DATE;
  return true;
}

}  // namespace

void EXPORTDATA() {
  const std::string target = exportPath();
  rt::TableUse standard(FORMS_STANDARD);
  int32_t highest = 0;
  FORMS_STANDARD.clear();
  int rc = FORMS_STANDARD.setEnd(FOR.IDKEY);
  if (rc == rt::kNoError && (rc = FORMS_STANDARD.previous()) == rt::kNoError) highest = FOR.ID;
  if (rc != rt::kNoError && rc != rt::kRecordNotAvailable)
    return exportFailed(target, "the catalogue could not be read (" + FORMS_STANDARD.errorText() + ").");

  WorkExport work(workPath(target));
  auto& out = work.table();
  if (out.create() != rt::kNoError || out.open(rt::AccessMode::ReadWriteExclusive) != rt::kNoError)
    return exportFailed(target, out.errorText() + ".");
  rt::message(std::to_string(highest), "", rt::Icon::None, rt::BUTTON_OK);
  out.stream();
  const int32_t today = rt::today();
  for (int32_t id = 1; id <= highest; ++id) {
    out.clear();
    if (!fillRow(id, today, out.record))
      return exportFailed(target, "the form " + std::to_string(id) + " could not be read (" +
                                      FORMS_STANDARD.errorText() + ").");
    if (out.add() != rt::kNoError)
      return exportFailed(target, "the form " + std::to_string(id) + " could not be added (" + out.errorText() + ").");
  }
  out.flush();
  if (out.errorCode() != rt::kNoError) return exportFailed(target, out.errorText() + ".");
  std::string why;
  if (!work.replace(target, why)) return exportFailed(target, why);
}

}  // namespace tq::forms
