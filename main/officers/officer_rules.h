#pragma once
// Rules of an officer's appointment that need no window: the number of the
// form an appointment, change or termination takes, the service address as
// one text, what counts as a change of the appointment's particulars, the
// personal authentication data handed to the e-filing screens, the period of
// a director's interest in his or her own shares, and the mailto link that
// asks a person for authentication data.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/tables/person/directors.h"
#include "functions/filing_actions/link_text.h"

namespace tq::officers {

enum class OfficerEvent { Appointment, Change, Termination };

// "288a", "288c" or "288b" for a date before 1 October 2009 (0 counts as
// before); from that day "AP01".."AP04", "CH01".."CH04" by role ("Director",
// "Company Secretary", trailing blanks ignored, case significant) and
// corporate indicator (0 or 1), and "TM01" for a director, "TM02" for any
// other role. Empty when the role or indicator fits no form: no reminder is
// due then.
std::string officerFormNumber(OfficerEvent event, int32_t date, std::string_view role, int corporateIndicator);

// The seven service-address lines (country code left out) joined one per line.
std::string joinedServiceAddress(const DIRECTORS_RECORD& d);

// The same service address: the same option and, for option 3 ("Other"),
// the same joined lines.
bool sameServiceAddress(const DIRECTORS_RECORD& a, const DIRECTORS_RECORD& b);

// What the close of the form compares: the occupation override, the
// service-address option or the joined service address differ.
bool particularsChanged(const DIRECTORS_RECORD& now, const DIRECTORS_RECORD& opening);

// The personal authentication data pass: the message shown, and the three
// item numbers and values handed to the e-filing screens (all blank unless
// exactly three well-formed items are given with the tick on).
struct PadCheck {
  std::string message;
  std::array<std::string, 3> pai, pad;
  bool tabEnabled = false;
};
PadCheck checkPad(const DIRECTORS_RECORD& d);

// The period of an officer's interest in his or her own shares as member:
// from the later of appointment and entry, to the earlier of the non-zero
// leaving and ceasing dates (0 while both run on). None when the periods do
// not overlap (an end before the start).
struct Period {
  int32_t from = 0, to = 0;
};
std::optional<Period> ownSharesPeriod(int32_t appointed, int32_t left, int32_t entered, int32_t ceased);

// True for one plain mail address: no blanks, control characters, "?", "&",
// "%", "#", quotes or angle brackets, and at most one "@" with text on both
// sides. An empty address is plain too (the mail opens without recipient).
bool plainMailAddress(std::string_view address);

// The mailto link asking for the personal authentication data: the address
// as given (trailing blanks dropped), the fixed subject and body, and the
// footer encoded; cut to at most `limit` characters, never inside a %XX.
std::string padRequestLink(std::string_view address, std::string_view footer, size_t limit = 2047);

// dd/mm/yyyy, blank for 0.
std::string dmy(int32_t date);

// The link text shared by the reminders of one change.
using tq::linkText;

// "Company  -  Title F Surname": the heading of the appointment form.
std::string directorHeading(std::string_view company, std::string_view title, std::string_view forenames,
                            std::string_view surname);

}  // namespace tq::officers
