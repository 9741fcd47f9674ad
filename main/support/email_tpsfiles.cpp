/*
 * Allows one window per process, checks the Access right, and fills in the To address from the
 * first CONTACTS record. It asks for options through EmailDataFilesOptions before its loop runs.
 * With a password, it copies the chosen data files into a work folder and zips them into a
 * time-stamped file in the temporary folder; without one, it closes at once. Send builds the
 * message text and mails the zip. Every exit empties the work folder.
 */
#include "main/support/email_tpsfiles.h"

#include <atomic>
#include <filesystem>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/mm.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "functions/mail/attached_mail.h"
#include "functions/zip/MAKEZIP.h"
#include "main/support/EmailDataFilesOptions.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/data_file_copy.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAccessKey = "Email Data Files";
constexpr std::string_view kRights = "Access|Send";

// The thread of the open window, 0 when none.
std::atomic<int> openThread{0};

// Pads to two digits: 7 gives "07" and 12 gives "12".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The work folder: the temporary folder followed by "emailfiles". (The
// temporary folder is not lower-cased: folder names are case-sensitive here.)
std::string workFolder() { return rt::joinPath(GLO::TEMPFOLDER.clip(), "emailfiles"); }

// Removes regular files and symlinks only; subfolders are left, and errors are swallowed through
// `ec`.
void emptyFolder(const std::string& folder) {
  std::error_code ec;
  for (auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec) || e.is_symlink(ec)) fs::remove(e.path(), ec);
}

// Empties the work folder first so files left from an earlier run cannot get into the zip. It
// copies the chosen files from the data folder, then copies upg.tps from the program folder under
// a name of its own so it sits beside any data-folder file of the same name.
void copyDataFiles(bool includeArchive) {
  const std::string work = workFolder();
  std::error_code ec;
  fs::create_directories(work, ec);
  emptyFolder(work);
  for (auto& e : fs::directory_iterator(GLO::DATAPATH.clip(), ec)) {
    std::string name = e.path().filename().string();
    if (!e.is_regular_file(ec) || !emailDataFileChosen(name, includeArchive)) continue;
    // Copied between two commits, without dropping the locks other threads hold on the file.
    rt::copyDataFile(e.path().string(), (fs::path(work) / name).string());
  }
  rt::copyDataFile((fs::path(GLO::PROGPATH.clip()) / "upg.tps").string(), (fs::path(work) / "upg_progpath.tps").string());
}

// The product name, then " Backup_", then the year and the two-digit month, day, hour, minute and
// second, with "_" between the date and the time, so names made in different seconds differ.
std::string zipFileName() {
  int32_t d = rt::today(), t = rt::clockNow();
  return GLO::PRODUCTNAME.clip() + " Backup_" + std::to_string(rt::yearOf(d)) + two(rt::monthOf(d)) +
         two(rt::dayOf(d)) + "_" + two(rt::hourOf(t)) + two(rt::minuteOf(t)) + two(rt::secondOf(t)) + ".zip";
}

void setSubjectAndDate() {
  MM::SUBJECT = GLO::PRODUCTNAME.clip() + " - Data files";
  MM::DATE = emailDate(rt::today());
}

}  // namespace

// Compares in lower case. upg_backup.tps is always left out, and the two archive logs are left out
// unless includeArchive is set. Otherwise any .tps file qualifies, and so do ch*.txt, ver*.ini and
// data*.ini. The length test keeps prefix and suffix from overlapping: "ch.txt" passes but "c.txt"
// does not.
bool emailDataFileChosen(std::string_view fileName, bool includeArchive) {
  std::string name = rt::lower(fileName);
  if (name == "upg_backup.tps") return false;
  if (!includeArchive && (name == "archiveef_log.tps" || name == "archiveef_logtr.tps")) return false;
  auto matches = [&](std::string_view prefix, std::string_view suffix) {
    return name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  return matches("", ".tps") || matches("ch", ".txt") || matches("ver", ".ini") || matches("data", ".ini");
}

// Day and month are not padded: the 5th of March gives "5/3/" followed by the year.
std::string emailDate(int32_t date) {
  return std::to_string(rt::dayOf(date)) + "/" + std::to_string(rt::monthOf(date)) + "/" +
         std::to_string(rt::yearOf(date));
}

// Each item follows two line breaks. The user's note is added under its own heading only when it
// is non-blank after clipping, and the whole text is cut to 10,000 characters.
std::string emailDataFilesMessage(int32_t companies, bool passwordGiven, std::string_view note) {
  const std::string nl = "\r\n";
  std::string text = nl + GLO::PRODUCTNAME.clip() + " Data Files:";
  auto item = [&](const std::string& line) { text += nl + nl + line; };
  std::error_code ec;
  item("Program Version : " + GLO::VERSION.clip());
  item("Program Build   : " + VERNO.clip());
  item("No. Companies   : " + std::to_string(companies));
  // The running executable's path. On failure `ec` is set and the path is empty.
  item("Program File    : " + rt::lower(fs::read_symlink("/proc/self/exe", ec).string()));
  item("Data Folder     : " + rt::lower(GLO::DATAPATH.clip()));
  if (passwordGiven) item("*** Attached ZIP file is password-protected ***");
  if (!rt::clip(note).empty()) text += nl + nl + nl + "NOTE FROM USER" + nl + std::string(14, '-') + nl + std::string(note);
  return rt::cut(text, 10000);
}

void email_tpsfiles() {
  using namespace rt::ui;
  // One instance: a second call brings the open window forward.
  int running = 0;
  if (!openThread.compare_exchange_strong(running, rt::thisThread())) {
    // A repeat call on the owning thread just returns; a call from another thread brings the
    // window forward.
    if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  // Frees the slot on every return, including the rights refusal just below.
  struct Marker {
    ~Marker() { openThread = 0; }
  } marker;
  uint32_t rights = rt::ds_Allowed(kAccessKey, kRights);
  if (!rt::ds_Holds(rights, kRights, "Access")) {
    rt::ds_SecwinMessage();
    return;
  }

  rt::TableUse companies(COMPANY);
  rt::TableUse contacts(CONTACTS);
  CONTACTS.clear();
  // The first CONTACTS record in default order supplies the support address; when `set` fails, no
  // record is read and the cleared buffer is used.
  if (CONTACTS.set() == 0) CONTACTS.next();
  MM::TOADDRESS = CON.EMAIL_SUPPORT.clip();
  setSubjectAndDate();

  std::string to = MM::TOADDRESS.clip(), note;
  Window w("Email Data Files", "email_tpsfiles");
  w.at({0, 0, 300, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::String, EMAILTPS_INTRO,
        "This procedure allows you easily to email your data files.  An email will be created with the data files "
        "attached.",
        {8, 6, 284, 20});
  w.add(Kind::Prompt, EMAILTPS_TO_PROMPT, "To::", {8, 30, 30, 10});
  w.add(Kind::Entry, EMAILTPS_TO, "", {40, 28, 252, 12}).use(to);
  w.add(Kind::String, EMAILTPS_TO_NOTE,
        "The email \"To\" address will default to technical support at your software supplier but you may edit the "
        "above box to any email address.",
        {40, 42, 252, 18});
  w.add(Kind::Prompt, EMAILTPS_NOTES_PROMPT, "Notes:", {8, 64, 30, 10});
  w.add(Kind::Text, EMAILTPS_NOTES, "", {40, 64, 252, 70}).use(note);
  w.add(Kind::String, EMAILTPS_NOTES_NOTE,
        "You may enter notes in the above box that will be included within the email message.", {40, 136, 252, 10});
  w.add(Kind::String, EMAILTPS_PROTECTED, "Attachment is password-protected", {40, 150, 200, 10}).flags(CF_HIDDEN);
  w.add(Kind::Button, EMAILTPS_SEND, "Send Email", {180, 176, 54, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, EMAILTPS_EXIT, "Exit", {238, 176, 54, 16}).flags(CF_CANCEL);
  w.open();
  // Without the Send right the window still opens, but it cannot send.
  if (!rt::ds_Holds(rights, kRights, "Send")) w.disable(EMAILTPS_SEND);

  std::string password;
  // Runs after the window opens and before its loop, so the zip exists before Send can be pressed.
  const bool includeArchive = EmailDataFilesOptions(password) == 1;
  const bool protectedZip = !rt::clip(password).empty();
  std::string zipName;
  if (protectedZip) {
    w.unhide(EMAILTPS_PROTECTED);
    copyDataFiles(includeArchive);
    zipName = zipFileName();
    MAKEZIP("\"" + rt::joinPath(workFolder(), "*.*") + "\"", zipName, GLO::TEMPFOLDER.clip(), 1, "Email Data Files",
            password);
  } else {
    // The zip carries the practice's data: without a password nothing is
    // prepared and nothing can be sent.
    w.post(rt::EVENT_CLOSEWINDOW);
  }

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == EMAILTPS_EXIT) {
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == EMAILTPS_SEND) {
      setSubjectAndDate();
      MM::TOADDRESS = rt::clip(to);
      MM::MESSAGETEXT = emailDataFilesMessage(COMPANY.records(), protectedZip, note);
      std::vector<MailFile> files;
      std::string zipPath = rt::joinPath(GLO::TEMPFOLDER.clip(), zipName);
      std::error_code ec;
      // The zip is attached only if it still exists as a regular file at send time.
      if (!zipName.empty() && fs::is_regular_file(zipPath, ec)) files.push_back({zipName, zipPath});
      // A blank address is reported and then closes the window without sending.
      if (MM::TOADDRESS.blank()) {
        rt::message("You must insert the email address to which to send the email.", "Email Address Missing",
                    rt::Icon::Exclamation, rt::BUTTON_OK);
        w.post(rt::EVENT_CLOSEWINDOW);
        continue;
      }
      sendAttachedMail(files);
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // Only the copies in the work folder are removed; the zip stays in the temporary folder.
  emptyFolder(workFolder());
}

namespace {
ProcedureRegistration reg(proc::email_tpsfiles, [](const rt::ThreadParameters&) { email_tpsfiles(); });
// Registers the options dialog under its own name; the password it returns is discarded.
ProcedureRegistration optionsReg("EmailDataFilesOptions", [](const rt::ThreadParameters&) {
  std::string password;
  EmailDataFilesOptions(password);
});
}  // namespace

}  // namespace tq
