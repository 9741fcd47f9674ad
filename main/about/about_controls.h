#pragma once
// The About window's and the contact window's control ids, the values the
// About window shows, and the routine that declares it.
#include <string>

#include "runtime/ui/window.h"

namespace tq {

enum AboutControls : int {
  ABOUT_VERSION = 1, ABOUT_BUILD, ABOUT_BETA, ABOUT_PICTURE, ABOUT_DISTRIBUTOR1, ABOUT_DISTRIBUTOR2, ABOUT_POWEREDBY,
  ABOUT_SHEET, ABOUT_FILES_TAB, ABOUT_PROGPATH, ABOUT_OPEN_PROG, ABOUT_DATAPATH, ABOUT_OPEN_DATA, ABOUT_WINPATH,
  ABOUT_OPEN_WIN, ABOUT_TEMPPATH, ABOUT_OPEN_TEMP,
  ABOUT_AML_TAB, ABOUT_AML_NAME, ABOUT_AML_BUILD, ABOUT_AML_PROGPATH, ABOUT_AML_DATAPATH, ABOUT_EXPORTTOOZL,
  ABOUT_AML_AWAITING,
  ABOUT_3RDPARTY_TAB, ABOUT_3RDPARTY_NAME, ABOUT_3RDPARTY_EXE, ABOUT_SYNCINFOLDER, ABOUT_SYNCINCOUNT,
  ABOUT_OPEN_SYNCIN, ABOUT_SYNCOUTCOUNT, ABOUT_OPEN_SYNCOUT, ABOUT_LASTFULLSYNC, ABOUT_VARDO_SYNCREQ,
  ABOUT_3RDPARTY_SYNCREQ,
  ABOUT_HISTORY, ABOUT_REMOTE, ABOUT_WEBSITE, ABOUT_EMAIL, ABOUT_CLOSE,
};

enum ContactControls : int {
  CONTACT_NAME_SALES = 1, CONTACT_TELEPHONE_SALES, CONTACT_EMAIL, CONTACT_FAX, CONTACT_WEB, CONTACT_ADDRESS,
  CONTACT_NAME_SUPPORT, CONTACT_TELEPHONE_SUPPORT, CONTACT_EMAIL_SUPPORT, CONTACT_CLOSE,
};

// What the About window shows, filled after it opens.
struct AboutValues {
  std::string version, build, beta, distributor1, distributor2;
  std::string progPath, dataPath, winPath, tempPath;
  std::string amlName, amlBuild, amlProg, amlData, exportToOzl;
  long long awaiting = 0;
  std::string thirdName, thirdExe, syncInFolder, lastFullSync, vardoReq, thirdReq;
  long long syncInCount = 0, syncOutCount = 0;
};

// Declares the About window over `v`: the header, one routine per tab, the buttons.
void declareAbout(rt::ui::Window& w, AboutValues& v);

}  // namespace tq
