#pragma once
// The forms program's own shared state: folders, file names, version texts
// and switches, set at start-up by the frame (forms_setup.h) and read by the
// other windows. Values that one thread raises and another polls are atomics.
#include <atomic>
#include <cstdint>

#include "runtime/core/text_value.h"

namespace GLO {

inline rt::Text<255> FORMSFOLDER;       // data folder's "forms": standard forms' local copies, FormsUpdate.ini
inline rt::Text<255> USERFORMSFOLDER;   // data folder's "userforms": user-defined forms' local copies
inline rt::Text<255> UPDATE_FOLDER;     // base address of the program-update files
inline rt::Text<100> FORMS_NOTAVAILABLE_FOLDERURL;  // replaces the prefix "<FOLDER>" of an address
inline std::atomic<int32_t> DATADATE{0};  // date of the installed forms database
inline rt::Text<50> DATAVERSION;        // "Forms Database: dd/mm/yyyy", empty without one
inline std::atomic<uint8_t> REPORTFORM{1};  // e-mail new and changed user-defined forms
inline uint8_t CHECKPROGUPDATES = 1;    // check for program updates at start
inline std::atomic<uint8_t> OFFLINE{0};  // the workstation works off-line
inline rt::Text<200> SELECTEDTYPE;      // filters handed to the bulk download of standard forms
inline rt::Text<200> SELECTEDCATEGORY;
inline uint8_t DOWNLOADALL = 0;         // choice of the bulk downloads: 0 top-up, 1 all, 2 refresh, 3 favourites
inline rt::Text<200> TYPE;              // fast create of a standard form: last type, category, base address
inline rt::Text<200> CATEGORY;
inline rt::Text<200> BASEURL;

}  // namespace GLO

namespace tq::forms {

// The build of the forms program.
inline constexpr const char* kFormsVerno = "04.01.07";

// Set by the automatic database check; the forms browse window recounts.
inline std::atomic<uint8_t> REFRESHTOTALFLAG{0};
// Thread of the frame, 0 while none runs (an installer run closes it).
inline std::atomic<int> FRAME_THREAD{0};
// Thread of the open forms browse window, 0 when none.
inline std::atomic<int> BROWSEFORMS_STANDARD_THREAD{0};

// The names of the filters that stand for no restriction.
inline constexpr const char* kAllTypes = "<SHOW ALL TYPES>";
inline constexpr const char* kAllCategories = "<SHOW ALL CATEGORIES>";
inline constexpr const char* kAllUserCategories = "<SHOW ALL USER CATEGORIES>";

}  // namespace tq::forms
