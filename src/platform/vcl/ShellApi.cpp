/*
 * Keeps a table, shared by the whole process, of dropped file lists under numeric handles, and
 * finds small icons by file extension. CreateDropHandle enters a list, DragQueryFile reads it any
 * number of times and DragFinish removes it; a handle that is not finished keeps its list in the
 * table.
 */
#include "platform/vcl/ShellApi.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QWidget>
#include <algorithm>
#include <map>

#include "platform/vcl/Controls.h"

namespace {

struct TDrops {
  std::map<win::HDROP, QStringList> Live;
  // Counts up and does not go back after DragFinish, so a finished handle finds nothing.
  win::HDROP Next = 1;
};

TDrops& Drops() {
  static TDrops Value;
  return Value;
}

}  // namespace

void DragAcceptFiles(win::HWND aWindow, bool aAccept) {
  if (TWinControl* Control = TWinControl::FindControl(aWindow)) Control->Widget()->setAcceptDrops(aAccept);
}

win::HDROP CreateDropHandle(const QStringList& aPaths) {
  TDrops& State = Drops();
  const win::HDROP Handle = State.Next++;
  State.Live.emplace(Handle, aPaths);
  return Handle;
}

win::UINT DragQueryFile(win::HDROP aDrop, win::UINT aFile, QChar* aBuffer, win::UINT aSize) {
  const auto Found = Drops().Live.find(aDrop);
  if (Found == Drops().Live.end()) return 0;
  const QStringList& Paths = Found->second;
  // This index asks for the number of files and must be tested before the range check, which would
  // answer 0.
  if (aFile == 0xFFFFFFFFu) return static_cast<win::UINT>(Paths.size());
  if (aFile >= static_cast<win::UINT>(Paths.size())) return 0;
  const QString& Path = Paths.at(static_cast<qsizetype>(aFile));
  if (aBuffer == nullptr) return static_cast<win::UINT>(Path.size());
  if (aSize == 0) return 0;
  // One place is kept for the terminator: a path of 10 characters in a buffer of 8 gives 7
  // characters and returns 7.
  const auto Copied = std::min<win::UINT>(static_cast<win::UINT>(Path.size()), aSize - 1);
  std::copy_n(Path.constData(), Copied, aBuffer);
  aBuffer[Copied] = QChar();
  return Copied;
}

void DragFinish(win::HDROP aDrop) { Drops().Live.erase(aDrop); }

QImage SmallFileIcon(const QString& aExtension, int aSize) {
  const QString Sample = QStringLiteral("file.") + aExtension;
  // Only the name is matched, so no such file has to exist.
  const QMimeType Type = QMimeDatabase().mimeTypeForFile(Sample, QMimeDatabase::MatchExtension);
  QIcon Icon = QIcon::fromTheme(Type.iconName(), QIcon::fromTheme(Type.genericIconName()));
  if (Icon.isNull()) Icon = QFileIconProvider().icon(QFileInfo(Sample));
  // Without an icon theme the style's picture of a plain file stands in.
  if (Icon.isNull()) Icon = QFileIconProvider().icon(QAbstractFileIconProvider::File);
  return Icon.isNull() ? QImage() : Icon.pixmap(aSize, aSize).toImage();
}
