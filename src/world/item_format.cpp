/*
 * Reads and writes text files of items split by commas and line ends, with texts in double quotes
 * and numbers bare. The reader holds the whole content and moves a position over it; its typed
 * reads take one item through nextToken or the faster quickNumber, check it, and set the caller's
 * variable on success. Its first failure is kept with the item's number and makes later reads
 * return false, so a caller can look at the error once after many reads. The writer appends to a
 * string and remembers its first bad text. Both judge texts with textProblem.
 */
#include "world/item_format.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "world/files.h"
#include "world/text.h"

namespace kisapomo {

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// What each byte is to the reader's splitting of a file into items, looked up once a byte.
enum : std::uint8_t { kSpace = 1, kLineEnd = 2, kComma = 4 };
// Built at compile time. The classes are separate bits, so one lookup can ask for several at once,
// as in kSpace | kLineEnd; other bytes give 0.
constexpr auto kByteClass = [] {
    std::array<std::uint8_t, 256> table{};
    table[' '] = table['\t'] = kSpace;
    table['\r'] = table['\n'] = kLineEnd;
    table[','] = kComma;
    return table;
}();
std::uint8_t byteClass(char c) {
    // char may be signed, and a byte such as 0xC3 would then be a negative index without the cast.
    return kByteClass[static_cast<unsigned char>(c)];
}

// A piece of a file as a message can show it: what is not UTF-8 or is a control character
// becomes "?".
std::string printable(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = utf8SequenceAt(s, i);
        const auto c = static_cast<unsigned char>(s[i]);
        const bool control =
            c < 0x20 || c == 0x7F ||
            (length == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0);
        if (length == 0 || control) {
            out += '?';
            // A bad byte is stepped over alone, so reading picks up again at the next good
            // character. A two-byte control character gives a single "?".
            i += length == 0 ? 1 : length;
        } else {
            out.append(s.substr(i, length));
            i += length;
        }
    }
    return out;
}

// Limits a quoted piece to 40 bytes and an ellipsis. The text is made printable first, so the cut
// below can count on valid UTF-8. If "ä" fills bytes 39 and 40, the cut at 40 falls on its second
// byte and moves back to 39.
std::string shorten(std::string_view raw) {
    constexpr std::size_t kMax = 40;
    const std::string text = printable(raw);
    const std::string_view s(text);
    if (s.size() <= kMax) return std::string(s);
    std::size_t cut = kMax;
    // Do not cut a UTF-8 sequence in half.
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(s.substr(0, cut)) + "…";
}

// What a read expected, named in its message.
constexpr Text kTextKind = KP_TEXT("Files", "teksti");
constexpr Text kNumberKind = KP_TEXT("Files", "numero");
constexpr Text kWholeKind = KP_TEXT("Common", "kokonaisluku");
constexpr Text kFlagKind = KP_TEXT("Files", "totuusarvo -1 tai 0");

std::string found(std::string_view text) {
    return withArgs(translate("Common", "löytyi \"%1\""), {text});
}
std::string foundNumber(std::string_view number) {
    return withArgs(translate("Files", "löytyi %1"), {number});
}
std::string endedEarly() {
    return translate("Files", "tiedosto päättyi kesken");
}
std::string emptyItem() {
    return translate("Files", "kohta on tyhjä");
}
std::string tooLarge() {
    return translate("Files", "luku on liian suuri");
}

// Adds the item's name in brackets after what was expected. The name is put together only here,
// when a message is needed.
std::string describe(std::string expected, const ItemWhat& what) {
    if (what.empty()) return expected;
    expected += " (";
    expected += what.str();
    expected += ')';
    return expected;
}

// Printable ASCII: a byte that is a whole character and never a problem in a text.
bool plainAscii(unsigned char c) {
    return c >= 0x20 && c < 0x7F;
}

// Exact powers of ten for the reader's short path over plain decimals.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

// Gives the length in bytes of the UTF-8 character that starts at i, or 0 when there is no valid
// one or i is past the end. For "ä" (C3 A4) the lead byte gives 3 and one more byte to come, then
// 3 * 64 + 0x24 = 0xE4, and the result is 2. A caller that gets 0 must step forward itself or its
// loop never ends.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        code = c & 0x07;
    } else {
        // A continuation byte without a lead, or a byte from F8 up, cannot start a character.
        return 0;
    }
    // i + extra is the sequence's last byte; a text that ends before it holds a cut character.
    if (i + extra >= s.size()) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        code = (code << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
    if ((extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) ||
        (extra == 3 && code < 0x10000) || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return extra + 1;
}

namespace {

std::string tooLong() {
    return withArgs(translate("Files", "teksti on yli %1 merkkiä pitkä"),
                    {std::to_string(kMaxTextCharacters)});
}

}  // namespace

// Returns why a text cannot stand in a file, or an empty string when it can. The limit counts
// characters, not bytes, so "ä" is one. Plain ASCII takes the short branch without decoding.
std::string textProblem(std::string_view value) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size();) {
        if (plainAscii(static_cast<unsigned char>(value[i]))) {
            // The format has no escape for a quotation mark: nextToken ends a text at the next
            // one, so a written one would split the item.
            if (value[i] == '"') return translate("Files", "tekstissä on lainausmerkki");
            ++i;
            if (++characters > kMaxTextCharacters) return tooLong();
            continue;
        }
        const std::size_t length = utf8SequenceAt(value, i);
        if (length == 0) return translate("Files", "teksti ei ole kelvollista UTF-8-merkistöä");
        const auto c = static_cast<unsigned char>(value[i]);
        // Asked before the control characters, which include CR and LF, so that a line break gets
        // its own message.
        if (isLineEnd(value[i])) return translate("Files", "tekstissä on rivinvaihto");
        // C0 controls and DEL, and the C1 controls U+0080..U+009F (encoded C2 80..C2 9F).
        if (c < 0x20 || c == 0x7F || (c == 0xC2 && static_cast<unsigned char>(value[i + 1]) < 0xA0))
            return translate("Files", "tekstissä on ohjausmerkki");
        i += length;
        if (++characters > kMaxTextCharacters) return tooLong();
    }
    return {};
}

// Joins the name from up to four pieces: text, first number, middle text, second number. A piece
// with a context is translated, one without is used as it is.
std::string ItemWhat::str() const {
    // A kept Text's source is a whole literal, so its view ends where the literal does.
    std::string out = textContext_ ? translate(textContext_, text_.data()) : std::string(text_);
    if (numbers_ >= 1) out += std::to_string(first_);
    if (numbers_ >= 2) {
        out += middleContext_ ? translate(middleContext_, middle_.data()) : std::string(middle_);
        out += std::to_string(second_);
    }
    return out;
}

// Goes from the most special form to the plainest: a pair of files, a problem with the whole file
// (item 0 or less), then an item with whichever of expected and problem are filled in.
std::string FileError::message() const {
    if (!pairedFile.empty())
        return withArgs(translate("Files", "Tiedostot \"%1\" ja \"%2\" %3."),
                        {file, pairedFile, problem});
    if (item <= 0) return withArgs(translate("Files", "Tiedosto \"%1\" %2."), {file, problem});
    const std::string at = std::to_string(item);
    if (!expected.empty() && !problem.empty())
        return withArgs(translate("Files",
                                  "Tiedosto \"%1\" on viallinen: kohta %2: odotettiin "
                                  "%3, mutta %4."),
                        {file, at, expected, problem});
    if (!expected.empty())
        return withArgs(
            translate("Files", "Tiedosto \"%1\" on viallinen: kohta %2: odotettiin %3."),
            {file, at, expected});
    if (!problem.empty())
        return withArgs(translate("Files", "Tiedosto \"%1\" on viallinen: kohta %2: %3."),
                        {file, at, problem});
    return withArgs(translate("Files", "Tiedosto \"%1\" on viallinen: kohta %2."), {file, at});
}

ItemReader::ItemReader(std::string content, std::string label) : content_(std::move(content)) {
    error_.file = std::move(label);
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first item. Shorter
    // content simply compares unequal.
    if (content_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
}

// A file that cannot be read still gives a reader, one that has already failed. The caller's reads
// then return false and the reason is found in the same place as for a faulty item.
ItemReader ItemReader::fromFile(const std::filesystem::path& path, std::string label) {
    std::string content;
    int error = 0;
    if (!readWholeFile(path, content, &error)) {
        ItemReader reader(std::string(), std::move(label));
        if (error == ENOENT)
            reader.failAt(0, "", translate("Files", "puuttuu tai sitä ei voi avata"));
        else
            reader.failAt(
                0, "",
                withArgs(translate("Files", "ei voi lukea: %1"), {fileErrorReason(error, false)}));
        return reader;
    }
    return ItemReader(std::move(content), std::move(label));
}

// The first failure stays. Later ones are mostly its consequences and would hide the item where
// the trouble began.
void ItemReader::failAt(int item, std::string_view expected, std::string problem) {
    if (failed_) return;
    failed_ = true;
    error_.item = item;
    error_.expected = std::string(expected);
    error_.problem = std::move(problem);
}

// Reports against the item read last, for a value that was read properly but is refused
// afterwards.
void ItemReader::fail(std::string_view expected, std::string problem) {
    failAt(item_, expected, std::move(problem));
}

// Splits off the next item and moves past it and its comma. False means the reader has failed; the
// end of the content is not a failure here but a token of its own, which the typed reads turn into
// one. The token's value is a view into content_ and is good only while that stays unchanged.
bool ItemReader::nextToken(Token& token, const ItemWhat& what) {
    if (failed_) return false;
    const char* const begin = content_.data();
    const char* const end = begin + content_.size();
    const char* p = begin + pos_;
    // Line ends are skipped like spaces, so blank lines hold no items, and a comma at the end of a
    // line adds none.
    while (p < end && (byteClass(*p) & (kSpace | kLineEnd)))
        ++p;
    // Counted before anything can fail, so a message names the item being read, or the missing one
    // when the file has ended.
    ++item_;
    if (p == end) {
        pos_ = content_.size();
        token = {Kind::End, {}};
        return true;
    }
    // A comma where an item should start means nothing was written there: "1,,2" gives 1, an empty
    // item and 2, as the first comma went with the 1.
    if (*p == ',') {
        pos_ = static_cast<std::size_t>(p + 1 - begin);
        token = {Kind::Empty, {}};
        return true;
    }
    if (*p == '"') {
        const char* const start = p + 1;
        const char* q = start;
        // A text may not run over a line end. A missing quotation mark is thus caught on its own
        // line and does not swallow the following ones.
        while (q < end && *q != '"' && !isLineEnd(*q))
            ++q;
        const std::string_view value(start, static_cast<std::size_t>(q - start));
        if (q == end || *q != '"') {
            failUnclosed(value, what);
            return false;
        }
        token = {Kind::Text, value};
        p = q + 1;
    } else {
        // The item runs to a comma or a line end; spaces before those are not part of it.
        const char* q = p;
        while (q < end && !(byteClass(*q) & (kLineEnd | kComma)))
            ++q;
        const char* last = q;
        while (last > p && (byteClass(last[-1]) & kSpace))
            --last;
        token = {Kind::Bare, std::string_view(p, static_cast<std::size_t>(last - p))};
        p = q;
    }
    // After an item: spaces, then a comma, a line end or the end of the file.
    while (p < end && (byteClass(*p) & kSpace))
        ++p;
    // Stored before the test below because failAfterItem shows the content from pos_ on.
    pos_ = static_cast<std::size_t>(p - begin);
    if (p < end && *p == ',') {
        // At most one comma goes with the item. A line end is left for the next call to skip.
        ++pos_;
    } else if (p < end && !isLineEnd(*p)) {
        // Happens only after a quoted text, as in "a" b; a bare item has already run to a comma, a
        // line end or the end.
        failAfterItem(what);
        return false;
    }
    return true;
}

void ItemReader::failUnclosed(std::string_view value, const ItemWhat& what) {
    failAt(item_, describe(translate(kTextKind), what),
           withArgs(translate("Files", "lainausmerkki jää sulkematta (\"%1)"), {shorten(value)}));
}

void ItemReader::failAfterItem(const ItemWhat& what) {
    // The ten are bytes, so a character cut at the end is shown as "?".
    failAt(item_, describe(translate("Files", "pilkku tai rivinvaihto kohdan jälkeen"), what),
           found(shorten(std::string_view(content_).substr(pos_, 10))));
}

bool ItemReader::text(std::string& out, const ItemWhat& what) {
    Token token;
    if (!nextToken(token, what)) return false;
    switch (token.kind) {
        case Kind::End:
            failAt(item_, describe(translate(kTextKind), what), endedEarly());
            return false;
        // Nothing between two commas is an error, while a pair of quotation marks with nothing
        // inside is an empty text and is accepted.
        case Kind::Empty:
            failAt(item_, describe(translate(kTextKind), what), emptyItem());
            return false;
        case Kind::Bare:
            failAt(item_, describe(translate("Files", "teksti lainausmerkeissä"), what),
                   found(shorten(token.value)));
            return false;
        case Kind::Text:
            break;
    }
    // The token cannot hold a quotation mark or a line end, so what is left to find is bad UTF-8,
    // a control character or too great a length.
    if (std::string problem = textProblem(token.value); !problem.empty()) {
        failAt(item_, describe(translate(kTextKind), what), std::move(problem));
        return false;
    }
    out.assign(token.value);
    return true;
}

// Takes an unquoted item without converting it; kindName serves the message alone.
bool ItemReader::bareItem(std::string_view& out, const ItemWhat& what, Text kindName) {
    Token token;
    if (!nextToken(token, what)) return false;
    if (token.kind == Kind::Bare) {
        out = token.value;
        return true;
    }
    failNotBare(token, what, kindName);
    return false;
}

// The messages are built only when something is wrong: numbers are most of every file.
void ItemReader::failNotBare(const Token& token, const ItemWhat& what, Text kindName) {
    const std::string expected = describe(translate(kindName), what);
    switch (token.kind) {
        case Kind::End:
            failAt(item_, expected, endedEarly());
            break;
        case Kind::Empty:
            failAt(item_, expected, emptyItem());
            break;
        // Only a quoted text is left here: a number in quotation marks is not taken as a number.
        default:
            failAt(item_, expected,
                   withArgs(translate("Files", "löytyi teksti \"%1\""), {shorten(token.value)}));
            break;
    }
}

bool ItemReader::toNumber(std::string_view v, double& out, const ItemWhat& what, Text kindName) {
    double value = 0;
    const auto result = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole item must be used up: "12abc" converts as 12 but stops at the a and is refused.
    // from_chars also accepts "inf" and "nan", so finiteness is tested separately.
    if (v.empty() || result.ec != std::errc() || result.ptr != v.data() + v.size() ||
        !std::isfinite(value)) {
        failNotNumber(v, what, kindName);
        return false;
    }
    out = value;
    return true;
}

void ItemReader::failNotNumber(std::string_view v, const ItemWhat& what, Text kindName) {
    failAt(item_, describe(translate(kindName), what), found(shorten(v)));
}

// Most items of every file are plain numbers right before a comma or a line end; they are
// split off and converted in one pass. With at most 15 digits in all the digits are exact in a
// double, as is the power of ten, so one correctly rounded division gives exactly what
// std::from_chars gives. Anything else takes the general way, from the same place. The content is a
// std::string, so a zero byte follows its end: it stops every loop here as no digit, space or
// separator, and only at the very end is it taken as the end.
[[gnu::always_inline]] inline bool ItemReader::quickNumber(double& out) {
    // Nothing in the reader changes until the number is accepted, so each return of false leaves
    // pos_ and item_ as the general way needs them.
    const char* const begin = content_.c_str();
    const char* const end = begin + content_.size();
    const char* p = begin + pos_;
    while (byteClass(*p) & (kSpace | kLineEnd))
        ++p;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = 0;
    // As unsigned, characters below '0' wrap round to large values, so one comparison tests both
    // ends of the range.
    while (static_cast<unsigned>(*p - '0') < 10) {
        // A very long run of digits may wrap round here; that is harmless because count then
        // exceeds 15 and the result is dropped.
        digits = digits * 10 + static_cast<unsigned>(*p - '0');
        ++count;
        ++p;
    }
    if (count == 0) return false;
    if (*p == '.') {
        ++p;
        while (static_cast<unsigned>(*p - '0') < 10) {
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
            ++count;
            ++fraction;
            ++p;
        }
        // Forms such as "5." are left to the general way, as are ".5" above and exponents below.
        if (fraction == 0) return false;
    }
    if (count > 15) return false;
    if (*p == ',')
        ++p;
    else if (!isLineEnd(*p) && p != end)
        return false;
    double value = static_cast<double>(digits);
    // "-12.50" gives digits 1250 and fraction 2, so 1250 / 100 = 12.5, negated below. fraction is
    // at most 15 here, the last index of the table.
    if (fraction > 0) value /= kPowersOfTen[fraction];
    out = negative ? -value : value;
    pos_ = static_cast<std::size_t>(p - begin);
    // Keeps the numbering in step with nextToken, which has not been called for this item.
    ++item_;
    return true;
}

[[gnu::always_inline]] inline bool ItemReader::bareNumber(double& out, const ItemWhat& what,
                                                          Text kindName) {
    // quickNumber does not look at failed_ itself, so it is tested here; otherwise reading would
    // go on after an error.
    if (!failed_ && quickNumber(out)) return true;
    std::string_view v;
    return bareItem(v, what, kindName) && toNumber(v, out, what, kindName);
}

bool ItemReader::number(double& out, const ItemWhat& what) {
    return bareNumber(out, what, kNumberKind);
}

bool ItemReader::single(float& out, const ItemWhat& what) {
    double value = 0;
    if (!bareNumber(value, what, kNumberKind)) return false;
    // Tested before the cast, since converting a double beyond the range of float is undefined.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        failAt(item_, describe(translate(kNumberKind), what), tooLarge());
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// Within the range of int first: only then does the conversion tell whether it is whole.
bool ItemReader::isInt(double value) {
    // 2.5 becomes 2 and compares unequal, so it is not whole; "3.0" passes as 3.
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() &&
           static_cast<double>(static_cast<int>(value)) == value;
}

void ItemReader::failNotWhole(double value, const ItemWhat& what) {
    failAt(item_, describe(translate(kWholeKind), what), foundNumber(formatNumber(value)));
}

bool ItemReader::integer(int& out, const ItemWhat& what) {
    double value = 0;
    if (!bareNumber(value, what, kWholeKind)) return false;
    if (!isInt(value)) {
        failNotWhole(value, what);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool ItemReader::currency(Currency& out, const ItemWhat& what) {
    double value = 0;
    if (!bareNumber(value, what, kNumberKind)) return false;
    // Beyond this the four decimals no longer fit in the fixed point.
    if (std::fabs(value) > 9.0e14) {
        failAt(item_, describe(translate(kNumberKind), what), tooLarge());
        return false;
    }
    out = value;
    return true;
}

bool ItemReader::flag(bool& out, const ItemWhat& what) {
    double value = 0;
    if (!bareNumber(value, what, kFlagKind)) return false;
    // 1 is accepted as true beside the -1 that the writer puts out.
    if (value != 0 && value != -1 && value != 1) {
        failAt(item_, describe(translate(kFlagKind), what), foundNumber(formatNumber(value)));
        return false;
    }
    out = value != 0;
    return true;
}

// Reads a number of things to follow. Keeping it within 0 and max lets the caller use it as a loop
// limit or a size.
bool ItemReader::count(int& out, int max, const ItemWhat& what) {
    int value = 0;
    if (!integer(value, what)) return false;
    if (value < 0 || value > max) {
        failAt(item_,
               describe(withArgs(translate("Files", "määrä 0–%1"), {std::to_string(max)}), what),
               foundNumber(std::to_string(value)));
        return false;
    }
    out = value;
    return true;
}

// Both ends belong to the range. The message is built in a separate method so that the usual case
// stays short.
bool ItemReader::within(double value, double lo, double hi, const ItemWhat& what) {
    if (value >= lo && value <= hi) return true;
    failOutside(value, lo, hi, what);
    return false;
}

void ItemReader::failOutside(double value, double lo, double hi, const ItemWhat& what) {
    failAt(item_,
           describe(withArgs(translate("Common", "luku väliltä %1–%2"),
                             {formatNumber(lo), formatNumber(hi)}),
                    what),
           foundNumber(formatNumber(value)));
}

bool ItemReader::integer(int& out, int lo, int hi, const ItemWhat& what) {
    double value = 0;
    if (!bareNumber(value, what, kWholeKind)) return false;
    if (!isInt(value)) {
        failNotWhole(value, what);
        return false;
    }
    // Compared while still a double, so the message can show the value as it was read.
    if (!(value >= lo && value <= hi)) {
        failOutside(value, lo, hi, what);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool ItemReader::number(double& out, double lo, double hi, const ItemWhat& what) {
    double value = 0;
    // Reads into a local first: a value outside the range leaves the caller's variable as it was.
    if (!number(value, what) || !within(value, lo, hi, what)) return false;
    out = value;
    return true;
}

bool ItemReader::single(float& out, double lo, double hi, const ItemWhat& what) {
    float value = 0;
    if (!single(value, what) || !within(value, lo, hi, what)) return false;
    out = value;
    return true;
}

bool ItemReader::currency(Currency& out, double lo, double hi, const ItemWhat& what) {
    Currency value;
    if (!currency(value, what) || !within(value, lo, hi, what)) return false;
    out = value;
    return true;
}

// Reads a number kept as a quoted text and hands back the text as written, so "1.50" stays "1.50"
// and is not turned into 1.5. Spaces around the number are refused, as from_chars skips none.
bool ItemReader::numberText(std::string& out, double lo, double hi, const ItemWhat& what,
                            bool emptyAllowed) {
    std::string value;
    if (!text(value, what)) return false;
    // An empty text skips the number test only when the caller allows it; otherwise it fails
    // below.
    if (!(value.empty() && emptyAllowed)) {
        double number = 0;
        const char* const end = value.data() + value.size();
        const auto result = std::from_chars(value.data(), end, number);
        if (value.empty() || result.ec != std::errc() || result.ptr != end ||
            !std::isfinite(number) || !(number >= lo && number <= hi)) {
            failAt(item_,
                   describe(withArgs(translate("Files", "teksti, jossa on luku väliltä %1–%2"),
                                     {formatNumber(lo), formatNumber(hi)}),
                            what),
                   found(shorten(value)));
            return false;
        }
    }
    out = std::move(value);
    return true;
}

bool ItemReader::atEnd() const {
    // A failed reader counts as ended, so a loop that reads until the end stops instead of running
    // forever.
    if (failed_) return true;
    std::size_t p = pos_;
    while (p < content_.size() &&
           (isSpace(content_[p]) || isLineEnd(content_[p]) || content_[p] == ','))
        ++p;
    return p >= content_.size();
}

// Called after the last expected item. It fails when anything but spaces, line ends and commas is
// left, and also returns false for an earlier failure, so its result covers the whole reading.
bool ItemReader::finish() {
    if (failed_) return false;
    std::size_t p = pos_;
    while (p < content_.size() &&
           (isSpace(content_[p]) || isLineEnd(content_[p]) || content_[p] == ','))
        ++p;
    if (p < content_.size()) {
        // The extra item has not been read or counted yet, hence the + 1.
        failAt(item_ + 1, translate("Files", "tiedoston loppu"),
               withArgs(translate("Files", "tiedostossa on ylimääräisiä kohtia (\"%1\")"),
                        {shorten(std::string_view(content_).substr(p, 20))}));
        return false;
    }
    return true;
}

std::string formatNumber(double value) {
    if (value == 0) return "0";  // also turns -0 into 0
    // Whole numbers below 1e15 are exact in a double and fit in a long long, so they can go the
    // integer way.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) {
        // Without an exponent a value such as 1e300 needs over 300 digits and does not fit the
        // buffer; this form may use an exponent and does.
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    return std::string(buffer, result.ptr);
}

// Must be called once before each item. It puts the comma between items of a line, none before the
// first, and items_ runs on over line ends as the reader's numbering does.
void ItemWriter::separate() {
    if (lineStarted_) out_ += ',';
    lineStarted_ = true;
    ++items_;
}

ItemWriter& ItemWriter::text(std::string_view value) {
    separate();
    // Only the first bad text is kept. It is still written out, so the caller must look at the
    // error before the result is used.
    if (badItem_ == 0) {
        if (std::string problem = textProblem(value); !problem.empty()) {
            badItem_ = items_;
            badText_ = shorten(value);
            problem_ = std::move(problem);
        }
    }
    out_ += '"';
    out_ += value;
    out_ += '"';
    return *this;
}

// For a third item "a", line feed, "b" this gives item 3, with the line break as the problem and
// "a?b" as the text shown. Without a bad text the item is 0.
FileError ItemWriter::error(std::string label) const {
    if (ok()) return {std::move(label), 0, "", ""};
    return {std::move(label), badItem_, translate(kTextKind),
            withArgs(translate("Files", "%1 (\"%2\")"), {problem_, badText_})};
}

ItemWriter& ItemWriter::number(double value) {
    separate();
    // Infinities and NaN become 0, because toNumber would refuse them when the file is read back.
    out_ += formatNumber(std::isfinite(value) ? value : 0);
    return *this;
}

// Formats the float itself, not a double made from it: 0.1F gives "0.1", while as a double it
// would give 0.10000000149011612.
ItemWriter& ItemWriter::single(float value) {
    separate();
    if (!std::isfinite(value) || value == 0) {
        out_ += '0';
    } else if (value == std::floor(value) && std::fabs(value) < 1e7F) {
        out_ += std::to_string(static_cast<long long>(value));
    } else {
        char buffer[64];
        auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        // No error test is needed: even the smallest and largest floats take fewer than 64
        // characters in fixed form.
        out_.append(buffer, result.ptr);
    }
    return *this;
}

ItemWriter& ItemWriter::integer(std::int64_t value) {
    separate();
    out_ += std::to_string(value);
    return *this;
}

ItemWriter& ItemWriter::currency(Currency value) {
    separate();
    out_ += value.toText();
    return *this;
}

ItemWriter& ItemWriter::flag(bool value) {
    separate();
    // True is written as -1, the form the reader's own message names.
    out_ += value ? "-1" : "0";
    return *this;
}

ItemWriter& ItemWriter::endRecord() {
    out_ += "\r\n";
    // Lets the next item start without a comma. The item count is not reset.
    lineStarted_ = false;
    return *this;
}

}  // namespace kisapomo
