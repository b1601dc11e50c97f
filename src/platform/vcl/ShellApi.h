#pragma once
// Files dropped on a window from the file manager, as the shell hands them to
// a window procedure: a window that accepts drops (DragAcceptFiles) gets
// WM_DROPFILES with a drop handle in WParam; the handler reads the paths with
// DragQueryFile and releases the handle with DragFinish. Main thread only.
#include <QChar>
#include <QImage>
#include <QStringList>
#include <cstdint>

#include "platform/win/WinTypes.h"

namespace win {
using HDROP = std::uintptr_t;
constexpr UINT WM_DROPFILES = 0x0233;
}  // namespace win

// Makes a window take file drops (or no longer take them).
void DragAcceptFiles(win::HWND aWindow, bool aAccept);
// A drop handle holding the paths, as the window layer makes one for a drop.
win::HDROP CreateDropHandle(const QStringList& aPaths);
// With aFile 0xFFFFFFFF: the number of paths. With no buffer: the length of
// path aFile in characters, without the closing NUL. Otherwise copies at most
// aSize - 1 characters of it and a NUL into aBuffer and answers the number
// copied. 0 for a handle that is not live or a path that is not there.
win::UINT DragQueryFile(win::HDROP aDrop, win::UINT aFile, QChar* aBuffer, win::UINT aSize);
// Releases the handle; a handle that is not live is ignored.
void DragFinish(win::HDROP aDrop);

// The small icon the desktop shows for files with the extension (no dot),
// from the file type's icon in the icon theme; a null image when there is
// none. Nothing on disk is touched.
QImage SmallFileIcon(const QString& aExtension, int aSize);
