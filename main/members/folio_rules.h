#pragma once
// Folio references of members: the member link that ties a member to its
// share movements, dividend waivers and certificate-log rows, the folio
// proposed for a new member, and the checks and note of a folio change.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::members {

// The member link: the clipped folio, "C" and the company number written
// plainly (folio 0001 of company 45 gives "0001C45").
std::string memberLink(std::string_view folio, int32_t companyId);

// The folio after `highest` (the highest folio of the company, upper-cased):
// same width, same letter prefix, the suffix after the number dropped. A
// number too wide for its width comes back as "#" characters; a blank
// `highest` gives "0001"; a folio with no number part gives "".
std::string folioAfter(std::string_view highest);

// What the member form proposes for a new member of company `companyId`
// (MEMBERS open): the folio, or blank with `refused` set when it could not be
// worked out (a "#" in it, or it is taken already).
struct FolioProposal {
  std::string folio;
  bool refused = false;
};
FolioProposal proposeNextFolio(int32_t companyId);

inline constexpr const char* kFolioRefusedText =
    "The next Member Folio Reference could not be automatically determined. |This is likely to be due to "
    "inconstent use of leading zeros or the use of #.||All member folios need to have the same number of "
    "characters.|eg. 08, 09, 10 etc. (NOT 8, 9, 10)||Please enter the reference manually.";

// A new folio typed into "Change Member Folio Number" for the member at
// record `ownRecord` of company `companyId` (MEMBERS open).
enum class FolioCheck { Accepted, Blank, Taken };
FolioCheck checkNewFolio(int32_t companyId, int64_t ownRecord, std::string_view newFolio);

// True when another member of the company has the folio (letter case ignored).
bool folioTaken(int32_t companyId, int64_t ownRecord, std::string_view folio);

// The notes after a folio change on `date`: the old notes (trailing blanks
// removed), CR LF when they are not blank, then
// "dd/mm/yyyy: Changed Folio from <old> to <new>"; at most 4000 characters.
std::string notesAfterFolioChange(std::string_view notes, int32_t date, std::string_view oldFolio,
                                  std::string_view newFolio);

}  // namespace tq::members
