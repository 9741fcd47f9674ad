// The member commands of the detailed check: import or update of every
// holding, or of the highlighted one, with the options of the share
// transactions and the confirmations.
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "main/chcheck/member_import.h"
#include "main/chdata/member_import.h"
#include "main/chdata/member_options_window.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"

namespace tq::chdata {

namespace {

// Shows a Yes/No information message and is true only when Yes is chosen; `defaultButton` decides
// which button Enter picks.
bool confirmed(const std::string& text, const std::string& title, unsigned defaultButton) {
  return rt::message(text, title, rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO, defaultButton) ==
         rt::BUTTON_YES;
}

// Under the current rules the user must first confirm a warning whose default is No; pre-2009 runs
// skip it. The options window must then return 1 (OK), and it also gives the date, where 0 means
// no share transactions. The import then covers every row (singleRow 0), in the variant that
// matches the rules.
void importAll(const chcheck::CheckRun& run) {
  const bool current = run.rules == chcheck::Rules::Current;
  if (current &&
      !confirmed("This process will import any Members that are not already in your data.||WARNING:|You must not "
                 "rely on the completeness of the data returned by Companies House|and it is most important that you "
                 "check that the imported data is complete and accurate|according to the Company's records.||Are you "
                 "sure you want to continue?",
                 "Import New Members from Companies House", rt::BUTTON_NO))
    return;
  int32_t date = 0;
  if (ImportCHMembersOptions(run.checkDate, date) != 1) return;
  if (current) ImportCHMembers(run.checkDate, 1, date, 0);
  else ImportCHMembers_pre2009(run.checkDate, 1, date, 0);
}

void importOne(const chcheck::CheckRun& run, int64_t record) {
  // Loads the chosen record into the CHDSH buffer; a nonzero return ends the command without a
  // message.
  if (CHDATA_SHAREHOLDINGS.getRecordNumber(record) != 0) return;
  // EXISTSINOWN 1 means the holding is already in own data, so the texts speak of an update rather
  // than an import.
  const bool update = CHDSH.EXISTSINOWN == 1;
  int32_t date = 0;
  // The options window is shown only when the two share numbers differ. With equal numbers the
  // date stays 0 and no transactions are offered. Cancel in the window ends the command.
  if (!(CHDSH.NUMSHARES.value() == CHDSH.OWNNUMSHARES.value()) && ImportCHMembersOptions(run.checkDate, date) != 1)
    return;
  const std::string start = update ? "This process will update the highlighted Member/Share Type in your data."
                                   : "This process will import the highlighted Member/Share Type into your data.";
  std::string text = start;
  // The update text puts the sentence after a "|" separator and the import text after a space.
  if (date != 0)
    text += std::string(update ? "|" : " ") + "It will also post Share Transactions as at " + rt::format(date, "@d06") +
            " to adjust the shareholding.";
  text += "||Are you sure you want to continue?";
  if (!confirmed(text, update ? "Update Member/Shareholding" : "Import Member/Shareholding", rt::BUTTON_YES)) return;
  if (run.rules == chcheck::Rules::Current) ImportCHMembers(run.checkDate, 1, date, 1);
  else ImportCHMembers_pre2009(run.checkDate, 1, date, 1);
}

// A static object whose constructor registers the member-import handler with chcheck. A negative
// record number means every holding; any other number means that record alone.
struct PlugMemberImport {
  PlugMemberImport() {
    chcheck::setMemberImport([](const chcheck::CheckRun& run, int64_t record) {
      if (record < 0) importAll(run);
      else importOne(run, record);
    });
  }
} plugMemberImport;

}  // namespace

}  // namespace tq::chdata
