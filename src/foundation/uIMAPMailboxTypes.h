#pragma once
// The mailbox data an IMAP client reports, before it becomes the stored fields of
// a mail folder.
#include <QtGlobal>

enum class TIMAPMailboxState : quint8 { ReadWrite, ReadOnly };

// Other covers any attribute the stored form has no number for.
enum class TIMAPMailboxAttribute : quint8 { Other, NoInferiors, NoSelect, Marked, Unmarked };

// The IMAP system flags of a message. Seen comes before recent here, the other way
// round from the stored message flags.
enum TIMAPMessageFlag : quint8 {
  imfAnswered = 1,
  imfFlagged = 2,
  imfDeleted = 4,
  imfDraft = 8,
  imfSeen = 16,
  imfRecent = 32,
};
using TIMAPMessageFlags = quint8;
