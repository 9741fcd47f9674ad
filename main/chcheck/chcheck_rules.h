#pragma once
// The rules of the detailed check, without a window: how the own records and
// the Companies House data are laid side by side, how each difference is
// graded (critical, advisory or none), the result of each area and of the
// whole check. One engine serves both rule sets; where they differ the
// difference is data (RuleSet).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "main/chcheck/chdata_request.h"
#include "runtime/ui/types.h"

namespace tq::chcheck {

// The grade of an area, an officer or a holding.
enum Grade : uint8_t { kDiffers = 0, kMatches = 1, kAdvisory = 2 };

// The result codes of the check: none ran, match, critical, advisory only.
enum ResultCode : uint8_t { kNoCheck = 0, kResultMatch = 1, kResultCritical = 2, kResultAdvisory = 20 };

// How a compared field is shown.
enum class Shade { Agree, Critical, Advisory };
rt::ui::Colour shadeColour(Shade shade);  // yellow, light blue, or COLOUR_NONE (button face)

// What tells the rule sets apart.
struct RuleSet {
  Rules rules;
  const char* categoryCodes[7];     // category codes, in the order of categoryTexts
  const char* categoryTexts[7];
  bool inspectionLocation;          // SAIL and its thirteen registers (else members and debenture addresses)
  bool countryCodes;                // countries compared by code (else as names)
  bool exportLinkRows;              // changes write export-link rows
};
const RuleSet& ruleSet(Rules rules);

// A country name of the earlier rules that stands for the United Kingdom:
// blank, "ENGLAND", "UNITED KINGDOM", "U.K." or "UK", case and outer blanks
// ignored; with `undefAllowed` also "UNDEF".
bool ukName(std::string_view name, bool undefAllowed);

// The category text of a Companies House category code (blank when unknown).
std::string categoryText(const RuleSet& set, std::string_view code);

// The thirteen registers kept at the inspection location: the code in the
// answer, the window's row.
struct SailRegister {
  const char* code;
  const char* caption;
};
const std::array<SailRegister, 13>& sailRegisters();

// Two name parts, clipped, with one blank between; blank when both are.
std::string joined(std::string_view a, std::string_view b);

// The country text shown for a code: its name, " (", the code, ")"; blank
// for a blank code.
std::string countryText(std::string_view code);

// The four SIC slots: the non-blank codes sorted ascending, blanks last.
std::array<std::string, 4> sortedSic(const std::array<std::string, 4>& codes);

// Both sides of the company section, as the window shows them.
struct CompanySides {
  std::string ownName, chName;
  std::string ownCategory, chCategory;  // chCategory: the category text
  int32_t ownNextReturn = 0, chNextReturn = 0;
  std::array<std::string, 4> ownSic, chSic;  // sorted
  std::string ownRegOffice, chRegOffice;     // address texts without country
  std::string ownCountryCode, chCountryCode;
  std::string ownCountry, chCountry;         // country texts (names before October 2009)
  // Inspection location (current rules).
  std::string ownSail, chSail, ownSailCountryCode, chSailCountryCode, ownSailCountry, chSailCountry;
  std::array<bool, 13> ownFlags{}, chFlags{};
  // Register addresses (before October 2009).
  std::string ownMembersAddress, chMembersAddress, ownDebentureAddress, chDebentureAddress;
};

struct CompanyComparison {
  uint8_t state = kMatches;
  bool regOfficeDiffers = false;
  Shade name = Shade::Agree, category = Shade::Agree, nextReturn = Shade::Agree, regOffice = Shade::Agree,
        country = Shade::Agree;
  std::array<Shade, 4> sic{};
};
// `showCompanyTab` 0 with `detailsMatched` 0 turns a full match into 2.
CompanyComparison compareCompany(const CompanySides& s, const RuleSet& set, bool showCompanyTab,
                                 bool detailsMatched);

struct SailComparison {
  uint8_t state = kMatches;
  Shade address = Shade::Agree, country = Shade::Agree;
  std::array<Shade, 13> flags{};
  Shade membersAddress = Shade::Agree, debentureAddress = Shade::Agree;
};
SailComparison compareSail(const CompanySides& s, const RuleSet& set);

// The officers area from the officer grades in table order.
uint8_t summariseOfficers(const std::vector<uint8_t>& grades);

// A holding's dates: current at the date when entered on or before it and
// not ceased, or ceased after it.
struct HoldingState {
  uint8_t matched = 0;
  int32_t entered = 0, ceased = 0;
};
bool isHoldingCurrent(int32_t entered, int32_t ceased, int32_t checkDate);
uint8_t summariseMembers(const std::vector<HoldingState>& holdings, int32_t checkDate);

// How an area shows on the summary and its tab.
enum class Area { Company, Registers, Officers, Members };
struct AreaView {
  std::string text, secondLine, smallIcon;
  rt::ui::Colour captionColour = rt::ui::COLOUR_NONE;
  std::string tabIcon;         // company and registers only; blank: none
  bool updateEnabled = false;
};
AreaView areaView(Area area, uint8_t state);

struct Overall {
  uint8_t state = kMatches;
  uint8_t code = kResultMatch;
  std::string text, icon;
};
Overall overallResult(uint8_t company, uint8_t registers, uint8_t officers, uint8_t members);

// The grade texts.
std::string gradeText(uint8_t grade);

// Both sides of one officer, as the details show them.
struct OfficerSide {
  bool present = false;
  std::string kind, typeText, surname, forenames, title, honours, nationality, occupation;
  int32_t dob = 0, appointed = 0, left = 0;
  std::string address;       // without country
  std::string countryText, countryCode;
  bool registeredOffice = false;  // own option 2, or Companies House "The Company's Registered Office"
  std::string corporatePlace, corporateRegNo, corporateLaw, corporateForm;
};
struct OfficerShades {
  Shade kind = Shade::Agree, type = Shade::Agree, surname = Shade::Agree, forenames = Shade::Agree,
        title = Shade::Agree, honours = Shade::Agree, nationality = Shade::Agree, occupation = Shade::Agree,
        dob = Shade::Agree, appointed = Shade::Agree, left = Shade::Agree, country = Shade::Agree,
        address = Shade::Agree;
  bool corporateDifferences = false;
};
// `ownRegOffice` the registered office text for an own officer at the
// registered office; `critical months` the period of the earlier rules.
OfficerShades shadeOfficer(const OfficerSide& own, const OfficerSide& ch, const std::string& ownRegOffice,
                           const RuleSet& set, int32_t checkDate, int32_t criticalMonths);
// The grade a linked pair earns: 0 with any critical shade, 2 with advisory ones only.
uint8_t gradeOf(const OfficerShades& shades);

struct HoldingSide {
  bool present = false;
  std::string typeText, surname, forenames, shareClass, address, countryText;
  double shares = 0;
};
struct HoldingShades {
  Shade type = Shade::Agree, surname = Shade::Agree, forenames = Shade::Agree, shareClass = Shade::Agree,
        shares = Shade::Agree, country = Shade::Agree, address = Shade::Agree;
};
HoldingShades shadeHolding(const HoldingSide& own, const HoldingSide& ch, const RuleSet& set);

// The type text of an officer: "Person", "Company (EEA)", "Company (non-EEA)"
// ("Company" before October 2009).
std::string officerTypeText(bool corporate, bool eea, const RuleSet& set);

}  // namespace tq::chcheck
