#pragma once
// The refill of the e-filing log's empty message texts. The conversion to
// 15.01.00 from 14.02.11 or 14.02.12 lost some of them; the installer of that
// version kept the older log files in a folder under the data folder's
// "backups", named with the day. Copies of those files are made in the data
// folder ("xx_EF_Log.tps" and its three companions), and the existence of
// "xx_EF_Log.tps" marks the refill as done.
//
// This program cannot read the installer's older files, so it makes only the
// copies; a folder whose texts would actually be refilled from them is not
// converted at all (see BodyTextRepair::needed).
#include <cstdint>
#include <string>

namespace tq::convert {

struct BodyTextRepair {
  int32_t convertedOn = 0;   // day of the conversion to 15.01.00 from 14.02.11/12; 0: none in the history
  std::string dateText;      // that day as the backup folder names it: "2011-06-15"
  std::string backupFolder;  // the first folder under "backups" whose name holds dateText; blank: none
  bool done = false;         // "xx_EF_Log.tps" is in the data folder already

  // True when the texts would be refilled from the installer's backup.
  bool needed() const { return convertedOn != 0 && !backupFolder.empty() && !done; }
};

// Looks at the history (DATA_VERSION, opened for the run when it is not open)
// and at the data folder `folder`. Throws ConversionFailure when the history
// cannot be opened.
BodyTextRepair findBodyTextRepair(const std::string& folder);

// The "why" of a folder that is refused because the refill is needed.
std::string bodyTextRepairRefusal(const std::string& folder, const BodyTextRepair& repair);

// The chain's step: copies into the data folder each companion of
// "xx_EF_Log.tps" that is missing there, from the installer's backup folder,
// when one was found. Throws ConversionFailure when the refill itself is
// needed (the driver refuses such a folder before anything is changed).
void RepairEFLogBodyTexts();

}  // namespace tq::convert
