#pragma once
// One question to a search engine's suggestion service while the user types into
// a web tab's search box: a fetch child thread downloads the service's XML answer,
// a task child thread reads the suggestions out of it, makes them the program's
// current suggestions and tells the asking panel, and the element then asks to be
// removed.
#include <QString>
#include <QStringList>

#include "resources/elements/uTextResourceElement.h"

// Posted to the asking panel (WPARAM resource ID, LPARAM 0), also when the answer
// held no suggestions: the panel then shows what the service object still holds.
constexpr win::UINT WEB_SUGGESTIONS_READY = 33584;

// The central service object as the suggestion element sees it.
class ISuggestionsManager {
 public:
  virtual ~ISuggestionsManager() = default;
  // The program keeps one list of current suggestions, whatever the query or panel:
  // these replace it.
  virtual void Suggestions_CopyToSuggestions(const QString& aQuery, const QStringList& aSuggestions) = 0;
  // Has the element taken out of the service object's lists and freed on the main
  // thread.
  virtual void Suggestions_SendRemoveResource(qint32 aResourceID) = 0;
};

// The suggestions of an answer: a root "toplevel" whose "CompleteSuggestion"
// children (names in any letter case) each carry one suggestion in the "data"
// attribute of their first child; children without it, empty values and other
// elements are skipped. False, with nothing appended, for text that is not
// well-formed XML, has another root, holds a document type declaration (refused
// before any of its entities could expand) or yields no suggestion.
[[nodiscard]] bool ReadSuggestionsXML(const QString& aText, QStringList& aSuggestions);

class TAQResourceElement : public TTextResourceElement {
 public:
  explicit TAQResourceElement(quint32 aID) : TTextResourceElement(aID) {}

  bool IsText() const override { return false; }
  bool IsAutocomplete() const override { return true; }
  qint32 ResourceType() const override { return 18; }
  QString DefaultExtension() const override { return QStringLiteral(".xml"); }
  // The host of the base address, "_" and the word for a feed; the word alone
  // without a host.
  QString GetDefaultFileName() const override;
  // A content type object that is none or an XML type.
  bool GetIsExpectedContentType() const override;
  // On a task child thread: decodes and reads the answer, hands the suggestions
  // to the service object, tells the panel and asks for the element's removal.
  void ProcessElement() override;
  // WEB_SUGGESTIONS_READY to the panel, unless the element is stopping.
  void OwnerSetCompleted() override;

  // The search text the question was made for.
  const QString& Query() const { return FQuery; }
  void SetQuery(const QString& aValue) { FQuery = aValue; }
  // In the answer's order; empty until the answer was read.
  const QStringList& Suggestions() const { return FSuggestions; }
  win::HWND PanelHandle() const { return FPanelHandle; }
  void SetPanelHandle(win::HWND aValue) { FPanelHandle = aValue; }
  // Set by the creator.
  ISuggestionsManager* SuggestionsMgrObj = nullptr;

 private:
  QString FQuery;
  QStringList FSuggestions;
  win::HWND FPanelHandle = 0;
};
