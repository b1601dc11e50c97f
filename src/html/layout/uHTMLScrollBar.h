#pragma once
// A scroll bar the engine draws and drives for a box, a form control or the view
// port: the toolkit's drawn bar with a link back to the node that scrolls.
#include <QStringList>

#include "ui/uCustomScrollBar.h"

class TNodeExt;

class THTMLScrollBar : public TCustomScrollBar {
 public:
  // aOwner is not owned; the bar lives inside the owner's scroll-bar holder.
  explicit THTMLScrollBar(TNodeExt* aOwner) : FOwner(aOwner) {}

  TNodeExt* Owner() const { return FOwner; }
  // The inspector lines: "VerticalScrollBar." or "HorizontalScrollBar." and the field
  // name, with the field's value.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const;

 protected:
  // All bars of a document draw themed or classic together, as the document says.
  bool GetUseThemes() const override;

 private:
  TNodeExt* FOwner;
};
