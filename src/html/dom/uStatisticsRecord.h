#pragma once
// The counters of the DOM inspector's statistics, all zero at the start, in the order
// the inspector lists them: the nodes, one counter per tag (tag-number order, then
// the generated box and the element of an unknown name), the node kinds and the
// layout kinds. Each node class adds to the counters of its kind when the tree is
// counted (TNode::FillStatisticsInfo).
#include <QtGlobal>

#include "html/dom/uHtmlTagNames.h"

struct TStatisticsRecord {
  qint32 NumberOfNodes = 0;
#define QUILL_TAG_COUNTER(Number, Word, Name) qint32 NumberOf_##Word##_TAG = 0;
  QUILL_HTML_TAGS(QUILL_TAG_COUNTER)
#undef QUILL_TAG_COUNTER
  qint32 NumberOf_AUTO_TAG = 0;
  qint32 NumberOf_UNKNOWN_TAG = 0;
  // By node kind.
  qint32 NumberOf_TextNode = 0;
  qint32 NumberOf_ElementNode = 0;
  qint32 NumberOf_EntityReferenceNode = 0;
  qint32 NumberOf_CDataNode = 0;
  qint32 NumberOf_ProcInstructionNode = 0;
  qint32 NumberOf_CommentNode = 0;
  qint32 NumberOf_DocumentNode = 0;
  qint32 NumberOf_Attribute = 0;
  qint32 NumberOf_Ignore = 0;
  // By layout kind.
  qint32 NumberOf_BlockNode = 0;
  qint32 NumberOf_Table = 0;
  qint32 NumberOf_TableCell = 0;
  qint32 NumberOf_InLineBlock = 0;
  qint32 NumberOf_InLineModifier = 0;
  qint32 NumberOf_CoordSystemOrigin = 0;
  qint32 NumberOf_INLINENODE = 0;
  qint32 NumberOf_TABLECAPTION = 0;
  qint32 NumberOf_TABLEROW = 0;
  qint32 NumberOf_TABLEROWGROUP = 0;
  qint32 NumberOf_TABLEHEADERGROUP = 0;
  qint32 NumberOf_TABLEFOOTERGROUP = 0;
  qint32 NumberOf_TABLECOLUMNGROUP = 0;
  qint32 NumberOf_TABLESECTION = 0;
  qint32 NumberOf_TABLECOLUMN = 0;
  qint32 NumberOf_TABLEFIXEDLAYOUT = 0;
  qint32 NumberOf_INLINETABLE = 0;
  qint32 NumberOf_TABLEELEMENT = 0;
  qint32 NumberOf_LISTITEM = 0;
  qint32 NumberOf_VOIDINLINE = 0;
  qint32 NumberOf_COLLAPSETHROUGH = 0;
  qint32 NumberOf_FLOATS = 0;
  qint32 NumberOf_POSITIONED = 0;
  qint32 NumberOf_NotRecalculated = 0;
};

static_assert(sizeof(TStatisticsRecord) == 136 * sizeof(qint32), "the inspector lists 136 counters");
