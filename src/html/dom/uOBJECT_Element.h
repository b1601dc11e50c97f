#pragma once
// The OBJECT element: an image, an embedded document on its own engine thread, or
// its fallback children, chosen from "data" and "type". No plug-in is ever started.
#include "html/elements/uFRAME_SubDocumentHolder.h"
#include "html/forms/uControlElement.h"

class TImageResourceElement;

class TOBJECT_Element : public TSubDocumentHolder<TControlElement> {
 public:
  explicit TOBJECT_Element(TNode* aOwnerDocument) : TSubDocumentHolder(aOwnerDocument, true) { FTagNumber = 66; }

  QString GetnodeName() const override { return StaticText(u"object"); }
  bool Is_OBJECT_TAG() const override { return true; }
  // An image or a usable document replaces the fallback children.
  bool IsReplacedNode() const override { return GetHasImage() || GetHasSubDocument(); }
  bool HandledChildren() const override { return !IsReplacedNode(); }
  // The spacing, border, alignment and size attributes, then the content.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  void SetImageAspectRatio() override;
  void Draw() override;
  bool SaveImage() override;
  quint32 GetImageWidth() const override;
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  bool GetHasImage() const;
  // An object is never submitted with a form.
  bool IsSuccessful() const { return false; }

  QString GetAttrib_DATA() const;
  QString GetAttrib_TYPE() const;
  QString GetAttrib_CLASSID() const;
  QString GetAttrib_CODEBASE() const;
  QString GetAttrib_CODETYPE() const;
  QString GetAttrib_USEMAP() const;
  QString GetAttrib_STANDBY() const;
  QString GetAttrib_DATASRC() const;
  QString GetAttrib_DATAFLD() const;
  QString GetAttrib_ARCHIVE() const;
  QString GetAttrib_NAME() const;
  bool GetAttrib_DECLARE() const;
  quint8 GetAttrib_DATAFORMATAS() const;

  // Shared with the central service, which owns it; nullptr without an image.
  TImageResourceElement* ImageElement = nullptr;

 protected:
  void ReadExtraAttributesSubtree() override;
  void SetReprocessChildrenSubtree(bool& aNeedsReprocessing, bool& aNeedsRefresh) override;
  void SetImgResourcesProcessedSubtree() override;
  void GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) override;

 private:
  // What "data" and "type" ask for: the image, the document or nothing.
  void LoadContent();
  bool ImageNewlyArrived() const;
};
