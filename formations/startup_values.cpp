#include "formations/startup_values.h"

#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "formations/ecorp_globals.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/text.h"
#include "runtime/storage/table.h"
#include "runtime/ui/types.h"

namespace tq::ecorp {

namespace {

struct Country {
  int order;
  const char* code;
  const char* name;
};

constexpr Country kUk[] = {{1, "GBR", "United Kingdom"}, {2, "GB-ENG", "England"}, {3, "GB-WLS", "Wales"},
                           {4, "GB-SCT", "Scotland"},    {5, "GB-NIR", "Northern Ireland"}, {6, "UNDEF", ""},
                           {7, "NON-UK", ""}};

constexpr Country kAll[] = {
    {1, "GBR", "United Kingdom"}, {2, "GB-ENG", "England"},     {3, "GB-WLS", "Wales"},
    {4, "GB-SCT", "Scotland"},    {100, "AUS", "Australia"},    {110, "AUT", "Austria"},
    {120, "BEL", "Belgium"},      {130, "CAN", "Canada"},       {140, "CYP", "Cyprus"},
    {150, "CZE", "Czech Republic"}, {160, "HRV", "Croatia"},    {170, "DNK", "Denmark"},
    {180, "DEU", "Germany"},      {190, "FRA", "France"},       {200, "GRC", "Greece"},
    {210, "HUN", "Hungary"},      {220, "IRL", "Ireland"},      {230, "ITA", "Italy"},
    {240, "LTU", "Lithuania"},    {250, "NZL", "New Zealand"},  {260, "NLD", "Netherlands"},
    {270, "GB-NIR", "Northern Ireland"}, {280, "NOR", "Norway"}, {290, "PRT", "Portugal"},
    {300, "ZAF", "South Africa"}, {310, "ESP", "Spain"},        {320, "SWE", "Sweden"},
    {330, "USA", "United States"}, {500, "OTHER", ""}};

}  // namespace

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
  for (const File& f : files) *f.var = base + f.name;
  std::error_code ec;
  std::filesystem::create_directories(base, ec);
}

void makeDataFolders() {
  std::error_code ec;
  for (const char* sub : {"docs", "support", "objects", "Reports"}) std::filesystem::create_directory(sub, ec);
}

void fillCountryLists() {
  UKCOUNTRIES.empty();
  for (const Country& c : kUk) {
    UKCOUNTRIES.clear();
    UKCOU.NAME = c.name;
    UKCOU.CODE = c.code;
    UKCOU.DISPLAYORDER = c.order;
    UKCOUNTRIES.add();
  }
  COUNTRIES.empty();
  for (const Country& c : kAll) {
    COUNTRIES.clear();
    COU.NAME = c.name;
    COU.CODE = c.code;
    COU.DISPLAYORDER = c.order;
    COUNTRIES.add();
  }
}

std::string articlesFileName() {
  return rt::findFileNoCase(rt::currentFolder(), "myarticles.tps") ? "myarticles.tps" : "articles.tps";
}

void setStartupValues() {
  VERSIONNUMBER = kVersionNumber;
  GLO::VERSION = std::string("Ver.") + kVersionNumber;
  GLO::PRODUCTNAME = "eCorpations";
  tq::ARTICLES_FILENAME = articlesFileName();
  GLO::LISTBOXLINEHEIGHT = 11;
  QUELLONREQFIELDCOLOUR = rt::ui::rgb(238, 241, 255);
  const std::string folder = rt::programFolder();
  GLO::PROGPATH = folder;
  PROGPATH = rt::upper(folder + "ecorp");
}

}  // namespace tq::ecorp
