#pragma once
// Process-wide values of the formation program that the instruction
// procedures read: the instruction the report prints and the thread of the
// open report e-mail window.
#include <atomic>
#include <cstdint>

#include "formations/ecorp_globals.h"
#include "runtime/core/text_value.h"

namespace tq::ef {

// The first-choice name of the instruction that the instruction report
// prints: the one the list of instructions sets.
using ecorp::coname;

// Set by the instruction form before it opens the officer form: the
// instruction's first-choice name, guarantee company, "A" and "B" shares,
// authentication data supplied, the client's members as subscribers.
inline rt::Text<200> EF_COMPANYNAME;
inline rt::Text<20> EF_OURREF;
// The firm's name on its account with the agent.
inline rt::Text<100> EF_FIRMNAME;
inline std::atomic<int16_t> EF_GUARANTEE{0}, EF_ABSHARES{0}, EF_PADSUPPLY{0}, EF_CLIENTSUBSCRIBERS{0};

// The thread on which the report e-mail window is open; 0 when none.
inline std::atomic<int32_t> EF_EMAILPDFTHREAD{0};

}  // namespace tq::ef
