/*
 * Maps a communications-log tab index to its caption, print title and global log buffer, and lists
 * the buffers that a tab's Clear empties.
 */
#include "main/efiling/comms_log_rules.h"

#include <algorithm>

#include "dictionary/globals/glo.h"

namespace tq::efiling {

const CommsLogTab& commsLogTab(int index) {
  static const CommsLogTab tabs[kCommsLogTabs] = {
      {"All", "Communications Log - All", &GLO::SENDRECEIVELOG},
      {"Send Email", "Communications Log - Send Email", &GLO::MAILOUTLOG},
      {"Receive Email", "Communications Log - Receive Email", &GLO::RECEIVEEMAILLOG},
      {"XML Communication", "Communications Log - XML Communication", &GLO::XML_COMMSLOG},
      {"CH Data Check (Output Service)", "Communications Log - Output Service", &GLO::OUTPUT_COMMSLOG},
  };
  // Clamping keeps any index in range: -1 gives the "All" tab and 9 gives the output-service tab.
  return tabs[std::clamp(index, 0, kCommsLogTabs - 1)];
}

std::vector<rt::Text<10000>*> logsClearedBy(int index) {
  if (index != 0) return {commsLogTab(index).log};
  return {&GLO::SENDRECEIVELOG, &GLO::MAILOUTLOG, &GLO::RECEIVEEMAILLOG, &GLO::XML_COMMSLOG};
}

}  // namespace tq::efiling
