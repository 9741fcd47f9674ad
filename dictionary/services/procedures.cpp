/*
 * Keeps one process-wide map from procedure name to callable, behind a mutex. registerProcedure
 * fills it, typically from ProcedureRegistration statics at load. callProcedure and startProcedure
 * look names up through find, which always returns something callable.
 */
#include "dictionary/services/procedures.h"

#include <map>
#include <mutex>

#include "runtime/core/message.h"

namespace tq {

namespace {

struct Registry {
  std::mutex mutex;
  // std::less<> lets find and count search with a string_view, without building a std::string.
  std::map<std::string, rt::Procedure, std::less<>> procedures;
};

Registry& registry() {
  // A function-local static is built on first use. So registrations made from other files' static
  // initializers find it ready, whatever order those files initialize in.
  static Registry r;
  return r;
}

rt::Procedure find(std::string_view name) {
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.procedures.find(name);
  // Returns a copy, so the lock is released before the procedure runs. The procedure may then
  // register or call procedures itself without deadlocking.
  if (it != r.procedures.end()) return it->second;
  return [](const rt::ThreadParameters&) { rt::message(notAvailableText(), "Not Available", rt::Icon::Information); };
}

}  // namespace

void registerProcedure(std::string_view name, rt::Procedure procedure) {
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.procedures[std::string(name)] = std::move(procedure);
}

bool procedureRegistered(std::string_view name) {
  auto& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.procedures.count(name) != 0;
}

void callProcedure(ProcedureName name, std::string_view p1, std::string_view p2, std::string_view p3) {
  find(name)(rt::ThreadParameters{std::string(p1), std::string(p2), std::string(p3)});
}

int startProcedure(ProcedureName name, std::string_view p1, std::string_view p2, std::string_view p3,
                   std::size_t stackBytes) {
  return rt::start(find(name), p1, p2, p3, stackBytes);
}

std::string notAvailableText() {
  // Never the procedure's own name: the user is told about what they chose, not about the code.
  return "This part of the program is not available in this version.";
}

}  // namespace tq
