#include "chromium/wrappers/uCEFRunFileDialogCallback.h"

#include <QtGlobal>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStringList.h"

namespace {

void CEF_CALLBACK cef_run_file_dialog_callback_on_file_dialog_dismissed(cef_run_file_dialog_callback_t* aSelf,
                                                                        cef_string_list_t aFilePaths) {
  CefCallbackBoundary("cef_run_file_dialog_callback_on_file_dialog_dismissed", [&] {
    auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefRunFileDialogCallbackOwn>(aSelf);
    if (object == nullptr) return;
    // A cancelled dialog may hand a null list: it reads as no files.
    QStringList paths;
    MakeCounted<TCefStringListRef>(aFilePaths)->CopyToStrings(&paths);
    object->OnFileDialogDismissed(paths);
  });
}

}  // namespace

TCefRunFileDialogCallbackOwn::TCefRunFileDialogCallbackOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_run_file_dialog_callback_t)) {
  Data<cef_run_file_dialog_callback_t>()->on_file_dialog_dismissed =
      cef_run_file_dialog_callback_on_file_dialog_dismissed;
}

void TCefRunFileDialogCallbackOwn::OnFileDialogDismissed(const QStringList&) {}

TCefFastRunFileDialogCallback::TCefFastRunFileDialogCallback(TCefRunFileDialogCallbackProc aCallback)
    : FCallback(std::move(aCallback)) {
  Q_ASSERT(FCallback);
}

void TCefFastRunFileDialogCallback::OnFileDialogDismissed(const QStringList& aFilePaths) { FCallback(aFilePaths); }
