#pragma once
// Efile_AP01 ("eFile Officer Appointment") and Efile_TM01 ("eFile Officer
// Termination"): the last step before an appointment or the end of one is
// e-filed. Each checks the company, its presenter and the officer once as it
// opens, lists every problem (filing stays disabled while there is one), and
// on the user's word takes the next instruction number, asks the presenter's
// PIN, renders the printed form when the client's authority is awaited,
// writes the work row and calls its submission. Unless the authority is
// awaited the officer's filing date is stamped afterwards, whatever the outcome.
#include <string>

namespace tq {

enum EfileOfficer_CONTROL {
  EFO_AWAIT = 1, EFO_EFILE, EFO_CLOSE, EFO_PROBLEMS, EFO_SHEET, EFO_TAB, EFO_BANNER, EFO_BANNER_EFILE,
  EFO_FORMNO, EFO_FORMDESCR, EFO_TYPE, EFO_DIRSECGROUP, EFO_OTHERDIRS_NOTE, EFO_PERSONGROUP, EFO_TITLE_PROMPT,
  EFO_TITLE, EFO_FORENAME_PROMPT, EFO_FORENAME, EFO_NUMBER_PROMPT, EFO_NUMBER, EFO_NAME_PROMPT, EFO_NAME,
  EFO_DATE_PROMPT, EFO_DATE, EFO_APPDATE_PROMPT, EFO_APPDATE, EFO_SURNAME_PROMPT, EFO_SURNAME, EFO_CONTACT_PROMPT,
  EFO_CONTACT, EFO_OTHERDIRS_PROMPT, EFO_OTHERDIRS, EFO_LIMIT, EFO_ADDRESS_PROMPT, EFO_ADDRESS1, EFO_ADDRESS2,
  EFO_TOWN, EFO_COUNTY, EFO_COUNTRY, EFO_POSTCODE, EFO_DESIGNATION_PROMPT, EFO_DESIGNATION,
};

void Efile_AP01();
void Efile_TM01();
// "E-File Form 288a" and "E-File Form 288b": the pre-2009 appointment (with
// the appointee's other directorships, at most 50) and termination of a
// director or secretary.
void Efile_288a();
void Efile_288b();

}  // namespace tq
