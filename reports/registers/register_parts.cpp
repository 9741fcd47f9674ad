/*
 * Holds the fixed table of the 27 register parts and the small helpers that turn a part into what
 * the run needs. These helpers give its description (taken from the contents page's entries), its
 * path under the temporary folder's Reports folder, its page-number prefix and its section's print
 * switch. existingPartFiles walks the same table, so the order in which files are joined is the
 * table's order. The run code picks section 7 by order number 16, so order numbers, sections and
 * file names must stay in step with the parts that use them.
 */
#include "reports/registers/register_parts.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_print.h"
#include "functions/paths/part_file.h"
#include "reports/registers/register_pages.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq::registers {

// A function-local static, built on first call and returned by reference, so every caller shares
// one table; each part's order is its position plus one.
const std::array<RegisterPart, 27>& registerParts() {
  static const std::array<RegisterPart, 27> parts{{
      {1, "PRINT_REGISTER_COVER", "Print_register_cover.pdf", 0, false},
      {2, "PRINT_REGISTER_CONTENTS", "Print_register_contents.pdf", 0, false},
      {3, "PRINT_REGISTER_DIVIDER_1", "Print_register_divider_1.pdf", 1, true},
      {4, "PRINT_COMPANY_INFO", "Print_company_info.pdf", 1, false},
      {5, "PRINT_REGISTER_DIVIDER_2", "Print_register_divider_2.pdf", 2, true},
      {6, "PRINT_SHARE_TYPES", "Print_share_types.pdf", 2, false},
      {7, "PRINT_REGISTER_DIVIDER_3", "Print_register_divider_3.pdf", 3, true},
      {8, "PRINT_DIRECTOR_CHANGES", "Print_director_changes.pdf", 3, false},
      {9, "PRINT_REGISTER_DIVIDER_4", "Print_register_divider_4.pdf", 4, true},
      {10, "PRINTREGDIRECTORS", "Print_register_directors.pdf", 4, false},
      {11, "PRINT_REGISTER_DIVIDER_5", "Print_register_divider_5.pdf", 5, true},
      {12, "PRINT_DIR_INT_BALS", "Print_dir_int_bals.pdf", 5, false},
      {13, "PRINT_REGISTER_DIVIDER_6", "Print_register_divider_6.pdf", 6, true},
      {14, "PRINT_LIST_ALLOTMNTS", "Print_list_allotments.pdf", 6, false},
      {15, "PRINT_REGISTER_DIVIDER_7", "Print_register_divider_7.pdf", 7, true},
      {16, "PRINT_SHAREHOLDER_BALANCES", "Print_shareholder_balances.pdf", 7, false},
      {17, "PRINT_REGISTER_DIVIDER_8", "Print_register_divider_8.pdf", 8, true},
      {18, "PRINT_REG_MEMBERS", "Print_reg_members.pdf", 8, false},
      {19, "PRINT_REGISTER_DIVIDER_9", "Print_register_divider_9.pdf", 9, true},
      {20, "PRINT_DIVI_HISTORY_COMPANY_2", "Print_divi_history_company_2.pdf", 9, false},
      {21, "PRINT_REGISTER_DIVIDER_10", "Print_register_divider_10.pdf", 10, true},
      {22, "PRINT_REG_MORTG", "Print_reg_mortg.pdf", 10, false},
      {23, "PRINT_REGISTER_DIVIDER_11", "Print_register_divider_11.pdf", 11, true},
      {24, "PRINT_REG_DEB", "Print_reg_deb.pdf", 11, false},
      {25, "PRINT_REGISTER_DIVIDER_12", "Print_register_divider_12.pdf", 12, true},
      {26, "PRINT_REGISTER_D_12_NOENTRIES", "Print_register_divider_12_noentries.pdf", 12, true},
      {27, "PRINT_REGISTER_MINUTES", "Print_register_minutes.pdf", 12, false},
  }};
  return parts;
}

// The match is case-sensitive on the clipped type: "Limited by Guarantee" and "Private without
// share capital" give true, "llp" or "limited by guarantee" give false.
bool withoutHoldings(std::string_view companyType) {
  std::string type = rt::clip(companyType);
  return type == "LLP" || type.find("Guarantee") != std::string::npos || type.find("without") != std::string::npos;
}

const char* sectionSevenProcedure(std::string_view companyType) {
  return withoutHoldings(companyType) ? "PRINT_MEMBERLIST_NOHOLDINGS" : "PRINT_SHAREHOLDER_BALANCES";
}

std::string partDescription(const RegisterPart& part) {
  // Section 0 parts are told apart only by order: order 1 is the cover and any other order is the
  // contents page. Other parts index the contents entries by section minus one, so section must be
  // 1 to 12; for section 1 the leading space is dropped, giving "Section "1. Company Details"".
  if (part.section == 0) return part.order == 1 ? "The cover page" : "The contents page";
  if (part.divider) return "The divider of section " + std::to_string(part.section);
  std::string entry = contentsEntries()[size_t(part.section - 1)];
  return "Section \"" + entry.substr(entry.find_first_not_of(' ')) + "\"";
}

std::string partPath(const char* file) { return PartFilePath(file, "Reports"); }

// The section number is used as given: section 7 with page numbers gives "7.", without gives "".
std::string sectionPrefix(int section, bool pageNumbers) {
  return pageNumbers ? std::to_string(section) + "." : std::string();
}

// The table holds pointers, so each call reads the switch's current value rather than its value at
// first call. A section outside 1 to 12 gives 0, which the parts' checks for 1 treat as off.
uint8_t sectionSwitch(int section) {
  static uint8_t* const switches[] = {&REGISTER_PRINT_1, &REGISTER_PRINT_2,  &REGISTER_PRINT_3,
                                      &REGISTER_PRINT_4, &REGISTER_PRINT_5,  &REGISTER_PRINT_6,
                                      &REGISTER_PRINT_7, &REGISTER_PRINT_8,  &REGISTER_PRINT_9,
                                      &REGISTER_PRINT_10, &REGISTER_PRINT_11, &REGISTER_PRINT_12};
  return section >= 1 && section <= 12 ? *switches[section - 1] : 0;
}

// A blank temporary folder gives an empty list. The error_code overload makes a file that cannot
// be checked count as absent instead of throwing. Section 7's two procedures share one file, so
// one table entry covers both.
std::vector<std::string> existingPartFiles() {
  std::vector<std::string> out;
  std::string folder = rt::clip(GLO::TEMPFOLDER.str());
  if (folder.empty()) return out;
  folder = rt::addSlash(folder) + "Reports/";
  std::error_code ec;
  for (const RegisterPart& p : registerParts())
    if (std::filesystem::is_regular_file(folder + p.file, ec)) out.push_back(folder + p.file);
  return out;
}

}  // namespace tq::registers
