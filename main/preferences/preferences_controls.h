#pragma once
// The preferences window's controls and the values it edits besides the
// settings record and the globals: shared by its declaration and its
// procedure.
#include <string>

#include "main/preferences/workstation_prefs.h"
#include "runtime/ui/window.h"

namespace tq::prefs {

enum PreferencesControl {
  SHEET = 1,
  TAB_MASTER,
  TAB_GLOBAL,
  TAB_WORKSTATION,
  TAB_GATEWAY,
  MASTER_TEXT,
  MASTER_PROMPT,
  MASTER_PASSWORD_ENTRY,
  BUTTON_MINUTES_WIZARD,
  BUTTON_STANDARD_MINUTES,
  BUTTON_DATE_CRITERIA,
  BUTTON_CURRENCIES,
  SYNC_GROUP,
  SYNC_IN,
  SYNC_IN_DIRECTORS,
  SYNC_IN_MEMBERS,
  INTERVAL_PROMPT,
  INTERVAL,
  INTERVAL_UNITS,
  SYNC_WARNING,
  SYNC_OUT,
  SYNC_OUT_MEMBERS,
  SYNC_OUT_DIRECTORS,
  EXPORT_LINK,
  TEST_SYNCIN,
  NEVER_BACKUP,
  OPTIONS_GROUP,
  CH_URL_PROMPT,
  CH_URL,
  APPDATE_PROMPT,
  APPDATE,
  APPDATE_UNITS,
  CREATE_EVENTS,
  SAVE_REPORTS,
  GLOBAL_NOTE,
  HELP_BUBBLES,
  PRINT_FOOTER_SWITCH,
  PROMPT_BACKUP,
  ENABLE_FORMATIONS,
  NO_BARS,
  NO_AUTO_UPDATE,
  CAN_EMAIL,
  LIVE_DATA,
  SERVICE_MESSAGES,
  EFILING_DEBUG,
  FILTERED_FIA_COUNT,
  NO_EF_TOTALS,
  NO_PERSON_ICONS,
  SCANNED_DOCUMENTS,
  PERFORMANCE_HEADING,
  NO_COLIST_COUNT,
  NO_CSQ_CHECK,
  NO_FIA_CHECK,
  PROXY_GROUP,
  PROXY_HTTP_PROMPT,
  PROXY_HTTP,
  PROXY_HTTPS_PROMPT,
  PROXY_HTTPS,
  PROXY_RESET,
  MAIL_METHOD,
  WORKSTATION_NOTE,
  OWN_ACCOUNT,
  GATEWAY_GROUP,
  GATEWAY_USER,
  GATEWAY_PASSWORD,
  GATEWAY_LAST_ID,
  GATEWAY_WARNING,
  GATEWAY_APPLICATION,
  DEBUG_GROUP,
  XML_MODE_LIST,
  SAVE,
  CLOSE,
};

// Alert keys (control flags 0x100 Shift, 0x200 Ctrl, 0x400 Alt over the key).
inline constexpr int kDebugKey = 0x0500 | 'D';

// What the window edits in variables of its own.
struct PreferencesLocals {
  int minutes = 0;          // synchronisation interval in whole minutes (0..255)
  std::string syncWarning;  // shown under the receive switches
  std::string exportCaption;
  int xmlMode = 0;  // the debug list's value
  WorkstationLocals ws;
};

// Declares every control, bound to the SUBSCRIPTION buffer of the calling
// thread, the globals and `locals`.
void declarePreferences(rt::ui::Window& w, PreferencesLocals& locals);

}  // namespace tq::prefs
