// The search suggestions of the web tabs' search boxes: one question per typed
// text, fetched by the fetch threads, and one list of the suggestions of whichever
// question was answered last, shared by every tab.
#include "service/manager/uDownloadManager.h"
#include "service/manager/uServiceLog.h"

namespace {
constexpr quint8 kSuggestionPriority = 2;
// The typed text goes as UTF-8, whatever the pages' code page.
constexpr int kCodePageUTF8 = 65001;
}  // namespace

bool TDownloadManager::LoadAutocompleteQuery(win::HWND aHandle, const QString& aQuery) {
  const QString Service =
      ServiceAddress(SuggestionServiceURI(), QStringLiteral("/complete/search?output=toolbar"));
  if (Service.isEmpty()) return false;
  const TCSGuard Guard(&AutocompleteRsrcListCS);
  if (!Guard || !FAQResourceList) return false;
  TURI Address;
  Address.SetURI(Service);
  Address.AddQuery(QStringLiteral("q"), aQuery, kCodePageUTF8);
  auto Element = std::make_unique<TAQResourceElement>(GetNextResourceID());
  Element->SetURI(&Address);
  Element->SetQuery(aQuery);
  Element->SetPanelHandle(aHandle);
  Element->SuggestionsMgrObj = this;
  Element->DownloadMgrObj = this;
  Element->SetDownloadPriority(kSuggestionPriority);
  Element->HTTPMethod = kHTTPMethodGet;
  TResourceElement* Question = Element.release();
  FAQResourceList->Add(Question);
  DMWT_AddPendingResource(Question);
  return true;
}

void TDownloadManager::Suggestions_CopyToSuggestions(const QString&, const QStringList& aSuggestions) {
  const TCSGuard Guard(&AutocompleteRsltsCS);
  if (!Guard) return;
  if (!FAQSuggestions) FAQSuggestions = std::make_unique<QStringList>();
  *FAQSuggestions = aSuggestions;
}

bool TDownloadManager::Suggestions_CopyFromSuggestions(win::HWND, const QString&, QStringList& aSuggestions) {
  const TCSGuard Guard(&AutocompleteRsltsCS);
  if (!Guard) return false;
  aSuggestions.clear();
  if (!FAQSuggestions) return false;
  aSuggestions = *FAQSuggestions;
  return true;
}

void TDownloadManager::Suggestions_SendRemoveResource(qint32 aResourceID) {
  SendDMMessage(DM_REMOVE_SUGGESTION_MSG, static_cast<win::WPARAM>(aResourceID), 0);
}

void TDownloadManager::Suggestions_RemoveResource(int aResourceID) {
  RemoveResourceFromPending(aResourceID);
  RemoveAQResource(aResourceID);
}

void TDownloadManager::RemoveAQResource(qint32 aResourceID) {
  const TCSGuard Guard(&AutocompleteRsrcListCS);
  if (!Guard || !FAQResourceList) return;
  for (int I = FAQResourceList->Count() - 1; I >= 0; --I) {
    TResourceElement* Element = (*FAQResourceList)[I];
    if (Element == nullptr || Element->ID() != aResourceID) continue;
    std::unique_ptr<TResourceElement> Freed(Element);
    FAQResourceList->Delete(I);
    // A fetch thread may still hold it: it lets go before the element goes.
    Freed->StopThreadUsage(false);
    return;
  }
}

int TDownloadManager::AQResourceCount() {
  const TCSGuard Guard(&AutocompleteRsrcListCS);
  return Guard && FAQResourceList ? FAQResourceList->Count() : 0;
}
