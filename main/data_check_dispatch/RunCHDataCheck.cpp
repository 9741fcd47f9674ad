/*
 * Sends every company data check to one of two windows chosen by date, and keeps switching while a
 * window leaves a date for the other rules. The windows register by name in one of two
 * mutex-guarded maps. Registering a name in one map removes it from the other, so a name has at
 * most one entry. An unregistered name is called as a procedure, which ends the loop.
 */
#include "main/data_check_dispatch/RunCHDataCheck.h"

#include <map>
#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "runtime/core/date.h"

namespace tq {

namespace {

std::mutex mutex;
std::map<std::string, CHDataCheckWindow, std::less<>>& windows() {
  static std::map<std::string, CHDataCheckWindow, std::less<>> m;
  return m;
}

std::map<std::string, CHDataCheckWindowCall, std::less<>>& callWindows() {
  static std::map<std::string, CHDataCheckWindowCall, std::less<>> m;
  return m;
}

// The callable is copied under the lock and called after the lock is released, so a window can
// register without deadlocking the non-recursive mutex. The full-call form is tried before the
// short form. The fallback sets date to 0.
int32_t runWindow(ProcedureName name, const CHDataCheckCall& call, int32_t& date, uint8_t fromFiling) {
  const int32_t companyId = call.companyId;
  const std::string& authCode = call.authCode;
  CHDataCheckWindow window;
  CHDataCheckWindowCall full;
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = windows().find(name.view());
    if (it != windows().end()) window = it->second;
    auto f = callWindows().find(name.view());
    if (f != callWindows().end()) full = f->second;
  }
  if (full) return full(call, date);
  if (window) return window(companyId, date, fromFiling, authCode);
  date = 0;
  callProcedure(name, std::to_string(companyId), fromFiling ? "1" : "0", authCode);
  return 0;
}

}  // namespace

void registerCHDataCheckWindow(std::string_view name, CHDataCheckWindow window) {
  std::lock_guard<std::mutex> lock(mutex);
  windows()[std::string(name)] = std::move(window);
  callWindows().erase(std::string(name));  // the latest registration of a name holds
}

void registerCHDataCheckCallWindow(std::string_view name, CHDataCheckWindowCall window) {
  std::lock_guard<std::mutex> lock(mutex);
  callWindows()[std::string(name)] = std::move(window);
  windows().erase(std::string(name));
}

int32_t RunCHDataCheck(std::string_view authCode, int32_t companyId, int32_t asAtDate, uint8_t fromFiling) {
  return RunCHDataCheck(companyId, authCode, asAtDate, 0, 0, fromFiling);
}

int32_t RunCHDataCheck(int32_t companyId, std::string_view authCode, int32_t asAtDate, uint8_t detailsMatched,
                       uint8_t silent, uint8_t annualReturnMode) {
  const int32_t rulesChange = rt::makeDate(1, 10, 2009);
  const CHDataCheckCall call{companyId, std::string(authCode), uint8_t(annualReturnMode ? 0 : detailsMatched),
                             annualReturnMode, silent};
  int32_t date = asAtDate ? asAtDate : rt::today();
  int32_t result = 0;
  // For example, 15/09/2009 with XML_MODE not 2 opens the pre-2009 window. If the user enters
  // 05/10/2009 there and the window leaves that date, the next pass opens the current window.
  do {
    const bool current = date >= rulesChange || GLO::XML_MODE == 2;
    result = runWindow(current ? proc::CHData_XML : proc::CHData_XML_pre2009, call, date, annualReturnMode);
  } while (date != 0);
  return result;
}

}  // namespace tq
