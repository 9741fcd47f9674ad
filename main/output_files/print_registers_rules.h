#pragma once
// What the "Print Registers etc." window decides without a screen: the kind
// of company and the sections it rules out, the "Dates Criteria Used" texts,
// the print options kept in tessalon.ini, and the joining of the part files
// into the one registers PDF.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::output_files {

enum class CompanyKind { WithShares, WithoutShares, Llp };

CompanyKind companyKind(std::string_view typeCompany);
// The sections (1 to 12) a kind of company cannot print.
std::vector<int> sectionsNotApplicable(CompanyKind kind);
// The message line under the sections; blank for a company with shares.
std::string kindMessage(CompanyKind kind);
// Sets the choosers of the sections not applicable to 0.
void applyKindRules(CompanyKind kind);

// The chooser REGISTER_PRINT_n of section n.
uint8_t& sectionChooser(int section);
// The text of the "Dates Criteria Used" column of section n for the current
// dates and "Include all" switches.
std::string criteriaText(int section);

// The five print options, read from and written to tessalon.ini section
// "Print Registers" (missing entries read as 1).
void loadPrintOptions();
void savePrintOptions();
// Blanks PRINT_MESSAGE_1 to PRINT_MESSAGE_12.
void blankStatusTexts();

// Joins `parts` in order into `target` with the registers' document
// information. Written under a work name beside the target and renamed over
// it only when whole; false with `error` set (the part at fault named).
bool joinRegisterParts(const std::vector<std::string>& parts, const std::string& target, std::string& error);

}  // namespace tq::output_files
