#pragma once
// MinutesWizardText: the form of the standard paragraphs of the meeting
// wizards, memos of the single MINWIZ record. One instance per process;
// GLOBALRESPONSE is 1 after a save, 2 otherwise.
namespace tq {

void MinutesWizardText();

}  // namespace tq
