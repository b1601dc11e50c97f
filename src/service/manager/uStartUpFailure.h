#pragma once
// What the owner tells the user when a reporter's ready bit came as a failure:
// the title and text of the error box, and whether the program has to close at
// once rather than wind down normally.
#include <QString>

struct TStartUpFailureMessage {
  QString Title;
  QString Text;
  bool ForceClose = false;
};

// The database file of the thread that reports the bit; empty when that thread
// keeps no database.
QString DatabaseFileOfReadyBit(unsigned aBit);
// Texts in the current translation.
TStartUpFailureMessage StartUpFailureMessage(unsigned aBit);
