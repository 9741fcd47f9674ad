#pragma once
// What each register list of the company form reads: its table, the key of
// its sort column, the company's range of that key, its filter, the row it
// shows for a record and the counts under it.
#include <string>

#include "main/company/register_pager.h"

namespace tq::coform {

struct CompanyForm;
struct RegisterList;

// The view of list `l` for the company in the COMPANY buffer, in the order of
// the list's sort column.
RegisterView registerView(CompanyForm& f, RegisterList& l);

// Counts the list's filtered rows into the form's count fields; false on a read error.
bool countRegister(CompanyForm& f, RegisterList& l);

// The filter inputs the list was read with: when they change, it is read
// again from the top.
std::string filterInputs(CompanyForm& f, RegisterList& l);

// The table the list reads, and its name in read-error messages.
rt::Table& registerTable(CompanyForm& f, RegisterList& l);
const char* registerTableName(CompanyForm& f, RegisterList& l);

// Gives the even rows (2nd, 4th, ...) of a page the band colour, unless the
// workstation has coloured bars switched off.
void applyBands(CompanyForm& f, RegisterList& l, std::vector<rt::ui::Row>& rows);

}  // namespace tq::coform
