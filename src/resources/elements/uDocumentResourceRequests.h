#pragma once
// The central service object as the own engine's documents see it: the requests
// they make for the resources their pages name. The service object implements it.
#include <QtGlobal>

class IResourceDocument;
class TResourceElement;
class TURI;

class IDocumentResourceRequests {
 public:
  virtual ~IDocumentResourceRequests() = default;
  // A style sheet for a document: true when a download was queued or is still
  // pending (the document then owns the element and hears of it); false when nothing
  // was queued, with aStyleElement a completed element to parse at once, or nullptr.
  virtual bool LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument, quint8 aPriority,
                         TResourceElement*& aStyleElement) = 0;
};
