#pragma once
// The keys a register list of the company form alerts: Insert ("New"),
// Delete ("Delete"), Ctrl+Enter ("Open"), the right click and the menu key
// (the pop-up menu "New|Open|Delete"), and for the lists with a locator
// Backspace and every key that types a character.
namespace rt::ui {
class Control;
}

namespace tq::coform {

// Declares the list's alert keys on its control (before the window opens).
void alertListKeys(rt::ui::Control& list);

}  // namespace tq::coform
