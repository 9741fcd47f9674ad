#pragma once
// What the share class form keeps while it is open; shared by its files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/tables/member/sharetypes.h"
#include "main/common/window_list.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::share_capital {

struct ShareClassForm {
  rt::ui::Window w{"Update the ShareTypes File", "UpdateShareTypes"};
  int request = 0;   // as received: 1 insert, 2 change, 3 delete
  int inForce = 0;   // 6 when the user may not save
  uint32_t rights = 0;
  int response = 2;
  bool movesOffered = false;  // the list that opened the form carries out the toolbar's moves
  SHARETYPES_RECORD copy{};
  std::string typeAtOpen;
  std::vector<std::pair<std::string, std::string>> currencies;  // code, description
  std::string currencyDescription;
  int form42Choice = 0;
  // Statement of capital and transactions.
  int32_t asAt = 0;
  int treatAsFullyPaid = 0, problemsOnly = 0;
  std::string totalShares, totalNominal, decimalsLine;
  rt::ui::ListRows statement;
  common::WindowList transactions;  // the class's transactions, a page at a time
  bool view() const { return inForce == 6; }
};

}  // namespace tq::share_capital
