#pragma once
// Efile_CH01 ("eFile Change of officers details"): one change of a person's
// particulars filed for every company of the person from one list. The list
// is built as the window opens (and again when "Include Optional Fields for
// Secretaries" changes); each row shows whether it can be e-filed and
// "View Warnings" tells why not. e-FILE asks once about rows left out, once
// for the PIN of each shared account, then files every e-fileable row by
// Efile_CH01_submit, one company after another, and sums the run up.
namespace tq {

enum EfileChange_CONTROL {
  ECH_SHEET = 1, ECH_TAB, ECH_BANNER1, ECH_BANNER2, ECH_BANNER3, ECH_TITLE_PROMPT, ECH_TITLE, ECH_FORENAME_PROMPT,
  ECH_FORENAME, ECH_SURNAME_PROMPT, ECH_SURNAME, ECH_CONTACT_PROMPT, ECH_CONTACT, ECH_LIST_PROMPT, ECH_LIST,
  ECH_OPTIONAL, ECH_OPTIONAL_NOTE1, ECH_OPTIONAL_NOTE2, ECH_OPTIONAL_NOTE3, ECH_AWAIT, ECH_EFILE, ECH_CLOSE,
  ECH_WARNINGS,
};

void Efile_CH01();
// Efile_288c ("E-File Form 288c"): the same window for the pre-2009 Form 288c
// of directors and secretaries (LLP members are listed but never filed), with
// the director's other directorships collected for each row.
void Efile_288c();

}  // namespace tq
