#pragma once
// The parts of the combined statutory register in the order the driver calls
// and joins them, each with the fixed file it writes in the temporary
// folder's "Reports" folder; and what every part shares: the fixed path (the
// old file deleted first), the section's page-number prefix, and the
// company types whose section 7 is the list of members without holdings.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::registers {

struct RegisterPart {
  int order;              // 1 to 27
  const char* procedure;  // the name the part is registered under
  const char* file;       // its file in the temporary folder's Reports folder
  int section;            // 1 to 12 for sections and their dividers; 0 cover and contents
  bool divider;
};

// The 27 parts in calling and joining order. Section 7 is listed under
// PRINT_SHAREHOLDER_BALANCES; for an LLP or a company limited by guarantee or
// without share capital the driver calls sectionSevenProcedure() instead,
// which writes the same file.
const std::array<RegisterPart, 27>& registerParts();

// "LLP", or a type containing "Guarantee" or "without": no share holdings.
bool withoutHoldings(std::string_view companyType);
// The procedure of section 7 for a company of that type.
const char* sectionSevenProcedure(std::string_view companyType);

// What the user knows a part as: "The cover page", "The contents page", "The
// divider of section 3", "Section "8. Register of Members"".
std::string partDescription(const RegisterPart& part);

// The full path of a part file, any file of that name deleted first; blank
// when no temporary folder is set (the part then prints nothing).
std::string partPath(const char* file);

// SNO: "n." when PRINT_PAGENUMBERS is 1, else blank.
std::string sectionPrefix(int section, bool pageNumbers);

// The switch REGISTER_PRINT_n of section n (1 to 12).
uint8_t sectionSwitch(int section);

// The part files of the table that exist, in table order.
std::vector<std::string> existingPartFiles();

}  // namespace tq::registers
