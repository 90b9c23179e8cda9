#include "support/session_generator.h"

#include <string>
#include <utility>
#include <vector>

namespace session {

rc::Gen<Command> GenCommand() {
  namespace gen = rc::gen;
  struct Typed {
    const char* text;
    bool keypad;
  };
  static const std::vector<Typed> kTyped = {{"0", false}, {"1", false}, {"2", false}, {"5", false},
                                            {"9", false}, {",", false}, {".", false}, {" ", false},
                                            {"+", false}, {"-", false}, {"e", false}, {"E", false},
                                            {"a", false}, {"ä", false}, {".", true},  {",", true}};
  const auto type = gen::map(gen::elementOf(kTyped), [](const Typed& key) {
    return Command{Kind::Type, QString::fromUtf8(key.text), key.keypad, Markka, 0};
  });

  const auto join = [](const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return QString::fromStdString(text);
  };
  const std::vector<std::string> amountPieces = {"0", "1", "3", "5", "7", "9", " ",
                                                 ",", ".", "+", "-", "e", "E"};
  // No part of an amount: controls, DEL, a no-break space, the euro sign, full-width and
  // Arabic-Indic digits, Hebrew, an emoji (two UTF-16 units), direction marks, a byte-order
  // mark, Latin-1 letters and signs.
  const std::vector<std::string> hostilePieces = {
      "1", "\t", "\n",     "\x01",   "\x7f",   "\u00a0", "€", "５", "٥",
      "א", "😀",  "\u200f", "\u202e", "\ufeff", "µ",      "·", "ÿ",  "é"};
  const auto pasted = gen::oneOf(
      gen::map(
          gen::resize(12, gen::container<std::vector<std::string>>(gen::elementOf(amountPieces))),
          join),
      gen::map(
          gen::resize(12, gen::container<std::vector<std::string>>(gen::elementOf(hostilePieces))),
          join),
      // Long amounts, up to 2,000 digits.
      gen::map(gen::pair(gen::inRange(16, 2000), gen::elementOf(std::vector<char>{'1', '9'})),
               [](const std::pair<int, char>& digits) {
                 return QString(digits.first, QLatin1Char(digits.second));
               }),
      // The edges of the range, and texts that read as numbers elsewhere.
      gen::map(gen::elementOf(std::vector<const char*>{"1e4931", "3E4931", "-1,5e-4951", "1.5e4932",
                                                       "nan", "inf", "0x10", "--5", "5-", "1e", ",",
                                                       ".", " 1 000 ", ""}),
               [](const char* text) { return QString::fromUtf8(text); }));
  const auto paste = gen::map(pasted, [](const QString& text) {
    return Command{Kind::Paste, text, false, Markka, 0};
  });

  const auto just = [](Kind kind) { return gen::just(Command{kind, {}, false, Markka, 0}); };
  const auto inField = [](Kind kind) {
    return gen::map(gen::pair(gen::inRange(0, 2), gen::inRange(0, 3)),
                    [kind](const std::pair<int, int>& at) {
                      return Command{kind, {}, false, at.first, at.second};
                    });
  };
  const auto elsewhere = gen::map(gen::inRange(int(Label1), int(Background) + 1), [](int element) {
    return Command{Kind::ClickElsewhere, {}, false, element, 0};
  });

  return gen::weightedOneOf<Command>({
      {16, type},
      {3, paste},
      {3, just(Kind::Backspace)},
      {1, just(Kind::Delete)},
      {1, just(Kind::Home)},
      {1, just(Kind::End)},
      {2, just(Kind::SelectAll)},
      {1, just(Kind::Cut)},
      {2, just(Kind::Undo)},
      {1, just(Kind::Redo)},
      {2, just(Kind::Tab)},
      {1, just(Kind::Backtab)},
      {2, inField(Kind::Click)},
      {1, inField(Kind::DoubleClick)},
      {1, elsewhere},
      {5, just(Kind::Dismiss)},
  });
}

// A source of count commands, drawn one at a time and the same for the same seed, so that a
// long session holds one command at a time.
std::function<std::optional<Command>()> RandomCommands(std::uint64_t seed, long count) {
  return [random = rc::Random(seed), generate = GenCommand(),
          left = count]() mutable -> std::optional<Command> {
    if (left == 0) return std::nullopt;
    --left;
    return generate(random.split(), 50).value();
  };
}

}  // namespace session
