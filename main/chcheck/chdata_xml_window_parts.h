#pragma once
// The parts of the detailed check window, one file each: the display of a
// check run and of the lists (chdata_xml_display.cpp) and the events
// (chdata_xml_commands.cpp).
#include <cstdint>

#include "main/chcheck/chdata_xml_state.h"
#include "runtime/core/event.h"

namespace rt::ui {
class Window;
}

namespace tq::chcheck {

// Captions and tabs of the window's rule set, once after opening.
void prepareWindow(rt::ui::Window& w, CheckWindow& s);
// A check run on the kept answer and its display (a rebuild after an action).
void checkRun(rt::ui::Window& w, CheckWindow& s);
// The areas, the company and register tabs, the lists, the details and the
// buttons as they now stand.
void refreshWindow(rt::ui::Window& w, CheckWindow& s);
// The company and register areas only (after their updates).
void showCompanyAreas(rt::ui::Window& w, CheckWindow& s);
// Reads both lists again from the work tables, from their tops or around
// their highlighted rows, and counts what their import buttons would act on.
void fillLists(CheckWindow& s, bool fromTop);
// Reads the highlighted rows back into the work-table buffers and the own
// records that belong to them; false when the list is empty.
bool readHighlightedOfficer(CheckWindow& s);
bool readHighlightedHolding(CheckWindow& s);

void handleEvent(rt::ui::Window& w, CheckWindow& s, const rt::Event& e, int32_t callerRequest);

}  // namespace tq::chcheck
