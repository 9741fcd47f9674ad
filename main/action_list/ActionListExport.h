#pragma once
// ActionListExport: writes actionlist.csv into a folder the user chooses, one
// line per company that the Company List's action filter lets through, in
// company-name order, with a progress window; then offers to open the file.
namespace tq {

void ActionListExport();

}  // namespace tq
