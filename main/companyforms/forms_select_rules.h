#pragma once
// The rules of "Select Form" that need no window: the forms offered by
// series and kind, the prerequisites of e-filing, the state of the buttons,
// what each row starts and which reminder families its use settles.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tq::companyforms {

struct SelectRow {
  std::string label;        // "Form AD01"; empty for a separator
  std::string description;
  bool print = false, efile = false;
  std::string filter;       // the form number a caller may ask for; empty: full list only
};

// The 2009 series from 1 October 2009, or in Test mode (GLO:XML_MODE 2).
bool series2009(int32_t today, int xmlMode);

// The rows shown: with a form asked for, the matching rows of both series for
// the company's kind; without, the "Test" row and the rows of the series.
std::vector<SelectRow> selectRows(std::string_view asked, bool llp, bool secondSeries);

// A form number beginning with "LL" is an LLP's; any other a company's.
bool formSuits(std::string_view asked, bool llp);
// The warning for a form that does not suit the company.
std::string notValidText(std::string_view asked, std::string_view typeCompany);

// The problems that keep the company from e-filing, over the thread's
// COMPANY and PRESENTERS buffers (lines ended by CR LF).
std::string prerequisiteProblems();

struct SelectButtons {
  bool efileShown = true, efileEnabled = false, infoShown = false, produceEnabled = false;
};
SelectButtons selectButtons(bool problems, const SelectRow* row, bool efileRight, bool printRight,
                            bool formRunning);

// What a row starts.
enum class Start { Nothing, NewThread, ThisThread };
struct RowAction {
  Start start = Start::Nothing;
  std::string procedure;     // the procedure's name
  std::vector<std::string> texts;  // its texts
  bool printingFlag = false;       // PRINTOREMAIL set to 1 first (stock transfer)
  bool takesFlag = true;           // a new thread takes GLO:STATFORMTHREADRUNNING (all but the test page)
};
RowAction efileAction(std::string_view label);
RowAction produceAction(std::string_view label);

// The reminder family a use of a row settles ("" for none).
std::string startedFamily(std::string_view label, bool efiled);
// The families in the order they are offered for removal when the window closes.
const std::vector<std::string>& closingFamilies();

}  // namespace tq::companyforms
