// The member form's forms and reports menu with the hand-over to what the
// user chose, and the personal authentication data of an LLP member.
#include <array>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/members/llp_member_filing.h"
#include "main/members/llp_member_rules.h"
#include "main/members/member_form_controls.h"
#include "main/members/member_form_state.h"
#include "main/members/member_menu.h"
#include "main/officers/request_pad.h"
#include "runtime/core/text.h"

namespace tq::memform {

namespace {

std::string longCompanyName() {
  // The long name is the first 160 characters of COM.CORRESPADDRESS, clipped; a blank result falls
  // back to the clipped company name.
  const std::string longName = rt::clip(rt::cut(COM.CORRESPADDRESS.str(), 160));
  return longName.empty() ? COM.NAME.clip() : longName;
}

// "Title Forenames Surname" as the certificate window takes it.
std::string certificateName(std::string_view title, std::string_view forenames, std::string_view surname) {
  // Spaces are added only after parts that are not blank, so a blank title adds no leading space:
  // blank, "Ann", "Lee" gives "Ann Lee".
  std::string s = rt::clip(title);
  if (!s.empty()) s += ' ';
  s = rt::clip(s + rt::clip(forenames));
  if (!rt::clip(forenames).empty()) s += ' ';
  return s + rt::clip(surname);
}

void certificateHandOver() {
  CERT_CONAME = COM.NAME.view();
  CERT_MEMBER_ID = MEM.MEMBERID.view();
  const std::string member = certificateName(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view());
  // A joint holder present gets "& " in front and sets SECOND_MEMBER_FLAG to 1; the certificate
  // name then puts the joint holder on a second line after a CR LF.
  std::string joint = certificateName(MEM.USER_1.view(), MEM.USER_2.view(), MEM.USER_3.view());
  if (!rt::clip(joint).empty()) joint = "& " + joint;
  STOCK_FROM_NAME2 = joint;
  SECOND_MEMBER_FLAG = rt::clip(joint).empty() ? 0 : 1;
  CERT_MEMBER_NAME = SECOND_MEMBER_FLAG ? rt::clip(member) + "\r\n" + joint : member;
  // Each address part is appended after a space even when it is blank.
  std::string address = " of";
  for (auto* part : {&PER.ADDRESS1, &PER.ADDRESS2, &PER.ADDRESS3, &PER.ADDRESSTOWN, &PER.ADDRESSCOUNTY})
    address += " " + part->clip();
  address += " " + PER.ADDRESSPOSTCODE.clip() + " " + PER.ADDRESSCOUNTRY.clip();
  CERT_MEMBER_ADDRESS = address;
  MA1 = rt::clip(PER.ADDRESS1.clip() + " " + PER.ADDRESS2.clip() + " " + PER.ADDRESS3.clip());
  MA2 = PER.ADDRESSTOWN.view();
  MA3 = PER.ADDRESSCOUNTY.view();
  MA4 = PER.ADDRESSPOSTCODE.view();
  MA5 = PER.ADDRESSCOUNTRY.view();
}

}  // namespace

void MemberForm::formsMenu() {
  members::SetLLPFormGlobals(llp);
  const int32_t choice = ReportSelect_Mem();
  // Request 2 counts as changing a stored member: reports 1 and 3 then write the member first so
  // the file holds what the form shows, and OpenLLPScreen gets the same flag.
  const bool changing = request == 2;
  switch (choice) {
    case 1:
      MEMCOID = MEM.MEMBER_COMPANYID.view();
      COMP_REG_NO = COM.REGNO.view();
      ARLONGCONAME = longCompanyName();
      INSERTMODE = int16_t(request);
      if (changing) members::writeMemberAsItStands();
      startProcedure(proc::PRINT_SINGLE_REG_MEMB, {}, {}, {}, 25000);
      break;
    case 2:
      M_ID = MEM.MEMBERID.view();
      MEMCOID = MEM.MEMBER_COMPANYID.view();
      startProcedure(proc::PRINT_DIVI_HISTORY_COMPANY, MEM.MEMBER_COMPANYID.clip(), {}, {}, 25000);
      break;
    case 3:
      COID = std::to_string(COM.COMPANYID);
      COMP_REG_NO = COM.REGNO.view();
      ARLONGCONAME = longCompanyName();
      GLO::PERSONID = PER.PERSONID;
      GLO::MEMBERCOMPANYID = MEM.MEMBER_COMPANYID.view();
      INSERTMODE = int16_t(request);
      if (changing) members::writeMemberAsItStands();
      certificateHandOver();
      startProcedure(proc::PrintshareCert, {}, {}, {}, 25000);
      break;
    // Choice 4 also sets INSERTMODE from the request, while 101 and 102 open the same appointment
    // screen without setting it; 5 against 111 works the same way.
    case 4: case 101: case 102:
      members::SetLLPFormGlobals(llp);
      if (choice == 4) INSERTMODE = int16_t(request);
      members::OpenLLPScreen(members::LlpScreen::Appointment, llp, changing);
      break;
    case 5: case 111:
      members::SetLLPFormGlobals(llp);
      if (choice == 5) INSERTMODE = int16_t(request);
      members::OpenLLPScreen(members::LlpScreen::Termination, llp, changing);
      break;
    case 6:
      members::SetLLPFormGlobals(llp);
      INSERTMODE = int16_t(request);
      members::OpenLLPScreen(members::LlpScreen::ChangePre2009, llp, changing);
      break;
    // These choices rely on the SetLLPFormGlobals call at the top of this routine and set no
    // INSERTMODE.
    case 121: case 122: members::OpenLLPScreen(members::LlpScreen::Change2009, llp, changing); break;
    // An unknown choice returns without redisplaying the window.
    default: return;
  }
  w.display();
}

void MemberForm::checkPad() {
  if (!(COM.TYPECOMPANY == "LLP")) return;
  // PAD_2 and PAD_4 have no controls; clearing them and passing blanks in the second and fourth
  // places keeps the nine-item array aligned with the field numbers.
  MEM.PAD_2.clear();
  MEM.PAD_4.clear();
  const std::array<std::string, 9> items{MEM.PAD_1.str(), "", MEM.PAD_3.str(), "", MEM.PAD_5.str(),
                                         MEM.PAD_6.str(), MEM.PAD_7.str(), MEM.PAD_8.str(), MEM.PAD_9.str()};
  const members::PadCheck c = members::checkPersonalAuthData(items, MEM.PAD_10.clip() == "1");
  padMessage = c.message;
  for (size_t i = 0; i < 3; ++i) {
    PAI[i] = c.slots[i];
    PAD[i] = c.items[i];
  }
  // The PAD tab is enabled exactly when the user asked to enter the data, whether or not the items
  // pass.
  w.enable(MB_TAB_PAD, c.tabEnabled);
}

void MemberForm::applyDefaultPad() {
  if (!(COM.TYPECOMPANY == "LLP")) return;
  const bool useDefault = MEM.USEDEFAULTPAD != 0;
  if (useDefault) {
    MEM.PAD_1 = PER.PAD_1;
    MEM.PAD_3 = PER.PAD_3;
    MEM.PAD_5 = PER.PAD_5;
    MEM.PAD_6 = PER.PAD_6;
    MEM.PAD_7 = PER.PAD_7;
    MEM.PAD_8 = PER.PAD_8;
    MEM.PAD_9 = PER.PAD_9;
  }
  // The seven entries are editable only without the default and outside request 6, the request
  // that also disables the editing buttons in member_form_lists.
  for (int id : {int(MB_PAD_1), int(MB_PAD_3), int(MB_PAD_5), int(MB_PAD_6), int(MB_PAD_7), int(MB_PAD_8),
                 int(MB_PAD_9)})
    w.enable(id, !useDefault && request != 6);
}

void MemberForm::requestPad() { RequestPersonalAuthData(PER.EMAIL.clip(), PRE.EMAIL_FOOTER.clip()); }

}  // namespace tq::memform
