#pragma once
// The interface languages of the settings database as the language manager and
// the language menu reach them through the central service object: posted to the
// settings thread, which answers the caller's window; the lists are then copied
// out. The service object implements it.
#include <memory>

#include "platform/win/WinTypes.h"

class TDownloadManager;
class TLanguageList;
class TTranslationList;

class ILanguageListCalls {
 public:
  // Asks the settings thread to load that language's texts into the program's
  // translation table; it answers aHandle with 33362 and the success flag.
  [[nodiscard]] virtual bool Settings_UpdateTranslation(win::HWND aHandle, int aLangID) = 0;
  // Asks the settings thread to read every stored language with its texts; it
  // answers aHandle with 33366. False when the thread has no id or the post
  // fails. Main thread.
  [[nodiscard]] virtual bool Settings_GetAllLanguages(win::HWND aHandle) = 0;
  // Hands the thread a copy of aList (the caller keeps it) and asks it to store
  // the list in place of every stored language; it answers aHandle with 33368.
  [[nodiscard]] virtual bool Settings_SetAllLanguages(win::HWND aHandle, const TTranslationList* aList) = 0;
  // The languages the thread read last, copied into aDstList (emptied first,
  // made when null).
  [[nodiscard]] virtual bool Settings_CopyToTranslationsList(std::unique_ptr<TTranslationList>& aDstList) = 0;
  // Asks the settings thread for the list of languages (names and ids); it
  // answers aHandle with 33364, WParam 1 when the list was read.
  [[nodiscard]] virtual bool Settings_GetLanguages(win::HWND aHandle) = 0;
  // The language list the thread read last, copied into aDstList (emptied
  // first, made when null); false without the thread.
  [[nodiscard]] virtual bool Settings_CopyLanguagesList(std::unique_ptr<TLanguageList>& aDstList) = 0;

 protected:
  ~ILanguageListCalls() = default;
};

// The central object as its interface-language calls; nullptr for a null manager.
ILanguageListCalls* LanguageListCalls(TDownloadManager* aManager);
