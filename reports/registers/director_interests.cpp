/*
 * Builds and prints section 5 of the combined register, the directors' interests in shares as at
 * TO_DATE. DIRECTORINTERESTBALANCES empties the workstation's DIRINTTMP work file, then walks
 * every DIRINTEREST row. It keeps the rows of directors of COID still in office at TO_DATE whose
 * interest covers TO_DATE, and writes one work row per counted share movement of the linked
 * member. A second pass adds a bare row for in-office officers that have notes but no rows yet.
 * PRINT_DIR_INT_BALS runs the fill and prints the work file in DIRECTORNAMEKEY order, opening and
 * closing director, class and member groups by comparing each row with the previous one.
 */
#include "reports/registers/director_interests.h"

#include <set>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/dirinttmp.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "reports/registers/certificate_log.h"
#include "reports/registers/pass_progress.h"
#include "reports/registers/reg_directors_rules.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "reports/registers/workstation_lock.h"
#include "runtime/core/decimal.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// The 50-character cut counts the brackets, arrow and CR LF. With two 10-character dates the
// prefix takes 28 characters, leaving 22 for the nature.
std::string interestNarrative(int32_t from, int32_t to, const std::string& nature) {
  std::string text = "(" + rt::clip(rt::format(from, "@d6b")) + " -> " + rt::clip(rt::format(to, "@d6b")) + ")\r\n" +
                     rt::clip(nature);
  return text.substr(0, 50);
}

// A `to` of 0 means open-ended. With from 100 and to 0, at 500 gives true; with from 100 and to
// 400, at 500 gives false.
bool interestCovers(int32_t from, int32_t to, int32_t at) { return from <= at && (to == 0 || to >= at); }

}  // namespace registers

namespace {

void ensureWorkFile() {
  // The path is set only when blank, so one assigned earlier is kept; otherwise the file goes into
  // the temp folder.
  if (FIL::DIRINTTP.blank()) FIL::DIRINTTP = rt::addSlash(GLO::TEMPFOLDER.clip()) + "dirinttp.tps";
}

std::string interestPersonName() {
  return registers::holderName(PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip());
}

}  // namespace

void DIRECTORINTERESTBALANCES() {
  using namespace registers;
  WorkstationLock lock;  // DIRINTTMP is the workstation's
  ensureWorkFile();
  rt::TableUse work(DIRINTTMP), interests(DIRINTEREST), officers(DIRECTORS), companies(COMPANY), members(MEMBERS),
      movements(MOVEMENTS), types(SHARETYPES), persons(PERSON);
  // The work file is emptied record by record before the fill, so rows from an earlier run on this
  // workstation do not remain.
  if (DIRINTTMP.set() == 0)
    while (DIRINTTMP.next() == 0) DIRINTTMP.deleteRecord();
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());
  // withRows holds every director that got at least one work row, so the notes pass can skip them.
  std::set<int32_t> withRows;

  // DIRINTTMP.clear() blanks DINTTEMP, and PER is overwritten by the member's person, so the
  // director's fields are reloaded for each work row.
  auto directorFields = [] {
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    DINTTEMP.DIRECTORID = DIR.DIRECTORID;
    DINTTEMP.SURNAME = PER.SURNAME.clip();
    DINTTEMP.FORENAMES = PER.FORENAMES.clip();
    DINTTEMP.DIRECTORNAME = interestPersonName();
  };

  // Progress advances on every interest read, including those skipped below.
  PassProgress progress("Extracting Details of Director Interests", DIRINTEREST.records());
  if (DIRINTEREST.set(DIRINT.DIRECTORIDKEY) == 0) {
    DIRINTEREST.stream();
    while (DIRINTEREST.next() == 0) {
      progress.read();
      DIRECTORS.clear();
      DIR.DIRECTORID = DIRINT.DIRECTORID;
      if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) continue;
      if (DIR.COMPANYID != coid || !isDirectorRole(DIR.DIRECTORFLAG.clip())) continue;
      // In office at TO_DATE means not left, or left after TO_DATE.
      if (!(DIR.DATE_LEFT == 0 || DIR.DATE_LEFT > TO_DATE)) continue;
      if (!interestCovers(DIRINT.FROMDATE, DIRINT.TODATE, TO_DATE)) continue;
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = DIRINT.MEMBER_COMPANYID.clip();
      if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
      std::string folio = MEM.MEMBERID.clip(), memberName;
      {
        PERSON.clear();
        PER.PERSONID = MEM.PERSONID;
        // A member with PERSONID 0 is not looked up. Its name is then just the folio, the colon
        // and blank padding, as in "M12:  ".
        if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
        memberName = folio + ": " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
      }
      // The member's movements that count; a member without any yields one row of 0.
      struct Counted {
        std::string description;
        rt::Decimal shares;
      };
      std::vector<Counted> rows;
      bool anyMovement = false;
      // An empty key skips the movement lookup, so such an interest gets the single zero row.
      const std::string key = DIRINT.MEMBER_COMPANYID.clip();
      MOVEMENTS.clear();
      MOV.MEMBE_COMPANYRID = key;
      if (!key.empty() && MOVEMENTS.setAt(MOV.MEMBERCOMPANYIDKEY) == 0) {
        // Keys are compared case-insensitively after clipping, and the walk stops at the first
        // movement of another member.
        while (MOVEMENTS.next() == 0 && rt::upper(MOV.MEMBE_COMPANYRID.clip()) == rt::upper(key)) {
          // anyMovement is set before the date and unregistered test. A member whose movements are
          // all after TO_DATE or unregistered therefore gets no rows at all, not the zero row.
          anyMovement = true;
          if (MOV.DATE > TO_DATE || MOV.UNREGISTERED != 0) continue;
          SHARETYPES.clear();
          SHA.SHARETYPEID = MOV.SHARETYPEID;
          if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
          // Each counted movement becomes its own work row; the print adds them into member and
          // class totals.
          rows.push_back({SHA.DESCRIPTION.clip(), MOV.NOSHARES.value()});
        }
      }
      // The zero row has a blank share description, so it sorts and groups apart from real
      // classes.
      if (!anyMovement) rows.push_back({"", rt::Decimal()});
      for (const Counted& c : rows) {
        DIRINTTMP.clear();
        directorFields();
        DINTTEMP.SHAREDESCRIPTION = c.description;
        DINTTEMP.MEMBERID = folio;
        DINTTEMP.MEMBERNAME = memberName;
        DINTTEMP.NUMBERSHARES = c.shares;
        DINTTEMP.COMPANYID = coid;
        DINTTEMP.NARRATIVE = interestNarrative(DIRINT.FROMDATE, DIRINT.TODATE, DIRINT.NARRATIVE.clip());
        // A director is marked only when the add succeeds.
        if (DIRINTTMP.add() == 0) withRows.insert(DIR.DIRECTORID);
      }
    }
    DIRINTEREST.flush();
  }
  // Officers still in office whose only entry is a note.
  DIRECTORS.clear();
  DIR.COMPANYID = coid;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0) {
    while (DIRECTORS.next() == 0 && DIR.COMPANYID == coid) {
      if (!(DIR.DATE_LEFT == 0 || DIR.DATE_LEFT > TO_DATE)) continue;
      // Officers with blank notes, or with rows from the first pass, are skipped.
      if (rt::clip(DIR.DIRINTNOTES.str()).empty() || withRows.count(DIR.DIRECTORID)) continue;
      DIRINTTMP.clear();
      directorFields();
      DINTTEMP.COMPANYID = coid;
      // This row leaves SHAREDESCRIPTION and MEMBERID blank, which the print treats as note-only.
      if (DIRINTTMP.add() == 0) withRows.insert(DIR.DIRECTORID);
    }
  }
  // GLOBALRESPONSE is set to 1 whether or not any rows were written.
  GLOBALRESPONSE = 1;
}

void PRINT_DIR_INT_BALS() {
  namespace rr = rt::report;
  using namespace office::layout;
  using namespace registers;
  // A switched-off section returns before the lock and the fill, so DIRINTTMP is left untouched.
  if (!startPart("Print_dir_int_bals.pdf")) return partSwitchedOff();
  if (REGISTER_PRINT_5 != 1) return partSwitchedOff();
  WorkstationLock lock;  // held from the fill to the print
  DIRECTORINTERESTBALANCES();
  NO_DATA = 1;
  SNO = sectionPrefix(5, PRINT_PAGENUMBERS == 1);
  ensureWorkFile();
  rt::TableUse work(DIRINTTMP), officers(DIRECTORS);

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(8);
  report.bodyX = 479;
  report.bodyY = 1385;
  report.bodyH = 9531;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip();
  rr::Band& h = report.pageHeader;
  h.x = 479, h.y = 521, h.h = 885;
  h.add(office::layout::block(&name, 52, 135, 4700, 170, arial(10, BOLD)));
  h.add(field(&number, 52, 302, 3400, 160, arial(8, BOLD)));
  h.add(label("Register of Directors Interests", 4938, 94, 2500, 220, arial(12, BOLD)));
  h.add(label("in Shares of the Company", 5594, 292, 1850, 180, arial(10, BOLD)));
  h.add(rule(0, 500, 7448));
  const rr::Control* longName = &h.controls.front();
  report.pageFooter.x = 469, report.pageFooter.y = 10958;
  sectionFooter(report.pageFooter, 7458, &prefix);

  struct Group {
    std::string director, description, memberName, narrative, notes, memberTotal, classTotal;
  } g;
  rr::Band directorHead{rr::BandKind::GroupHeader}, classHead{rr::BandKind::GroupHeader},
      memberFoot{rr::BandKind::GroupFooter}, classFoot{rr::BandKind::GroupFooter}, directorFoot{rr::BandKind::GroupFooter};
  directorHead.h = 230;
  directorHead.add(field(&g.director, 52, 10, 6000, 200, arial(10, BOLD | 8192)));
  classHead.h = 680;
  classHead.add(field(&g.description, 52, 10, 5000, 180, arial(9, BOLD | 4096)));
  classHead.add(label("No. Shares as at", 6167, 271, 1200, 170, arial(8, BOLD)));
  classHead.add(computed([] { return rt::format(TO_DATE, "@d06"); }, 6469, 469, 900, 170, arial(8, BOLD)));
  classHead.add(label("Member Folio / Name / Nature of Interest", 52, 479, 4000, 170, arial(8, BOLD)));
  memberFoot.h = 500;
  memberFoot.add(field(&g.memberName, 52, 31, 5500, 160, arial(8)));
  memberFoot.add(field(&g.memberTotal, 5667, 31, 1635, 160, arial(8), rr::Align::Right));
  memberFoot.add(office::layout::block(&g.narrative, 52, 292, 5500, 160, arial(8, 4096)));
  classFoot.h = 430;
  classFoot.add(rule(6260, 21, 1042));
  classFoot.add(field(&g.classTotal, 5667, 94, 1635, 170, arial(8, BOLD), rr::Align::Right));
  classFoot.add(rule(6260, 396, 1042));
  directorFoot.h = 420;
  directorFoot.add(label("Notes:", 52, 52, 600, 160, arial(8)));
  directorFoot.add(office::layout::block(&g.notes, 52, 230, 7300, 160, arial(8, 4096)));
  directorFoot.add(rule(0, 400, 7448));

  // The group breaks compare each row only with the previous one. A director, class or member
  // whose rows are not adjacent in this key order opens a second group.
  office::TableSource source(DIRINTTMP, DINTTEMP.DIRECTORNAMEKEY, "Directors");
  rr::View view(source);
  bool started = false;
  int32_t lastDirector = 0;
  std::string lastClass, lastMember;
  rt::Decimal memberSum, classSum;
  bool hasClass = false, hasMember = false;
  // Footers are nested: closeMember prints only for an open member, and closeClass closes the
  // member first. closeDirector always prints the notes footer, even for a note-only director.
  auto closeMember = [&](rr::Report& r) {
    if (!hasMember) return;
    g.memberTotal = numberText(memberSum, "@n-15");
    r.print(memberFoot);
    hasMember = false;
  };
  auto closeClass = [&](rr::Report& r) {
    closeMember(r);
    if (!hasClass) return;
    g.classTotal = numberText(classSum, "@n-17");
    r.print(classFoot);
    hasClass = false;
  };
  auto closeDirector = [&](rr::Report& r) {
    closeClass(r);
    r.print(directorFoot);
  };
  PartRun run(report, view, "Directors' Interests in Shares -balances", 1, 25);
  run.frame.longName = longName;
  run.frame.printRecord = [&](rr::Report& r) {
    // A new director forces a new class, and a new class forces a new member; class and member
    // comparisons ignore case.
    const bool newDirector = !started || DINTTEMP.DIRECTORID != lastDirector;
    const bool newClass = newDirector || rt::upper(DINTTEMP.SHAREDESCRIPTION.clip()) != rt::upper(lastClass);
    const bool newMember = newClass || rt::upper(DINTTEMP.MEMBERID.clip()) != rt::upper(lastMember);
    // Nothing is open before the first row; after that, only the outermost level that changed is
    // closed, and it closes the levels inside it.
    if (started) {
      if (newDirector) closeDirector(r);
      else if (newClass) closeClass(r);
      else if (newMember) closeMember(r);
    }
    if (newDirector) {
      DIRECTORS.clear();
      DIR.DIRECTORID = DINTTEMP.DIRECTORID;
      // Notes are read fresh from DIRECTORS, and a missing officer prints empty notes.
      g.notes = DIRECTORS.get(DIR.DIRECTORIDKEY) == 0 ? DIR.DIRINTNOTES.str() : std::string();
      g.director = DINTTEMP.DIRECTORNAME.clip();
      r.print(directorHead);
    }
    const bool noteOnly = DINTTEMP.SHAREDESCRIPTION.blank() && DINTTEMP.MEMBERID.blank();
    // Note-only rows open no class or member, so their director gets a header and notes but no
    // totals.
    if (newClass && !noteOnly) {
      classSum = rt::Decimal();
      g.description = DINTTEMP.SHAREDESCRIPTION.clip();
      r.print(classHead);
      hasClass = true;
    }
    if (newMember && !noteOnly) {
      memberSum = rt::Decimal();
      g.memberName = DINTTEMP.MEMBERNAME.clip();
      g.narrative = DINTTEMP.NARRATIVE.clip();
      hasMember = true;
    }
    // Both sums run for every row and are reset only when a group opens. For example, movements of
    // 100 and -40 for M1 and 50 for M2 in one class give member totals 60 and 50 and a class total
    // of 110.
    memberSum += DINTTEMP.NUMBERSHARES.value();
    classSum += DINTTEMP.NUMBERSHARES.value();
    started = true;
    lastDirector = DINTTEMP.DIRECTORID;
    lastClass = DINTTEMP.SHAREDESCRIPTION.clip();
    lastMember = DINTTEMP.MEMBERID.clip();
    NO_DATA = 0;
  };
  // The last director is closed after the final row; started keeps an empty work file from
  // printing an orphan footer.
  run.frame.afterLast = [&](rr::Report& r) {
    if (started) closeDirector(r);
  };
  run.run();
}

namespace {
// Both procedures are registered by name so they can be started separately; the thread parameters
// are ignored.
ProcedureRegistration registerInterestBalances("DIRECTORINTERESTBALANCES",
                                  [](const rt::ThreadParameters&) { DIRECTORINTERESTBALANCES(); });
ProcedureRegistration registerInterestPrint("PRINT_DIR_INT_BALS", [](const rt::ThreadParameters&) { PRINT_DIR_INT_BALS(); });
}  // namespace

}  // namespace tq
