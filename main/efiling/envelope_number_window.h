#pragma once
// The envelope number window "Update Records...": shows and corrects the last
// envelope number of the practice settings record (common to all presenters).
namespace tq {

void EnvelopeNumberForm();

}  // namespace tq
