#pragma once
// Copies what the officer and member records hold again of their person (the
// filed-as name, and the person's authentication items for officers that use
// them) from the PERSON buffer into all of the person's records, and can hand
// the changed records to the person change files.
#include <cstdint>
#include <string>

namespace tq::chdata {

struct RefreshResult {
  int written = 0;     // records written back
  int failed = 0;      // records that could not be written
  int syncLines = 0;   // lines written to the person change file
};

// `syncOut` 1: the records go to the person change file (when change files
// are on and the company is not excluded). `unused` has no effect.
RefreshResult RefreshPersonOfficerRecords(uint8_t syncOut, uint8_t unused = 0);

// The same with choices: `filedAsOnly` copies the filed-as name alone (no
// authentication items, nothing blanked); `exportLinks` records every
// record written for the export link.
RefreshResult refreshPersonRecords(bool syncOut, bool filedAsOnly, bool exportLinks);

}  // namespace tq::chdata
