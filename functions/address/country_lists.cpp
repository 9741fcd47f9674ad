/*
 * Holds the standard rows of the UK list and of the full country list, and loads any given rows
 * into the UKCOUNTRIES and COUNTRIES tables.
 */
#include "functions/address/country_lists.h"

#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"

namespace tq {

namespace {

// UNDEF and NON-UK close the UK list with blank names.
const CountryRow kStandardUk[] = {{1, "United Kingdom", "GBR"}, {2, "England", "GB-ENG"}, {3, "Wales", "GB-WLS"},
                   {4, "Scotland", "GB-SCT"},    {5, "Northern Ireland", "GB-NIR"},
                   {6, "", "UNDEF"},             {7, "", "NON-UK"}};

// Northern Ireland appears twice, with orders 5 and 270, both coded GB-NIR; OTHER, order 500, ends
// the list.
const CountryRow kStandardAll[] = {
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

void fillCountryLists(std::span<const CountryRow> uk, std::span<const CountryRow> all) {
  // Emptying first keeps rows from an earlier call from piling up in the list.
  UKCOUNTRIES.empty();
  for (const CountryRow& r : uk) {
    // Clearing the buffer for each row keeps fields not set here from carrying over from the
    // previous row.
    UKCOUNTRIES.clear();
    UKCOU.NAME = r.name;
    UKCOU.CODE = r.code;
    UKCOU.DISPLAYORDER = r.order;
    UKCOUNTRIES.add();
  }
  COUNTRIES.empty();
  for (const CountryRow& r : all) {
    COUNTRIES.clear();
    COU.NAME = r.name;
    COU.CODE = r.code;
    COU.DISPLAYORDER = r.order;
    COUNTRIES.add();
  }
}

void fillStandardCountryLists() { fillCountryLists(kStandardUk, kStandardAll); }

}  // namespace tq
