#include "ui/controls/uDragDropListView.h"

#include <QFileInfo>
#include <exception>
#include <vector>

#include "platform/vcl/ShellApi.h"
#include "ui/controls/uUiLog.h"

void TDragDropListView::SetAcceptFileDrop(bool aValue) {
  FAcceptFileDrop = aValue;
  if (aValue) DragAcceptFiles(Handle(), true);
}

void TDragDropListView::WndProc(TMessage& aMessage) {
  if (aMessage.Msg != win::WM_DROPFILES) {
    TListView::WndProc(aMessage);
    return;
  }
  const auto Drop = static_cast<win::HDROP>(aMessage.WParam);
  try {
    if (FAcceptFileDrop && OnFileDrop && DragQueryFile(Drop, 0xFFFFFFFFu, nullptr, 0) > 0) {
      // The buffer takes the whole path: a longer one is never cut to another.
      const win::UINT Length = DragQueryFile(Drop, 0, nullptr, 0);
      std::vector<QChar> Buffer(static_cast<std::size_t>(Length) + 1);
      const win::UINT Copied = DragQueryFile(Drop, 0, Buffer.data(), Length + 1);
      const QString Path(Buffer.data(), static_cast<qsizetype>(Copied));
      if (Copied == Length && QFileInfo(Path).isFile()) OnFileDrop(this, Path);
    }
  } catch (const std::exception& E) {
    qCWarning(lcUi) << "file drop failed:" << E.what();
  }
  DragFinish(Drop);
  aMessage.Result = 0;
}
