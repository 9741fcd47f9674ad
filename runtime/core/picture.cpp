// Display pictures: parsing a picture, formatting values through it and
// reading typed text back.
#include "runtime/core/picture.h"

#include <cctype>
#include <vector>

#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"

namespace rt {
namespace {

// A picture taken apart.
struct Pic {
  // parsePicture leaves the kind None for an unknown or malformed picture; callers then show plain
  // text or fall back to a default picture.
  PictureKind kind = PictureKind::None;
  size_t width = 0;        // @s: characters; @n: whole width (0: natural)
  int code = 0;            // @d / @t: format number
  bool zero = false;       // @d / @t: two-digit parts; @n: leading zeros
  char sep = '/';          // @d / @t: separator in place of '/' or ':'
  bool blankZero = false;  // b: blank for zero
  // @n
  std::string prefix, suffix;
  char negative = 0;  // 0 default leading '-', '-' leading, 'T' trailing '-', '(' parentheses
  bool group = true;
  int places = 0;
  // @p
  std::string pattern;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads decimal digits from position i and moves i past them; it stops once the value reaches
// 100000, so "@s1234567" gives 123456 with i left on the '7'. No digits gives 0 with i unchanged.
int readInt(std::string_view p, size_t& i) {
  int v = 0;
  while (i < p.size() && isDigit(p[i]) && v < 100000) v = v * 10 + (p[i++] - '0');
  return v;
}

// A separator character after a date or time code.
bool readSeparator(std::string_view p, size_t& i, char& sep) {
  if (i >= p.size()) return false;
  switch (p[i]) {
    case '.': sep = '.'; break;
    case '-': sep = '-'; break;
    case '_': sep = ' '; break;
    case '\'': sep = ','; break;
    default: return false;
  }
  ++i;
  return true;
}

void readBlank(std::string_view p, size_t& i, bool& blank) {
  if (i < p.size() && (p[i] == 'b' || p[i] == 'B')) {
    blank = true;
    ++i;
  }
}

// i must point at the opening '~'; the result is the text up to the next '~' and i moves past it,
// so "~£~15" gives "£" with i on '1'. A missing closing '~' takes the rest of the picture.
std::string readTilde(std::string_view p, size_t& i) {
  size_t end = p.find('~', i + 1);
  if (end == std::string_view::npos) end = p.size();
  std::string t(p.substr(i + 1, end - i - 1));
  i = end < p.size() ? end + 1 : end;
  return t;
}

Pic parsePicture(std::string_view p) {
  Pic pic;
  // A picture shorter than two characters or not starting with '@' gives a None picture.
  if (p.size() < 2 || p[0] != '@') return pic;
  char k = char(std::tolower(static_cast<unsigned char>(p[1])));
  size_t i = 2;
  switch (k) {
    case 's':
      pic.kind = PictureKind::Text;
      pic.width = size_t(readInt(p, i));
      break;
    case 'd':
    case 't': {
      pic.kind = k == 'd' ? PictureKind::Date : PictureKind::Time;
      pic.sep = k == 'd' ? '/' : ':';
      // A '0' right after the letter is the two-digit flag, so "@d06" is code 6 with zero set.
      if (i < p.size() && p[i] == '0') {
        pic.zero = true;
        ++i;
      }
      pic.code = readInt(p, i);
      int maxCode = k == 'd' ? 18 : 8;
      // An out-of-range code turns the whole picture into None, which lets pictureWidth index its
      // tables by code - 1.
      if (pic.code < 1 || pic.code > maxCode) return Pic();
      // Separator and blank flag, in either order.
      readSeparator(p, i, pic.sep);
      readBlank(p, i, pic.blankZero);
      readSeparator(p, i, pic.sep);
      break;
    }
    case 'n': {
      pic.kind = PictureKind::Number;
      if (i < p.size() && p[i] == '~') {
        pic.prefix = readTilde(p, i);
      } else if (i < p.size() && p[i] == '$') {
        pic.prefix = "$";
        ++i;
      }
      if (i < p.size() && (p[i] == '-' || p[i] == '(')) pic.negative = p[i++];
      if (i < p.size() && p[i] == '_') {
        pic.group = false;
        ++i;
      }
      // A '0' counts as the zero flag only when a digit follows it, so "@n012" is zero-padded with
      // width 12 while "@n0" is width 0.
      if (i + 1 < p.size() && p[i] == '0' && isDigit(p[i + 1])) {
        pic.zero = true;
        ++i;
      }
      pic.width = size_t(readInt(p, i));
      if (i < p.size() && p[i] == '_') {
        pic.group = false;
        ++i;
      }
      if (i < p.size() && p[i] == '.') {
        ++i;
        // Places are capped at Decimal::kMaxDigits; "@n10." with no digits after the point reads 0
        // places.
        pic.places = std::min(readInt(p, i), Decimal::kMaxDigits);
      }
      // A trailing '-' or ')' overrides any leading marker read earlier.
      if (i < p.size() && p[i] == '-') {
        pic.negative = 'T';
        ++i;
      } else if (i < p.size() && p[i] == ')') {
        pic.negative = '(';
        ++i;
      }
      readBlank(p, i, pic.blankZero);
      if (i < p.size() && p[i] == '~') pic.suffix = readTilde(p, i);
      break;
    }
    case 'p': {
      char last = p.back();
      // The picture must end in 'p' or 'P', and the pattern is what lies between, so "@P###-###P"
      // gives "###-###" and "@pp" gives an empty pattern.
      if (p.size() < 3 || (last != 'p' && last != 'P')) return Pic();
      pic.kind = PictureKind::Pattern;
      pic.pattern = std::string(p.substr(2, p.size() - 3));
      break;
    }
    default:
      break;
  }
  return pic;
}

// ---- dates -------------------------------------------------------------

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

enum class Order { MDY, DMY, YMD, MY, YM };

// Codes 5 to 8, 17 and 18 fall to the default DMY order.
Order orderOf(int code) {
  switch (code) {
    case 1: case 2: case 3: case 4: return Order::MDY;
    case 9: case 10: case 11: case 12: return Order::YMD;
    case 13: case 14: return Order::MY;
    case 15: case 16: return Order::YM;
    default: return Order::DMY;
  }
}

// Pads with leading zeros but never cuts: num(7, 2) is "07" and num(2024, 2) stays "2024".
std::string num(int v, int digits) {
  std::string s = std::to_string(v);
  if (int(s.size()) < digits) s.insert(0, size_t(digits - int(s.size())), '0');
  return s;
}

std::string formatDate(int32_t date, const Pic& pic) {
  // Day numbers outside kFirstDay..kLastDay, including 0, show blank.
  if (date < kFirstDay || date > kLastDay) return {};
  int d = dayOf(date), m = monthOf(date), y = yearOf(date);
  // Forms that start with the year always show two-digit months and days.
  Order order = orderOf(pic.code);
  int w = pic.zero || order == Order::YMD || order == Order::YM ? 2 : 1;
  std::string dd = num(d, w), mm = num(m, w), yy = num(y % 100, 2), yyyy = num(y, 4);
  std::string mon = std::string(kMonths[m - 1]).substr(0, 3), month = kMonths[m - 1];
  std::string s(1, pic.sep);
  switch (pic.code) {
    case 1: return mm + s + dd + s + yy;
    case 2: return mm + s + dd + s + yyyy;
    case 3: return mon + " " + dd + ", " + yyyy;
    case 4: return month + " " + dd + ", " + yyyy;
    case 5: return dd + s + mm + s + yy;
    case 7: return dd + " " + mon + " " + yy;
    case 8: return dd + " " + mon + " " + yyyy;
    case 9: return yy + s + mm + s + dd;
    case 10: return yyyy + s + mm + s + dd;
    // The compact forms 11 and 12 use two-digit months and days whatever the zero flag says.
    case 11: return yy + num(m, 2) + num(d, 2);
    case 12: return yyyy + num(m, 2) + num(d, 2);
    case 13: return mm + s + yy;
    case 14: return mm + s + yyyy;
    case 15: return yy + s + mm;
    case 16: return yyyy + s + mm;
    case 18: return dd + " " + month + " " + yyyy;
    default: return dd + s + mm + s + yyyy;  // 6 and 17
  }
}

// Splits typed text into runs of digits and runs of letters.
std::vector<std::string> tokens(std::string_view text) {
  std::vector<std::string> out;
  std::string cur;
  auto kind = [](char c) { return isDigit(c) ? 1 : std::isalpha(static_cast<unsigned char>(c)) ? 2 : 0; };
  for (char c : text) {
    if (!cur.empty() && kind(c) != kind(cur.back())) {
      out.push_back(cur);
      cur.clear();
    }
    if (kind(c) != 0) cur += c;
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Only the first three letters are compared, so "Sept" and "SEP" both give 9; names shorter than
// three letters give 0.
int monthFromName(std::string_view name) {
  if (name.size() < 3) return 0;
  std::string n = upper(name.substr(0, 3));
  for (int m = 0; m < 12; ++m)
    if (upper(std::string_view(kMonths[m]).substr(0, 3)) == n) return m + 1;
  return 0;
}

// A typed year: two digits or fewer fall in the 100 years from 80 years ago.
int fullYear(const std::string& digits) {
  int y = std::stoi(digits);
  if (digits.size() > 2) return y;
  int low = yearOf(today()) - 80;
  int candidate = low - low % 100 + y;
  return candidate < low ? candidate + 100 : candidate;
}

std::optional<int32_t> readDateParts(std::string_view text, const Pic& pic) {
  auto toks = tokens(text);
  // Text with no digit or letter runs gives 0 when it is all spaces and nullopt when it holds
  // punctuation.
  if (toks.empty()) return text.find_first_not_of(' ') == std::string_view::npos ? std::optional<int32_t>(0) : std::nullopt;
  Order order = orderOf(pic.code);
  bool hasDay = order != Order::MY && order != Order::YM;
  std::string day, month, year;
  int monthByName = 0;
  std::vector<std::string> nums;
  for (auto& t : toks) {
    // The first month name is taken; ordinal suffixes are skipped, and any other letters,
    // including a second month name, reject the text.
    if (isDigit(t[0])) {
      nums.push_back(t);
    } else if (monthByName == 0 && (monthByName = monthFromName(t)) != 0) {
    } else if (!(t == "st" || t == "nd" || t == "rd" || t == "th")) {
      return std::nullopt;
    }
  }
  // A single run of digits is the compact form: split it by the picture's order.
  if (nums.size() == 1 && monthByName == 0 && nums[0].size() >= 4) {
    std::string n = nums[0];
    size_t ylen = n.size() - (hasDay ? 4 : 2);
    if (ylen != 2 && ylen != 4) return std::nullopt;
    switch (order) {
      case Order::MDY: nums = {n.substr(0, 2), n.substr(2, 2), n.substr(4)}; break;
      case Order::DMY: nums = {n.substr(0, 2), n.substr(2, 2), n.substr(4)}; break;
      case Order::YMD: nums = {n.substr(0, ylen), n.substr(ylen, 2), n.substr(ylen + 2)}; break;
      case Order::MY: nums = {n.substr(0, 2), n.substr(2)}; break;
      case Order::YM: nums = {n.substr(0, ylen), n.substr(ylen)}; break;
    }
  }
  // Give the numbers to the parts the picture shows, in its order; a month
  // given by name takes the month's place.
  std::vector<std::string*> slots;
  switch (order) {
    case Order::MDY: slots = {&month, &day, &year}; break;
    case Order::DMY: slots = {&day, &month, &year}; break;
    case Order::YMD: slots = {&year, &month, &day}; break;
    case Order::MY: slots = {&month, &year}; break;
    case Order::YM: slots = {&year, &month}; break;
  }
  // With the month given by name its slot is removed, so "31 Dec 2024" under a DMY picture fills
  // day with 31 and year with 2024.
  if (monthByName) std::erase(slots, &month);
  // Fewer numbers than slots are accepted; a missing month or day stays 0 for isValidDate to
  // judge, and a missing year becomes this year.
  if (nums.size() > slots.size()) return std::nullopt;
  for (size_t i = 0; i < nums.size(); ++i) {
    // Parts longer than four digits are rejected, which also keeps stoi within int.
    if (nums[i].size() > 4) return std::nullopt;
    *slots[i] = nums[i];
  }
  int m = monthByName ? monthByName : (month.empty() ? 0 : std::stoi(month));
  int d = hasDay ? (day.empty() ? 0 : std::stoi(day)) : 1;
  int y = year.empty() ? yearOf(today()) : fullYear(year);
  if (!isValidDate(d, m, y)) return std::nullopt;
  return makeDate(d, m, y);
}

// ---- times -------------------------------------------------------------

std::string formatTime(int32_t time, const Pic& pic) {
  // Zero, negatives and counts above 23:59:59.99 show blank.
  if (time <= 0 || time > makeTime(23, 59, 59, 99)) return {};
  int h = hourOf(time), m = minuteOf(time), s = secondOf(time);
  // Codes 3 and 6 use a 12-hour clock in which hours 0 and 12 show as 12; 13:05 under @t3 gives
  // "1:05PM".
  bool xm = pic.code == 3 || pic.code == 6;
  int hh = xm ? (h % 12 == 0 ? 12 : h % 12) : h;
  std::string sep(1, pic.sep);
  // The zero flag affects the hour alone; codes 2 and 5 always use two digits and no separator.
  std::string out = num(hh, pic.zero ? 2 : 1);
  switch (pic.code) {
    case 2: return num(h, 2) + num(m, 2);
    case 5: return num(h, 2) + num(m, 2) + num(s, 2);
    case 4: case 6: case 8: out += sep + num(m, 2) + sep + num(s, 2); break;
    default: out += sep + num(m, 2); break;
  }
  if (xm) out += h < 12 ? "AM" : "PM";
  return out;
}

std::optional<int32_t> readTimeParts(std::string_view text, const Pic& pic) {
  auto toks = tokens(text);
  if (toks.empty()) return text.find_first_not_of(' ') == std::string_view::npos ? std::optional<int32_t>(0) : std::nullopt;
  std::vector<int> nums;
  int half = 0;  // 1 am, 2 pm
  for (auto& t : toks) {
    if (isDigit(t[0])) {
      // A 4- or 6-digit run is split into pairs when it is the first number and at most one other
      // token follows, so "1430" gives 14 and 30 and "0230pm" gives 2, 30 with pm.
      if (toks.size() <= 2 && nums.empty() && (t.size() == 4 || t.size() == 6)) {
        for (size_t i = 0; i < t.size(); i += 2) nums.push_back(std::stoi(t.substr(i, 2)));
      } else if (t.size() <= 2) {
        nums.push_back(std::stoi(t));
      } else {
        return std::nullopt;
      }
    } else {
      std::string u = upper(t);
      // When several am/pm markers appear, the last one wins.
      if (u == "AM" || u == "A") half = 1;
      else if (u == "PM" || u == "P") half = 2;
      else return std::nullopt;
    }
  }
  // At most four numbers are accepted: hours, minutes, seconds and hundredths, with missing ones
  // set to 0.
  if (nums.empty() || nums.size() > 4) return std::nullopt;
  nums.resize(4, 0);
  int h = nums[0];
  if (half) {
    // With a marker the hour must be 1 to 12; 12am becomes 0, 12pm stays 12, and 3pm becomes 15.
    if (h < 1 || h > 12) return std::nullopt;
    h = h % 12 + (half == 2 ? 12 : 0);
  }
  if (h > 23 || nums[1] > 59 || nums[2] > 59 || nums[3] > 99) return std::nullopt;
  return makeTime(h, nums[1], nums[2], nums[3]);
}

// ---- numbers -----------------------------------------------------------

std::string fit(std::string s, size_t width) {
  if (width == 0) return s;
  size_t n = charLength(s);
  if (n > width) return std::string(width, '#');
  return std::string(width - n, ' ') + s;
}

std::string formatNumber(const Decimal& value, const Pic& pic) {
  // Rounding comes first, so the blank-zero test and the sign both see the rounded value.
  Decimal v = value.round(pic.places);
  if (v.isZero() && pic.blankZero) return {};
  std::string digits = v.abs().toString(pic.places);
  size_t point = digits.find('.');
  std::string whole = digits.substr(0, point), frac = point == std::string::npos ? "" : digits.substr(point);
  bool neg = v.sign() < 0;
  std::string before = neg ? (pic.negative == '(' ? "(" : pic.negative == 'T' ? "" : "-") : "";
  std::string after = neg ? (pic.negative == '(' ? ")" : pic.negative == 'T' ? "-" : "") : "";
  // The prefix follows the sign marker, giving "-$12.50" or "($12.50)".
  before += pic.prefix;
  if (pic.zero) {
    // Leading zeros fill the width; no group separators.
    long room = long(pic.width) - long(charLength(before) + frac.size() + charLength(pic.suffix) + after.size());
    if (long(whole.size()) < room) whole.insert(0, size_t(room - long(whole.size())), '0');
  } else if (pic.group) {
    // Commas go in from the right every three digits: "1234567" becomes "1234,567" and then
    // "1,234,567".
    for (long i = long(whole.size()) - 3; i > 0; i -= 3) whole.insert(size_t(i), ",");
  }
  return fit(before + whole + frac + pic.suffix + after, pic.width);
}

// Removes the first occurrence of t from s.
void removeText(std::string& s, const std::string& t) {
  if (t.empty()) return;
  size_t p = s.find(t);
  if (p != std::string::npos) s.erase(p, t.size());
}

// Prefix and suffix are each removed once, and every space is removed; text left empty reads as
// zero.
std::optional<Decimal> readNumberParts(std::string_view text, const Pic& pic) {
  std::string s(text);
  removeText(s, pic.prefix);
  removeText(s, pic.suffix);
  std::erase(s, ' ');
  if (s.empty()) return Decimal();
  bool neg = false;
  // One negative marker is taken, checking parentheses, then a trailing '-', then a leading '-';
  // any sign still in front rejects the text, so "--5" fails.
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    neg = true;
    s = s.substr(1, s.size() - 2);
  } else if (s.back() == '-') {
    neg = true;
    s.pop_back();
  } else if (s.front() == '-') {
    neg = true;
    s.erase(0, 1);
  }
  if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
  auto v = Decimal::parse(s);
  if (!v) return std::nullopt;
  Decimal r = v->round(pic.places);
  return neg ? -r : r;
}

// ---- patterns ----------------------------------------------------------

bool isDigitPlace(char c) { return c == '#' || c == '<'; }

std::string formatPattern(int64_t value, const Pic& pic) {
  // The magnitude of a negative value is built in unsigned arithmetic, so INT64_MIN yields its
  // digits without overflow.
  std::string digits = std::to_string(value < 0 ? -(value + 1) + uint64_t(1) : uint64_t(value));
  size_t places = 0;
  for (char c : pic.pattern) places += isDigitPlace(c);
  // Only the last digits that fit the digit places are kept, padded on the left with zeros: 12345
  // under "###-###" gives "012-345".
  if (digits.size() > places) digits = digits.substr(digits.size() - places);
  digits.insert(0, places - digits.size(), '0');
  std::string out;
  size_t next = 0;
  bool significant = false;
  for (char c : pic.pattern) {
    if (!isDigitPlace(c)) {
      out += c;
      continue;
    }
    char d = digits[next++];
    significant = significant || d != '0' || c == '#';
    // A '<' shows blank until a nonzero digit or a '#' has been seen: 45 under "<<<-###" gives "
    // -045".
    out += c == '<' && !significant ? ' ' : d;
  }
  // The minus sign goes in front of the pattern, not into a digit place.
  return value < 0 ? "-" + out : out;
}

std::optional<int64_t> readPatternParts(std::string_view text, const Pic& pic) {
  std::string digits;
  // Text exactly as long as the pattern is read by position: spaces at digit places are skipped,
  // anything else there that is not a digit rejects it, and characters at other places are
  // ignored; otherwise every digit in the text is collected.
  if (text.size() == pic.pattern.size()) {
    for (size_t i = 0; i < text.size(); ++i) {
      if (!isDigitPlace(pic.pattern[i])) continue;
      if (isDigit(text[i])) digits += text[i];
      else if (text[i] != ' ') return std::nullopt;
    }
  } else {
    for (char c : text) {
      if (isDigit(c)) digits += c;
    }
  }
  // More than 18 digits is rejected so the value fits stoll; no digits gives 0.
  if (digits.size() > 18) return std::nullopt;
  return digits.empty() ? 0 : std::stoll(digits);
}

// ---- text --------------------------------------------------------------

std::string formatText(std::string_view s, const Pic& pic) {
  // The text is cut to the width and then padded on the right with spaces.
  std::string t = cut(s, pic.width);
  return t + std::string(pic.width - charLength(t), ' ');
}

int64_t wholeOf(std::string_view s) { return Decimal::fromText(s).toInt64(); }

// Values outside 0..kLastDay become 0, which formatDate shows blank.
int32_t clampDay(int64_t v) { return v < 0 || v > kLastDay ? 0 : int32_t(v); }

}  // namespace

PictureKind pictureKind(std::string_view picture) { return parsePicture(picture).kind; }

// The date and time tables are indexed by code - 1, which parsePicture keeps within 1..18 and
// 1..8.
size_t pictureWidth(std::string_view picture) {
  Pic pic = parsePicture(picture);
  switch (pic.kind) {
    case PictureKind::Text:
    case PictureKind::Number: return pic.width;
    case PictureKind::Date: {
      static const size_t widths[] = {8, 10, 12, 18, 8, 10, 9, 11, 8, 10, 6, 8, 5, 7, 5, 7, 10, 17};
      return widths[pic.code - 1];
    }
    case PictureKind::Time: {
      static const size_t widths[] = {5, 4, 7, 8, 6, 10, 5, 8};
      return widths[pic.code - 1];
    }
    case PictureKind::Pattern: return charLength(pic.pattern);
    default: return 0;
  }
}

std::string format(const Decimal& value, std::string_view picture) {
  Pic pic = parsePicture(picture);
  switch (pic.kind) {
    case PictureKind::Number: return formatNumber(value, pic);
    case PictureKind::Text: return formatText(value.toString(), pic);
    case PictureKind::None: return value.toString();
    // Date, time and pattern pictures format the value through toInt64 and the integer overload.
    default: return format(value.toInt64(), picture);
  }
}

std::string format(int64_t value, std::string_view picture) {
  Pic pic = parsePicture(picture);
  switch (pic.kind) {
    case PictureKind::Date: return formatDate(clampDay(value), pic);
    // Values that do not fit int32_t become 0, which shows blank.
    case PictureKind::Time: return formatTime(value < 0 || value > INT32_MAX ? 0 : int32_t(value), pic);
    case PictureKind::Pattern: return formatPattern(value, pic);
    case PictureKind::Number: return formatNumber(Decimal(value), pic);
    case PictureKind::Text: return formatText(std::to_string(value), pic);
    default: return std::to_string(value);
  }
}

std::string format(std::string_view value, std::string_view picture) {
  Pic pic = parsePicture(picture);
  switch (pic.kind) {
    case PictureKind::Text: return formatText(value, pic);
    case PictureKind::None: return std::string(value);
    case PictureKind::Number: return formatNumber(Decimal::fromText(value), pic);
    // Date, time and pattern pictures read the text through Decimal::fromText as a whole number.
    default: return format(wholeOf(value), picture);
  }
}

std::optional<int32_t> readDate(std::string_view text, std::string_view picture) {
  Pic pic = parsePicture(picture);
  // A non-date picture reads text as dd/mm/yyyy.
  if (pic.kind != PictureKind::Date) pic = parsePicture("@d6");
  return readDateParts(text, pic);
}

std::optional<int32_t> readTime(std::string_view text, std::string_view picture) {
  Pic pic = parsePicture(picture);
  if (pic.kind != PictureKind::Time) pic = parsePicture("@t4");
  return readTimeParts(text, pic);
}

std::optional<Decimal> readNumber(std::string_view text, std::string_view picture) {
  Pic pic = parsePicture(picture);
  if (pic.kind != PictureKind::Number) pic = Pic();
  // Without a number picture, rounding keeps kMaxDigits places, and no prefix or suffix is
  // removed.
  if (pic.kind == PictureKind::None) pic.places = Decimal::kMaxDigits;
  return readNumberParts(text, pic);
}

std::optional<int64_t> readPattern(std::string_view text, std::string_view picture) {
  return readPatternParts(text, parsePicture(picture));
}

// Text that fails to read gives "0" for dates, times, numbers and patterns.
std::string deformat(std::string_view text, std::string_view picture) {
  Pic pic = parsePicture(picture);
  switch (pic.kind) {
    case PictureKind::Date: return std::to_string(readDateParts(text, pic).value_or(0));
    case PictureKind::Time: return std::to_string(readTimeParts(text, pic).value_or(0));
    case PictureKind::Number: return readNumberParts(text, pic).value_or(Decimal()).toString();
    case PictureKind::Pattern: return std::to_string(readPatternParts(text, pic).value_or(0));
    case PictureKind::Text: return cut(text, pic.width);
    default: return std::string(text);
  }
}

std::string entryProblem(std::string_view text, std::string_view picture) {
  if (picture.size() < 2 || picture[0] != '@') return {};
  const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(picture[1])));
  // The example in the message is a fixed sample date or time formatted through the same picture,
  // so it matches what the user is expected to type.
  if (kind == 'd' && !readDate(text, picture))
    return "\"" + std::string(text) + "\" is not a valid date.||Please type the date as in " +
           format(int64_t(makeDate(31, 12, 2024)), picture) + ".";
  if (kind == 't' && !readTime(text, picture))
    return "\"" + std::string(text) + "\" is not a valid time.||Please type the time as in " +
           format(int64_t(makeTime(14, 30, 0)), picture) + ".";
  return {};
}

}  // namespace rt
