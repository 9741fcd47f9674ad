/*
 * Merges two person records in a window. The person to delete is read by ID at the start; "Select
 * Person to KEEP" picks the other through SelectPerson. Both persons' fourteen fields are shown
 * side by side, with differing fields yellow, above a narrative of the changes. Merge asks for
 * confirmation and warns when only one side requires a password. It then calls
 * persons::mergePersons, re-flags duplicates for the surnames involved, sets GLO::MERGEPERSONFLAG
 * and offers the Form 42 recalculation. Merge and Print stay disabled until a person other than
 * the one to delete is chosen.
 */
#include "main/persons/merge_person_records.h"

#include <array>
#include <cstdlib>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/passwords/CHECKPERSONPASSWORD.h"
#include "main/persons/flag_duplicate_persons.h"
#include "main/persons/person_change_rules.h"
#include "main/persons/person_merge_rules.h"
#include "runtime/core/message.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// Background for fields that differ between the two persons.
constexpr rt::ui::Colour kYellow = rt::ui::rgb(255, 255, 0);

// Fourteen display values in the order of mergeFieldLabels and the window's rows, with the date of
// birth formatted by persons::dmy.
std::array<std::string, 14> columnOf(const PERSON_RECORD& p) {
  return {p.SURNAME.clip(),     p.FORENAMES.clip(),     p.TITLE.clip(),       p.HONOURS.clip(),
          p.ADDRESS1.clip(),    p.ADDRESS2.clip(),      p.ADDRESS3.clip(),    p.ADDRESSTOWN.clip(),
          p.ADDRESSCOUNTY.clip(), p.ADDRESSPOSTCODE.clip(), p.ADDRESSCOUNTRY.clip(), persons::dmy(p.DATE_BIRTH),
          p.NATIONAILTY.clip(), p.BUSINESS_OCCUPATION.clip()};
}

// Leaves the person in the PER buffer; false when no record has that PERSONID.
bool readMergedPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  return PERSON.get(PER.BYPERSONID) == rt::kNoError;
}

// Whether the companies of a person are all password-protected (4) and of the other not all (3 or 5).
bool securityDiffers(uint8_t a, uint8_t b) { return (a == 4 && (b == 3 || b == 5)) || (b == 4 && (a == 3 || a == 5)); }

}  // namespace

void MergePersonRecords(int32_t remove) {
  using namespace rt::ui;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  rt::TableUse p(PERSON), d(DIRECTORS), m(MEMBERS), c(CERTLOG), f(FILINGACTION), co(COMPANY);
  PERSON_RECORD removed{}, kept{};
  // If remove cannot be read, removed stays empty and the left column is blank.
  if (readMergedPerson(remove)) removed = PER;
  // CHECKPERSONPASSWORD runs on the person just read. keptState's starting value 13 is none of 3,
  // 4 or 5, so securityDiffers stays false until choose sets a real state.
  const uint8_t removedState = CHECKPERSONPASSWORD(1);
  uint8_t keptState = 13;
  persons::MergeChoice choice;
  choice.remove = remove;
  std::array<std::string, 14> left = columnOf(removed), right{};
  std::string narrative;

  Window w("Merge Person Records", "");
  w.at({0, 0, 400, 300}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, MERGE_HEADING_DELETE, "Person to DELETE", {80, 4, 140, 10});
  w.add(Kind::Prompt, MERGE_HEADING_KEEP, "Person to KEEP", {240, 4, 140, 10});
  // Row i sits at y = 16 + 11·i, so row 0 is at 16 and row 13 at 159, above the narrative at 174.
  for (int i = 0; i < 14; ++i) {
    w.add(Kind::Prompt, MERGE_PROMPT + i, std::string(persons::mergeFieldLabels()[i]) + ":", {6, 16 + 11 * i, 70, 10});
    // The entries are bound to left and right, so when choose reassigns right, display shows the
    // new keep column.
    w.add(Kind::Entry, MERGE_DELETE + i, "", {80, 16 + 11 * i, 150, 10}).flags(CF_READONLY).use(left[size_t(i)]);
    w.add(Kind::Entry, MERGE_KEEP + i, "", {240, 16 + 11 * i, 150, 10}).flags(CF_READONLY).use(right[size_t(i)]);
  }
  w.add(Kind::Text, MERGE_NARRATIVE, "", {6, 174, 388, 70}).flags(CF_READONLY).use(narrative);
  w.add(Kind::String, MERGE_NOTE,
        "\"Person to KEEP\" will be topped-up with any additional information found in \"Person to DELETE\". Forms "
        "288c may need to be filed (see above).  Click Print for details.",
        {6, 248, 388, 20});
  w.add(Kind::Button, MERGE_BUTTON, "Merge", {6, 278, 60, 14}).flags(CF_DISABLED);
  w.add(Kind::Button, MERGE_CANCEL, "Cancel", {70, 278, 60, 14});
  w.add(Kind::Button, MERGE_SELECT, "Select Person to KEEP", {200, 278, 100, 14});
  w.add(Kind::Button, MERGE_PRINT, "Print", {304, 278, 60, 14}).flags(CF_DISABLED);
  w.open();

  auto choose = [&] {
    GLOBALREQUEST = 4;
    PER = removed;  // the list names the person to merge, starts on it and refuses it
    callProcedure(proc::SelectPerson, "0", std::to_string(remove), "0");
    // The chosen person is read from PER after the list returns; a zero ID leaves kept empty.
    choice.keep = PER.PERSONID;
    kept = PERSON_RECORD{};
    if (choice.keep && readMergedPerson(choice.keep)) kept = PER;
    keptState = CHECKPERSONPASSWORD(1);
    right = columnOf(kept);
    choice.keptUniqueRef = kept.UNIQUEREF.clip();
    choice.keptFiledAs = kept.FILEDAS.clip();
    bool differs[14];
    {
      rt::TableUse dd(DIRECTORS), cc(COMPANY);
      // DIRECTORS and COMPANY stay open only while the narrative is built; mergeNarrativeChanges
      // also fills differs, which colours the rows below.
      narrative = persons::mergeNarrativeHead(removed) + persons::mergeNarrativeChanges(removed, kept, differs);
    }
    for (int i = 0; i < 14; ++i) {
      w.setColours(MERGE_DELETE + i, COLOUR_NONE, differs[i] ? kYellow : COLOUR_NONE);
      w.setColours(MERGE_KEEP + i, COLOUR_NONE, differs[i] ? kYellow : COLOUR_NONE);
    }
    // Choosing the same person resets keep to 0, so Merge and Print are disabled below; a
    // different surname only warns.
    if (choice.keep == remove) {
      rt::message("You have just chosen the SAME person keep as the the one highlighted to merge.  You need to "
                  "select a different person.",
                  "Same Person Selected", rt::Icon::Information, rt::BUTTON_OK);
      choice.keep = 0;
      kept.SURNAME.clear();
    } else if (choice.keep && kept.SURNAME.clip() != removed.SURNAME.clip()) {
      rt::message("You have just chosen a person to KEEP with a different name to the person to MERGE.||Please "
                  "check that you have selected the correct people.",
                  "Merge Person", rt::Icon::Information, rt::BUTTON_OK);
    }
    w.enable(MERGE_BUTTON, choice.keep != 0 && remove != 0);
    w.enable(MERGE_PRINT, choice.keep != 0 && remove != 0);
    w.display();
  };

  auto merge = [&] {
    if (rt::message("This process cannot be undone.||Are you sure you want to merge these two Person records?",
                    "Merge Person Records", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_NO) != rt::BUTTON_YES)
      return;
    // Example: states 4 and 3 give the warning; 4 and 4 do not. It is a warning only, and the
    // merge goes on.
    if (securityDiffers(removedState, keptState))
      rt::message("One of the Person records you have chosen to merge currently|requires a password, but the other "
                  "does not.  This means that the|resulting \"merged\" Person will not require a password.||If you "
                  "want to ensure this Person requires a password, please|ensure all the associated companies "
                  "(Directorships,|Secretaryships & Memberships) have a password set.",
                  "Security Warning", rt::Icon::Exclamation, rt::BUTTON_OK);
    // On failure no flagging or recalculation runs, but the window still closes because the Merge
    // event handler posts a close after merge returns.
    if (!persons::mergePersons(choice)) {
      rt::message("An unexpected error occurred trying to access the selected Person records.", "Merge Person Records",
                  rt::Icon::Hand, rt::BUTTON_OK);
      return;
    }
    // Both surnames are re-flagged because the merge changes which persons are name-order
    // neighbours. FlagDuplicatePersons sets GLOBALRESPONSE, which the final assignment overwrites.
    FlagDuplicatePersons(0, kept.SURNAME.clip(), "");
    if (kept.SURNAME.clip() != removed.SURNAME.clip()) FlagDuplicatePersons(0, removed.SURNAME.clip(), "");
    GLO::MERGEPERSONFLAG = 1;
    bool recalculate =
        rt::message("The Person records have been successfully merged.||The system will now automatically "
                    "recalculate Form 42 information for all share transactions for this Person.||Do you wish to "
                    "do this now?",
                    "Merge Person Records", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_YES) == rt::BUTTON_YES;
    // Declining once brings a second, stronger prompt; the recalculation is skipped only after two
    // No answers.
    if (!recalculate)
      recalculate =
          rt::message("Are you sure you do not want to automatically recalculate Form 42 information for all share "
                      "transactions for this Person?  After merging two Person records, Form 42 may apply where "
                      "previously it did not, and it is recommended that the system perform this task now.||Do you "
                      "wish to do this now?",
                      "Recalculate Form 42 Information", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                      rt::BUTTON_YES) == rt::BUTTON_YES;
    // The kept person's ID is passed as the third parameter.
    if (recalculate) callProcedure(proc::Create_MovForm42Info, "0", "1", std::to_string(choice.keep));
  };

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case MERGE_SELECT:
        choose();
        break;
      case MERGE_BUTTON:
        merge();
        // The window closes after Merge whether the merge was declined, failed or done.
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      case MERGE_PRINT:
        startProcedure(proc::PRINTMERGENARRATIVE, narrative, {}, {}, 25000);
        break;
      case MERGE_CANCEL:
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
    }
  }
  // GLOBALRESPONSE ends as 2 on every exit, after a merge or a cancel alike.
  GLOBALRESPONSE = 2;
}

static ProcedureRegistration registerMergePersonRecords("MergePersonRecords", [](const rt::ThreadParameters& p) {
  // p1 is parsed with atoi, so text that is not a number gives 0.
  MergePersonRecords(std::atoi(p.p1.c_str()));
});

}  // namespace tq
