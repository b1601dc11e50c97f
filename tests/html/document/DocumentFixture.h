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

// The lookup tables a document's text resource decodes and escapes with, made as the
// program makes them at start-up; again after a service object freed them.
void MakeLookupTables();

TDocParameters DefaultParameters();
// The first element named aName (letter case ignored) below aRoot, in document
// order; nullptr for none.
TElement* FindElement(TNode& aRoot, const QString& aName);
// A document of the runtime as a panel makes it (page id 1, no previous code page).
std::unique_ptr<TDocument> MakeDocument(IDocumentCentral* aCentral, IDocumentComponent* aHost, const QString& aURI,
                                        const QString& aData, qint32 aDataType = 0, const QString& aCharset = {},
                                        const TDocParameters& aParameters = DefaultParameters());

// The engine thread with the recording central service and stages: a data string
// loads, parses and is drawn, and the host answers the drawing messages.
class TRunningDocument {
 public:
  explicit TRunningDocument(const QString& aData = QStringLiteral("<p>Hello</p>"));
  ~TRunningDocument();
  bool Post(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
    return Document->SendEWThreadMessage(aMsg, aWParam, aLParam);
  }
  // Every message posted before has been handled once the inspector (taken in any
  // state) has answered a last request.
  [[nodiscard]] bool Settle();
  // The commands noted, without the settling requests.
  QStringList CommandCalls() const;

  TRecordingCentral Central;
  TDocumentTestHost Host;
  TRecordingStages Stages;
  TRecordingInteraction Interaction;
  TRecordingTimers Timers;
  TRecordingCommands Commands;
  TRecordingInput Input;
  TRecordingPointer Pointer;
  std::unique_ptr<TDocument> Document;

 private:
  int FSettled = 0;
};
