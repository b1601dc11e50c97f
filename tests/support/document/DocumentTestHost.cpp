/*
 * Stands in for the panel that shows a document: it keeps a back buffer, receives the document's
 * window messages and records what the document asks for. WindowProc logs each message and answers
 * the drawing ones, which keeps the document's drawing going while a test pumps messages through
 * WaitFor. Texts and server responses, the inspector receiver and the buffer each have their own
 * lock.
 */
#include "DocumentTestHost.h"

#include <chrono>

#include "foundation/uBrowserRecords.h"
#include "foundation/uTimedLock.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uEngineMessages.h"
#include "platform/win/Messages.h"

TDocumentTestHost::TDocumentTestHost(bool aWithWindow, int aWidth, int aHeight)
    : FBackBuffer(aWidth, aHeight, QImage::Format_ARGB32_Premultiplied) {
  FBackBuffer.fill(Qt::white);
  if (aWithWindow) CreateHandle();
}

TDocumentTestHost::~TDocumentTestHost() {
  if (FHandle != 0) win::DestroyWindow(FHandle);
}

// A second call keeps the existing window. The procedure captures this object, which is why the
// destructor destroys the window.
void TDocumentTestHost::CreateHandle() {
  if (FHandle == 0)
    FHandle = win::CreateMessageWindow(
        [this](win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) { return WindowProc(aMsg, aWParam, aLParam); });
}

win::LRESULT TDocumentTestHost::WindowProc(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // Logged before the check below, so messages for an unknown document, or with no document set,
  // still count in CountOf and WaitFor.
  FMessages.push_back({aMsg, aWParam, aLParam});
  const auto docID = static_cast<qint32>(aWParam);
  if (FDocument == nullptr || (docID != FDocument->DocID() && !FDocument->ExistsSubDocID(docID))) return 0;
  // The panel lets the document (or one of its frames' documents, through the shown
  // document's thread) draw now, and after the drawing shows the buffer and tells
  // the document it may go on.
  if (aMsg == DOC_DRAW_MSG) (void)FDocument->SendEWThreadMessage(EW_DRAWING_MSG, aWParam, 1);
  if (aMsg == DOC_DRAWN_MSG) (void)FDocument->SendEWThreadMessage(EW_REFRESHED_MSG, aWParam, 0);
  return 0;
}

int TDocumentTestHost::CountOf(win::UINT aMsg) const {
  int count = 0;
  for (const auto& message : FMessages) count += message.Msg == aMsg ? 1 : 0;
  return count;
}

QStringList TDocumentTestHost::MessageNames() const {
  QStringList names;
  for (const auto& message : FMessages) names.append(DocumentMessageName(message.Msg));
  return names;
}

// aCount is the total since the host was made, not the number still to come: with two such
// messages logged, a count of 3 waits for one more, and a count of 2 is met already.
bool TDocumentTestHost::WaitFor(win::UINT aMsg, int aCount, win::DWORD aTimeoutMs) {
  return win::RunUntil([&] { return CountOf(aMsg) >= aCount; }, aTimeoutMs);
}

// Gives up with false after two seconds. After true the caller has to call UnlockBuffer, as
// SaveBuffer does.
bool TDocumentTestHost::LockBuffer() { return TryLockFor(FBufferMutex, std::chrono::milliseconds(2000)); }

// False means either that the buffer stayed locked or that the image could not be written.
bool TDocumentTestHost::SaveBuffer(const QString& aFileName) {
  if (!LockBuffer()) return false;
  const bool saved = FBackBuffer.save(aFileName, "PNG");
  UnlockBuffer();
  return saved;
}

// The message list is expanded into one comparison for each entry, so names follow the list
// without a second table. A number outside the list is shown in hexadecimal: 255 gives 0xff.
QString DocumentMessageName(win::UINT aMsg) {
#define QUILL_DOCUMENT_MESSAGE_NAME(name, number) \
  if (aMsg == (number)) return QStringLiteral(#name);
  QUILL_DOCUMENT_MESSAGES(QUILL_DOCUMENT_MESSAGE_NAME)
#undef QUILL_DOCUMENT_MESSAGE_NAME
  return QStringLiteral("0x%1").arg(aMsg, 0, 16);
}

// Texts are appended, not replaced, so a test sees each one in order of arrival.
bool TDocumentTestHost::SetTextString(const QString& aText) {
  const std::lock_guard lock(FPanelLock);
  FTexts.append(aText);
  return true;
}

bool TDocumentTestHost::SetServerInfo(const TServerInfo& aServerInfo) {
  const std::lock_guard lock(FPanelLock);
  FServerResponses.append(aServerInfo.ResponseText);
  return true;
}

// Arguments are joined by spaces: ids 1, 2 and 3 with a left of 4.5 give "ShowDevHelper 1 2 3
// 4.5".
bool TDocumentTestHost::ShowDevHelper(qint32 aDocID, qint32 aInternalID, qint32 aLineID, float aLeft) {
  Requests << QStringLiteral("ShowDevHelper %1 %2 %3 %4").arg(aDocID).arg(aInternalID).arg(aLineID).arg(aLeft);
  return true;
}

bool TDocumentTestHost::ShowSearchInputBox() {
  Requests << QStringLiteral("ShowSearchInputBox");
  return true;
}

// Answers from PickedFile without a dialog, so a test sets it beforehand. Left empty, it acts as a
// cancelled choice: aFileName is emptied and the result is false.
bool TDocumentTestHost::SelectFile(QString& aFileName) {
  Requests << QStringLiteral("SelectFile");
  aFileName = PickedFile;
  return !PickedFile.isEmpty();
}

bool TDocumentTestHost::SetHTMLSource(const QString& aSource) {
  Requests << QStringLiteral("SetHTMLSource ") + aSource;
  return true;
}

// Returns a copy made under the lock, which stays unchanged when further texts arrive.
QStringList TDocumentTestHost::Texts() const {
  const std::lock_guard lock(FPanelLock);
  return FTexts;
}

QStringList TDocumentTestHost::ServerResponses() const {
  const std::lock_guard lock(FPanelLock);
  return FServerResponses;
}

// The returned pointer shares ownership, so a caller can go on using the receiver even if
// SetInspectorReceiver replaces it meanwhile.
std::shared_ptr<IDocumentInspectorReceiver> TDocumentTestHost::InspectorReceiver() const {
  const std::lock_guard lock(FInspectorLock);
  return FInspector;
}

void TDocumentTestHost::SetInspectorReceiver(std::shared_ptr<IDocumentInspectorReceiver> aReceiver) {
  const std::lock_guard lock(FInspectorLock);
  FInspector = std::move(aReceiver);
}
