#pragma once
// Rules the office reports share, callable without a screen: the Company
// List's manager, presenter and hidden-company selection, the marks and
// computed columns of the company lists, and the date texts they print.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::office {

// The Company List's selection as the reports read it (ALLMANAGERS,
// MANAGERREF, ALL_PRESENTERS, PRESENTER_SELECTED, ARCH).
struct Selection {
  bool allManagers = true;
  std::string managerRef;
  bool allPresenters = true;
  std::string presenterSelected;
  bool arch = false;
};
Selection currentSelection();

// "(allmanagers=1 or managerref=com:t3) and (All_presenters=1 or
// Presenter_selected=PRE:Name)": texts compared as stored, trailing blanks aside.
bool managerPresenterPass(const Selection& s, std::string_view t3, std::string_view presenterName);
// "(COM:Archive_flag<>1 or arch=1)".
bool hiddenPass(const Selection& s, uint8_t archiveFlag);

// Day/month/four-digit year with leading zeros; blank for 0.
std::string dmy(int32_t date);
// The same, "-- -- --" for 0.
std::string dmyOrDashes(int32_t date);

// © (company seal held), ® (registered office at the presenter), ">>" (dormant).
std::string sealTick(uint8_t companySeal);
std::string regOfficeTick(uint8_t regOfficeFlag);
std::string dormantTick(uint8_t dormantFlag);
// The year end: the day in two places (blank-filled, or zero-filled with
// `zeroFill`; blank when 0), clipped, a blank and the clipped month.
std::string yearEndText(int16_t day, std::string_view month, bool zeroFill = false);

// The hidden-companies note of the company lists' headings.
std::string hiddenNote(bool arch, std::string_view text = "Including Archived Companies");

// "Printed on dd/mm/yyyy" when `printFooter`, else blank.
std::string printedOn(bool printFooter, int32_t today);

// A heading line, CR LF and the clipped manager/presenter description.
std::string longDescription(std::string_view firstLine, std::string_view managerPresenter);

}  // namespace tq::office
