#pragma once
// Doubles for the document runtime's tests: a central service that hands out ids
// and texts and records the house-keeping calls; recorders of the stage work, the
// interaction side and printing, whose results a test sets. Each recorder notes
// its calls by name, from whichever thread makes them.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <ostream>

#include "html/document/uDocumentNeighbours.h"
#include "resources/elements/uDocumentCentral.h"

class TDocument;

// Texts in failure messages as texts.
inline void PrintTo(const QString& aText, std::ostream* aStream) { *aStream << '"' << aText.toStdString() << '"'; }

class TRecordingCentral : public IDocumentCentral {
 public:
  bool LoadStyle(const TURI*, const TURI*, IResourceDocument*, quint8, TResourceElement*& aStyleElement) override {
    aStyleElement = nullptr;
    return false;
  }
  int Status() override { return ServiceStatus.load(); }
  int GetNextDocID() override { return ++FLastDocID; }
  bool LoadText(const QString& aURI, const QString&, IResourceDocument*, quint8, TResourceElement*& aTextElement,
                bool) override;
  TRect DocumentMargins() override { return TRect{}; }
  bool DefaultStyle() override { return true; }
  TColor DefaultInputColor() const override { return 0; }
  TColor DefaultComboBoxColor() const override { return 0; }
  TColor DefaultMemoColor() const override { return 0; }
  TColor DefaultButtonColor() const override { return 0; }
  bool Cache_CheckSize() override;
  void Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) override;
  void RemoveDocFromResources(qint32 aDocID) override;

  QStringList Calls() const;

  std::atomic<int> ServiceStatus{0};

 private:
  void Note(const QString& aCall);
  std::atomic<int> FLastDocID{0};
  mutable std::mutex FLock;  // guards FCalls
  QStringList FCalls;
};

// The stage work: every call is noted; each pass answers its result (true unless
// a test says otherwise). ParseHTMLText runs OnParse when given.
class TRecordingStages : public IDocumentStages {
 public:
  bool ParseHTMLText(bool& aStop) override;
  bool SelectRulesPass() override { return Pass("SelectRules", SelectRulesResult, OnSelectRules); }
  bool RerunSelectRulesPass() override { return Pass("RerunSelectRules", true, OnSelectRules); }
  bool EstimateMinWidthsPass() override { return Pass("EstimateMinWidths", true, {}); }
  bool ReprocessPass() override { return Pass("Reprocess", true, {}); }
  bool ResetAllValues() override { return Pass("ResetAllValues", true, {}); }
  bool ProcessHTML() override { return Pass("ProcessHTML", ProcessResult, {}); }
  bool CalculateBkgPos() override { return Pass("CalculateBkgPos", true, {}); }
  void DrawElements() override;
  void UpdateViewPortSize(bool) override { Note("UpdateViewPortSize"); }
  void CopyClipRect_buffer() override {}
  void InitializeClipRect() override {}
  void CheckMetaRefresh() override { Note("CheckMetaRefresh"); }

  QStringList Calls() const;
  int CountOf(const QString& aCall) const { return static_cast<int>(Calls().count(aCall)); }

  std::atomic<bool> SelectRulesResult{true};
  std::atomic<bool> ProcessResult{true};
  std::atomic<bool> StopAfterParse{false};
  // Real work for the passes that have it; run on the engine thread.
  std::function<bool()> OnParse;
  std::function<bool()> OnSelectRules;
  // Runs on the main thread inside DrawElements.
  std::function<void()> OnDraw;

 private:
  bool Pass(const char* aName, bool aResult, const std::function<bool()>& aWork);
  void Note(const QString& aCall);
  mutable std::mutex FLock;  // guards FCalls
  QStringList FCalls;
};

class TRecordingInteraction : public IDocumentInteraction {
 public:
  void ScrollToURIFragment(const QString& aFragment) override { Calls.append("Scroll " + aFragment); }
  void SetLinkAction(qint32 aLinkAction, qint32 aDocID, qint32, qint32 aAction, const QString& aURI,
                     const QString&) override {
    Calls.append(QStringLiteral("LinkAction %1 doc %2 action %3 %4").arg(aLinkAction).arg(aDocID).arg(aAction).arg(aURI));
  }
  QStringList Calls;  // the status machine calls these on the thread that runs it
};

class TRecordingPrinting : public IDocumentPrinting {
 public:
  void ResetPrinting(bool aSendStatusMsgs) override { Calls.append(aSendStatusMsgs ? "Reset+report" : "Reset"); }
  void UpdateCanvas() override { Calls.append("UpdateCanvas"); }
  bool PrintElements() override {
    Calls.append("Print");
    return true;
  }
  QStringList Calls;
};
