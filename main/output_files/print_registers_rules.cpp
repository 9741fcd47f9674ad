/*
 * Supplies the screen-free rules of the registers printing window. A company's type text gives a
 * kind, and that kind decides which section choosers are cleared and which message is shown. Each
 * section's dates-criteria line is built from the shared FROM_DATE, TO_DATE, FLAG and M_FLAG
 * globals. The five print options are read from and written to one ini section, and part PDFs are
 * merged into a single target file. Choosers and status texts are globals reached through fixed
 * twelve-entry pointer tables, so section numbers run from 1 to 12.
 */
#include "main/output_files/print_registers_rules.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/ini.h"
#include "runtime/core/text.h"
#include "runtime/pdf/pdf_document.h"

namespace tq::output_files {

namespace {

constexpr const char* kSection = "Print Registers";
constexpr const char* kIni = "tessalon.ini";

std::string registersDate(int32_t date) { return rt::format(int64_t(date), "@d06"); }

}  // namespace

CompanyKind companyKind(std::string_view typeCompany) {
  // The type text is clipped before the tests, so trailing blanks do not matter. "LLP" must match
  // exactly. Any text containing "Guarantee" or "without" counts as without shares, and every
  // other text, blank included, falls to WithShares.
  std::string type = rt::clip(typeCompany);
  if (type == "LLP") return CompanyKind::Llp;
  if (type.find("Guarantee") != std::string::npos || type.find("without") != std::string::npos)
    return CompanyKind::WithoutShares;
  return CompanyKind::WithShares;
}

std::vector<int> sectionsNotApplicable(CompanyKind kind) {
  switch (kind) {
    // The two restricted kinds share sections 2, 5, 6 and 9. An LLP also loses 3 and 4.
    case CompanyKind::Llp: return {2, 3, 4, 5, 6, 9};
    case CompanyKind::WithoutShares: return {2, 5, 6, 9};
    case CompanyKind::WithShares: return {};
  }
  return {};
}

std::string kindMessage(CompanyKind kind) {
  switch (kind) {
    case CompanyKind::Llp: return "LLP - certain reports not applicable";
    case CompanyKind::WithoutShares: return "Company without shares - certain reports not applicable";
    case CompanyKind::WithShares: return {};
  }
  return {};
}

void applyKindRules(CompanyKind kind) {
  // This only clears choosers and never sets one, so the sections a kind allows keep whatever
  // value they already had.
  for (int n : sectionsNotApplicable(kind)) sectionChooser(n) = 0;
}

uint8_t& sectionChooser(int section) {
  uint8_t* choosers[] = {&REGISTER_PRINT_1, &REGISTER_PRINT_2, &REGISTER_PRINT_3,  &REGISTER_PRINT_4,
                         &REGISTER_PRINT_5, &REGISTER_PRINT_6, &REGISTER_PRINT_7,  &REGISTER_PRINT_8,
                         &REGISTER_PRINT_9, &REGISTER_PRINT_10, &REGISTER_PRINT_11, &REGISTER_PRINT_12};
  // Section n maps to index n - 1, so section 12 gives REGISTER_PRINT_12. The section must lie
  // between 1 and 12.
  return *choosers[section - 1];
}

std::string criteriaText(int section) {
  // Both dates are formatted even for sections that use neither. Sections 1, 2 and any number
  // outside the cases below fall to the default text.
  const std::string from = registersDate(FROM_DATE), to = registersDate(TO_DATE);
  switch (section) {
    case 3:
    case 4:
      return FLAG == 1 ? "Regardless of dates (Include all directors ticked)"
                       : "Holding office at any time from " + from + " to " + to;
    case 5: return "Interests as at " + to;
    case 6:
    case 7:
    case 8:
      // For sections 6 to 8 the members switch M_FLAG replaces the dates. Sections 3 and 4 follow
      // the directors switch FLAG instead, and section 5 ignores both switches.
      if (M_FLAG == 1) return "Regardless of dates (Include all members ticked)";
      if (section == 6) return "Between " + from + " and " + to;
      if (section == 7) return "Balances at " + to + " and not left as at " + to;
      return "A member at any time from " + from + " to " + to;
    case 9:
    case 12: return "Between " + from + " and " + to;
    case 10: return "Started after " + from + " and not discharged at " + to;
    case 11: return "Started after " + from + " and not repaid at " + to;
    default: return "Regardless of dates";
  }
}

void loadPrintOptions() {
  // An absent entry reads as 1, and the number is narrowed to uint8_t.
  auto read = [](const char* entry) { return static_cast<uint8_t>(rt::getIniNumber(kSection, entry, 1, kIni)); };
  PRINT_COVERPAGE = read("Coverpage");
  PRINT_CONTENTS = read("Contents");
  PRINT_DIVIDERS = read("Dividers");
  // The entry names are crossed: "Pageprefix" holds PRINT_PAGENUMBERS and "Pagenumbers" holds
  // PRINT_SUFFIX. savePrintOptions uses the same pairing, so reading and writing agree.
  PRINT_PAGENUMBERS = read("Pageprefix");
  PRINT_SUFFIX = read("Pagenumbers");
}

void savePrintOptions() {
  rt::putIni(kSection, "Coverpage", PRINT_COVERPAGE, kIni);
  rt::putIni(kSection, "Contents", PRINT_CONTENTS, kIni);
  rt::putIni(kSection, "Dividers", PRINT_DIVIDERS, kIni);
  rt::putIni(kSection, "Pageprefix", PRINT_PAGENUMBERS, kIni);
  rt::putIni(kSection, "Pagenumbers", PRINT_SUFFIX, kIni);
}

void blankStatusTexts() {
  rt::Text<40>* texts[] = {&PRINT_MESSAGE_1, &PRINT_MESSAGE_2, &PRINT_MESSAGE_3,  &PRINT_MESSAGE_4,
                           &PRINT_MESSAGE_5, &PRINT_MESSAGE_6, &PRINT_MESSAGE_7,  &PRINT_MESSAGE_8,
                           &PRINT_MESSAGE_9, &PRINT_MESSAGE_10, &PRINT_MESSAGE_11, &PRINT_MESSAGE_12};
  for (auto* t : texts) *t = "";
}

bool joinRegisterParts(const std::vector<std::string>& parts, const std::string& target, std::string& error) {
  namespace fs = std::filesystem;
  // An empty list is rejected before any file is opened, so no target or work file is created.
  if (parts.empty()) {
    error = "There are no parts to join.";
    return false;
  }
  rt::pdf::Document joined;
  // The first part becomes the base document, and every later part is inserted whole, from page 1
  // to its page count, in list order.
  if (!joined.read(parts.front())) {
    error = parts.front() + ": " + joined.lastError();
    return false;
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    rt::pdf::Document part;
    if (!part.read(parts[i]) || !joined.insertPages(part, -1, 1, part.pageCount())) {
      // If the part opened, the failure was the insert, so the joined document's error is used;
      // otherwise the part's own read error is used. Either way the message is prefixed with that
      // part's path.
      error = parts[i] + ": " + (part.isOpen() ? joined.lastError() : part.lastError());
      return false;
    }
  }
  // Title and Subject both take the e-mail subject, Author and Creator take the product name, and
  // Keywords is set empty.
  const std::string subject = PDF_EMAILSUBJECT.clip(), author = GLO::PRODUCTNAME.clip();
  joined.setInfo("Title", subject);
  joined.setInfo("Subject", subject);
  joined.setInfo("Author", author);
  joined.setInfo("Creator", author);
  joined.setInfo("Keywords", "");
  std::error_code ec;
  // A failure to create the directory is not reported here; it shows up as the write failure
  // below.
  fs::create_directories(fs::path(target).parent_path(), ec);
  // Writing to the target name plus ".part" leaves any existing target untouched until the rename.
  // For example, out.pdf is first written as out.pdf.part.
  const std::string work = target + ".part";
  if (!joined.write(work)) {
    error = target + ": " + joined.lastError();
    fs::remove(work, ec);
    return false;
  }
  fs::rename(work, target, ec);
  // The message is taken from ec before remove reuses the same error_code, which would otherwise
  // overwrite it.
  if (ec) {
    error = target + ": " + ec.message();
    fs::remove(work, ec);
    return false;
  }
  return true;
}

}  // namespace tq::output_files
