/*
 * Pure rules behind the change-of-details screen and the batch of printed change forms: the reason
 * text, whether the action buttons may be enabled, the two headings, the form procedure name,
 * which kinds of appointment a change concerns, and the produced summary and description. Each
 * function works only on its arguments, mostly a filing::ChangeValues snapshot of the screen
 * switches, and keeps no state, so the window can call them again after every event. Text results
 * go through rt::clip and are capped with rt::cut at 100 characters, or at 10000 for the
 * description.
 */
#include "main/officer_forms/change_screen_rules.h"

#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

std::string screenReason(const filing::ChangeValues& c, std::string_view nationality) {
  std::string r;
  // Adds one piece: it clips the text so far, then puts `empty` before the piece when nothing is
  // written yet, or a comma otherwise. Address alone gives "Change of" + " Address" = "Change of
  // Address"; after a change of name it gives "Change of Name" + "," + " Address" = "Change of
  // Name, Address".
  auto join = [&](const char* empty, const std::string& piece) {
    r = rt::clip(r);
    r += r.empty() ? empty : ",";
    r += piece;
  };
  // Name is tested first, so it is assigned rather than joined.
  if (c.name) r = "Change of Name";
  if (c.address) join("Change of", " Address");
  if (c.otherDirectorships) join("Change of", " Other Directorships");
  // Each type shapes its piece differently. Nationality appends the given nationality. Occupation
  // adds nothing after the type. Date of Birth appends the new date formatted with @d06, or
  // nothing when that date is 0. Any other type appends ": " and the free text. The piece joins
  // with "Change", so alone it gives e.g. "Change Nationality to British".
  if (c.other) {
    const std::string type = rt::clip(c.otherType);
    std::string piece = " " + type;
    if (type == "Nationality") piece += " to " + rt::clip(nationality);
    else if (type == "Occupation") {
    } else if (type == "Date of Birth") piece += " to " + (c.newDob ? rt::format(c.newDob, "@d06") : std::string());
    else piece += ": " + rt::clip(c.otherText);
    join("Change", piece);
  }
  return rt::cut(rt::clip(r), 100);
}

// Only the post-2009 items count here; other directorships and the other switch do not. A date of
// change of 0 disables the buttons. A change of name needs the previous surname and, unless the
// officer is corporate, the previous forename.
bool changeActionsEnabled(const filing::ChangeValues& c, bool corporate) {
  const bool item = c.name || c.address || c.serviceAddress || c.occupation || c.nationality || c.countryOfResidence ||
                    c.eeaPlaceReg || c.eeaRegNo || c.eeaLegalForm || c.eeaLawGov;
  if (!item || c.dateChange == 0) return false;
  if (c.name && (rt::clip(c.oldName).empty() || (rt::clip(c.oldForename).empty() && !corporate))) return false;
  return true;
}

// An other change also needs a type, free text when the type is "Other", and both old and new
// dates when it is "Date of Birth". The member status counts as an item only when llp is set.
bool pre2009ChangeActionsEnabled(const filing::ChangeValues& c, bool corporate, bool llp) {
  const bool item = c.name || c.address || c.otherDirectorships || c.other || (llp && c.llpStatus);
  if (!item || c.dateChange == 0) return false;
  if (c.other) {
    const std::string type = rt::clip(c.otherType);
    if (type.empty()) return false;
    if (type == "Other" && rt::clip(c.otherText).empty()) return false;
    if (type == "Date of Birth" && (c.oldDob == 0 || c.newDob == 0)) return false;
  }
  if (c.name && (rt::clip(c.oldName).empty() || (rt::clip(c.oldForename).empty() && !corporate))) return false;
  return true;
}

// Empty parts are skipped, so "Mr", "", "Smith" gives "Mr Smith" with a single space.
std::string changeHeading(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string h;
  for (std::string_view part : {title, forenames, surname}) {
    const std::string p = rt::clip(part);
    if (p.empty()) continue;
    if (!h.empty()) h += " ";
    h += p;
  }
  return rt::cut(h, 100);
}

std::string changeHeading2(bool personMode, std::string_view role, std::string_view companyName) {
  if (personMode) return "for all companies";
  return rt::cut(rt::clip(role) + " of " + rt::clip(companyName), 100);
}

// For a Director, 0 gives CH01, 1 gives CH02 and any other value CH04. For every other role, 0
// gives CH03 and anything else CH04.
std::string changeScreenForm(std::string_view role, int indicator) {
  if (rt::clip(role) == "Director") return indicator == 0 ? "FORM_CH01" : indicator == 1 ? "FORM_CH02" : "FORM_CH04";
  return indicator == 0 ? "FORM_CH03" : "FORM_CH04";
}

// Occupation and nationality concern neither kind. A residential address change concerns
// secretaries only when the officer is corporate.
ChangeConcerns changeConcerns(const filing::ChangeValues& c, bool corporate) {
  const bool eea = c.eeaPlaceReg || c.eeaRegNo || c.eeaLegalForm || c.eeaLawGov;
  ChangeConcerns k;
  k.secretaries = c.name || c.serviceAddress || eea || (c.address && corporate);
  k.members = c.name || c.address || c.serviceAddress || c.countryOfResidence || eea;
  return k;
}

// The total adds only the produced counts, not the skipped ones: 2, 1 and 0 produced give "3 forms
// were produced".
std::string producedSummary(const ProducedCounts& c) {
  const auto n = [](int32_t v) { return std::to_string(v); };
  return n(c.directorships + c.secretaryships + c.memberships) + " forms were produced:||" + n(c.directorships) +
         " for Directorships (" + n(c.directorshipsSkipped) + " skipped)|" + n(c.secretaryships) +
         " for Secretaryships (" + n(c.secretaryshipsSkipped) + " skipped)|" + n(c.memberships) +
         " for LLP Memberships (" + n(c.membershipsSkipped) +
         " skipped)||NB: Records will be skipped if:|    1. Left prior to date of change|    2. Appointed after date "
         "of change|    3. Items changed not applicable for appointment type|        (e.g. change of occupation n/a "
         "for secretary)";
}

// A change on the leaving day counts as not current: appointed 100, left 150, change 150 gives
// false. A left date of 0 means still serving.
bool currentOn(int32_t appointed, int32_t left, int32_t dateChange) {
  if (appointed > dateChange) return false;
  return left == 0 || left > dateChange;
}

// Unlike changeHeading, joined keeps empty parts, so a blank title still leaves its separating
// space. The user text is put in front with no separator.
std::string producedDescription(std::string_view user, const filing::ChangeValues& c, const NewName& now) {
  const auto joined = [](std::initializer_list<std::string_view> parts) {
    std::string out;
    bool first = true;
    for (std::string_view p : parts) {
      if (!first) out += " ";
      out += rt::clip(p);
      first = false;
    }
    return out;
  };
  const std::string old = joined({c.oldTitle, c.oldForename, c.oldName, c.oldHonours});
  std::string text = "Multi Forms CH0x for person: " + old + "\r\n";
  if (c.name)
    text += "Name changed from " + old + "\r\nto " + joined({now.title, now.forename, now.name, now.honours}) + "\r\n";
  if (c.address) text += "Change of Residential Address\r\n";
  if (c.serviceAddress) text += "Change of Service Address\r\n";
  return rt::cut(rt::clip(user) + text, 10000);
}

}  // namespace tq::officer_forms
