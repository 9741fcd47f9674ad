#pragma once
// Produce_CH0x_PDF: one change of a person's details printed once for every
// appointment it concerns (CH01-CH04 for directorships and secretaryships,
// LL CH01/LL CH02 for LLP memberships), the forms joined into one PDF that
// the print options offer. Appointments the change does not concern, or that
// were not current on the date of change, are skipped and counted. Runs on
// the screen's thread and leaves the thread's rows as it found them.
#include <string>
#include <vector>

namespace tq {

void Produce_CH0x_PDF();

// Produce_288c_PDF: the pre-2009 change forms of the person GLO:PERSONID in
// one document (Forms 288c of the companies, then Forms LLP288c of the
// LLPs), offered by the print options; "Nothing to print." when no form
// applies. The part files stay in the temporary folder.
void Produce_288c_PDF();

namespace officer_forms {
// Joins `files` in order into `output` with the document information of a
// produced set; false (nothing written) when one cannot be read or joined.
// `titleAsSubject` also sets the subject to the title.
bool joinPdfs(const std::vector<std::string>& files, const std::string& output, const std::string& title,
              bool titleAsSubject = false);
// yyyymmddhhmmsshh of a date and clock.
std::string pdfStamp(int32_t date, int32_t time);
}  // namespace officer_forms

}  // namespace tq
