#pragma once
// The working state of the member form "Update Member", shared by the files
// of the window: member_form_controls.cpp declares it, member_form_lists.cpp
// keeps its holdings list and certificate log, member_form_window.cpp runs it.
#include <cstdint>
#include <string>

#include "dictionary/tables/member/members.h"
#include "main/common/paged_list.h"
#include "main/members/holdings_rules.h"
#include "main/members/llp_member_filing.h"
#include "main/members/member_save.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::memform {

inline constexpr const char* kRightsList = "Access|Save|Insert|Delete";
enum Right : uint32_t { ACCESS = 1, SAVE = 2, INSERT = 4, DELETE = 8 };

struct MemberForm {
  rt::ui::Window w{"Update Member", "UpdateMembers"};
  int request = 0, response = 2;
  uint32_t rights = ~0u;
  members::MemberSave save;
  bool personMissing = false, drillDown = false, saved = false;
  bool movesOffered = false;  // the list that opened the form carries out the toolbar's moves
  int32_t enteredAtStart = 0, ceasedAtStart = 0;
  std::string address, notes, heading;
  // Share Transactions
  rt::ui::ListRows holdingRows, classRows, typeRows, certRows;
  common::PagedList<> holdings{common::PagedView{}};
  common::PagedList<> certlog{common::PagedView{}};
  members::HoldingsOrder order = members::HoldingsOrder::ShareDescription;
  bool descending = false;
  int showAll = 1;
  int32_t asAt = rt::today();
  std::string summary = "1", totalText, notice;
  rt::Decimal totalShares;
  // An LLP member's filing and personal authentication data.
  members::LlpFiling llp;
  std::string padMessage;

  std::string link() const { return MEM.MEMBER_COMPANYID.clip(); }

  // New, Open, Delete of the holdings list: the share transaction form on this thread.

  // The share certificate or stock transfer form of the highlighted movement,
  // on a thread of its own with the hand-over values set just before.

  // The person and the address (member_form_window.cpp).
  bool checkPerson();
  void fillAddress();
  void layoutForCompany();
  void editAddress();
  void selectPerson();
  void personDetails();
  // The holdings list and the certificate log (member_form_lists.cpp).
  void setUpHoldings();
  void totals();
  void showHoldings();
  void reloadHoldings(bool fromTop);
  void holdingsHeader(int column);
  void moveHoldings(int code, long long param);
  void movementForm(int movementRequest);
  void documentForMovement(int control);
  void reloadCertlog();
  void certlogCommand(int control);
  // Saving and the folio (member_form_window.cpp).
  void completeSave();
  void saveButton();
  void changeFolio();
  void windowOpened();
  void handle(const rt::Event& e);
  // The frame's record toolbar (member_form_toolbar.cpp).
  void setToolbar();
  void moveCertlog(int code);
  bool toolbarPressed(const rt::Event& e);
  // Forms and reports, and an LLP member's personal authentication data
  // (member_form_filing.cpp).
  void formsMenu();
  void checkPad();
  void applyDefaultPad();
  void requestPad();
};

// The controls of the window (member_form_controls.cpp).
void declareWindow(MemberForm& f);

}  // namespace tq::memform
