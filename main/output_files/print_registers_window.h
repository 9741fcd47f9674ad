#pragma once
// PrintRegisters: the window "Print Registers etc." of the company in the
// calling thread's COMPANY buffer (its id in COID); "Produce Report" starts a
// registers run on a thread of its own and the window stays open.
namespace tq::output_files {

void PrintRegisters();

}  // namespace tq::output_files
