/*
 * Reads and writes this workstation's preferences in tessalon.ini, under the preferences and Proxy
 * sections. readWorkstationLocals fills the window's own values at opening. writeWorkstationPrefs,
 * run by save, stores those values together with the workstation globals the window binds.
 * applyEfilingMode turns the debug mode into the eFiling switch and package reference.
 */
#include "main/preferences/workstation_prefs.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "main/preferences/preferences_rules.h"
#include "runtime/core/ini.h"

namespace tq::prefs {

namespace {
constexpr const char* kIni = "tessalon.ini";
constexpr const char* kPrefs = "preferences";
constexpr const char* kProxy = "Proxy";

int pref(const char* section, const char* entry, int defaultValue) {
  return int(rt::getIniNumber(section, entry, defaultValue, kIni));
}
void put(const char* section, const char* entry, long long value) { rt::putIni(section, entry, value, kIni); }
}  // namespace

WorkstationLocals readWorkstationLocals() {
  WorkstationLocals l;
  // Defaults used when an entry is missing: HTTP proxy, service messages and the backup prompt on;
  // HTTPS proxy and eFiling debug off.
  l.useHttpProxy = pref(kProxy, "Use HTTP Proxy", 1);
  l.useHttpsProxy = pref(kProxy, "Use HTTPS Proxy", 0);
  l.serviceMessages = pref(kPrefs, "Service Messages at Startup", 1);
  l.efilingDebug = pref(kPrefs, "eFilingDebug", 0);
  l.promptBackup = pref(kPrefs, "Prompt to Backup on Exit", 1);
  return l;
}

void writeWorkstationPrefs(const WorkstationLocals& l) {
  // The globals are written as they stand, so any value the window changed is stored whether or
  // not its control was shown.
  put(kPrefs, "Enable Document Scanning Tab", ENABLE_DS);
  put(kPrefs, "Enable Incorvia", ENABLE_EF);
  put(kPrefs, "Disable auto check for updates", GLO::NOAUTOCHECKFORUPDATES);
  put(kPrefs, "PrintFooter", PRINT_FOOTER);
  put(kPrefs, "HelpBubble", HELPBUBBLE);
  put(kPrefs, "Disable coloured bars", BROWSEBARS);
  put(kPrefs, "Workstation can email", GLO::WORKSTATIONCANEMAIL);
  put(kPrefs, "Enable CH live data check", GLO::CHDATAMODULE);
  put(kPrefs, "XML eFiling Mode", GLO::XML_MODE);
  put(kPrefs, "Disable EF Totals", GLO::DISABLEEFTOTALS);
  put(kPrefs, "Disable Person Password Icons", GLO::DISABLEPERSONPASSWORDICONS);
  put(kPrefs, "Show Filtered FIA Count", GLO::SHOWFILTEREDFIACOUNT);
  put(kPrefs, "Service Messages at Startup", l.serviceMessages);
  put(kPrefs, "eFilingDebug", l.efilingDebug);
  put(kProxy, "Use HTTPS Proxy", l.useHttpsProxy);
  put(kProxy, "Use HTTP Proxy", l.useHttpProxy);
  put(kPrefs, "Prompt to Backup on Exit", l.promptBackup);
}

void applyEfilingMode(int mode) {
  // Modes 1 (Live) and 2 (Test) both enable eFiling. Only 2 takes kTestPackageRef; 0 and 1 take
  // the live reference from the environment or its default.
  GLO::XMLEFILING = (mode == 1 || mode == 2) ? 1 : 0;
  GLO::XML_PACKAGEREF = mode == 2 ? std::string(kTestPackageRef) : livePackageRef();
}

}  // namespace tq::prefs
