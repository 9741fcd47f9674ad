/*
 * Pure rules of the officer form submissions, keyed by Family: which families are the pre-2009 288
 * forms, their fixed form codes, which families describe a change, the authority title text, and
 * the change reason built from a set of flags. BuildChangeReason gathers those flags from the
 * change values, the request's officer and the PERSON and DIRECTORS buffers, then stores the
 * reason in REASON and OTHER_CHANGE.
 */
#include "main/officer_forms/submission_rules.h"

#include "main/filing/handover.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "main/filing/filing_request.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

bool preSeries(Family family) {
  return family == Family::Form288a || family == Family::Form288b || family == Family::Form288c;
}

// Only the 288 forms have a fixed code; the 2009 families return an empty string.
std::string fixedFormCode(Family family) {
  switch (family) {
    case Family::Form288a: return "288a";
    case Family::Form288b: return "288b";
    case Family::Form288c: return "288c";
    default: return {};
  }
}

// The change families: for these, submitKeptRecord builds a change reason and submits quietly.
bool looping(Family family) { return family == Family::Change || family == Family::Form288c; }

std::string authorityTitle(Family family, std::string_view formCode, bool llp) {
  std::string code = rt::clip(formCode);
  // The 288 forms always take the director or secretary wording, even for an LLP.
  if (preSeries(family)) llp = false;
  switch (family) {
    case Family::Appointment:
    case Family::Form288a:
      return code + (llp ? " (Appointment of an LLP Member)" : " (Appointment of a Director or Secretary)");
    case Family::Termination:
    case Family::Form288b:
      return code + (llp ? " (Termination of Appointment of an LLP Member)"
                         : " (Termination of Appointment of a Director or Secretary)");
    // The change families leave the switch and take the wording below; for example ("CH01", LLP)
    // gives "CH01 (Change in Particulars of an LLP Member)".
    case Family::Change:
    case Family::Form288c:
      break;
  }
  return code + (llp ? " (Change in Particulars of an LLP Member)"
                     : " (Change in Particulars of a Director or Secretary)");
}

std::string changeReason(const ChangeFlags& f) {
  std::string reason, detail;
  auto addChange = [&](std::string_view what) {
    // Each change clips the reason so far, then either starts "Change of" or adds a comma. Name
    // with address gives "Change of Name, Address"; address alone gives "Change of Address".
    reason = rt::clip(reason);
    reason += reason.empty() ? "Change of" : ",";
    reason += what;
  };
  if (f.name) reason = "Change of Name";
  if (f.address) addChange(" Address");
  // Other directorships are left out of the reason when the appointment type is "1".
  if (f.otherDirectorships && rt::clip(f.appointmentType) != "1") addChange(" Other Directorships");
  const std::string type = rt::clip(f.otherType);
  // For appointment type "1", only an other change of type "Other" gives a detail; nationality,
  // occupation and date-of-birth changes are ignored.
  if (rt::clip(f.appointmentType) == "1") {
    if (f.other && type == "Other") detail = "Other: " + rt::clip(f.otherText);
  } else if (f.other) {
    if (type == "Nationality") detail = "Nationality to " + rt::clip(f.nationality);
    else if (type == "Occupation") {
      // An occupation change is described only when there is no person id or the director's
      // occupation is not overridden; otherwise the detail stays empty.
      if (f.personId == 0 || !f.occupationOverridden) detail = "Occupation to " + rt::clip(f.occupation);
    } else if (type == "Date of Birth") {
      // A zero new date of birth still gives the detail "Date of Birth to ", which counts as
      // non-empty.
      detail = "Date of Birth to " + (f.newDateOfBirth ? rt::format(f.newDateOfBirth, "@d06") : std::string());
    } else {
      detail = "Other: " + rt::clip(f.otherText);
    }
  }
  // The detail follows any earlier changes after ", ", or on its own comes after "Change ", as in
  // "Change Nationality to British". The whole reason is cut to 100 characters.
  if (!rt::clip(detail).empty())
    reason = rt::clip(reason).empty() ? "Change " + rt::clip(detail) : rt::clip(reason) + ", " + rt::clip(detail);
  return rt::cut(reason, 100);
}

}  // namespace tq::officer_forms

namespace tq {

void BuildChangeReason(const filing::FilingRequest& request, const filing::ChangeValues& c) {
  officer_forms::ChangeFlags f;
  f.name = c.name != 0;
  f.address = c.address != 0;
  f.otherDirectorships = c.otherDirectorships != 0;
  f.other = c.other != 0;
  f.otherType = c.otherType;
  f.otherText = c.otherText;
  // The appointment type comes from the request's officer. Nationality, occupation and the
  // override test read the current PERSON and DIRECTORS buffers, so those must hold the officer
  // being filed.
  f.appointmentType = request.officer().appointmentType.str();
  f.nationality = PER.NATIONAILTY.str();
  f.occupation = ACTUALOCCUPATION();
  f.occupationOverridden = !DIR.OVERRIDEOCCUPATION.blank();
  f.personId = c.personId;
  f.newDateOfBirth = c.newDob;
  // REASON holds the cut reason, and OTHER_CHANGE takes a copy read back from it.
  REASON = officer_forms::changeReason(f);
  OTHER_CHANGE = REASON.str();
}

}  // namespace tq
