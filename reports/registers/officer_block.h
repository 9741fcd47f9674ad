#pragma once
// What the register of directors and an officer's single register entry
// share: the appointment's service address and the officer's other
// directorships collected into the workstation's SORT file.
#include <cstdint>
#include <string>
#include <utility>

namespace tq::registers {

// The service address of the current appointment (DIRECTORS, PERSON
// buffers): the registered office, its own address, or the person's address.
std::string officerServiceAddress();

// Empties SORT and fills it with the current officer's other directorships:
// "Director" appointments in other companies not archived and outside
// directorships, those of the last five years before `today` or, with
// `anyDate`, all of them. The rows, and whether one came from this program's
// own appointments. The caller holds the workstation lock.
std::pair<int, bool> collectOtherDirectorships(int32_t today, bool anyDate);

}  // namespace tq::registers
