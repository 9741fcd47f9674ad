/*
 * Implements the drop-list edit controls: CREATECONTROL records the window, control id and bound
 * variable, declares a hidden drop list filled from entries() and then alerts its keys.
 * SETREADONLY and RESETCONTROL reach the control only while the window is open. Each subclass
 * reads its entries through a pointer to a queue kept elsewhere and yields an empty list while
 * that pointer is null.
 */
#include "kit/filter_edit_classes.h"

#include "kit/filter_base.h"
#include "runtime/ui/window.h"

namespace tq {

void EditDropListClass::CREATECONTROL(rt::ui::Window& window, int feq, std::string& var) {
  W = &window;
  FEQ = feq;
  USEVAR = &var;
  window.add(rt::ui::Kind::DropList, feq).use(var).choices(entries()).flags(rt::ui::CF_HIDDEN);
  SETALERTS();
}

void EditDropListClass::SETALERTS() {
  if (!W) return;
  rt::ui::Control& c = W->control(FEQ);
  for (int key : {QB_KEY_SHIFTTAB, QB_KEY_ENTER, QB_KEY_ESC}) c.alertKey(key);
}

void EditDropListClass::SETREADONLY(bool on) {
  READONLY = on;
  if (W && W->isOpen()) W->readOnly(FEQ, on);
}

void EditDropListClass::RESETCONTROL() {
  if (W && W->isOpen()) W->setChoices(FEQ, entries());
}

std::vector<std::string> TColEditClass::entries() const { return COLQ ? *COLQ : std::vector<std::string>{}; }

// The operator list shows the user-facing names (OPERATORUSER), not the operator texts.
std::vector<std::string> TColOpeClass::entries() const {
  std::vector<std::string> out;
  if (COLOPEQ)
    for (auto& o : *COLOPEQ) out.push_back(o.OPERATORUSER);
  return out;
}

std::vector<std::string> TConnEditClass::entries() const { return CONNOPEQ ? *CONNOPEQ : std::vector<std::string>{}; }

}  // namespace tq
