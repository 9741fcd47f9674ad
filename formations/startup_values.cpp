/*
 * Sets the process-wide values the program needs at start-up: the path of every work file, the
 * folders inside the data folder, the two country lists, the version text, the articles file name
 * and the program path. Each function writes globals or makes folders on its own, with no shared
 * state between them. Folder creation passes an error_code, so failures are left in it instead of
 * being thrown.
 */
#include "formations/startup_values.h"

#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "formations/ecorp_globals.h"
#include "functions/address/country_lists.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/text.h"
#include "runtime/storage/table.h"
#include "runtime/ui/types.h"
#include "runtime/storage/data_folder.h"

namespace tq::ecorp {

namespace {

// The UK-only list. Its last two rows have blank names and carry only a code.
constexpr CountryRow kUk[] = {{1, "United Kingdom", "GBR"}, {2, "England", "GB-ENG"}, {3, "Wales", "GB-WLS"},
                           {4, "Scotland", "GB-SCT"},    {5, "Northern Ireland", "GB-NIR"}, {6, "", "UNDEF"},
                           {7, "", "NON-UK"}};

// The full list, ending in a catch-all row with a blank name.
constexpr CountryRow kAll[] = {
    {1, "United Kingdom", "GBR"}, {2, "England", "GB-ENG"},     {3, "Wales", "GB-WLS"},
    {4, "Scotland", "GB-SCT"},    {100, "Australia", "AUS"},    {110, "Austria", "AUT"},
    {120, "Belgium", "BEL"},      {130, "Canada", "CAN"},       {140, "Cyprus", "CYP"},
    {150, "Czech Republic", "CZE"}, {160, "Croatia", "HRV"},    {170, "Denmark", "DNK"},
    {180, "Germany", "DEU"},      {190, "France", "FRA"},       {200, "Greece", "GRC"},
    {210, "Hungary", "HUN"},      {220, "Ireland", "IRL"},      {230, "Italy", "ITA"},
    {240, "Lithuania", "LTU"},    {250, "New Zealand", "NZL"},  {260, "Netherlands", "NLD"},
    {270, "Northern Ireland", "GB-NIR"}, {280, "Norway", "NOR"}, {290, "Portugal", "PRT"},
    {300, "South Africa", "ZAF"}, {310, "Spain", "ESP"},        {320, "Sweden", "SWE"},
    {330, "United States", "USA"}, {500, "", "OTHER"}};

}  // namespace

// Every file here lives in one "ecorp" sub-folder of the temporary folder, so the export files,
// the search catalogue copies and the status file all share that one place.
void setWorkFileNames(const std::string& tempFolder) {
  const std::string base = rt::addSlash(tempFolder) + "ecorp/";
  struct File {
    rt::Text<400>* var;
    const char* name;
  } files[] = {{&FIL::EF123, "ef123.exp"},           {&FIL::EF363A, "ef363a.exp"},
               {&FIL::EF363ADIR, "ef363adir.exp"},   {&FIL::EF363SC1, "ef363sc1.exp"},
               {&FIL::EF363SC2, "ef363sc2.exp"},     {&FIL::EF363SC3, "ef363sc3.exp"},
               {&FIL::EF363SC4, "ef363sc4.exp"},     {&FIL::EF363ASEC, "ef363asec.exp"},
               {&FIL::EFILE, "efile.exp"},           {&FIL::EFILE_OD, "efile_od.exp"},
               {&FIL::EF_COMP, "ef_comp.exp"},       {&FIL::EF_COSTS, "ef_costs.exp"},
               {&FIL::EF_FIRM, "ef_firm.exp"},       {&FIL::EF_OD, "ef_od.exp"},
               {&FIL::EF_PERS, "ef_pers.exp"},       {&FIL::ES_COMP, "es_comp.exp"},
               {&FIL::ES_INSTR, "es_instr.exp"},     {&FIL::MEMCOPY, "memcopy.tps"},
               {&FIL::OTHRCOPY, "othrcopy.tps"},     {&FIL::SHCERT, "shcert.tps"},
               {&FIL::SORT, "sort.tps"},             {&FIL::VERSION, "version.txt"},
               {&FIL::WWWSTATUS, "wwwstatus.csv"},   {&FIL::SEARCH_CATEGORY, "search_category.exp"},
               {&FIL::SRCH_OPTIONS, "srch_options.exp"}, {&FIL::SRCH_REQUIRED, "srch_required.exp"},
               {&FIL::SRCH_TYPE, "srch_type.exp"}};
  // Each FIL variable gets base plus its name. For example, FIL::ES_COMP ends in
  // "ecorp/es_comp.exp", the path sendMail attaches.
  for (const File& f : files) *f.var = base + f.name;
  std::error_code ec;
  // create_directories also makes missing parent folders. An existing folder is not an error.
  std::filesystem::create_directories(base, ec);
}

void makeDataFolders() {
  std::error_code ec;
  // create_directory makes only the last level, so these need the data folder itself to exist. Any
  // failure stays in ec and is not reported.
  for (const char* sub : {"docs", "support", "objects", "Reports"})
    std::filesystem::create_directory(rt::joinPath(rt::dataFolder(), sub), ec);
}


void fillCountryLists() { tq::fillCountryLists(kUk, kAll); }

std::string articlesFileName() {
  // The file lookup ignores case. A data folder holding "MyArticles.TPS" still selects
  // "myarticles.tps".
  return rt::findFileNoCase(rt::dataFolder(), "myarticles.tps") ? "myarticles.tps" : "articles.tps";
}

void setStartupValues() {
  VERSIONNUMBER = kVersionNumber;
  // For example, this gives "Ver.15.01" with the current kVersionNumber.
  GLO::VERSION = std::string("Ver.") + kVersionNumber;
  GLO::PRODUCTNAME = "eCorpations";
  tq::ARTICLES_FILENAME = articlesFileName();
  GLO::LISTBOXLINEHEIGHT = 11;
  QUELLONREQFIELDCOLOUR = rt::ui::rgb(238, 241, 255);
  const std::string folder = rt::programFolder();
  GLO::PROGPATH = folder;
  // GLO::PROGPATH keeps the folder as given. PROGPATH adds "ecorp" and upper-cases the whole path.
  PROGPATH = rt::upper(folder + "ecorp");
}

}  // namespace tq::ecorp
