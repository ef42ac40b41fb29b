#pragma once

// Every text a player reads is written in Finnish in the code and goes through translate()
// on its way to the player. The window and the headless player install a translator for the
// chosen language; without one, or where it has no translation, the Finnish text is used as
// it stands. The texts are collected for the translators by lupdate (tools/translations.sh),
// which finds translate("Context", "text") calls and KP_TEXT("Context", "text") marks.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kisapomo {

enum class Language { Finnish, English };

// A text kept for later, in a table or a constant: its translation context and its Finnish
// source. It reaches the player only through translate(), so no use of it can forget.
struct Text {
    const char* context;
    const char* source;
};

// Marks a text to translate where it is kept; it is translated where it is shown.
#define KP_TEXT(context, source) (::kisapomo::Text{context, source})
// Marks a text whose words follow a count: its Finnish pattern holds %n where the count goes,
// and each language gives its own forms for the counts (Qt's numerus forms in the .ts files;
// the Finnish ones in <part>_fi.ts), so that no rule of plurals is written in the code.
#define KP_TEXT_N(context, source) (::kisapomo::Text{context, source})

// The translation of `source` in `context`, or `source` itself when none is installed or it
// has none.
std::string translate(const char* context, const char* source);
std::string translate(Text text);
// A text marked with KP_TEXT_N in the form for `count`, %n filled with it. Without a translator
// it is the pattern as it stands.
std::string translateCount(Text text, int count);

// The translator is given the context, the Finnish source and the count of a text that has one
// (-1 for a text without), and returns the translation, or an empty text for none. An empty
// function removes it. A Finnish translator is asked only for the forms of counted texts: the
// other texts are Finnish as they stand, and cost nothing to look up.
using Translator = std::function<std::string(const char* context, const char* source, int count)>;
void installTranslator(Translator translator, Language language);
Language currentLanguage();

// `pattern` with its placeholders filled, exactly as Qt's QString::arg(a1, ..., an) fills
// them, so that a text reads the same whether the core or a page fills it. A placeholder is a
// percent sign, an optional L and a number up to 999 ("%1", "%L2", "%10"; "%100 000" is
// placeholder 100, or with one argument placeholder 10, as Qt's arg(a) reads two digits at
// most); the lowest number takes the first argument, the next lowest the second,
// so "%1 %3" with two arguments fills both and a translation may reorder them. A placeholder
// left without an argument stays as it is written, and any other percent sign ("%%", "50 %")
// is kept as it stands. At most 16 arguments.
std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

// A text told in more than one whole sentence: `next` after `text`, set as the language sets
// one sentence after another. An empty one of the two leaves the other as it is.
std::string followedBy(const std::string& text, const std::string& next);

// The language a command line's --language value names: "fi" or "en" (any case), anything
// else is not one.
bool languageFromName(std::string_view name, Language& language);

// The language of the desktop: the first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES
// and LANG that is set. English when that starts with "en" ("en", "en_GB.UTF-8"); Finnish
// for anything else and when none is set, as the game is Finnish first.
Language desktopLanguage(const char* languageVar, const char* lcAll, const char* lcMessages,
                         const char* lang);
Language desktopLanguage();

}  // namespace kisapomo
