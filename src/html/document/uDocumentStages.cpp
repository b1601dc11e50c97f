// The preprocessing stages a document runs on its engine thread before layout:
// parsing, rule selection (first and again), the minimum widths, the reprocessing
// of boxes whose images arrived, and the background positions.
#include <QLoggingCategory>
#include <exception>

#include "foundation/uBrowserRecords.h"
#include "foundation/uDateTime.h"
#include "foundation/uURI.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/dom/uHEAD_Element.h"
#include "html/dom/uHtmlLog.h"
#include "html/elements/uHTML_Element.h"
#include "resources/elements/uDocumentCentral.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// The content-type action that hands the text to a media-player tab.
constexpr int kContentActionMediaPlayer = 3;

// The line-box metrics of every rendered node, in document order so that each node
// starts from the line-box minimum its parent raised; subtrees that are not
// rendered are left out, as the layout leaves them.
void MeasureRenderedNodes(TNodeExt& aRoot) {
  TNode* node = &aRoot;
  while (node != nullptr) {
    auto* const layoutNode = NodeAs<TNodeExt>(node);
    const bool rendered = layoutNode != nullptr && !layoutNode->Style->FSp_Ignore;
    if (rendered && node->IsHandledNode()) {
      layoutNode->CopyNodeInfo();
      layoutNode->GetTextNodeMetrics();
    }
    if (rendered && node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
}

// Runs a stage: an exception is the stage's failure.
template <class F>
bool RunStage(const char* aStage, F&& aWork) {
  try {
    return aWork();
  } catch (const std::exception& e) {
    qCWarning(lcHtml).noquote() << aStage << "failed:" << e.what();
    return false;
  }
}

}  // namespace

qint32 TDocument::PageFlags() const {
  const auto* const head = dynamic_cast<const THEAD_Element*>(HEADNode());
  const bool feeds = head != nullptr && head->HasFeedLinks();
  // The lock means a verified peer, not just the scheme of the address.
  const TURI* const base = GetBaseURI();
  bool secure = false;
  if (base != nullptr && base->Scheme() == kSchemeHttps && ResourceElement != nullptr) {
    const TServerInfo& server = ResourceElement->ServerInfo;
    secure = server.VerifiedCert && server.CertErrorStatus == 0 && server.CertCustomError == 0;
  }
  return (feeds ? 1 : 0) | (secure ? 2 : 0);
}

void TDocument::AnnounceParsedPage(bool aLoadIcons) {
  const TURI* const base = GetBaseURI();
  if (base == nullptr) return;
  if (aLoadIcons) LoadFavIcons();
  if (base->Scheme() == kSchemeHttp || base->Scheme() == kSchemeHttps) {
    const QString title = DocTitleStr();
    const QString decoded = base->DecodedURI();
    if (FCentral != nullptr) {
      const double now = NowUTC();
      (void)FCentral->History_InsertHistoryItem(decoded, title, now, CreationDate, now);
    }
    if (FComponentObject != nullptr) FComponentObject->AddLocalHistoryItem(decoded, title, NowLocal());
  }
  (void)SendCompMessage(DOC_PAGE_FLAGS_MSG, PageFlags());
}

bool TDocument::ParseHTMLText(bool& aWait) {
  aWait = false;
  if (FCentral == nullptr || ResourceElement == nullptr || !ResourceElement->HasContents) return false;
  return RunStage("parsing", [&] {
    if (FCentral->GetContentTypeAction(ResourceElement->ContentType()) == kContentActionMediaPlayer) {
      (void)SendCompMessage(DOC_CONTENT_ACTION_MSG, kContentActionMediaPlayer);
      aWait = true;
      return true;
    }
    if (!ParseString(ResourceElement->TextString().trimmed())) {
      // A META named another character set: the text is decoded again and parsed
      // anew by the re-decoding, which writes no history of its own.
      aWait = true;
      AnnounceParsedPage(false);
      return SendEWThreadMessage(EW_REDECODE_TEXT_MSG, 0, 0);
    }
    NotifyDocParsed();
    if (StopProcessing()) return false;
    AnnounceParsedPage(true);
    qint32 nodeID = 1;
    SetInternalID(nodeID);
    if (TElement* const frameset = FRAMESETNode()) frameset->SetFrameIndex();
    return true;
  });
}

void TDocument::MakeStyles() {
  const TNodeArenaScope arenaScope(NodeArena());
  // Without recursion: the tree may nest as deep as the parse let it.
  TNode* node = firstChild();
  while (node != nullptr) {
    if (auto* const layoutNode = NodeAs<TNodeExt>(node)) (void)layoutNode->Style.get();
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != this && node->nextSibling() == nullptr) node = node->parentNode();
    node = node != nullptr && node != this ? node->nextSibling() : nullptr;
  }
}

bool TDocument::SelectRulesSteps(bool aCompleteTables) {
  TElement* const html = HTMLNode();
  if (html == nullptr) return false;
  MakeStyles();
  TNodeExt* cursor = nullptr;
  html->SelectRules(cursor);
  if (StopProcessing()) return false;
  html->RemoveAllCRLFTAB(kWhiteSpaceNormal);
  if (StopProcessing()) return false;
  html->SetAllIgnoredSpaces(true);
  if (StopProcessing()) return false;
  if (aCompleteTables) {
    html->CreateMissingTableElements();
    if (StopProcessing()) return false;
  }
  qint32 nodeID = 1;
  SetInternalID(nodeID);
  if (StopProcessing()) return false;
  html->CountTableElements();
  if (StopProcessing()) return false;
  // The style pass below registers the controls in tab order anew.
  ClearControls();
  if (parentNode() != nullptr) CopyNodeInfo();
  Style->Co_CalculateStyle(*this);
  Style->Us_CopyStyle(*this);
  CalculateViewPortOverflow();
  CreateFixedScrollBars();
  CalculateDocumentEnclosure();
  CalculateChildrenEncl();
  if (auto* const root = dynamic_cast<THTML_Element*>(html)) root->CalculateEnclosure();
  html->CalculateAllStyles();
  html->CalculateChildrenEncl();
  if (StopProcessing()) return false;
  IgnoredSpacesParams = {false, false};
  html->SetIgnoredSpacesCollapseThrough();
  MeasureRenderedNodes(*html);
  float centerOffset = 0.0f;
  (void)html->AutoMarginCenter(centerOffset);
  return true;
}

bool TDocument::SelectRulesPass() {
  ResetPendingAction();
  return RunStage("rule selection", [this] { return SelectRulesSteps(true); });
}

bool TDocument::RerunSelectRulesPass() {
  return RunStage("rule selection again", [this] {
    if (!IsPrinting()) {
      UpdateViewPortSize(false);
    } else if (Printing == nullptr || !Printing->GetPrinterInfo()) {
      // Without the printer's page there is nothing to lay out for: back to the
      // screen, silently, in this very pass. Ending printing the usual way would
      // queue a second pass beside this one, and the two would end in ERROR.
      if (FIsPrinting.exchange(false) && Printing != nullptr) Printing->ResetPrinting(false);
      UpdateViewPortSize(false);
    }
    SetRecalculateFlag = true;
    DestroyAutoNodes();
    Style->Initialize();
    ResetScrollBars();
    if (TElement* const html = HTMLNode()) html->ResetConfig_SelectRulesReRun();
    // Tables are completed once: a sheet still on its way may still change them.
    return SelectRulesSteps(FinishedDownloadingCSS());
  });
}

bool TDocument::EstimateMinWidthsPass() {
  TElement* const html = HTMLNode();
  if (html == nullptr) return false;
  return RunStage("minimum widths", [&] {
    // The printer's controls are measured anew; the screen's settle once read.
    if (IsPrinting()) FResetControlSettings = false;
    html->ReadExtraAttributes();
    if (!IsPrinting()) FResetControlSettings = true;
    if (StopProcessing()) return false;
    html->SetEstimatedMinWidths();
    return true;
  });
}

bool TDocument::GetReprocessFlags(bool& aReprocess, bool& aRefreshOnly) {
  aReprocess = false;
  aRefreshOnly = false;
  // Resource arrivals move the tick; the decision sees one state of them.
  const TCSGuard tick(&LastTickCountCS);
  if (!tick) return false;
  if (TElement* const html = HTMLNode()) html->SetReprocessChildren(aReprocess, aRefreshOnly);
  return true;
}

bool TDocument::ReprocessPass() {
  TElement* const html = HTMLNode();
  if (html == nullptr) return false;
  return RunStage("reprocessing", [&] {
    bool reprocess = false;
    bool refreshOnly = false;
    if (!GetReprocessFlags(reprocess, refreshOnly)) return false;
    if (reprocess) {
      HasCreatedNewNodes = false;
      SetRecalculateFlag = true;
      html->ReprocessChildren();
      html->SetImgResourcesProcessed();
    } else if (refreshOnly) {
      SetDocStatus(DOC_STATUS_CALCULATING_BKG_POS);
      html->CalculateBackgroundPosition();
    }
    return true;
  });
}

bool TDocument::CalculateBkgPos() {
  TElement* const html = HTMLNode();
  if (html == nullptr) return false;
  return RunStage("background positions", [&] {
    html->CalculateBackgroundPosition();
    return true;
  });
}
