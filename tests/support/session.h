#pragma once

// Sessions of user input on the converter window: the real TForm1, the real conversion, and
// every command a real Qt event on its widgets. After every command the window is compared
// with the model of what it must do.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "support/session_command.h"
#include "support/session_model.h"
#include "window/Unit1.h"
#include "window/desktop_services.h"

namespace session {

// A converter window driven by a source of commands, each checked against the model. It is
// the window's desktop too: the message window it shows holds all input to the converter
// window, and the commands that follow run in its nested loop until one dismisses it.
class Session : public window::Messages, public window::Clipboard {
 public:
  // Gives the next command, or nothing at the end of the session.
  using Source = std::function<std::optional<Command>()>;

  Session(char separator, Source source);

  // Runs the commands to the end, or to the first difference from the model, which it
  // returns; empty when there was none.
  std::string Run();

  long CommandsRun() const { return commandsRun_; }

  void ShowNotice(const QString& text) override;
  void ShowFailure(const QString& message) override { failures_ << message; }
  void CopyText(const QString& text) override {
    ++copies_;
    lastCopy_ = text;
  }

 private:
  // The loop (session.cpp).
  bool Step();
  void Settle(bool edited);

  // The commands as Qt events (session_events.cpp).
  void Send(const Command& command);
  QWidget* Target(int element) const;
  QPoint PointOf(const Command& command) const;

  // The comparison with the model (session_checker.cpp).
  void Check(const char* when);
  void Fail(const std::string& what);
  void Compare(const std::string& what, const QString& seen, const QString& expected);
  void Compare(const std::string& what, long seen, long expected);

  QLineEdit* FieldWidget(int field) const { return field == Markka ? form_->Edit1 : form_->Edit2; }

  Model model_;
  Source source_;
  QWidget notice_;
  std::unique_ptr<TForm1> form_;
  Command current_;
  bool pending_ = false;    // the current command waits to read the widget
  bool dismissed_ = false;  // the open message window was dismissed
  long commandsRun_ = 0;
  std::string failure_;
  // What the window showed and copied.
  long notices_ = 0;
  QString lastNotice_;
  long copies_ = 0;
  QString lastCopy_;
  QStringList failures_;
};

}  // namespace session
