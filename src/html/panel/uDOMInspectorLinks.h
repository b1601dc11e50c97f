#pragma once
// What the DOM inspector window asks of its neighbours: the panel whose document
// it shows, and the central manager that draws the program's images. Each side
// implements its interface; tests plug in doubles. Main thread.
#include <QStringList>
#include <QtGlobal>

#include "platform/gfx/DeviceContext.h"
#include "platform/win/Types.h"

// What the window asks of the panel whose document it shows. Main thread.
class IDOMInspectorPanel {
 public:
  virtual ~IDOMInspectorPanel() = default;
  // Posts the request to the engine thread of the top document that is or holds aDocID.
  virtual void SendInspectorRequest(qint32 aDocID, int aRequest) = 0;
  // Moves the last list answer of that top document into the lists; false when
  // the panel keeps no such document.
  virtual bool CopyInspectorResults(qint32 aDocID, QStringList& aNames, QStringList& aValues) = 0;
  // The shown document drops the inspector's highlight.
  virtual void DeselectNode() = 0;
};

// The central manager's images as the "Images" page draws them. Main thread.
class IDOMInspectorImages {
 public:
  virtual ~IDOMInspectorImages() = default;
  // Draws image aIndex of the manager's image list fitted into the rectangle.
  virtual void FitImageOnRect(int aIndex, gfx::HDC aDestHDC, const TRect& aDestRect) = 0;
};

