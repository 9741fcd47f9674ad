/*
 * Works out, without any screen, which reminder form and which screen series an LLP member's event
 * uses, builds the texts of the change-of-service-address dialogue, and checks the personal
 * authentication data. Every date decision compares against the one date from cutOver, so the
 * reminder forms and the screen series switch on the same day. The routines only return values;
 * the caller puts the message, the slots and the tab state onto the form.
 */
#include "main/members/llp_member_rules.h"

#include "runtime/core/date.h"
#include "runtime/core/picture.h"

namespace tq::members {

namespace {

int32_t cutOver() { return rt::makeDate(1, 10, 2009); }

// Trims trailing spaces only, so an item of all spaces counts as blank, while leading spaces still
// count toward the three characters.
std::string itemWithoutTrailingSpaces(const std::string& s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

}  // namespace

std::string llpReminderForm(LlpEvent event, int32_t date, bool corporate) {
  // One flag decides all three families; within the 2009 series only appointment and change also
  // split on whether the member is corporate.
  const bool from2009 = date >= cutOver();
  switch (event) {
    case LlpEvent::Appointment: return !from2009 ? "LLP288a" : corporate ? "LL AP02" : "LL AP01";
    case LlpEvent::Termination: return !from2009 ? "LLP288b" : "LL TM01";
    case LlpEvent::Change: return !from2009 ? "LLP288c" : corporate ? "LL CH02" : "LL CH01";
  }
  return {};
}

bool llpScreens2009(int32_t date, int32_t today) { return date == 0 ? today >= cutOver() : date >= cutOver(); }

std::string llpNoOtherChangeText(int other) {
  if (other == 0)
    return "There are no other LLP Membership entries for this person|across all companies, so only the change for "
           "this LLP Member needs to be filed.";
  return "There are " + std::to_string(other) +
         " other LLP Membership|entries for this person across all companies.||All of these already reflect this "
         "change of Service Address, so|only the change for this LLP Member needs to be filed.";
}

std::string llpReflectQuestion(int other, int needing) {
  // The count of those already reflecting is derived, not passed: other 3 and needing 1 give "2 of
  // these already reflect" and "in the other 1 entry?".
  const int already = other - needing;
  return std::string("There ") + (other == 1 ? "is" : "are") + " " + std::to_string(other) +
         " other LLP Membership|" + (other == 1 ? "entry" : "entries") +
         " for this person across all companies|(excluding \"Hidden\" companies).||" + std::to_string(already) +
         " of these already reflect this change of Service Address.||Would you like to reflect this change of "
         "Service Address|in the other " +
         std::to_string(needing) + " " + (needing == 1 ? "entry" : "entries") + "?";
}

// A date of change of 0 leaves the brackets empty instead of formatting a zero date.
std::string llpChangeFormQuestion(int needing, int32_t dateOfChange) {
  return "The Change in Particulars for the " + std::to_string(needing) + (needing == 1 ? " entry" : " entries") +
         " (dated " + (dateOfChange ? rt::format(int64_t(dateOfChange), "@d06b") : std::string()) +
         ") has not yet been filed.||Would you like to produce/eFile the \"change\" form now?";
}

PadCheck checkPersonalAuthData(const std::array<std::string, 9>& items, bool entering) {
  PadCheck r;
  int count = 0;
  bool shortItem = false;
  for (int i = 0; i < 9; ++i) {
    if (i == 1 || i == 3) continue;  // never offered: always blank
    const std::string item = itemWithoutTrailingSpaces(items[size_t(i)]);
    if (item.empty()) continue;
    ++count;
    // Only the first three filled items are recorded, each numbered by its 1-based position:
    // filled items at positions 1, 5 and 7 give slots "1", "5" and "7".
    if (count <= 3) {
      r.slots[size_t(count - 1)] = std::to_string(i + 1);
      r.items[size_t(count - 1)] = items[size_t(i)];
    }
    if (item.size() != 3) shortItem = true;
  }
  // The count messages take precedence, so the length message can only appear when exactly three
  // items are filled.
  if (entering && count > 3) r.message = "* Too many Personal Authentication Data items - only 3 required *";
  if (entering && count < 3) r.message = "* Insufficient Personal Authentication Data items - 3 required *";
  if (entering && shortItem && r.message.empty())
    r.message = "* All completed Personal Authentication Data fields must have 3 characters *";
  r.tabEnabled = entering;
  // Slots and items survive only for exactly three items of three characters while entering; in
  // every other case both come back blank, so no partial set is handed on.
  if (!(count == 3 && !shortItem && entering)) {
    r.slots = {};
    r.items = {};
  }
  return r;
}

}  // namespace tq::members
