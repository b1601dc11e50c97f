#pragma once
// A profile bookmark manager window and its opener know each other while the
// window is open; the window forgets its opener when it goes, so neither holds a
// stale pointer. Every kind of saved profile pairs the two the same way.
#include "bookmarks/ui/uProfileBookmarkManager.h"
#include "bookmarks/ui/uProfileManagerPlacement.h"

template <class TWindow>
class TProfileManagerViewer {
 public:
  TProfileManagerViewer() = default;
  TProfileManagerViewer(const TProfileManagerViewer&) = delete;
  TProfileManagerViewer& operator=(const TProfileManagerViewer&) = delete;

  // Shows the window modally over aParentForm, 80 % of the screen; true once it
  // has closed normally.
  bool Execute(TCustomForm* aParentForm);
  TWindow* BookmarkManager() const { return FBookmarkManager; }
  void SetBookmarkManager(TWindow* aValue) { FBookmarkManager = aValue; }

 private:
  TWindow* FBookmarkManager = nullptr;
};

// Made once, in the kind's own source, where its importer is complete: each kind
// declares the pair extern and instantiates it there.
template <class TWindow>
bool TProfileManagerViewer<TWindow>::Execute(TCustomForm* aParentForm) {
  return RunManagerWindow<TWindow>(*this, aParentForm);
}

// The window side of the pair; TWindow is the kind's own manager class.
template <class TWindow>
class TViewedProfileBookmarkManager : public TProfileBookmarkManager {
 public:
  using TProfileBookmarkManager::TProfileBookmarkManager;

  TProfileManagerViewer<TWindow>* Viewer() const { return FViewer; }
  void SetViewer(TProfileManagerViewer<TWindow>* aValue) { FViewer = aValue; }

 protected:
  void DetachViewer() override {
    if (FViewer != nullptr) FViewer->SetBookmarkManager(nullptr);
  }

 private:
  TProfileManagerViewer<TWindow>* FViewer = nullptr;
};
