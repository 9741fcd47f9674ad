#pragma once
// CFilterList: the query builder on a list box of a window. Each row of the
// list is one condition (column, operator, value) and a connector; rows are
// added with the Insert key or a double-click on an empty list, edited in
// place with a double-click (the column, operator and connector from drop
// lists, the value in an entry; Enter keeps the row, Esc drops the edit),
// deleted with the Delete key, or dropped onto the list as "column;value".
// Named queries are kept in an INI file and chosen in the windows
// "Query Name" and "Query List".
//
// Call INIT before the window opens: it declares the list's rows and the
// four edit controls (ids editBase + 1 to 4) on the window.
#include <string>
#include <utility>
#include <vector>

#include "kit/filter_base.h"
#include "kit/filter_edit_classes.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

// What a host window asks of a query builder.
class IFILTER {
 public:
  virtual ~IFILTER() = default;
  virtual void SAVE(const std::string& ignored) = 0;
  virtual void SAVEAS(const std::string& ignored) = 0;
  virtual void LOAD(const std::string& ignored) = 0;
  // The filter text of the rows; empty when they do not form a query.
  virtual std::string GETFILTER() = 0;
  virtual void ADDCOL(const std::string& name, const std::string& expression, std::int32_t type,
                      const std::string& picture, bool caseSensitive) = 0;
};

class CFilterList : public CFilterBase, public IFILTER, public rt::ui::WindowHelper {
 public:
  CFilterList();
  ~CFilterList() override;

  // IFILTER (the texts are ignored).
  std::string GETFILTER() override;
  void ADDCOL(const std::string& name, const std::string& expression, std::int32_t type, const std::string& picture,
              bool caseSensitive) override;
  void SAVE(const std::string&) override { SAVE(); }
  void SAVEAS(const std::string&) override { SAVEAS(); }
  void LOAD(const std::string&) override { LOAD(); }

  // Named queries go to this INI file (a name without a folder lives in the settings folder).
  void INITINI(const std::string& fileName, int kind = 0);
  void INIT(int listControl, rt::ui::Window& window, int editBase = 0);
  // Lets the list take its keys, double-clicks and accepted events.
  void REGISTEREVENTS();
  void FILLCONNECTOPE();

  void SAVE();
  void SAVEAS();
  bool LOAD() override;
  void ASKQUERYNAME();
  void RESET() override;

  // Row operations (each clears SAVED).
  void ONDROP(const std::string& text);
  void INSERTROW();
  void EDITROW(int row);  // 1-based
  void DELETEROW(int row);
  bool EDITING() const { return editRow_ > 0; }

  // The registered query names with their entry numbers, in entry order.
  std::vector<std::pair<int, std::string>> QUERYNAMES() const;

  std::string COLEDITVAR, COLOPEVAR, COLVALUEVAR, CONEDITVAR;
  std::string APPNAME, PROCNAME, CURRENTQUERY;
  std::string ASCINDICATOR, DESCINDICATOR;
  std::string INIFILE;
  bool DISPOSEINI = false;
  int LISTCTRL = 0;
  int CONNECTOPE = 0, COLUMNOPE = 0, VALUEENTRY = 0;
  std::vector<std::string> COLQ, CONNECTOPEQ;
  TColEditClass COLEDITCLASS;
  TColOpeClass COLOPECLASS;
  TConnEditClass CONEDITCLASS;
  int COLVALUECLASS = 0;  // the value entry's control
  rt::ui::Window* W = nullptr;

 private:
  bool takeEvent(const rt::Event& e) override;
  void windowGone() override { W = nullptr; }
  void showRows();
  void beginEdit(int row, bool inserting);
  void endEdit(bool keep);
  void terminateLast();
  void loadQuery(const std::string& name);
  void deleteQuery(int entry, const std::string& name);
  std::string listSection() const;
  std::string querySection(const std::string& name) const;

  rt::ui::ListRows rows_;
  int editBase_ = 0;
  int editRow_ = 0;
  bool inserting_ = false;
};

// A row as one INI entry: the four fields, clipped, separated by commas; a
// field holding a comma or a bracket is written in square brackets with its
// own closing brackets doubled.
std::string queryRowText(const FILTERQ_RECORD& row);
FILTERQ_RECORD queryRowOf(const std::string& text);

}  // namespace tq
