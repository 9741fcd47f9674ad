#pragma once
// PRINT_MEMBERLIST_NOHOLDINGS: section 7 of the combined register for a
// company without shares (an LLP, or one limited by guarantee or without
// share capital): its members with folios, names, second named holders and,
// for an LLP, the designated members. It writes the section's part file.
#include <string>
#include <string_view>

namespace tq {

void PRINT_MEMBERLIST_NOHOLDINGS();

namespace registers {
// A member's name and, on a second line indented by three blanks, "& " and the second named holder.
std::string memberCombinedName(std::string_view forenames, std::string_view surname, std::string_view second);
// "Designated" for a designated member of an LLP, else blank.
std::string designatedText(std::string_view companyType, bool designated);
}  // namespace registers

}  // namespace tq
