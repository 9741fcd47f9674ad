#pragma once
// The window "Import New Members/Share Types/Balances": whether the member
// import posts share transactions, and with which date.
#include <cstdint>

namespace rt::ui {
class Window;
}

namespace tq::chdata {

enum MemberOptionsControl {
  MIO_SHEET = 1,
  MIO_TAB,
  MIO_DATEGROUP,
  MIO_DATEPROMPT,
  MIO_DATE,
  MIO_CALENDAR,
  MIO_NOTEBOX,
  MIO_NOTE1,
  MIO_NOTE2,
  MIO_NOTE3,
  MIO_ADDMISSING,
  MIO_TRANSACTIONS,
  MIO_OK,
  MIO_CANCEL,
};

struct MemberOptionsValues {
  int32_t transactionDate = 0;
  uint8_t addMissing = 1;
  uint8_t transactions = 0;
};

void declareMemberOptions(rt::ui::Window& w, MemberOptionsValues& v);

}  // namespace tq::chdata
