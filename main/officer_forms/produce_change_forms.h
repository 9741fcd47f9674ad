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

namespace officer_forms {
// Joins `files` in order into `output` with the document information of a
// produced set; false (nothing written) when one cannot be read or joined.
bool joinPdfs(const std::vector<std::string>& files, const std::string& output, const std::string& title);
}  // namespace officer_forms

}  // namespace tq
