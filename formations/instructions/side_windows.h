#pragma once
// The small windows the instruction forms open on their own thread: notes,
// the wording of the objects clause, the subscriber options explained, the
// optional company information, the terms and conditions and the joint
// member; and the types of articles explained, on a thread of its own.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::ef {

void Notes();
void ObjectsWording(const std::string& name, const std::string& wording);
void ExplainOptions();
void Optional_info(const std::string& firmName);
void TermsAndConditions();
void JointShareholders();
void explain_articles(const std::string& currency, const std::string& baseCharge);

// The terms the submit box confirms, as they read on `day`.
std::string termsText(int32_t day);

// The candidate first year-end years for a year end on `day` of `month`
// (a month name; anything else counts as January), seen on `today`.
std::vector<int> yearEndCandidates(int day, const std::string& month, int32_t today);

enum SideWindowControl : int {
  SW_TEXT = 1, SW_CLOSE, SW_COPY, SW_NAME, SW_SURNAME, SW_FORENAME, SW_TITLE, SW_OK,
  SW_DAY, SW_MONTH, SW_YEAR, SW_BANK, SW_SOLICITOR, SW_ACCOUNTANT, SW_AUDITOR, SW_FIRM_SOLICITOR,
  SW_FIRM_ACCOUNTANT, SW_FIRM_AUDITOR, SW_SHEET, SW_TAB1, SW_TAB2, SW_LIST, SW_COST, SW_CURRENCY, SW_DESCRIPTION,
  SW_MARKS, SW_EXIT = SW_MARKS + 10,
};

}  // namespace tq::ef
