/*
 * Prepares a document from HTML text, optionally lays it out, and writes the state of its nodes as
 * text. The file functions read a page, have the document made by MakePreparedDocument or by
 * MakeLayoutDocument, which builds on it, and pass it to a dump function. The options travel along
 * the whole way: they set up the document and are read again for the printout, so both steps need
 * the same ones. With the box font chosen, RegisterBoxFont has to succeed before a document is
 * made.
 */
#include "uLayoutDump.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include "foundation/uLocaleFormats.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "uStyleStages.h"

namespace {
QString F(float aValue) { return FloatToLocaleStr(aValue); }

// Prints left, top, width, height. The record's members are declared in another order: the
// initializer in MakeLayoutDocument gives the height second and the width last.
QString Rect(const TEnclosureRecord& aRect) {
  return QStringLiteral("(%1, %2, %3, %4)").arg(F(aRect.left), F(aRect.top), F(aRect.width), F(aRect.height));
}

// A minimum prints "unset" rather than its sentinel.
QString Minimum(float aValue) { return IsUnsetLength(aValue) ? QStringLiteral("unset") : F(aValue); }

// With aFixed all eight default families become the box font, so text is measured alike whichever
// generic family a page asks for. The DejaVu fonts are only named here, not loaded.
void SetFonts(TDocument& aDocument, bool aFixed) {
  if (aFixed) {
    const QString box = BoxFontFamily();
    aDocument.FontNameList.Add(box);
    for (QString* family : {&aDocument.DefaultFont, &aDocument.SerifFamilyFont, &aDocument.SansserifFamilyFont,
                            &aDocument.MonospaceFamilyFont, &aDocument.CursiveFamilyFont, &aDocument.FantasyFamilyFont,
                            &aDocument.ShelldlgFont, &aDocument.Shelldlg2Font})
      *family = box;
    return;
  }
  for (const char* name : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"})
    aDocument.FontNameList.Add(QString::fromLatin1(name));
  // The loop adds Serif before Sans Mono, so the sort does change the list; the single name of the
  // fixed branch needs none.
  aDocument.FontNameList.Sort();
  aDocument.DefaultFont = QStringLiteral("DejaVu Serif");
  aDocument.SerifFamilyFont = QStringLiteral("DejaVu Serif");
  aDocument.SansserifFamilyFont = QStringLiteral("DejaVu Sans");
  aDocument.MonospaceFamilyFont = QStringLiteral("DejaVu Sans Mono");
  aDocument.CursiveFamilyFont = QStringLiteral("DejaVu Serif");
  aDocument.FantasyFamilyFont = QStringLiteral("DejaVu Sans");
  aDocument.ShelldlgFont = QStringLiteral("DejaVu Sans");
  aDocument.Shelldlg2Font = QStringLiteral("DejaVu Sans");
}

// Document order without recursion, with each node's depth below aRoot.
template <class F>
void ForEachNode(const TNode& aRoot, const F& aVisit) {
  // The root has depth 0 and is visited too. For a root with children a and c, where a contains b,
  // the visits are root 0, a 1, b 2, c 1. A node's links are read after its visit, so aVisit must
  // not remove the node.
  const TNode* node = &aRoot;
  int depth = 0;
  while (node != nullptr) {
    aVisit(*node, depth);
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      ++depth;
      continue;
    }
    // Climbs from a last child to the nearest ancestor that has a next sibling. Stopping at aRoot
    // keeps the walk from running on into the root's own siblings.
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) {
      node = node->parentNode();
      --depth;
    }
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
}
// The style's marks of the preparation, after the node's flags.
QStringList StyleMarks(const TStyle& aStyle) {
  QStringList marks;
  if (aStyle.Has(TStyle::VOIDINLINE)) marks << QStringLiteral("[VOIDINLINE]");
  if (aStyle.Has(TStyle::COLLAPSETHROUGH)) marks << QStringLiteral("[COLLAPSETHROUGH]");
  return marks;
}
}  // namespace

// Has to match the family name stored in the font file, because SetFonts asks for the font by this
// name.
QString BoxFontFamily() { return QStringLiteral("Quill Box"); }

bool RegisterBoxFont() {
  // The static is initialized by the first call, so a failure is remembered as well and the file
  // is not tried again. Qt returns -1 when it cannot load a font, and needs the GUI application to
  // exist by then.
  static const bool registered = QFontDatabase::addApplicationFont(QStringLiteral(QUILL_BOX_FONT)) >= 0;
  return registered;
}

// Does not return null. When one of the two passes returns false the document comes back as far as
// it got, without the copied actual values. Fonts, zoom, control sizes, view port and picture
// source are set before the parse.
std::unique_ptr<TDocument> MakePreparedDocument(const QString& aText, const TLayoutDumpOptions& aOptions) {
  auto document = std::make_unique<TDocument>();
  SetFonts(*document, aOptions.FixedFont);
  document->FPPIRatio = aOptions.Zoom;
  document->ScrollBarControlData_refr.Size = QSizeF(aOptions.ScrollBarSize, aOptions.ScrollBarSize);
  // The native controls as a panel without visual styles gives them: the classic
  // paddings and borders, 13 x 13 check boxes and radio buttons.
  document->InitializeControlData();
  // Written between the two calls so that InitializeControlData cannot overwrite the sizes and
  // UpdateControlData already finds them.
  document->CheckBoxControlData_refr.Size = QSizeF(13.0, 13.0);
  document->RadioButtonControlData_refr.Size = QSizeF(13.0, 13.0);
  document->UpdateControlData();
  // Set after UpdateControlData, so this product is the value that stays: size 16 at zoom 1.5
  // gives 24.
  document->ScrollBarControlData_modf.Size =
      QSizeF(aOptions.ScrollBarSize * aOptions.Zoom, aOptions.ScrollBarSize * aOptions.Zoom);
  document->FViewPortWidth_refr = aOptions.Width;
  document->FViewPortHeight_refr = kHarnessViewPortHeight;
  document->DownloadManager = aOptions.Resources;
  (void)document->ParseString(aText);
  // Frame views take their cells' numbers once the tree is there.
  if (TElement* const root = document->HTMLNode()) root->SetFrameIndex();
  // The document's own stages, without a thread: rule selection with the white-space
  // clean-up, the ignored spaces, the table repair, the numbering, the styles and
  // the line-box metrics, then the list markers and the minimum widths.
  if (!document->SelectRulesPass() || !document->EstimateMinWidthsPass()) return document;
  // The actual values at each node's position before layout, which the dumps show.
  ForEachNode(*document, [](const TNode& aNode, int) {
    // The walk hands out const nodes, but the document is owned here and is not const, so casting
    // that away is allowed.
    auto* const node = const_cast<TNodeExt*>(dynamic_cast<const TNodeExt*>(&aNode));
    // The order of the tests matters: Style is read only once the node is known to be of the
    // extended type and handled. Nodes with an ignored style get no copy.
    if (node != nullptr && node->IsHandledNode() && !node->Style->FSp_Ignore && static_cast<const TNode*>(node) !=
                                                                                     node->ownerDocument())
      node->Style->Ac_CopyStyle(*node);
  });
  return document;
}

std::unique_ptr<TDocument> MakeLayoutDocument(const QString& aText, const TLayoutDumpOptions& aOptions) {
  std::unique_ptr<TDocument> document = MakePreparedDocument(aText, aOptions);
  TElement* const html = document->HTMLNode();
  // Without an HTML element there is nothing to lay out, and the caller gets the prepared
  // document.
  if (html == nullptr) return document;
  // One layout run from the HTML element, whose enclosure is the document's
  // children's rectangle: the view port.
  document->ChildrenEncl = {0.0f, kHarnessViewPortHeight, 0.0f, aOptions.Width};
  TPrevNodeSet cursor;
  html->HandleNode(cursor);
  return document;
}

// Width, zoom and font in the heading come from aOptions and not from the document, so other
// options than those it was made with would print a false heading.
QString DumpLayout(const TDocument& aDocument, const TLayoutDumpOptions& aOptions) {
  const QString mode = aDocument.IsDocModeStrict()  ? QStringLiteral("STRICT")
                       : aDocument.IsDocModeLoose() ? QStringLiteral("LOOSE")
                                                    : QStringLiteral("ALMOST");
  QString out = QStringLiteral("document %1, view port %2 x %3, zoom %4, font %5\n")
                    .arg(mode, F(aOptions.Width), F(kHarnessViewPortHeight), F(aOptions.Zoom),
                         aOptions.FixedFont ? QStringLiteral("fixed") : QStringLiteral("dejavu"));
  ForEachNode(aDocument, [&out](const TNode& aNode, int aDepth) {
    const auto* const node = dynamic_cast<const TNodeExt*>(&aNode);
    // Such a node prints nothing, but its children are still visited at their true depth.
    if (node == nullptr) return;
    const QString indent(2 * aDepth, u' ');
    const QStringList flags = node->StatusLabels() + StyleMarks(*node->Style);
    out += indent + QStringLiteral("node ") + QString::number(node->InternalID) + u' ' + node->nodeName() +
           (flags.isEmpty() ? QString() : u' ' + flags.join(u' ')) + u'\n';
    out += indent + QStringLiteral("  Enclosure ") + Rect(node->Enclosure);
    if (const auto* const element = dynamic_cast<const TElement*>(node))
      out += QStringLiteral(" ChildrenEncl ") + Rect(element->ChildrenEncl);
    out += u'\n';
    // The first arg call fills %1 to %9 and the second the lowest marker left, %10.
    out += indent + QStringLiteral("  LineBox %1 = %2 + %3, leading %4 + %5, half %6; min %7 %8 %9 %10\n")
                        .arg(F(node->LineBoxHeight), F(node->LineBoxAscent), F(node->LineBoxDescent),
                             F(node->LineBoxUpperExtLeading), F(node->LineBoxLowerExtLeading), F(node->HalfLeading),
                             Minimum(node->LineBoxMinAscent), Minimum(node->LineBoxMinDescent),
                             Minimum(node->LineBoxMinUpperExtLeading))
                        .arg(Minimum(node->LineBoxMinLowerExtLeading));
    // Boxes that are not rendered are not placed either.
    if (!node->Style->FSp_Ignore) {
      // The baseline can hold the same unset mark as the minima and so goes through Minimum.
      out += indent + QStringLiteral("  Place line %1, left %2, top %3, width %4, height %5, baseline %6\n")
                          .arg(QString::number(node->lineID), F(node->left), F(node->top), F(node->width),
                               F(node->height), Minimum(node->baseline));
      if (const auto* const element = dynamic_cast<const TElement*>(node))
        out += indent + QStringLiteral("  Collapse top %1 %2, bottom %3 %4\n")
                            .arg(F(element->MaxPosTop()), F(element->MinNegTop()), F(element->MaxPosBottom()),
                                 F(element->MinNegBottom()));
    }
    out += indent + QStringLiteral("  ") + node->DOMInspectorString() + u'\n';
  });
  return out;
}

// An empty result means that the file could not be opened: even an empty page yields the heading
// line, and main relies on that. The bytes are taken as UTF-8.
QString DumpLayoutOfFile(const QString& aFileName, const TLayoutDumpOptions& aOptions) {
  QFile file(aFileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const std::unique_ptr<TDocument> document = MakeLayoutDocument(QString::fromUtf8(file.readAll()), aOptions);
  return DumpLayout(*document, aOptions);
}

QString DumpTablesOfFile(const QString& aFileName, const TLayoutDumpOptions& aOptions) {
  QFile file(aFileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  // The flag that picks the layout run here also makes DumpTables print places, which have no
  // meaning in a document that was only prepared.
  const std::unique_ptr<TDocument> document =
      aOptions.TableLayout ? MakeLayoutDocument(text, aOptions) : MakePreparedDocument(text, aOptions);
  return DumpTables(*document, aOptions);
}
