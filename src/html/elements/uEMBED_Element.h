#pragma once
// The EMBED element: nothing is fetched or run; an empty replaced box drawn as a
// raised frame. Its media attributes are only read.
#include "html/layout/uElement.h"

class TEMBED_Element : public TElement {
 public:
  explicit TEMBED_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 30; }

  QString GetnodeName() const override { return StaticText(u"embed"); }
  bool Is_EMBED_TAG() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool HandledChildren() const override { return false; }

  // dir, hidden, align, height, width.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  void Draw() override;
  // The border box, then a raised one-pixel frame inside the content box when it
  // is at least 2 x 2 pixels.
  void DrawEmbedBox();

  QString GetAttrib_NAME() const;
  QString GetAttrib_SRC() const;
  QString GetAttrib_PLUGINSPACE() const;
  QString GetAttrib_PLUGINURL() const;
  QString GetAttrib_HREF() const;
  QString GetAttrib_TARGET() const;
  // true 2147483647, false 1, else a number of at least 1 (1 when absent).
  qint32 GetAttrib_LOOP() const;
  qint32 GetAttrib_PLAYCOUNT() const;
  // 0 to 100, 50 when absent or unreadable.
  qint32 GetAttrib_VOLUME() const;
  // Times of day as fractions of a day; 0 for no time.
  double GetAttrib_STARTTIME() const;
  double GetAttrib_ENDTIME() const;
  quint8 GetAttrib_CONTROLS() const;
  bool GetAttrib_AUTOSTART() const;
  bool GetAttrib_CONTROLLER() const;
  bool GetAttrib_MASTERSOUND() const;

 protected:
  TNode* SearchAnchorNodeSubtree(const QString& aAnchor) override;
};
