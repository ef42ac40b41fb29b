/*
 * Holds the program's one translator and language, and turns Finnish source texts into what the
 * player reads. A text is looked up first and filled after: translate() gives the pattern,
 * withArgs() puts the arguments in, and followedBy() chains the two. Until installTranslator() has
 * set the shared state, lookups give back the source text. The language to install can be read
 * from a name or from the desktop's environment variables.
 */
#include "world/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace kisapomo {

namespace {

struct Installed {
    Translator translator;
    Language language = Language::Finnish;
};

Installed& installed() {
    static Installed state;
    return state;
}

// The character after "en" must not be a letter, so "en", "EN_gb" and "en.UTF-8" pass but "enm"
// does not.
bool startsWithEnglish(std::string_view value) {
    return value.size() >= 2 && std::tolower(static_cast<unsigned char>(value[0])) == 'e' &&
           std::tolower(static_cast<unsigned char>(value[1])) == 'n' &&
           (value.size() == 2 || !std::isalpha(static_cast<unsigned char>(value[2])));
}

// The first entry of a colon-separated LANGUAGE list.
std::string_view firstEntry(std::string_view list) {
    return list.substr(0, list.find(':'));
}

}  // namespace

std::string translate(const char* context, const char* source) {
    const Installed& state = installed();
    if (state.translator && state.language != Language::Finnish) {
        std::string translated = state.translator(context, source, -1);
        if (!translated.empty()) return translated;
    }
    return source;
}

std::string translate(Text text) {
    return translate(text.context, text.source);
}

std::string translateCount(Text text, int count) {
    const Installed& state = installed();
    std::string form;
    if (state.translator) form = state.translator(text.context, text.source, count);
    if (form.empty()) form = text.source;
    const std::string number = std::to_string(count);
    // The search goes on after the digits just put in: "%n/%n" with 12 becomes "12/%n", then
    // "12/12".
    for (std::size_t at = form.find("%n"); at != std::string::npos;
         at = form.find("%n", at + number.size()))
        form.replace(at, 2, number);
    return form;
}

void installTranslator(Translator translator, Language language) {
    Installed& state = installed();
    state.translator = std::move(translator);
    // The member is tested, as the parameter has been moved from. An empty function brings the
    // language back to Finnish, so that currentLanguage() does not report English with nothing to
    // translate into it.
    state.language = state.translator ? language : Language::Finnish;
}

Language currentLanguage() {
    return installed().language;
}

namespace {

constexpr std::size_t kMaxArgs = 16;
constexpr int kMaxPlaceholder = 999;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The placeholder at pattern[i] (a '%') read with at most `digits` digits: its number and
// where it ends, or -1.
int placeholderAt(std::string_view pattern, std::size_t i, std::size_t digits, std::size_t& end) {
    std::size_t j = i + 1;
    if (j < pattern.size() && pattern[j] == 'L') ++j;
    if (j >= pattern.size() || !isDigit(pattern[j])) return -1;
    int number = 0;
    // Capping at 1000 keeps a long run of digits from overflowing, yet still marks it as too
    // large: "%1000" with several arguments is no placeholder.
    for (const std::size_t first = j;
         j < pattern.size() && j - first < digits && isDigit(pattern[j]); ++j)
        number = std::min(number * 10 + (pattern[j] - '0'), kMaxPlaceholder + 1);
    if (number > kMaxPlaceholder) return -1;
    end = j;
    return number;
}

}  // namespace

std::string followedBy(const std::string& text, const std::string& next) {
    if (next.empty()) return text;
    if (text.empty()) return next;
    // The joining pattern is itself translated, so a language can set its own separator.
    return withArgs(translate("Text", "%1 %2"), {text, next});
}

std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::size_t wanted = std::min(args.size(), kMaxArgs);
    if (wanted == 0) return std::string(pattern);
    // Qt reads one argument's placeholder with two digits at most ("%100" is %10 and a 0),
    // several arguments' with all their digits.
    const std::size_t digits = args.size() == 1 ? 2 : std::string_view::npos;

    // One pass finds the placeholders (where each stands, as many as fit) and the lowest
    // distinct numbers, one for each argument, in ascending order.
    struct Place {
        std::size_t begin, end;
        int number;
    };
    constexpr std::size_t kKeptPlaces = 32;
    std::array<Place, kKeptPlaces> places;
    std::size_t placeCount = 0;
    bool allKept = true;
    std::array<int, kMaxArgs> numbers{};
    std::size_t found = 0;
    for (std::size_t i = pattern.find('%'), end = 0;
         i != std::string_view::npos && i + 1 < pattern.size(); i = pattern.find('%', i + 1)) {
        const int number = placeholderAt(pattern, i, digits, end);
        // Just this percent sign is passed over, so in "%%1" the second one still starts a
        // placeholder.
        if (number < 0) continue;
        if (placeCount < kKeptPlaces)
            places[placeCount++] = {i, end, number};
        else
            allKept = false;
        // The first `found` numbers stay sorted and without repeats, so a number's index is also
        // its argument's index.
        const auto at = std::lower_bound(numbers.begin(), numbers.begin() + found, number);
        if (at != numbers.begin() + found && *at == number) {
            // a number met before
        } else if (found < wanted) {
            std::copy_backward(at, numbers.begin() + found, numbers.begin() + found + 1);
            *at = number;
            ++found;
        } else if (at != numbers.begin() + found) {
            // The list is full and this number is lower than its highest, which drops out: with
            // two arguments "%3 %2 %1" goes from 2, 3 to 1, 2, and %3 is left as written.
            std::copy_backward(at, numbers.begin() + found - 1, numbers.begin() + found);
            *at = number;
        }
        i = end - 1;
    }
    if (found == 0) return std::string(pattern);
    std::size_t size = pattern.size();
    for (const std::string_view arg : args)
        size += arg.size();
    std::string out;
    out.reserve(size);
    std::size_t copied = 0;
    // Arguments go straight to the output and are not scanned again, so a "%2" inside one stays as
    // it is. Places must come in ascending order, since `copied` moves only forward.
    const auto fill = [&](const Place& place) {
        const auto at = std::lower_bound(numbers.begin(), numbers.begin() + found, place.number);
        // `copied` stays put here, so the unfilled placeholder goes out with the plain text around
        // it.
        if (at == numbers.begin() + found || *at != place.number) return;
        out.append(pattern.substr(copied, place.begin - copied));
        out.append(*(args.begin() + (at - numbers.begin())));
        copied = place.end;
    };
    for (std::size_t k = 0; k < placeCount; ++k)
        fill(places[k]);
    if (!allKept) {  // a pattern of very many placeholders: the rest, past the places kept
        // The numbers are final by now, as the first pass went through the whole pattern; only the
        // places past the 32nd have to be read again.
        for (std::size_t i = pattern.find('%', places[placeCount - 1].end), end = 0;
             i != std::string_view::npos && i + 1 < pattern.size(); i = pattern.find('%', i + 1)) {
            const int number = placeholderAt(pattern, i, digits, end);
            if (number < 0) continue;
            fill({i, end, number});
            i = end - 1;
        }
    }
    out.append(pattern.substr(copied));
    return out;
}

// The whole name must match, so "en_GB" is refused, and `language` keeps its value when the result
// is false.
bool languageFromName(std::string_view name, Language& language) {
    std::string lower;
    for (const char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "fi") {
        language = Language::Finnish;
        return true;
    }
    if (lower == "en") {
        language = Language::English;
        return true;
    }
    return false;
}

Language desktopLanguage(const char* languageVar, const char* lcAll, const char* lcMessages,
                         const char* lang) {
    // The first value that is neither null nor empty decides alone: LANGUAGE "sv:en" gives
    // Finnish, even with LANG "en_US".
    for (const char* value : {languageVar, lcAll, lcMessages, lang})
        if (value && *value)
            return startsWithEnglish(firstEntry(value)) ? Language::English : Language::Finnish;
    return Language::Finnish;
}

Language desktopLanguage() {
    return desktopLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                           std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace kisapomo
