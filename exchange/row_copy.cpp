// Field-by-field building of exchange records.
#include "exchange/row_copy.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "exchange/field_values.h"
#include "exchange/value_forms.h"
#include "runtime/core/decimal.h"
#include "runtime/storage/table.h"

namespace tq::exchange {

namespace {

// Throws std::logic_error, so a rule that does not fit the two tables' fields stops the copy with
// "label:field: reason".
[[noreturn]] void fault(const rt::Table& target, const rt::FieldDecl& f, const char* why) {
  throw std::logic_error(target.label() + ":" + f.name + ": " + why);
}

void setCopiedCut(const rt::FieldDecl& f, char* p, std::string_view v) {
  // Text longer than the field's declared length is cut to it. For example, length 10 and a
  // 14-character value keep the first 10. A length of 0 or less cuts nothing.
  if (f.length > 0 && v.size() > size_t(f.length)) v = v.substr(0, size_t(f.length));
  f.access.setText(p, v);
}

}  // namespace

namespace {

void copyColumns(const rt::Table& source, rt::Table& target, std::initializer_list<Column> rules, bool onlyRules) {
  const rt::TableDecl& sd = source.decl();
  const rt::TableDecl& td = target.decl();
  const char* src = static_cast<const char*>(source.recordBuffer());
  char* dst = static_cast<char*>(target.recordBuffer());
  // Walks the target's fields in declaration order. Each field's rule defaults to the same-named
  // source field with the default form, and when several rules name one column, the last one wins.
  for (const auto& tf : td.fields) {
    Column rule{tf.name.c_str()};
    bool named = false;
    for (const auto& r : rules)
      if (tf.name == r.column) rule = r, named = true;
    if (onlyRules && !named) continue;
    // A Blank form leaves the target field untouched, which buildRow has cleared beforehand.
    if (rule.form == Form::Blank) continue;
    int si = sd.fieldIndex(rule.source ? rule.source : tf.name);
    // When a field is missing from the source, a same-named source is skipped quietly, but an
    // explicit source names a mistake and faults.
    if (si < 0) {
      if (rule.source) fault(target, tf, "names a source field that does not exist");
      continue;
    }
    const rt::FieldDecl& sf = sd.fields[size_t(si)];
    const char* sp = src + sf.offset;
    char* tp = dst + tf.offset;
    if (rule.form == Form::DecimalText) {
      if (sf.kind != rt::FieldKind::Decimal || !isText(tf.kind)) fault(target, tf, "decimal as text needs a decimal and a text column");
      rt::Decimal d;
      sf.access.getDecimal(sp, d);
      // Written as text with the source field's own places, then cut to the target's length.
      setCopiedCut(tf, tp, d.toString(sf.places));
      continue;
    }
    switch (rule.form) {
      case Form::Dmy:
      case Form::DmyOrBlank:
      case Form::Time:
      case Form::NumberText: {
        if (!isWhole(sf.kind) || !isText(tf.kind)) fault(target, tf, "a text form needs a whole number and a text column");
        // Read as 64 bits but cast to 32 bits for the date and time forms; only NumberText keeps
        // the full value.
        int64_t n = wholeAt(sf, sp);
        std::string v = rule.form == Form::Dmy          ? dmyText(int32_t(n))
                        : rule.form == Form::DmyOrBlank ? dmyTextOrBlank(int32_t(n))
                        : rule.form == Form::Time       ? timeText(int32_t(n))
                                                        : std::to_string(n);
        setCopiedCut(tf, tp, v);
        break;
      }
      // Without a form, only text to text, whole to whole, decimal to whole (through toInt64) and
      // decimal to decimal are copied. Whole to text, for example, needs NumberText.
      default:
        if (isText(tf.kind) && isText(sf.kind)) {
          setCopiedCut(tf, tp, sf.access.getText(sp));
        } else if (isWhole(tf.kind) && isWhole(sf.kind)) {
          setWhole(tf, tp, wholeAt(sf, sp));
        } else if (isWhole(tf.kind) && sf.kind == rt::FieldKind::Decimal) {
          rt::Decimal d;
          sf.access.getDecimal(sp, d);
          setWhole(tf, tp, d.toInt64());
        } else if (tf.kind == rt::FieldKind::Decimal && sf.kind == rt::FieldKind::Decimal) {
          rt::Decimal d;
          sf.access.getDecimal(sp, d);
          tf.access.setDecimal(tp, d);
        } else {
          fault(target, tf, "kinds differ and no form is given");
        }
    }
  }
}

}  // namespace

void buildRow(const rt::Table& source, rt::Table& target, std::initializer_list<Column> rules) {
  // Clears the whole record first when the declaration supplies clearRecord, so fields the rules
  // blank or skip start cleared.
  if (target.decl().clearRecord) target.decl().clearRecord(target.recordBuffer());
  copyColumns(source, target, rules, false);
}

void fillColumns(const rt::Table& source, rt::Table& target, std::initializer_list<Column> rules) {
  // Changes only the named columns and keeps the rest of the target record as it is.
  copyColumns(source, target, rules, true);
}

}  // namespace tq::exchange
