#include "foundation/uSystemInfo.h"

#include <unistd.h>

#include "foundation/uLocaleInfo.h"
#include "foundation/uUserLocale.h"
#include "i18n/uLanguageCodes.h"
#include "platform/win/DialogService.h"

namespace {

constexpr int kFlashCount = 5;
constexpr int kFlashIntervalMs = 500;

}  // namespace

int GetProcessorCount() {
  const long Count = sysconf(_SC_NPROCESSORS_ONLN);
  return Count > 0 ? static_cast<int>(Count) : 1;
}

quint16 GetUserUILanguage() { return LocaleLanguageId(UserLocaleName()); }

QString GetUILanguageCode() {
  const quint16 Language = GetUserUILanguage();
  // Entry 0 of the table, with the codes 0 and 0, stands for every language.
  if (Language == 0) return {};
  const TLanguageCodeList Codes;
  const int Index = Codes.SearchWinLangCode(Language & 0x3FF, (Language >> 10) & 0x3F);
  return Index >= 0 ? Codes.GetLanguageCode(Index) : QString();
}

void FlashTaskbarButton(win::HWND aWindow) {
  if (aWindow == 0) return;
  if (const std::shared_ptr<IDialogService> Service = DialogService()) {
    Service->FlashWindow(aWindow, kFlashCount, kFlashIntervalMs);
  }
}

void InitFormatEtc(win::FORMATETC& aFormatEtc, win::CLIPFORMAT aFormat) {
  aFormatEtc.cfFormat = aFormat;
  aFormatEtc.ptd = nullptr;
  aFormatEtc.dwAspect = win::DVASPECT_CONTENT;
  aFormatEtc.lindex = -1;
  aFormatEtc.tymed = win::TYMED_HGLOBAL;
}
