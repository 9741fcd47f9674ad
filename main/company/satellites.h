#pragma once
// The company form's satellite windows and processes. Each works on the
// calling thread's COMPANY buffer (the record the form is editing) and never
// writes the table: the form saves or drops the changes with its own buttons.
#include <cstdint>

namespace tq {

// "Long Company Name": the abbreviated name and the full name of up to 160 characters.
void LongCompanyName();
// "Dates and Contacts": key and user dates with overdue colouring, contact, bankers, tax office.
void DatesAndContacts(uint8_t viewOnly = 0);
// "Company Password / Privacy Opions": password, synchronisation switches, link and export exclusion.
void CompanyPasswordOptions();
// The e-mail addresses of the officers or members the form's tabs list, one per line, to the clipboard.
void CopyDirectorsEmails();
void CopyMembersEmails();

}  // namespace tq
