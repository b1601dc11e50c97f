#pragma once
// The node base of the RTF tree that the message editors' RTF text is read into, with
// the two records its passes carry: the processing pass works out the formatting in
// force at every node, the conversion pass writes presentational HTML from it.
// A tree is built, processed, converted and freed on one thread.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <climits>
#include <memory>
#include <vector>

class TFontDim;
class TRTFDocument;
class TRTFGroup;

// The formatting state of the processing pass.
struct TProcessingInfo {
  QString FontName;          // font name being collected inside the font table
  QString pn_Text;           // text of a numbering group's text-before group
  qint32 pn_Level = 0;       // 0 not in a list; 10 body, 11 bullet, 12 continuation
  qint32 pn_ListItem = -1;   // number of the list item; -1 none
  qint32 pn_FontIndex = 0;
  qint32 pn_Align = 0;
  qint32 FontIndex = 0;      // position in the document's font table
  qint32 FontFamily = 0;     // family of the font-table entry being collected
  qint32 FontSize = 0;       // half-points; not positive: no size known
  qint32 CodePage = 0;       // 0: the font's, else the document's default
  qint32 ColorRed = 0;
  qint32 ColorGreen = 0;
  qint32 ColorBlue = 0;
  qint32 Language = 1024;
  qint32 ForegroundColor = 0;  // position in the document's colour table
  qint32 BackgroundColor = 0;
  qint32 FirstLineIndent = 0;  // twips
  qint32 LeftIndent = 0;
  qint32 RightIndent = 0;
  qint32 Align = 0;            // 0 left, 1 right, 2 justified, 3 centred
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strike = false;
  bool SetFontInfo = false;    // inside the font table
  bool SetColorInfo = false;   // inside the colour table
  bool Ignore = false;         // inside an ignorable group
  bool InTable = false;        // the paragraph is part of a table row (\trowd or \intbl, up to \pard)
};

// An element the conversion writes and must close again.
enum class THTMLElement : quint8 { UL, LI, DIV, Font, S, U, I, B, Table, TR, TD };

// The state of one conversion pass.
struct TConvertingInfo {
  QByteArray StringBuffer;  // raw bytes waiting to be decoded, all in prev_CodePage
  QString HTMLString;       // the HTML written so far
  qint32 prev_pn_Level = 0;
  qint32 prev_pn_ListItem = -1;
  qint32 prev_FontIndex = -1;
  qint32 prev_FontSize = -1;
  qint32 prev_CodePage = 1252;
  qint32 prev_ForegroundColor = -1;
  qint32 prev_Align = 0;
  bool prev_Bold = false;
  bool prev_Italic = false;
  bool prev_Underline = false;
  bool prev_Strike = false;
  bool OpenDIV = false;
  bool OpenUL = false;
  bool OpenLI = false;
  // Set where a table cell, row or the table closed the formatting written inside
  // it: the next text opens what its formatting needs again.
  bool ReopenFormatting = false;
  // Every element written and not closed yet, outermost first. Closing goes by this
  // stack, so the HTML stays balanced whatever the formatting does, also where no
  // font element was opened to close the others with.
  std::vector<THTMLElement> OpenElements;
};

void InitProcessingInfo(TProcessingInfo& aInfo);
void ClearFontInfo(TProcessingInfo& aInfo);
void ClearColorInfo(TProcessingInfo& aInfo);
void CopyProcessingInfo(const TProcessingInfo& aSource, TProcessingInfo& aTarget);

class TRTFNode {
 public:
  explicit TRTFNode(TRTFDocument* aOwnerDocument);
  TRTFNode(const TRTFNode&) = delete;
  TRTFNode& operator=(const TRTFNode&) = delete;
  virtual ~TRTFNode();

  TRTFGroup* parentNode() const { return FParentNode; }
  TRTFNode* previousSibling() const { return FPreviousSibling; }
  TRTFNode* nextSibling() const { return FNextSibling; }
  TRTFDocument* ownerDocument() const { return FOwnerDocument; }
  qint32 InternalID() const { return FInternalID; }
  void SetInternalID(qint32 aID) { FInternalID = aID; }
  bool IsGroup() const { return FIsGroup; }

  // The formatting in force at the node, as the processing pass recorded it; the
  // initial state for nodes that never record.
  const TProcessingInfo& ProcessingInfo() const;
  void SetProcessingInfo(const TProcessingInfo& aInfo);

  virtual qint32 GetCodePage() const;
  qint32 CodePage() const { return GetCodePage(); }

  QString AsRTFString() const { return GetAsRTFString(); }
  QString AsHTMLString() const { return GetAsHTMLString(); }
  QString AsString() const { return GetAsString(); }
  QString RawText() const { return GetRawText(); }

  // The RTF source, the HTML text, the plain text and the characters as read (one
  // per byte of the node's code page).
  virtual QString GetAsRTFString() const;
  virtual QString GetAsHTMLString() const;
  virtual QString GetAsString() const;
  virtual QString GetRawText() const;

  // Text emission: tags for a change of formatting, then the raw text into the buffer.
  virtual void WriteHTMLTags(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const;
  // Decodes the buffered bytes, escapes them and appends them to the HTML.
  virtual void FlushTextBuffer(TConvertingInfo& aConvertingInfo) const;
  // The node's own step of each pass; the walk from node to node is the group's
  // (TRTFGroup::ProcessChildren, TRTFGroup::ConvertChildren), so a long sibling
  // chain or a deep nest costs no stack.
  virtual void Process(TProcessingInfo& aProcessingInfo);
  virtual void ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const;

  // The processing step of every node that stands for text.
  void ProcessText(TProcessingInfo& aProcessingInfo);
  // Closes the open styles and font, and the div, ul and li when asked, innermost
  // first; an element that sits above one of them is closed too and reported back
  // through the flags, so that it can be opened again.
  static void CloseHTMLTags(TConvertingInfo& aConvertingInfo, bool& aCloseDIV, bool& aCloseUL, bool& aCloseLI);
  // Closes every open element, innermost first.
  static void CloseAllHTMLTags(TConvertingInfo& aConvertingInfo);
  // Opens the table, row and cell the node's text belongs in, or closes the table
  // when the text is outside one; what is buffered is written first.
  void PlaceInTable(TConvertingInfo& aConvertingInfo) const;
  // Closes the open elements down to and including the innermost aElement; nothing
  // when none is open.
  static void CloseDownTo(TConvertingInfo& aConvertingInfo, THTMLElement aElement);
  static bool IsOpen(const TConvertingInfo& aConvertingInfo, THTMLElement aElement);
  void SaveConvertingState(TConvertingInfo& aConvertingInfo) const;
  static QString ColorToHTML(quint32 aColor);
  static QString AlignToHTML(qint32 aAlign);

 protected:
  TRTFNode(TRTFDocument* aOwnerDocument, bool aIsGroup);
  bool SameFormatting(const TConvertingInfo& aConvertingInfo) const;
  // Flush, close what the change ends and open what the node's formatting needs;
  // aAlignInList puts a new alignment into a new list's style (text form only).
  void ChangeFormatting(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim, bool aAlignInList) const;

 private:
  friend class TRTFGroup;

  TRTFDocument* FOwnerDocument = nullptr;
  TRTFNode* FPreviousSibling = nullptr;
  TRTFNode* FNextSibling = nullptr;
  TRTFGroup* FParentNode = nullptr;
  qint32 FInternalID = 0;
  bool FIsGroup = false;
  // Only nodes that record a snapshot hold one; most words keep the initial state.
  std::unique_ptr<TProcessingInfo> FProcessingInfo;
};

// The low byte of every character appended to a byte buffer.
void AppendLowBytes(QByteArray& aTarget, QStringView aText);
// Bytes decoded from a Windows code page; a page the converters do not know is read as
// 1252, so that no text is lost; zero bytes are dropped.
QString DecodeRTFBytes(const QByteArray& aBytes, qint32 aCodePage);
// "&#x" + at least four upper-case hexadecimal digits + ";".
QString HexCharacterReference(char32_t aCodePoint);
// A value for a quoted attribute: ', ", < and & become references, nothing else
// changes.
QString EscapeAttributeValue(const QString& aValue);
