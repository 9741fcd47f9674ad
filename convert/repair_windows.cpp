/*
 * Runs the Rebuild Keys and Check Data Files windows over the fixed list of data files that
 * repairFiles returns. rebuildAllKeys and checkAllFiles do the work without a window. Each walks
 * the list in order, finds the table by label and opens it exclusively through openForRepair. It
 * then appends one log entry per file and reports through the optional progress callback.
 * RebuildKeys and CheckDataFiles wrap a RepairWindow around this work: it shows progress and the
 * log while the work runs, then finish reports the outcome and run keeps the window up until it
 * closes.
 */
#include "convert/repair_windows.h"

#include <memory>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/all_tables.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/integrity_check.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"
#include "runtime/storage/table_decl.h"
#include "runtime/ui/clipboard.h"
#include "runtime/ui/window.h"

namespace tq::convert {

namespace {

// Longest results log kept; text beyond it is cut off, so with a long log the last lines may be
// lost.
constexpr size_t kLogLimit = 20000;

enum { kProgress = 1, kMessage, kLabel, kLog, kCopy, kClose };

// The log is clipped before each append, then cut back to kLogLimit.
void addToLog(std::string& log, const std::string& text) {
  log = rt::clip(log) + text;
  if (log.size() > kLogLimit) log.resize(kLogLimit);
}

// Returns the first non-alias table whose label matches, or nullptr when none does, which the
// callers log as "Not a table of this program".
std::unique_ptr<rt::Table> instanceOf(const char* label) {
  for (const TableEntry& e : allTables())
    if (!e.aliasOf && e.decl().label == label) return e.instance();
  return nullptr;
}

// Opens a file for the repair: exclusive, a missing one created (Contacts
// excepted). The error text, or "" when open.
std::string openForRepair(rt::Table& t) {
  int rc = t.open(rt::AccessMode::ReadWriteExclusive);
  // Only a missing file is created, and never CONTACTS, whose missing file is returned as the
  // error; any other open error is returned as it is.
  if (rc == rt::kFileNotFound && t.label() != "CONTACTS") {
    if (t.create() == 0) rc = t.open(rt::AccessMode::ReadWriteExclusive);
    else rc = t.errorCode();
  }
  return rc == 0 ? std::string() : rt::clip(t.errorText());
}

// The window both repairs share: message and log are bound to its controls, so display() shows
// their current text.
struct RepairWindow {
  rt::ui::Window w;
  std::string message, log;
  // Only the title "Rebuild Keys" gives the RebuildKeys window name; any other title gives
  // CheckDataFiles. The progress bar runs from 0 to files, the number of files the work will
  // visit.
  explicit RepairWindow(const std::string& title, int files) : w(title, title == "Rebuild Keys" ? "RebuildKeys" : "CheckDataFiles") {
    using namespace rt::ui;
    w.at({0, 0, 506, 217}).flags(WF_SYSTEM_MENU | WF_CENTRED);
    w.add(Kind::Progress, kProgress, "", {4, 8, 497, 10}).range(0, files);
    w.add(Kind::String, kMessage, "", {4, 24, 497, 10}).use(message);
    w.add(Kind::Prompt, kLabel, "Results Log:", {4, 35, 60, 10});
    w.add(Kind::Text, kLog, "", {4, 44, 497, 152}).use(log);
    w.add(Kind::Button, kCopy, "Copy Results to Clipboard", {4, 200, 97, 14}).tip("Copy results log to clipboard");
    w.add(Kind::Button, kClose, "Close", {451, 200, 50, 14});
    w.open();
  }

  // The status line and the log word the outcome differently; on errors the message box comes
  // after display(), so the updated log is already shown behind it.
  void finish(bool ok, const char* done, const char* errorsBox) {
    std::string word = done;  // "Rebuilding" or "Checking"
    if (ok) {
      message = word + " Complete - no errors";
      addToLog(log, "\r\n" + word + " Complete - no errors");
      w.display();
    } else {
      message = word + " Complete - see log for errors";
      addToLog(log, "\r\n" + word + " Complete - with errors");
      w.display();
      rt::message(errorsBox, "Warning", rt::Icon::Information, rt::BUTTON_OK);
    }
  }

  void run() {
    for (;;) {
      // Events are handled until accept returns EVENT_NONE; only accepted events on Copy and Close
      // do anything.
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code != rt::EVENT_ACCEPTED) continue;
      if (e.control == kCopy) rt::ui::setClipboardText(rt::clip(log));
      if (e.control == kClose) w.close();
    }
    GLOBALRESPONSE = 2;
  }
};

}  // namespace

const std::vector<RepairFile>& repairFiles() {
  // Holds fifty-four entries. Only EFILE_INSTRUCTIONID has no checkMessage, so the check visits 53
  // files, which is why the progress bars are sized 54 and 53. Entries with no checkKey are read
  // in file order.
  static const std::vector<RepairFile> files = {
      {"EF_ARCHIVE_HEADER", "ArchiveEF_Log", "ArchiveEF_Log", "ArchiveEF_Log", "BYEF_LOG_HEADERID"},
      {"EF_ARCHIVE_TRANS", "ArchiveEF_LogTR", "ArchiveEF_LogTR", "ArchiveEF_LogTR", "BYEF_LOG_TRANSID"},
      {"ARTICLES", "articles", "articles", "articles", "DISPLAYORDERKEY"},
      {"CERT", "Cert", "Cert", "Cert", nullptr},
      {"CERTLOG", "certlog", "certlog", "certlog", "COMPANYCERTNOKEY"},
      {"COMPANY", "COMPANY", "COMPANY", "company", "NAMEKEY"},
      {"CONTACTS", "Contacts", "Contacts", "contacts", nullptr},
      {"CURRENCY", "Currency", "Currency", "Currency", "CODEKEY"},
      {"DEBENTURES", "Debentur", "Debentures", "Debentur", "COMPANYIDKEY"},
      {"DIRECTORS", "DIRECTOR", "DIRECTOR", "Director", "COMPANYIDKEY"},
      {"DIRINTEREST", "dirinter", "directors interests", "Dirinter", "MEMBERCOMPANYIDKEY"},
      {"DIVIDENDS", "dividend", "dividends", "dividend", "COIDKEY"},
      {"DIVI_WAIVERS", "diviwaiv", "dividend waiver", "diviwaiv", "MEMBER_COIDKEY"},
      {"DOCTYPE", "doctype", "doctype", "doctype", "NAMEKEY"},
      {"DOCUMENT", "document", "document", "document", "DOCUMENTNUMBER_KEY"},
      {"EF_LOG_HEADER", "EF_Log", "EF_Log", "EF_Log", "ENVELOPENUMBERKEY"},
      {"EF_LOG_TRANS", "EF_LogTR", "EF_LogTR", "EF_LogTR", "BYEF_LOG_HEADERID"},
      {"EFDIRECTORS", "efdir", "efdir", "efdir", "NAMEKEY"},
      {"EFILE_INSTRUCTIONID", "efileID", nullptr, nullptr, nullptr},
      {"EFODIR", "efodir", "efodir", "efodir", "ID_NAMEKEY"},
      {"ECORPATION", "ecorp", "ecorp", "ecorp", "IDKEY"},
      {"EFPRICE", "EFPRICE", "EFPRICE", "EFPRICE", "MATRIXKEY"},
      {"ES_FAVOURITES", "esfavour", "esfavour", "esfavour", "CATEGORYDESCRKEY"},
      {"EVENTS", "events", "events", "events", "BYEVENTID"},
      {"FILINGACTION", "filingaction", "filingaction", "filingaction", "BYFILINGACTIONID"},
      {"FORMS_CATEGORIES", "FormsCat", "FormsCat", "FormsCat", "NAMEKEY"},
      {"FORMS_FAVOURITES", "FormsFav", "FormsFav", "FormsFav", "STANDARDFORMSIDKEY"},
      {"FORMS_STANDARD", "FormsStd", "FormsStd", "FormsStd", "IDKEY"},
      {"FORMS_TYPES", "FormsTyp", "FormsTyp", "FormsTyp", "NAMEKEY"},
      {"FORMS_USER", "FormsUsr", "FormsUsr", "FormsUsr", "IDKEY"},
      {"GUIDE", "guide", "guide", "guide", "CODEKEY"},
      {"GUIDETEXT", "guidetxt", "guidetxt", "guidetxt", "CODEKEY"},
      {"BWA", "bwa", "bwa", "bwa", nullptr},
      {"MEMBERS", "MEMBERS", "MEMBERS", "MEMBERS", "MEMBERIDKEY"},
      {"MINUTES", "minutes", "minutes", "minutes", "COMPANYIDKEY"},
      {"MINWIZ", "MINWIZ", "MINWIZ", "MINWIZ", "NAMEKEY"},
      {"MORTGAGES", "mortgage", "mortgage", "mortgage", "COMPANYIDKEY"},
      {"MOVEMENTS", "movement", "movement", "movement", "BYMOVEMENTID"},
      {"OBJECTS_TPS", "objects", "objects", "objects", "NAMEKEY"},
      {"OTHERDIRECTORSHIPS", "otherdir", "otherdir", "otherdir", "DIRECTORIDKEY"},
      {"PERSONMERGELOG", "P_M_Log", "P_M_Log", "P_M_Log", "BYPERSONID"},
      {"PERSON", "PERSON", "PERSON", "PERSON", "BYPERSONID"},
      {"PRESENTERS", "presente", "presenter", "presente", "IDKEY"},
      {"REGISTERS", "register", "register", "register", "COMPANYIDKEY"},
      {"SRCH_CATEGORY", "Search_Category", "Search_Category", "Search_Category", "IDKEY"},
      {"SRCH_CURRENCY", "Search_Currency", "Search_Currency", "Search_Currency", "IDKEY"},
      {"SENSNAME", "sensname", "sensname", "sensname", "BYWORD"},
      {"SHARETYPES", "sharetyp", "sharetyp", "sharetyp", "COMPANYIDKEY"},
      {"SI_CODE", "Si_code", "Si_code", "Si_code", "CODEKEY"},
      {"SRCH_OPTIONS", "Srch_options", "Srch_options", "Srch_options", "IDKEY"},
      {"SRCH_REQUIRED", "Srch_required", "Srch_required", "Srch_required", "IDKEY"},
      {"SRCH_TYPE", "Srch_type", "Srch_type", "Srch_type", "IDKEY"},
      {"STDMIN", "STDMIN", "STDMIN", "STDMIN", "NAMEKEY"},
      {"SUBSCRIPTION", "SUBSCRIP", "SUBSCRIP", "SUBSCRIP", nullptr},
  };
  return files;
}

bool rebuildAllKeys(std::string& log, const std::function<void(int, const std::string&)>& progress) {
  bool ok = true;
  int n = 0;
  for (const RepairFile& f : repairFiles()) {
    ++n;
    if (progress) progress(n, std::string("Building ") + f.rebuildName + "...");
    auto t = instanceOf(f.label);
    // A missing table becomes the error of its log line; the loop goes on to the next file, so one
    // failure never stops the run.
    std::string error = t ? openForRepair(*t) : "Not a table of this program";
    if (error.empty()) {
      // The file is opened only to prove it can be, or to create it, and is closed again before
      // rebuildKeys is called.
      t->close();
      if (t->rebuildKeys() != 0) error = rt::clip(t->errorText());
    }
    std::string name = f.rebuildName;
    if (!error.empty()) {
      ok = false;
      addToLog(log, name + (name == "ArchiveEF_LogTR" ? ".tps: *** ERROR : " : ".tps: ** ERROR : ") + error +
                        " **\r\n");
    } else {
      addToLog(log, name == "ArchiveEF_Log" ? "ArchiveEF_Log OK\r\n" : name + ".tps: OK\r\n");
    }
  }
  return ok;
}

bool checkAllFiles(std::string& log, const std::function<void(int, const std::string&)>& progress) {
  bool ok = true;
  int n = 0;
  for (const RepairFile& f : repairFiles()) {
    // The skip must come before checkLogName is read, since the entry without a checkMessage also
    // has no log name.
    if (!f.checkMessage) continue;
    ++n;
    if (progress) progress(n, std::string("Checking ") + f.checkMessage + "...");
    std::string name = f.checkLogName;
    auto t = instanceOf(f.label);
    std::string error = t ? openForRepair(*t) : "Not a table of this program";
    int count = 0;
    if (error.empty()) {
      t->stream();
      // Key -1 when the entry names no key, so the file is read in file order.
      int key = f.checkKey ? t->decl().keyIndex(f.checkKey) : -1;
      if (t->set(key) != 0) error = rt::clip(t->errorText());
      // Reads until kRecordNotAvailable; a failing read still counts, ends the loop and becomes
      // the error.
      for (int rc = 0; error.empty();) {
        rc = t->next();
        if (rc == rt::kRecordNotAvailable) break;
        ++count;
        if (rc != 0) error = rt::clip(t->errorText());
      }
      if (error.empty())
        if (rt::StorageStatus s = rt::checkIntegrity(*t); !s && s.code != rt::kNotSupported) error = rt::clip(s.text);
      t->close();
    }
    if (!error.empty()) {
      ok = false;
      addToLog(log, name + ".tps: ** ERROR : " + error + " **\r\n");
    }
    // The count line is written for every checked file, after any error line; a file that failed
    // to open shows 0 records.
    addToLog(log, name + ".tps: " + std::to_string(count) + " records\r\n");
  }
  return ok;
}

void RebuildKeys() {
  RepairWindow r("Rebuild Keys", 54);
  // Each step moves the progress bar to the file's number and redraws the window with its message.
  bool ok = rebuildAllKeys(r.log, [&r](int n, const std::string& m) {
    r.w.setProgress(kProgress, n);
    r.message = m;
    r.w.display();
  });
  r.finish(ok, "Rebuilding", "Errors encountered rebuilding keys.||See log for details.");
  r.run();
}

void CheckDataFiles() {
  RepairWindow r("Check Data Files", 53);
  bool ok = checkAllFiles(r.log, [&r](int n, const std::string& m) {
    r.w.setProgress(kProgress, n);
    r.message = m;
  });
  r.finish(ok, "Checking", "Errors encountered Checking data files.||See log for details.");
  r.run();
}

}  // namespace tq::convert
