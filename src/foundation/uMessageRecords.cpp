#include "foundation/uMessageRecords.h"

void ClearEmailFolder(TEmailFolder& aFolder) { aFolder = TEmailFolder{}; }

void CopyEmailFolder(const TEmailFolder& aSrc, TEmailFolder& aDst) { aDst = aSrc; }

void ClearEmailHeaderLbxItem(TEmailHeaderLbxItem& aItem) { aItem = TEmailHeaderLbxItem{}; }

void CopyEmailHeaderLbxItem(const TEmailHeaderLbxItem& aSrc, TEmailHeaderLbxItem& aDst) { aDst = aSrc; }

void ClearSignatureInfo(TSignatureInfo& aInfo) { aInfo = TSignatureInfo{}; }

void CopySignatureInfo(const TSignatureInfo& aSrc, TSignatureInfo& aDst) { aDst = aSrc; }

void ClearArticlesFlagsCfg(TArticlesFlagsCfg& aRule) { aRule = TArticlesFlagsCfg{}; }

void ClearArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aRules) {
  for (TArticlesFlagsCfg& Rule : aRules) ClearArticlesFlagsCfg(Rule);
}

void CopyArticlesFlagsCfg(const TArticlesFlagsCfg& aSrc, TArticlesFlagsCfg& aDst) { aDst = aSrc; }

void CopyArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aSrc, TArticlesFlagsCfgArray& aDst) { aDst = aSrc; }

void InitFeedSubscription(TFeedSubscription& aSubscription) { aSubscription = TFeedSubscription{}; }

void CopyFeedSubscription(const TFeedSubscription& aSrc, TFeedSubscription& aDst) { aDst = aSrc; }

void ClearFeedImgInfo(TFeedImgInfo& aInfo) { aInfo = TFeedImgInfo{}; }

void CopyFeedImgInfo(const TFeedImgInfo& aSrc, TFeedImgInfo& aDst) { aDst = aSrc; }

void ClearFeedChannelInfo(TFeedChannelInfo& aInfo) { aInfo = TFeedChannelInfo{}; }

void ClearFilterParameters(TFilterParameters& aFilter) { aFilter = TFilterParameters{}; }

void CopyFilterParameters(const TFilterParameters& aSrc, TFilterParameters& aDst) { aDst = aSrc; }

void InitFilterItem(TFilterItem& aItem) { aItem = TFilterItem{}; }

void CopyFilterItem(const TFilterItem& aSrc, TFilterItem& aDst) { aDst = aSrc; }
