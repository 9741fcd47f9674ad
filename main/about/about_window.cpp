// The About window: opened once at a time, filled after it opens, its
// buttons; and the contact window.
#include "main/about/about_window.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "main/conversion_history/BrowseData_Version.h"
#include "main/common/ShellOpenFile.h"
#include "runtime/core/event.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

namespace fs = std::filesystem;

// Compares the working folder with GLO::DATAPATH through comparablePath, so differences only of
// letter case, "." or "..", or a missing final "/" raise no warning. When the two really differ,
// the user is asked whether to move the working folder to the data path.
void checkDataFolder() {
  const std::string current = rt::currentFolder();
  if (comparablePath(current) != comparablePath(GLO::DATAPATH.str())) {
    std::error_code ec;
    // The error_code overload keeps a path that cannot be resolved from throwing while the message
    // is built.
    std::string data = fs::weakly_canonical(fs::path(GLO::DATAPATH.clip()), ec).string();
    if (rt::message("Error: The program is no longer pointing to the correct data folder.||Current path: " + current +
                        "|Data folder: " + data + "||Would you like to correct this now?",
                    "Can't find data", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_YES) == rt::BUTTON_YES) {
      rt::setCurrentFolder(GLO::DATAPATH.clip());
      // The working folder is read back after the change, so this message shows where it actually
      // ended up.
      rt::message("Current path: " + rt::currentFolder() + "|Data folder: " + GLO::DATAPATH.clip(),
                  "Reset current path", rt::Icon::Information, rt::BUTTON_OK);
    }
  }
}

// The maker's own touches: the "Powered by" line, remote assistance, the picture.
void showMaker(rt::ui::Window& w) {
  // The "Powered by" line is hidden only when the product name equals kFullProductName exactly.
  if (GLO::PRODUCTNAME == kFullProductName) w.hide(ABOUT_POWEREDBY);
  const std::string maker = aboutSetting("TESSALON_MAKER_SHORT_NAME", "Tess");
  // Remote assistance is shown only when the first four characters of distributor 1 match those of
  // the maker's short name. For example, the default "Tess" matches a distributor starting "Tess".
  if (rt::cut(DISTRIBUTOR_1.view(), 4) == rt::cut(maker, 4)) w.unhide(ABOUT_REMOTE);
  w.setText(ABOUT_PICTURE, rt::joinPath(GLO::PROGPATH.clip(), "TQsml.gif"));
}

// The third-party synchronisation tab.
void readThirdPartySync(rt::ui::Window& w, AboutValues& v) {
  std::error_code ec;
  // The open button is enabled first and disabled again when the folder is not a directory.
  // countCsv has already returned 0 for an unreadable folder, so the count stays consistent.
  if (GLO::ENABLESYNCIN) {
    const std::string in = GLO::SYNCINFOLDER.clip();
    v.syncInCount = countCsv(in);
    w.enable(ABOUT_OPEN_SYNCIN);
    v.syncInFolder = "YES [" + in + "]";
    if (!fs::is_directory(in, ec)) {
      v.syncInFolder = "NOT FOUND [" + in + "]";
      w.disable(ABOUT_OPEN_SYNCIN);
    }
  } else {
    v.syncInFolder = "NOT SPECIFIED - Other software not installed/configured";
  }
  // The sync-out folder is always "SyncOut" under the data path. Its count and button are touched
  // only when sync-out is enabled.
  const std::string syncOut = rt::joinPath(GLO::DATAPATH.clip(), "SyncOut");
  if (GLO::ENABLESYNCOUT) {
    v.syncOutCount = countCsv(syncOut);
    w.enable(ABOUT_OPEN_SYNCOUT);
  }
  const std::string syncIni = rt::joinPath(GLO::DATAPATH.clip(), "sync.ini");
  v.thirdName = rt::getIni("3rdParty", "3rdPartyApplicationName", "** NOT SPECIFIED **", syncIni);
  // Only an exact "Y" counts as required; a missing key, "y" or any other value shows "NO".
  v.vardoReq = rt::getIni("3rdParty", "FullSyncRequiredByVARDO", "N", syncIni) == "Y" ? "YES" : "NO";
  v.thirdReq = rt::getIni("3rdParty", "FullSyncRequiredBy3rdParty", "N", syncIni) == "Y" ? "YES" : "NO";
  if (v.vardoReq == "YES") w.setColours(ABOUT_VARDO_SYNCREQ, 255);
  if (v.thirdReq == "YES") w.setColours(ABOUT_3RDPARTY_SYNCREQ, 255);
  // Date and time are joined with one space and cut to 20 characters. A sync that never ran gives
  // "** NEVER RUN **" plus a space, 16 characters.
  v.lastFullSync = rt::cut(rt::clip(rt::getIni("3rdParty", "DateLastFullSync", "** NEVER RUN **", syncIni)) + " " +
                             rt::getIni("3rdParty", "TimeLastFullSync", "", syncIni),
                         20);
  const std::string exe = rt::getIni("3rdParty", "3rdPartyApplicationexe", "", "tessalon.ini");
  // An empty setting shows "NO" without a filesystem check. The error_code overload of exists
  // turns a failed check into "NO" as well.
  v.thirdExe = !exe.empty() && fs::exists(exe, ec) ? "YES [" + exe + "]" : "NO";
}

// The outside compliance software's synchronisation tab.
void readAmlSync(AboutValues& v) {
  v.exportToOzl = GLO::OZL_ENABLED ? "YES" : "NO";
  // A negative record count from OZL_EXPORT is shown as 0.
  v.awaiting = std::max(0, OZL_EXPORT.records());
  v.amlName = rt::getIni("install", "productname", "** NOT FOUND **", "ostrelp.ini");
  v.amlBuild = rt::getIni("install", "buildno", "", "ostrelp.ini");
  v.amlProg = rt::getIni("install", "progpath", "", "ostrelp.ini");
  v.amlData = rt::getIni("install", "datapath", "", "ostrelp.ini");
}

// Dispatches a button press. Each folder button opens its folder in the shell, and controls not
// listed here are ignored.
void command(rt::ui::Window& w, int control) {
  switch (control) {
    case ABOUT_OPEN_PROG: ShellOpenFile(0, GLO::PROGPATH.clip(), 0); break;
    case ABOUT_OPEN_DATA: ShellOpenFile(0, GLO::DATAPATH.clip(), 0); break;
    case ABOUT_OPEN_WIN: ShellOpenFile(0, GLO::WINDOWSDIRECTORY.clip(), 0); break;
    case ABOUT_OPEN_TEMP: ShellOpenFile(0, GLO::TEMPFOLDER.clip(), 0); break;
    case ABOUT_OPEN_SYNCIN: ShellOpenFile(0, GLO::SYNCINFOLDER.clip(), 0); break;
    case ABOUT_OPEN_SYNCOUT: ShellOpenFile(0, rt::joinPath(GLO::DATAPATH.clip(), "SyncOut"), 0); break;
    case ABOUT_HISTORY:
      BrowseData_Version();
      // Redraws the About window after the conversion history browse returns.
      w.display();
      break;
    case ABOUT_REMOTE:
      if (rt::message("Before initiating a remote assistance connection|you must first telephone technical "
                      "support.||Have you contacted technical support and been|requested to initiate a remote "
                      "assistance session?",
                      "Remote Assistance", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                      rt::BUTTON_NO) == rt::BUTTON_YES) {
        std::string join = aboutSetting("TESSALON_REMOTE_ASSISTANCE_URL", "");
        // When the environment does not set a remote assistance URL, Yes opens nothing.
        if (!join.empty()) ShellOpenFile(0, join, 0);
      }
      break;
    case ABOUT_WEBSITE: ShellOpenFile(0, CON.WEB.clip(), 0); break;
    case ABOUT_EMAIL:
      ShellOpenFile(0, supportMailLink(CON.EMAIL_SUPPORT.view(), GLO::PRODUCTNAME.view(), VERNO.view()), 0);
      break;
    // Closing is posted rather than done at once, so the loop in About_Tessaly ends when accept
    // returns EVENT_NONE.
    case ABOUT_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
    default: break;
  }
}

}  // namespace

void About_Tessaly() {
  int running = 0;
  // Claims the About slot by swapping 0 for this thread's id. On failure `running` holds the
  // owner. Another thread is told to take focus, and a second call on the owning thread simply
  // returns.
  if (!ABOUT_THREAD.compare_exchange_strong(running, rt::thisThread())) {
    if (running != rt::thisThread()) rt::post(running, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  struct Marker {
    // Clears the slot on every way out of About_Tessaly, so a later call can open the window
    // again.
    ~Marker() { ABOUT_THREAD = 0; }
  } marker;

  rt::TableUse contacts(CONTACTS);
  rt::TableUse ozl(OZL_EXPORT);
  CONTACTS.clear();
  // Loads the first contacts record into CON, which the website and email buttons read; with no
  // record the buffer stays clear.
  if (CONTACTS.set() == 0) CONTACTS.next();

  // The values are gathered before declareAbout receives them together with the window.
  AboutValues v;
  v.version = GLO::MAJORVERSION.clip();
  v.build = VERNO.clip();
  v.distributor1 = DISTRIBUTOR_1.clip();
  v.distributor2 = DISTRIBUTOR_2.clip();
  v.progPath = GLO::PROGPATH.clip();
  v.dataPath = GLO::DATAPATH.clip();
  v.winPath = GLO::WINDOWSDIRECTORY.clip();
  v.tempPath = GLO::TEMPFOLDER.clip();
  rt::ui::Window w("About " + GLO::PRODUCTNAME.clip(), "About_Tessaly");
  declareAbout(w, v);
  w.open();
  // The beta text and the sync fields below are filled only after the window has opened.
  if (GLO::BETA) v.beta = "** BETA VERSION **";
  checkDataFolder();
  showMaker(w);
  readThirdPartySync(w, v);
  readAmlSync(v);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Regaining focus claims the slot again for this thread.
    if (e.code == rt::EVENT_GAINFOCUS) ABOUT_THREAD = rt::thisThread();
    if (e.code == rt::EVENT_ACCEPTED) command(w, e.control);
  }
}

// Shows the nine fields of the first contacts record, read-only, in two groups built in code.
void ContactInformation() {
  using namespace rt::ui;
  rt::TableUse contacts(CONTACTS);
  CONTACTS.clear();
  if (CONTACTS.set() == 0) CONTACTS.next();
  std::string v[9] = {CON.NAME_SALES.clip(), CON.TELEPHONE_SALES.clip(), CON.EMAIL.clip(),
                      CON.FAX.clip(),        CON.WEB.clip(),             CON.ADDRESS.clip(),
                      CON.NAME_SUPPORT.clip(), CON.TELEPHONE_SUPPORT.clip(), CON.EMAIL_SUPPORT.clip()};
  Window w("Contact information", "");
  w.at({0, 0, 240, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Group, 100, "Sales and general enquiries:", {4, 4, 232, 110});
  w.add(Kind::Group, 101, "Support:", {4, 118, 232, 56});
  const char* prompts[9] = {"Contact:", "Telephone:", "Email:", "Fax:", "Internet:", "Address:",
                            "Contact:", "Telephone:", "Email:"};
  // The sales rows step 12 units down from 16, and the three support rows restart at 130 inside
  // the second group.
  const int ys[9] = {16, 28, 40, 52, 64, 76, 130, 142, 154};
  for (int i = 0; i < 9; ++i) {
    w.add(Kind::Prompt, 110 + i, prompts[i], {10, ys[i], 50, 10});
    // Index 5, the address, is a 34-high multi-line text control, and the others are one-line
    // entries. Control ids run on from CONTACT_NAME_SALES in the same order as `v`.
    w.add(i == 5 ? Kind::Text : Kind::Entry, CONTACT_NAME_SALES + i, "", {62, ys[i], 168, i == 5 ? 34 : 10})
        .flags(CF_READONLY)
        .use(v[i]);
  }
  w.add(Kind::Button, CONTACT_CLOSE, "Close", {186, 180, 50, 14}).flags(CF_DEFAULT);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The window also closes when it loses focus, so clicking elsewhere dismisses it.
    if ((e.code == rt::EVENT_ACCEPTED && e.control == CONTACT_CLOSE) || e.code == rt::EVENT_LOSEFOCUS)
      w.post(rt::EVENT_CLOSEWINDOW);
  }
}

namespace {
// Registers both windows as procedures that ignore their thread parameters.
ProcedureRegistration aboutReg(proc::About_Tessaly, [](const rt::ThreadParameters&) { About_Tessaly(); });
ProcedureRegistration contactReg(proc::ContactInformation, [](const rt::ThreadParameters&) { ContactInformation(); });
}  // namespace

}  // namespace tq
