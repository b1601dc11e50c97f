#pragma once
// The page's commands that ask the user first, over the web engine: printing and its
// preview (the print dialog), the page set-up the next print keeps, saving the page
// under a name the user picks (complete HTML or a web archive) and finding text on it
// (the find bar). The dialogs are Qt's, over the view, and never block the loop.
#include "platform/runtimes/webbrowser/library/uPageEngine.h"

class QWebEngineView;

namespace webbrowser::runtime {

// The object names of the page set-up and save dialogs while they show.
inline constexpr const char* kPageSetupDialogName = "QuillPageSetupDialog";
inline constexpr const char* kSaveAsDialogName = "QuillSaveAsDialog";

// Whether aCommand is one of these.
[[nodiscard]] bool IsDialogCommand(TPageCommand aCommand);
// Runs aCommand on aView's page; one that is not among them does nothing.
void RunDialogCommand(QWebEngineView& aView, TPageCommand aCommand);

// The page's title as a file name: no folder parts, no characters a file system
// refuses, not hidden, "page" when nothing is left.
[[nodiscard]] QString PageFileName(const QString& aTitle);

}  // namespace webbrowser::runtime
