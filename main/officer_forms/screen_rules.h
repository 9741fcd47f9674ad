#pragma once
// The rules of the officer form screens (Screen_DirAppoint,
// Screen_DirTerminate) and of the forms menu (ReportSelect_Dir) that need no
// window.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::officer_forms {

inline constexpr std::string_view kScreenRights = "Access|Efile|Produce Form";

// The heading lines: "title forenames surname" (leading blanks removed, cut
// at 100) and "for " + company name.
std::string screenHeading(std::string_view title, std::string_view forenames, std::string_view surname);
std::string screenHeading2(std::string_view companyName);

// The printed appointment form: FORM_AP01..FORM_AP04; blank for an indicator other than 0 or 1.
std::string printedAppointmentForm(int corporateIndicator, std::string_view directorFlag);
// FORM_TM01 for a director, FORM_TM02 for anyone else.
std::string printedTerminationForm(std::string_view directorFlag);

// One entry of the forms menu.
struct MenuEntry {
  int32_t order = 0;
  int32_t id = 0;  // 0 for a separator
  std::string name, description;
};
// The series shown when the menu opens: 1 (2009 forms) from 1 October 2009 or in Test mode.
int menuSeries(int32_t today, int xmlMode);
std::vector<MenuEntry> menuEntries(int series, std::string_view directorFlag, int corporateIndicator);

}  // namespace tq::officer_forms
