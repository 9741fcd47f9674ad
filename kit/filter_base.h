#pragma once
// CFilterBase: the query builder's rows (column, operator, value, connector),
// the columns that may be queried, the operator tables, and the filter text
// made from the rows: in the runtime's expression syntax (for a view's filter)
// or in SQL (USESQL 1).
//
// A user's value always stays a value: text is written in apostrophes with
// its own apostrophes doubled (the one quoting rule of SQL text literals,
// also the expression syntax's), a number column's value that is not a number
// is written as text, and a placeholder's replacement is never searched again
// for placeholders. The SQL output therefore carries escaped literals, which
// is what a WHERE text handed to an outside SQL server needs.
#include <cstdint>
#include <string>
#include <vector>

namespace tq {

// Column types (the runtime's type codes); any other code is a number.
enum : std::int32_t { QB_DATE = 4, QB_TIME = 5, QB_TEXT = 18 };

struct FILTERQ_RECORD {
  std::string COLUMN, OPERATOR, VALUE, CONNECTION;
  bool operator==(const FILTERQ_RECORD&) const = default;
};

struct COLFILTERQ_RECORD {
  std::string COLNAME;      // shown to the user
  std::string COLNAME_SQL;  // the column's expression: field label or SQL column name
  std::int32_t COLDATATYPE = 0;
  std::string COLPICTURE;
  bool CASESENSITIVE = false;
};

struct COLOPEQ_RECORD {
  std::string OPERATORUSER, OPERATOR;
};

struct COLOPEEXQ_RECORD {
  std::int32_t COLDATATYPE = 0;
  std::string OPERATORUSER, OPERATOR;
};

// One entry of an operator table: type 0 for the standard tables.
struct TDEFAULTOPE_ENTRY {
  std::int32_t type;
  const char* name;
  const char* templ;
};
using TDEFAULTOPE = std::vector<TDEFAULTOPE_ENTRY>;

extern const TDEFAULTOPE DEFAULTOPE_FILTER, DEFAULTOPE_SQL, DEFAULTOPEEX_FILTER, DEFAULTOPEEX_SQL;

// The connectors offered, in order.
extern const std::vector<std::string> CONNECTORS;

// A text literal: apostrophes around, its own apostrophes doubled.
std::string quoteLiteral(const std::string& text);

class CFilterBase {
 public:
  CFilterBase() = default;
  virtual ~CFilterBase() = default;

  // Builds SQLFILTERSTR from the rows; true when the rows form a terminated
  // query whose parentheses balance and whose text fits 1024 characters
  // (otherwise SQLFILTERSTR is empty).
  virtual bool GENERATEFILTER();
  // The value list of a multi-value operator.
  virtual std::string GENERATESET(const std::string& values, std::int32_t type, const std::string& picture = "@d10");
  // The condition of one row over one column; `templ` is the standard
  // operator's template (a typed one for the column's type wins).
  virtual std::string PARSEANDREPLACE(const FILTERQ_RECORD& row, const COLFILTERQ_RECORD& col, const std::string& templ);
  virtual void RESET();
  virtual void SAVE(const std::string&) {}
  virtual void SAVEAS(const std::string&) {}
  virtual void SETCASESENSITIVE(bool on);
  virtual bool LOAD() { return false; }

  // Adds a column that may be queried.
  void ADDCOL(const std::string& name, const std::string& expression, std::int32_t type, const std::string& picture,
              bool caseSensitive);
  // Fill the operator queues from a table (kept in name order).
  void FILLCOLOPE(const TDEFAULTOPE& table);
  void FILLCOLOPEEX(const TDEFAULTOPE& table);

  std::vector<FILTERQ_RECORD> FILTERQ;
  std::vector<COLFILTERQ_RECORD> COLFILTERQ;
  std::vector<COLOPEQ_RECORD> COLOPEQ;
  std::vector<COLOPEEXQ_RECORD> COLOPEEXQ;
  std::string USERID, APPID, PROCID, QUERYNAME;
  bool SAVED = false, ISNEW = true, USESQL = false, COPYTOCB = false;
  std::string SQLFILTERSTR;
  std::string DEFAULTOPEONDROP;  // the operator whose template is "[COL] = [VAL]"

 protected:
  const COLFILTERQ_RECORD* column(const std::string& name) const;
  const COLOPEQ_RECORD* op(const std::string& name) const;
  // The picture the column's values are read with.
  static std::string readPicture(const COLFILTERQ_RECORD& col);
  std::string valueOf(const std::string& part, const COLFILTERQ_RECORD& col, bool insideQuotes, bool keepQuotes) const;
};

}  // namespace tq
