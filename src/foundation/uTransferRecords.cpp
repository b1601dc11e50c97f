#include "foundation/uTransferRecords.h"

#include "foundation/uDisplayMetrics.h"

void ClearSelectedFileInfo(TSelectedFileInfo& aInfo) { aInfo = TSelectedFileInfo{}; }

void CopySelectedFileInfo(const TSelectedFileInfo& aSrc, TSelectedFileInfo& aDst) { aDst = aSrc; }

void InitDocParameters(TDocParameters& aParams) {
  const bool LoadExternalLinks = aParams.LoadExternalLinks;
  aParams = TDocParameters{};
  aParams.LoadExternalLinks = LoadExternalLinks;
  const int ScreenPPI = GetScreenPixelsPerInch();
  // The screen always has a density; when it cannot be asked, the design size holds.
  if (ScreenPPI > 0) {
    aParams.UsedPPI = ScreenPPI;
    aParams.ScreenPPI = ScreenPPI;
  }
}
