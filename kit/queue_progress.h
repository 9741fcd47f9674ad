#pragma once
// QProcessManagerClass drives a progress window that works through a batch of
// records on the window's timer: each timer event takes RECORDSPERCYCLE
// records, hands each to TAKERECORD, and shows the whole percentage done in a
// text control and a progress bar; a cancel button ends the run and a pause
// button holds it. Reading the next record and counting the batch are virtual;
// QueueProcessManagerClass works through the entries of an in-memory queue.
// The object acts on the window that is current on its thread.
#include <cstdint>
#include <string>

#include "runtime/core/event.h"
#include "runtime/core/queue.h"

namespace rt::ui {
class Window;
}

namespace tq {

class QProcessManagerClass {
 public:
  virtual ~QProcessManagerClass() = default;

  virtual void INIT();
  virtual void OPEN();
  virtual void CLOSE() {}
  virtual void SETDEFAULT();
  virtual bool ISPAUSED() { return PROGRESSPAUSED; }
  virtual void SETPAUSE() { SETPAUSE(!ISPAUSED()); }
  virtual void SETPAUSE(bool on) { PROGRESSPAUSED = on; }
  virtual void SETTIMER(std::int32_t hundredths) { TIMER = hundredths; }
  virtual void SETCONTROLS(const std::string& completedText, std::int32_t progress, std::int32_t cancel,
                           std::int32_t percentText, std::int32_t pause);
  virtual void SETCONTROLPROGRESS(std::int32_t c) { CONTROLPROGRESS = c; }
  virtual void SETCONTROLCANCEL(std::int32_t c) { CONTROLCANCEL = c; }
  virtual void SETCONTROLTEXT(std::int32_t c) { CONTROLPTEXT = c; }
  virtual void SETCONTROLPAUSE(std::int32_t c) { CONTROLPAUSE = c; }
  virtual void SETCOMPLETEDTEXT(const std::string& text) { COMPLETEDTEXT = text.substr(0, 100); }
  virtual void RESET();
  virtual void RUN();
  virtual void ASK();
  virtual void KILL() {}
  // Handles one event of the window; answers 0.
  virtual int TAKEEVENT(const rt::Event& event);
  virtual void TAKERECORD() {}
  // Non-zero skips the record (it still counts as read).
  virtual int VALIDATERECORD() { return 0; }
  virtual int GETPORCENTILE();
  virtual void TAKENORECORDS() { postClose(); }
  virtual void TAKECANCELLED() { postClose(); }
  virtual void TAKEPAUSED() {}
  virtual void TAKECOMPLETED() { postClose(); }
  // Reads the next record; false when there was none.
  virtual bool NEXT() { return false; }
  virtual std::int32_t GETRECORDSTOPROCESS() { return 0; }
  virtual bool GETEOF() { return RECORDSPROCESSED == RECORDSTOPROCESS; }

  void SETPROGRESSLIMITS(std::int32_t timer, std::int32_t recordsPerCycle);
  void SETCLOSEWINDOW(bool on) { CLOSEWINDOWATEND = on; }

  std::int32_t CONTROLPTEXT = 0, CONTROLCANCEL = 0, CONTROLPAUSE = 0, CONTROLPROGRESS = 0;
  std::string COMPLETEDTEXT;
  std::int32_t RECORDSPROCESSED = 0, RECORDSTOPROCESS = 0, RECORDSPERCYCLE = 0;
  std::int16_t LOW = 0, HIGH = 0;
  std::int32_t TIMER = 0;
  bool CLOSEWINDOWATEND = false, PROGRESSCANCELLED = false, PROGRESSPAUSED = false;

 protected:
  void display();
  void postClose();
  bool running() const { return !PROGRESSCANCELLED && !PROGRESSPAUSED; }
};

// Works through the entries of a queue, each read into the queue's buffer.
template <class Record>
class QueueProcessManagerClass : public QProcessManagerClass {
 public:
  using QProcessManagerClass::INIT;
  virtual void INIT(rt::Queue<Record>& q) {
    Q = &q;
    QProcessManagerClass::INIT();
  }
  bool NEXT() override { return Q && Q->get(static_cast<std::size_t>(RECORDSPROCESSED) + 1); }
  std::int32_t GETRECORDSTOPROCESS() override { return Q ? static_cast<std::int32_t>(Q->records()) : 0; }

  rt::Queue<Record>* Q = nullptr;
};

}  // namespace tq
