#pragma once
// The rules of the action report apart from the report: the sort description
// of each sort number, the columns that the action filter and the sort choose,
// and how the chosen columns fill the 17 slots.
#include <array>
#include <string>
#include <vector>

namespace tq::office {

// The action filter's mode and criterion switches (GLO:ACTIONFILTER_*).
struct ActionFilter {
  std::string andOr = "ALL";
  bool lastAcs = false, nextAcs = false, lastAr = false, nextAr = false, yearEnd = false;
  std::array<bool, 10> userDate{};
};
ActionFilter currentActionFilter();

// "By Last A/cs To" ... "By Company Name"; 8 to 17 "By " and the user date's label.
std::string actionSortDescription(int sortNumber, const std::array<std::string, 10>& userDateLabels);

// Candidate columns in their fixed order: 0 "Last A/cs To", 1 "Next A/cs Due",
// 2 "Last A/R To", 3 "Next A/R Due", 4 "Year End", 5 "Manager", 6 "Group
// Name", 7 to 16 the user dates 1 to 10 (headed by their labels).
constexpr int kActionColumns = 17;
std::string actionColumnHeading(int column, const std::array<std::string, 10>& userDateLabels);

// The columns shown, packed left in slot order: every column with
// `showEverything`, else those whose criterion is on or whose heading the
// sort description names ("By " and the heading).
std::vector<int> shownActionColumns(const ActionFilter& f, bool showEverything, const std::string& sortDescription,
                                    const std::array<std::string, 10>& userDateLabels);

// Where the comments go: with four or more columns on a line of their own,
// else inline to the right of the row.
inline bool commentsOnOwnLine(size_t shownColumns) { return shownColumns >= 4; }
// More than seven columns take the two-line detail.
inline bool twoLineDetail(size_t shownColumns) { return shownColumns > 7; }

}  // namespace tq::office
