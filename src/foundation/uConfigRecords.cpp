/*
 * Fills the settings records with their start values, mostly by assigning a freshly constructed
 * record, so the defaults live in the member initialisers of the header. Two records need more:
 * the Chromium one takes its dictionary language from the runtime or the interface, and the chat
 * one has both a cleared state and a new-installation look. Each Init routine overwrites every
 * field, so it has to run before stored settings are loaded into the record.
 */
#include "foundation/uConfigRecords.h"

#include "foundation/uChromiumTypes.h"
#include "foundation/uRuntimeFacts.h"
#include "foundation/uSystemInfo.h"
#include "i18n/uTranslations.h"

namespace {
// The same value as the initialisers of Color and BkgColor in the header; keep them equal, or a
// cleared record and a newly constructed one differ.
constexpr TColor kNoColor = 0x1FFFFFFF;
constexpr TColor kBlack = 0x000000;
constexpr TColor kGray = 0x808080;
constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kWhite = 0xFFFFFF;
constexpr int kStoredItalic = 2;
constexpr int kAwayMessageSlot = 262;

void SetFont(TSimpleFontSettings& aFont, const QString& aName, int aSize, int aStyle, TColor aColor) {
  aFont.FontName = aName;
  aFont.FontSize = aSize;
  aFont.FontStyle = aStyle;
  aFont.Color = aColor;
}
}  // namespace

void InitCEFBrowserCfg(TCEFBrowserCfg& aConfig) {
  // Must come first: the assignment also empties SpellCheckerDicts, which is set below.
  aConfig = TCEFBrowserCfg{};
  // The runtime's own locale is what its dictionaries are named after; without a
  // runtime the interface language is the best guess.
  const IRuntimeFacts* Facts = RuntimeFacts();
  const std::optional<TChromiumAppFacts> App = Facts ? Facts->ChromiumApp() : std::nullopt;
  aConfig.SpellCheckerDicts = App ? App->Locale : GetUILanguageCode();
}

void InitWV2BrowserCfg(TWV2BrowserCfg& aConfig) { aConfig = TWV2BrowserCfg{}; }

void InitIEWebBrowserCfg(TIEWebBrowserCfg& aConfig) { aConfig = TIEWebBrowserCfg{}; }

void InitTorControllerCfg(TTorControllerCfg& aConfig) { aConfig = TTorControllerCfg{}; }

void InitNNTPConfig(TNNTPConfig& aConfig) { aConfig = TNNTPConfig{}; }

void CopyNNTPConfig(const TNNTPConfig& aSrc, TNNTPConfig& aDst) { aDst = aSrc; }

void InitFeedConfig(TFeedConfig& aConfig) { aConfig = TFeedConfig{}; }

void CopyFeedConfig(const TFeedConfig& aSrc, TFeedConfig& aDst) { aDst = aSrc; }

void ClearSimpleFontSettings(TSimpleFontSettings& aSettings) { SetFont(aSettings, {}, 0, 0, kNoColor); }

void CopySimpleFontSettings(const TSimpleFontSettings& aSrc, TSimpleFontSettings& aDst) { aDst = aSrc; }

void InitIRCConfig(TIRCConfig& aConfig) {
  ClearSimpleFontSettings(aConfig.Nickname);
  ClearSimpleFontSettings(aConfig.Comment);
  ClearSimpleFontSettings(aConfig.OtherText);
  aConfig.BkgColor = kNoColor;
  aConfig.AddLine = true;
  aConfig.AwayMessage.clear();
}

void CopyIRCConfig(const TIRCConfig& aSrc, TIRCConfig& aDst) { aDst = aSrc; }

void SetDefaultIRCConfig(TIRCConfig& aConfig) {
  const QString Tahoma = QStringLiteral("Tahoma");
  SetFont(aConfig.Nickname, Tahoma, 9, 0, kBlack);
  SetFont(aConfig.Comment, Tahoma, 9, 0, kGray);
  SetFont(aConfig.OtherText, Tahoma, 9, kStoredItalic, kSilver);
  aConfig.BkgColor = kWhite;
  aConfig.AddLine = false;
  // Stored as finished text, so a later change of language leaves it as it is.
  aConfig.AwayMessage = GlobalTranslations().GetItem(kAwayMessageSlot);
}

TCefProxyScheme IntToCefProxyScheme(int aScheme) {
  switch (aScheme) {
    case 1:
      return psSOCKS4;
    case 2:
      return psSOCKS5;
    // Takes 0 as well as values out of range: 0, -1 and 7 all give psHTTP.
    default:
      return psHTTP;
  }
}
