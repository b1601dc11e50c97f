#pragma once
// The choosers a page of a Chromium tab or popup window opens through the
// program's dialog service: the page's own file chooser and the target of a
// download the runtime makes itself. Main thread.
#include <QString>
#include <QStringList>
#include <functional>

#include "chromium/component/uCEFFileDialogInfo.h"
#include "platform/win/WinTypes.h"

// The page's chooser of aType over aOwner, with the page's own title when it gave
// one; true with the chosen paths added to aPaths (a folder ends with "/").
[[nodiscard]] bool CEFShowFileChooser(win::HWND aOwner, TCEFDialogType aType, const QString& aTitle,
                                      const QString& aDefaultPath, const QString& aFilter, QStringList& aPaths);
// Where a runtime download named aSuggestedName goes: asked over aOwner when
// aAsk is set (aAskReplace asks before an existing file is replaced), else a
// unique name in aFolder. Empty when the user cancelled or kept the old file.
[[nodiscard]] QString CEFRuntimeDownloadPath(win::HWND aOwner, bool aAsk, const QString& aFolder,
                                             const QString& aSuggestedName,
                                             const std::function<bool(const QString& aTitle, const QString& aText)>&
                                                 aAskReplace);
