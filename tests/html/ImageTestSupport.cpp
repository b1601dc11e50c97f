/*
 * Loads test pictures, turns PNM and PAM reference decodes into ARGB pixels and compares frames
 * with them. It also runs the doubles that receive notices: a recording thread moves messages from
 * its queue into a locked list, which tests copy, count or poll. The owner document starts such a
 * thread when constructed, and keeps its pending images under a lock of its own.
 */
#include "ImageTestSupport.h"

#include <QFile>
#include <chrono>
#include <thread>

#include "html/document/uImageResourceElement.h"
#include "platform/win/Messages.h"

QByteArray ImageFile(const QString& aName) {
  QFile File(QStringLiteral(QUILL_TEST_DATA_DIR "/html/images/") + aName);
  // A missing file reads like an empty one; callers tell failure by the empty array.
  if (!File.open(QIODevice::ReadOnly)) return QByteArray();
  return File.readAll();
}

std::shared_ptr<TImageResourceElement> ImageElementOfFile(const QString& aName, bool aDecode) {
  auto element = std::make_shared<TImageResourceElement>(1, true);
  if (!element->CopyFromBuffer(ImageFile(aName))) return nullptr;
  if (aDecode && !element->ProcessElementNoInc()) return nullptr;
  return element;
}

namespace {

// The next header word of a PNM or PAM header; empty at the end.
QByteArray NextWord(const QByteArray& aData, qsizetype& aPos) {
  // A '#' opens a comment only between words; inside a word it is an ordinary character.
  while (aPos < aData.size() && (QChar::isSpace(static_cast<uchar>(aData[aPos])) || aData[aPos] == '#')) {
    if (aData[aPos] == '#')
      while (aPos < aData.size() && aData[aPos] != '\n') ++aPos;
    else
      ++aPos;
  }
  const qsizetype Start = aPos;
  while (aPos < aData.size() && !QChar::isSpace(static_cast<uchar>(aData[aPos]))) ++aPos;
  // aPos stays on the white space that ended the word, which the step to the samples relies on.
  return aData.mid(Start, aPos - Start);
}

}  // namespace

bool ReadReferencePicture(const QByteArray& aData, TReferencePicture& aPicture) {
  qsizetype Pos = 0;
  const QByteArray Magic = NextWord(aData, Pos);
  int Depth = 0;
  int MaxValue = 0;
  if (Magic == "P7") {
    // Each key takes its value with a further NextWord, so the loop itself sees keys only. The
    // empty word ends it when the data stops before ENDHDR.
    for (QByteArray Word = NextWord(aData, Pos); !Word.isEmpty() && Word != "ENDHDR"; Word = NextWord(aData, Pos)) {
      if (Word == "WIDTH") aPicture.Width = NextWord(aData, Pos).toInt();
      else if (Word == "HEIGHT") aPicture.Height = NextWord(aData, Pos).toInt();
      else if (Word == "DEPTH") Depth = NextWord(aData, Pos).toInt();
      else if (Word == "MAXVAL") MaxValue = NextWord(aData, Pos).toInt();
      else if (Word == "TUPLTYPE") NextWord(aData, Pos);
    }
  } else if (Magic == "P5" || Magic == "P6") {
    aPicture.Width = NextWord(aData, Pos).toInt();
    aPicture.Height = NextWord(aData, Pos).toInt();
    MaxValue = NextWord(aData, Pos).toInt();
    Depth = Magic == "P5" ? 1 : 3;
  } else {
    return false;
  }
  ++Pos;  // the one white-space character before the samples
  // Widened before multiplying, so large sizes do not overflow int.
  const qsizetype Count = qsizetype(aPicture.Width) * aPicture.Height;
  // One byte per sample is assumed below, hence 255 only. The size test keeps the loop inside the
  // data: a 2x2 P6 picture needs 12 bytes after the header.
  if (MaxValue != 255 || Depth < 1 || Depth > 4 || Count <= 0 || Pos + Count * Depth > aData.size()) return false;
  aPicture.Pixels.resize(static_cast<std::size_t>(Count));
  const auto* Samples = reinterpret_cast<const uchar*>(aData.constData()) + Pos;
  for (qsizetype i = 0; i < Count; ++i) {
    const uchar* S = Samples + i * Depth;
    const quint32 R = S[0];
    // Depths 1 and 2 are grey, so the one sample serves all three colours. With depth 2 the bytes
    // 80 FF (hex) give 0xFF808080.
    const quint32 G = Depth >= 3 ? S[1] : S[0];
    const quint32 B = Depth >= 3 ? S[2] : S[0];
    const quint32 A = Depth == 4 ? S[3] : (Depth == 2 ? S[1] : 255);
    aPicture.Pixels[static_cast<std::size_t>(i)] = (A << 24) | (R << 16) | (G << 8) | B;
  }
  return true;
}

QString CompareWithReference(const TImageFrame& aFrame, const TReferencePicture& aReference, int aTolerance) {
  if (aFrame.Width() != aReference.Width || aFrame.Height() != aReference.Height)
    return QStringLiteral("size %1x%2, expected %3x%4")
        .arg(aFrame.Width())
        .arg(aFrame.Height())
        .arg(aReference.Width)
        .arg(aReference.Height);
  // The reference holds straight colours and the frame premultiplied ones, so the reference is
  // converted before comparing.
  const TAlphaTable& Premultiply = PreMultiplyTable();
  const bool Alpha = aFrame.TransparencyType() == IMAGE_TRANSPARENCY_ALPHA;
  for (int Y = 0; Y < aFrame.Height(); ++Y) {
    for (int X = 0; X < aFrame.Width(); ++X) {
      const quint32 Got = aFrame.BufferBits()[qsizetype(Y) * aFrame.Width() + X];
      const quint32 Ref = aReference.Pixels[static_cast<std::size_t>(qsizetype(Y) * aReference.Width + X)];
      const quint32 RefAlpha = Ref >> 24;
      // An opaque frame's pixels count as opaque whatever their fourth byte.
      const quint32 GotAlpha = Alpha ? Got >> 24 : 255;
      for (int Shift = 0; Shift < 32; Shift += 8) {
        // Alpha is compared as it is, colours through the table row of the reference's alpha: for
        // 0x80C86432 at shift 16, entry 0xC8 of row 0x80.
        const int Expected = Shift == 24 ? int(RefAlpha) : Premultiply[RefAlpha][(Ref >> Shift) & 0xFF];
        const int Value = Shift == 24 ? int(GotAlpha) : int((Got >> Shift) & 0xFF);
        if (std::abs(Expected - Value) > aTolerance)
          return QStringLiteral("pixel (%1, %2): %3, expected %4 before premultiplying")
              .arg(X)
              .arg(Y)
              .arg(Got, 8, 16, QLatin1Char('0'))
              .arg(Ref, 8, 16, QLatin1Char('0'));
      }
    }
  }
  return QString();
}

TRecordingThread::TRecordingThread() : TBaseThread(true) {}

TRecordingThread::~TRecordingThread() {
  // Terminate alone would not wake a thread blocked in GetMessage; WM_QUIT makes that call return
  // 0 and ends the loop.
  if (Started() && !Finished()) {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
  }
  // Execute uses FLock and FMessages, so the thread must be over before they are destroyed.
  WaitFor();
}

void TRecordingThread::Execute() {
  win::MSG Msg;
  // A thread has no message queue until it first calls such a function; peeking creates it without
  // taking a message.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    // Locked only after GetMessage returns, so readers are not held up while the thread waits.
    std::lock_guard Lock(FLock);
    FMessages.push_back(TMessage{Msg.message, Msg.wParam, Msg.lParam});
  }
}

std::vector<TRecordingThread::TMessage> TRecordingThread::Messages() {
  std::lock_guard Lock(FLock);
  // A copy, so the caller can go through it while more messages come in.
  return FMessages;
}

int TRecordingThread::CountOf(win::UINT aMsg) {
  std::lock_guard Lock(FLock);
  int Count = 0;
  for (const TMessage& M : FMessages)
    if (M.Msg == aMsg) ++Count;
  return Count;
}

// Counts everything since the start or the last Clear, so messages that came before the call count
// too. The count is checked before the clock, so a time-out of 0 still succeeds when enough are
// there.
bool TRecordingThread::AwaitCount(win::UINT aMsg, int aCount, int aTimeoutMs) {
  const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(aTimeoutMs);
  while (CountOf(aMsg) < aCount) {
    if (std::chrono::steady_clock::now() > End) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void TRecordingThread::Clear() {
  std::lock_guard Lock(FLock);
  FMessages.clear();
}

TImageOwnerDocument::TImageOwnerDocument(qint32 aDocID) : FDocID(aDocID) {
  // The probe that gets through is a real WM_NULL message and is recorded, so Messages() can hold
  // an entry the test did not post.
  FThread.Start();
  // Posting before the thread has made its queue would fail: wait for it.
  for (int Try = 0; Try < 5000 && !win::PostThreadMessage(FThread.ThreadID(), win::WM_NULL, 0, 0); ++Try)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TImageOwnerDocument::AddImage(qint32 aResourceID) {
  std::lock_guard Lock(FLock);
  // Duplicates are kept, in order of arrival.
  FPending.push_back(aResourceID);
}

std::vector<qint32> TImageOwnerDocument::PendingImages() {
  std::lock_guard Lock(FLock);
  return FPending;
}
