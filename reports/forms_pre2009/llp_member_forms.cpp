// Forms LLP288a, LLP288b and LLP288c: the appointment, the end of membership
// and the change of particulars of a member of a limited liability
// partnership, and form LLP288c for every LLP of one person.
#include <cstdlib>
#include <set>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/queues/add_event_q.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/tick_boxes.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/llp_member_rules.h"
#include "reports/forms_pre2009/officer_page.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "reports/forms_pre2009/old_form_rules.h"
#include "reports/line_break.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/report/fonts.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms_pre2009;
using forms2009::FormOutcome;
using forms2009::FormRun;
using forms2009::KeyRange;

enum class LlpMemberForm { Appointment, Termination, Change };

struct PageValues {
  std::string date = std::string(8, ' '), birth = std::string(8, ' ');
  std::string designatedYes, designatedNo, oldName, newName;
  bool statusChange = false, designated = false;
};

// Draws a frame 50 wider on each side and 40 above the bound field, then binds the value at font
// size 9. A one-line field always gets a 280-high frame, whatever h is; a wrapping field gets h +
// 80, so the 542-high address field on LLP288a is framed 622 high.
void value(rr::Band& b, std::string name, Value v, double x, double y, double w = 4400, double h = 200,
           bool wraps = false) {
  outline(b, x - 50, y - 40, w + 100, wraps ? h + 80 : 280);
  bound(b, std::move(name), std::move(v), x, y, w, h, 9, wraps);
}

// Lays out eight one-character boxes, 205 apart, with an extra 50 gap after the day pair (k >= 2)
// and another after the month pair (k >= 4). For k = 2 the offset is 410 + 50 = 460 and for k = 4
// it is 820 + 100 = 920, which is where the "Month" and "Year" captions below are placed. Each box
// keeps the pointer, not a copy, and passes a one-based position, so the string must outlive the
// band and be filled before the page prints.
void dateBoxes(rr::Band& b, const std::string& prefix, const std::string* date, double x, double y) {
  // Only used to name the controls, as prefix_DD_1 and so on; the order matches the eight box
  // positions.
  static const char* parts[] = {"DD_1", "DD_2", "MM_1", "MM_2", "YY_1", "YY_2", "YY_3", "YY_4"};
  for (int k = 0; k < 8; ++k) {
    const double bx = x + k * 205 + (k >= 2 ? 50 : 0) + (k >= 4 ? 50 : 0);
    outline(b, bx, y - 30, 185, 250);
    rr::Control c{.name = prefix + "_" + parts[k], .kind = rr::ControlKind::String, .x = bx, .y = y, .w = 185,
                  .h = 190, .font = forms2009::arial(10), .align = rr::Align::Centre};
    c.source = [date, k] { return forms2009::boxAt(*date, k + 1); };
    b.add(std::move(c));
  }
  caption(b, "Day", x, y + 240, 400, 6);
  caption(b, "Month", x + 460, y + 240, 400, 6);
  caption(b, "Year", x + 920, y + 240, 800, 6);
}

// Builds the shared header: the provider frame with logo and version at fixed places, the form
// number and Act reference set against y, then the title lines in 13-point bold from 1250 down,
// 280 apart. The "not for" lines follow straight on, 140 apart, so with two title lines they start
// at 1810.
void head(rr::Band& b, const std::string& number, double x, double y, const std::vector<std::string>& title,
          const std::vector<std::string>& notFor) {
  outline(b, 677, 300, 1900, 900);
  caption(b, "form produced by", 737, 330, 1700, 6);
  rr::Control logo{.name = "LOGO", .kind = rr::ControlKind::Image, .x = 737, .y = 480, .w = 1780, .h = 520};
  // The logo path is read when the page prints, so LOGOFILE may be set inside a print callback, as
  // LLP288C_PERSON does.
  logo.source = [] { return LOGOFILE.clip(); };
  b.add(std::move(logo));
  // At most 20 characters of the version are shown, so it fits the 1780-wide box.
  bound(b, "GLO:VERSION", [] { return rt::clip(GLO::VERSION.view()).substr(0, 20); }, 737, 1030, 1780, 140, 6);
  // The number at the top right, whatever its length.
  b.add(rr::Control{.kind = rr::ControlKind::String, .x = 7750 - 3600, .y = y - 200, .w = 3600, .h = 700,
                    .text = number, .font = forms2009::arial(44, 700), .align = rr::Align::Right});
  // Right-aligned to the same 7750 edge as the form number, 520 below the given y.
  b.add(rr::Control{.kind = rr::ControlKind::String, .x = 7750 - 2100, .y = y + 520, .w = 2100, .h = 150,
                    .text = "(LLP Act 2000 Section 9)", .font = forms2009::arial(7), .align = rr::Align::Right});
  (void)x;
  double ty = 1250;
  for (const std::string& t : title) {
    caption(b, t, 2800, ty, 5000, 13, 700);
    ty += 280;
  }
  for (const std::string& t : notFor) {
    caption(b, t, 2800, ty, 5000, 7);
    ty += 140;
  }
  caption(b, "Please complete in typescript,", 677, 1300, 1900, 7);
  caption(b, "or in bold black capitals.", 677, 1430, 1900, 7);
  caption(b, forms2009::formsProviderCode(), 677, 1600, 1000, 8, 700);
}

// Builds the common presenter foot in a throwaway band, then shifts each of its controls 450 to
// the right and moves it into b. The temporary band only holds moved-from controls afterwards and
// is dropped on return.
void foot(rr::Band& b, const std::string& revision) {
  // The common foot, moved to the LLP layouts' own margin.
  rr::Band f{rr::BandKind::Detail};
  presenterFoot(f, revision, 8780);
  for (rr::Control& c : f.controls) {
    c.x += 450;
    b.add(std::move(c));
  }
}

// Lays out LLP288a. Only the two dates and the two tick marks come from v; every other field reads
// the COM, MEM or PER buffers through a lambda when the page prints, so those buffers must be
// loaded for the current member first.
rr::Band llpAppointmentPage(const PageValues* v) {
  rr::Band p = forms2009::pageBand("LLP288a");
  head(p, "LLP288a", 4760 - 1800, 354,
       {"Appointment of a Member to a Limited", "Liability Partnership"},
       {"(NOT for terminating membership (use Form LLP288b)", "or change of particulars (use Form LLP288c))"});
  caption(p, "LLP Number", 677, 2104, 2500, 8);
  value(p, "COM:REGNO", [] { return COM.REGNO.clip(); }, 3333, 2104, 2200);
  caption(p, "Full Name of Limited", 677, 2573, 2500, 8);
  caption(p, "Liability Partnership", 677, 2703, 2500, 8);
  // The address is cut to 160 characters and wraps inside the 4427 by 542 frame; lookUpMember puts
  // the company name here when the address is blank.
  value(p, "COM:CORRESPADDRESS", [] { return rt::clip(COM.CORRESPADDRESS.view()).substr(0, 160); }, 3333, 2573, 4427,
        542, true);
  caption(p, "Date of appointment", 677, 3438, 2500, 8);
  // The appointment date boxes read v->date, which the print callback fills from MEM.DATE_ENTERED.
  dateBoxes(p, "APP", &v->date, 3302, 3438);
  caption(p, "Member Reference Number  *", 677, 3823, 2500, 7);
  caption(p, "(As advised by Companies House)", 677, 3943, 2500, 6.5);
  value(p, "MEM:CH_MEMBERREFERENCENO", [] { return MEM.CH_MEMBERREFERENCENO.clip(); }, 3333, 3823, 1400);
  caption(p, "Date of birth", 4950, 3823, 900, 7);
  dateBoxes(p, "BIRTH", &v->birth, 5906, 3823);
  caption(p, "Surname or", 677, 4219, 2500, 8);
  caption(p, "Corporate name", 677, 4349, 2500, 8);
  value(p, "PER:SURNAME", [] { return PER.SURNAME.clip(); }, 3333, 4219);
  caption(p, "Forename(s)", 677, 4604, 2500, 8);
  value(p, "PER:FORENAMES", [] { return PER.FORENAMES.clip(); }, 3333, 4604);
  caption(p, "Usual residential address ##", 677, 4990, 2500, 8);
  value(p, "PER:ADDRESS1", [] { return PER.ADDRESS1.clip(); }, 3333, 4990);
  value(p, "PER:ADDRESS2", [] { return PER.ADDRESS2.clip(); }, 3344, 5365);
  caption(p, "Post town", 677, 5740, 2500, 8);
  value(p, "PER:ADDRESSTOWN", [] { return PER.ADDRESSTOWN.clip(); }, 3333, 5740, 2300);
  caption(p, "Postcode", 5750, 5740, 600, 7);
  value(p, "PER:ADDRESSPOSTCODE", [] { return PER.ADDRESSPOSTCODE.clip(); }, 6385, 5740, 1300);
  caption(p, "County / Region", 677, 6115, 2500, 8);
  value(p, "PER:ADDRESSCOUNTY", [] { return PER.ADDRESSCOUNTY.clip(); }, 3333, 6115, 2300);
  caption(p, "Country", 5750, 6115, 600, 7);
  value(p, "PER:ADDRESSCOUNTRY", [] { return PER.ADDRESSCOUNTRY.clip(); }, 6385, 6115, 1300);
  caption(p, "Designated member", 677, 6542, 2500, 8);
  caption(p, "(Please tick appropriate box)", 677, 6672, 2500, 6.5);
  caption(p, "YES", 2900, 6542, 400, 8);
  caption(p, "NO", 4500, 6542, 400, 8);
  // Two tick boxes, YES and NO. Each control reads its PageValues string through the captured
  // pointer at print time, and the print callback puts the tick mark in one and a single space in
  // the other.
  for (auto [name, text, x] : {std::tuple{"LOC:DESIGNATEDYES", &v->designatedYes, 3313.0},
                               std::tuple{"LOC:DESIGNATEDNO", &v->designatedNo, 4896.0}}) {
    outline(p, x - 30, 6512, 300, 300);
    rr::Control c{.name = name, .kind = rr::ControlKind::String, .x = x, .y = 6542, .w = 250, .h = 250,
                  .font = rr::FontSpec{"WingDings", 14, 400, 0}};
    const std::string* t = text;
    c.source = [t] { return *t; };
    p.add(std::move(c));
  }
  caption(p, "I consent to act as a member of the above named limited liability partnership", 677, 7000, 7000, 8);
  caption(p, "Consent signature", 677, 7250, 1500, 8);
  outline(p, 2300, 7200, 3000, 260);
  caption(p, "Date", 5450, 7250, 500, 8);
  outline(p, 5900, 7200, 1800, 260);
  caption(p, "Another Member being a Designated Member must sign and date the form", 677, 7600, 7000, 8, 700);
  caption(p, "in the boxes below.", 677, 7730, 7000, 8, 700);
  caption(p, "Signed", 677, 7990, 800, 8);
  outline(p, 1500, 7940, 3800, 260);
  caption(p, "Date", 5450, 7990, 500, 8);
  outline(p, 5900, 7940, 1800, 260);
  caption(p, "Designated Member", 1500, 8230, 2000, 7);
  caption(p, "Peers or others known by a title may use the title instead of or in addition to their name", 677, 8400,
          7000, 6.5);
  // The revision text is passed on to the presenter foot.
  foot(p, "Form October 2003");
  return p;
}

// Lays out LLP288b. Only the termination and birth date boxes come from v; the names and numbers
// read the MEM, PER and COM buffers at print time.
rr::Band terminationPage(const PageValues* v) {
  rr::Band p = forms2009::pageBand("LLP288b");
  head(p, "LLP288b", 4490 - 1800, 531,
       {"Terminating the Membership of a Member of a", "Limited Liability Partnership"},
       {"(NOT for appointment (use form LLP288a) or", "change of particulars (use form LLP288c))"});
  caption(p, "LLP Number", 677, 2323, 2500, 8);
  value(p, "COM:REGNO", [] { return COM.REGNO.clip(); }, 3250, 2323, 2200);
  caption(p, "Full Name of Limited", 677, 2781, 2500, 8);
  caption(p, "Liability Partnership", 677, 2911, 2500, 8);
  value(p, "COM:CORRESPADDRESS", [] { return rt::clip(COM.CORRESPADDRESS.view()).substr(0, 160); }, 3250, 2781, 4406,
        542, true);
  caption(p, "Date of termination of", 677, 4010, 2500, 8);
  caption(p, "appointment", 677, 4140, 2500, 8);
  // Filled from MEM.DATE_CEASED by the print callback, so a missing leaving date prints as blank
  // boxes.
  dateBoxes(p, "RESIG", &v->date, 3229, 4010);
  caption(p, "Membership Reference Number *", 677, 4604, 2500, 7);
  caption(p, "(As advised by Companies House)", 677, 4724, 2500, 6.5);
  value(p, "MEM:CH_MEMBERREFERENCENO", [] { return MEM.CH_MEMBERREFERENCENO.clip(); }, 3260, 4604, 1400);
  caption(p, "Date of birth", 4950, 4604, 900, 7);
  dateBoxes(p, "BIRTH", &v->birth, 5958, 4604);
  caption(p, "Surname or", 677, 5417, 2500, 8);
  caption(p, "Corporate name", 677, 5547, 2500, 8);
  value(p, "PER:SURNAME", [] { return PER.SURNAME.clip(); }, 3260, 5417);
  caption(p, "Forename(s)", 677, 6010, 2500, 8);
  value(p, "PER:FORENAMES", [] { return PER.FORENAMES.clip(); }, 3260, 6010);
  caption(p, "Another Member being a Designated Member must sign and date the form in", 677, 6800, 7000, 8, 700);
  caption(p, "the boxes below.", 677, 6930, 7000, 8, 700);
  caption(p, "Signed", 677, 7250, 800, 8);
  outline(p, 1500, 7200, 3800, 260);
  caption(p, "Date", 5450, 7250, 500, 8);
  outline(p, 5900, 7200, 1800, 260);
  caption(p, "Designated Member", 1500, 7490, 2000, 7);
  foot(p, "Form revised 10/03");
  return p;
}

// Lays out LLP288c in four lettered sections. The current and new names, both dates and the status
// flags come from v, while the new address reads the hand-over globals directly. The section B
// lines are all created here, and showStatusLines picks which are visible for each record.
rr::Band llpChangePage(const PageValues* v) {
  rr::Band p = forms2009::pageBand("LLP288c");
  head(p, "LLP288c", 4531 - 1800, 542,
       {"Change of Particulars of a Member", "of a Limited Liability Partnership"},
       {"(to appoint a member use Form LLP288a", "to terminate membership use Form LLP288b)",
        "Sections A & D must be completed,", "Sections B & C to be completed as appropriate"});
  // Draws a black filled square with the section letter in white, then the caption lines below it
  // 130 apart. Only the first caption is bold, because wy equals y + 300 on the first pass alone.
  auto letter = [&](const char* l, double y, std::initializer_list<const char*> words) {
    p.add(rr::Control{.kind = rr::ControlKind::Box, .x = 677, .y = y, .w = 260, .h = 260, .lineWidth = 0,
                      .colour = 0, .fill = 0});
    rr::FontSpec white = forms2009::arial(12, 700);
    white.colour = 0xFFFFFF;
    p.add(rr::Control{.kind = rr::ControlKind::String, .x = 677, .y = y + 20, .w = 260, .h = 230, .text = l,
                      .font = white, .align = rr::Align::Centre});
    double wy = y + 300;
    for (const char* w : words) {
      caption(p, w, 677, wy, 1500, 7, wy == y + 300 ? 700 : 400);
      wy += 130;
    }
  };
  letter("A", 2450, {"Current Details", "(to be complete in", "all cases)"});
  caption(p, "LLP Number", 1900, 2521, 1300, 8);
  value(p, "COM:REGNO", [] { return COM.REGNO.clip(); }, 3281, 2521, 2200);
  caption(p, "Full Name of Limited", 1900, 2958, 1350, 7);
  caption(p, "Liability Partnership", 1900, 3078, 1350, 7);
  value(p, "COM:CORRESPADDRESS", [] { return rt::clip(COM.CORRESPADDRESS.view()).substr(0, 160); }, 3281, 2958, 4427,
        420, true);
  caption(p, "Current member's name", 1900, 3563, 1350, 7);
  caption(p, "(complete in all cases)", 1900, 3683, 1350, 6);
  // The name is built by fillChange from the old forename and surname, joined by a space.
  value(p, "LOC:OLDNAME", [v] { return v->oldName; }, 3281, 3563);
  caption(p, "Member Reference Number *", 1900, 4063, 1350, 6.5);
  value(p, "MEM:CH_MEMBERREFERENCENO", [] { return MEM.CH_MEMBERREFERENCENO.clip(); }, 3271, 4063, 1300);
  caption(p, "Date of Birth", 4800, 4063, 900, 7);
  dateBoxes(p, "BIRTH", &v->birth, 5823, 4063);
  caption(p, "Date of change of particulars", 1900, 4583, 1350, 6.5);
  caption(p, "must be entered in all cases", 1900, 4703, 1350, 6);
  // The change date boxes read v->date, which fillChange fills from DATE_CHANGE.
  dateBoxes(p, "CHANGE", &v->date, 3260, 4583);
  letter("B", 4958, {"Change of status", "of member"});
  caption(p, "The person named above is now a designated member / member (delete as", 3281, 5021, 4500, 7.5);
  caption(p, "appropriate) of the above named limited liability partnership.", 3281, 5151, 4500, 7.5);
  caption(p, "I consent to act as a member of the above named limited liability partnership.", 3281, 5350, 4500, 7.5);
  caption(p, "Consent Signature (only sign if change of designation)", 3281, 5520, 3000, 6.5);
  outline(p, 3281, 5620, 2600, 200);
  caption(p, "Date", 6000, 5520, 500, 6.5);
  outline(p, 6000, 5620, 1700, 200);
  // The strike lines of a change of status, and the lines crossing out section B.
  auto line = [&](std::string name, double x, double y, double w, double h) {
    p.add(rr::Control{.name = std::move(name), .kind = rr::ControlKind::Line, .x = x, .y = y, .w = w, .h = h,
                      .lineWidth = 12});
  };
  // Placed over the words "designated member" in the caption above; shown when the member is no
  // longer designated.
  line("DESIGNATEDMEMBERLINE", 5385, 5091, 1218, 0);
  // Placed over the word "member"; shown when the member has become designated.
  line("MEMBERLINE", 6708, 5091, 519, 0);
  line("SECTIONB_STRIKE1", 3208, 4958, 4521, 875);
  line("SECTIONB_STRIKE2", 3229, 5844, 4490, -896);
  letter("C", 6000, {"Change of name", "(enter new name)"});
  caption(p, "Full name or", 1900, 6083, 1350, 7);
  caption(p, "Corporate name", 1900, 6203, 1350, 7);
  value(p, "LOC:NEWNAME", [v] { return v->newName; }, 3281, 6083);
  caption(p, "Usual Residential", 1900, 6438, 1350, 7);
  caption(p, "Address ##", 1900, 6558, 1350, 7);
  value(p, "NEW_ADD1_2", [] { return NEW_ADD1_2.clip(); }, 3281, 6438, 4427, 420, true);
  caption(p, "Post town", 1900, 7125, 1350, 7);
  value(p, "NEW_ADD3", [] { return NEW_ADD3.clip(); }, 3281, 7125);
  caption(p, "County / Region", 1900, 7479, 1350, 7);
  value(p, "NEW_ADD4", [] { return NEW_ADD4.clip(); }, 3281, 7479, 2200);
  caption(p, "Postcode", 5650, 7479, 600, 7);
  // Seven postcode boxes, 170 apart, with an extra 60 gap before the fifth: box k = 4 sits at 6271
  // + 680 + 60 = 7011. Each box calls postcodeBoxes on NEW_ADD5 at print time and takes element k
  // of the result.
  for (int k = 0; k < 7; ++k) {
    const double x = 6271 + k * 170 + (k >= 4 ? 60 : 0);
    outline(p, x, 7449, 160, 250);
    rr::Control c{.name = "PC_" + std::to_string(k + 1), .kind = rr::ControlKind::String, .x = x, .y = 7479, .w = 160,
                  .h = 190, .font = forms2009::arial(9), .align = rr::Align::Centre};
    c.source = [k] { return postcodeBoxes(NEW_ADD5.view())[k]; };
    p.add(std::move(c));
  }
  caption(p, "Country", 1900, 7823, 1350, 7);
  value(p, "NEW_ADD_COUNTRY", [] { return NEW_ADD_COUNTRY.clip(); }, 3281, 7823);
  outline(p, 1500, 7125, 220, 220);
  letter("D", 8100, {"Authorisation"});
  caption(p, "Another Member being a Designated Member must sign and date the form in the boxes below.", 1900, 8150,
          5800, 7);
  caption(p, "Signed", 1900, 8420, 600, 7);
  outline(p, 2500, 8380, 2800, 240);
  caption(p, "Date", 5400, 8420, 400, 7);
  outline(p, 5900, 8380, 1800, 240);
  foot(p, "01/2007");
  return p;
}

// The member rows whose identifier in capitals is MEMCOID.
struct MemberRange : KeyRange {
  // Positions MEMBERS on the member-company key and steps through it with next. A row matches only
  // when its upper-cased MEMBER_COMPANYID equals wanted, which memberForm has already upper-cased,
  // so the match ignores case on both sides.
  explicit MemberRange(std::string wanted)
      : KeyRange(
            "MEMBERS", [] { return MEMBERS.set(MEMBERS_RECORD::MEMBERCOMPANYIDKEY); }, [] { return MEMBERS.next(); },
            [wanted] { return rt::upper(MEM.MEMBER_COMPANYID.clip()) == wanted; }) {
    single = false;
    skipOthers = true;
    errorOf = [] { return MEMBERS.errorText(); };
  }
};

// Loads the person and company named by the current member row, then the presenter, and fills the
// presenter block. When the correspondence address is blank the company name is copied into it, so
// the "Full Name" field on every page is never printed empty.
void lookUpMember() {
  forms2009::lookUpPerson(MEM.PERSONID);
  forms2009::lookUpCompany(MEM.COMPANYID);
  forms2009::lookUpPresenter();
  forms2009::fillPresenterBlock();
  if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
}

// The four hand-over integers become booleans in the order name, address, status, other; any
// non-zero value counts as set.
ChangeFlags changeFlags() {
  return {F288_CHANGE_NAME != 0, F288_CHANGE_ADDRESS != 0, F288_CHANGE_LLP_STATUS != 0, F288_CHANGE_OTHER != 0};
}

// Copies the old and new names, the five new address lines and the "other" change type and text
// out of the hand-over globals, as clipped strings.
ChangeNames changeNames() {
  return {OLD_FORENAME.clip(), OLD_NAME.clip(), NEW_FORENAME.clip(), NEW_NAME.clip(),
          {NEW_ADD1_2.clip(), NEW_ADD3.clip(), NEW_ADD4.clip(), NEW_ADD5.clip(), NEW_ADD_COUNTRY.clip()},
          F288_CHANGE_OTHER_TYPE.clip(), F288_CHANGE_OTHERTEXT.clip()};
}

// Section B: crossed out without a change of status; with one, the word
// that no longer applies to the member struck through.
void showStatusLines(rr::Band& page, const PageValues& v) {
  // Without a status change both section B strikes show and both word lines are hidden. With a
  // status change and a designated member the strikes hide, MEMBERLINE shows and
  // DESIGNATEDMEMBERLINE stays hidden; for a member who is not designated it is the other way
  // round. The names must match the ones given to line in llpChangePage.
  page.control("SECTIONB_STRIKE1")->hidden = v.statusChange;
  page.control("SECTIONB_STRIKE2")->hidden = v.statusChange;
  page.control("MEMBERLINE")->hidden = !(v.statusChange && v.designated);
  page.control("DESIGNATEDMEMBERLINE")->hidden = !(v.statusChange && !v.designated);
}

// Refills v and REASON for the current member before the change page prints.
void fillChange(PageValues& v) {
  v.date = forms2009::dateBoxes(DATE_CHANGE);
  v.birth = forms2009::dateBoxes(PER.DATE_BIRTH);
  v.oldName = OLD_FORENAME.clip() + " " + OLD_NAME.clip();
  // If a forename is blank the joined name starts with a space.
  v.newName = NEW_FORENAME.clip() + " " + NEW_NAME.clip();
  v.statusChange = F288_CHANGE_LLP_STATUS != 0;
  // Only the value 1 counts as designated here, while the appointment branch counts any non-zero
  // value.
  v.designated = MEM.LLP_DESIGNATEDMEMBER == 1;
  // REASON is built from the flags and the designation, then copied into OTHER_CHANGE.
  REASON = changeReason(changeFlags(), v.designated);
  OTHER_CHANGE = REASON.clip();
}

// Runs one LLP member form for the members matching MEMCOID. It builds the page for the chosen
// form, fills v and the record buffers for each member inside the print callback, and collects
// events that eventRow writes once the run ends. The tables stay open, and v and page stay alive,
// until run.run returns.
FormOutcome memberForm(LlpMemberForm which, std::string_view mode) {
  // Upper-cased so it compares equal to the upper-cased member ids in MemberRange.
  const std::string wanted = rt::upper(MEMCOID.clip());
  // atol returns 0 for a blank or non-numeric COID, so coid is then 0.
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  rt::TableUse useMembers(MEMBERS), usePerson(PERSON), useCompany(COMPANY), usePresenters(PRESENTERS),
      useEvents(EVENTS);
  // Declared before the page, because the page's controls keep pointers into v until printing
  // ends.
  PageValues v;
  rr::Report report;
  forms2009::formReport(report);
  // The page is built once; each call of the print callback only refills v and the buffers, then
  // prints the same band again.
  rr::Band page = which == LlpMemberForm::Appointment   ? llpAppointmentPage(&v)
                  : which == LlpMemberForm::Termination ? terminationPage(&v)
                                                : llpChangePage(&v);
  MemberRange source(wanted);
  const bool change = which == LlpMemberForm::Change;
  forms2009::FormSpec spec{
      .description = which == LlpMemberForm::Appointment ? "Form LLP288a"
                     : which == LlpMemberForm::Termination ? "Form LLP288b"
                                                   : "Form LLP288c",
      .progressText = which == LlpMemberForm::Appointment ? "Form LLP288a"
                      : which == LlpMemberForm::Termination ? "LLP 288b"
                                                    : "LLP 288c",
      .variant = change ? forms2009::Variant::Change : forms2009::Variant::Appointment,
      .prompt = change ? forms2009::Prompt::None : forms2009::Prompt::Margins,
      .originLeft = which == LlpMemberForm::Appointment ? 320.0 : 220.0,
      .originTop = which == LlpMemberForm::Appointment ? 50.0 : 100.0};
  FormRun run(spec, std::string(mode));
  run.source = &source;
  // The date checks only warn. Both return true, so a missing date still prints, with blank boxes.
  // The change form sets no check.
  if (which == LlpMemberForm::Appointment)
    run.checks = [] {
      if (MEM.DATE_ENTERED == 0)
        rt::message("The date appointed has not been entered - Form LLP288a will be printed with a blank date.",
                    "Date not Entered", rt::Icon::Exclamation);
      return true;
    };
  else if (which == LlpMemberForm::Termination)
    run.checks = [] {
      if (MEM.DATE_CEASED == 0)
        rt::message("The date left has not been entered - Form LLP288b will be printed with a blank date.",
                    "Date not Entered", rt::Icon::Exclamation);
      return true;
    };
  // Filled across every printed member and written by eventRow. Termination adds none, and no
  // eventRow is set for it.
  std::vector<forms2009::FormEvent> events;
  run.print = [&](rr::Report& r) {
    lookUpMember();
    if (which == LlpMemberForm::Appointment) {
      v.date = forms2009::dateBoxes(MEM.DATE_ENTERED);
      v.birth = forms2009::dateBoxes(PER.DATE_BIRTH);
      const bool designated = MEM.LLP_DESIGNATEDMEMBER != 0;
      // Exactly one of the two tick boxes gets the mark; the other gets a single space.
      v.designatedYes = designated ? forms2009::markText(rt::report::MARK_TICK) : " ";
      v.designatedNo = designated ? " " : forms2009::markText(rt::report::MARK_TICK);
      PDF_LONGDESCRIPTION = std::string("Form LLP288a:") + kCrlf + "Appointed on " +
                            forms2009::ddmmyyyy(MEM.DATE_ENTERED);
      const std::string who = forms2009::shortName(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view());
      const std::string what = "Form LLP288a  - Appointment of a Member to a Limited Liability Partnership";
      // The log name is joined straight onto the title with no separator. Each address part then
      // gets its own CRLF, so blank parts still add an empty line.
      std::string note = USERLOGNAME.clip() + what + kCrlf + who + kCrlf;
      for (const std::string& part : {PER.ADDRESS1.clip(), PER.ADDRESS2.clip(), PER.ADDRESS3.clip(),
                                      PER.ADDRESSTOWN.clip(), PER.ADDRESSCOUNTY.clip(), PER.ADDRESSPOSTCODE.clip(),
                                      PER.ADDRESSCOUNTRY.clip()})
        note += part + kCrlf;
      // The event is dated with the appointment date and placed under the member's company.
      events.push_back({MEM.COMPANYID, MEM.DATE_ENTERED, what + " - " + who, note});
      // Only the appointment form takes the fourth id from the record itself; the other forms pass
      // the MEMCOID input unchanged.
      run.ids = {coid, PER.PERSONID, 0, MEM.MEMBER_COMPANYID.clip()};
    } else if (which == LlpMemberForm::Termination) {
      v.date = forms2009::dateBoxes(MEM.DATE_CEASED);
      v.birth = forms2009::dateBoxes(PER.DATE_BIRTH);
      PDF_LONGDESCRIPTION = std::string("Form LLP288b:") + kCrlf + "Terminated on " +
                            forms2009::ddmmyyyy(MEM.DATE_CEASED);
      run.ids = {coid, PER.PERSONID, 0, MEMCOID.clip()};
    } else {
      fillChange(v);
      // Acts on the same band that r.print prints just below, so the visible section B lines
      // follow the current record.
      showStatusLines(page, v);
      const ChangeNames names = changeNames();
      PDF_LONGDESCRIPTION = USERLOGNAME.clip() + changeDescription(REASON.clip(), changeFlags(), names, v.designated);
      events.push_back({MEM.COMPANYID, DATE_CHANGE,
                        "Form LLP288c  - Change of Particulars (" + REASON.clip() + ") of a Member of an LLP - " +
                            names.oldForename + " " + names.oldName,
                        USERLOGNAME.clip() + changeEventNote(changeFlags(), names)});
      run.ids = {coid, PER.PERSONID, 0, MEMCOID.clip()};
    }
    r.print(page);
  };
  // The lambda captures events by reference, which stays valid because run.run is called before
  // this function returns.
  if (which != LlpMemberForm::Termination) run.eventRow = [&] { forms2009::addFormEvents(events); };
  return run.run(report);
}

// The memberships of GLO:PERSONID in live LLPs current on the date of change.
class PersonMemberships : public rr::RecordSource {
 public:
  // Yields, one at a time, the person's MEMBERS rows that were current on DATE_CHANGE in live LLP
  // companies, leaving COM loaded with each row's company.
  explicit PersonMemberships(int32_t personId) : personId_(personId) {}
  std::string name() const override { return "MEMBERS"; }
  // Clears the record buffer, sets PERSONID as the key value and positions on the person key. A
  // return code of 0 becomes READ_OK; any other code is passed on unchanged.
  int start(std::string_view) override {
    MEMBERS.clear();
    MEM.PERSONID = personId_;
    const int rc = MEMBERS.setAt(MEMBERS_RECORD::PERSONIDKEY);
    return rc == 0 ? rr::READ_OK : rc;
  }
  // Stops at the end of the file or at the first row for another person, which relies on the key
  // keeping a person's rows together. Other read errors are kept for errorText and returned. Take
  // DATE_CHANGE as d: a row entered after d is skipped, a row ceased on or before d is skipped,
  // and a ceased date of 0 means the membership is still running.
  int next() override {
    for (;;) {
      const int rc = MEMBERS.next();
      if (rc == rt::kRecordNotAvailable) return rr::READ_END;
      if (rc != 0) {
        error_ = MEMBERS.errorText();
        return rc;
      }
      if (MEM.PERSONID != personId_) return rr::READ_END;
      if (MEM.DATE_ENTERED > DATE_CHANGE || (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= DATE_CHANGE)) continue;
      // The company is looked up here, so the print callback sees the COM buffer for this row.
      // Rows whose company is not of type LLP, or is archived, are skipped.
      forms2009::lookUpCompany(MEM.COMPANYID);
      if (COM.TYPECOMPANY.clip() != "LLP" || COM.ARCHIVE_FLAG != 0) continue;
      return rr::READ_OK;
    }
  }
  std::string errorText() const override { return error_; }

 private:
  int32_t personId_;
  // Set only when next meets a read error; otherwise it stays empty.
  std::string error_;
};

}  // namespace

// The three entry points differ only in which form memberForm builds.
FormOutcome LLP288A_REPORT(std::string_view mode) { return memberForm(LlpMemberForm::Appointment, mode); }
FormOutcome LLP288B_REPORT(std::string_view mode) { return memberForm(LlpMemberForm::Termination, mode); }
FormOutcome LLP288C_REPORT(std::string_view mode) { return memberForm(LlpMemberForm::Change, mode); }

// Prints LLP288c for every current LLP membership of GLO::PERSONID and queues one event
// description per company. A mode of "1" marks a part run, which is passed on as callersPdfName
// and turns off the "Nothing to print" message.
FormOutcome LLP288C_PERSON(std::string_view mode) {
  const bool partRun = rt::clip(mode) == "1";
  // With neither a name change nor an address change the run is cancelled before any table is
  // opened, and an empty outcome is returned.
  if (F288_CHANGE_NAME == 0 && F288_CHANGE_ADDRESS == 0) {
    GLOBALRESPONSE = forms2009::CANCELLED;
    return {};
  }
  const int32_t personId = GLO::PERSONID;
  rt::TableUse useMembers(MEMBERS), usePerson(PERSON), useCompany(COMPANY), usePresenters(PRESENTERS),
      useEvents(EVENTS);
  // Built once, from the hand-over, before any membership is read.
  const ChangeNames names = changeNames();
  // The overall description leaves out the designation, since it varies between memberships; the
  // per-company queue row below includes it.
  PDF_LONGDESCRIPTION = USERLOGNAME.clip() + personDescription(REASON.clip(), changeFlags(), names);
  // Emptied first, so the queue holds only the rows added by this run.
  ADDEVENTQ.free();
  PageValues v;
  rr::Report report;
  forms2009::formReport(report);
  rr::Band page = llpChangePage(&v);
  PersonMemberships source(personId);
  FormRun run({.description = "Form LLP288c", .variant = forms2009::Variant::Change,
               .prompt = forms2009::Prompt::None, .originLeft = 220, .originTop = 100,
               .callersPdfName = partRun},
              std::string(mode));
  run.source = &source;
  // companies makes sure each company gets one queue row, even when the person has several
  // memberships in it. pages counts the pages printed, for the check after the run.
  std::set<int32_t> companies;
  int pages = 0;
  run.print = [&](rr::Report& r) {
    forms2009::lookUpPerson(MEM.PERSONID);
    forms2009::lookUpPresenter();
    forms2009::fillPresenterBlock();
    // Falls back to logo.gif when the presenter has no logo file set; head reads LOGOFILE at print
    // time.
    LOGOFILE = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.clip();
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    fillChange(v);
    showStatusLines(page, v);
    // insert reports true only the first time a company id is seen.
    if (companies.insert(MEM.COMPANYID).second) {
      ADDEVENTQ.clear();
      ADDEVENTQ.COMPANYID = MEM.COMPANYID;
      ADDEVENTQ.LONGDESCRIPTION = personDescription(REASON.clip(), changeFlags(), names, v.designated);
      ADDEVENTQ.add();
    }
    // Only the person id is passed here; the company id and the fourth field are left empty.
    run.ids = {0, PER.PERSONID, 0, {}};
    ++pages;
    r.print(page);
  };
  FormOutcome out = run.run(report);
  // "Nothing to print" is shown only when no page printed and this was a full run, not cancelled,
  // and not in insert mode 1.
  if (pages == 0 && !partRun && CANCELFLAG.clip() != "Y" && INSERTMODE != 1)
    rt::message("Nothing to print.", "Form LLP288c", rt::Icon::Exclamation);
  return out;
}

namespace {
// Each registered name maps to a lambda that passes the thread's first parameter as the mode and
// discards the outcome.
ProcedureRegistration registerA("LLP288A_REPORT", [](const rt::ThreadParameters& p) { LLP288A_REPORT(p.p1); });
ProcedureRegistration registerB("LLP288B_REPORT", [](const rt::ThreadParameters& p) { LLP288B_REPORT(p.p1); });
ProcedureRegistration registerC("LLP288C_REPORT", [](const rt::ThreadParameters& p) { LLP288C_REPORT(p.p1); });
ProcedureRegistration registerLlpPersonChange("LLP288C_PERSON", [](const rt::ThreadParameters& p) { LLP288C_PERSON(p.p1); });
}  // namespace

}  // namespace tq
