/*
 * Supplies the feed tab's layout at three moments: scaled defaults before the settings are read,
 * the stored values when they are, and the write-back on saving. The values travel between the
 * settings object and a plain TFeedPanelLayout, while the change mark stays in
 * TFeedPanelLayoutValues.
 */
#include "news/ui/uFeedPanelLayout.h"

#include "news/ui/uNNTPPanelLayout.h"
#include "service/settings/uDMSettings.h"

TFeedPanelLayout DefaultFeedPanelLayout(int aPixelsPerInch) {
  TFeedPanelLayout Layout;
  // PanelArrangement is not set here and keeps the struct's 0, the list left of the view.
  Layout.FeedSelectorWidth = ScaleNNTPPixels(300, aPixelsPerInch);
  Layout.EnumeratorWidth = ScaleNNTPPixels(300, aPixelsPerInch);
  Layout.EnumeratorHeight = ScaleNNTPPixels(200, aPixelsPerInch);
  Layout.EnumeratorDateWidth = ScaleNNTPPixels(75, aPixelsPerInch);
  return Layout;
}

TFeedPanelLayout ReadFeedPanelLayout(TDMSettings& aSettings) {
  TFeedPanelLayout Layout;
  Layout.FeedSelectorWidth = aSettings.FeedSelectorWidth();
  Layout.EnumeratorWidth = aSettings.FeedEnumeratorWidth();
  Layout.EnumeratorHeight = aSettings.FeedEnumeratorHeight();
  Layout.EnumeratorDateWidth = aSettings.FeedEnumeratorDateWidth();
  Layout.PanelArrangement = aSettings.FeedPanelArrangement();
  return Layout;
}

bool SaveFeedPanelLayout(const TFeedPanelLayoutValues& aValues, TDMSettings& aSettings) {
  // The mark records that a change happened, not a difference: a width moved from 300 to 320 and
  // back to 300 is still written.
  if (!aValues.ConfigChanged()) return false;
  const TFeedPanelLayout& Layout = aValues.Values();
  aSettings.SetFeedPanelArrangement(Layout.PanelArrangement);
  aSettings.SetFeedSelectorWidth(Layout.FeedSelectorWidth);
  aSettings.SetFeedEnumeratorWidth(Layout.EnumeratorWidth);
  aSettings.SetFeedEnumeratorHeight(Layout.EnumeratorHeight);
  aSettings.SetFeedEnumeratorDateWidth(Layout.EnumeratorDateWidth);
  return true;
}
