#pragma once
// The in-place edit controls of the query builder's list: a drop list for
// the column (TColEditClass), one for the operator (TColOpeClass) and one for
// the connector (TConnEditClass), over EditDropListClass, a drop-down list
// control bound to a variable and filled from a list of entries. Their alert
// keys are Shift+Tab, Enter and Esc (Tab is not alerted).
#include <string>
#include <vector>

namespace rt::ui {
class Window;
}

namespace tq {

// Key codes the query builder's controls alert.
enum : int { QB_KEY_ENTER = 13, QB_KEY_ESC = 27, QB_KEY_INSERT = 45, QB_KEY_DELETE = 46, QB_KEY_SHIFTTAB = 1033 };

class EditDropListClass {
 public:
  virtual ~EditDropListClass() = default;
  // Declares the control (hidden until an edit shows it) on a window that is
  // not open yet, bound to `var`.
  virtual void CREATECONTROL(rt::ui::Window& window, int feq, std::string& var);
  virtual void INIT(rt::ui::Window& window, int feq, std::string& var) { CREATECONTROL(window, feq, var); }
  virtual void KILL() { W = nullptr; }
  virtual void SETALERTS();
  virtual void SETREADONLY(bool on);
  virtual int GETFEQ() const { return FEQ; }
  // Shows the entries of the control's list again (after they changed).
  virtual void RESETCONTROL();
  virtual void TAKENEWSELECTION() { NEWSELECTED = true; }
  // The entries the list shows.
  virtual std::vector<std::string> entries() const = 0;

  int FEQ = 0;
  std::string* USEVAR = nullptr;
  int LISTBOXFEQ = 0;
  bool READONLY = false;
  int FIELDNO = 0;
  bool REQ = false, LISTISDOWN = false, NEWSELECTED = false, ALERTEDKEYEVENT = false;

 protected:
  rt::ui::Window* W = nullptr;
};

struct COLFILTERQ_RECORD;
struct COLOPEQ_RECORD;

class TColEditClass final : public EditDropListClass {
 public:
  std::vector<std::string> entries() const override;
  const std::vector<std::string>* COLQ = nullptr;
};

class TColOpeClass final : public EditDropListClass {
 public:
  std::vector<std::string> entries() const override;
  const std::vector<COLOPEQ_RECORD>* COLOPEQ = nullptr;
};

class TConnEditClass final : public EditDropListClass {
 public:
  std::vector<std::string> entries() const override;
  const std::vector<std::string>* CONNOPEQ = nullptr;
};

}  // namespace tq
