#pragma once
// A document of the runtime without threads whose stage messages come to the test:
// its engine-thread id is the main thread's, so what it posts to its engine thread
// and to the host's window waits in the main thread's queue until Drain takes it.
#include <QStringList>
#include <memory>

#include "DocumentTestDoubles.h"
#include "DocumentTestHost.h"
#include "html/document/uDocument.h"

struct TPostedMessages {
  QStringList Thread;  // engine-thread messages by name, "EW_REFRESHED_MSG 7" with a non-zero wParam
  QStringList Window;  // window messages by name, "DOC_ERROR_MSG 1" with a non-zero lParam
};

class TDocumentFixture {
 public:
  // aCentral: with the recording central service (the document gets id 1).
  explicit TDocumentFixture(bool aCentral = false, const QString& aDataString = QString());
  ~TDocumentFixture();

  // Takes every message waiting in the main thread's queue.
  TPostedMessages Drain();

  TRecordingCentral Central;
  TDocumentTestHost Host;
  TRecordingStages Stages;
  TRecordingInteraction Interaction;
  TRecordingPrinting Printing;
  std::unique_ptr<TDocument> Document;
};

// The name of an engine-thread message; its number in hex for any other.
QString EngineMessageName(win::UINT aMsg);
