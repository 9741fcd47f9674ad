#pragma once
// The person change files: a heading line, then one line per officer or
// member, written in three steps so that one file can carry several lines.
//   mode "header" (letter case ignored): begins a new file on this thread and
//        writes its heading line;
//   "data": adds the line of the officer (member) in the DIRECTORS (MEMBERS)
//        buffer with the person in the PERSON buffer; the writer reads the
//        company into the COMPANY buffer;
//   "close": closes the file; any other mode does nothing.
// Both writers return 0 when the step was done, 1 when nothing was written:
// change files or this kind of line switched off, the company excluded
// (COM:NOSYNCOUT), or an error. Both write to the same open file.
#include <string_view>

#include "main/sync_out/sync_out_values.h"

namespace tq {

unsigned char DirectorSyncOut(std::string_view mode, const SyncAction& action);
unsigned char MemberSyncOut(std::string_view mode, const SyncAction& action);

}  // namespace tq
