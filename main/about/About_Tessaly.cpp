/*
 * Shows the About window and the contact window, each registered as a named procedure.
 * About_Tessaly lets one thread own its window through ABOUT_THREAD; a second call from another
 * thread posts a focus event to the owner and returns. It declares every control bound to a local,
 * opens the window and checks that the current folder still matches the data folder. It then fills
 * the values from globals, environment variables, sync.ini, tessalon.ini, ostrelp.ini and the
 * export table before the event loop handles the buttons. ContactInformation shows the contacts
 * record read-only and closes on Close or when it loses focus.
 */
#include "main/about/About_Tessaly.h"

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "functions/paths/URLENCODE.h"
#include "main/conversion_history/BrowseData_Version.h"
#include "main/common/ShellOpenFile.h"
#include "runtime/core/event.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

namespace fs = std::filesystem;

// When GLO::PRODUCTNAME equals this text, the "Powered by" line is hidden.
constexpr std::string_view kFullProductName = "Tessaly Plus";

// An unset or empty environment variable gives the fallback, so setting("X", "Tess") is "Tess"
// unless X holds text.
std::string setting(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

// Counts entries whose lower-cased name is longer than four characters and ends in ".csv", so
// "DATA.CSV" counts and a bare ".csv" does not. A missing or unreadable folder sets ec and gives 0
// instead of throwing.
int countCsv(const std::string& folder) {
  int n = 0;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(folder, ec)) {
    std::string name = rt::lower(e.path().filename().string());
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0) ++n;
  }
  return n;
}

// Resolves the path where possible, else keeps the clipped text, then adds a slash and upper-cases
// it, so two spellings of one folder that differ only in case compare equal.
std::string comparable(const std::string& path) {
  std::error_code ec;
  std::string p = fs::weakly_canonical(fs::path(rt::clip(path)), ec).string();
  if (ec || p.empty()) p = rt::clip(path);
  return rt::upper(rt::addSlash(p));
}

}  // namespace

// "mailto:" adds 7 characters to the cut part, so the link is at most 262 characters long. A long
// address or product name can cut away part or all of the encoded body.
std::string supportMailLink(std::string_view supportAddress, std::string_view productName, std::string_view build) {
  std::string body = "\r\nBuild No: " + rt::clip(build) + "\r\n\r\n";
  std::string rest = rt::clip(supportAddress) + "?subject=" + rt::clip(productName) + " - Support Request&body=" +
                     URLENCODE(body);
  return "mailto:" + rt::cut(rest, 255);
}

void About_Tessaly() {
  using namespace rt::ui;
  int running = 0;
  // The exchange succeeds only while no thread owns the window; on failure, running holds the
  // owner's id. A repeated call from the owner thread itself just returns, posting nothing.
  if (!ABOUT_THREAD.compare_exchange_strong(running, rt::thisThread())) {
    if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  // Releases the claim when the function returns by any path, after the event loop has ended.
  struct Marker {
    ~Marker() { ABOUT_THREAD = 0; }
  } marker;

  // Keeps both tables in use for the life of the window. CONTACTS is positioned before the Website
  // and Email buttons read CON.
  rt::TableUse contacts(CONTACTS);
  rt::TableUse ozl(OZL_EXPORT);
  CONTACTS.clear();
  if (CONTACTS.set() == 0) CONTACTS.next();

  // These locals are bound to controls through use(); they are declared before w, so they outlive
  // it. Most stay empty until they are filled after open.
  std::string version = GLO::MAJORVERSION.clip(), build = VERNO.clip(), beta;
  std::string d1 = DISTRIBUTOR_1.clip(), d2 = DISTRIBUTOR_2.clip();
  std::string progPath = GLO::PROGPATH.clip(), dataPath = GLO::DATAPATH.clip();
  std::string winPath = GLO::WINDOWSDIRECTORY.clip(), tempPath = GLO::TEMPFOLDER.clip();
  std::string amlName, amlBuild, amlProg, amlData, exportToOzl, syncInFolder, thirdName, thirdExe, lastFullSync,
      vardoReq, thirdReq;
  long long awaiting = 0, syncInCount = 0, syncOutCount = 0;

  Window w("About " + GLO::PRODUCTNAME.clip(), "About_Tessaly");
  w.at({0, 0, 320, 240}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 200, "Version:", {8, 8, 40, 10});
  w.add(Kind::String, ABOUT_VERSION, "", {50, 8, 40, 10}).use(version);
  w.add(Kind::Prompt, 201, "Build:", {8, 20, 40, 10});
  w.add(Kind::String, ABOUT_BUILD, "", {50, 20, 50, 10}).use(build);
  w.add(Kind::String, ABOUT_BETA, "", {102, 20, 80, 10}).use(beta);
  w.add(Kind::Image, ABOUT_PICTURE, "", {200, 4, 40, 30});
  w.add(Kind::String, ABOUT_DISTRIBUTOR1, "", {200, 36, 112, 10}).use(d1);
  w.add(Kind::String, ABOUT_DISTRIBUTOR2, "", {200, 46, 112, 10}).use(d2);
  w.add(Kind::String, ABOUT_POWEREDBY, "Powered by " + std::string(kFullProductName), {8, 36, 150, 10});
  w.add(Kind::Sheet, ABOUT_SHEET, "", {4, 60, 312, 150});
  w.add(Kind::Tab, ABOUT_FILES_TAB, "File Locations", {}).parent(ABOUT_SHEET);
  // Each folder row is a caption, a value bound to var and an Open button set 2 units higher, all
  // on the first tab.
  auto folderRow = [&](int prompt, const char* text, int field, std::string& var, int button, const char* tip, int y) {
    w.add(Kind::Prompt, prompt, text, {10, y, 60, 10}).parent(ABOUT_FILES_TAB);
    w.add(Kind::String, field, "", {72, y, 190, 10}).parent(ABOUT_FILES_TAB).use(var);
    w.add(Kind::Button, button, "Open", {266, y - 2, 40, 12}).parent(ABOUT_FILES_TAB).tip(tip);
  };
  folderRow(202, "Program Folder:", ABOUT_PROGPATH, progPath, ABOUT_OPEN_PROG, "Open Program Folder", 80);
  folderRow(203, "Data Folder:", ABOUT_DATAPATH, dataPath, ABOUT_OPEN_DATA, "Open Data Folder", 96);
  folderRow(204, "Windows Folder:", ABOUT_WINPATH, winPath, ABOUT_OPEN_WIN, "Open Windows Folder", 112);
  folderRow(205, "Temp Folder:", ABOUT_TEMPPATH, tempPath, ABOUT_OPEN_TEMP, "Open Temp Folder", 128);
  w.add(Kind::Tab, ABOUT_AML_TAB, "Sync with OstrelPlus", {}).parent(ABOUT_SHEET);
  // var is auto&, so string fields and the long long counts can both be bound through this one
  // helper.
  auto valueRow = [&](int tab, int prompt, const char* text, int field, auto& var, int y) {
    w.add(Kind::Prompt, prompt, text, {10, y, 120, 10}).parent(tab);
    w.add(Kind::String, field, "", {132, y, 130, 10}).parent(tab).use(var);
  };
  valueRow(ABOUT_AML_TAB, 206, "AML Software:", ABOUT_AML_NAME, amlName, 80);
  valueRow(ABOUT_AML_TAB, 207, "Build No.", ABOUT_AML_BUILD, amlBuild, 92);
  valueRow(ABOUT_AML_TAB, 208, "Program Folder:", ABOUT_AML_PROGPATH, amlProg, 104);
  valueRow(ABOUT_AML_TAB, 209, "Data Folder:", ABOUT_AML_DATAPATH, amlData, 116);
  valueRow(ABOUT_AML_TAB, 210, "Synchronisation Enabled?", ABOUT_EXPORTTOOZL, exportToOzl, 128);
  valueRow(ABOUT_AML_TAB, 211, "No.Records Awaiting Sync:", ABOUT_AML_AWAITING, awaiting, 140);
  w.add(Kind::Tab, ABOUT_3RDPARTY_TAB, "Sync with 3rd Party", {}).parent(ABOUT_SHEET);
  valueRow(ABOUT_3RDPARTY_TAB, 212, "Other software:", ABOUT_3RDPARTY_NAME, thirdName, 80);
  valueRow(ABOUT_3RDPARTY_TAB, 213, "Other software EXE file detected:", ABOUT_3RDPARTY_EXE, thirdExe, 92);
  valueRow(ABOUT_3RDPARTY_TAB, 214, "Other software Sync folder detected:", ABOUT_SYNCINFOLDER, syncInFolder, 104);
  valueRow(ABOUT_3RDPARTY_TAB, 215, "Files in Other software Sync Folder:", ABOUT_SYNCINCOUNT, syncInCount, 116);
  w.add(Kind::Button, ABOUT_OPEN_SYNCIN, "Open", {266, 114, 40, 12})
      .parent(ABOUT_3RDPARTY_TAB).tip("Open Other software Sync Folder").flags(CF_DISABLED);
  valueRow(ABOUT_3RDPARTY_TAB, 216, "Files in Vardo SyncOut Folder:", ABOUT_SYNCOUTCOUNT, syncOutCount, 128);
  w.add(Kind::Button, ABOUT_OPEN_SYNCOUT, "Open", {266, 126, 40, 12})
      .parent(ABOUT_3RDPARTY_TAB).tip("Open Vardo SyncOut Folder").flags(CF_DISABLED);
  valueRow(ABOUT_3RDPARTY_TAB, 217, "Date && Time of Last Full Sync:", ABOUT_LASTFULLSYNC, lastFullSync, 140);
  valueRow(ABOUT_3RDPARTY_TAB, 218, "Full Sync Required by VARDO:", ABOUT_VARDO_SYNCREQ, vardoReq, 152);
  valueRow(ABOUT_3RDPARTY_TAB, 219, "Full Sync Required by Other:", ABOUT_3RDPARTY_SYNCREQ, thirdReq, 164);
  w.add(Kind::Button, ABOUT_HISTORY, "Data Conversion History", {4, 216, 90, 16});
  w.add(Kind::Button, ABOUT_REMOTE, "Remote Assistance", {96, 216, 64, 16})
      .tip("initiate a remote assistance session").flags(CF_HIDDEN);
  w.add(Kind::Button, ABOUT_WEBSITE, "Visit Website", {162, 216, 50, 16});
  w.add(Kind::Button, ABOUT_EMAIL, "Email Support", {214, 216, 52, 16});
  w.add(Kind::Button, ABOUT_CLOSE, "Close", {268, 216, 48, 16}).flags(CF_CANCEL);
  w.open();

  if (GLO::BETA) beta = "** BETA VERSION **";
  // The program must still point at its data folder.
  const std::string current = rt::currentFolder();
  // The comparable forms ignore case and a missing trailing slash, so only a different folder
  // triggers the warning.
  if (comparable(current) != comparable(GLO::DATAPATH.str())) {
    std::error_code ec;
    std::string data = fs::weakly_canonical(fs::path(GLO::DATAPATH.clip()), ec).string();
    if (rt::message("Error: The program is no longer pointing to the correct data folder.||Current path: " + current +
                        "|Data folder: " + data + "||Would you like to correct this now?",
                    "Can't find data", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_YES) == rt::BUTTON_YES) {
      // Runs only when the user answers Yes; the second message shows the paths after the change.
      rt::setCurrentFolder(GLO::DATAPATH.clip());
      rt::message("Current path: " + rt::currentFolder() + "|Data folder: " + GLO::DATAPATH.clip(),
                  "Reset current path", rt::Icon::Information, rt::BUTTON_OK);
    }
  }
  if (GLO::PRODUCTNAME == kFullProductName) w.hide(ABOUT_POWEREDBY);
  const std::string maker = setting("TESSALON_MAKER_SHORT_NAME", "Tess");
  // Remote Assistance, hidden when declared, is shown only when the first four characters of
  // distributor 1 match those of the maker's short name, which defaults to "Tess".
  if (rt::cut(DISTRIBUTOR_1.view(), 4) == rt::cut(maker, 4)) w.unhide(ABOUT_REMOTE);
  w.setText(ABOUT_PICTURE, rt::joinPath(GLO::PROGPATH.clip(), "TQsml.gif"));

  std::error_code ec;
  // The sync-in Open button starts disabled and stays enabled only when sync-in is on and the
  // folder exists. A missing folder counts 0 files.
  if (GLO::ENABLESYNCIN) {
    const std::string in = GLO::SYNCINFOLDER.clip();
    syncInCount = countCsv(in);
    w.enable(ABOUT_OPEN_SYNCIN);
    syncInFolder = "YES [" + in + "]";
    if (!fs::is_directory(in, ec)) {
      syncInFolder = "NOT FOUND [" + in + "]";
      w.disable(ABOUT_OPEN_SYNCIN);
    }
  } else {
    syncInFolder = "NOT SPECIFIED - Other software not installed/configured";
  }
  const std::string syncOut = rt::joinPath(GLO::DATAPATH.clip(), "SyncOut");
  // With sync-out off, the SyncOut count stays 0 and its Open button stays disabled.
  if (GLO::ENABLESYNCOUT) {
    syncOutCount = countCsv(syncOut);
    w.enable(ABOUT_OPEN_SYNCOUT);
  }
  const std::string syncIni = rt::joinPath(GLO::DATAPATH.clip(), "sync.ini");
  thirdName = rt::getIni("3rdParty", "3rdPartyApplicationName", "** NOT SPECIFIED **", syncIni);
  // Only an exact "Y" gives YES; any other value, or a missing key, gives NO.
  vardoReq = rt::getIni("3rdParty", "FullSyncRequiredByVARDO", "N", syncIni) == "Y" ? "YES" : "NO";
  thirdReq = rt::getIni("3rdParty", "FullSyncRequiredBy3rdParty", "N", syncIni) == "Y" ? "YES" : "NO";
  // A full sync that is required is shown in its own colour.
  if (vardoReq == "YES") w.setColours(ABOUT_VARDO_SYNCREQ, 255);
  if (thirdReq == "YES") w.setColours(ABOUT_3RDPARTY_SYNCREQ, 255);
  // The date and the time are joined by a space and cut to 20 characters. With no date stored, the
  // text is "** NEVER RUN **" followed by a space and any stored time.
  lastFullSync = rt::cut(rt::clip(rt::getIni("3rdParty", "DateLastFullSync", "** NEVER RUN **", syncIni)) + " " +
                             rt::getIni("3rdParty", "TimeLastFullSync", "", syncIni),
                         20);
  const std::string exe = rt::getIni("3rdParty", "3rdPartyApplicationexe", "", "tessalon.ini");
  // YES only when a path is configured and a file exists there; an empty path is never tested.
  thirdExe = !exe.empty() && fs::exists(exe, ec) ? "YES [" + exe + "]" : "NO";
  exportToOzl = GLO::OZL_ENABLED ? "YES" : "NO";
  // A negative record count is shown as 0.
  awaiting = std::max(0, OZL_EXPORT.records());
  amlName = rt::getIni("install", "productname", "** NOT FOUND **", "ostrelp.ini");
  amlBuild = rt::getIni("install", "buildno", "", "ostrelp.ini");
  amlProg = rt::getIni("install", "progpath", "", "ostrelp.ini");
  amlData = rt::getIni("install", "datapath", "", "ostrelp.ini");

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Any gain of focus sets the owner back to this thread, so later calls post their focus event
    // here.
    if (e.code == rt::EVENT_GAINFOCUS) ABOUT_THREAD = rt::thisThread();
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case ABOUT_OPEN_PROG: ShellOpenFile(0, GLO::PROGPATH.clip(), 0); break;
      case ABOUT_OPEN_DATA: ShellOpenFile(0, GLO::DATAPATH.clip(), 0); break;
      case ABOUT_OPEN_WIN: ShellOpenFile(0, GLO::WINDOWSDIRECTORY.clip(), 0); break;
      case ABOUT_OPEN_TEMP: ShellOpenFile(0, GLO::TEMPFOLDER.clip(), 0); break;
      case ABOUT_OPEN_SYNCIN: ShellOpenFile(0, GLO::SYNCINFOLDER.clip(), 0); break;
      case ABOUT_OPEN_SYNCOUT: ShellOpenFile(0, syncOut, 0); break;
      case ABOUT_HISTORY:
        // The history browser runs first; display() then redraws this window.
        BrowseData_Version();
        w.display();
        break;
      case ABOUT_REMOTE:
        if (rt::message("Before initiating a remote assistance connection|you must first telephone technical "
                        "support.||Have you contacted technical support and been|requested to initiate a remote "
                        "assistance session?",
                        "Remote Assistance", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                        rt::BUTTON_NO) == rt::BUTTON_YES) {
          // If no URL is configured, answering Yes does nothing.
          std::string join = setting("TESSALON_REMOTE_ASSISTANCE_URL", "");
          if (!join.empty()) ShellOpenFile(0, join, 0);
        }
        break;
      case ABOUT_WEBSITE: ShellOpenFile(0, CON.WEB.clip(), 0); break;
      case ABOUT_EMAIL:
        ShellOpenFile(0, supportMailLink(CON.EMAIL_SUPPORT.view(), GLO::PRODUCTNAME.view(), VERNO.view()), 0);
        break;
      // Close posts a close event rather than closing at once; the loop goes on until accept
      // reports EVENT_NONE.
      case ABOUT_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
      default: break;
    }
  }
}

// Has no single-window guard, unlike About_Tessaly; each call opens its own window.
void ContactInformation() {
  using namespace rt::ui;
  rt::TableUse contacts(CONTACTS);
  CONTACTS.clear();
  if (CONTACTS.set() == 0) CONTACTS.next();
  // The order here must match prompts, ys and the enum from CONTACT_NAME_SALES, because index i
  // pairs all four. Index 5, the address, is the one multi-line Text control.
  std::string v[9] = {CON.NAME_SALES.clip(), CON.TELEPHONE_SALES.clip(), CON.EMAIL.clip(),
                      CON.FAX.clip(),        CON.WEB.clip(),             CON.ADDRESS.clip(),
                      CON.NAME_SUPPORT.clip(), CON.TELEPHONE_SUPPORT.clip(), CON.EMAIL_SUPPORT.clip()};
  Window w("Contact information", "");
  w.at({0, 0, 240, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Group, 100, "Sales and general enquiries:", {4, 4, 232, 110});
  w.add(Kind::Group, 101, "Support:", {4, 118, 232, 56});
  const char* prompts[9] = {"Contact:", "Telephone:", "Email:", "Fax:", "Internet:", "Address:",
                            "Contact:", "Telephone:", "Email:"};
  const int ys[9] = {16, 28, 40, 52, 64, 76, 130, 142, 154};
  for (int i = 0; i < 9; ++i) {
    w.add(Kind::Prompt, 110 + i, prompts[i], {10, ys[i], 50, 10});
    // Field ids are CONTACT_NAME_SALES + i, so i = 8 is CONTACT_EMAIL_SUPPORT. Prompt ids run from
    // 110 to 118.
    w.add(i == 5 ? Kind::Text : Kind::Entry, CONTACT_NAME_SALES + i, "", {62, ys[i], 168, i == 5 ? 34 : 10})
        .flags(CF_READONLY)
        .use(v[i]);
  }
  w.add(Kind::Button, CONTACT_CLOSE, "Close", {186, 180, 50, 14}).flags(CF_DEFAULT);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Losing focus closes the window just as Close does.
    if ((e.code == rt::EVENT_ACCEPTED && e.control == CONTACT_CLOSE) || e.code == rt::EVENT_LOSEFOCUS)
      w.post(rt::EVENT_CLOSEWINDOW);
  }
}

namespace {
// Registers both windows by name; each lambda ignores the thread parameters it is given.
ProcedureRegistration aboutReg("About_Tessaly", [](const rt::ThreadParameters&) { About_Tessaly(); });
ProcedureRegistration contactReg("ContactInformation", [](const rt::ThreadParameters&) { ContactInformation(); });
}  // namespace

}  // namespace tq
