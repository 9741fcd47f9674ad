#pragma once
// The rules of the officer form submissions that need no window: the form
// family of each submission, its authority title and the change summary
// (BuildChangeReason).
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::officer_forms {

// The form families filed by the shared submission frame.
enum class Family { Appointment, Termination, Change, Form288a, Form288b, Form288c };

// The families of the pre-2009 forms file under a fixed form code and name
// only directors and secretaries in the log.
bool preSeries(Family family);
// "288a", "288b", "288c"; empty for the 2009 families (they file under EFILE:FORMREF).
std::string fixedFormCode(Family family);
// The change families are filed once per company by their windows: they show
// no outcome and return it.
bool looping(Family family);

// The authority title: the form code and the family's suffix for an LLP or a company.
std::string authorityTitle(Family family, std::string_view formCode, bool llp);

// Change summary of the change forms.
struct ChangeFlags {
  bool name = false, address = false, otherDirectorships = false, other = false;
  std::string otherType, otherText;
  std::string appointmentType;     // EFILE:APPOINTMENT_TYPE; "1" a secretary
  std::string nationality;         // PER:NATIONAILTY
  std::string occupation;          // ACTUALOCCUPATION
  bool occupationOverridden = false;  // DIR:OVERRIDEOCCUPATION not blank
  int32_t personId = 0;            // GLO:PERSONID
  int32_t newDateOfBirth = 0;      // F288_CHANGE_NEW_DOB
};
std::string changeReason(const ChangeFlags& flags);

}  // namespace tq::officer_forms

namespace tq {
namespace filing {
struct ChangeValues;
struct FilingRequest;
}  // namespace filing
// Sets REASON and OTHER_CHANGE from the change values of a change filing, its
// officer's kind and the thread's PERSON and DIRECTORS buffers.
void BuildChangeReason(const filing::FilingRequest& request, const filing::ChangeValues& change);
}  // namespace tq
