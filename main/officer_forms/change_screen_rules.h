#pragma once
// The rules of the change-of-details screen (Screen_DirChange) and of the
// printed change forms for every appointment of a person (Produce_CH0x_PDF)
// that need no window.
#include <cstdint>
#include <string>
#include <string_view>

#include "main/filing/handover.h"

namespace tq::officer_forms {

// The screen's reason text from the pre-2009 switches: "Change of Name,
// Address", "Change Nationality to British" ...; `nationality` is the
// person's, `newDob` the new date of birth.
std::string screenReason(const filing::ChangeValues& c, std::string_view nationality);

// Whether e-FILE and Produce Form may be pressed: an item ticked, a date of
// change, and for a change of name the previous name (an individual's
// previous forename as well).
bool changeActionsEnabled(const filing::ChangeValues& c, bool corporate);

// The pre-2009 screens: an item (the member status counts on the LLP
// screen), a date, a complete other change and the previous name.
bool pre2009ChangeActionsEnabled(const filing::ChangeValues& c, bool corporate, bool llp);

// The two heading lines of the screen.
std::string changeHeading(std::string_view title, std::string_view forenames, std::string_view surname);
std::string changeHeading2(bool personMode, std::string_view role, std::string_view companyName);

// The printed form of one appointment: FORM_CH01..FORM_CH04 by role and indicator.
std::string changeScreenForm(std::string_view role, int corporateIndicator);

// Which appointments a change of a person concerns (directorships always).
struct ChangeConcerns {
  bool secretaries = false, members = false;
};
ChangeConcerns changeConcerns(const filing::ChangeValues& c, bool corporate);

// The counts of the forms produced for a person and their summary.
struct ProducedCounts {
  int32_t directorships = 0, directorshipsSkipped = 0, secretaryships = 0, secretaryshipsSkipped = 0,
          memberships = 0, membershipsSkipped = 0;
};
std::string producedSummary(const ProducedCounts& c);

// Whether an appointment was current on the date of change (appointed on or
// before it, and not left on or before it).
bool currentOn(int32_t appointed, int32_t left, int32_t dateChange);

// The description kept with the joined PDF of a person's forms.
struct NewName {
  std::string title, forename, name, honours;
};
std::string producedDescription(std::string_view user, const filing::ChangeValues& c, const NewName& now);

}  // namespace tq::officer_forms
