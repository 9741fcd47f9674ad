#pragma once
// The wait window of either step of a document-image request: no title, the
// two texts, the animated picture and "Cancel".
namespace rt::ui {
class Window;
}

namespace tq::chdata {

enum DocumentWait_CONTROL { DOCWAIT_HEADING = 1, DOCWAIT_STEP, DOCWAIT_PICTURE, DOCWAIT_CANCEL };

inline constexpr const char* kDocumentInfoStepText = "Step 1: Retrieving Document Details";
inline constexpr const char* kDocumentStepText = "Step 2: Retrieving Document Image Data";

// `step` is 1 (the document's details) or 2 (its image address).
void declareDocumentWait(rt::ui::Window& w, int step);

}  // namespace tq::chdata
