// Annual return AR01, part 3: the statement of capital (sections F1 to F3)
// with its continuation pages, the voting rights of each class (section F4),
// and the whole of part 3 in one file with four classes to an F4 page.
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "reports/forms2009/annual_return_part.h"
#include "reports/forms2009/capital_statement.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/share_rights.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// Version text printed in the footers of FORM_AR01_PART3X, both by its capital statement and by
// its F4 pages.
inline constexpr const char* kVersionPart3X = "10/09 Version 2.0";

// A box of text that wraps inside it, in a small type for long rights texts.
void wrappedBoxAnnualReturnCapital(rr::Band& b, std::string name, const std::string* value, double x, double y, double w, double h) {
  // The grey frame takes the full area; the text sits 40 in and 30 down, so it is 80 narrower and
  // 60 shorter than the box.
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = x, .y = y, .w = w, .h = h, .lineWidth = 8, .colour = kGrey});
  rr::Control c{.name = std::move(name), .kind = rr::ControlKind::Text, .x = x + 40, .y = y + 30, .w = w - 80,
                .h = h - 60, .font = arial(7)};
  // Read when the band prints, so one band shows whichever class's rights the value holds at that
  // moment.
  c.source = [value] { return *value; };
  b.add(std::move(c));
}

// A page head whose title and law lines follow the pointed-to values at print time, so one band
// can serve as both the first and a continuation F4 page.
void votingHead(rr::Band& b, const std::string* headText, bool* showLaw) {
  rr::Control head{.name = "HEADTEXT", .kind = rr::ControlKind::String, .x = 0, .y = 0, .w = 5500, .h = 380,
                   .font = arial(20, BOLD)};
  head.source = [headText] { return *headText; };
  b.add(std::move(head));
  text(b, "Annual Return", 0, 420, 5000, 260, arial(13, BOLD));
  int n = 0;
  for (const char* line : {"In accordance with", "Section 854 of the", "Companies Act 2006."}) {
    rr::Control c{.kind = rr::ControlKind::String, .x = 5900, .y = 0 + 150.0 * n++, .w = 1850, .h = 150,
                  .font = arial(7)};
    const std::string t = line;
    // The three law lines print only while *showLaw is true and are empty strings otherwise.
    c.source = [t, showLaw] { return *showLaw ? t : std::string(); };
    b.add(std::move(c));
  }
  text(b, "Statement of Capital", 0, 800, 4000, 240, arial(12, BOLD));
  text(b, "(Voting rights)", 0, 1060, 4000, 220, arial(10, BOLD));
}

void votingSection(rr::Band& b, double y) {
  section(b, "F4", "Statement of Capital (Voting rights)", y);
  lines(b, {"Please give the voting rights for each class of share shown in the statement",
            "of capital share tables in Section F1 and F2."},
        1563, y + 320, 4177, 160, arial(8));
}

// One class slot: "Class of share" and its "Voting rights" box.
void votingSlot(rr::Band& b, const std::string& n, const std::string* cls, const std::string* rights, double y,
                double height) {
  // Labels sit on the left and values on the right: the class field at y and the rights box 300
  // below it, with the given height.
  text(b, "Class of share", 0, y + 40, 1450, 170, arial(8, BOLD));
  field(b, "LOC:VOTINGCLASS" + n, cls, 1563, y, 4177, 240);
  text(b, "Voting rights", 0, y + 340, 1450, 170, arial(8, BOLD));
  wrappedBoxAnnualReturnCapital(b, "LOC:VOTINGRIGHTS" + n, rights, 1563, y + 300, 6100, height);
}

// Shared by the bands' controls through pointers; blank stays empty, and seeContinuation fills the
// first rights box of the VR front page.
struct VotingValues {
  std::string head = "AR01", identification;
  bool showLaw = false;
  std::string seeContinuation = "See continuations sheet(s)", blank;
  std::array<std::string, 4> cls, rights;
};

}  // namespace

// Prints the statement of capital only, over capitalLines(), with the current ARCOMPANYNAME as the
// identification.
forms2009::FormOutcome FORM_AR01_PART3() {
  rt::TableUse useTypes(SHARETYPES), useCurrency(CURRENCY);
  CapitalStatement statement({"AR01", "Annual Return", kVersionAnnualReturn, true},
                             {.otherTotalSharePlaces = 2});
  return runAnnualReturnPart("AR01_3.pdf", "Form AR01 Part 3 (Statement of Capital)", [&](rr::Report& r) {
    statement.print(r, capitalLines(), ARCOMPANYNAME.clip());
  });
}

// Prints a front page whose four slots are empty apart from the continuation note in the first
// rights box, then one continuation page per voting class.
forms2009::FormOutcome FORM_AR01_PART3_VR() {
  rt::TableUse useTypes(SHARETYPES);
  VotingValues v;
  rr::Band first = pageBand("DETAIL1"), cont = pageBand("DETAIL2");
  v.showLaw = false;
  annualReturnHead(first);
  text(first, "Statement of Capital", 1563, 600, 4000, 240, arial(12, BOLD));
  text(first, "(Voting rights)", 1563, 860, 4000, 220, arial(10, BOLD));
  votingSection(first, 1300);
  for (int i = 0; i < 4; ++i)
    votingSlot(first, "_" + std::to_string(i + 1), &v.blank, i == 0 ? &v.seeContinuation : &v.blank,
               2000 + i * 2100, 1600);
  pageFoot(first, kVersionOfficerForms, &v.identification);
  text(cont, "AR01 - continuation page", 0, 0, 5500, 380, arial(20, BOLD));
  text(cont, "Annual Return", 0, 420, 5000, 260, arial(13, BOLD));
  text(cont, "Statement of Capital", 0, 800, 4000, 240, arial(12, BOLD));
  text(cont, "(Voting rights)", 0, 1060, 4000, 220, arial(10, BOLD));
  votingSection(cont, 1450);
  // A single slot 7600 high takes one class's full rights text on each continuation page.
  votingSlot(cont, "", &v.cls[0], &v.rights[0], 2200, 7600);
  pageFoot(cont, kVersionOfficerForms, &v.identification);
  return runAnnualReturnPart("AR01_3_VR.pdf", "Form AR01 Part 3 (Voting Rights)", [&](rr::Report& r) {
    // Read inside the run, so the footer shows the identification as it stands when the run calls
    // back.
    v.identification = ARCOMPANYNAME.clip();
    const std::vector<ShareClass> classes = shareClasses(Rights::Voting, 3500);
    r.print(first);
    // With no voting classes, only the front page prints.
    for (const ShareClass& c : classes) {
      v.cls[0] = c.description;
      v.rights[0] = c.rights;
      r.print(cont);
    }
  });
}

// Prints the statement of capital with its own column formats, then the F4 voting rights on one
// band that is reused for every page.
forms2009::FormOutcome FORM_AR01_PART3X() {
  rt::TableUse useTypes(SHARETYPES), useCurrency(CURRENCY);
  const RowFormat rows{.perShare = 16, .shares = 14, .aggregate = 16, .places = 2};
  CapitalStatement statement({"AR01", "Annual Return", kVersionPart3X, true},
                             {.sterling = rows,
                              .firstOther = {.perShare = 16, .shares = 16, .aggregate = 16, .places = 2},
                              .secondOther = {.perShare = 18, .shares = 16, .aggregate = 18, .places = 2},
                              .continuation = rows,
                              .asPerShares = 16,
                              .asPerAggregate = 18,
                              .totalShares = 18});
  VotingValues v;
  rr::Band f4 = pageBand("DETAIL3");
  // The head reads v.head and v.showLaw, which the print loop sets for each page.
  votingHead(f4, &v.head, &v.showLaw);
  votingSection(f4, 1450);
  for (int i = 0; i < 4; ++i)
    votingSlot(f4, "_" + std::to_string(i + 1), &v.cls[i], &v.rights[i], 2150 + i * 2050, 1550);
  pageFoot(f4, kVersionPart3X, &v.identification);
  return runAnnualReturnPart("AR01_3.pdf", "Form AR01 Part 3 (Statement of Capital)", [&](rr::Report& r) {
    v.identification = ARCOMPANYNAME.clip();
    statement.print(r, capitalLines(), v.identification);
    // Groups the voting classes into pages of four; with none, no F4 page prints after the
    // statement.
    const std::vector<std::vector<ShareClass>> pages = classPages(shareClasses(Rights::Voting, 2000), 4);
    for (size_t p = 0; p < pages.size(); ++p) {
      // The first F4 page continues the part; the later ones are continuation pages.
      v.head = p == 0 ? "AR01" : "AR01 - continuation page";
      // The law lines show only on continuation pages; the first F4 page carries the plain 'AR01'
      // head.
      v.showLaw = p != 0;
      for (size_t i = 0; i < 4; ++i) {
        // Slots past the page's classes are blanked so a short last page does not repeat the
        // previous page's text.
        v.cls[i] = i < pages[p].size() ? pages[p][i].description : std::string();
        v.rights[i] = i < pages[p].size() ? pages[p][i].rights : std::string();
      }
      r.print(f4);
    }
  });
}

// Each form registers under its procedure name; the outcome is discarded on these calls.
static ProcedureRegistration registerAr01Part3("FORM_AR01_PART3",
                                               [](const rt::ThreadParameters&) { FORM_AR01_PART3(); });
static ProcedureRegistration registerAr01Part3Vr("FORM_AR01_PART3_VR",
                                                 [](const rt::ThreadParameters&) { FORM_AR01_PART3_VR(); });
static ProcedureRegistration registerAr01Part3X("FORM_AR01_PART3X",
                                                [](const rt::ThreadParameters&) { FORM_AR01_PART3X(); });

}  // namespace tq
