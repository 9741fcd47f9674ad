#pragma once
// BrowseFilingAction: the window "Filing Action Reminders", the reminders of
// one company ("COM" and its registration number), person ("PER"), officer
// appointment ("DIR"), LLP member ("MEM") or of all companies (anything
// else), with the form screen of each reminder one click away. Runs on the
// caller's thread; the caller's records are read back when it closes.
// UpdateFilingAction: the form of one reminder, by GLOBALREQUEST; a delete is
// decided without showing the window.
#include <string_view>

namespace tq {

void BrowseFilingAction(std::string_view ownerId, std::string_view ownerType);
void UpdateFilingAction();

namespace reminders {

// Control ids of the list window.
enum : int {
  LIST = 1,
  PRODUCE,
  BULK_DELETE,
  PRINT,
  NEW,
  OPEN,
  DELETE,
  CLOSE,
  LEGEND_LINKED,
  LEGEND_CONVERTED,
  LEGEND_LINKED_TEXT,
  LEGEND_CONVERTED_TEXT,
};

// Control ids of the reminder form.
enum : int {
  FORM_SHEET = 101,
  FORM_TAB,
  FORM_COMPANY_PROMPT,
  FORM_REGNO,
  FORM_COMPANYNAME,
  FORM_PERSON_PROMPT,
  FORM_PERSON,
  FORM_FORM_PROMPT,
  FORM_FORMNO,
  FORM_DESCRIPTION,
  FORM_EVENTDATE_PROMPT,
  FORM_EVENTDATE,
  FORM_CALENDAR,
  FORM_CREATED_PROMPT,
  FORM_CREATEDDATE,
  FORM_CREATEDTIME,
  FORM_NOTES_PROMPT,
  FORM_NOTES,
  FORM_OK,
  FORM_CANCEL,
};

}  // namespace reminders

}  // namespace tq
