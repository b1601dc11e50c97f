#pragma once
// The script of the render feed's isolated world: window.quillRenderFeed.snapshot()
// answers the page's DOM and focused path as JSON text ({"document", "focused"}),
// .focusReport() the focus event for the host ({"event": "focused_node", "path"},
// with "document" when the page changed since the last answer); each change of the
// focus is told by a console message that is exactly aMark; a form with a filled
// password field sent by POST by aMark, a space and {"event": "form_sent", "action",
// "body"} (the body urlencoded).
#include <QString>

namespace qtengine {

[[nodiscard]] QString RenderFeedScript(const QString& aMark);

}  // namespace qtengine
