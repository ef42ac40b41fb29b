/*
 * Turns a command line into one of three jobs on a start year's world and reports the outcome as
 * an exit code. The arguments are gathered into a Command first, and no world is read or written
 * until they have passed. An export picks a world of the year, loads it into a fresh World and
 * writes that as CSV. Import and check share readChecked, which goes from CSV to World to
 * WorldFiles; check ends there, while import hands the same files to saveOwnWorld. Errors come
 * back as optionals and are printed to err.
 */
#include "worldcsv/world_tool.h"

#include <charconv>
#include <optional>

#include "world/data_files.h"
#include "world/names.h"
#include "world/own_worlds.h"
#include "world/text.h"
#include "worldcsv/world_csv.h"

namespace kisapomo {

namespace {

// The parsed command line. An absent year stays distinct from a given one, and nameGiven keeps
// `--name ""` apart from no --name at all, which matters when import chooses its default name.
struct Command {
    std::string verb;
    std::filesystem::path folder;
    std::optional<int> year;
    std::string name;
    bool nameGiven = false;
    bool replace = false;
};

// The whole text must be a number, so "2001x" fails on the end pointer and a number too large for
// an int fails on the error code. A number outside the range is still stored in `year` before
// false is returned, so use it only after true.
bool parseYear(const std::string& text, int& year) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    return error == std::errc() && end == text.data() + text.size() && year >= kFirstWorldYear &&
           year <= kLastWorldYear;
}

// Fills `c` and overrides the defaults in `folders`. On false, `error` holds the text to print,
// and `c` and `folders` may be half filled.
bool parse(const std::vector<std::string>& args, Command& c, WorldToolFolders& folders,
           std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves `i` past it, whatever it looks like:
        // `--name --replace` names the world "--replace" and replaces nothing.
        const auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = withArgs(translate("WorldTool", "Valitsimelta %1 puuttuu arvo."), {a});
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--year") {
            int year = 0;
            if (!value(v)) return false;
            if (!parseYear(v, year)) {
                error = withArgs(
                    translate("WorldTool", "--year on vuosi %1–%2; annettiin %3."),
                    {std::to_string(kFirstWorldYear), std::to_string(kLastWorldYear), inQuotes(v)});
                return false;
            }
            c.year = year;
        } else if (a == "--name") {
            if (!value(v)) return false;
            c.name = v;
            c.nameGiven = true;
        } else if (a == "--replace") {
            c.replace = true;
        } else if (a == "--worlds-dir" || a == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = withArgs(translate("WorldTool", "Valitsimen %1 kansio ei voi olla tyhjä."),
                                 {a});
                return false;
            }
            (a == "--worlds-dir" ? folders.worldsRoot : folders.dataDir) = v;
        } else if (a.starts_with("--") || (c.verb.empty() && a.starts_with("-"))) {
            // A single dash is refused only while the command is still to come. After it, "-out"
            // is taken as the folder.
            error = withArgs(translate("Common", "Tuntematon valitsin: %1"), {a});
            return false;
        } else if (c.verb.empty()) {
            c.verb = a;
        } else if (c.folder.empty() && !a.empty()) {
            c.folder = a;
        } else {
            error = withArgs(translate("WorldTool", "Ylimääräinen argumentti: %1"), {a});
            return false;
        }
    }
    if (c.verb != "export" && c.verb != "import" && c.verb != "check") {
        error = c.verb.empty()
                    ? translate("WorldTool", "Anna komento: export, import tai check.")
                    : withArgs(translate("WorldTool", "Tuntematon komento: %1"), {c.verb});
        return false;
    }
    if (c.folder.empty()) {
        error = translate("WorldTool", "Anna CSV-tiedostojen kansio.");
        return false;
    }
    // An export needs the year to choose a world and an import to file it. A check can do without,
    // and runWorldTool then fills one in.
    if (c.verb != "check" && !c.year) {
        error =
            withArgs(translate("WorldTool", "Komento %1 tarvitsee valitsimen --year."), {c.verb});
        return false;
    }
    if (c.verb != "import" && (c.nameGiven || c.replace)) {
        error = translate("WorldTool", "--name ja --replace käyvät vain komennolle import.");
        return false;
    }
    return true;
}

int exportWorld(const Command& c, const WorldToolFolders& folders, std::ostream& out,
                std::ostream& err) {
    // The player's own world of the year when there is one, else the game's.
    std::optional<WorldChoice> chosen;
    // A shipped world is taken only while nothing is chosen, but a player's world replaces any
    // earlier choice, so the order of the list does not decide between the two kinds. The year can
    // be dereferenced because parse refuses an export without it.
    for (const WorldChoice& choice : worldChoices(folders.worldsRoot))
        if (choice.year == *c.year && (!chosen || !choice.shipped())) chosen = choice;
    if (!chosen) {
        err << withArgs(translate("Common",
                                  "Vuoden %1 maailmaa ei ole: pelissä ovat vuodet 2001 ja 2002 "
                                  "ja kansion %2 maailmat."),
                        {std::to_string(*c.year), inQuotes(folders.worldsRoot.string())})
            << "\n";
        return 1;
    }
    World world;
    resetWorld(world);
    world.session.year = *c.year;
    Random rng;
    if (auto error = readChosenWorld(world, folders.dataDir, *chosen, rng)) {
        err << error->message() << "\n";
        return 1;
    }
    if (auto failure = writeWorldCsvFolder(c.folder, exportWorldCsv(world))) {
        err << *failure << "\n";
        return 1;
    }
    out << withArgs(translate("WorldTool", "Vuoden %1 maailma on kirjoitettu kansioon %2."),
                    {chosen->caption(), inQuotes(c.folder.string())})
        << "\n";
    return 0;
}

// Reads and checks the CSV files as the world of `year`: the files' own checks, then the
// game's readers over what would be written.
bool readChecked(const Command& c, int year, const WorldToolFolders& folders, WorldFiles& files,
                 std::ostream& err) {
    // This World is only a stage on the way: what the caller gets is `files`. The steps must keep
    // their order, since the files are made from the imported world and the last check reads those
    // files.
    World world;
    resetWorld(world);
    world.session.year = year;
    if (auto refused = importWorldCsvFolder(c.folder, world)) {
        err << refused->message() << "\n";
        return false;
    }
    if (auto bad = writeWorldFiles(world, files)) {
        err << bad->message() << "\n";
        return false;
    }
    if (auto bad = checkWorldFiles(files, year, folders.dataDir)) {
        err << bad->message() << "\n";
        return false;
    }
    return true;
}

}  // namespace

std::string worldToolUsage() {
    return translate(
        "WorldTool",
        "Käyttö: kisapomo-world export --year VUOSI KANSIO\n"
        "        kisapomo-world import KANSIO --year VUOSI [--name NIMI] [--replace]\n"
        "        kisapomo-world check KANSIO\n"
        "Vie aloitusvuoden maailman CSV-tiedostoiksi taulukkolaskentaa varten, tarkistaa "
        "tiedostot\n"
        "ja tuo ne pelaajan omaksi maailmaksi, jonka voi valita uutta peliä aloitettaessa.\n"
        "  export                vie vuoden maailman (pelaajan oman, jos sellainen on) "
        "kansioon\n"
        "  import                tarkistaa tiedostot ja kirjoittaa ne maailmaksi kerralla tai "
        "ei lainkaan\n"
        "  check                 tarkistaa tiedostot kirjoittamatta mitään\n"
        "  --year VUOSI          maailman vuosi 2001..9999\n"
        "  --name NIMI           maailman nimi (oletus \"Oma maailma\")\n"
        "  --replace             korvaa saman vuoden maailman; ilman sitä se säilyy\n"
        "  --worlds-dir KANSIO   maailmojen kansio (oletus: worlds/ tallennusten vieressä)\n"
        "  --data-dir KANSIO     pelin tietotiedostojen kansio (oletus: pelin oma)\n"
        "  --language fi|en      tulosteiden kieli (oletus suomi)\n"
        "  --help, --version\n");
}

// `folders` is taken by value because --worlds-dir and --data-dir overwrite it during parsing. A
// wrong command line also gets the usage text, while a refused world gets just its own message.
int runWorldTool(const std::vector<std::string>& args, WorldToolFolders folders, std::ostream& out,
                 std::ostream& err) {
    Command c;
    std::string error;
    if (!parse(args, c, folders, error)) {
        err << error << "\n" << worldToolUsage();
        return 2;
    }
    if (c.verb == "export") return exportWorld(c, folders, out, err);
    WorldFiles files;
    // A check reads the files as a world of a year of its own; the year changes only the
    // names of the files the world would have.
    const int year = c.year.value_or(kFirstWorldYear);
    // Import passes through here as well, so saveOwnWorld is not reached with files that a check
    // would have refused.
    if (!readChecked(c, year, folders, files, err)) return 1;
    if (c.verb == "check") {
        out << withArgs(translate("WorldTool", "Kansion %1 tiedostot kelpaavat maailmaksi."),
                        {inQuotes(c.folder.string())})
            << "\n";
        return 0;
    }
    // An explicitly empty name is passed on as it is; the default stands in only when --name was
    // left out.
    const std::string name = c.nameGiven ? c.name : translate("Common", "Oma maailma");
    if (auto failure =
            saveOwnWorld(folders.worldsRoot, year, name, files, folders.dataDir, c.replace)) {
        err << *failure << "\n";
        return 1;
    }
    out << withArgs(translate("WorldTool", "Maailma %1 on tallennettu kansioon %2."),
                    {inQuotes(WorldChoice{year, name, {"x"}}.caption()),
                     inQuotes(worldFolder(folders.worldsRoot, year).string())})
        << "\n";
    return 0;
}

}  // namespace kisapomo
