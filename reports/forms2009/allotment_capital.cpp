// Return of allotment SH01, parts 2 and 3: the statement of capital after the
// allotment (sections 4 to 6, with continuation pages), and the prescribed
// particulars of the rights of each class (section 7), the signature and the
// presenter page.
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/forms2009/allotment_part.h"
#include "reports/forms2009/capital_statement.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "reports/forms2009/share_rights.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// The form's note beside section 7 on what the particulars are.
const char* kRightsNote =
    "Prescribed particulars of rights attached to shares\n"
    "The particulars are:\n"
    "a. particulars of any voting rights, including rights that arise only in certain circumstances;\n"
    "b. particulars of any rights, as respects dividends, to participate in a distribution;\n"
    "c. particulars of any rights, as respects capital, to participate in a distribution (including on "
    "winding up); and\n"
    "d. whether the shares are to be redeemed or are liable to be redeemed at the option of the company or "
    "the shareholder and any terms or conditions relating to redemption of these shares.\n"
    "A separate table must be used for each class of share.\n\n"
    "Continuation page\n"
    "Please use a Statement of Capital continuation page if necessary.";

// Draws a grey frame, then a text control inset by 40 across and 30 down on each side. The text is
// read through `value` when the band prints, so the pointed-to string must outlive the band.
void wrappedBoxAllotmentCapital(rr::Band& b, std::string name, const std::string* value, double x, double y, double w, double h) {
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = x, .y = y, .w = w, .h = h, .lineWidth = 8, .colour = kGrey});
  rr::Control c{.name = std::move(name), .kind = rr::ControlKind::Text, .x = x + 40, .y = y + 30, .w = w - 80,
                .h = h - 60, .font = arial(7)};
  c.source = [value] { return *value; };
  b.add(std::move(c));
}

// One class slot: the class label and field, then the particulars label and wrapped box 300 below.
// `n` suffixes the control names so slots on one page stay distinct.
void rightsSlot(rr::Band& b, const std::string& n, const std::string* cls, const std::string* rights, double y,
                double w, double h) {
  text(b, "Class of share", 0, y + 40, 1450, 170, arial(8, BOLD));
  field(b, "LOC:VOTINGCLASS" + n, cls, 1563, y, w, 240);
  lines(b, {"Prescribed particulars"}, 0, y + 340, 1450, 170, arial(8, BOLD));
  wrappedBoxAllotmentCapital(b, "LOC:VOTINGRIGHTS" + n, rights, 1563, y + 300, w, h);
}

// Strings read by the rights pages' controls. `blank` is never assigned, so the first page's class
// fields print empty. The postcode starts as eight spaces for its boxes.
struct RightsValues {
  std::string identification, rightsText = kRightsNote, seeContinuation = "See continuation sheet(s)", blank;
  std::string cls, rights, empty = "0";
  std::string preName, preAdd1, preAdd2, preAdd3, preCountry, prePcode = std::string(8, ' '), preDxNumber,
      preDxExchange, preTelephone;
};

void rightsHead(rr::Band& b, bool continuation) {
  allotmentHead(b, continuation);
  text(b, "Statement of capital", 0, 800, 5000, 240, arial(12, BOLD));
  text(b, "(Prescribed particulars of rights attached to shares)", 0, 1060, 5500, 220, arial(10, BOLD));
}

// Fills the three bands once. The first page shows empty slots whose first particulars box points
// to the continuation sheets. The real classes print on `cont`, which is printed again for each
// class.
void buildRights(rr::Band& first, rr::Band& cont, rr::Band& presenter, RightsValues& v) {
  rightsHead(first, false);
  section(first, "7", "Statement of capital (Prescribed particulars of rights attached to shares)", 1450);
  lines(first, {"Please give the prescribed particulars of rights attached to shares for each",
                "class of share shown in the statement of capital share tables in Sections 4",
                "and 5."},
        1563, 1770, 4177, 160, arial(8));
  // The three slots sit at y 2350, 4100 and 5850, each 1350 high.
  for (int i = 0; i < 3; ++i)
    rightsSlot(first, "_" + std::to_string(i + 1), &v.blank, i == 0 ? &v.seeContinuation : &v.blank,
               2350 + i * 1750, 4177, 1350);
  rr::Control note{.name = "LOC:RIGHTSTEXT", .kind = rr::ControlKind::Text, .x = 5900, .y = 2350, .w = 1850,
                   .h = 4800, .font = arial(7)};
  // The note reads `v` by reference, so it stays in step with later changes to rightsText.
  note.source = [&v] { return v.rightsText; };
  first.add(std::move(note));
  section(first, "8", "Signature", 7700);
  text(first, "I am signing this form on behalf of the company.", 1563, 8020, 4177, 170, arial(8));
  first.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = 8250, .w = 2840, .h = 450, .lineWidth = 8,
                        .colour = kGrey});
  text(first, "Signature", 2950, 8270, 1000, 150, arial(7));
  lines(first, {"This form may be signed by:", "Director, Secretary, Person authorised, Administrator,",
                "Administrative receiver, Receiver, Receiver manager, CIC manager."},
        1563, 8850, 4177, 170, arial(8));
  lines(first, {"Societas Europaea", "If the form is being filed on", "behalf of a Societas Europaea",
                "(SE) please delete 'director' and", "insert details of which organ", "of the SE the person",
                "signing has membership.", "", "Person authorised", "Under either section 270 or 274",
                "of the Companies Act 2006."},
        5900, 8250, 1850, 150, arial(7));
  pageFoot(first, kVersionAllotment, &v.identification);

  rightsHead(cont, true);
  section(cont, "7", "Statement of capital (Prescribed particulars of rights attached to shares)", 1450);
  // The continuation page has one large slot. Its names carry no suffix, and it reads v.cls and
  // v.rights.
  rightsSlot(cont, "", &v.cls, &v.rights, 1900, 6100, 7800);
  pageFoot(cont, kVersionAllotment, &v.identification);

  pageHead(presenter, "SH01", "Return of allotment of shares");
  presenterPage(presenter,
                {&v.preName, &v.preAdd1, &v.preAdd2, &v.preAdd3, &v.preCountry, &v.prePcode, &v.preDxNumber,
                 &v.preDxExchange, &v.preTelephone},
                {"The company name and number match the information held on the public Register.",
                 "You have shown the date(s) of allotment in section 2.",
                 "You have completed all appropriate share details in section 3.",
                 "You have completed the appropriate sections of the Statement of Capital.",
                 "You have signed the form."},
                false, &v.empty);
  pageFoot(presenter, kVersionAllotment, &v.identification);
}

}  // namespace

// Prints the statement of capital, with the same column widths for the sterling, other-currency
// and continuation tables. Each CERT record prints under the name held in ARCOMPANYNAME.
forms2009::FormOutcome FORM_SH01_PART2() {
  rt::TableUse useTypes(SHARETYPES), useCurrency(CURRENCY);
  const RowFormat rows{.perShare = 16, .shares = 22, .aggregate = 22};
  CapitalStatement statement({"SH01", "Return of allotment of shares", kVersionAllotment, false},
                             {.sterling = rows, .firstOther = rows, .secondOther = rows, .continuation = rows});
  return runCertPart("SH01_2.pdf", "Form SH01 (Statement of Capital)", [&](rr::Report& r) {
    statement.print(r, capitalLines(), ARCOMPANYNAME.clip());
  });
}

forms2009::FormOutcome FORM_SH01_PART3() {
  // The caller's hand-over, read once.
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  const uint8_t presenterFlag = PRESENTER_FLAG;
  rt::TableUse useTypes(SHARETYPES), useCompany(COMPANY), usePresenters(PRESENTERS);
  RightsValues v;
  rr::Band first = pageBand("DETAIL1"), cont = pageBand("DETAIL2"), presenter = pageBand("Presenter");
  buildRights(first, cont, presenter, v);
  // The presenter of the company, blanked unless it is to be printed.
  lookUpCompany(coid);
  lookUpPresenter();
  presenterRule(presenterFlag);
  v.preName = PRE.NAME.clip();
  v.preAdd1 = PRE.ADD1.clip();
  v.preAdd2 = PRE.ADD2.clip();
  v.preAdd3 = PRE.ADD3.clip();
  v.preCountry = PRE.COUNTRY.clip();
  // The postcode is boxed to eight characters for the presenter page.
  v.prePcode = boxText(PRE.POSTCODE.view(), 8);
  v.preDxNumber = PRE.DX_NUMBER.clip();
  v.preDxExchange = PRE.DX_EXCHANGE.clip();
  v.preTelephone = PRE.TELEPHONE.clip();
  return runCertPart("SH01_3.pdf", "Form SH01 (Voting Rights)", [&](rr::Report& r) {
    // The identification is taken at print time, so each CERT record's pages carry the current
    // ARCOMPANYNAME.
    v.identification = ARCOMPANYNAME.clip();
    const std::vector<ShareClass> classes = shareClasses(Rights::Prescribed, 4000);
    r.print(first);
    // The continuation band is printed once per class, after `v` is overwritten with that class.
    // With no classes, only the first and presenter pages print.
    for (const ShareClass& c : classes) {
      v.cls = c.description;
      v.rights = c.rights;
      r.print(cont);
    }
    r.print(presenter);
  });
}

// These procedures ignore the thread parameters.
static ProcedureRegistration registerSh01Part2("FORM_SH01_PART2",
                                               [](const rt::ThreadParameters&) { FORM_SH01_PART2(); });
static ProcedureRegistration registerSh01Part3("FORM_SH01_PART3",
                                               [](const rt::ThreadParameters&) { FORM_SH01_PART3(); });

}  // namespace tq
