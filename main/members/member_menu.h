#pragma once
// ReportSelect_Mem: the window "Forms/Reports" of the member being edited
// (the MEMBERS, PERSON and COMPANY buffers of the calling thread). Returns the
// chosen entry's identifier, 0 when closed without a choice:
//   1 register entry, 2 dividend history, 3 manual share certificate,
//   4 / 101 / 102 the LLP appointment form, 5 / 111 the termination form,
//   6 / 121 / 122 the change-of-details form.
#include <cstdint>
#include <string>
#include <vector>

namespace tq {

int32_t ReportSelect_Mem();

namespace members {

struct MenuEntry {
  int32_t id = 0;  // 0: a separator that cannot be chosen
  std::string name, description;
};
// The entries offered for a company that is or is not an LLP, a corporate or
// individual member, and the series of LLP forms.
std::vector<MenuEntry> memberMenuEntries(bool llp, bool corporate, bool post2009);

}  // namespace members
}  // namespace tq
