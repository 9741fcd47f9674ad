#pragma once
// UpdatePreviousName: the window "Previous name" that edits the four
// previous-name fields of the person in the PERSON buffer; "&Cancel" puts
// back the values it opened with. Answers cancelled in every case.
namespace tq {
void UpdatePreviousName();
}  // namespace tq
