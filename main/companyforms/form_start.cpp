#include "main/companyforms/form_start.h"

#include <map>
#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "runtime/core/thread.h"

namespace tq::companyforms {

namespace {
const std::string kPrefix = "#handover:";

std::mutex& waitingMutex() {
  static std::mutex m;
  return m;
}
std::map<long, CompanyHandOver>& waiting() {
  static std::map<long, CompanyHandOver> m;
  return m;
}
long lastTicket = 0;
}  // namespace

bool takeStatutoryForm() { return GLO::STATFORMTHREADRUNNING.exchange(1) == 0; }

StatutoryFormScope::~StatutoryFormScope() { GLO::STATFORMTHREADRUNNING = 0; }

int startStatutoryForm(ProcedureName procedure, std::string_view p1, std::string_view p2, std::string_view p3) {
  return rt::start(
      [procedure](const rt::ThreadParameters& p) {
        StatutoryFormScope scope;
        callProcedure(procedure, p.p1, p.p2, p.p3);
      },
      p1, p2, p3, 25000);
}

int startFormWindow(Form form, std::string_view mode) {
  long ticket;
  {
    std::lock_guard lock(waitingMutex());
    ticket = ++lastTicket;
    waiting()[ticket] = takeCompanyHandOver();
  }
  return startStatutoryForm(ProcedureName(traits(form).procedure), mode, "", kPrefix + std::to_string(ticket));
}

std::optional<CompanyHandOver> adoptHandOver(const std::string& p3) {
  if (p3.rfind(kPrefix, 0) != 0) return std::nullopt;
  const long ticket = std::strtol(p3.c_str() + kPrefix.size(), nullptr, 10);
  std::lock_guard lock(waitingMutex());
  auto it = waiting().find(ticket);
  if (it == waiting().end()) return std::nullopt;
  CompanyHandOver h = it->second;
  waiting().erase(it);
  return h;
}

}  // namespace tq::companyforms
