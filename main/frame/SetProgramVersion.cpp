/*
 * Sets the build number, clears the beta mark and stores the presenter notice. BuildCRCTable fills
 * CRC_TABLE with the 256-entry table of the reflected CRC-32 polynomial 0xEDB88320.
 */
#include "main/frame/SetProgramVersion.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"

namespace tq {

void SetProgramVersion() {
  VERNO = kBuildNumber;
  GLO::BETA = 0;
  CHPRESENTER =
      "You do not have to give any contact information in the box opposite, but if you do, it will help "
      "Companies House to contact you if there is a query on the form. The contact information that you give "
      "will be visible to searchers of the public record.";
}

void BuildCRCTable() {
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // Each entry takes eight shifts, XOR-ing the polynomial whenever the bit shifted out is 1.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    CRC_TABLE[n] = c;
  }
}

}  // namespace tq
