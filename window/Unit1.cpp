#include "window/Unit1.h"

#include <exception>
#include <initializer_list>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui_Unit1.h"
#include "window/amount_text.h"
#include "window/readable_colours.h"
#include "window/stored_layout.h"

bool MarkkaActive = false;
QString SeparatorWord;

namespace {

// A program write. Writing the identical text does nothing at all: setText would still
// reset the caret and the selection. Any other text raises the field's change at once,
// nested in the caller.
void WriteText(QLineEdit* field, const QString& text) {
  if (field->text() != text) field->setText(text);
}

// The keypad's decimal key types the decimal separator in use, whatever the keyboard layout
// prints on it, exactly as if that character had been typed. The main keyboard's "." and ","
// stay what they are. Returns whether the key was handled here.
bool TypeKeypadSeparator(QLineEdit* field, const QKeyEvent& key) {
  if (!key.modifiers().testFlag(Qt::KeypadModifier) ||
      (key.text() != QLatin1String(".") && key.text() != QLatin1String(",")))
    return false;
  const QChar separator = QChar::fromLatin1(conversion::DecimalSeparator());
  if (key.text() == separator) return false;
  QKeyEvent typed(key.type(), key.key(), key.modifiers(), QString(separator), key.isAutoRepeat(),
                  ushort(key.count()));
  field->event(&typed);
  return true;
}

}  // namespace

TForm1::TForm1(window::Messages& messages, window::Clipboard& clipboard, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      messages_(messages),
      clipboard_(clipboard) {
  ui->setupUi(this);
  Edit1 = ui->Edit1;
  Edit2 = ui->Edit2;
  Label1 = ui->Label1;
  Label2 = ui->Label2;
  Label3 = ui->Label3;
  designedPalette1_ = Edit1->palette();
  designedPalette2_ = Edit2->palette();
  for (QWidget* surface :
       std::initializer_list<QWidget*>{this, ui->scrollArea->viewport(), ui->content})
    surface->setBackgroundRole(QPalette::Button);
  ui->content->setAutoFillBackground(true);
  window::AdaptToScreen(*this, *ui->content, {Label1, Label2, Label3}, {Edit1, Edit2});
  FollowPalette();
  move(property("screenPosition").toPoint());  // the stored layout's; uic places no window
  WireHandlers();
}

TForm1::~TForm1() = default;

void TForm1::FollowPalette() {
  // The application's palette, not the fields' own: during an announcement the fields have
  // not taken the new one yet.
  Edit1->setPalette(window::ReadablePalette(designedPalette1_, QApplication::palette(Edit1)));
  Edit2->setPalette(window::ReadablePalette(designedPalette2_, QApplication::palette(Edit2)));
}

// Every handler is bound here and runs through Run.
void TForm1::WireHandlers() {
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Run(&TForm1::Edit1Change, Edit1); });
  connect(Edit2, &QLineEdit::textChanged, this, [this] { Run(&TForm1::Edit2Change, Edit2); });
  // Enter, click and double-click: eventFilter; show: showEvent and changeEvent.
  for (QObject* element :
       std::initializer_list<QObject*>{ui->content, Label1, Label2, Label3, Edit1, Edit2})
    element->installEventFilter(this);
}

void TForm1::Run(Handler handler, QObject* sender) noexcept {
  try {
    (this->*handler)(sender);
  } catch (const std::exception& failure) {
    messages_.ShowFailure(window::ExceptionText(failure));
  } catch (...) {
    messages_.ShowFailure(QStringLiteral("Unknown exception"));
  }
}

bool TForm1::IsClickable(const QObject* element) const {
  return element == ui->content || element == Label1 || element == Label2 || element == Label3;
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ShowFirstTime();
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) ShowFirstTime();
}

// A window started minimized is first shown when the user restores it.
void TForm1::ShowFirstTime() {
  if (shown_ || !isVisible() || isMinimized()) return;
  shown_ = true;
  Run(&TForm1::FormShow, this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 || watched == Edit2)
    return FieldEvent(static_cast<QLineEdit*>(watched), event);
  if (IsClickable(watched)) return ClickEvent(watched, event);
  return false;
}

// Enter, the keypad's separator and double-click copies.
bool TForm1::FieldEvent(QLineEdit* field, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      FocusEntered(field, static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::KeyPress:
      return TypeKeypadSeparator(field, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      // The field selects the word under the pointer first; the copy follows.
      field->event(event);
      Run(field == Edit1 ? &TForm1::Edit1DblClick : &TForm1::Edit2DblClick, field);
      return true;
    default:
      return false;
  }
}

// A left click, pressed and released on the same background or label, shows the
// information; every other button press there does nothing.
bool TForm1::ClickEvent(QObject* target, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = target;
      return true;
    case QEvent::MouseButtonDblClick:
      // The second press of a double-click starts no click of its own.
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return true;
      const bool clicked = pressed_ == target && static_cast<QWidget*>(target)->rect().contains(
                                                     mouse->position().toPoint());
      pressed_ = nullptr;
      if (clicked) Run(&TForm1::FormClick, target);
      return true;
    }
    default:
      return false;
  }
}

// The enter event: only when the window's focused control really changes. Qt repeats
// the focus-in when the window is activated again, after a message window for example.
void TForm1::FocusEntered(QLineEdit* field, Qt::FocusReason reason) {
  if (field == activeControl_) return;
  activeControl_ = field;
  // Entered by keyboard or by the program, the whole amount is selected so that the next
  // keystroke replaces it; a click places the caret instead.
  if (reason != Qt::MouseFocusReason) field->selectAll();
  Run(field == Edit1 ? &TForm1::Edit1Enter : &TForm1::Edit2Enter, field);
}

void TForm1::FormShow(QObject* /*Sender*/) {
  MarkkaActive = false;
  // The window is not active yet: Qt records the field and sends the focus-in, and with
  // it Edit2Enter, once the window is first activated.
  Edit2->setFocus();
  SeparatorWord =
      conversion::DecimalSeparator() == ',' ? QStringLiteral("pilkku") : QStringLiteral("piste");
}

void TForm1::Edit1Enter(QObject* /*Sender*/) { MarkkaActive = true; }

void TForm1::Edit2Enter(QObject* /*Sender*/) { MarkkaActive = false; }

void TForm1::Edit2Change(QObject* /*Sender*/) {
  if (!ConvertInto(Edit2, Edit1, false, conversion::EuroToMarkka))
    messages_.ShowNotice(QStringLiteral("vain numeroita tai desimaali") + SeparatorWord +
                         QStringLiteral(" eurokenttään!"));
}

void TForm1::Edit1Change(QObject* /*Sender*/) {
  if (!ConvertInto(Edit1, Edit2, true, conversion::MarkkaToEuro))
    messages_.ShowNotice(
        QStringLiteral("vain numeroita tai desimaalipiste/pilkku markkakenttään!"));
}

// What both change handlers share: the source field's amount converted into the target
// field. An empty source empties the target, whichever field was entered last. Otherwise only the
// field entered last converts, so the target's own nested change converts nothing back. Returns
// false when the source's text does not convert; the target then keeps its text.
bool TForm1::ConvertInto(QLineEdit* source, QLineEdit* target, bool sourceIsMarkka,
                         conversion::Extended (*convert)(conversion::Extended)) {
  if (source->text().isEmpty()) {
    WriteText(target, QString());
    return true;
  }
  if (MarkkaActive != sourceIsMarkka) return true;
  std::string amount;
  try {
    amount = conversion::FormatAmount(convert(
        conversion::ParseAmount(conversion::StripSpaces(window::ToAmountText(source->text())))));
  } catch (...) {
    return false;
  }
  WriteText(target, QString::fromLatin1(amount.data(), qsizetype(amount.size())));
  return true;
}

void TForm1::Edit1DblClick(QObject* /*Sender*/) { clipboard_.CopyText(Edit1->text()); }

void TForm1::Edit2DblClick(QObject* /*Sender*/) { clipboard_.CopyText(Edit2->text()); }

void TForm1::FormClick(QObject* /*Sender*/) {
  messages_.ShowNotice(QStringLiteral(VAIHTOVAKKA_TITLE
                                      " " VAIHTOVAKKA_SHORT_VERSION " © " VAIHTOVAKKA_COPYRIGHT_YEAR
                                      " " VAIHTOVAKKA_COPYRIGHT_HOLDER "\r"
                                      "Markan ja euron kiinteä muuntokurssi vuodesta 1999.\r"
                                      "Muunnoskerroin: " VAIHTOVAKKA_RATE_TEXT));
}
