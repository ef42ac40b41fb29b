#pragma once

// The game's one text item format, shared by the data files, saved games and season archives.
//
// A file is a sequence of items. A text item is enclosed in double quotes and may hold commas
// and spaces but no double quote and no line break. A number item is unquoted, with a full stop
// as the decimal separator whatever the locale. Items are separated by a comma or by line ends;
// spaces around items are ignored. Lines are written with CR LF and read with CR LF or LF.
// Files are UTF-8; a byte-order mark at the start is skipped.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "world/currency.h"
#include "world/text.h"

namespace kisapomo {

// Why a file could not be read: which file, which item (counting from 1; 0 = the file as a
// whole) and what was expected there. message() is the text shown to the player, in the
// game's language.
struct FileError {
    std::string file;
    int item = 0;
    std::string expected;  // what the item should have been, e.g. "numero (tallien määrä)"
    std::string problem;   // what was wrong, e.g. "löytyi teksti \"Abc\""
    // A second file that does not agree with this one; the message then names both, and
    // `problem` says how they disagree.
    std::string pairedFile = {};

    std::string message() const;
};

// What an item is, for the message when it cannot be read: a text as it stands ("tallin 3
// nimi"), or a text and up to two numbers that are put together only when the message is
// needed ("osio K, manageri " 1 ", tarjous " 4). Holds views: what it names must outlive it.
class ItemWhat {
  public:
    ItemWhat(const char* text) : text_(text) {}
    ItemWhat(std::string_view text) : text_(text) {}
    ItemWhat(const std::string& text) : text_(text) {}
    ItemWhat(std::string_view text, int first) : text_(text), first_(first), numbers_(1) {}
    ItemWhat(std::string_view text, int first, std::string_view middle, int second)
        : text_(text), middle_(middle), first_(first), second_(second), numbers_(2) {}
    // Kept texts are translated only when a message is made of them, so a read that goes well
    // pays nothing for the names of its items.
    ItemWhat(Text text) : text_(text.source), textContext_(text.context) {}
    ItemWhat(Text text, int first)
        : text_(text.source), textContext_(text.context), first_(first), numbers_(1) {}
    ItemWhat(Text text, int first, Text middle, int second)
        : text_(text.source),
          middle_(middle.source),
          textContext_(text.context),
          middleContext_(middle.context),
          first_(first),
          second_(second),
          numbers_(2) {}

    bool empty() const { return numbers_ == 0 && text_.empty(); }
    std::string str() const;

  private:
    std::string_view text_;
    std::string_view middle_;
    const char* textContext_ = nullptr;  // set when text_ is a kept Text's source
    const char* middleContext_ = nullptr;
    int first_ = 0;
    int second_ = 0;
    int numbers_ = 0;
};

class ItemReader {
  public:
    // `label` names the file in messages, e.g. "data/sponsori.444".
    ItemReader(std::string content, std::string label);
    // Reads the whole file; a file that cannot be opened leaves the reader in error.
    static ItemReader fromFile(const std::filesystem::path& path, std::string label);

    // Each read takes the next item. On any fault the reader keeps the first error, every
    // later read fails too, and `out` is left as it was. `what` describes the item for the
    // message ("tallin 3 nimi").
    bool text(std::string& out, const ItemWhat& what);
    bool number(double& out, const ItemWhat& what);
    bool single(float& out, const ItemWhat& what);
    bool integer(int& out, const ItemWhat& what);
    bool currency(Currency& out, const ItemWhat& what);
    // -1 (or 1) is true, 0 is false.
    bool flag(bool& out, const ItemWhat& what);
    // A whole number within 0..max, for a count that fills a table.
    bool count(int& out, int max, const ItemWhat& what);
    // The same reads, refused unless the value lies within lo..hi: the ranges the game's
    // arithmetic relies on.
    bool integer(int& out, int lo, int hi, const ItemWhat& what);
    bool number(double& out, double lo, double hi, const ItemWhat& what);
    bool single(float& out, double lo, double hi, const ItemWhat& what);
    bool currency(Currency& out, double lo, double hi, const ItemWhat& what);
    // A text item that holds a number within lo..hi, written as a number item is (a track's
    // length "5.303"); kept as the text it is. An empty text passes only when `emptyAllowed`.
    bool numberText(std::string& out, double lo, double hi, const ItemWhat& what,
                    bool emptyAllowed = false);

    // True when nothing but separators is left; otherwise records "items left over".
    bool finish();
    // True when nothing but separators is left (or the reader has failed), without recording
    // anything: for an optional last part that older files do not have.
    bool atEnd() const;

    bool ok() const { return !failed_; }
    const FileError& error() const { return error_; }
    int itemsRead() const { return item_; }
    const std::string& label() const { return error_.file; }

    // Marks the reader failed with a problem of the item just read (a rule check of the caller).
    void fail(std::string_view expected, std::string problem);

  private:
    enum class Kind { End, Text, Bare, Empty };
    struct Token {
        Kind kind = Kind::End;
        std::string_view value;
    };
    bool nextToken(Token& token, const ItemWhat& what);
    bool bareItem(std::string_view& out, const ItemWhat& what, Text kindName);
    bool toNumber(std::string_view v, double& out, const ItemWhat& what, Text kindName);
    bool quickNumber(double& out);
    static bool isInt(double value);
    [[gnu::cold, gnu::noinline]] void failNotWhole(double value, const ItemWhat& what);
    bool bareNumber(double& out, const ItemWhat& what, Text kindName);
    bool within(double value, double lo, double hi, const ItemWhat& what);
    void failAt(int item, std::string_view expected, std::string problem);
    // The messages of the reads, kept out of their way.
    [[gnu::cold, gnu::noinline]] void failUnclosed(std::string_view value, const ItemWhat& what);
    [[gnu::cold, gnu::noinline]] void failAfterItem(const ItemWhat& what);
    [[gnu::cold, gnu::noinline]] void failNotBare(const Token& token, const ItemWhat& what,
                                                  Text kindName);
    [[gnu::cold, gnu::noinline]] void failNotNumber(std::string_view v, const ItemWhat& what,
                                                    Text kindName);
    [[gnu::cold, gnu::noinline]] void failOutside(double value, double lo, double hi,
                                                  const ItemWhat& what);

    std::string content_;
    std::size_t pos_ = 0;
    int item_ = 0;
    bool failed_ = false;
    FileError error_;
};

// The longest text item the reader takes and the writer writes, in characters.
inline constexpr std::size_t kMaxTextCharacters = 100;

// Length in bytes of the well-formed UTF-8 sequence starting at s[i]; 0 when there is none
// (a stray continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
std::size_t utf8SequenceAt(std::string_view s, std::size_t i);

// Why `value` cannot be a text item: a double quote or a line break (the format has no
// escape), not UTF-8, another control character, or more than kMaxTextCharacters characters.
// Empty when it can.
std::string textProblem(std::string_view value);

// Builds item-format text: items of a record separated by commas, records ending in CR LF.
class ItemWriter {
  public:
    // A text is written as it stands, never changed. One that cannot be a text item (see
    // textProblem) is refused: the writer keeps the first such item as its error, and a file
    // with it must not be written. Texts a player types are cleaned where they are typed
    // (takeTypedName), so play never hands the writer one.
    ItemWriter& text(std::string_view value);
    ItemWriter& number(double value);
    ItemWriter& single(float value);
    ItemWriter& integer(std::int64_t value);
    ItemWriter& currency(Currency value);
    ItemWriter& flag(bool value);
    // Ends the current record (line).
    ItemWriter& endRecord();

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }

    // False once it was handed a text that cannot be an item; error() says which item
    // (counting from 1) and why, for a file named `label`.
    bool ok() const { return badItem_ == 0; }
    FileError error(std::string label) const;

  private:
    void separate();
    std::string out_;
    bool lineStarted_ = false;
    int items_ = 0;
    int badItem_ = 0;
    std::string badText_;
    std::string problem_;
};

// Formats a real the way the writer does: whole numbers without decimals, others with the
// shortest exact decimal form and a full stop.
std::string formatNumber(double value);

}  // namespace kisapomo
