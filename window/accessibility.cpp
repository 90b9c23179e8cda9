#include "window/accessibility.h"

#include <algorithm>
#include <vector>

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include "window/Unit1.h"

namespace window {
namespace {

// A stretch of text from start up to, not including, end.
struct Span {
  int start;
  int end;
};

// The offsets where pieces of the kind begin and end, ascending, from 0 to the text's length.
// Words are separated by what lies between them; a line edit holds one line and one paragraph.
std::vector<int> PieceEdges(const QString& text, QAccessible::TextBoundaryType kind) {
  std::vector<int> edges{0};
  QTextBoundaryFinder::BoundaryType finderType;
  switch (kind) {
    case QAccessible::CharBoundary:
      finderType = QTextBoundaryFinder::Grapheme;
      break;
    case QAccessible::WordBoundary:
      finderType = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      finderType = QTextBoundaryFinder::Sentence;
      break;
    default:
      if (!text.isEmpty()) edges.push_back(int(text.size()));
      return edges;
  }
  QTextBoundaryFinder finder(finderType, text);
  for (qsizetype edge = finder.toNextBoundary(); edge > 0 && edge < text.size();
       edge = finder.toNextBoundary()) {
    if (finder.boundaryReasons() &
        (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
      edges.push_back(int(edge));
  }
  if (!text.isEmpty()) edges.push_back(int(text.size()));
  return edges;
}

// The piece that holds offset. The caret at the text's end still stands in the last word,
// sentence and line; no character follows it, so there the character is the empty one.
Span PieceAt(const std::vector<int>& edges, int offset, QAccessible::TextBoundaryType kind) {
  const auto next = std::upper_bound(edges.begin(), edges.end(), offset);
  if (next != edges.end()) return {*(next - 1), *next};
  if (kind == QAccessible::CharBoundary || edges.size() == 1) return {offset, offset};
  return {edges[edges.size() - 2], edges.back()};
}

// The piece that ends where the given one starts; the empty one at 0 if there is none.
Span PieceBefore(const std::vector<int>& edges, Span piece) {
  const auto start = std::lower_bound(edges.begin(), edges.end(), piece.start);
  if (start == edges.begin()) return {0, 0};
  return {*(start - 1), *start};
}

// The piece that starts where the given one ends; the empty one at the end if there is none.
Span PieceAfter(const std::vector<int>& edges, Span piece) {
  const auto end = std::lower_bound(edges.begin(), edges.end(), piece.end);
  if (end + 1 == edges.end()) return {*end, *end};
  return {*end, *(end + 1)};
}

// What Qt's own line edit interface tells, but with text-at-offset questions answered for
// every offset and kind of piece, so that a screen reader never hangs the program. Qt's
// own never returns when asked for the word or sentence at the text's end in Qt 6.4.2 and
// 6.8.2. Qt 6.11.2's returns, yet it answers that the caret at the end stands in no word
// or sentence, gives offsets of -1 for the empty piece before the start and after the
// end, and takes a point inside a character's rectangle for the character before it. So
// the fields have this interface on every Qt version.
// Qt's class is not public, so this one stands on QAccessibleWidget and the field's own
// public functions.
class AccessibleField final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleField(QLineEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Field()->text();
    return QAccessibleWidget::text(kind);
  }

  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind == QAccessible::Value)
      Field()->setText(text);
    else
      QAccessibleWidget::setText(kind, text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = Field()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Selection: a line edit has at most one.
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || !Field()->hasSelectedText()) return;
    *startOffset = int(Field()->selectionStart());
    *endOffset = int(Field()->selectionEnd());
  }
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) Field()->deselect();
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index == 0) Field()->setSelection(startOffset, endOffset - startOffset);
  }

  int cursorPosition() const override { return Field()->cursorPosition(); }
  void setCursorPosition(int position) override { Field()->setCursorPosition(position); }

  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return QString();
    return Field()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(Field()->text().size()); }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                       int* endOffset) const override {
    return Answer(offset, kind, startOffset, endOffset,
                  [](const std::vector<int>&, Span piece) { return piece; });
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                           int* endOffset) const override {
    return Answer(offset, kind, startOffset, endOffset, PieceBefore);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* startOffset,
                          int* endOffset) const override {
    return Answer(offset, kind, startOffset, endOffset, PieceAfter);
  }

  // The field's own caret rectangle is the only position it tells; the others are measured
  // from it along the text.
  QRect characterRect(int offset) const override {
    const QString text = Field()->text();
    if (offset < 0 || offset >= text.size()) return QRect();
    const QFontMetrics metrics(Field()->font());
    const QRect caret = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(Field()->cursorPosition()));
    const QRect local(x, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                      caret.height());
    return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
  }

  void scrollToSubstring(int startIndex, int endIndex) override {
    Field()->setCursorPosition(endIndex);
    Field()->setCursorPosition(startIndex);
  }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;  // a line edit's text has no attributes
    return QString();
  }

  void deleteText(int startOffset, int endOffset) override {
    Field()->setText(Field()->text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override {
    Field()->setText(Field()->text().insert(offset, text));
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }

  // Offset -1 is the end of the text and -2 the caret; an offset outside the text has no
  // piece, and both offsets of the answer are -1.
  template <typename Choose>
  QString Answer(int offset, QAccessible::TextBoundaryType kind, int* startOffset, int* endOffset,
                 Choose choose) const {
    const QString text = Field()->text();
    if (offset == -1) offset = int(text.size());
    if (offset == -2) offset = Field()->cursorPosition();
    if (offset < 0 || offset > text.size()) {
      *startOffset = *endOffset = -1;
      return QString();
    }
    const std::vector<int> edges = PieceEdges(text, kind);
    const Span piece = choose(edges, PieceAt(edges, offset, kind));
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text.mid(piece.start, piece.end - piece.start);
  }
};

}  // namespace

// Matched by type: Qt asks with the object's own class name first and keeps the first answer.
QAccessibleInterface* CreateAccessibleInterface(const QString& /*className*/, QObject* object) {
  // The converter window is a top-level QWidget, for which Qt reports a mere "client" area.
  if (auto* form = qobject_cast<TForm1*>(object))
    return new QAccessibleWidget(form, QAccessible::Window);
  if (auto* field = qobject_cast<QLineEdit*>(object)) return new AccessibleField(field);
  return nullptr;
}

}  // namespace window
