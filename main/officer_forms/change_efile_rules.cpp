#include "main/officer_forms/change_efile_rules.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::officer_forms {

namespace {

std::string dateText(int32_t date) { return date == 0 ? std::string() : rt::format(date, "@d06"); }
std::string flag(uint8_t on) { return on ? "1" : "0"; }

template <typename Record>
void serviceAddress(EFILE_COMPANY_CSV_RECORD& r, const Record& o) {
  switch (o.SERVICEADDRESSOPTION) {
    case 1:
      r.SERVICEADDRESS1 = PER.ADDRESS1.view();
      r.SERVICEADDRESS2 = PER.ADDRESS2.view();
      r.SERVICEADDRESS3 = PER.ADDRESS3.view();
      r.SERVICEADDRESSTOWN = PER.ADDRESSTOWN.view();
      r.SERVICEADDRESSCOUNTY = PER.ADDRESSCOUNTY.view();
      r.SERVICEADDRESSPOSTCODE = PER.ADDRESSPOSTCODE.view();
      r.SERVICEADDRESSCOUNTRYISO = PER.COUNTRYISO.view();
      r.SERVICEADDRESSCOUNTRY = PER.ADDRESSCOUNTRY.view();
      break;
    case 2:
      r.SERVICEADDRESS1 = "<RegOffAddr>";
      break;
    case 3:
      r.SERVICEADDRESS1 = o.SERVICEADDRESS1.view();
      r.SERVICEADDRESS2 = o.SERVICEADDRESS2.view();
      r.SERVICEADDRESS3 = o.SERVICEADDRESS3.view();
      r.SERVICEADDRESSTOWN = o.SERVICEADDRESSTOWN.view();
      r.SERVICEADDRESSCOUNTY = o.SERVICEADDRESSCOUNTY.view();
      r.SERVICEADDRESSPOSTCODE = o.SERVICEADDRESSPOSTCODE.view();
      r.SERVICEADDRESSCOUNTRYISO = o.SERVICEADDRESSCOUNTRYISO.view();
      r.SERVICEADDRESSCOUNTRY = o.SERVICEADDRESSCOUNTRY.view();
      break;
    default:
      break;
  }
}

}  // namespace

std::string changeFormCode(bool member, std::string_view directorFlag, int indicator) {
  if (member) return indicator == 0 ? "LL CH01" : "LL CH02";
  if (rt::clip(directorFlag) == "Director") return indicator == 0 ? "CH01" : "CH02";
  return indicator == 0 ? "CH03" : "CH04";
}

std::string changePrintedForm(bool llp, std::string_view directorFlag, int indicator) {
  if (llp) return indicator == 0 ? "FORM_LLCH01" : "FORM_LLCH02";
  const bool director = rt::clip(directorFlag) == "Director";
  if (director && indicator == 0) return "FORM_CH01";
  if (director && indicator == 1) return "FORM_CH02";
  if (!director && indicator == 0) return "FORM_CH03";
  return "FORM_CH04";
}

std::string changeAppointmentType(std::string_view listFlag) {
  const std::string f = rt::clip(listFlag);
  if (f == "Director") return "0";
  if (f == "Secretary") return "1";
  if (f == "Member (LLP)") return "2";
  if (f == "Designated Member (LLP)") return "3";
  return {};
}

PersonalAttributes fillPersonalAttributes(const MEMBERS_RECORD& m) {
  PersonalAttributes a;
  const std::pair<const char*, std::string> items[] = {
      {"1 ", m.PAD_1.str()}, {"3 ", m.PAD_3.str()}, {"5 ", m.PAD_5.str()}, {"6 ", m.PAD_6.str()},
      {"7 ", m.PAD_7.str()}, {"8 ", m.PAD_8.str()}, {"9 ", m.PAD_9.str()}};
  int count = 0;
  bool wrongLength = false;
  for (const auto& [code, item] : items) {
    const std::string v = rt::clip(item);
    if (v.empty()) continue;
    ++count;
    if (count <= 3) {
      a.codes[count - 1] = code;
      a.items[count - 1] = rt::cut(item, 3);
    }
    if (v.size() != 3) wrongLength = true;
  }
  if (wrongLength || count != 3 || std::strtol(m.PAD_10.clip().c_str(), nullptr, 10) != 1) a = PersonalAttributes{};
  return a;
}

filing::HandOver changeRowValues(const MULTI288C_RECORD& row, bool member, const filing::ChangeValues& change,
                                bool includeOptionalFields, std::string_view contactReference) {
  filing::HandOver h;
  h.ref = PRE.EFILE_ACCOUNT.str();
  h.email = PRE.EFILE_EMAIL.str();
  h.firmName = PRE.NAME.str();
  h.cac = COM.EF_TAG.str();
  h.conumber = COM.REGNO.str();
  h.coid = std::to_string(COM.COMPANYID);
  h.coname = rt::clip(COM.CORRESPADDRESS.view()).empty() ? COM.NAME.str() : rt::clip(COM.CORRESPADDRESS.view());
  h.add[0] = COM.ADD1.str();
  h.add[1] = COM.ADD2.str();
  h.add[2] = COM.ADD3.str();
  h.add[3] = COM.ADD4.str();
  h.add[4] = COM.ADD5.str();
  h.addCountry = COM.ADD_COUNTRY.str();
  h.contactRef = std::string(contactReference);

  h.appDate = dateText(member ? MEM.DATE_ENTERED : DIR.DATE_APPOINTED);
  h.dob = dateText(change.oldDob != 0 ? change.oldDob : PER.DATE_BIRTH);
  if (member) {
    h.occupation = MEM.LLP_DESIGNATEDMEMBER ? "Designated" : "";
  } else {
    h.nationality = PER.NATIONAILTY.str();
    h.occupation = ACTUALOCCUPATION();
  }
  h.appType = changeAppointmentType(row.DIRECTORFLAG.view());
  if (h.appType == "1" && !includeOptionalFields) h.dob = h.nationality = h.occupation = "";
  h.directorId = row.DIRECTORID;
  h.dirid = row.DIRECTORID;
  h.memcoid = row.MEMBER_COMPANYID.str();
  h.title = PER.TITLE.str();
  h.corpIndicator = std::to_string(PER.CORPORATE_INDICATOR);
  h.corpSurname = PER.COMPANY_PERSON_SURNAME.str();
  h.corpAuthForename = PER.COMPANY_PERSON_FORENAMES.str();
  h.surname = PER.SURNAME.str();
  h.forenames = PER.FORENAMES.str();
  h.prevSurname = PER.PREVIOUS_NAME.str();
  h.prevForenames = PER.PREVIOUS_FORENAME.str();
  h.add1 = PER.ADDRESS1.str();
  h.add2 = PER.ADDRESS2.str();
  h.add3 = PER.ADDRESS3.str();
  h.town = PER.ADDRESSTOWN.str();
  h.county = PER.ADDRESSCOUNTY.str();
  h.country = PER.ADDRESSCOUNTRY.str();
  h.postcode = PER.ADDRESSPOSTCODE.str();
  h.termDate = dateText(member ? MEM.DATE_CEASED : DIR.DATE_LEFT);
  if (member) {
    const PersonalAttributes a = fillPersonalAttributes(MEM);
    h.pai = a.codes;
    h.pad = a.items;
  }
  return h;
}

EFILE_COMPANY_CSV_RECORD changeWorkRow(const filing::HandOver& h, const filing::ChangeValues& change, bool member,
                                       std::string_view reference, std::string_view formCode) {
  EFILE_COMPANY_CSV_RECORD r{};
  r.FIRMACCOUNTNO = rt::cut(h.ref, 20);
  r.FIRMNAME = h.firmName;
  r.EFILEREF = reference;
  r.CACNO = rt::cut(h.cac, 6);
  r.FORMREF = formCode;
  r.EMAIL = h.email;
  r.SOFTWAREPACKAGE = "TSLPP " + GLO::VERSION.clip();
  r.COMPANYNAME = h.coname;
  r.COMPANYNUMBER = h.conumber;
  r.ADD1 = h.add[0];
  r.ADD2 = h.add[1];
  r.ADD3 = h.add[2];
  r.ADD4 = h.add[3];
  r.ADD5 = h.add[4];
  r.ADDCOUNTRY = h.addCountry;
  r.CHARGE_FILING = rt::Decimal::fromText("1.00");
  r.CHARGE_FEES = rt::Decimal::fromText("0.00");
  r.CHARGE_VAT = rt::Decimal::fromText("0.18");
  r.CHARGE_TOTAL = rt::Decimal::fromText("1.18");
  r.REFERENCE = h.contactRef;
  r.APPOINTMENT_DATE = h.appDate;
  r.APPOINTMENT_TYPE = h.appType;
  r.DIRECTOR_TITLE = h.title;
  r.CORPORATE_INDICATOR = h.corpIndicator;
  r.CORPORATE_AUTH_SURNAME = h.corpSurname;
  r.CORPORATE_AUTH_FORENAME = h.corpAuthForename;
  r.DIRECTOR_SURNAME = h.surname;
  r.DIRECTOR_FORENAMES = h.forenames;
  r.DIRECTOR_DOB = h.dob;
  r.PREVIOUS_SURNAME = h.prevSurname;
  r.PREVIOUS_FORENAMES = h.prevForenames;
  r.NATIONALITY = h.nationality;
  r.OCCUPATION = h.occupation;
  const uint8_t option = member ? MEM.SERVICEADDRESSOPTION : DIR.SERVICEADDRESSOPTION;
  if (option == 1) {
    r.DIRECTOR_ADD1 = "<ServAddr>";
    r.DIRECTOR_COUNTRY = PER.ADDRESSCOUNTRY.view();
  } else {
    r.DIRECTOR_ADD1 = h.add1;
    r.DIRECTOR_ADD2 = h.add2;
    r.DIRECTOR_ADD3 = h.add3;
    r.DIRECTOR_TOWN = h.town;
    r.DIRECTOR_COUNTY = h.county;
    r.DIRECTOR_COUNTRY = h.country;
    r.DIRECTOR_POSTCODE = h.postcode;
    r.ADDCOUNTRYISO = PER.COUNTRYISO.view();
  }
  if (member && change.llpStatus) {
    r.CHANGE_LLP_STATUS = std::to_string(MEM.LLP_DESIGNATEDMEMBER);
    r.PAD_CODE1 = h.pai[0];
    r.PAD_DATA1 = h.pad[0];
    r.PAD_CODE2 = h.pai[1];
    r.PAD_DATA2 = h.pad[1];
    r.PAD_CODE3 = h.pai[2];
    r.PAD_DATA3 = h.pad[2];
  }
  r.DATE_TERMINATION = h.termDate;
  r.NAME_CHANGE = flag(change.name);
  r.ADDRESS_CHANGE = flag(change.address);
  r.CHANGE_SERVICE_ADDRESS = flag(change.serviceAddress);
  r.CHANGE_OCCUPATION = flag(change.occupation);
  r.CHANGE_NATIONALITY = flag(change.nationality);
  r.CHANGE_COUNTRYOFRESIDENCE = flag(change.countryOfResidence);
  r.CORPORATEEEA = std::to_string(PER.CORPORATEEEA);
  r.CHANGE_EEA_PLACEREG = rt::cut(PER.CORPORATEPLACEOFREGISTRATION.str(), 20);
  r.CHANGE_EEA_REGNO = rt::cut(PER.CORPORATEREGNO.str(), 20);
  r.CHANGE_EEA_LAWGOV = rt::cut(PER.CORPORATELAWGOVERNED.str(), 20);
  r.CHANGE_EEA_LEGALFORM = rt::cut(PER.CORPORATELEGALFORM.str(), 20);
  r.PREV_TITLE = change.oldTitle;
  r.PREV_FORENAME = change.oldForename;
  r.PREV_SURNAME = change.oldName;
  r.DATE_CHANGE = dateText(change.dateChange);
  if (member) serviceAddress(r, MEM);
  else serviceAddress(r, DIR);
  return r;
}

std::string notEfileableQuestion(int32_t n, int32_t memberRows) {
  const std::string count = std::to_string(n);
  const std::string tail =
      "||Change Form(s) for Directors or Secretaries may not be available|to eFile if, for example, the presenter is "
      "not set up|for eFiling or the Company does not have a valid \"CAC\" code.||Do you wish to eFile the remaining "
      "forms?";
  if (n == memberRows)
    return "WARNING - " + count + " LLP Change Form(s) cannot be filed electronically.||Do you wish to eFile the "
           "remaining forms?";
  if (memberRows != 0)
    return "WARNING - " + count + " Change Form(s) cannot be filed electronically.||NB: Forms LLP Forms are not "
           "available to be eFiled." + tail;
  return "WARNING - " + count + " Change Form(s) cannot be filed electronically.||NB: " + tail.substr(2);
}

std::string notEfileableQuestion288c(int32_t n, int32_t memberRows) {
  const std::string count = std::to_string(n);
  const std::string tail =
      "||Form(s) 288c for Directors or Secretaries may not be available|to eFile if, for example, the presenter is "
      "not set up|for eFiling or the Company does not have a valid \"CAC\" code.||Do you wish to eFile the remaining "
      "forms?";
  if (n == memberRows)
    return "WARNING - " + count + " Form(s) LLP288c cannot be filed electronically.||Do you wish to eFile the "
           "remaining forms?";
  if (memberRows != 0)
    return "WARNING - " + count + " Form(s) 288c/LLP288c cannot be filed electronically.||NB: Forms LLP288c are not "
           "available to be eFiled." + tail;
  return "WARNING - " + count + " Form(s) 288c cannot be filed electronically.||NB: " + tail.substr(2);
}

std::string form288cAppointmentType(std::string_view listFlag) {
  const std::string f = rt::clip(listFlag);
  if (f == "Director") return "0";
  if (f == "Secretary") return "1";
  if (f == "Director & Secretary") return "4";
  return {};
}

int otherChangeCode(std::string_view otherType) {
  const std::string t = rt::clip(otherType);
  if (t == "Nationality") return 1;
  if (t == "Occupation") return 2;
  if (t == "Date of Birth") return 3;
  if (t == "Other") return 4;
  return 0;
}

EFILE_COMPANY_CSV_RECORD form288cWorkRow(const filing::HandOver& h, const filing::ChangeValues& change,
                                         std::string_view reference, bool director, bool overriddenInList) {
  EFILE_COMPANY_CSV_RECORD r{};
  r.FIRMACCOUNTNO = rt::cut(h.ref, 20);
  r.FIRMNAME = h.firmName;
  r.EFILEREF = reference;
  r.CACNO = rt::cut(h.cac, 6);
  r.FORMREF = "288c";
  r.EMAIL = h.email;
  r.SOFTWAREPACKAGE = "TSLPP " + GLO::VERSION.clip();
  r.COMPANYNAME = h.coname;
  r.COMPANYNUMBER = h.conumber;
  r.ADD1 = h.add[0];
  r.ADD2 = h.add[1];
  r.ADD3 = h.add[2];
  r.ADD4 = h.add[3];
  r.ADD5 = h.add[4];
  r.ADDCOUNTRY = h.addCountry;
  r.CHARGE_FILING = rt::Decimal::fromText("1.00");
  r.CHARGE_FEES = rt::Decimal::fromText("0.00");
  r.CHARGE_VAT = rt::Decimal::fromText("0.18");
  r.CHARGE_TOTAL = rt::Decimal::fromText("1.18");
  r.REFERENCE = h.contactRef;
  r.APPOINTMENT_DATE = h.appDate;
  r.APPOINTMENT_TYPE = h.appType;
  r.DIRECTOR_TITLE = h.title;
  r.CORPORATE_INDICATOR = h.corpIndicator;
  r.CORPORATE_AUTH_SURNAME = h.corpSurname;
  r.CORPORATE_AUTH_FORENAME = h.corpAuthForename;
  r.DIRECTOR_SURNAME = h.surname;
  r.DIRECTOR_FORENAMES = h.forenames;
  r.DIRECTOR_DOB = h.dob;
  r.PREVIOUS_SURNAME = h.prevSurname;
  r.PREVIOUS_FORENAMES = h.prevForenames;
  r.NATIONALITY = h.nationality;
  r.OCCUPATION = h.occupation;
  r.DIRECTOR_ADD1 = h.add1;
  r.DIRECTOR_ADD2 = h.add2;
  r.DIRECTOR_ADD3 = h.add3;
  r.DIRECTOR_TOWN = h.town;
  r.DIRECTOR_COUNTY = h.county;
  r.DIRECTOR_COUNTRY = h.country;
  r.DIRECTOR_POSTCODE = h.postcode;
  r.DATE_TERMINATION = h.termDate;
  r.NAME_CHANGE = flag(change.name);
  r.ADDRESS_CHANGE = flag(change.address);
  r.OTHER_DIRECTORSHIPS_CHANGE = director ? flag(change.otherDirectorships) : "0";
  const int code = otherChangeCode(change.otherType);
  r.OTHER_CHANGE = change.other ? std::to_string(code) : "0";
  switch (code) {
    case 1: r.OTHER_CHANGE_TEXT = r.NATIONALITY.clip(); break;
    case 2:
      if (overriddenInList) r.OTHER_CHANGE = "0";
      else r.OTHER_CHANGE_TEXT = r.OCCUPATION.clip();
      break;
    case 3:
      r.OTHER_CHANGE_TEXT = change.newDob ? rt::format(change.newDob, "@d06").substr(0, 2) +
                                                rt::format(change.newDob, "@d06").substr(3, 2) +
                                                rt::format(change.newDob, "@d06").substr(6, 4)
                                          : std::string();
      break;
    case 4: r.OTHER_CHANGE_TEXT = change.otherText; break;
    default: break;
  }
  r.PREV_TITLE = change.oldTitle;
  r.PREV_FORENAME = change.oldForename;
  r.PREV_SURNAME = change.oldName;
  r.DATE_CHANGE = dateText(change.dateChange);
  return r;
}

bool countOutcome(RunCounts& c, int32_t outcome, bool& maySend) {
  switch (outcome) {
    case 0: ++c.sent; return true;
    case 333333: ++c.awaiting; return true;
    case 222222: ++c.notSent; return true;
    case 999990: return false;
    case 999999:
      ++c.problems;
      ++c.notSent;
      maySend = false;
      return true;
    default:
      ++c.problems;
      ++c.notSent;
      return true;
  }
}

RunSummary runSummary(const RunCounts& c) {
  RunSummary s;
  s.shown = true;
  if (c.problems >= 1) {
    s.icon = rt::Icon::Exclamation;
    s.text = "There was a problem sending the electronic filing instruction||This may be caused by a problem "
             "connecting to the Internet, your security settings or incorrect parameter settings.|For details, see "
             "eFiling Log.||" + std::to_string(c.sent) + " instruction(s) were successfully sent.|" +
             std::to_string(c.notSent) + " instruction(s) have not been sent.";
  } else if (c.notSent >= 1) {
    s.text = "This workstation is set not to send or receive Companies House instructions.||" +
             std::to_string(c.notSent) +
             " instruction(s) have been added to the eFiling queue to be sent by the eFiling Server or another "
             "workstation.";
  } else if (c.sent >= 1) {
    s.text = std::to_string(c.sent) + " electronic filing instruction(s) were sent successfully.";
  } else if (c.awaiting >= 1) {
    s.text = std::to_string(c.awaiting) +
             " forms have been added to the eFiling queue, and| PDF copies have been sent to the client to "
             "authorise.||Once authority has been received, each form will be eFiled|automatically by the eFiling "
             "Server or the receiving workstation.";
  } else {
    s.shown = false;
    s.icon = rt::Icon::Exclamation;
  }
  return s;
}

RunSummary runSummary288c(const RunCounts& c) {
  RunSummary s = runSummary(c);
  if (c.problems >= 1)
    s.text = "There was a problem sending the electronic filing instruction||This may be caused by a problem "
             "connecting to the Internet, your security settings or incorrect parameter settings.||" +
             std::to_string(c.sent) + " instruction(s) were successfully sent.|" + std::to_string(c.notSent) +
             " instruction(s) have been added to the eFiling queue to be sent later.";
  return s;
}

}  // namespace tq::officer_forms
