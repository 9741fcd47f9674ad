#pragma once
// The rules of the filing-action reminder report apart from the report: the
// form name of a reminder, the sort description, the created date and time,
// and the PDF's long description by owner type.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::office {

// By form number (exact, trailing blanks ignored); a blank number gives the
// first 100 characters of the notes with control characters as blanks;
// forms 288a/b/c name the officer kind; other numbers give a blank name.
std::string reminderFormName(std::string_view formNo, std::string_view notes, std::string_view officerKind);

// "By Form No" ... "By Event Date" for sort numbers 1 to 6.
std::string reminderSortDescription(int sortNumber);

// The created date and time: day/month/year and hh:mm:ss, each blank when 0.
std::string createdText(int32_t date, int32_t time);

struct ReminderOwnerNames {
  std::string person;       // title, forenames and surname
  std::string officerKind;  // DIR:DIRECTORFLAG
  std::string company;      // the company's full name
  std::string managerPresenter, filterDescription;
};
std::string reminderLongDescription(std::string_view ownerType, const ReminderOwnerNames& n);

}  // namespace tq::office
