#pragma once
// The company change file: one heading line and one line describing the
// company in the calling thread's COMPANY buffer as saved.
#include <string_view>

#include "main/sync_out/sync_out_values.h"

namespace tq {

// oldLongName and oldName are the company's long name and name before the
// change (blank for a new company); the Old Name columns are filled only when
// they differ from the current values. The caller checks GLO:ENABLESYNCOUT
// and COM:NOSYNCOUT. The headings of the user dates come from the MINWIZ
// buffer of the calling thread.
void CompanySyncOut(std::string_view oldLongName, std::string_view oldName, const SyncAction& action);

}  // namespace tq
