#include "platform/runtimes/qtwebengine/uQtRenderFeedScript.h"

namespace qtengine {

// Runs in the isolated world of each main frame from the document's creation on. Its
// bounds keep below the render host's (256 deep, 200,000 nodes, 16 MiB a frame) and
// the feed's (8 Mi characters, texts escaped six to one at worst): nodes past them
// are left out, never the whole page. A node's path counts only the nodes a snapshot
// keeps (elements, texts, comments).
QString RenderFeedScript(const QString& aMark) {
  static const QString CScript = QStringLiteral(R"JS((function () {
  'use strict';
  const MARK = '@MARK@';
  const MAX_DEPTH = 200, MAX_NODES = 100000, MAX_TEXT = 16384, MAX_VALUE = 4096, MAX_CHARS = 1200000;
  // Each node and attribute counts as this many characters besides its texts: with
  // the JSON around them (at most six times as much) they keep below the feed's bound.
  const NODE_CHARS = 8;
  const CONTROLS = new Set(['input', 'select', 'textarea', 'button']);
  let changed = true;
  const observer = new MutationObserver(function () { changed = true; });
  observer.observe(document, {childList: true, subtree: true, attributes: true, characterData: true});

  function kept(node) { return node.nodeType === 1 || node.nodeType === 3 || node.nodeType === 8; }
  function cut(text, max) { return text.length > max ? text.slice(0, max) : text; }

  function tree() {
    let nodes = 0, chars = 0;
    function node(n, depth) {
      if (nodes >= MAX_NODES || chars >= MAX_CHARS) return null;
      ++nodes;
      chars += NODE_CHARS;
      if (n.nodeType !== 1) {
        const text = cut(n.nodeValue || '', MAX_TEXT);
        chars += text.length;
        return {type: n.nodeType === 3 ? 'text' : 'comment', text: text};
      }
      const out = {type: 'element', tag: n.localName || '', attributes: Object.create(null)};
      for (const attribute of n.attributes) {
        if (chars >= MAX_CHARS) break;
        const value = cut(attribute.value, MAX_VALUE);
        const name = cut(attribute.name, MAX_VALUE);
        out.attributes[name] = value;
        chars += NODE_CHARS + name.length + value.length;
      }
      if (CONTROLS.has(out.tag)) {
        const r = n.getBoundingClientRect();
        out.bounds = [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)];
      }
      children(n, out, depth);
      return out;
    }
    function children(n, out, depth) {
      if (depth >= MAX_DEPTH) return;
      const list = [];
      for (let c = n.firstChild; c; c = c.nextSibling) {
        if (!kept(c)) continue;
        const child = node(c, depth + 1);
        if (child === null) break;
        list.push(child);
      }
      if (list.length) out.children = list;
    }
    const root = {type: 'document'};
    children(document, root, 0);
    return root;
  }

  function pathOf(element) {
    if (!element || element === document.body || element === document.documentElement) return null;
    const path = [];
    for (let n = element; n !== document; n = n.parentNode) {
      if (!n || path.length >= MAX_DEPTH) return null;
      let index = 0;
      for (let s = n.previousSibling; s; s = s.previousSibling) if (kept(s)) ++index;
      path.unshift(index);
    }
    return path;
  }

  function snapshot() {
    observer.takeRecords();
    changed = false;
    return JSON.stringify({document: tree(), focused: pathOf(document.activeElement)});
  }
  function focusReport() {
    if (observer.takeRecords().length > 0) changed = true;
    const report = {event: 'focused_node', path: pathOf(document.activeElement)};
    if (changed) {
      report.document = tree();
      changed = false;
    }
    return JSON.stringify(report);
  }

  // A form sent by POST: the engine shows the owner its request without the body, so
  // the fields it sends are told with the mark, before the request leaves. Only forms
  // with a filled password field, urlencoded as the browser will send them; files and
  // forms past the bound are left out.
  const MAX_FORM = 65536;
  document.addEventListener('submit', function (event) {
    const form = event.target;
    if (!(form instanceof HTMLFormElement) || form.method !== 'post') return;
    if (form.enctype !== 'application/x-www-form-urlencoded') return;
    if (!Array.from(form.elements).some(function (e) { return e.type === 'password' && e.value; })) return;
    const fields = new URLSearchParams();
    for (const [name, value] of new FormData(form, event.submitter || null))
      if (typeof value === 'string') fields.append(name, value);
    const body = fields.toString();
    if (body.length > MAX_FORM) return;
    console.debug(MARK + ' ' + JSON.stringify({event: 'form_sent', action: form.action, body: body}));
  }, true);

  function tell() { console.debug(MARK); }
  document.addEventListener('focusin', tell, true);
  document.addEventListener('focusout', function (event) {
    if (event.relatedTarget) return;
    setTimeout(function () {
      if (!document.activeElement || document.activeElement === document.body) tell();
    }, 0);
  }, true);
  window.quillRenderFeed = {snapshot: snapshot, focusReport: focusReport};
})();
)JS");
  QString script = CScript;
  return script.replace(QLatin1String("@MARK@"), aMark);
}

}  // namespace qtengine
