#pragma once

#include <exception>

#include <QString>

namespace window {

// What the converter window needs from the desktop around it. The application installs
// the real services at start-up; tests install their own.

class Messages {
 public:
  virtual ~Messages() = default;

  // Shows text in a modal message window captioned with the application title; a
  // carriage return starts a new line. Returns once the user has dismissed it.
  virtual void ShowNotice(const QString& text) = 0;

  // The failure box: reports a failure that escaped a handler. The program goes on.
  virtual void ShowFailure(const QString& message) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Replaces whatever is on the clipboard with text, as plain text. Throws
  // conversion::Exception("Cannot open clipboard") when the clipboard cannot be had.
  virtual void CopyText(const QString& text) = 0;
};

// The exception's text for the failure boxes. The program throws its texts in UTF-8, as its
// sources are written, whatever the system's 8-bit code page.
inline QString ExceptionText(const std::exception& failure) {
  return QString::fromUtf8(failure.what());
}

}  // namespace window
