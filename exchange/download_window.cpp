// The formed-company download: the window, the fetch, the import and the
// server's clean-up, one FTP command at a time.
#include "exchange/download_window.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/globals/glo.h"
#include "dictionary/program_version.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/formation/bwa.h"
#include "exchange/download_rules.h"
#include "exchange/exchange_globals.h"
#include "exchange/import_folder.h"
#include "exchange/import_wizard_rules.h"
#include "exchange/import_wizard_window.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/work_file.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

namespace {

using rt::ui::Window;
namespace fs = std::filesystem;

// Holds the window's state. `client` and `code` are bound to the two entries, and `message` and
// `progress` to DL_MESSAGE and DL_PROGRESS, so status() only sets them and redisplays. `w` points
// at the window only while DownloadFormedCompany's window exists.
struct Download {
  std::string client, code, message;
  long long progress = 0;
  Window* w = nullptr;
  bool open = false;  // refused windows clear nothing
};

// Set for the life of the window, together with WizardOpenFlag, so neither this window nor the
// import wizard opens a second time.
bool downloadOpen = false;

// A `step` of -1 keeps the current progress. Otherwise the progress counts fetched files, from 0
// to the number in downloadFiles().
void status(Download& d, const std::string& text, long long step = -1) {
  d.message = text;
  if (step >= 0) d.progress = step;
  d.w->display(DL_MESSAGE);
  d.w->display(DL_PROGRESS);
}

std::string workFolder() { return rt::addSlash(GLO::TEMPFOLDER.str()) + "efimport/"; }

// The work folder and its "docs", made when missing and emptied; never
// through a link.
bool prepareWorkFolder(std::string& problem) {
  // Both folders are needed: downloadFiles() puts the PDF files under "docs/".
  for (const std::string& f : {workFolder(), workFolder() + "docs/"}) {
    struct stat st {};
    // A failed mkdir is not reported here; the second lstat catches it. Because lstat does not
    // follow links, a link standing at the folder's path is not a directory and is refused.
    if (::lstat(f.c_str(), &st) != 0) ::mkdir(f.c_str(), 0700);
    if (::lstat(f.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      problem = "The work folder " + f + " cannot be used.";
      return false;
    }
    std::error_code ec;
    // Files and links are removed but real subfolders are kept, so "docs" survives the pass over
    // its parent. Files left by a previous download cannot be imported again. Errors go to `ec`
    // and are ignored.
    for (const auto& e : fs::directory_iterator(f, ec))
      if (!e.is_directory(ec) || e.is_symlink(ec)) fs::remove(e.path(), ec);
  }
  return true;
}

std::string userName() {
  // The name is empty when the user id has no password entry.
  if (passwd* p = ::getpwuid(::getuid())) return p->pw_name;
  return {};
}

bool writeLog(const RemoteFolder& r) {
  DownloadLog l;
  // Date and time are read once, so the row's date and time come from the same moment.
  int32_t today = rt::today(), now = rt::clockNow();
  l.date = rt::format(today, "@d6");
  l.time = rt::format(now, "@t4");
  l.version = kBuildNumber;
  l.registrationName = rt::getIni("Data Exchange", "Practice Name", "", "tessalon.ini");
  l.userName = userName();
  l.clientRef = r.folderName;
  l.jobNumber = r.code;
  if (rt::replaceFileWith(workFolder() + "FTP_log.csv", downloadLogLine(l))) return true;
  rt::message("The download log could not be written.", "Download", rt::Icon::Exclamation);
  return false;
}

// A null caption updates only the status line and shows no message box.
void failed(Download& d, const char* caption, const std::string& text) {
  status(d, "An error has occurred.", 0);
  if (caption) rt::message(text, caption, rt::Icon::Exclamation);
}

// The first file could not be fetched: the log of an earlier download tells
// when the files went.
void explainMissing(Download& d, rt::net::FtpSession& ftp, const RemoteFolder& r) {
  std::string log = workFolder() + "FTP_log.csv";
  DownloadLog l;
  std::ifstream in;
  // DOWNLOADED.CSV is fetched from the current server folder, which is r.path at this point. That
  // is where cleanUp uploads it after a completed, non-test download.
  if (ftp.getFile("DOWNLOADED.CSV", log)) {
    std::stringstream ss;
    ss << std::ifstream(log, std::ios::binary).rdbuf();
    if (readDownloadLog(ss.str(), l)) {
      status(d, "An error has occurred.", 0);
      rt::message(noLongerAvailable(r, l), "Download from Internet", rt::Icon::Exclamation);
      ftp.quit();
      status(d, "Ready to download another company ...", 0);
      return;
    }
  }
  // This is reached when the old log cannot be fetched or read. In that case the session is not
  // quit here.
  failed(d, "Download Error",
         "A successfull connection was made to the Brackwater Server, and ecorpation Data Download Code: " + r.code +
             " for Client Ref. " + r.folderName + " was found, however there was a problem downloading the files.");
}

// Asks, removes a company of the same name and imports; false when declined
// or when the import did not complete.
bool importDownloadedCompany() {
  ImportFolder folder;
  std::string problem, name;
  // The name comes from the first row of company.exp, loaded into the XCOMPANY buffer. If the
  // folder cannot be read, the name stays empty, yet the user may still choose to proceed.
  if (readImportFolder(workFolder(), folder, problem) && !folder.rows("company.exp").empty()) {
    ImportFolder::load(XCOMPANY, folder.rows("company.exp").front());
    name = XCOM.NAME.clip();
  }
  rt::TableUse company(COMPANY);
  ImportDecision d = decideDownload(name);
  std::string first = name.empty() ? "No Company found in selected folder" : "Company to import: " + name;
  std::string second = d.kind == ImportDecision::Replace
                           ? "** WARNING **\r\n\r\nThe above company already exists.\r\n\r\nIf you proceed the "
                             "existing company data will be replaced."
                           : "The above new company will be created";
  if (rt::message(first + "\r\n\r\n" + second + "\r\n\r\nDo you wish to proceed with import?", "Company to Import",
                  rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) != rt::BUTTON_YES) {
    rt::message("The import of data files has been aborted.", "Import Aborted", rt::Icon::Exclamation);
    return false;
  }
  ImportRequest r;
  r.folder = workFolder();
  r.newDirectorRefs = r.newMemberRefs = true;
  // 0 asks for a new company; a Replace decision passes the id of the existing company of the same
  // name.
  r.replaceCompanyId = d.kind == ImportDecision::Replace ? d.replaceId : 0;
  // These are the shared importSwitches, so this choice (everything except scans) stays set for
  // later imports.
  ImportSwitches& s = importSwitches;
  s.movements = s.directorsInterests = s.otherDirectorships = s.directors = s.minutes = s.shareTypes = true;
  s.registers = s.members = s.events = s.mortgages = s.debentures = s.dividends = s.docsFolder = true;
  s.scans = false;
  r.include = s;
  // When the import does not complete, runDownload skips cleanUp, so the server's files and folder
  // stay in place.
  return runImportAndReport(r).done;
}

// The server's copies go once the company is in; then the log row.
void cleanUp(Download& d, rt::net::FtpSession& ftp, const RemoteFolder& r) {
  // A test download leaves the server files and DOWNLOADED.CSV untouched and only uploads its log
  // copy. Otherwise the order is: delete the files, write the log, upload it as DOWNLOADED.CSV
  // into r.path, then copy it to the logs folder. The first failure stops the sequence, so any
  // later files stay on the server.
  if (!r.test) {
    for (const char* f : deletedFiles())
      if (!ftp.deleteFile(f))
        return failed(d, "FTP Error",
                      "The files were successfully imported, however there was an error|whilst trying to delete "
                      "the files from the Brackwater server.");
    if (!writeLog(r)) return;
    if (!ftp.putFile(workFolder() + "FTP_log.csv", "DOWNLOADED.CSV"))
      return failed(d, "Upload Error",
                    "The files were successfully imported, however there was an error|uploading the log file to "
                    "the Brackwater server.");
  } else if (!writeLog(r)) {
    return;
  }
  // This change of folder is absolute and comes last, because the earlier steps rely on r.path
  // being the current folder.
  if (!ftp.changeDir(r.test ? "/_TESTLOGS/" : "/_LOGS/") ||
      !ftp.putFile(workFolder() + "FTP_log.csv", logCopyName(r, rt::today(), rt::clockNow())))
    return failed(d, "Upload Error",
                  "The files were successfully imported, however there was an error|uploading the log file to "
                  "the Brackwater server.");
}

void runDownload(Download& d) {
  std::string problem;
  // The work folder is emptied before any entry is checked, on every click of Import.
  if (!prepareWorkFolder(problem)) return failed(d, "Download Error", problem);
  RemoteFolder r;
  bool named = remoteFolder(d.client, d.code, r);
  // A blank code gets its own message before the letters-and-digits one, even though remoteFolder
  // has already refused it.
  if (d.code.find_first_not_of(' ') == std::string::npos)
    return (void)rt::message("Please complete the ecorpation Data Download Code and then click on \"Import\" button.",
                             "ecorpation Data Download Code not completed", rt::Icon::Exclamation);
  if (!named)
    return (void)rt::message("The Brackwater Client Reference and the ecorpation Data Download Code may hold only "
                             "letters and digits.",
                             "Download Error", rt::Icon::Exclamation);
  rt::net::FtpAccount account;
  if (!formationServer(account, problem)) return failed(d, "Download Error", problem);
  rt::ui::WaitCursor wait(d.w);
  rt::net::FtpSession ftp(account);
  status(d, "Connecting to Brackwater Server via your Internet Connection ...", 0);
  std::string home;
  // The current-folder request serves as the first test that the server answers; `home` is not
  // used afterwards.
  if (!ftp.currentDir(home))
    return failed(d, "Download Error",
                  "There was a problem contacting the Brackwater Server.||Please check that your computer is "
                  "connected to the Internet.");
  // A missing folder means this code is unknown for this client reference.
  if (!ftp.changeDir(r.path))
    return failed(d, "Download Error",
                  "A successfull connection was made to the Brackwater Server, however|ecorpation Data Download "
                  "Code: " + r.code + " could not be found for Client Ref. " + r.folderName);
  long long step = 0;
  // Every file must arrive. The first failure, on any file, goes to explainMissing, and the files
  // after it are not fetched.
  for (const DownloadFile& f : downloadFiles()) {
    status(d, f.status, step);
    if (!ftp.getFile(f.server, workFolder() + f.local)) return explainMissing(d, ftp, r);
    ++step;
  }
  status(d, "All files successfully downloaded.", step);
  // Import is disabled while the user is asked and the import runs, and enabled again afterwards.
  // Early returns above this point never disable it.
  d.w->enable(DL_IMPORT, false);
  rt::message("All files have been successfully downloaded.||Please click OK to import data.", "Download Complete",
              rt::Icon::Information);
  // The same connection stays open through the user's answer and the import, and cleanUp then uses
  // it.
  if (importDownloadedCompany()) cleanUp(d, ftp, r);
  ftp.quit();
  d.w->enable(DL_IMPORT, true);
  status(d, "Ready to download another company ...", 0);
}

std::string clientReference() {
  rt::TableUse use(BWA);
  BWA.clear();
  // The reference comes from the first BWA record. It is empty when there is none or when set or
  // next does not return 0.
  if (BWA.set() == 0 && BWA.next() == 0) return BWA.BWAACCOUNT.clip();
  return {};
}

void declare(Window& w, Download& d) {
  using namespace rt::ui;
  w.at({0, 0, 300, 170}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, DL_TEXT1,
        "This procedure allows you to import from Brackwater, via the Internet, the fully written up statutory "
        "registers in respect of a company that has been formed electronically through the \"ecorpations\" "
        "facility.",
        {8, 6, 284, 30});
  w.add(Kind::Prompt, DL_TEXT2,
        "Once the company has been incorporated you will be notified by email of the \"ecorpation Data Download "
        "Code\" which should be entered below.",
        {8, 40, 284, 22});
  w.add(Kind::Prompt, DL_CLIENT_PROMPT, "Brackwater Client Reference:", {8, 70, 120, 10});
  // The client entry starts disabled; the alert key declared below enables it in the event loop.
  w.add(Kind::Entry, DL_CLIENT, "", {130, 70, 100, 10}).flags(CF_DISABLED).use(d.client);
  w.add(Kind::Prompt, DL_CODE_PROMPT, "ecorpation Data Download Code:", {8, 86, 120, 10});
  w.add(Kind::Entry, DL_CODE, "", {130, 86, 100, 10}).use(d.code);
  w.add(Kind::String, DL_MESSAGE, "", {8, 106, 284, 10}).use(d.message);
  w.add(Kind::Progress, DL_PROGRESS, "", {8, 120, 284, 10}).use(d.progress);
  w.add(Kind::Button, DL_IMPORT, "Import", {170, 146, 58, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, DL_CLOSE, "Close", {234, 146, 58, 16}).flags(CF_CANCEL);
  w.alertKey(rt::ui::KEY_ALT | rt::ui::KEY_SHIFT | rt::ui::KEY_A);
}

}  // namespace

void DownloadFormedCompany() {
  // Returns without a message while this window or the import wizard is open.
  if (downloadOpen || WizardOpenFlag) return;
  Download d;
  d.client = clientReference();
  if (d.client.empty()) {
    rt::message("Cannot import ecorpation data as the Brackwater Client Reference in ecorpations software is blank.",
                "Brackwater Client Reference blank", rt::Icon::Exclamation);
    return;
  }
  downloadOpen = WizardOpenFlag = true;
  d.message = "Ready to download company data ...";
  {
    // The window lives in an inner block, so it is destroyed before the flags are cleared. `d.w`
    // is not used after this block.
    Window w("Import ecorpation Data via Internet", "DownloadFormedCompany");
    d.w = &w;
    declare(w, d);
    w.open();
    for (;;) {
      rt::Event e = w.accept();
      // accept() returning EVENT_NONE ends the loop; Close reaches it by posting
      // EVENT_CLOSEWINDOW.
      if (e.code == rt::EVENT_NONE) break;
      if (e.code == rt::EVENT_ALERTKEY && e.param == (rt::ui::KEY_ALT | rt::ui::KEY_SHIFT | rt::ui::KEY_A)) {
        w.enable(DL_CLIENT, true);
      } else if (e.code == rt::EVENT_ACCEPTED && e.control == DL_IMPORT) {
        runDownload(d);
      } else if (e.code == rt::EVENT_ACCEPTED && e.control == DL_CLOSE) {
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
  }
  downloadOpen = WizardOpenFlag = false;
}

}  // namespace tq::exchange
