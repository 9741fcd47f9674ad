#pragma once
// Display pictures: how a value is shown in a field or a report, and how text
// typed into such a field is read back.
//
//   @sN          text of N characters (cut on the right, padded with spaces)
//   @dN / @d0N   dates; the 0 gives two-digit days and months:
//                 1 mm/dd/yy    2 mm/dd/yyyy   3 mmm dd, yyyy  4 mmmm d, yyyy
//                 5 dd/mm/yy    6 dd/mm/yyyy   7 dd mmm yy     8 dd mmm yyyy
//                 9 yy/mm/dd   10 yyyy/mm/dd  11 yymmdd      12 yyyymmdd
//                13 mm/yy      14 mm/yyyy     15 yy/mm       16 yyyy/mm
//                17 dd/mm/yyyy (short date)   18 d mmmm yyyy (long date)
//                Forms that start with the year always show two-digit
//                months and days. Then an optional separator in place of
//                "/": '.', '-', '_' (a space) or '\'' (a comma); a trailing b
//                or B changes nothing as a date of 0 always shows blank.
//   @tN / @t0N   times; the 0 gives a two-digit hour:
//                 1 hh:mm  2 hhmm  3 hh:mmXM  4 hh:mm:ss  5 hhmmss
//                 6 hh:mm:ssXM  7 hh:mm  8 hh:mm:ss; separator as for dates.
//                A time of 0 always shows blank.
//   @nW.D        numbers (n or N alike): [~text~ or $][- or (][_][0]W[_][.D]
//                [- or )][b][~text~]. W is the whole width (the result is
//                right-aligned in it, and W '#' show a value that does not
//                fit); D places (0 when absent; "W." is D = 0). A leading '-'
//                or '(' or a trailing '-' or ')' says how a negative value is
//                marked; without one it gets a leading '-'. Digits are
//                grouped in threes with ',' unless a '_' stands before or
//                after W. A 0 before W pads with leading zeros (and no
//                groups). b shows blank for zero. ~text~ before or after is a
//                currency text ("@N~£~15.2"); a blank result is "".
//   @P...P       pattern: '#' a digit, '<' a digit shown blank while only
//                zeros precede it, any other character is copied ("@P###-###P").
//                The value is a whole number; the pattern takes its last digits.
// The picture letters are case-insensitive. An unknown picture shows the
// value's plain text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Decimal;

enum class PictureKind { None, Text, Date, Time, Number, Pattern };

// What sort of value a picture shows, and the widest result it gives (0 for a
// number picture without a width).
PictureKind pictureKind(std::string_view picture);
size_t pictureWidth(std::string_view picture);

// Formatting. A date picture reads an integer value as a day number, a time
// picture as a clock count; text values are read as numbers first (text that
// is not a number shows as 0 under a number picture, and as itself under an
// @s picture).
std::string format(const Decimal& value, std::string_view picture);
std::string format(int64_t value, std::string_view picture);
inline std::string format(int value, std::string_view picture) { return format(int64_t(value), picture); }
inline std::string format(long long value, std::string_view picture) { return format(int64_t(value), picture); }
std::string format(std::string_view value, std::string_view picture);
inline std::string format(const char* value, std::string_view picture) { return format(std::string_view(value), picture); }

// Reading typed input back. Blank input gives 0 (no date, no time, zero);
// nullopt means the input does not fit the picture (a bad date such as
// 31/02/2024, letters in a number, ...).
//  - readDate: day, month and year in the picture's order, separated by any
//    non-digits or given as a run of digits in the picture's width; month
//    names for mmm pictures; two-digit years fall in the 100 years from 80
//    years before this year.
//  - readTime: hours, minutes, optional seconds; "am"/"pm" allowed.
//  - readNumber: currency text, group separators and spaces skipped; '-' on
//    either side or parentheses make it negative; rounded to the picture's
//    places.
//  - readPattern: the digits at the pattern's digit positions.
std::optional<int32_t> readDate(std::string_view text, std::string_view picture);
std::optional<int32_t> readTime(std::string_view text, std::string_view picture);
std::optional<Decimal> readNumber(std::string_view text, std::string_view picture);
std::optional<int64_t> readPattern(std::string_view text, std::string_view picture);

// What to tell the user about text typed into a date or time shown through
// `picture` when it is not one ("31/02/2024 is not a valid date. ..."); blank
// when the text is fine or the picture is neither a date nor a time.
std::string entryProblem(std::string_view text, std::string_view picture);

// The stored value of typed text, as text: a day number or clock count for
// date and time pictures, a plain decimal for numbers and patterns, the text
// cut to its width for @s. Input that does not fit the picture gives "0"
// (for @s: never fails).
std::string deformat(std::string_view text, std::string_view picture);

}  // namespace rt
