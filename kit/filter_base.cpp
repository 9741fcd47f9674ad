/*
 * Turns the rows of a filter builder into one filter text. Columns (COLFILTERQ) and operators
 * (COLOPEQ, with type-specific templates in COLOPEEXQ) are registered first. GENERATEFILTER then
 * walks FILTERQ, lets PARSEANDREPLACE fill each operator template's placeholders from the row's
 * value and column, and joins the pieces with the rows' connections. SQLFILTERSTR is set only when
 * the parentheses balance and the text fits the length limit.
 */
#include "kit/filter_base.h"

#include <algorithm>

#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

// The longest filter text kept, and the most characters of a value list GENERATESET reads.
constexpr std::size_t kFilterMax = 1024;

// Dates and times are written as quoted literals, like text.
bool isTextLike(std::int32_t type) { return type == QB_TEXT || type == QB_DATE || type == QB_TIME; }

std::string noLeading(const std::string& s) {
  std::size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(i);
}

// Splits a between-value at its first comma, else at its first " AND " (any
// case); false when it has neither.
bool splitPair(const std::string& value, std::string& first, std::string& second) {
  // The comma is tried first, so "1,000 AND 2" splits into "1" and "000 AND 2".
  std::size_t comma = value.find(',');
  if (comma != std::string::npos) {
    first = value.substr(0, comma);
    second = value.substr(comma + 1);
    return true;
  }
  std::size_t andAt = rt::upper(value).find(" AND ");
  if (andAt == std::string::npos) return false;
  first = value.substr(0, andAt);
  // Five characters step over " AND "; the search uses an upper-case copy, but the parts keep the
  // value's own case.
  second = value.substr(andAt + 5);
  return true;
}

// Whether the position lies between apostrophes the template itself wrote.
bool insideQuotes(const std::string& templ, std::size_t pos) {
  // An odd count of apostrophes before pos means inside a quoted run; a doubled apostrophe adds
  // two, so it does not change the answer.
  return std::count(templ.begin(), templ.begin() + static_cast<long>(pos), '\'') % 2 == 1;
}

std::string doubled(const std::string& s) {
  std::string out;
  for (char c : s) {
    out += c;
    // Each apostrophe is written twice, e.g. O'Brien becomes O''Brien.
    if (c == '\'') out += '\'';
  }
  return out;
}

}  // namespace

std::string quoteLiteral(const std::string& text) { return "'" + doubled(text) + "'"; }

const COLFILTERQ_RECORD* CFilterBase::column(const std::string& name) const {
  for (auto& c : COLFILTERQ)
    if (rt::clip(c.COLNAME) == rt::clip(name)) return &c;
  return nullptr;
}

const COLOPEQ_RECORD* CFilterBase::op(const std::string& name) const {
  for (auto& o : COLOPEQ)
    if (rt::clip(o.OPERATORUSER) == rt::clip(name)) return &o;
  return nullptr;
}

void CFilterBase::ADDCOL(const std::string& name, const std::string& expression, std::int32_t type,
                         const std::string& picture, bool caseSensitive) {
  // Name and picture are cut to 25 characters.
  COLFILTERQ.push_back({rt::cut(name, 25), expression, type, rt::cut(picture, 25), caseSensitive});
}

void CFilterBase::FILLCOLOPE(const TDEFAULTOPE& table) {
  for (auto& e : table) {
    COLOPEQ_RECORD r{e.name, e.templ};
    // upper_bound keeps the queue sorted by user name and puts an equal name after those already
    // there, so op() finds the earliest one added.
    auto at = std::upper_bound(COLOPEQ.begin(), COLOPEQ.end(), r, [](const auto& a, const auto& b) {
      return a.OPERATORUSER < b.OPERATORUSER;
    });
    COLOPEQ.insert(at, r);
    // The operator whose template is exactly "[COL] = [VAL]" becomes the default; a later one with
    // the same template replaces it.
    if (std::string(e.templ) == "[COL] = [VAL]") DEFAULTOPEONDROP = e.name;
  }
}

void CFilterBase::FILLCOLOPEEX(const TDEFAULTOPE& table) {
  for (auto& e : table) {
    COLOPEEXQ_RECORD r{e.type, e.name, e.templ};
    auto at = std::upper_bound(COLOPEEXQ.begin(), COLOPEEXQ.end(), r, [](const auto& a, const auto& b) {
      return a.OPERATORUSER < b.OPERATORUSER;
    });
    COLOPEEXQ.insert(at, r);
  }
}

void CFilterBase::RESET() {
  FILTERQ.clear();
  SAVED = false;
  ISNEW = true;
}

void CFilterBase::SETCASESENSITIVE(bool on) {
  for (auto& c : COLFILTERQ) c.CASESENSITIVE = on;
}

std::string CFilterBase::readPicture(const COLFILTERQ_RECORD& col) {
  std::string pic = rt::clip(col.COLPICTURE);
  std::size_t at = rt::upper(pic).find("DATETIME");
  // The word DATETIME is cut off along with the two characters before it and everything after it.
  if (at != std::string::npos) pic = pic.substr(0, at >= 2 ? at - 2 : 0);
  return pic;
}

// One part of a value as it goes into the filter text. Inside apostrophes the
// template wrote, the value's own apostrophes are doubled; elsewhere text,
// date and time parts become literals and a number part is written as it is
// only when it is a number.
std::string CFilterBase::valueOf(const std::string& part, const COLFILTERQ_RECORD& col, bool quoted, bool keepQuotes) const {
  std::string v = part;
  // Case-insensitive text is upper-cased, matching the upper() that the [COL] placeholder puts
  // round the column outside SQL.
  if (col.COLDATATYPE == QB_TEXT && !col.CASESENSITIVE) v = rt::upper(v);
  // Inside the template's own apostrophes only doubling is needed; the template supplies the
  // quotes.
  if (quoted) return doubled(v);
  if (isTextLike(col.COLDATATYPE)) {
    // A part the user already put in apostrophes keeps them, and only them.
    if (keepQuotes && v.size() >= 2 && v.front() == '\'' && v.back() == '\'') v = v.substr(1, v.size() - 2);
    return quoteLiteral(v);
  }
  std::string n = noLeading(rt::clip(v));
  // Leading spaces are dropped, and a part that is not numeric is quoted, so it never enters the
  // filter bare.
  return rt::isNumeric(n) ? n : quoteLiteral(n);
}

std::string CFilterBase::GENERATESET(const std::string& values, std::int32_t type, const std::string& picture) {
  std::string seps = "(),' ";
  // With SQL, spaces inside a date or time token stay part of it rather than splitting the list.
  if (USESQL && (type == QB_DATE || type == QB_TIME)) seps = "(),'";
  const COLFILTERQ_RECORD* col = nullptr;
  // The last registered column of the type supplies the picture used to read each token.
  for (auto& c : COLFILTERQ)
    if (c.COLDATATYPE == type) col = &c;
  std::string out, token;
  auto flush = [&] {
    std::string t = rt::cut(noLeading(rt::clip(token)), 25);
    token.clear();
    if (t.empty()) return;
    if (USESQL && type == QB_DATE) {
      // A token that cannot be read as a date or time is written as 0 in the output picture.
      auto d = rt::readDate(t, col ? readPicture(*col) : "@d6");
      t = rt::format(static_cast<int64_t>(d ? *d : 0), picture.empty() ? "@d10" : picture);
    } else if (USESQL && type == QB_TIME) {
      auto tm = rt::readTime(t, col ? readPicture(*col) : "@t4");
      t = rt::format(static_cast<int64_t>(tm ? *tm : 0), "@t04");
    }
    if (isTextLike(type))
      out += quoteLiteral(t) + ",";
    else
      out += (rt::isNumeric(t) ? t : quoteLiteral(t)) + ",";
  };
  // Each separator ends a token, e.g. "1 2x" for a number column gives 1,'2x'.
  for (char c : values.substr(0, std::min<std::size_t>(values.size(), kFilterMax))) {
    if (seps.find(c) != std::string::npos)
      flush();
    else
      token += c;
  }
  flush();
  // Drops the trailing comma.
  if (!out.empty()) out.pop_back();
  return rt::clip(out);
}

std::string CFilterBase::PARSEANDREPLACE(const FILTERQ_RECORD& row, const COLFILTERQ_RECORD& col,
                                         const std::string& standard) {
  std::string templ = standard;
  // A type-specific template for this operator replaces the standard one; the first one found is
  // used.
  for (auto& e : COLOPEEXQ)
    if (e.COLDATATYPE == col.COLDATATYPE && e.OPERATORUSER == rt::clip(row.OPERATOR)) {
      templ = e.OPERATOR;
      break;
    }
  templ = rt::cut(templ, 100);
  const std::string up = rt::upper(templ);
  const std::string value = rt::clip(row.VALUE);
  const bool likeTemplate = up.find(" LIKE ") != std::string::npos || up.find("MATCH(") != std::string::npos;

  // One walk over the template: each placeholder is replaced once, and what
  // replaces it is never searched again.
  std::string out;
  std::string pendingPicture;  // a [PIC ...] token waiting for its placeholder
  bool hasPicture = false;
  std::size_t i = 0;
  while (i < templ.size()) {
    if (templ[i] != '[') {
      out += templ[i++];
      continue;
    }
    std::size_t close = templ.find(']', i);
    if (close == std::string::npos) {
      out += templ.substr(i);
      break;
    }
    std::string name = rt::upper(templ.substr(i + 1, close - i - 1));
    // Decided from the template text before i, not from the output, so values already written
    // cannot change it.
    bool quoted = insideQuotes(templ, i);
    std::size_t next = close + 1;
    auto partOf = [&](int which, std::string& part) {
      if (which == 0) {
        part = value;
        return true;
      }
      std::string a, b;
      // [V1] and [V2] need the value split in two; each part loses its leading spaces.
      if (!splitPair(value, a, b)) return false;
      part = noLeading(rt::clip(which == 1 ? a : b));
      return true;
    };
    auto pictured = [&](const std::string& part) {
      std::string pic = readPicture(col);
      int64_t stored = 0;
      if (col.COLDATATYPE == QB_DATE) {
        auto d = rt::readDate(part, pic);
        stored = d ? *d : 0;
      } else if (col.COLDATATYPE == QB_TIME) {
        auto t = rt::readTime(part, pic);
        stored = t ? *t : 0;
      } else {
        // A value of any other type is taken out of the column's picture and written in the
        // pending one.
        return doubled(rt::format(std::string_view(rt::deformat(part, pic)), pendingPicture));
      }
      return doubled(rt::format(stored, pendingPicture));
    };
    // A [PIC ...] or [PIC,...] token writes nothing itself; its picture applies only to the next
    // value placeholder.
    if (name.rfind("PIC", 0) == 0 && name.size() > 3 && (name[3] == ',' || name[3] == ' ')) {
      std::string pic = templ.substr(i + 4, close - i - 4);
      while (!pic.empty() && (pic.front() == ',' || pic.front() == ' ')) pic.erase(0, 1);
      pendingPicture = rt::clip(pic);
      hasPicture = true;
      i = next;
      continue;
    }
    int which = name == "VAL" ? 0 : name == "V1" ? 1 : name == "V2" ? 2 : -1;
    if (which >= 0) {
      std::string part;
      if (!partOf(which, part)) return {};  // a between-value without its two parts
      if (hasPicture) {
        out += pictured(part);
        hasPicture = false;
      } else if (which == 0 && col.COLDATATYPE == QB_TEXT && likeTemplate) {
        // For LIKE and MATCH templates a whole text value only has its apostrophes doubled,
        // leaving the quoting to the template.
        out += valueOf(part, col, true, false);
      } else {
        // Only [V1] and [V2] parts have the user's own enclosing apostrophes stripped before they
        // are quoted again.
        out += valueOf(part, col, quoted, which != 0);
      }
    } else if (name == "COL") {
      std::string expr = rt::clip(col.COLNAME_SQL);
      // Outside SQL a case-insensitive text column is written as upper(expr) followed by a space.
      out += !USESQL && col.COLDATATYPE == QB_TEXT && !col.CASESENSITIVE ? "upper(" + expr + ") " : expr;
    } else if (name == "MV" || name.rfind("MV,", 0) == 0) {
      // [MV] formats dates with a fixed default picture; [MV,pic] takes the picture written after
      // the comma.
      std::string pic = name == "MV" ? std::string("@d10") : noLeading(templ.substr(i + 4, close - i - 4));
      std::string set = GENERATESET(value, col.COLDATATYPE, pic);
      // The set is upper-cased unless the column is case-sensitive, whatever its type.
      out += col.CASESENSITIVE ? set : rt::upper(set);
    } else if (name == "APP_PIC") {
      out += rt::clip(col.COLPICTURE);
    } else {
      // Bracketed text that is not a known name is copied as it is, brackets included.
      out += templ.substr(i, next - i);  // not a placeholder
    }
    i = next;
  }
  return rt::clip(out);
}

bool CFilterBase::GENERATEFILTER() {
  SQLFILTERSTR.clear();
  if (FILTERQ.empty()) return false;
  // The last row must close the filter with a DONE connection, else no filter is made.
  if (rt::upper(FILTERQ.back().CONNECTION).find("DONE") == std::string::npos) return false;
  std::string f = "(";
  int depth = 0;
  for (auto& row : FILTERQ) {
    const COLOPEQ_RECORD* o = op(row.OPERATOR);
    const COLFILTERQ_RECORD* c = column(row.COLUMN);
    // A row whose operator or column is not registered adds no condition, but its connection is
    // still added.
    if (o && c) f += " " + PARSEANDREPLACE(row, *c, o->OPERATOR);
    std::string con = rt::clip(row.CONNECTION);
    std::size_t dots = con.find("...");
    if (con == "AND" || con == "OR") {
      f += " " + con;
    } else if (con == "AND (..." || con == "OR (...") {
      // "AND (..." gives " AND (" and opens one more level.
      f += " " + con.substr(0, dots);
      ++depth;
    } else if (con == "...) AND" || con == "...) OR") {
      // "...) OR" gives " ) OR" and closes one level.
      f += " " + con.substr(dots + 3);
      --depth;
    } else if (con == "...) DONE") {
      f += " )";
      --depth;
    }
    if (depth < 0) return false;  // a closing parenthesis without its opening one
  }
  f += ")";
  // Unbalanced parentheses or a text too long to keep whole would give a
  // filter that means something else: refused.
  if (depth != 0 || f.size() > kFilterMax) return false;
  SQLFILTERSTR = f;
  return true;
}

}  // namespace tq
