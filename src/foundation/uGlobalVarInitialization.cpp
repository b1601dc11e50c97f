#include "foundation/uGlobalVarInitialization.h"

#include <memory>
#include <utility>

#include "foundation/uCharSetList.h"
#include "foundation/uEntitiesList.h"
#include "foundation/uFoundationLog.h"
#include "foundation/uMimeSubtypeApplicationList.h"
#include "foundation/uMimeSubtypeAudioList.h"
#include "foundation/uMimeSubtypeImageList.h"
#include "foundation/uMimeSubtypeMessageList.h"
#include "foundation/uMimeSubtypeModelList.h"
#include "foundation/uMimeSubtypeMultipartList.h"
#include "foundation/uMimeSubtypeTextList.h"
#include "foundation/uMimeSubtypeVideoList.h"
#include "foundation/uMimeTypeList.h"
#include "foundation/uPublicSuffixList.h"
#include "foundation/uSchemeList.h"
#include "platform/win/PlatformLog.h"

TMimeTypeList* GlobalMimeTypeList = nullptr;
TMimeSubtypeApplicationList* GlobalMimeSubtypeApplicationList = nullptr;
TMimeSubtypeAudioList* GlobalMimeSubtypeAudioList = nullptr;
TMimeSubtypeImageList* GlobalMimeSubtypeImageList = nullptr;
TMimeSubtypeMessageList* GlobalMimeSubtypeMessageList = nullptr;
TMimeSubtypeModelList* GlobalMimeSubtypeModelList = nullptr;
TMimeSubtypeMultipartList* GlobalMimeSubtypeMultipartList = nullptr;
TMimeSubtypeTextList* GlobalMimeSubtypeTextList = nullptr;
TMimeSubtypeVideoList* GlobalMimeSubtypeVideoList = nullptr;
TPublicSuffixList* GlobalPublicSuffixList = nullptr;
TCharSetList* GlobalCharSetList = nullptr;
TEntitiesList* GlobalEntitiesList = nullptr;
TSchemeList* GlobalSchemeList = nullptr;
TColorList* GlobalColorList = nullptr;
THtmlTagList* GlobalHtmlTagList = nullptr;
THtmlAttribList* GlobalHtmlAttribList = nullptr;
TCSSPorpertiesList* GlobalCSSPorpertiesList = nullptr;
TCSSSystemFontList* GlobalCSSSystemFontList = nullptr;
TLinkTypeList* GlobalLinkTypeList = nullptr;

namespace {
const QString kPublicSuffixFileName = QStringLiteral("effective_tld_names.dat");

template <class T>
struct TGlobalListHooks {
  T* (*Create)() = nullptr;
  void (*Free)(T*) = nullptr;
};

template <class T>
TGlobalListHooks<T>& HooksOf() {
  static TGlobalListHooks<T> hooks;
  return hooks;
}

// A table of our own, made only when its variable is empty.
template <class T>
void CreateOwnList(T*& aVariable) {
  if (aVariable == nullptr) aVariable = std::make_unique<T>().release();
}

template <class T>
void CreateHookedList(T*& aVariable) {
  if (aVariable != nullptr) return;
  const TGlobalListHooks<T>& hooks = HooksOf<T>();
  if (hooks.Create == nullptr || hooks.Free == nullptr) return;
  // The engine's code: a failed construction leaves the variable empty and lets the
  // caller go on with the next table.
  try {
    aVariable = hooks.Create();
  } catch (...) {
    qCWarning(lcFoundation).noquote() << "a lookup table of the engine could not be made:" << CurrentExceptionText();
    aVariable = nullptr;
  }
}

// The variable is emptied before the table goes, so a reader that tests it never
// sees a dying table.
template <class T>
void FreeOwnList(T*& aVariable) {
  std::unique_ptr<T> table(std::exchange(aVariable, nullptr));
}

template <class T>
void FreeHookedList(T*& aVariable) {
  if (aVariable == nullptr) return;
  T* const table = std::exchange(aVariable, nullptr);
  // The table was made by the registered hook, so only the registered hook can free it.
  if (HooksOf<T>().Free != nullptr) HooksOf<T>().Free(table);
}
}  // namespace

template <class T>
void RegisterGlobalListHooks(T* (*aCreate)(), void (*aFree)(T*)) {
  HooksOf<T>() = {aCreate, aFree};
}

template void RegisterGlobalListHooks<TColorList>(TColorList* (*)(), void (*)(TColorList*));
template void RegisterGlobalListHooks<THtmlTagList>(THtmlTagList* (*)(), void (*)(THtmlTagList*));
template void RegisterGlobalListHooks<THtmlAttribList>(THtmlAttribList* (*)(), void (*)(THtmlAttribList*));
template void RegisterGlobalListHooks<TCSSPorpertiesList>(TCSSPorpertiesList* (*)(),
                                                          void (*)(TCSSPorpertiesList*));
template void RegisterGlobalListHooks<TCSSSystemFontList>(TCSSSystemFontList* (*)(),
                                                          void (*)(TCSSSystemFontList*));
template void RegisterGlobalListHooks<TLinkTypeList>(TLinkTypeList* (*)(), void (*)(TLinkTypeList*));

void ClearGlobalListVars() {
  GlobalMimeTypeList = nullptr;
  GlobalMimeSubtypeApplicationList = nullptr;
  GlobalMimeSubtypeAudioList = nullptr;
  GlobalMimeSubtypeImageList = nullptr;
  GlobalMimeSubtypeMessageList = nullptr;
  GlobalMimeSubtypeModelList = nullptr;
  GlobalMimeSubtypeMultipartList = nullptr;
  GlobalMimeSubtypeTextList = nullptr;
  GlobalMimeSubtypeVideoList = nullptr;
  GlobalPublicSuffixList = nullptr;
  GlobalCharSetList = nullptr;
  GlobalEntitiesList = nullptr;
  GlobalSchemeList = nullptr;
  GlobalColorList = nullptr;
  GlobalHtmlTagList = nullptr;
  GlobalHtmlAttribList = nullptr;
  GlobalCSSPorpertiesList = nullptr;
  GlobalCSSSystemFontList = nullptr;
  GlobalLinkTypeList = nullptr;
}

void CreateMimeTypeLists() {
  CreateOwnList(GlobalMimeTypeList);
  CreateOwnList(GlobalMimeSubtypeApplicationList);
  CreateOwnList(GlobalMimeSubtypeAudioList);
  CreateOwnList(GlobalMimeSubtypeImageList);
  CreateOwnList(GlobalMimeSubtypeMessageList);
  CreateOwnList(GlobalMimeSubtypeModelList);
  CreateOwnList(GlobalMimeSubtypeMultipartList);
  CreateOwnList(GlobalMimeSubtypeTextList);
  CreateOwnList(GlobalMimeSubtypeVideoList);
}

void CreateGlobalLookupLists(const QString& aDataFolder) {
  if (GlobalPublicSuffixList == nullptr) {
    CreateOwnList(GlobalPublicSuffixList);
    // The rules are read only here: a list that the download job writes while the
    // program runs is taken up at the next start.
    // Without a data folder only the system's list is read: a bare file name would be
    // read from whatever the current folder is.
    if (GlobalPublicSuffixList != nullptr) {
      if (aDataFolder.isEmpty()) {
        qCWarning(lcFoundation).noquote() << "no data folder: only the system's public-suffix rules are loaded";
      } else {
        GlobalPublicSuffixList->LoadRules(aDataFolder + kPublicSuffixFileName);
      }
      // Without a list of its own the program takes the system's, so that no cookie
      // is ever set for a suffix before the first download.
      const TFastList<TRuleItem>* rules = GlobalPublicSuffixList->Rules();
      if (rules == nullptr || rules->Count() == 0) GlobalPublicSuffixList->LoadRules(SystemPublicSuffixFile());
    }
  }
  CreateOwnList(GlobalCharSetList);
  CreateOwnList(GlobalEntitiesList);
  CreateOwnList(GlobalSchemeList);
  CreateHookedList(GlobalColorList);
  CreateHookedList(GlobalHtmlTagList);
  CreateHookedList(GlobalHtmlAttribList);
  CreateHookedList(GlobalCSSPorpertiesList);
  CreateHookedList(GlobalCSSSystemFontList);
  CreateHookedList(GlobalLinkTypeList);
}

void FreeGlobalLookupLists() {
  try {
    FreeOwnList(GlobalMimeTypeList);
    FreeOwnList(GlobalMimeSubtypeApplicationList);
    FreeOwnList(GlobalMimeSubtypeAudioList);
    FreeOwnList(GlobalMimeSubtypeImageList);
    FreeOwnList(GlobalMimeSubtypeMessageList);
    FreeOwnList(GlobalMimeSubtypeModelList);
    FreeOwnList(GlobalMimeSubtypeMultipartList);
    FreeOwnList(GlobalMimeSubtypeTextList);
    FreeOwnList(GlobalMimeSubtypeVideoList);
    FreeOwnList(GlobalPublicSuffixList);
    FreeOwnList(GlobalCharSetList);
    FreeOwnList(GlobalEntitiesList);
    FreeOwnList(GlobalSchemeList);
    FreeHookedList(GlobalColorList);
    FreeHookedList(GlobalHtmlTagList);
    FreeHookedList(GlobalHtmlAttribList);
    FreeHookedList(GlobalCSSPorpertiesList);
    FreeHookedList(GlobalCSSSystemFontList);
    FreeHookedList(GlobalLinkTypeList);
  } catch (...) {
    // An engine's free hook failed; the tables after its one stay alive and assigned.
    qCWarning(lcFoundation).noquote() << "freeing the lookup tables stopped:" << CurrentExceptionText();
  }
}
