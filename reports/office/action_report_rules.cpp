/*
 * Turns the action filter globals and a sort number into the texts and columns of the action
 * report. currentActionFilter takes a snapshot of the globals. actionSortDescription and
 * actionColumnHeading name the sort and the columns, taking the user-date names from labels.
 * shownActionColumns matches the two by text to decide which columns appear.
 */
#include "reports/office/action_report_rules.h"

#include "dictionary/globals/glo.h"
#include "runtime/core/text_value.h"

namespace tq::office {

ActionFilter currentActionFilter() {
  ActionFilter f;
  f.andOr = GLO::ACTIONFILTER_ANDOR.clip();
  f.lastAcs = GLO::ACTIONFILTER_LASTACS != 0;
  f.nextAcs = GLO::ACTIONFILTER_NEXTACS != 0;
  f.lastAr = GLO::ACTIONFILTER_LASTAR != 0;
  f.nextAr = GLO::ACTIONFILTER_NEXTAR != 0;
  f.yearEnd = GLO::ACTIONFILTER_YEAREND != 0;
  const uint8_t* user[] = {&GLO::ACTIONFILTER_USERDATE1, &GLO::ACTIONFILTER_USERDATE2, &GLO::ACTIONFILTER_USERDATE3,
                           &GLO::ACTIONFILTER_USERDATE4, &GLO::ACTIONFILTER_USERDATE5, &GLO::ACTIONFILTER_USERDATE6,
                           &GLO::ACTIONFILTER_USERDATE7, &GLO::ACTIONFILTER_USERDATE8, &GLO::ACTIONFILTER_USERDATE9,
                           &GLO::ACTIONFILTER_USERDATE10};
  // Any non-zero flag counts as selected.
  for (int i = 0; i < 10; ++i) f.userDate[i] = *user[i] != 0;
  return f;
}

std::string actionSortDescription(int n, const std::array<std::string, 10>& labels) {
  switch (n) {
    case 1: return "By Last A/cs To";
    case 2: return "By Last A/R To";
    case 3: return "By Next A/cs Due";
    case 4: return "By Client Ref.";
    case 5: return "By Manager";
    case 6: return "By Reg No.";
    case 7: return "By To Do Flag";
    case 18: return "By Group Name";
    case 19: return "By Next A/R Due";
    case 20: return "By Company Name";
    default:
      // Sort numbers 8 to 17 take the user labels in order; for example, 9 gives "By " plus
      // labels[1]. Unknown numbers give an empty text, which matches no column.
      if (n >= 8 && n <= 17) return "By " + rt::clip(labels[n - 8]);
      return {};
  }
}

std::string actionColumnHeading(int column, const std::array<std::string, 10>& labels) {
  static const char* fixed[] = {"Last A/cs To", "Next A/cs Due", "Last A/R To", "Next A/R Due",
                                "Year End",     "Manager",       "Group Name"};
  // Columns 0 to 6 have fixed names, and later columns use labels[column - 7], so column must stay
  // below 17.
  if (column < 7) return fixed[column];
  return rt::clip(labels[column - 7]);
}

std::vector<int> shownActionColumns(const ActionFilter& f, bool showEverything, const std::string& sortDescription,
                                    const std::array<std::string, 10>& labels) {
  std::vector<int> shown;
  for (int c = 0; c < kActionColumns; ++c) {
    bool own = false;
    switch (c) {
      // Any accounts flag or the year-end flag shows all three accounts columns 0, 1 and 4, and
      // either A/R flag shows both A/R columns. Manager and Group Name appear only with
      // showEverything or as the sort column.
      case 0: own = f.lastAcs || f.nextAcs || f.yearEnd; break;
      case 1: own = f.nextAcs || f.lastAcs || f.yearEnd; break;
      case 2: own = f.lastAr || f.nextAr; break;
      case 3: own = f.nextAr || f.lastAr; break;
      case 4: own = f.yearEnd || f.lastAcs || f.nextAcs; break;
      case 5:
      case 6: break;
      default: own = f.userDate[c - 7]; break;
    }
    // Year End is never a sort column.
    bool bySort = c != 4 && rt::clip(sortDescription) == "By " + actionColumnHeading(c, labels);
    if (showEverything || own || bySort) shown.push_back(c);
  }
  return shown;
}

}  // namespace tq::office
