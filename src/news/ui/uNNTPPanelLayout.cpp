#include "news/ui/uNNTPPanelLayout.h"

#include "service/settings/uDMSettings.h"

int ScaleNNTPPixels(int aPixels, int aPixelsPerInch) {
  // Rounded to the nearest pixel, as the toolkit scales its own metrics.
  return int((qint64(aPixels) * aPixelsPerInch + 48) / 96);
}

TNNTPPanelLayout DefaultNNTPPanelLayout(int aPixelsPerInch) {
  TNNTPPanelLayout Layout;
  Layout.NewsgroupsWidth = ScaleNNTPPixels(300, aPixelsPerInch);
  Layout.EnumeratorWidth = ScaleNNTPPixels(300, aPixelsPerInch);
  Layout.EnumeratorHeight = ScaleNNTPPixels(200, aPixelsPerInch);
  Layout.EnumeratorDateWidth = ScaleNNTPPixels(75, aPixelsPerInch);
  Layout.PanelArrangement = 0;
  return Layout;
}

TNNTPPanelLayout ReadNNTPPanelLayout(TDMSettings& aSettings) {
  TNNTPPanelLayout Layout;
  Layout.NewsgroupsWidth = aSettings.NNTPNewsgroupsWidth();
  Layout.EnumeratorWidth = aSettings.NNTPEnumeratorWidth();
  Layout.EnumeratorHeight = aSettings.NNTPEnumeratorHeight();
  Layout.EnumeratorDateWidth = aSettings.NNTPEnumeratorDateWidth();
  Layout.PanelArrangement = aSettings.NNTPPanelArrangement();
  return Layout;
}

bool SaveNNTPPanelLayout(const TNNTPPanelModel& aModel, TDMSettings& aSettings) {
  if (!aModel.ConfigChanged()) return false;
  const TNNTPPanelLayout& Layout = aModel.Layout();
  aSettings.SetNNTPNewsgroupsWidth(Layout.NewsgroupsWidth);
  aSettings.SetNNTPEnumeratorWidth(Layout.EnumeratorWidth);
  aSettings.SetNNTPEnumeratorHeight(Layout.EnumeratorHeight);
  aSettings.SetNNTPEnumeratorDateWidth(Layout.EnumeratorDateWidth);
  aSettings.SetNNTPPanelArrangement(Layout.PanelArrangement);
  return true;
}
