#include "world/text.h"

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
    if (state.translator) {
        std::string translated = state.translator(context, source);
        if (!translated.empty()) return translated;
    }
    return source;
}

std::string translate(Text text) {
    return translate(text.context, text.source);
}

void installTranslator(Translator translator, Language language) {
    Installed& state = installed();
    state.translator = std::move(translator);
    state.language = state.translator ? language : Language::Finnish;
}

Language currentLanguage() {
    return installed().language;
}

std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9') {
                const std::size_t n = static_cast<std::size_t>(next - '1');
                if (n < args.size()) {
                    out += *(args.begin() + n);
                    ++i;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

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
