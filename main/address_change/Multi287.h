#pragma once
// Multi287: "Multi-company address change forms". Chooses a presenter and
// the two options (process-wide, read by the started forms) and starts the
// printed change-of-address forms in multiple-forms mode, each on its own thread.
namespace tq {

void Multi287();

}  // namespace tq
