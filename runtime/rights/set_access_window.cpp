// The supervisor's window that sets the rights of one procedure per user or group.
#include <set>
#include <string>
#include <vector>

#include "runtime/core/message.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/rights/session.h"
#include "runtime/ui/window.h"

namespace rt {

using namespace rt::ui;
using namespace rt::rights;

void ds_SetAccess(std::string_view accessKey, std::string_view rightsList) {
  auto me = ds_CurrentUser();
  if (!me || me->level < kSupervisorLevel) {
    message("Only a supervisor can set access rights.", "Set Access", Icon::Exclamation);
    return;
  }
  std::vector<std::string> rights;
  // The same split as splitRights in the session code, so the box for right i matches bit i of
  // ds_Allowed: at most 32 names, and a trailing '|' adds a blank one.
  for (size_t start = 0; start <= rightsList.size() && rights.size() < 32;) {
    size_t bar = std::min(rightsList.find('|', start), rightsList.size());
    rights.emplace_back(rightsList.substr(start, bar - start));
    start = bar + 1;
  }
  UserFile file = currentUsers();
  std::vector<std::string> holders;
  std::set<std::string> groups;
  for (const auto& u : file.users) {
    // Supervisors are left out because ds_Allowed grants them everything. The std::set compares
    // exactly, so "Sales" and "sales" are listed as two groups.
    if (u.level < kSupervisorLevel) holders.push_back(u.login);
    if (!u.group.empty() && !sameName(u.group, "None")) groups.insert(u.group);
  }
  for (const auto& g : groups) holders.push_back("group:" + g);
  if (holders.empty()) {
    message("There are no users other than supervisors.", "Set Access", Icon::Information);
    return;
  }
  std::string who = holders.front();
  std::vector<int> held(rights.size(), 1);
  auto loadHolder = [&] {
    const AccessRecord* rule = nullptr;
    for (const auto& a : file.access)
      if (sameName(a.accessKey, accessKey) && sameName(a.who, who)) rule = &a;
    for (size_t i = 0; i < rights.size(); ++i) {
      // With no record, every box starts checked, matching ds_Allowed, which grants all rights
      // when there is no rule.
      held[i] = rule ? 0 : 1;
      if (rule)
        for (const auto& r : rule->rights)
          if (sameName(r, rights[i])) held[i] = 1;
    }
  };
  loadHolder();
  // Two check boxes per row, 14 units apart: 5 rights give (6)/2 = 3 rows, so 40 + 42 + 24 = 106.
  int height = 40 + int(rights.size() + 1) / 2 * 14 + 24;
  Window w("Set Access - " + std::string(accessKey), "");
  w.at({0, 0, 220, height}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 51, "&User or group:", {8, 8, 60, 10});
  w.add(Kind::DropList, SETACCESS_WHO, "", {70, 6, 142, 12}).choices(holders).use(who);
  for (size_t i = 0; i < rights.size(); ++i)
    w.add(Kind::Check, SETACCESS_FIRSTRIGHT + int(i), rights[i], {8 + int(i % 2) * 104, 28 + int(i / 2) * 14, 100, 12})
        .use(held[i]);
  w.add(Kind::Button, SETACCESS_OK, "OK", {108, height - 20, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, SETACCESS_CANCEL, "Cancel", {162, height - 20, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    Event e = w.accept();
    if (e.code == EVENT_NONE) break;
    if (e.code == EVENT_NEWSELECTION && e.control == SETACCESS_WHO) {
      // Choosing another holder reloads the boxes from the file copy, so unsaved ticks made for
      // the previous holder are lost.
      loadHolder();
      w.display();
    }
    if (e.code != EVENT_ACCEPTED) continue;
    if (e.control == SETACCESS_WHO) {
      loadHolder();
      w.display();
    } else if (e.control == SETACCESS_CANCEL) {
      w.post(EVENT_CLOSEWINDOW);
    } else if (e.control == SETACCESS_OK) {
      // The holder's old record for this key is replaced. An empty record is still written when no
      // box is checked, and it then denies every right.
      std::erase_if(file.access,
                    [&](const AccessRecord& a) { return sameName(a.accessKey, accessKey) && sameName(a.who, who); });
      AccessRecord rule{std::string(accessKey), who, {}};
      for (size_t i = 0; i < rights.size(); ++i)
        if (held[i]) rule.rights.push_back(rights[i]);
      file.access.push_back(std::move(rule));
      // The change stays in the in-memory copy; a second OK erases it again before adding it, so
      // no duplicate builds up.
      if (!saveUserFile(userFolder(), file)) {
        message("The users file could not be written.", "Set Access", Icon::Hand);
        continue;
      }
      w.post(EVENT_CLOSEWINDOW);
    }
  }
}

}  // namespace rt
