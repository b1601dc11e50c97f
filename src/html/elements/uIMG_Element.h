#pragma once
// The IMG element: a replaced, empty box sized from the picture the central service
// fetches for it, or from its alternative text while there is none; it paints the
// current frame or that text, and saves the picture where downloads go.
#include "html/layout/uElement.h"

class TIMG_Element : public TElement {
 public:
  explicit TIMG_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 47; }

  QString GetnodeName() const override { return StaticText(u"img"); }
  bool Is_IMG_TAG() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  // After the element's rows: "alt" (quoted) and "ImageElement".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // The direction rule, alt, the rule of generated pictures, align, hspace,
  // vspace, height, width and border; then the picture is asked for.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  // The used sizes from the picture's (an auto side keeps the picture's ratio), or
  // from the alternative text while there is no picture. The box calculation runs
  // it after each copy of the computed sizes.
  void SetImageAspectRatio() override;
  void Draw() override;
  void DrawImageBox();
  // The picture where downloads go; false when nothing was saved.
  bool SaveImage() override;

  // The decoded picture's width in pixels; 0 without a picture.
  quint32 GetImageWidth() const override;
  bool GetHasImage() const;
  QString GetAttrib_SRC() const;
  QString GetAttrib_USEMAP() const;
  QString GetAttrib_LONGDESC() const;
  QString GetAttrib_NAME() const;
  bool GetAttrib_ISMAP() const;

  QString alt;
  // The image once requested through the central service; not owned.
  TImageResourceElement* ImageElement = nullptr;

 protected:
  // The picture sizes the box when it has come, else the alternative text does.
  void ReadExtraAttributesSubtree() override;
  // A picture that came since the last look: a new layout from the nearest sized
  // ancestor when the box's size hangs on it, else a repaint.
  void SetReprocessChildrenSubtree(bool& aNeedsReprocessing, bool& aNeedsRefresh) override;
  void SetImgResourcesProcessedSubtree() override;
  // The id or the name, with its letter case.
  TNode* SearchAnchorNodeSubtree(const QString& aAnchor) override;
  void GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) override;

 private:
  void RequestImage();
};
