#pragma once
// The formation instruction form: its control ids, the values it shows
// besides the record, and the routine that declares the window.
#include <array>
#include <cstdint>
#include <string>

#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::ef {

enum UpdateCompanyControl : int {
  SHEET = 1, TAB1, TAB2, TAB3, TAB_EXTRAS, TAB6,
  // Step 1.
  T1, COMPANYNAME, COMPANYNAME2, PROMPTNAMEMSG, BUTTON16, LIMITED, GUARANTEE, S30, LOCATION, COMPANYOPTION,
  MEMARTSFILENAME, OBJECTSFILE, SUPPORTDOC, SUPPORTDOCFILENAME, HOLDFLAG, SUBMITONTEXT, SUBMITTED, QUICKFLAG,
  PAD_SUPPLY, HIDEFLAG, VALUEPERSHARE, CURRENCY, NOMINAL_MSG, TOTSHARES2, BESPOKEAB, NONQUICK, ADD1, ADD2, ADD3,
  ADD4, ADD5, ADDCOUNTRYCODE, BUTTON13, BWA_AS_SECRETARY, TYPE_SUBSCRIBERFLAG, EFREF, BUTTON_NEXT_1,
  // Step 2.
  TOTDIR, TOTSEC2, TOTMEMBERS, TOTCHAIRMAN, TOTSHARES, TOTSHARES_B, MRBIGNAME, MRBIGADD1, MRBIGADD2, MRBIGADD3,
  MRBIGADD4, MRBIGADD5, MRBIGADDCOUNTRY, PAD_MESSAGE, LIST, INSERT, CHANGE, DELETE, DECLARANTNAME, DECLARANTPOSITION, BUTTON_PREV_2,
  BUTTON_NEXT_2,
  // Step 3.
  LTDNAME, GROUPCHARGES, CHARGE_COMPANY, SAMEDAYFLAG, COST_COHOUSE, COST_STAMPDUTY, DISCOUNTTEXT, CHARGE_DISCOUNT,
  SEAL, SEALTYPE, CHARGE_SEAL, WANT_DISK, COST_DISK, PRINTEDREGISTERS, CHARGE_REGISTERS, WANT_CERTIFICATE,
  COST_CERTIFICATE, PRINTEDMA, CHARGE_MEMARTS, CHARGE_VARDO, TOTNETEXTRAS2, CHARGE_NET, CHARGE_VAT, CHARGE_TOTAL,
  VAT_NOTE, REPLYEMAIL, MONEYLAUNDERAGREE, SUBMITBUTTON, BUTTON_PREV_3,
  // Extras: ten rows from EXTRA_ROWS, EXTRA_STRIDE ids apart.
  CONTACT, CONTACT_NAME, CONTACT_TEL, CONTACT_EMAIL, TOTNETEXTRAS,
  // Special instructions.
  INSTRUCTIONS,
  // The side windows' buttons.
  BUTTON14, BUTTON15, BUTTON20, BUTTONEXPLAIN, BUTTONOPTIONAL, BUTTON36, NOTESTICK,
  ARTICLES_DESCRIPTION, OBJECTS_DESCRIPTION, BUTTON35,
  // The RTM tab and the buttons back to step 1.
  BROWSEMEMARTSFILENAME, CUSTOMOBJECTSBUTTON, BROWSESUPPORTDOCFILENAME, BUTTON19, VIEWCUSTOMOBJECTS, BUTTON19_2,
  TAB_RTM, RTM_ADD1, RTM_ADD2, RTM_ADD3, RTM_ADD4, RTM_ADD5, BUTTONRTM, BUTTON22, BUTTON38, BUTTON38_2, BUTTON38_3,
  OK, CANCEL,
  EXTRA_ROWS = 500, EXTRA_STRIDE = 10,
};
// Within an extra's row.
enum : int { EXTRA_DESCR = 0, EXTRA_LINK = 1, EXTRA_PRICE = 2, EXTRA_SPIN = 3, EXTRA_CHECK = 4 };
inline int extraControl(int n, int part) { return EXTRA_ROWS + (n - 1) * EXTRA_STRIDE + part; }

// The values the window shows besides the record.
struct UpdateCompanyValues {
  std::string companyOption = "1";  // '1' standard articles, '3' own articles
  std::array<int16_t, 10> extras{};
  std::string contactName, contactTel, contactEmail, replyEmail;
  std::string promptName, nominal, padMessage, efRef, ltdName;
  std::string totDir, totSec2, totMembers, totChairman, totShares, totSharesB;
  std::string company, coHouse, stampDuty, discount, seal, disk, registers, certificate, memArts, vardo, extrasTotal,
      net, vat, total, vatNote;
  std::array<std::string, 10> extraDescr, extraPrice;
  rt::ui::ListRows officers;  // key: EFD:DIRECTORID
};

void declareUpdateCompany(rt::ui::Window& w, UpdateCompanyValues& v);

}  // namespace tq::ef
