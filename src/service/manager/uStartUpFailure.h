#pragma once
// What the owner tells the user when a reporter's ready bit came as a failure:
// the title and text of the error box, and whether the program has to close at
// once rather than wind down normally.
#include <QString>

struct TStartUpFailureMessage {
  QString Title;
  QString Text;
  bool ForceClose = false;
  // The database file that failed, with its folder; empty for other failures.
  QString DatabasePath;
};

// The database file of the thread that reports the bit; empty when that thread
// keeps no database.
QString DatabaseFileOfReadyBit(unsigned aBit);
// Texts in the current translation.
TStartUpFailureMessage StartUpFailureMessage(unsigned aBit);
// The offer that follows a database's error: its place, and moving it aside for a new
// one at the next start. English: the translation table has no slot for it.
QString MoveDatabaseAsideQuestion(const QString& aPath);
