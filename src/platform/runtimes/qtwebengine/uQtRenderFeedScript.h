#pragma once
// The script of the render feed's isolated world: window.quillRenderFeed.snapshot()
// answers the page's DOM and focused path as JSON text ({"document", "focused"}),
// .focusReport() the focus event for the host ({"event": "focused_node", "path"},
// with "document" when the page changed since the last answer); each change of the
// focus is told by a console message that is exactly aMark.
#include <QString>

namespace qtengine {

[[nodiscard]] QString RenderFeedScript(const QString& aMark);

}  // namespace qtengine
