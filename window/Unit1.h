#pragma once

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "conversion/conversion.h"
#include "window/desktop_services.h"

namespace Ui {
class TForm1;
}

// True while the markka field is the field entered last; false for the euro field and
// right after the window is shown. Only the enter handlers and FormShow write it.
extern bool MarkkaActive;

// "pilkku" or "piste", picked once when the window is shown; the euro field's message
// names the separator with it. Empty until then.
extern QString SeparatorWord;

// The converter window: the markka field Edit1 and the euro field Edit2 follow each other
// as the user types. A double-click copies a field; a click elsewhere shows the
// information message.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1(window::Messages& messages, window::Clipboard& clipboard, QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls of the stored layout, set when the window is made; the window owns them.
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;

  // The handlers. Each takes the element that raised the event and ignores it.
  void Edit1Enter(QObject* Sender);
  void Edit2Enter(QObject* Sender);
  void FormShow(QObject* Sender);
  void Edit2Change(QObject* Sender);
  void Edit1Change(QObject* Sender);
  void Edit1DblClick(QObject* Sender);
  void FormClick(QObject* Sender);
  void Edit2DblClick(QObject* Sender);

  // Keeps the amounts readable on the desktop's palette: navy and green wherever they are,
  // otherwise the nearest readable shade. Runs when the window is made, and start-up runs it
  // again whenever the desktop announces changed settings.
  void FollowPalette();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The fields' and the click targets' events.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Handler = void (TForm1::*)(QObject* Sender);

  void WireHandlers();
  // Runs a handler; whatever it throws goes to the failure box, never into Qt.
  void Run(Handler handler, QObject* sender) noexcept;
  void FocusEntered(QLineEdit* field, Qt::FocusReason reason);
  bool ConvertInto(QLineEdit* source, QLineEdit* target, bool sourceIsMarkka,
                   conversion::Extended (*convert)(conversion::Extended));
  bool IsClickable(const QObject* element) const;
  void ShowFirstTime();
  bool FieldEvent(QLineEdit* field, QEvent* event);
  bool ClickEvent(QObject* target, QEvent* event);

  // The stored layout (Unit1.ui), built by the window's sources alone.
  const std::unique_ptr<Ui::TForm1> ui;
  // The fields' palettes as the stored layout designs them, before FollowPalette.
  QPalette designedPalette1_;
  QPalette designedPalette2_;
  window::Messages& messages_;
  window::Clipboard& clipboard_;
  bool shown_ = false;
  // The field that last took the focus; Qt repeats focus-in on every re-activation.
  QLineEdit* activeControl_ = nullptr;
  // The element the left button went down on, until it comes up again.
  QObject* pressed_ = nullptr;
};
