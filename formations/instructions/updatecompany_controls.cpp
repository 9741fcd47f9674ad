// The formation instruction form's tabs: company, directors and members,
// requirements, extras and special instructions, and the buttons below them.
#include "formations/instructions/updatecompany_controls.h"

#include "dictionary/tables/formation/ecorpation.h"
#include "runtime/core/decimal.h"
#include "runtime/ui/binding.h"

namespace tq::ef {

using namespace rt::ui;
using rt::ui::bind;

namespace {

// Adds a prompt with id + 2000 that is 94 wide and ends 2 left of the entry, then adds the entry,
// both on the given tab. The entry is returned so the caller can bind it; an entry at x 110 gets
// its prompt at x 14.
Control& companyEntry(Window& w, int tab, int id, const char* prompt, Rect at) {
  w.add(Kind::Prompt, id + 2000, prompt, {at.x - 96, at.y, 94, 10}).parent(tab);
  return w.add(Kind::Entry, id, "", at).parent(tab);
}

// Declares the company tab. Most controls are bound to EFO fields; a few show or edit values held
// in v.
void declareCompanyTab(Window& w, UpdateCompanyValues& v) {
  const int T = TAB1;
  w.add(Kind::Tab, T, "1. Company").parent(SHEET).tip("Click here to go to Step 1 - COMPANY DETAILS");
  bind(companyEntry(w, T, T1, "Your Ref./Contact:", {110, 24, 200, 11}), EFO.T1);
  bind(companyEntry(w, T, COMPANYNAME, "Proposed Name 1st choice:", {110, 38, 250, 11}), EFO.COMPANYNAME, 160);
  bind(companyEntry(w, T, COMPANYNAME2, "Proposed Name 2nd Choice:", {110, 52, 250, 11}), EFO.COMPANYNAME2, 160);
  // Shows v.promptName under the second proposed name; nothing here writes it.
  w.add(Kind::String, PROMPTNAMEMSG, "", {110, 64, 300, 10}).parent(T).use(v.promptName);
  w.add(Kind::Button, BUTTON16, "Check Names", {366, 38, 60, 14}).parent(T)
      .tip("Search for the proposed company names\non the Companies House database.");
  w.add(Kind::Prompt, LIMITED + 2000, "Style (Limited/Ltd etc.):", {20, 76, 88, 10}).parent(T);
  bind(w.add(Kind::DropList, LIMITED, "", {110, 76, 80, 11}).parent(T).tip("Select the \"LIMITED\" style"), EFO.LIMITED);
  w.add(Kind::Prompt, ARTICLES_DESCRIPTION + 2000, "Articles:", {20, 116, 88, 10}).parent(T);
  bind(w.add(Kind::DropList, ARTICLES_DESCRIPTION, "", {60, 116, 200, 11}).parent(T), EFO.ARTICLES_DESCRIPTION);
  w.add(Kind::Prompt, OBJECTS_DESCRIPTION + 2000, "Objects:", {264, 116, 30, 10}).parent(T);
  bind(w.add(Kind::DropList, OBJECTS_DESCRIPTION, "", {296, 116, 130, 11}).parent(T)
           .tip("Select the type of Objects clause required"),
       EFO.OBJECTS_DESCRIPTION);
  // The Guarantee and Section 60 checks share row 76 with the style list, at x 196 and 250.
  bind(w.add(Kind::Check, GUARANTEE, "Guarantee", {196, 76, 50, 10}).parent(T), EFO.GUARANTEE)
      .tip("Tick if a Company limited by Guarantee");
  bind(w.add(Kind::Check, S30, "Section 60", {250, 76, 50, 10}).parent(T), EFO.S30);
  bind(w.add(Kind::DropList, LOCATION, "", {110, 90, 100, 11}).parent(T), EFO.LOCATION)
      .choices({"England & Wales", "Wales", "Scotland", "Northern Ireland"});
  // The articles option is held in v.companyOption rather than an EFO field. Its radios carry "1"
  // for Standard and "3" for Own Articles.
  w.add(Kind::Option, COMPANYOPTION, "Type of Articles:", {16, 104, 200, 12}).parent(T).use(v.companyOption);
  // Radios take ids from their option's id plus 3000 upward.
  w.add(Kind::Radio, COMPANYOPTION + 3000, "Standard", {90, 104, 50, 10}).parent(COMPANYOPTION).value("1");
  w.add(Kind::Radio, COMPANYOPTION + 3001, "Own Articles", {140, 104, 60, 10}).parent(COMPANYOPTION).value("3");
  // The articles-file and objects-file entries share the rectangle at x 110, y 130, and their
  // Browse and View Document buttons share x 314 and 354 on y 129. Moving one of a pair means
  // moving the other to keep them in line.
  bind(companyEntry(w, T, MEMARTSFILENAME, "Articles File:", {110, 130, 200, 11}), EFO.MEMARTSFILENAME);
  bind(companyEntry(w, T, OBJECTSFILE, "Objects File:", {110, 130, 200, 11}), EFO.CUSTOMOBJECTSFILE);
  w.add(Kind::Button, BROWSEMEMARTSFILENAME, "Browse", {314, 129, 36, 12}).parent(T);
  w.add(Kind::Button, BUTTON19, "View Document", {354, 129, 56, 12}).parent(T);
  w.add(Kind::Button, CUSTOMOBJECTSBUTTON, "Browse", {314, 129, 36, 12}).parent(T);
  w.add(Kind::Button, VIEWCUSTOMOBJECTS, "View Document", {354, 129, 56, 12}).parent(T);
  // Supporting documentation stores "1" for Supplied and "0" for Not required.
  bind(w.add(Kind::Option, SUPPORTDOC, "Supporting Documentation", {16, 146, 240, 12}).parent(T), EFO.SUPPORTDOC);
  w.add(Kind::Radio, SUPPORTDOC + 3000, "Supplied", {120, 146, 40, 10}).parent(SUPPORTDOC).value("1");
  w.add(Kind::Radio, SUPPORTDOC + 3001, "Not required", {165, 146, 70, 10}).parent(SUPPORTDOC).value("0");
  bind(companyEntry(w, T, SUPPORTDOCFILENAME, "Supporting Doc. file:", {110, 160, 200, 11}), EFO.SUPPORTDOCFILENAME);
  w.add(Kind::Button, BROWSESUPPORTDOCFILENAME, "Browse", {314, 159, 36, 12}).parent(T);
  w.add(Kind::Button, BUTTON19_2, "View Document", {354, 159, 56, 12}).parent(T);
  bind(w.add(Kind::Check, HOLDFLAG, "On Hold (do not submit instructions)", {16, 174, 160, 10}).parent(T),
       EFO.HOLDFLAG);
  w.add(Kind::String, SUBMITONTEXT, "Instructions submitted on:", {180, 174, 90, 10}).parent(T);
  // The submission date is a String control, shown through the picture passed to bindPicture.
  bindPicture(w.add(Kind::String, SUBMITTED, "", {272, 174, 50, 10}).parent(T), EFO.SUBMITTED, "@d06b");
  bind(w.add(Kind::Check, QUICKFLAG,
             "Quick Entry (do not specify registered office and omit Step 2 - Directors/Members)", {16, 186, 300, 10})
           .parent(T),
       EFO.QUICKFLAG);
  bind(w.add(Kind::Check, PAD_SUPPLY, "Supply Pers. Auth.Data", {16, 198, 100, 10}).parent(T), EFO.PAD_SUPPLY);
  bind(w.add(Kind::Check, HIDEFLAG, "Hide this instruction from list of companies", {120, 198, 160, 10}).parent(T),
       EFO.HIDEFLAG);
  // The per-share value is shown with two decimals and read back with Decimal::fromText when
  // edited.
  w.add(Kind::Entry, VALUEPERSHARE, "", {110, 212, 50, 11}).parent(T).use(
      [] { return rt::Decimal(EFO.SHARECAP_VALUEPERSHARE).toString(2); },
      [](const std::string& s) { EFO.SHARECAP_VALUEPERSHARE = rt::Decimal::fromText(s); });
  w.add(Kind::Prompt, VALUEPERSHARE + 2000, "Nom. value per Share:", {20, 212, 88, 10}).parent(T);
  bind(w.add(Kind::DropList, CURRENCY, "", {164, 212, 60, 11}).parent(T), EFO.SHARECAP_CURRENCY)
      .choices({"UK POUNDS", "EUROS"});
  w.add(Kind::String, NOMINAL_MSG, "", {230, 212, 150, 10}).parent(T).use(v.nominal);
  // The group caption labels the address block. ADD1 and ADD2 have no prompts of their own; the
  // town and later lines get theirs from companyEntry.
  w.add(Kind::Group, NONQUICK, "Registered Office Address:", {16, 226, 300, 84}).parent(T);
  bind(w.add(Kind::Entry, ADD1, "", {110, 236, 150, 11}).parent(T), EFO.ADD1);
  bind(w.add(Kind::Entry, ADD2, "", {110, 248, 150, 11}).parent(T), EFO.ADD2);
  bind(companyEntry(w, T, ADD3, "Town:", {110, 260, 150, 11}), EFO.ADD3);
  bind(companyEntry(w, T, ADD4, "County/Region:", {110, 272, 150, 11}), EFO.ADD4);
  bind(companyEntry(w, T, ADD5, "Postcode:", {110, 284, 60, 11}), EFO.ADD5);
  w.add(Kind::Prompt, ADDCOUNTRYCODE + 2000, "Country:", {20, 296, 88, 10}).parent(T);
  bind(w.add(Kind::DropList, ADDCOUNTRYCODE, "", {110, 296, 60, 11}).parent(T), EFO.ADDCOUNTRYCODE);
  // The firm's-address button sits beside the postcode row, inside the address group.
  w.add(Kind::Button, BUTTON13, "Your firm's address as the Reg Office", {180, 284, 130, 14}).parent(T);
  bind(w.add(Kind::Check, BWA_AS_SECRETARY, "Use Brackwater as Company Secretary", {16, 314, 160, 10}).parent(T),
       EFO.BWA_AS_SECRETARY);
  // The subscriber type stores "1" for Brackwater, "2" for Your Firm and "3" for Your Client, the
  // three choices that ExplainOptions describes. The "?" button sits at the end of this row.
  bind(w.add(Kind::Option, TYPE_SUBSCRIBERFLAG, "Type of Subscriber etc.", {16, 328, 300, 12}).parent(T),
       EFO.TYPE_SUBSCRIBERFLAG);
  w.add(Kind::Radio, TYPE_SUBSCRIBERFLAG + 3000, "Brackwater", {110, 328, 50, 10}).parent(TYPE_SUBSCRIBERFLAG).value("1");
  w.add(Kind::Radio, TYPE_SUBSCRIBERFLAG + 3001, "Your Firm", {165, 328, 50, 10}).parent(TYPE_SUBSCRIBERFLAG).value("2");
  w.add(Kind::Radio, TYPE_SUBSCRIBERFLAG + 3002, "Your Client", {220, 328, 50, 10}).parent(TYPE_SUBSCRIBERFLAG).value("3");
  w.add(Kind::String, EFREF, "", {16, 342, 150, 10}).parent(T).use(v.efRef);
  // Explain Articles, View Objects and Enter RTM share row 102, just above the articles and
  // objects lists at 116.
  w.add(Kind::Button, BUTTON14, "Explain Articles", {210, 102, 60, 12}).parent(T)
      .tip("Explain about different types of Articles");
  w.add(Kind::Button, BUTTONRTM, "Enter RTM", {338, 102, 40, 12}).parent(T)
      .tip("You have selected a \"RTM\" company and must therefore\nenter additional information - click on button to "
           "enter information.");
  w.add(Kind::Button, BUTTON20, "View Objects", {274, 102, 60, 12}).parent(T).tip("View text of objects clause");
  // The tick image sits just left of the Notes button on row 174.
  w.add(Kind::Image, NOTESTICK, "tick.gif", {300, 174, 10, 10}).parent(T);
  w.add(Kind::Button, BUTTON15, "Notes", {314, 172, 40, 12}).parent(T);
  w.add(Kind::Button, BUTTONOPTIONAL, "Optional Info", {320, 314, 60, 12}).parent(T)
      .tip("Click here to view/enter optional additional information.");
  w.add(Kind::Button, BUTTONEXPLAIN, "?", {300, 328, 12, 12}).parent(T).tip("Explain Options");
  w.add(Kind::Button, BUTTON_NEXT_1, "Next >>", {380, 342, 50, 14}).parent(T).tip("Click button to go to next step");
}

// Declares the directors and members tab: the totals from v, the officer list from v.officers, the
// client's name and address, and the declarant.
void declareDirectorsTab(Window& w, UpdateCompanyValues& v) {
  const int T = TAB2;
  w.add(Kind::Tab, T, "2. Directors/Members").parent(SHEET).tip("Click here to go to Step 2 - DIRECTORS/MEMBERS DETAILS");
  int y = 24;
  // Each total has a prompt at x 16 with id + 2000 and a value at x 80, 12 apart from y 24. The
  // six run from y 24 to 84, beside the list, which spans y 24 to 88.
  for (auto [id, caption, var] : {std::tuple{int(TOTDIR), "Directors", &v.totDir},
                                  std::tuple{int(TOTSEC2), "Secretaries", &v.totSec2},
                                  std::tuple{int(TOTMEMBERS), "Members", &v.totMembers},
                                  std::tuple{int(TOTCHAIRMAN), "Chairman", &v.totChairman},
                                  std::tuple{int(TOTSHARES), "Shares", &v.totShares},
                                  std::tuple{int(TOTSHARES_B), "\"B\" Shares", &v.totSharesB}}) {
    w.add(Kind::Prompt, id + 2000, caption, {16, y, 60, 10}).parent(T);
    w.add(Kind::String, id, "", {80, y, 40, 10}).parent(T).use(*var);
    y += 12;
  }
  // The list shows v.officers. Its nine columns, declared below, take 268 of its 290 width.
  Control& list = w.add(Kind::List, LIST, "", {130, 24, 290, 64}).parent(T).rows(v.officers);
  list.icons({"~colball.ico", "~tick.ico"});
  for (auto [heading, width] : {std::pair{"", 8}, std::pair{"Surname", 70}, std::pair{"Forenames", 70},
                                std::pair{"D", 10}, std::pair{"S", 10}, std::pair{"M", 10}, std::pair{"C", 10},
                                std::pair{"\"A\" Shares", 40}, std::pair{"\"B\" Shares", 40}})
    list.column({.heading = heading, .width = width});
  // New, Edit and Delete sit under the list; the tips describe Edit and Delete as acting on the
  // highlighted person.
  w.add(Kind::Button, INSERT, "New", {130, 90, 40, 12}).parent(T).tip("Add a new director/secretary/member");
  w.add(Kind::Button, CHANGE, "Edit", {174, 90, 40, 12}).parent(T).tip("Edit details of the person highlighted");
  w.add(Kind::Button, DELETE, "Delete", {218, 90, 40, 12}).parent(T).tip("Delete the person highlighted");
  // This line takes MRBIGNAME + 3000 because MRBIGNAME + 2000 is the prompt that companyEntry adds
  // for the name entry just below.
  w.add(Kind::Prompt, MRBIGNAME + 3000, "Please supply details of the person for whom you are acting re this incorporation",
        {16, 106, 300, 10}).parent(T);
  bind(companyEntry(w, T, MRBIGNAME, "Name:", {110, 118, 200, 11}), EFO.MRBIGNAME);
  bind(companyEntry(w, T, MRBIGADD1, "Address:", {110, 130, 200, 11}), EFO.MRBIGADD1);
  bind(w.add(Kind::Entry, MRBIGADD2, "", {110, 142, 200, 11}).parent(T), EFO.MRBIGADD2);
  bind(w.add(Kind::Entry, MRBIGADD3, "", {110, 154, 200, 11}).parent(T), EFO.MRBIGADD3);
  bind(w.add(Kind::Entry, MRBIGADD4, "", {110, 166, 200, 11}).parent(T), EFO.MRBIGADD4);
  bind(companyEntry(w, T, MRBIGADD5, "Post Code:", {110, 178, 80, 11}), EFO.MRBIGADD5);
  bind(companyEntry(w, T, MRBIGADDCOUNTRY, "Country:", {110, 190, 120, 11}), EFO.MRBIGADDCOUNTRY);
  w.add(Kind::String, PAD_MESSAGE, "", {16, 206, 300, 10}).parent(T).use(v.padMessage);
  w.add(Kind::Prompt, DECLARANTNAME + 2000, "Declarant:", {20, 220, 88, 10}).parent(T);
  bind(w.add(Kind::DropList, DECLARANTNAME, "", {110, 220, 200, 11}).parent(T)
           .tip("Declarant for Electronic Statement of Compliance"),
       EFO.DECLARANTNAME);
  w.add(Kind::Button, BUTTON35, "Insert Highlighted Entry", {320, 118, 90, 12}).parent(T)
      .tip("Insert Highlighted Director or Member as client.");
  // The declarant position is stored as the text "Director" or "Secretary", not as a number.
  bind(w.add(Kind::Option, DECLARANTPOSITION, "", {110, 234, 150, 12}).parent(T), EFO.DECLARANTPOSITION);
  w.add(Kind::Radio, DECLARANTPOSITION + 3000, "Director", {110, 234, 50, 10}).parent(DECLARANTPOSITION).value("Director");
  w.add(Kind::Radio, DECLARANTPOSITION + 3001, "Secretary", {165, 234, 50, 10}).parent(DECLARANTPOSITION).value("Secretary");
  w.add(Kind::Button, BUTTON_PREV_2, "<< Previous", {16, 342, 50, 14}).parent(T);
  w.add(Kind::Button, BUTTON_NEXT_2, "Next >>", {380, 342, 50, 14}).parent(T);
}

// Declares the requirements tab: the charges block with its options, then the reply address, the
// terms agreement and submit.
void declareRequirementsTab(Window& w, UpdateCompanyValues& v) {
  const int T = TAB3;
  w.add(Kind::Tab, T, "3. Requirements").parent(SHEET).tip("Click here to go to Step 3 - SUBMIT INSTRUCTIONS");
  w.add(Kind::String, LTDNAME, "", {16, 24, 300, 10}).parent(T).use(v.ltdName);
  w.add(Kind::Group, GROUPCHARGES, "", {16, 36, 414, 200}).parent(T);
  int y = 44;
  // line() puts a prompt with id + 2000 and the value at x 360 on the current y, then moves down
  // 12. Rows fall at 44 to 80 for formation, fees, duty and discount, 92 for the seal, 104 to 128
  // for the ordered items and 140 for articles copies. Fees, extras, net, VAT and total take 152
  // to 200, and the VAT note 212, inside the group's 36 to 236.
  auto line = [&](int id, const char* caption, std::string& value) {
    w.add(Kind::Prompt, id + 2000, caption, {24, y, 300, 10}).parent(T);
    w.add(Kind::String, id, "", {360, y, 60, 10}).parent(T).use(value);
    y += 12;
  };
  line(CHARGE_COMPANY, "Company Formation - Agency", v.company);
  // The express check sits at a fixed y of 44 on the formation row, so y is not advanced for it.
  bind(w.add(Kind::Check, SAMEDAYFLAG, "Request Express Formation", {200, 44, 120, 10}).parent(T), EFO.SAMEDAYFLAG);
  line(COST_COHOUSE, "Companies House Fees", v.coHouse);
  line(COST_STAMPDUTY, "Stamp Duty on Stock Transfer Forms", v.stampDuty);
  // The discount prompt has its own id, DISCOUNTTEXT, rather than id + 2000, so it is added by
  // hand and y is moved separately.
  w.add(Kind::Prompt, DISCOUNTTEXT, "Discount (subject to prior agreement with Brackwater)", {24, y, 300, 10}).parent(T);
  w.add(Kind::String, CHARGE_DISCOUNT, "", {360, y, 60, 10}).parent(T).use(v.discount);
  y += 12;
  bind(w.add(Kind::Check, SEAL, "Company Seal", {24, y, 60, 10}).parent(T), EFO.SEAL);
  bind(w.add(Kind::DropList, SEALTYPE, "", {90, y, 50, 11}).parent(T), EFO.SEALTYPE).choices({"Plier", "Lever"});
  w.add(Kind::String, CHARGE_SEAL, "", {360, y, 60, 10}).parent(T).use(v.seal);
  y += 12;
  // ordered() binds a check to an int16_t EFO field, shows its charge at x 360 and moves down 12.
  auto ordered = [&](int check, int16_t& field, const char* caption, int id, std::string& value) {
    bind(w.add(Kind::Check, check, caption, {24, y, 320, 10}).parent(T), field);
    w.add(Kind::String, id, "", {360, y, 60, 10}).parent(T).use(value);
    y += 12;
  };
  ordered(WANT_DISK, EFO.WANT_DISK,
          "Completed registers and written resolutions - download into Company Secretarial software", COST_DISK,
          v.disk);
  ordered(PRINTEDREGISTERS, EFO.PRINTEDREGISTERS, "Completed registers and written resolutions - printed copy",
          CHARGE_REGISTERS, v.registers);
  ordered(WANT_CERTIFICATE, EFO.WANT_CERTIFICATE, "Printed Certificate of Incorporation", COST_CERTIFICATE,
          v.certificate);
  bind(w.add(Kind::Option, PRINTEDMA, "Printed copies of Articles", {24, y, 300, 12}).parent(T), EFO.PRINTEDMA);
  int x = 130;
  // Radio ids are PRINTEDMA + 3000 plus their x position of 130, 174, 218 or 262. Their values are
  // the copy counts 0, 1, 3 and 6.
  for (auto [caption, value] : {std::pair{"None", "0"}, std::pair{"1 copy", "1"}, std::pair{"3 copies", "3"},
                                std::pair{"6 copies", "6"}}) {
    w.add(Kind::Radio, PRINTEDMA + 3000 + x, caption, {x, y, 40, 10}).parent(PRINTEDMA).value(value);
    x += 44;
  }
  w.add(Kind::String, CHARGE_MEMARTS, "", {360, y, 60, 10}).parent(T).use(v.memArts);
  y += 12;
  line(CHARGE_VARDO, "Company Secretarial Fees for 1 year", v.vardo);
  line(TOTNETEXTRAS2, "Extras", v.extrasTotal);
  // line() has already moved y down past the Extras row, so y - 12 puts the button on that row.
  w.add(Kind::Button, BUTTON22, "Choose Extras", {200, y - 12, 60, 11}).parent(T);
  line(CHARGE_NET, "Total charge (net of VAT)", v.net);
  line(CHARGE_VAT, "VAT", v.vat);
  line(CHARGE_TOTAL, "Total", v.total);
  // The VAT note takes the y left after Total, 212, and does not advance it.
  w.add(Kind::String, VAT_NOTE, "", {24, y, 300, 10}).parent(T).use(v.vatNote);
  // From here, fixed positions sit below the charges group, which ends at 236.
  w.add(Kind::Prompt, REPLYEMAIL + 2000, "Enter reply Email Address:", {16, 244, 100, 10}).parent(T);
  w.add(Kind::Entry, REPLYEMAIL, "", {120, 244, 200, 11}).parent(T).use(v.replyEmail);
  bind(w.add(Kind::Check, MONEYLAUNDERAGREE, "I agree to the Brackwater Agency Terms && Conditions",
             {16, 258, 250, 10}).parent(T),
       EFO.MONEYLAUNDERAGREE);
  w.add(Kind::Prompt, MONEYLAUNDERAGREE + 2000, "(including compliance with money laundering legislation)",
        {28, 268, 240, 10}).parent(T);
  w.add(Kind::Button, BUTTON36, "View Terms", {270, 258, 50, 12}).parent(T);
  w.add(Kind::Button, SUBMITBUTTON, "<< Submit Instructions >>", {300, 290, 120, 16}).parent(T)
      .tip("Submit instructions to form the company");
  w.add(Kind::Button, BUTTON_PREV_3, "<< Previous", {16, 342, 50, 14}).parent(T);
}

// Declares the extras tab: ten rows of description, web link, price and quantity, then the extras
// total and the contact details.
void declareExtrasTab(Window& w, UpdateCompanyValues& v) {
  const int T = TAB_EXTRAS;
  w.add(Kind::Tab, T, "Choose Extras").parent(SHEET).tip("Click here to choose which extras you require");
  // Rows n = 1 to 10 sit 14 apart from y 30, the last at 156, above the total at 176. They use
  // index n - 1, so v.extraDescr, v.extraPrice and v.extras need at least ten entries.
  for (int n = 1; n <= 10; ++n) {
    const int y = 30 + 14 * (n - 1);
    const size_t i = size_t(n - 1);
    w.add(Kind::String, extraControl(n, EXTRA_DESCR), "", {16, y, 200, 10}).parent(T).use(v.extraDescr[i]);
    w.add(Kind::Button, extraControl(n, EXTRA_LINK), "Web Link", {220, y, 40, 12}).parent(T)
        .tip("Click here to open web link for more information");
    w.add(Kind::String, extraControl(n, EXTRA_PRICE), "", {270, y, 50, 10}).parent(T).use(v.extraPrice[i]);
    // The spin and the check are both bound to v.extras[i] at the same x, so either one edits the
    // same value.
    bind(w.add(Kind::Spin, extraControl(n, EXTRA_SPIN), "", {330, y, 30, 11}).parent(T), v.extras[i]);
    bind(w.add(Kind::Check, extraControl(n, EXTRA_CHECK), "", {330, y, 10, 10}).parent(T), v.extras[i]);
  }
  w.add(Kind::Prompt, TOTNETEXTRAS + 2000, "Total cost of Extras", {200, 176, 80, 10}).parent(T);
  // This total is the same v.extrasTotal shown on the requirements tab.
  w.add(Kind::String, TOTNETEXTRAS, "", {290, 176, 50, 10}).parent(T).use(v.extrasTotal);
  w.add(Kind::Group, CONTACT, "Contact Information", {16, 190, 300, 50}).parent(T);
  w.add(Kind::Button, BUTTON38_2, "<< Back to Company Tab", {16, 342, 90, 14}).parent(T);
  // The three contact entries have no prompts; they sit inside the CONTACT group at y 200, 212 and
  // 224.
  w.add(Kind::Entry, CONTACT_NAME, "", {80, 200, 150, 11}).parent(T).use(v.contactName);
  w.add(Kind::Entry, CONTACT_TEL, "", {80, 212, 150, 11}).parent(T).use(v.contactTel);
  w.add(Kind::Entry, CONTACT_EMAIL, "", {80, 224, 150, 11}).parent(T).use(v.contactEmail);
}

}  // namespace

// Declares the whole form: the sheet, then the tabs in the order company, directors and members,
// requirements, extras, RTM and special instructions, then the Save and Close buttons. It does not
// open the window.
void declareUpdateCompany(Window& w, UpdateCompanyValues& v) {
  w.at({0, 0, 440, 400});
  // The sheet spans y 4 to 374, which leaves room in the 400-high window for the two buttons at y
  // 380.
  w.add(Kind::Sheet, SHEET, "", {4, 4, 432, 370});
  declareCompanyTab(w, v);
  declareDirectorsTab(w, v);
  declareRequirementsTab(w, v);
  declareExtrasTab(w, v);
  w.add(Kind::Tab, TAB_RTM, "RTM Company Info").parent(SHEET);
  w.add(Kind::Prompt, TAB_RTM + 2000, "RTM Company Information", {16, 24, 200, 10}).parent(TAB_RTM);
  w.add(Kind::Prompt, TAB_RTM + 2001, "Enter the address of the property:", {16, 40, 200, 10}).parent(TAB_RTM);
  int y = 54;
  // The five property-address entries are bound to EFO.RTM_ADD1 to RTM_ADD5, 14 apart from y 54.
  for (auto [id, field] : {std::pair{int(RTM_ADD1), &EFO.RTM_ADD1}, std::pair{int(RTM_ADD2), &EFO.RTM_ADD2},
                           std::pair{int(RTM_ADD3), &EFO.RTM_ADD3}, std::pair{int(RTM_ADD4), &EFO.RTM_ADD4},
                           std::pair{int(RTM_ADD5), &EFO.RTM_ADD5}}) {
    bind(w.add(Kind::Entry, id, "", {16, y, 300, 11}).parent(TAB_RTM), *field);
    y += 14;
  }
  // The extras, RTM and special-instructions tabs each have their own back-button id: BUTTON38_2,
  // BUTTON38_3 and BUTTON38.
  w.add(Kind::Button, BUTTON38_3, "<< Back to Company Tab", {16, 342, 90, 14}).parent(TAB_RTM);
  w.add(Kind::Tab, TAB6, "Special Instructions").parent(SHEET);
  w.add(Kind::Button, BUTTON38, "<< Back to Company Tab", {16, 342, 90, 14}).parent(TAB6);
  bind(w.add(Kind::Text, INSTRUCTIONS, "", {16, 30, 400, 200}).parent(TAB6), EFO.INSTRUCTIONS)
      .tip("You may type any \"Special Instructions\" in this box");
  // Save and Close are not parented to any tab; they sit below the sheet.
  w.add(Kind::Button, OK, "Save without Submitting", {260, 380, 90, 14});
  w.add(Kind::Button, CANCEL, "Close", {360, 380, 60, 14});
}

}  // namespace tq::ef
