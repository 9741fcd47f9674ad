#pragma once
// The texts of form 288c: the reason for the change (REASON), the other
// change, the other-directorships line, the long descriptions and the event
// texts.
#include <cstdint>
#include <string>

namespace tq::forms_pre2009 {

struct Change288c {
  bool name = false, address = false, otherDirs = false, other = false;
  std::string otherType, otherText;  // "Nationality", "Occupation", "Date of Birth" or "Other"
  int32_t newDob = 0;
  bool includeGroup = false, includeDormant = false;
  std::string oldName;  // title, forenames, surname and honours as before the change
  std::string newName;
  std::string newAddress[5];  // lines 1 and 2, post town, county, postcode, country (NEW_ADD1_2 .. NEW_ADD_COUNTRY)
};

struct Officer288c {
  bool secretary = false;     // treated as a secretary by the reason text
  std::string nationality;
  std::string occupation;     // "": no occupation text (an overridden office of the person's form)
  bool occupationText = true;
};

// The other change (T): nationality, occupation or date of birth to their
// new values, or "Other: " and the text; a secretary only has "Other".
std::string otherChange(const Change288c& c, const Officer288c& o);
// REASON: "Change of Name, Address, Other Directorships" and so on, or
// "Change " and the other change; cut at 100 characters.
std::string reason288c(const Change288c& c, const Officer288c& o);

// The line of the other-directorships box: the count and where to look
// (`schedule`: "see schedule", else "see continuation sheet(s)"); blank
// without directorships or without a change of them.
std::string otherDirectorshipsText(int count, bool changed, bool schedule);

// "Group Companies included|excluded", line break, "Dormant Companies ...".
std::string groupAndDormant(const Change288c& c, const char* indent);
// The long description of one appointment's form (without the user line).
std::string formDescription(const std::string& reason, const std::string& role, const std::string& other,
                            const Change288c& c, bool secretary);
// The event note after its first two lines: name, other change, address,
// other directorships, then the group and dormant lines.
std::string eventDetail(const Change288c& c);

}  // namespace tq::forms_pre2009
