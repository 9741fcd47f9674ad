/*
 * Finds, deletes and joins the part files of the older annual return in the temporary folder.
 * joinReturnParts walks the caller's order and skips absent parts. It merges each later part onto
 * the first one read, then writes the result once at the end.
 */
#include "reports/forms_pre2009/return_parts.h"

#include <filesystem>
#include <memory>

#include "dictionary/globals/glo.h"
#include "reports/engine/pdf_manager_class.h"

namespace tq::forms_pre2009 {

namespace fs = std::filesystem;

namespace {
fs::path partPath(const std::string& name) { return fs::path(GLO::TEMPFOLDER.clip()) / name; }
}  // namespace

const std::vector<std::string>& returnParts() {
  static const std::vector<std::string> parts = {"363a_1.pdf",       "363a_2.pdf",        "363a_3.pdf",
                                                 "363a_4.pdf",       "363a_dircont.pdf",  "363a_seccont.pdf",
                                                 "363a_othdshps.pdf", "363a_issshares.pdf", "363a_ppmembers.pdf"};
  return parts;
}

void deleteReturnParts() {
  std::error_code ec;
  // The error_code overload keeps an already absent part from throwing, so every other part is
  // still removed.
  for (const std::string& p : returnParts()) fs::remove(partPath(p), ec);
}

int joinReturnParts(const std::vector<std::string>& order, const std::string& output) {
  std::unique_ptr<PDFManagerClass> joined;
  int count = 0;
  for (const std::string& name : order) {
    const std::string file = partPath(name).string();
    if (!fs::exists(file)) continue;
    auto part = std::make_unique<PDFManagerClass>();
    // One unreadable part gives -1 before anything is written.
    if (part->INIT(file) != 0 || part->READDOCUMENT(file) != 0) return -1;
    if (!joined) {
      joined = std::move(part);
    } else if (joined->MERGE(*part, -1, 1, -1) != 0) {
      return -1;
    }
    ++count;
  }
  // No listed part existed, so no output file is made.
  if (!joined) return 0;
  if (joined->WRITEDOCUMENT(output, -1) != 0) {
    std::error_code ec;
    fs::remove(output, ec);
    return -1;
  }
  return count;
}

}  // namespace tq::forms_pre2009
