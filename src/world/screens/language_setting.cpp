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
constexpr std::string_view kKey = "language";

std::filesystem::path settingsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(folder.toStdString()) / "Kisapomo" / "kisapomo.conf";
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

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
    std::string_view key;
    std::string_view value;
};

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
    if (equals == std::string_view::npos) return out;
    out.key = trimmed(text.substr(0, equals));
    out.value = trimmed(text.substr(equals + 1));
    if (out.value.size() >= 2 && out.value.front() == '"' && out.value.back() == '"')
        out.value = out.value.substr(1, out.value.size() - 2);
    return out;
}

}  // namespace

LanguageChoice storedLanguageChoice() {
    std::string text;
    if (!readWholeFile(settingsFile(), text)) return LanguageChoice::Desktop;
    LanguageChoice choice = LanguageChoice::Desktop;
    bool general = true;
    for (const std::string& raw : linesOf(text)) {
        const Line line = parse(raw, general);
        general = line.general;
        if (!line.general || line.key != kKey) continue;
        if (line.value == "fi")
            choice = LanguageChoice::Finnish;
        else if (line.value == "en")
            choice = LanguageChoice::English;
        else
            choice = LanguageChoice::Desktop;
    }
    return choice;
}

std::optional<std::string> storeLanguageChoice(LanguageChoice choice) {
    const std::filesystem::path path = settingsFile();
    std::string old;
    int error = 0;
    if (!readWholeFile(path, old, &error)) {
        // Another line of the file would be lost with a file that cannot be read.
        if (error != ENOENT)
            return withArgs(translate("Settings", "Tiedostoa %1 ei voitu lukea: %2."),
                            {inQuotes(path.filename().string()), fileErrorReason(error, false)});
        old.clear();
    }

    // Every line but the language's own is kept; the choice goes right under the section's
    // head, or in a section of its own at the top when the file has none.
    std::string setting;
    if (choice == LanguageChoice::Finnish) setting = "language=fi\n";
    if (choice == LanguageChoice::English) setting = "language=en\n";
    std::string text;
    bool general = true;
    bool placed = setting.empty();
    bool found = false;
    for (const std::string& raw : linesOf(old)) {
        const Line line = parse(raw, general);
        general = line.general;
        if (line.general && line.key == kKey) {
            found = true;
            continue;
        }
        text += raw;
        text += '\n';
        if (line.header && line.general && !placed) {
            text += setting;
            placed = true;
        }
    }
    if (!placed) text = std::string(kSection) + "\n" + setting + text;
    if (!found && setting.empty()) return std::nullopt;  // nothing stored: the desktop's already

    std::error_code made;
    std::filesystem::create_directories(path.parent_path(), made);
    if (made)
        return withArgs(translate("Settings", "Kansiota %1 ei voitu luoda: %2."),
                        {inQuotes(path.parent_path().string()), fileErrorReason(made.value())});
    return writeFileAtomically(path, text);
}

}  // namespace kisapomo
