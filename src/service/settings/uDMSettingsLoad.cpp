// The load rules both stores share.
#include <algorithm>

#include "foundation/uConfigRecords.h"
#include "foundation/uUserAgents.h"
#include "service/settings/uDMSettings.h"
#include "service/settings/uDMSettingsCatalogue.h"

namespace {

constexpr int kListSizeFloor = 50;

}  // namespace

bool TDMSettings::RowIsRead(const TSettingRow& aRow) const {
  switch (aRow.Rule) {
    case TLoadRule::CEFUserAgent:
      return FCEFWebBrowserCfg.UserAgentIdx == UA_CHOICE_CUSTOM;
    case TLoadRule::WV2UserAgent:
      return FWV2WebBrowserCfg.UserAgentIdx == UA_CHOICE_CUSTOM;
    default:
      return true;
  }
}

void TDMSettings::StoreLoadedValue(const TSettingRow& aRow, TSettingValue aValue, bool aFromFile) {
  qint32* Number = std::get_if<qint32>(&aValue);
  switch (aRow.Rule) {
    case TLoadRule::None:
    case TLoadRule::CEFUserAgent:
    case TLoadRule::WV2UserAgent:
      break;
    case TLoadRule::RoundedCorners:
      if (*Number < 1 || *Number > 3) *Number = 0;
      break;
    case TLoadRule::Clamp:
      *Number = std::clamp(*Number, aRow.Lo, aRow.Hi);
      break;
    case TLoadRule::Reject:
      if (*Number < aRow.Lo || *Number > aRow.Hi) {
        if (!aFromFile) FConfig.Modified = true;
        return;
      }
      break;
    case TLoadRule::ListFloor:
      if (*Number <= kListSizeFloor) *Number = kListSizeFloor;
      break;
    case TLoadRule::MaxDatabaseSize:
      SetMaxDatabaseSize(*Number);
      return;
    case TLoadRule::WindowWidth:
      *Number = std::max(*Number, FFormMinWidth);
      break;
    case TLoadRule::WindowHeight:
      *Number = std::max(*Number, FFormMinHeight);
      break;
    case TLoadRule::CEFUserAgentIdx:
      if (!UserAgentOfChoice(*Number, UA_KIND_CHROME, FCEFWebBrowserCfg.UserAgent) && !aFromFile)
        FConfig.Modified = true;
      break;
    case TLoadRule::WV2UserAgentIdx:
      if (!UserAgentOfChoice(*Number, UA_KIND_EDGE, FWV2WebBrowserCfg.UserAgent) && !aFromFile)
        FConfig.Modified = true;
      break;
    case TLoadRule::DefaultWebBrowserEngine:
      if (aFromFile && *Number == 1) *Number = 2;
      break;
  }
  aRow.Put(*this, aValue);
}
