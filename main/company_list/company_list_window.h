#pragma once
// Company_List: the main window of the program, the list of client companies
// with its sort orders, paging and locator, filter and counts, recently viewed
// companies, commands, task panel, timer and life cycle. One instance runs at
// a time, on its own thread; a second start brings it forward.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "main/company_list/company_list_controls.h"
#include "main/company_list/company_list_rules.h"
#include "main/company_list/company_pager.h"
#include "runtime/core/event.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

void Company_List();

// The thread of the running Company List, 0 when none runs.
inline std::atomic<int> COMPANY_LIST_THREAD{0};

}  // namespace tq

namespace tq::colist {

// Rights of the access key "Company List".
enum Right : unsigned { RIGHT_ACCESS = 1, RIGHT_INSERT = 2, RIGHT_DELETE = 4, RIGHT_FORMATION = 8, RIGHT_IMPORT = 16 };

// How the list asks for the user's rights (the user-rights layer); all
// rights until one is installed.
using RightsQuery = unsigned (*)();
void setRightsQuery(RightsQuery query);
unsigned companyListRights();

}  // namespace tq::colist
