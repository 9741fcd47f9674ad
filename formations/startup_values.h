#pragma once
// The values the formation program sets once at start-up: the work files in
// the temporary folder's "ecorp" sub-folder, the folders of the data folder,
// the country lists, the version, the articles file and the program path.
#include <string>

namespace tq::ecorp {

inline constexpr const char* kVersionNumber = "15.01";

// Points every work file at `tempFolder` (ending in "/") + "ecorp/" and makes
// that folder.
void setWorkFileNames(const std::string& tempFolder);
// The folders "docs", "support", "objects" and "Reports" in the data folder.
void makeDataFolders();
// Fills the in-memory COUNTRIES and UKCOUNTRIES (open on the thread).
void fillCountryLists();
// "myarticles.tps" when the data folder holds one, else "articles.tps".
std::string articlesFileName();
// VERSIONNUMBER, GLO:VERSION, GLO:PRODUCTNAME, GLO:PROGPATH and PROGPATH,
// tq::ARTICLES_FILENAME, GLO:LISTBOXLINEHEIGHT and the required-field colour.
void setStartupValues();

}  // namespace tq::ecorp
