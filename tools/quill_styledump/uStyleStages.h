#pragma once
// A stage harness for documents without an engine thread: the style stages of the
// engine's preparation, in its order, on the calling thread. The document's engine
// thread takes this over once documents run their own stages.
#include <functional>

class TDocument;
class TElement;

// The view port the harness lays the HTML element's children into (reference units).
constexpr float kHarnessViewPortWidth = 800.0f;
constexpr float kHarnessViewPortHeight = 600.0f;

// On a parsed document: rule selection from the HTML element, the numbering of the
// handled nodes in document order (from 2; the document is 1), the document's own
// style, the styles of the tree from the HTML element, and the actual values of every
// rendered node at its position before layout (the origin). Nothing happens without
// an HTML element. The view port is aViewPortWidth wide. aAfterSelection, when
// given, runs on the HTML element right after rule selection (the layout harness's
// white-space clean-up, ignored spaces and table repair); aAfterNumbering right after
// the numbering (its table grids).
void RunStyleStages(TDocument& aDocument, float aViewPortWidth = kHarnessViewPortWidth,
                    const std::function<void(TElement&)>& aAfterSelection = {},
                    const std::function<void(TElement&)>& aAfterNumbering = {});
// A new selection after the sheets changed: the generated boxes go, every node's
// selection and style are reset, and RunStyleStages runs again.
void RerunStyleStages(TDocument& aDocument);
