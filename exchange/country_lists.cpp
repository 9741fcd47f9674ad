// The country lists of the data exchange program.
#include "exchange/country_lists.h"

#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "runtime/storage/open_protocol.h"

namespace tq::exchange {

namespace {

struct Row {
  int order;
  const char* name;
  const char* code;
};

const Row kUk[] = {{1, "United Kingdom", "GBR"}, {2, "England", "GB-ENG"}, {3, "Wales", "GB-WLS"},
                   {4, "Scotland", "GB-SCT"},    {5, "Northern Ireland", "GB-NIR"},
                   {6, "", "UNDEF"},             {7, "", "NON-UK"}};

const Row kAll[] = {
    {1, "United Kingdom", "GBR"},   {2, "England", "GB-ENG"},         {3, "Wales", "GB-WLS"},
    {4, "Scotland", "GB-SCT"},      {5, "Northern Ireland", "GB-NIR"}, {100, "Australia", "AUS"},
    {110, "Austria", "AUT"},        {120, "Belgium", "BEL"},          {130, "Canada", "CAN"},
    {140, "Cyprus", "CYP"},         {150, "Czech Republic", "CZE"},   {160, "Croatia", "HRV"},
    {170, "Denmark", "DNK"},        {180, "Germany", "DEU"},          {190, "France", "FRA"},
    {200, "Greece", "GRC"},         {210, "Hungary", "HUN"},          {220, "Ireland", "IRL"},
    {230, "Italy", "ITA"},          {240, "Lithuania", "LTU"},        {250, "New Zealand", "NZL"},
    {260, "Netherlands", "NLD"},    {270, "Northern Ireland", "GB-NIR"}, {280, "Norway", "NOR"},
    {290, "Portugal", "PRT"},       {300, "South Africa", "ZAF"},     {310, "Spain", "ESP"},
    {320, "Sweden", "SWE"},         {330, "United States", "USA"},    {500, "", "OTHER"}};

}  // namespace

void FillCountryLists() {
  UKCOUNTRIES.empty();
  for (const Row& r : kUk) {
    UKCOUNTRIES.clear();
    UKCOU.NAME = r.name;
    UKCOU.CODE = r.code;
    UKCOU.DISPLAYORDER = r.order;
    UKCOUNTRIES.add();
  }
  COUNTRIES.empty();
  for (const Row& r : kAll) {
    COUNTRIES.clear();
    COU.NAME = r.name;
    COU.CODE = r.code;
    COU.DISPLAYORDER = r.order;
    COUNTRIES.add();
  }
}

std::vector<std::pair<std::string, std::string>> countryList() {
  rt::TableUse all(COUNTRIES), uk(UKCOUNTRIES);
  if (COUNTRIES.records() <= 0) FillCountryLists();
  std::vector<std::pair<std::string, std::string>> out;
  COUNTRIES.clear();
  for (int rc = COUNTRIES.set(COUNTRIES_RECORD::BYDISPLAYORDER); rc == 0 && COUNTRIES.next() == 0;)
    if (!COU.NAME.clip().empty()) out.emplace_back(COU.NAME.clip(), COU.CODE.clip());
  return out;
}

}  // namespace tq::exchange
