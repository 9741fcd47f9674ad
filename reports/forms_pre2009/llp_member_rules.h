#pragma once
// The texts of the LLP change-of-particulars forms: the reason for the change
// (REASON), the long descriptions and the event texts.
#include <array>
#include <optional>
#include <string>

namespace tq::forms_pre2009 {

struct ChangeFlags {
  bool name = false, address = false, status = false, other = false;
};

struct ChangeNames {
  std::string oldForename, oldName, newForename, newName;
  std::array<std::string, 5> newAddress;  // lines 1 and 2, post town, county, postcode, country
  std::string otherType, otherText;
};

// "Change of Name, Address, Status from "Member" to "Designated Member"" and
// so on; the status as the member now stands (`designated`).
std::string changeReason(const ChangeFlags& flags, bool designated);

// The long description of one page of form LLP288c (without the user line).
std::string changeDescription(const std::string& reason, const ChangeFlags& flags, const ChangeNames& names,
                              bool designated);
// The note of its event row (without the user line).
std::string changeEventNote(const ChangeFlags& flags, const ChangeNames& names);
// The text of form LLP288c for every LLP of a person: the whole PDF's (no
// member known, so no status line) or one company's (with its member's status).
std::string personDescription(const std::string& reason, const ChangeFlags& flags, const ChangeNames& names,
                              std::optional<bool> designated = std::nullopt);

}  // namespace tq::forms_pre2009
