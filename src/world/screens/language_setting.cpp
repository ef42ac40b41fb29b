/*
 * Keeps three settings as key=value lines in one text file, read afresh on each call. The public
 * functions turn a choice into a short text and back; storedValue and storeValue do the file work,
 * both walking the lines with linesOf and parse and carrying the current section from line to
 * line. An empty value stands for the default throughout, so storing a default removes its line.
 */
#include "world/screens/language_setting.h"

#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "world/files.h"
#include "world/names.h"
#include "world/text.h"

namespace kisapomo {

namespace {

constexpr std::string_view kSection = "[General]";
constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kTextSizeKey = "textsize";
constexpr std::string_view kThemeKey = "theme";

std::filesystem::path settingsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(folder.toStdString()) / "Kisapomo" / "kisapomo.conf";
}

// The carriage return is dropped at the end only, so a file with CRLF line ends still gives clean
// values.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b". storeValue ends each line
// it keeps with a newline, so blank lines survive a rewrite.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return lines;
}

// The file's lines are read as sections of "key=value" lines; keys before the first section
// belong to the general one.
struct Line {
    bool general = true;
    bool header = false;
    // Both views point into the string given to parse, so a Line must not outlive it.
    std::string_view key;
    std::string_view value;
};

// `inGeneral` is the section in force before this line; the caller passes the result's `general`
// on to the next one. ` textsize = "125" ` gives the key textsize and the value 125.
Line parse(const std::string& line, bool inGeneral) {
    Line out;
    out.general = inGeneral;
    const std::string_view text = trimmed(line);
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        out.header = true;
        out.general = text == kSection;
        return out;
    }
    const std::size_t equals = text.find('=');
    // Without an equals sign the key stays empty and matches no setting, so such a line is passed
    // over in reading and kept in writing.
    if (equals == std::string_view::npos) return out;
    out.key = trimmed(text.substr(0, equals));
    out.value = trimmed(text.substr(equals + 1));
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (out.value.size() >= 2 && out.value.front() == '"' && out.value.back() == '"')
        out.value = out.value.substr(1, out.value.size() - 2);
    return out;
}

// The value of `key` under the general section; the last line wins. Empty when the file has
// none or cannot be read.
std::string storedValue(std::string_view key) {
    std::string text;
    if (!readWholeFile(settingsFile(), text)) return {};
    std::string value;
    bool general = true;
    for (const std::string& raw : linesOf(text)) {
        const Line line = parse(raw, general);
        general = line.general;
        if (line.general && line.key == key) value = std::string(line.value);
    }
    return value;
}

// Writes `key`=`value` (no line at all for an empty value), atomically, keeping every other
// line of the file.
std::optional<std::string> storeValue(std::string_view key, const std::string& value) {
    const std::filesystem::path path = settingsFile();
    std::string old;
    int error = 0;
    if (!readWholeFile(path, old, &error)) {
        // Another line of the file would be lost with a file that cannot be read.
        if (error != ENOENT)
            return withArgs(translate("Settings", "Tiedostoa %1 ei voitu lukea: %2."),
                            {inQuotes(path.filename().string()), fileErrorReason(error, false)});
        // No file yet: the first setting stored starts from an empty text.
        old.clear();
    }

    // Every line but the setting's own is kept; the setting goes right under the section's
    // head, or in a section of its own at the top when the file has none.
    std::string setting;
    if (!value.empty()) setting = std::string(key) + "=" + value + "\n";
    std::string text;
    bool general = true;
    // With nothing to write the setting counts as placed, so no section is added for it.
    bool placed = setting.empty();
    bool found = false;
    for (const std::string& raw : linesOf(old)) {
        const Line line = parse(raw, general);
        general = line.general;
        if (line.general && line.key == key) {
            found = true;
            // Every old line of the key goes, duplicates too; one left further down would win over
            // the new value when read.
            continue;
        }
        text += raw;
        text += '\n';
        if (line.header && line.general && !placed) {
            text += setting;
            placed = true;
        }
    }
    // Keys that stood before the first section now follow the [General] head, and still read as
    // general.
    if (!placed) text = std::string(kSection) + "\n" + setting + text;
    // Tested before the folder is made, so that choosing a default on a fresh machine creates
    // nothing.
    if (!found && setting.empty()) return std::nullopt;  // nothing stored: the default already

    std::error_code made;
    std::filesystem::create_directories(path.parent_path(), made);
    if (made)
        return withArgs(translate("Common", "Kansiota %1 ei voitu luoda: %2."),
                        {inQuotes(path.parent_path().string()), fileErrorReason(made.value())});
    return writeFileAtomically(path, text);
}

}  // namespace

LanguageChoice storedLanguageChoice() {
    // Compared exactly: "FI" or an unknown language falls to the desktop's.
    const std::string value = storedValue(kLanguageKey);
    if (value == "fi") return LanguageChoice::Finnish;
    if (value == "en") return LanguageChoice::English;
    return LanguageChoice::Desktop;
}

std::optional<std::string> storeLanguageChoice(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::Finnish:
            return storeValue(kLanguageKey, "fi");
        case LanguageChoice::English:
            return storeValue(kLanguageKey, "en");
        case LanguageChoice::Desktop:
            break;
    }
    return storeValue(kLanguageKey, {});
}

bool isTextSize(int percent) {
    for (const int size : kTextSizes)
        if (size == percent) return true;
    return false;
}

int storedTextSize() {
    const std::string value = storedValue(kTextSizeKey);
    // Compared as text, so only the exact digits count: "125%" or "0125" gives 100.
    for (const int size : kTextSizes)
        if (value == std::to_string(size)) return size;
    return 100;
}

std::optional<std::string> storeTextSize(int percent) {
    if (!isTextSize(percent)) percent = 100;
    return storeValue(kTextSizeKey, percent == 100 ? std::string() : std::to_string(percent));
}

ThemeChoice storedThemeChoice() {
    const std::string value = storedValue(kThemeKey);
    if (value == "light") return ThemeChoice::Light;
    if (value == "dark") return ThemeChoice::Dark;
    return ThemeChoice::Desktop;
}

std::optional<std::string> storeThemeChoice(ThemeChoice choice) {
    switch (choice) {
        case ThemeChoice::Light:
            return storeValue(kThemeKey, "light");
        case ThemeChoice::Dark:
            return storeValue(kThemeKey, "dark");
        case ThemeChoice::Desktop:
            break;
    }
    return storeValue(kThemeKey, {});
}

}  // namespace kisapomo
