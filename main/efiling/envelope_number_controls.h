#pragma once
// The envelope number window "Update Records...": its controls and the
// declaration (the number is bound to the practice settings record).
namespace rt::ui {
class Window;
}

namespace tq {

enum UpdateEnvelopeNumber_CONTROL {
  ENVNO_SHEET = 1, ENVNO_TAB, ENVNO_PROMPT, ENVNO_NUMBER, ENVNO_NOTE1, ENVNO_NOTE2, ENVNO_SAVE, ENVNO_CANCEL
};

void declareEnvelopeNumberWindow(rt::ui::Window& w);

}  // namespace tq
