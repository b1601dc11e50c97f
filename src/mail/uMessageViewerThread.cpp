#include "mail/uMessageViewerThread.h"

#include "mail/uArticle.h"
#include "mail/uViewerMessages.h"
#include "platform/win/Messages.h"

TMessageViewerThread::TMessageViewerThread(IWinControlTarget* aControl) : TViewerPanelThread(aControl) {}

TMessageViewerThread::~TMessageViewerThread() {
  if (Started() && !Finished()) {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  FreeResources();
}

void TMessageViewerThread::CreateResources() {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard) return;
  FArticle = std::make_unique<TArticle>();
  FStream = std::make_unique<QByteArray>();
}

void TMessageViewerThread::FreeResources() {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard) return;
  FArticle.reset();
  FStream.reset();
}

bool TMessageViewerThread::CopyFromStream(const QByteArray& aStream) {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard || !FStream) return false;
  // A fresh copy, not an overwrite: a shorter text must leave no tail behind.
  *FStream = aStream;
  return true;
}

bool TMessageViewerThread::CopyToArticle(TArticle* aDstArticle) {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard || !FArticle || aDstArticle == nullptr) return false;
  return aDstArticle->CopyFromArticle(FArticle.get());
}

bool TMessageViewerThread::ProcessResource() {
  bool Parsed = false;
  {
    const TCSGuard Guard(&ResourceCS);
    // What reaches a viewer is a .eml file or an attached message: plain RFC 5322
    // text, where a line that begins with a full stop is content.
    if (Guard && FArticle && FStream) Parsed = FArticle->LoadFromPlainText(*FStream);
  }
  // The panel hears of every command, a failed one too.
  static_cast<void>(SendCompMessage(VIEWER_RESOURCE_PROCESSED_MSG, Parsed ? 1 : 0, 0));
  return Parsed;
}
