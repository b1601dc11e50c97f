// The label rules as the header list and its menu ask for them.
#include "news/ui/uNNTPPanel.h"

namespace {

bool InUse(const TArticlesFlagsCfg& aRule) { return aRule.Field != 0 && !aRule.SearchStr.isEmpty(); }

}  // namespace

QString TNNTPPanel::GetArtFlagDescription(int aIndex) {
  if (aIndex < 0 || aIndex >= kLabelCount) return {};
  const TCSGuard Guard(ArtFlagsCS.get());
  return Guard ? FArtFlags[static_cast<size_t>(aIndex)].Description : QString();
}

bool TNNTPPanel::GetArtFlagUsed(int aIndex) {
  if (aIndex < 0 || aIndex >= kLabelCount) return false;
  const TCSGuard Guard(ArtFlagsCS.get());
  return Guard && InUse(FArtFlags[static_cast<size_t>(aIndex)]);
}

int TNNTPPanel::GetArtFlagImage(int aIndex) {
  if (aIndex < 0 || aIndex >= kLabelCount) return -1;
  const TCSGuard Guard(ArtFlagsCS.get());
  if (!Guard) return -1;
  const TArticlesFlagsCfg& Rule = FArtFlags[static_cast<size_t>(aIndex)];
  return InUse(Rule) ? Rule.ImageIdx : -1;
}
