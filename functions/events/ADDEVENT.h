#pragma once
// ADDEVENT: adds a row to a company's events log for a document that has been
// produced and kept in the data folder's Reports folder, with the kept PDF's
// name and CRC-32.
#include <cstdint>
#include <string_view>

namespace tq {

// The person named in the description and note is found by `personId`, else
// by the officer row `directorId` (" [Director/Secretary]"), else by the
// member row `memberCoid` (" [Member]"). A file name that is not a file of
// the Reports folder is stored blank with checksum 0. A failed add is lost
// silently.
void ADDEVENT(int32_t companyId, int32_t personId, int32_t directorId, std::string_view memberCoid,
              std::string_view description, std::string_view savedPdfFileName, std::string_view reference,
              std::string_view note);

}  // namespace tq
