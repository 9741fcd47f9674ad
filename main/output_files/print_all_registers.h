#pragma once
// The registers run started by "Produce Report": the part procedures in
// order, then the part files that exist joined into one PDF and handed to
// the print options. Runs on a thread of its own.
#include <string>
#include <string_view>
#include <vector>

namespace tq::output_files {

// `residential` is "1" to print residential addresses, else "0".
void PrintAllRegisters(std::string_view residential);

// Joins the part files into the time-stamped "Registers" PDF; tells the user
// when there is nothing to join or the join fails. True when written.
bool CombineRegisterPDFs(const std::vector<std::string>& files);

// Tests replace the hand-over to the print options (company id).
void setPrintOptionsHook(void (*hook)(int32_t companyId));

}  // namespace tq::output_files
