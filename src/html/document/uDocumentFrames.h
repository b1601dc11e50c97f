#pragma once
// What a document needs of the frames in its tree: the caps on frames, and the
// release of the frames' documents before the document's own locks go.
#include <QtGlobal>

class TDocument;

// A page nests frames at most this deep, and one top document holds at most this
// many sub-documents in all: each has an engine thread, four timer threads and a
// bitmap, and addresses that differ only in their query would nest without end.
constexpr qint32 kMaxFrameNesting = 8;
constexpr int kMaxSubDocuments = 64;

// An element that owns a sub-document (FRAME, IFRAME, OBJECT).
class ISubDocumentOwner {
 public:
  virtual ~ISubDocumentOwner() = default;
  // Frees the sub-document, if any; its threads have ended on return.
  virtual void FreeSubDocument() = 0;
};

// Frees every sub-document of the document's tree when it is destroyed.
class TSubDocumentsRelease {
 public:
  explicit TSubDocumentsRelease(TDocument& aDocument) : FDocument(aDocument) {}
  ~TSubDocumentsRelease() { Release(); }
  // Frees them now (a frame's document frees its own frames while it is still one,
  // so that they leave every ancestor's book); again it finds none.
  void Release();
  TSubDocumentsRelease(const TSubDocumentsRelease&) = delete;
  TSubDocumentsRelease& operator=(const TSubDocumentsRelease&) = delete;

 private:
  TDocument& FDocument;
};
