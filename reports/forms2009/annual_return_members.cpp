// Annual return AR01, parts 4 and 5: the shareholders' front page (sections
// G1 and G2), the lists of past and present shareholders (G3 for a private or
// non-traded public company, G4 for a traded one) and the signature with the
// presenter page.
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/work_files/artmp.h"
#include "functions/address/CONCATADDRESS.h"
#include "reports/forms2009/allotment_part.h"
#include "reports/forms2009/annual_return_part.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "reports/forms2009/shareholder_list.h"
#include "reports/forms2009/tick_boxes.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// The extracts that fill ARTMP belong to the older forms' area.
constexpr ProcedureName kExtract363{"EXTRACT_363"};
// Together with the next name, the procedures that fill ARTMP for a changes list; shareholderList
// calls them in this order when ARCHANGESONPAPER is set.
constexpr ProcedureName kExtractMembersWithChanges{"EXTRACT_363_MEMBERSWITHCHANGES"};
constexpr ProcedureName kExtractChanges{"EXTRACT_363_CHANGES"};

// COID holds the company id as text; std::atol gives 0 when the text does not start with a number.
int32_t membersCompanyId() { return static_cast<int32_t>(std::atol(COID.clip().c_str())); }

// Reads the company of COID; a failure is shown and answers false, so that
// the list does not print whatever company the buffer held before.
bool readCompany() {
  // Clearing first means a failed read leaves no field of an earlier company in the buffer.
  COMPANY.clear();
  COM.COMPANYID = membersCompanyId();
  if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) == 0) return true;
  // The error text is taken before the second clear, which then leaves the buffer empty for the
  // rest of the run.
  const std::string error = COMPANY.errorText();
  COMPANY.clear();
  rt::message("The company of this annual return could not be read: " + error, "Annual Return",
              rt::Icon::Exclamation);
  return false;
}

// Reads the COMPANY buffer, so the answer is about whichever company was last read into it.
bool companyTraded() { return tradedPublicCompany(COM.TYPECOMPANY.view(), COM.TRADEDPLC); }

// ---- Front page ----

struct FrontValues {
  // boxes carries the tick values that frontPageBoxes works out; traded starts as "0" until
  // FORM_AR01_PART4_FRONTPAGE sets it from COM.TRADEDPLC.
  FrontPageBoxes boxes;
  std::string traded = "0", identification, empty = "0";
};

// Lays out the part 4 front page with G1 and G2; every tick box reads a field of v when the page
// is printed.
void buildFront(rr::Band& b, FrontValues& v) {
  annualReturnHead(b);
  text(b, "Part 4", 0, 600, 1400, 240, arial(12, BOLD));
  text(b, "Shareholders", 1563, 600, 3000, 240, arial(12, BOLD));
  lines(b, {"Does your company have share capital?", "Yes  \xE2\x86\x92  Complete the sections below.",
            "No   \xE2\x86\x92  Go to Part 5 (Signature)."},
        1563, 900, 4177, 170, arial(8));
  lines(b, {"This should reflect the share-", "holder details at the made up", "date of this annual return."}, 5900,
        900, 1850, 150, arial(7));
  section(b, "G1", "Traded public companies", 1600);
  tickBox(b, "COM:TRADEDPLC", &v.traded, 1563, 1950);
  lines(b, {"Please tick the box if your company was a traded public company",
            "at any time during the period of this return."},
        1900, 1950, 3840, 160, arial(8));
  lines(b, {"Traded company definition", "A traded company means a", "company any of whose shares",
            "are admitted to trading on a", "regulated market."},
        5900, 1950, 1850, 150, arial(7));
  section(b, "G2", "List of past and present shareholders", 2700);
  lines(b, {"Private and non-traded public companies are required to provide a 'full",
            "list' of shareholders if one was not included with either of the last two",
            "returns.", "Traded public companies are required to provide a list of shareholders",
            "holding at least 5% of the issued shares of any class if one was not",
            "included with either of the last two returns.", "Please tick the appropriate box below:"},
        1563, 3020, 4177, 160, arial(8));
  // The four G2 choices, each with its control name, the tick value it reads and its wording
  // lines.
  struct Box {
    std::string name;
    const std::string* value;
    std::vector<std::string> text;
  } boxes[] = {
      {"LOC:FULLLIST_PRIVATE", &v.boxes.fullListPrivate,
       {"A full list of shareholders for a private or non-traded public company",
        "is enclosed. Please complete Section G3; or"}},
      {"LOC:FULLLIST_TRADEDPLC", &v.boxes.fullListTraded,
       {"A list of shareholders holding at least 5% of the issued shares of",
        "any share class for a traded public company is enclosed. Please", "complete Section G4."}},
      {"LOC:CHANGESENCLOSED", &v.boxes.changesEnclosed,
       {"A list of shareholder changes is enclosed.",
        "For private or non-traded public companies, please complete Section G3.",
        "For traded public companies, please complete Section G4."}},
      {"LOC:NOCHANGES", &v.boxes.noChanges,
       {"There were no shareholder changes in this period.", "Go to Part 5 (Signature)."}}};
  double y = 4250;
  for (const Box& box : boxes) {
    tickBox(b, box.name, box.value, 1563, y);
    lines(b, box.text, 1900, y, 3840, 160, arial(8));
    // Each block advances 200 plus 160 per wording line: from 4250, the two-, three-, three- and
    // two-line blocks start at 4250, 4770, 5450 and 6130, which leaves y at 6650.
    y += 200 + 160.0 * box.text.size();
  }
  lines(b, {"Please tick the appropriate box below to indicate the format of your", "shareholder details:"}, 1563,
        y + 100, 4177, 160, arial(8));
  // The two format ticks sit 500 and 800 below the end of the last block, here at 7150 and 7450.
  tickBox(b, "LOC:LISTONPAPER", &v.boxes.listOnPaper, 1563, y + 500);
  text(b, "The list of shareholders is enclosed on paper.", 1900, y + 500, 3840, 160, arial(8));
  tickBox(b, "LOC:LISTOTHERFORMAT", &v.boxes.listOtherFormat, 1563, y + 800);
  text(b, "The list of shareholders is enclosed in another format.", 1900, y + 800, 3840, 160, arial(8));
  pageFoot(b, kVersionAnnualReturn, &v.identification);
}

// ---- Lists ----

struct ListValues {
  // head switches to the continuation title after the first page, fullOrChanges names the kind of
  // list, and slots holds one page's 13 positions.
  std::string head = "AR01", fullOrChanges, identification;
  std::array<ShareholderLine, 13> slots;
};

// A one-line string read at print time; the value passes through rt::left and rt::clip before it
// prints.
void stringAt(rr::Band& b, const std::string* value, double x, double y, double w, rr::Align align = rr::Align::Left) {
  rr::Control c{.kind = rr::ControlKind::String, .x = x, .y = y, .w = w, .h = 170, .font = arial(7.5),
                .align = align};
  c.source = [value] { return rt::clip(rt::left(*value)); };
  b.add(std::move(c));
}

// A wrapping text area read at print time and printed as the value stands.
void textAt(rr::Band& b, const std::string* value, double x, double y, double w, double h) {
  rr::Control c{.kind = rr::ControlKind::Text, .x = x, .y = y, .w = w, .h = h, .font = arial(7.5)};
  c.source = [value] { return *value; };
  b.add(std::move(c));
}

// One band serves every list page, with the G4 layout when traded and G3 otherwise; head, title
// and slots are read from v by reference at print time.
void buildList(rr::Band& b, ListValues& v, bool traded) {
  rr::Control head{.name = "VOTINGHEADERSTRING", .kind = rr::ControlKind::String, .x = 0, .y = 0, .w = 5500,
                   .h = 380, .font = arial(20, BOLD)};
  head.source = [&v] { return v.head; };
  b.add(std::move(head));
  text(b, "Annual Return", 0, 420, 5000, 260, arial(13, BOLD));
  rr::Control full{.name = "LOC:FULLORCHANGESTEXT", .kind = rr::ControlKind::String, .x = 167, .y = 760,
                   .w = 2490, .h = 220, .font = arial(10, BOLD)};
  full.source = [&v] { return v.fullOrChanges; };
  b.add(std::move(full));
  if (traded) {
    section(b, "G4", "Traded public companies - list of past and present shareholders", 1050);
    lines(b, {"This section should show the shareholders that held at least 5% of",
              "the issued shares of any class of the company at any time during", "the period.",
              "It should only be completed by public companies that have traded on a",
              "regulated market at any time during the period of this return."},
          1563, 1370, 4177, 150, arial(7.5));
  } else {
    section(b, "G3", "Private or non-traded public companies - list of past and present shareholders", 1050);
    lines(b, {"This section should only be completed by companies that have not",
              "traded on a regulated market at any time during the period of this return."},
          1563, 1370, 4177, 150, arial(7.5));
  }
  // The shared guidance starts lower on G4 pages, at 2150 instead of 1720, below G4's longer
  // introduction.
  lines(b, {"Changes during this period to shareholders' particulars or details of the",
            "amount of stock or shares transferred must be completed each year.",
            "You must provide a 'full list' of all company shareholders on:",
            "-  the company's first annual return following incorporation;",
            "-  every third annual return after a full list has been provided."},
        1563, traded ? 2150 : 1720, 4177, 150, arial(7.5));
  lines(b, {"Please list the company", "shareholders in alpha-", "betical order.", "Joint shareholders should",
            "be listed consecutively.", "", "Further shareholders",
            traded ? "Please use 'Traded public" : "Please use a 'Private or non-",
            traded ? "companies - list of past and" : "traded public companies - list of",
            traded ? "present shareholders'" : "past and present shareholders'", "continuation page if necessary."},
        5900, 1370, 1850, 140, arial(6.5));
  // The G3 name heading says no address is needed, which matches G3 rows, where no address control
  // is added.
  text(b, traded ? "Shareholder's details" : "Shareholder's Name\n(Address not required)", 208, 3300, 2100, 400,
       arial(7, BOLD));
  text(b, "Class of share", 2427, 3300, 1354, 200, arial(7, BOLD));
  text(b, "Shares or stock\ncurrently held\nNumber of shares or\namount of stock", 3844, 3300, 1100, 700,
       arial(7, BOLD));
  text(b, "Shares or stock transferred (if appropriate)", 4979, 3300, 2700, 200, arial(7, BOLD));
  text(b, "Number of shares or\namount of stock", 4979, 3550, 1500, 400, arial(7, BOLD));
  text(b, "Date of registration\nof transfer", 6635, 3550, 1100, 400, arial(7, BOLD));
  // 13 slots 500 apart starting at 3950, the last at 9950; each gets a grey frame 499 high.
  for (int i = 0; i < 13; ++i) {
    const double y = 3950 + i * 500;
    b.add(rr::Control{.kind = rr::ControlKind::Box, .x = 170, .y = y, .w = 7448, .h = 499, .lineWidth = 6,
                      .colour = kGrey});
    ShareholderLine* s = &v.slots[i];
    // The address text starts 635 into its slot and runs 850 high, past the 499-high frame into
    // the two slots below, which is why a heading line takes three slots.
    if (traded) {
      // The member's heading block spans three lines.
      rr::Control nameLabel{.kind = rr::ControlKind::String, .x = 208, .y = y + 20, .w = 800, .h = 150,
                            .font = arial(6.5, BOLD)};
      nameLabel.source = [s] { return s->kind == LineKind::Heading ? std::string("Name") : std::string(); };
      b.add(std::move(nameLabel));
      // Copies the label just added, keeping its x, width, height and font, and only moves it down
      // and changes what it shows.
      rr::Control addressLabel = b.controls.back();
      addressLabel.y = y + 480;
      addressLabel.source = [s] { return s->kind == LineKind::Heading ? std::string("Address") : std::string(); };
      b.add(std::move(addressLabel));
      textAt(b, &s->address, 208, y + 635, 2115, 850);
    }
    textAt(b, &s->name, 208, y + (traded ? 170 : 60), traded ? 2115 : 2104, traded ? 300 : 427);
    textAt(b, &s->shareClass, 2427, y + 60, 1354, 427);
    rr::Control held{.kind = rr::ControlKind::String, .x = 3844, .y = y + 60, .w = 1050, .h = 170,
                     .font = arial(7.5), .align = rr::Align::Right};
    // Only a Total line shows its shares in the held column; the copy below shows them in the
    // transferred column, and only for a Transfer line.
    held.source = [s] { return s->kind == LineKind::Total ? rt::clip(rt::left(s->shares)) : std::string(); };
    b.add(std::move(held));
    // The copy keeps the held column's y, height, font and right alignment.
    rr::Control moved = b.controls.back();
    moved.x = 4979;
    moved.w = 1500;
    moved.source = [s] { return s->kind == LineKind::Transfer ? rt::clip(rt::left(s->shares)) : std::string(); };
    b.add(std::move(moved));
    stringAt(b, &s->date, 6635, y + 60, 950);
  }
  pageFoot(b, kVersionAnnualReturn, &v.identification);
}

// Builds one row per ARTMP record in NAMEKEY order; if the key cannot be set there are no rows.
std::vector<ShareholderRow> shareholderRows(bool traded) {
  std::vector<ShareholderRow> rows;
  ARTMP.clear();
  if (ARTMP.set(ARTMP_RECORD::NAMEKEY) != 0) return rows;
  while (ARTMP.next() == 0) {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = ART.MEMBE_COMPANYRID.clip();
    // A missing member clears the buffer, so the joint holder names come out empty and no '& '
    // part is added.
    if (MEMBERS.get(MEMBERS_RECORD::MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    // A joint holder becomes "& " followed by their name and is appended, after a space, to the
    // holder's own name.
    std::string joint = holderName(MEM.USER_1.view(), MEM.USER_2.view(), MEM.USER_3.view());
    if (!joint.empty()) joint = "& " + joint;
    // The joint part is also left in STOCK_FROM_NAME2; after the loop that global holds the last
    // record's value.
    STOCK_FROM_NAME2 = joint;
    std::string name = holderName(ART.TITLE.view(), ART.FORENAMES.view(), ART.SURNAME.view());
    if (!joint.empty()) name += " " + joint;
    // The address is built only for the traded list, the only layout that prints it.
    rows.push_back({ART.MEMBE_COMPANYRID.clip(), ART.SHARETYPEID, ART.SHARE_DESCR.clip(), ART.NARRATIVE.clip(),
                    ART.TRANS_DATE, ART.NO_SHARES, name,
                    traded ? CONCATADDRESS(ART.ADD1.view(), ART.ADD2.view(), ART.ADD3.view(), ART.ADD4.view(),
                                           ART.ADD5.view())
                           : std::string()});
  }
  return rows;
}

// Prints the G3 or G4 list: reads the company, fills the work table according to the chosen list
// kind, then prints the rows 13 slots to a page.
FormOutcome shareholderList(bool traded) {
  const MembersChoice choice = MembersChoice::fromGlobals();
  const int32_t from = FROM_DATE, to = TO_DATE;
  rt::TableUse useCompany(COMPANY), useMembers(MEMBERS);
  if (!readCompany()) {
    // The run ends: the old part file goes and none is written.
    return runCertPart(traded ? "AR01_4_3.pdf" : "AR01_4_2.pdf", "Annual Return", [](rr::Report&) {}, true);
  }
  // Decided before the extracts run; when it is false the list prints a single blank page whatever
  // ARTMP holds.
  const bool printForm = listFilledIn(choice, companyTraded(), traded);
  // The work table: the full list, the members with changes, or as it is.
  if (!rt::clip(ARLISTONPAPER.view()).empty()) {
    callProcedure(kExtract363);
  } else if (!rt::clip(ARCHANGESONPAPER.view()).empty()) {
    // The members with changes are extracted before their changes, in this order.
    callProcedure(kExtractMembersWithChanges);
    callProcedure(kExtractChanges);
  }
  rt::TableUse useWork(ARTMP);
  if (ARTMP.records() <= 0) {
    // A placeholder row, so that the page always prints.
    ARTMP.clear();
    ART.MEMBER_NAME = "*dummy*";
    ARTMP.add();
  }
  ListValues v;
  // Uses the same precedence as the extract choice above: the full list wins when both paper flags
  // are set.
  v.fullOrChanges = !rt::clip(ARLISTONPAPER.view()).empty()      ? "Full List"
                    : !rt::clip(ARCHANGESONPAPER.view()).empty() ? "Changes"
                                                                 : "";
  rr::Band page = pageBand("DETAIL");
  buildList(page, v, traded);
  // Driven by the work table, which holds a row at least.
  return runFirstRecordPart(ARTMP, ARTMP_RECORD::NAMEKEY, traded ? "AR01_4_3.pdf" : "AR01_4_2.pdf",
                     traded ? "Form AR01 Part 4 (Shareholders - G4)" : "Form AR01 Part 4 (Shareholders - G3)",
                     [&](rr::Report& r) {
                       // Set inside the run, so the footer takes the identification the earlier
                       // parts stored.
                       v.identification = ARCOMPANYNAME.clip();
                       const std::vector<ShareholderRow> rows = shareholderRows(traded);
                       std::vector<std::vector<ShareholderLine>> pages(1);
                       // shareholderLines turns the rows into lines and shareholderPages groups
                       // them; a page's lines, with a heading counting three, must fit the 13
                       // slots.
                       if (printForm) pages = shareholderPages(shareholderLines(rows, from, to, traded));
                       for (size_t p = 0; p < pages.size(); ++p) {
                         v.head = p == 0 ? "AR01" : "AR01 - continuation page";
                         // Clearing every slot first keeps a short page from printing the previous
                         // page's lines.
                         v.slots = {};
                         size_t slot = 0;
                         for (const ShareholderLine& l : pages[p]) {
                           v.slots[slot] = l;
                           // A heading takes its own slot and the two below it for its address
                           // block; e.g. heading, transfer, total fill slots 0, 3 and 4.
                           slot += l.kind == LineKind::Heading ? 3 : 1;
                         }
                         // Page 0 prints under "AR01" and later pages under the continuation
                         // title, all from the same band.
                         r.print(page);
                       }
                     },
                     true);
}

// ---- Part 5 ----

struct SignatureValues {
  // The fields the signature and presenter pages read; prePcode starts as eight spaces so its
  // boxes print empty until filled.
  std::string identification, empty = "0";
  std::string preName, preAdd1, preAdd2, preAdd3, preCountry, prePcode = std::string(8, ' '), preDxNumber,
      preDxExchange, preTelephone;
};

// Lays out the part 5 signature page and the presenter page with its checklist; the presenter
// fields are bound by pointer in the order presenterPage takes them.
void buildSignature(rr::Band& sig, rr::Band& presenter, SignatureValues& v) {
  annualReturnHead(sig);
  text(sig, "Part 5", 0, 600, 1400, 240, arial(12, BOLD));
  text(sig, "Signature", 1563, 600, 3000, 240, arial(12, BOLD));
  text(sig, "This must be completed by all companies.", 1563, 1000, 4177, 170, arial(8));
  text(sig, "I am signing this form on behalf of the company.", 1563, 1250, 4177, 170, arial(8));
  sig.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = 1550, .w = 2840, .h = 450, .lineWidth = 8,
                      .colour = kGrey});
  text(sig, "Signature", 2950, 1570, 1000, 150, arial(7));
  text(sig, "X", 3000, 1750, 200, 200, arial(10, BOLD));
  text(sig, "X", 5500, 1750, 200, 200, arial(10, BOLD));
  lines(sig, {"This form may be signed by:", "Director 1, Secretary, Person Authorised 2, Charity commission",
              "receiver and manager, CIC manager, Judicial factor."},
        1563, 2150, 4177, 170, arial(8));
  lines(sig, {"1 Societas Europaea", "If the form is being filed on", "behalf of a Societas Europaea",
              "(SE) please delete 'director' and", "insert details of which organ", "of the SE the person",
              "signing has membership.", "", "2 Person authorised", "Under either section 270 or 274",
              "of the Companies Act 2006."},
        5900, 1550, 1850, 150, arial(7));
  pageFoot(sig, kVersionAnnualReturn, &v.identification);

  pageHead(presenter, "AR01", "Annual Return");
  presenterPage(presenter,
                {&v.preName, &v.preAdd1, &v.preAdd2, &v.preAdd3, &v.preCountry, &v.prePcode, &v.preDxNumber,
                 &v.preDxExchange, &v.preTelephone},
                {"The company name and number match the information held on the public Register.",
                 "You have shown the principal business activity.",
                 "You have not used this form to make changes to the registered office or officers' details.",
                 "You have completed the Statement of Capital (if the company has share capital).",
                 "You have signed the form.", "You have enclosed the correct fee."},
                false, &v.empty);
  text(presenter, "How to pay", 5900, 9000, 1850, 200, arial(10, BOLD));
  lines(presenter, {"A fee is payable on this form.", "Make cheques or postal orders", "payable to 'Companies House'."},
        5900, 9250, 1850, 150, arial(7));
  pageFoot(presenter, kVersionAnnualReturn, &v.identification);
}

}  // namespace

forms2009::FormOutcome FORM_AR01_PART4_FRONTPAGE() {
  // The front page ticks follow the hand-over choice and whether the company buffer holds a traded
  // public company.
  const MembersChoice choice = MembersChoice::fromGlobals();
  FrontValues v;
  v.boxes = frontPageBoxes(choice, companyTraded());
  // The G1 box reads COM.TRADEDPLC as decimal text, e.g. 1 gives "1".
  v.traded = std::to_string(COM.TRADEDPLC);
  rr::Band page = pageBand("DETAIL");
  buildFront(page, v);
  TickBoxes ticks;
  return runCertPart("AR01_4_1.pdf", "Form AR01 Part 4 (Shareholders)", [&](rr::Report& r) {
    v.identification = ARCOMPANYNAME.clip();
    // The tick boxes are applied once the identification is set, just before the page prints.
    ticks.apply({&page});
    r.print(page);
  }, true);
}

// The private list uses the G3 layout; the traded wrapper below uses G4 and prints addresses.
forms2009::FormOutcome FORM_AR01_PART4_PRIVATE() { return shareholderList(false); }
forms2009::FormOutcome FORM_AR01_PART4_TRADEDPLC() { return shareholderList(true); }

forms2009::FormOutcome FORM_AR01_PART5() {
  // The flag is copied before the run so that presenterRule sees the caller's value.
  const uint8_t presenterFlag = PRESENTER_FLAG;
  SignatureValues v;
  rr::Band sig = pageBand("DETAIL1"), presenter = pageBand("Presenter");
  buildSignature(sig, presenter, v);
  // The run completes before the company and presenter are read back, so the pages print from the
  // buffers as presenterRule leaves them.
  forms2009::FormOutcome out = runCertPart("AR01_5.pdf", "Form AR01 Part 5", [&](rr::Report& r) {
    // The presenter the caller's buffer holds, blanked unless it is printed.
    presenterRule(presenterFlag);
    // Read inside the run after presenterRule, so the presenter fields show the buffer as that
    // rule leaves it.
    v.identification = ARCOMPANYNAME.clip();
    v.preName = PRE.NAME.clip();
    v.preAdd1 = PRE.ADD1.clip();
    v.preAdd2 = PRE.ADD2.clip();
    v.preAdd3 = PRE.ADD3.clip();
    v.preCountry = PRE.COUNTRY.clip();
    v.prePcode = boxText(PRE.POSTCODE.view(), 8);
    v.preDxNumber = PRE.DX_NUMBER.clip();
    v.preDxExchange = PRE.DX_EXCHANGE.clip();
    v.preTelephone = PRE.TELEPHONE.clip();
    r.print(sig);
    r.print(presenter);
  }, true);
  // The caller's company and presenter buffers whole again after the blanking.
  rt::TableUse useCompany(COMPANY), usePresenters(PRESENTERS);
  // Re-reads the company from COID, the same id that readCompany uses.
  lookUpCompany(membersCompanyId());
  lookUpPresenter();
  return out;
}

// Each form registers under its procedure name; the outcome is discarded on these calls.
static ProcedureRegistration registerAr01Part4Front("FORM_AR01_PART4_FRONTPAGE",
                                                    [](const rt::ThreadParameters&) { FORM_AR01_PART4_FRONTPAGE(); });
static ProcedureRegistration registerAr01Part4Private("FORM_AR01_PART4_PRIVATE",
                                                      [](const rt::ThreadParameters&) { FORM_AR01_PART4_PRIVATE(); });
static ProcedureRegistration registerAr01Part4Traded("FORM_AR01_PART4_TRADEDPLC",
                                                     [](const rt::ThreadParameters&) { FORM_AR01_PART4_TRADEDPLC(); });
static ProcedureRegistration registerAr01Part5("FORM_AR01_PART5",
                                               [](const rt::ThreadParameters&) { FORM_AR01_PART5(); });

}  // namespace tq
