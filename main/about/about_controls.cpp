// The declaration of the About window: its header, one routine per tab and
// the buttons under the sheet.
#include "main/about/about_controls.h"

#include "main/about/about_rules.h"

namespace tq {

namespace {

using namespace rt::ui;

// A folder with its "Open" button on the first tab.
void folderRow(Window& w, int prompt, const char* text, int field, std::string& var, int button, const char* tip, int y) {
  // The Open button sits 2 units above the row's text and, like the caption and value, belongs to
  // the files tab. var is bound, so it must outlive the window.
  w.add(Kind::Prompt, prompt, text, {10, y, 60, 10}).parent(ABOUT_FILES_TAB);
  w.add(Kind::String, field, "", {72, y, 190, 10}).parent(ABOUT_FILES_TAB).use(var);
  w.add(Kind::Button, button, "Open", {266, y - 2, 40, 12}).parent(ABOUT_FILES_TAB).tip(tip);
}

// A caption and its value on one of the synchronisation tabs.
template <class T>
void valueRow(Window& w, int tab, int prompt, const char* text, int field, T& var, int y) {
  // T lets strings and long long counts bind alike. The caption runs from x 10 with width 120, and
  // the value starts at x 132.
  w.add(Kind::Prompt, prompt, text, {10, y, 120, 10}).parent(tab);
  w.add(Kind::String, field, "", {132, y, 130, 10}).parent(tab).use(var);
}

// Sets the 320 by 240 frame with system menu and centring, then the header above the sheet.
// Version, build, beta and the distributor lines bind members of v.
void declareHeader(Window& w, AboutValues& v) {
  w.at({0, 0, 320, 240}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, 200, "Version:", {8, 8, 40, 10});
  w.add(Kind::String, ABOUT_VERSION, "", {50, 8, 40, 10}).use(v.version);
  w.add(Kind::Prompt, 201, "Build:", {8, 20, 40, 10});
  w.add(Kind::String, ABOUT_BUILD, "", {50, 20, 50, 10}).use(v.build);
  w.add(Kind::String, ABOUT_BETA, "", {102, 20, 80, 10}).use(v.beta);
  w.add(Kind::Image, ABOUT_PICTURE, "", {200, 4, 40, 30});
  w.add(Kind::String, ABOUT_DISTRIBUTOR1, "", {200, 36, 112, 10}).use(v.distributor1);
  w.add(Kind::String, ABOUT_DISTRIBUTOR2, "", {200, 46, 112, 10}).use(v.distributor2);
  // The "Powered by" text is fixed when declared and bound to nothing; declareAbout leaves it
  // visible.
  w.add(Kind::String, ABOUT_POWEREDBY, "Powered by " + std::string(kFullProductName), {8, 36, 150, 10});
  // The sheet must exist before the tabs, since each tab names ABOUT_SHEET as its parent.
  w.add(Kind::Sheet, ABOUT_SHEET, "", {4, 60, 312, 150});
}

void declareFilesTab(Window& w, AboutValues& v) {
  // Each tab is added before its rows, because the rows name the tab id as their parent.
  w.add(Kind::Tab, ABOUT_FILES_TAB, "File Locations", {}).parent(ABOUT_SHEET);
  folderRow(w, 202, "Program Folder:", ABOUT_PROGPATH, v.progPath, ABOUT_OPEN_PROG, "Open Program Folder", 80);
  folderRow(w, 203, "Data Folder:", ABOUT_DATAPATH, v.dataPath, ABOUT_OPEN_DATA, "Open Data Folder", 96);
  folderRow(w, 204, "Windows Folder:", ABOUT_WINPATH, v.winPath, ABOUT_OPEN_WIN, "Open Windows Folder", 112);
  folderRow(w, 205, "Temp Folder:", ABOUT_TEMPPATH, v.tempPath, ABOUT_OPEN_TEMP, "Open Temp Folder", 128);
}

void declareAmlTab(Window& w, AboutValues& v) {
  // Six rows spaced 12 units apart, from y 80 to y 140; awaiting binds a long long.
  w.add(Kind::Tab, ABOUT_AML_TAB, "Sync with OstrelPlus", {}).parent(ABOUT_SHEET);
  valueRow(w, ABOUT_AML_TAB, 206, "AML Software:", ABOUT_AML_NAME, v.amlName, 80);
  valueRow(w, ABOUT_AML_TAB, 207, "Build No.", ABOUT_AML_BUILD, v.amlBuild, 92);
  valueRow(w, ABOUT_AML_TAB, 208, "Program Folder:", ABOUT_AML_PROGPATH, v.amlProg, 104);
  valueRow(w, ABOUT_AML_TAB, 209, "Data Folder:", ABOUT_AML_DATAPATH, v.amlData, 116);
  valueRow(w, ABOUT_AML_TAB, 210, "Synchronisation Enabled?", ABOUT_EXPORTTOOZL, v.exportToOzl, 128);
  valueRow(w, ABOUT_AML_TAB, 211, "No.Records Awaiting Sync:", ABOUT_AML_AWAITING, v.awaiting, 140);
}

void declareThirdPartyTab(Window& w, AboutValues& v) {
  w.add(Kind::Tab, ABOUT_3RDPARTY_TAB, "Sync with 3rd Party", {}).parent(ABOUT_SHEET);
  valueRow(w, ABOUT_3RDPARTY_TAB, 212, "Other software:", ABOUT_3RDPARTY_NAME, v.thirdName, 80);
  valueRow(w, ABOUT_3RDPARTY_TAB, 213, "Other software EXE file detected:", ABOUT_3RDPARTY_EXE, v.thirdExe, 92);
  valueRow(w, ABOUT_3RDPARTY_TAB, 214, "Other software Sync folder detected:", ABOUT_SYNCINFOLDER, v.syncInFolder, 104);
  valueRow(w, ABOUT_3RDPARTY_TAB, 215, "Files in Other software Sync Folder:", ABOUT_SYNCINCOUNT, v.syncInCount, 116);
  // Both Open buttons on this tab start disabled and sit 2 units above the count rows at y 116 and
  // y 128.
  w.add(Kind::Button, ABOUT_OPEN_SYNCIN, "Open", {266, 114, 40, 12})
      .parent(ABOUT_3RDPARTY_TAB).tip("Open Other software Sync Folder").flags(CF_DISABLED);
  valueRow(w, ABOUT_3RDPARTY_TAB, 216, "Files in Vardo SyncOut Folder:", ABOUT_SYNCOUTCOUNT, v.syncOutCount, 128);
  w.add(Kind::Button, ABOUT_OPEN_SYNCOUT, "Open", {266, 126, 40, 12})
      .parent(ABOUT_3RDPARTY_TAB).tip("Open Vardo SyncOut Folder").flags(CF_DISABLED);
  valueRow(w, ABOUT_3RDPARTY_TAB, 217, "Date && Time of Last Full Sync:", ABOUT_LASTFULLSYNC, v.lastFullSync, 140);
  valueRow(w, ABOUT_3RDPARTY_TAB, 218, "Full Sync Required by VARDO:", ABOUT_VARDO_SYNCREQ, v.vardoReq, 152);
  valueRow(w, ABOUT_3RDPARTY_TAB, 219, "Full Sync Required by Other:", ABOUT_3RDPARTY_SYNCREQ, v.thirdReq, 164);
}

void declareButtons(Window& w) {
  w.add(Kind::Button, ABOUT_HISTORY, "Data Conversion History", {4, 216, 90, 16});
  // Remote Assistance is declared hidden; only later code can show it.
  w.add(Kind::Button, ABOUT_REMOTE, "Remote Assistance", {96, 216, 64, 16})
      .tip("initiate a remote assistance session").flags(CF_HIDDEN);
  w.add(Kind::Button, ABOUT_WEBSITE, "Visit Website", {162, 216, 50, 16});
  w.add(Kind::Button, ABOUT_EMAIL, "Email Support", {214, 216, 52, 16});
  w.add(Kind::Button, ABOUT_CLOSE, "Close", {268, 216, 48, 16}).flags(CF_CANCEL);
}

}  // namespace

// The order matters: the header declares the sheet, and each tab routine adds its tab before its
// rows. v must outlive w, since the String controls bind its members.
void declareAbout(Window& w, AboutValues& v) {
  declareHeader(w, v);
  declareFilesTab(w, v);
  declareAmlTab(w, v);
  declareThirdPartyTab(w, v);
  declareButtons(w);
}

}  // namespace tq
