#pragma once
// The book of what a document still waits for: one list per kind of resource
// (images, texts, style sheets, sub-documents of frames), each entry stamped with
// the document's tick when it was added and again when it completed; the @import
// sheets still to be requested; and the three marks by which the status machine
// decides which stage to repeat when resources arrive.
//
// No lock of its own: the document calls it only under its PendingResourcesCS
// (and LastTickCountCS where a tick is passed).
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <vector>

class TParentRuleSearchNode;

// One awaited resource: the id the central service gave its element, the document
// id of a sub-document, or -1 for the document's own pseudo text and style.
class TResourceInfo {
 public:
  TResourceInfo(qint32 aID, quint32 aTick) : Tick(aTick), FID(aID) {}
  qint32 ID() const { return FID; }
  quint32 Tick = 0;
  bool Completed = false;
  // Only sub-documents: the sub-document has drawn itself.
  bool Drawn = false;
  bool Error = false;
  // The status machine has answered this arrival with a pass of its own: later
  // timer ticks look only at arrivals not answered yet.
  bool Answered = false;

 private:
  qint32 FID;
};
// An imported style sheet waiting to be requested by the source that imports it.
class TURIStyle {
 public:
  TURIStyle(const QString& aURI, TParentRuleSearchNode* aSearchNode) : FURI(aURI), FSearchNode(aSearchNode) {}
  const QString& URI() const { return FURI; }
  // Not owned.
  TParentRuleSearchNode* SearchNode() const { return FSearchNode; }

 private:
  QString FURI;
  TParentRuleSearchNode* FSearchNode;
};

using TURIStyleList = std::vector<std::unique_ptr<TURIStyle>>;

// What the status machine has to repeat once the running pass ends; a stronger
// request replaces a weaker one.
constexpr quint8 PENDING_ACTION_NONE = 0;
constexpr quint8 PENDING_ACTION_BKG_POS = 1;   // background positions only
constexpr quint8 PENDING_ACTION_MINWIDTH = 2;  // the boxes of arrived images
constexpr quint8 PENDING_ACTION_RULES = 3;     // rule selection again

class TPendingResources {
 public:
  using TList = std::vector<std::unique_ptr<TResourceInfo>>;

  void AddImage(qint32 aID, quint32 aTick) { Add(FImagesList, aID, aTick); }
  void AddText(qint32 aID, quint32 aTick) { Add(FTextsList, aID, aTick); }
  void AddStyle(qint32 aID, quint32 aTick) { Add(FStylesList, aID, aTick); }
  void AddSubDoc(qint32 aID, quint32 aTick) { Add(FSubDocsList, aID, aTick); }

  void SetCompletedImage(qint32 aID, quint32 aTick, bool aError) { Complete(FImagesList, aID, aTick, aError); }
  void SetCompletedText(qint32 aID, quint32 aTick, bool aError) { Complete(FTextsList, aID, aTick, aError); }
  void SetCompletedStyle(qint32 aID, quint32 aTick, bool aError) { Complete(FStylesList, aID, aTick, aError); }
  void SetCompletedSubDoc(qint32 aID, quint32 aTick, bool aError) { Complete(FSubDocsList, aID, aTick, aError); }

  void SetAllCompletedImage() { CompleteAll(FImagesList); }
  void SetAllCompletedText() { CompleteAll(FTextsList); }
  void SetAllCompletedStyle() { CompleteAll(FStylesList); }
  void SetAllCompletedSubDoc() { CompleteAll(FSubDocsList); }

  void RemoveImage(qint32 aID) { Remove(FImagesList, aID); }
  void RemoveText(qint32 aID) { Remove(FTextsList, aID); }
  void RemoveStyle(qint32 aID) { Remove(FStylesList, aID); }
  void RemoveSubDoc(qint32 aID) { Remove(FSubDocsList, aID); }

  bool ExistsImage(qint32 aID) const { return Find(FImagesList, aID) != nullptr; }
  bool ExistsText(qint32 aID) const { return Find(FTextsList, aID) != nullptr; }
  bool ExistsStyle(qint32 aID) const { return Find(FStylesList, aID) != nullptr; }
  bool ExistsSubDoc(qint32 aID) const { return Find(FSubDocsList, aID) != nullptr; }

  bool HasPendingImages() const { return HasPending(FImagesList); }
  bool HasPendingTexts() const { return HasPending(FTextsList); }
  bool HasPendingStyles() const { return HasPending(FStylesList); }
  bool HasPendingSubDocs() const { return HasPending(FSubDocsList); }
  bool HasPendingURIStyles() const { return !FURIStylesList.empty(); }
  // Some sub-document has neither drawn itself nor failed.
  bool HasDrawPendingSubDocs() const;

  // Completed without error at or after aTick (ticks compared unsigned), and not
  // answered yet.
  bool HasCompletedImages(quint32 aTick) const { return HasCompleted(FImagesList, aTick); }
  bool HasCompletedTexts(quint32 aTick) const { return HasCompleted(FTextsList, aTick); }
  bool HasCompletedStyles(quint32 aTick) const { return HasCompleted(FStylesList, aTick); }
  bool HasCompletedSubDocs(quint32 aTick) const { return HasCompleted(FSubDocsList, aTick); }
  // Marks every completed entry of every kind answered.
  void SetCompletedAnswered();

  int ImageCount() const { return static_cast<int>(FImagesList.size()); }
  int TextCount() const { return static_cast<int>(FTextsList.size()); }
  int StyleCount() const { return static_cast<int>(FStylesList.size()); }
  int SubDocCount() const { return static_cast<int>(FSubDocsList.size()); }
  int URIStylesCount() const { return static_cast<int>(FURIStylesList.size()); }
  int CompletedImageCount() const { return CompletedCount(FImagesList); }
  int CompletedTextCount() const { return CompletedCount(FTextsList); }
  int CompletedStyleCount() const { return CompletedCount(FStylesList); }
  int CompletedSubDocCount() const { return CompletedCount(FSubDocsList); }
  int DrawnSubDocCount() const;

  // Sets Drawn on the sub-document's entry, completed or not.
  void SetDrawnSubDoc(qint32 aID);
  void ResetDrawnSubDoc();

  // The same address may be queued more than once.
  void AddURIStyle(const QString& aURI, TParentRuleSearchNode* aSearchNode);
  // Appends a copy of every queued sheet to aList, in order; the queue stays.
  [[nodiscard]] bool CopyURIStyles(TURIStyleList& aList) const;
  void ClearURIStyles() { FURIStylesList.clear(); }

  // Ten name/value pairs for the DOM inspector: the five counts, the four completed
  // counts and the drawn count.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const;

  quint8 Action = PENDING_ACTION_NONE;
  // Every image that completed since the status machine last looked was a
  // background image.
  bool Completed_Images_Bkg = true;
  // A resource of an OBJECT element completed since then.
  bool Completed_Rsrcs_Obj = false;

 private:
  static TResourceInfo* Find(const TList& aList, qint32 aID);
  static void Add(TList& aList, qint32 aID, quint32 aTick);
  static void Complete(TList& aList, qint32 aID, quint32 aTick, bool aError);
  static void CompleteAll(TList& aList);
  static void Remove(TList& aList, qint32 aID);
  static bool HasPending(const TList& aList);
  static bool HasCompleted(const TList& aList, quint32 aTick);
  static int CompletedCount(const TList& aList);

  TList FImagesList;
  TList FTextsList;
  TList FStylesList;
  TList FSubDocsList;
  TURIStyleList FURIStylesList;
};
