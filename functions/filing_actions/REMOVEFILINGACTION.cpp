/*
 * Removes one owner's reminders for a family of forms. choose turns the form code into a key
 * range, an owner field and whether the e-filing check applies. matchingRows collects record
 * numbers and officer ids in key order. For checked families with unfileable MULTI288C rows, an
 * All/eFiled/None question decides; otherwise a Yes/No question decides, unless dontAsk. Deletion
 * follows the walk, and for person and link families MULTI288C is emptied at the end.
 */
#include "functions/filing_actions/REMOVEFILINGACTION.h"

#include <string>
#include <vector>

#include "dictionary/tables/company/multi288c.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/directors.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

enum class Owner { Company, Officer, Member, Person, Link };

// first and last bound the form numbers read on the owner's key, shown names the forms in
// messages, and efileCheck enables the All/eFiled/None question.
struct Family {
  const char* code;
  const char* first;
  const char* last;
  const char* shown;
  Owner owner;
  bool efileCheck;
};

// For example, "AP0x" reads an officer's reminders from AP01 through AP04. The link families have
// no form bounds and read every row of the link id.
const Family kFamilies[] = {
    {"288a", "288a", "288a", "288a", Owner::Officer, false},
    {"288b", "288b", "288b", "288b", Owner::Officer, false},
    {"AP0x", "AP01", "AP04", "AP01-04", Owner::Officer, false},
    {"TM0x", "TM01", "TM02", "TM01-02", Owner::Officer, false},
    {"LLP288a", "LLP288a", "LLP288a", "LLP288a", Owner::Member, false},
    {"LLP288b", "LLP288b", "LLP288b", "LLP288b", Owner::Member, false},
    {"LL AP0x", "LL AP01", "LL AP02", "LL AP01-02", Owner::Member, false},
    {"LL TM0x", "LL TM01", "LL TM02", "LL TM01-02", Owner::Member, false},
    {"288c", "288c", "288c", "288c", Owner::Person, true},
    {"CH0x", "CH01", "CH04", "CH01-04", Owner::Person, true},
    {"LLP288c", "LLP288c", "LLP288c", "LLP288c", Owner::Person, false},
    {"LL CH0x", "LL CH01", "LL CH02", "LL CH01-02", Owner::Person, false},
    {"288cLink", "", "", "288c/LLP288c", Owner::Link, true},
    {"CH0xLink", "", "", "CH01-04/LL CH01-02", Owner::Link, true},
};

struct Choice {
  std::string first, last, shown;
  Owner owner = Owner::Company;
  bool efileCheck = false;
};

Choice choose(std::string_view code) {
  for (const Family& f : kFamilies)
    if (code == f.code) return {f.first, f.last, f.shown, f.owner, f.efileCheck};
  // An unlisted code is one form of a company: the code serves as first, last and shown name.
  std::string c(code);
  return {c, c, c, Owner::Company, false};
}

std::string ownerValue(Owner owner) {
  switch (owner) {
    case Owner::Company: return FIA.COMPANYREGNO.clip();
    case Owner::Officer: return FIA.DIRECTORUNIQUEREF.clip();
    case Owner::Member: return FIA.MEMBERUNIQUEREF.clip();
    case Owner::Person: return FIA.PERSONUNIQUEREF.clip();
    case Owner::Link: return FIA.LINKID_STRING.clip();
  }
  return {};
}

int positionOwner(Owner owner, std::string_view id, const std::string& first) {
  // The buffer is cleared, and the owner plus the first form set, so setAt starts at that owner's
  // first form in the range; a link sets only its id.
  FILINGACTION.clear();
  switch (owner) {
    case Owner::Company: FIA.COMPANYREGNO = id; FIA.FORMNO = first; return FIA.BYCOMPANYFORMNO;
    case Owner::Officer: FIA.DIRECTORUNIQUEREF = id; FIA.FORMNO = first; return FIA.BYDIRECTORFORMNO;
    case Owner::Member: FIA.MEMBERUNIQUEREF = id; FIA.FORMNO = first; return FIA.BYMEMBERFORMNO;
    case Owner::Person: FIA.PERSONUNIQUEREF = id; FIA.FORMNO = first; return FIA.BYPERSONFORMNO;
    case Owner::Link: FIA.LINKID_STRING = id; return FIA.BYLINKID;
  }
  return 0;
}

struct Match {
  int64_t at;
  int32_t directorId;
};

// The matching rows in key order.
std::vector<Match> matchingRows(const Choice& c, std::string_view id) {
  std::vector<Match> rows;
  // The walk runs in key order: owner, then form number.
  int key = positionOwner(c.owner, id, c.first);
  if (FILINGACTION.setAt(key) != 0) return rows;
  std::string wanted = rt::clip(id);
  while (FILINGACTION.next() == 0) {
    // Rows are collected until the owner changes or, except for links, until the form number
    // passes last without regard to case.
    if (ownerValue(c.owner) != wanted) break;
    if (c.owner != Owner::Link && rt::compareNoCase(FIA.FORMNO.view(), c.last) > 0) break;
    // The record number and officer id are kept so that the rows can be deleted, and filtered for
    // e-filing, after the walk.
    rows.push_back({FILINGACTION.recordNumber(), FIA.DIRECTORID});
  }
  return rows;
}

// An officer counts as e-fileable when any of its MULTI288C rows has EFILEABLE 1.
bool efileable(int32_t directorId) {
  MULTI288C.clear();
  M288C.DIRECTORID = directorId;
  if (MULTI288C.setAt(M288C.BYDIRECTORID) != 0) return false;
  while (MULTI288C.next() == 0 && M288C.DIRECTORID == directorId)
    if (M288C.EFILEABLE == 1) return true;
  return false;
}

int notEfileable() {
  int n = 0;
  // Every MULTI288C row is counted, whichever owner it belongs to.
  MULTI288C.set(-1);
  while (MULTI288C.next() == 0) n += M288C.EFILEABLE == 0;
  return n;
}

std::string question(const Choice& c) {
  const std::string& d = c.shown;
  switch (c.owner) {
    case Owner::Company: return "Do you want to remove the Filing Action reminders for Form " + d + " for this company?";
    case Owner::Officer: return "Do you want to remove the Filing Action reminders for Form " + d + " for this Director/Secretary?";
    case Owner::Member: return "Do you want to remove the Filing Action reminders for Form " + d + " for this Member?";
    case Owner::Person: return "Do you want to remove ALL the Filing Action reminders for Form " + d + " for this Person?";
    case Owner::Link: return "Do you want to remove all associated Filing Action reminders for Form " + d + " for this Person?";
  }
  return {};
}

void remove(const std::vector<Match>& rows, bool onlyEfiled) {
  for (const Match& m : rows) {
    if (onlyEfiled && !efileable(m.directorId)) continue;
    // A row that cannot be re-read or deleted stops the removal, and the rows after it stay.
    if (FILINGACTION.getRecordNumber(m.at) != 0) break;
    if (FILINGACTION.deleteRecord() != 0) break;
  }
}

}  // namespace

void REMOVEFILINGACTION(std::string_view formNo, std::string_view id, uint8_t dontAsk) {
  Choice c = choose(rt::clip(formNo));
  rt::TableUse officers(DIRECTORS);
  rt::TableUse reminders(FILINGACTION);
  rt::TableUse multi(MULTI288C);

  std::vector<Match> rows = matchingRows(c, id);
  bool asked = false;
  // The three-way question is asked only when there are rows to remove, the family is checked, and
  // at least one form could not be e-filed.
  if (!rows.empty() && c.efileCheck) {
    int n = notEfileable();
    if (n > 0) {
      asked = true;
      std::string text = std::to_string(n) + " Form(s) " + c.shown + " were not able to be efiled.";
      if (c.owner == Owner::Link)
        text += "||Do you want to remove ALL associated Filing Action reminders,|just those that were able to be eFiled, or None?";
      else
        text += "||Do you want to remove ALL the Filing Action reminders for Form " + c.shown +
                " for this Person,|just the ones for Companies that were able to be eFiled, or None?";
      // The buttons answer 1, 2 and 3, with All as the default; None (3) removes nothing.
      unsigned answer = rt::message(text, "Filing Action", rt::Icon::Question, "All|eFiled|None", 1);
      if (answer == 1) remove(rows, false);
      else if (answer == 2) remove(rows, true);
    }
  }
  // Without the three-way question, dontAsk deletes straight away; otherwise Yes, the default,
  // removes all the matched rows.
  if (!rows.empty() && !asked) {
    bool yes = dontAsk != 0 ||
               rt::message(question(c), "Filing Action", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                           rt::BUTTON_YES) == rt::BUTTON_YES;
    if (yes) remove(rows, false);
  }
  // For person and link families, MULTI288C is emptied even when nothing was removed, so its rows
  // do not outlast this call.
  if (c.owner == Owner::Person || c.owner == Owner::Link) MULTI288C.empty();
}

}  // namespace tq
