#pragma once
// A list view that takes one file dropped from the file manager and reports
// its path (the message editor's attachment list).
#include <QString>
#include <functional>

#include "platform/vcl/ListView.h"

using TOnFileDropEvent = std::function<void(TObject* Sender, const QString& aFilePath)>;

class TDragDropListView : public TListView {
 public:
  explicit TDragDropListView(TComponent* AOwner) : TListView(AOwner) {}

  bool AcceptFileDrop() const { return FAcceptFileDrop; }
  // True registers the window for drops; false leaves it registered, and the
  // drops are then ignored.
  void SetAcceptFileDrop(bool aValue);

  TOnFileDropEvent OnFileDrop;

 protected:
  // WM_DROPFILES: the first dropped path, read whole whatever its length, is
  // reported when it names a file (not a folder); the other paths are
  // ignored; the drop is always released.
  void WndProc(TMessage& aMessage) override;

 private:
  bool FAcceptFileDrop = false;
};
