#pragma once
// The About window (version, folders, the state of the two synchronisation
// links, and buttons for the conversion history, remote assistance, the
// supplier's web site and a support e-mail) and the contact window.
#include <atomic>
#include <string>
#include <string_view>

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

// The thread of the open About window, 0 when none.
inline std::atomic<int> ABOUT_THREAD{0};

void About_Tessaly();
void ContactInformation();

// The mailto link of "Email Support": address, "?subject=", product name,
// " - Support Request&body=" and the encoded body, cut to 255 characters
// after "mailto:".
std::string supportMailLink(std::string_view supportAddress, std::string_view productName, std::string_view build);

}  // namespace tq
